/*
 * Checks the reading of JSON and the paths made from content keys. A value carries the file and
 * place it came from, so that a wrong type or range can be reported where it is asked for, while
 * syntax errors come from Parse itself with a line number.
 */
#include "engine/data/Files.h"
#include "engine/data/Json.h"

#include <gmock/gmock.h>

#include <functional>

namespace engine {
namespace {

using namespace std::string_view_literals;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Json, ReadsInFileOrderAndFallsBackOnlyForWhatIsAbsent) {
    const auto json = Json::Parse(R"({ "z": 1, /* why */ "a": [2.5, "x",], "none": null })", "f.json");

    EXPECT_EQ(json.Members().front().first, "z");
    EXPECT_EQ(json["a"].At(0).AsFloat(), 2.5f);
    // A null counts as absent and gives the fallback, and so does a member of a missing object. A
    // value of the wrong type throws even when a fallback is given.
    EXPECT_EQ(json["none"].AsInt(7), 7);
    EXPECT_EQ(json["missing"]["deeper"].AsString("fallback"), "fallback");
    EXPECT_THROW(json["a"].AsInt(7), DataError);
}

TEST(Json, ErrorsNameTheFileAndThePlace) {
    const auto json = Json::Parse(R"({ "layers": [{ "big": 3000000000, "huge": 1e300, "half": 0.5 }] })", "m.tmj");
    const auto layer = json["layers"].At(0);

    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { layer["name"].AsString(); }, "m.tmj: layers[0].name: expected a string"},
        {[&] { layer["big"].AsInt(); }, "m.tmj: layers[0].big: the number is out of range"},
        {[&] { layer["huge"].AsFloat(); }, "m.tmj: layers[0].huge: the number is out of range"},
        {[&] { layer["half"].AsInt(); }, "m.tmj: layers[0].half: expected a whole number"},
        {[&] { layer.AllowOnly({"big", "huge"}); }, "m.tmj: layers[0].half: unknown member"},
        {[&] { json["layers"].At(1); }, "m.tmj: layers: expected a list of at least 2"},
        {[] { Json::Parse("{\n\"a\": 1\n\"b\": 2 }", "m.tmj"); }, "m.tmj: line 3: "},
        {[] { Json::Parse(std::string(1000, '['), "m.tmj"); }, "m.tmj: line 1: "},
    };
    for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<DataError>(StartsWith(message)));
}

TEST(Files, AKeyNeverLeadsOutOfItsFolder) {
    // Two dots within a name are harmless, as they lead out only when they form a whole step of
    // the path.
    EXPECT_EQ(PathBelow("content", "Sprites/a..b"), "content/Sprites/a..b");
    // The sv literals carry their length, so the key with a zero byte arrives whole instead of
    // ending at the a. The key a/.. is refused too, although it leads no further than the folder
    // itself.
    for (const auto key : {""sv, ".."sv, "../x"sv, "a/../../x"sv, "a/.."sv, "/etc/passwd"sv, "..\\x"sv, "a\0b"sv}) {
        EXPECT_EQ(PathBelow("content", key), std::nullopt) << key;
    }
}

} // namespace
} // namespace engine
