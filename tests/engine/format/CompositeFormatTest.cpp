/*
 * Fills composite format strings through one helper and compares the text, or the exception for a
 * malformed or unmatched hole.
 */
#include "engine/format/CompositeFormat.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

std::string Fill(std::string_view format, std::initializer_list<CompositeFormat::Argument> arguments) {
    ScratchText text;
    CompositeFormat(format).AppendTo(text, arguments);
    return std::string(text.View());
}

TEST(CompositeFormat, FillsItsHoles) {
    EXPECT_EQ(Fill("{1}/{0} {{{1}}}", {-3, "ab"}), "ab/-3 {ab}");
    // Rounding 58.5 gives 59, and -0.2 gives a plain 0 without a minus sign.
    EXPECT_EQ(Fill("fps: {0:0} {1:0} {2:0}", {58.5f, -0.2, 7}), "fps: 59 0 7");
    EXPECT_EQ(Fill("{0}", {0.1f}), "0.1");
}

TEST(CompositeFormat, RefusesMisuseAndGivesTheBufferBack) {
    for (const auto* format : {"{", "{0", "}0}", "{}", "{-1}", "{0:x}"}) {
        EXPECT_THROW(Fill(format, {1}), std::invalid_argument) << format;
    }
    EXPECT_THROW(Fill("{1}", {1}), std::out_of_range);

    // With this buffer still held, Fill's own ends in a logic_error, so the throws above must have
    // released theirs.
    const ScratchText outer;
    EXPECT_THROW(Fill("{0}", {1}), std::logic_error);
}

} // namespace
} // namespace engine
