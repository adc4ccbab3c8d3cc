/*
 * Reads the entries of messages.json, writes the messages again and compares the result with the
 * recorded form. Both Read overloads end in a Reading, and on the way they check that the input
 * was consumed whole and that the log text is a JSON object. Broken entries must throw a
 * FormatError instead.
 */
#include "protocol/MessageLog.h"
#include "protocol/Wire.h"
#include "protocol/messages/Requests.h"
#include "protocol/messages/Responses.h"
#include "tests/data/Hex.h"
#include "tests/data/Recordings.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace recordings {
namespace {

using namespace protocol;

/// A message after it was read and written again.
struct Reading {
    std::string Type;
    // MessagePack nil, which stands for an absent message.
    std::string Plain = "c0";
    Bytes Framed;
};

Reading Read(const Bytes& input, auto deserialize, auto serialize) {
    const auto [message, consumed] = deserialize(input);
    EXPECT_EQ(consumed, input.size());
    if (!message) return {};

    EXPECT_TRUE(boost::json::parse(ToLogText(*message)).is_object());
    return {std::string(TypeName(*message)), ToHex(serialize(*message, Compression::None)),
            serialize(*message, Compression::Lz4Block)};
}

Reading Read(const boost::json::value& entry, const Bytes& input) {
    return TextOf(entry, "union") == "request" ? Read(input, DeserializeRequest, SerializeRequest)
                                               : Read(input, DeserializeResponse, SerializeResponse);
}

boost::json::array Entries(std::string_view list) {
    boost::json::array entries = LoadJson("messages.json").at(list).as_array();
    // An empty list would let its test pass without checking anything.
    EXPECT_FALSE(entries.empty());
    return entries;
}

TEST(RecordedMessages, SamplesAreReadAndWrittenByteForByte) {
    for (const auto& sample : Entries("samples")) {
        SCOPED_TRACE(sample);
        const Reading reading = Read(sample, FromHex(TextOf(sample, "framed")));
        EXPECT_EQ(reading.Type, TextOf(sample, "type"));
        EXPECT_EQ(reading.Plain, TextOf(sample, "plain"));

        // Compares whether the two framed forms were compressed, not their bytes, because LZ4
        // allows several encodings of the same data. The next line reads the new frame back
        // instead.
        EXPECT_EQ(ToHex(reading.Framed) == reading.Plain, TextOf(sample, "framed") == reading.Plain);
        EXPECT_EQ(Read(sample, reading.Framed).Plain, reading.Plain);
    }
}

TEST(RecordedMessages, UnusualFormsAreAccepted) {
    for (const auto& entry : Entries("lenient")) {
        SCOPED_TRACE(entry);
        // Only the rewritten form is compared, so the input may spell the same message
        // differently.
        EXPECT_EQ(Read(entry, FromHex(TextOf(entry, "input"))).Plain, TextOf(entry, "plain"));
    }
}

TEST(RecordedMessages, BrokenOnesAreRefused) {
    for (const auto& entry : Entries("broken")) {
        EXPECT_THROW(Read(entry, FromHex(TextOf(entry, "input"))), FormatError) << entry;
    }
}

} // namespace
} // namespace recordings
