/*
 * Runs hand-written MessagePack bytes through the response reader, and values through the
 * serializers and ToLogText, and compares the outcome with fixed text. Refusal turns a FormatError
 * into its message, so checking an error is a comparison of strings. In the hex, a leading 92
 * opens the pair of union tag and body.
 */
#include "protocol/Wire.h"

#include "protocol/MessageLog.h"
#include "protocol/messages/Requests.h"
#include "protocol/messages/Responses.h"
#include "protocol/wire/Lz4Wrapper.h"
#include "protocol/wire/WireWriter.h"
#include "rules/battle/Random.h"
#include "tests/data/Hex.h"
#include "tests/support/allocations/AllocationCount.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

// The recorded messages cover every layout; these cover the limits, the errors and the log.
namespace protocol {
namespace {

using namespace EVCommon;
using namespace testing;
using recordings::FromHex;
using recordings::ToHex;

template <class Response>
Response Read(const Bytes& bytes) {
    // An absent value throws at the dereference, and another type throws in std::get. The copy is
    // needed because the result is a temporary.
    return std::get<Response>(*DeserializeResponse(bytes).Value);
}

std::string Refusal(const Bytes& bytes) {
    try {
        DeserializeResponse(bytes);
    } catch (const FormatError& error) {
        return error.what();
    }
    return "accepted";
}

Bytes Padded(const char* hex, std::size_t count, std::uint8_t byte) {
    Bytes bytes = FromHex(hex);
    bytes.resize(bytes.size() + count, byte);
    return bytes;
}

TEST(Wire, AnErrorSaysWhatAndWhere) {
    // The string header is byte 3, counted from zero. The next two positions lie just past what
    // was read: the nil and the two-byte binary header.
    EXPECT_EQ(Refusal(FromHex("92 0e 91 a135")), "Expected an integer but found a string. (at byte 3)");
    EXPECT_EQ(Refusal(FromHex("92 19 91 c0")), "typecode is null, struct not supported (at byte 4)");
    EXPECT_EQ(Refusal(FromHex("92 04 91 c400")), "Invalid Guid Size. (at byte 5)");
    EXPECT_THAT(Refusal(FromHex("93 00 90 90")),
                StartsWith("Invalid Union data was detected. Type:global::EVCommon.Network.Message.IResponse"));
}

TEST(Wire, AShortMessageCannotExhaustTheStackOrTheMemory) {
    EXPECT_THAT(Refusal(Padded("92 0e 92 01", 100'000, 0x91)), HasSubstr("nested too deeply"));
    EXPECT_THAT(Refusal(FromHex("92 06 91 df7fffffff")), HasSubstr("count exceeds"));
    EXPECT_THAT(Refusal(FromHex("92 16 91 dbffffffff 61")), HasSubstr("ends inside"));
    // Two LZ4 bytes cannot unpack to 0x100000. In the next case 0x80000 bytes could reach
    // 0x4000001 at up to 255 to one, so a limit on the length itself has to refuse it.
    EXPECT_THAT(Refusal(FromHex("c7 07 63 d200100000 1061")), HasSubstr("cannot have its stated length"));
    EXPECT_THAT(Refusal(Padded("c9 00080005 63 d204000001", 0x80000, 0)), HasSubstr("too long"));
    // The 0x200000 empty arrays are really there, so the count agrees with the bytes and a cap on
    // elements has to refuse it.
    EXPECT_THAT(Refusal(Compress(Padded("92 20 91 dd00200000", 0x200000, 0x90))), HasSubstr("too many elements"));
}

TEST(Wire, ADeclaredCountTakesNoMoreRoomThanTheBytesJustify) {
    // A million nils where the defenders' records should be, in four kilobytes.
    const Bytes message = Compress(Padded("92 17 91 dd000f4240", 1'000'000, 0xc0));
    ASSERT_LT(message.size(), 4096u);

    // Declared once the message is built. Reserving even an 8-byte pointer per declared record
    // would take 8 MB.
    const support::AllocationCount allocated;
    EXPECT_THAT(Refusal(message), HasSubstr("typecode is null"));
    EXPECT_LT(allocated.Bytes(), std::size_t{4} << 20);
}

TEST(Wire, EveryTruncationIsRefused) {
    const GuildInfoResponse response{
        MakeRef<GuildInfo>({.Name = std::string(70, 'a'), .Exp = 70'000, .PendingInvites = {Guid{}}})};
    for (const Compression compression : {Compression::None, Compression::Lz4Block}) {
        Bytes bytes = SerializeResponse(response, compression);
        while (!bytes.empty()) {
            // Shortened before the check, so the whole message is never tried and the empty one
            // is.
            bytes.pop_back();
            EXPECT_NE(Refusal(bytes), "accepted") << bytes.size();
        }
    }
}

TEST(Wire, CompressionStartsAt64Bytes) {
    // Ten bytes surround the text: 53 letters make 63 bytes and stay plain, 54 make 64 (0x40) and
    // are framed.
    const auto chat = [](std::size_t length) {
        return SerializeRequest(ChatRequest{.Message = std::string(length, 'a')});
    };
    EXPECT_THAT(chat(53), AllOf(SizeIs(63), Contains('a').Times(53)));
    EXPECT_THAT(ToHex(chat(54)), MatchesRegex("c7..63d200000040.*"));
}

TEST(Wire, ResponsesAreReadBackToBack) {
    const std::string token(70'000, 't');
    WireWriter message;
    message.WriteRaw(SerializeResponse(DeviceLinkUpdatedResponse{token}));
    // Reads back as an absent response, but its 17 bytes must still count as consumed, or the next
    // message would start in the wrong place.
    message.WriteRaw(FromHex("92 05 92 cfffffffffffffffff ca00000000"));
    message.WriteRaw(SerializeResponse(QuestCompleteResponse{2}));
    const Bytes bytes = message.Take();

    std::vector<EVCommon::Optional<IResponse>> responses;
    for (ByteView rest = bytes; !rest.empty();) {
        auto [response, consumed] = DeserializeResponse(rest);
        responses.push_back(std::move(response));
        rest = rest.subspan(consumed);
    }
    ASSERT_EQ(responses.size(), 3u);
    EXPECT_EQ(std::get<DeviceLinkUpdatedResponse>(*responses[0]).Token, token);
    EXPECT_FALSE(responses[1]);
    EXPECT_EQ(TypeName(*responses[2]), "QuestCompleteResponse");
}

TEST(Wire, GuidsAndTimestampsMeanWhatTheServerMeans) {
    // The first three groups travel with their bytes reversed, 00112233 as 33221100, and the last
    // eight bytes in order.
    EXPECT_EQ(ToHex(SerializeRequest(LandRequest{Guid::Parse("00112233-4455-6677-8899-aabbccddeeff")})),
              "92d20000000291c41033221100554477668899aabbccddeeff");
    // The ticks are 0x08c1220247e44000. The UTC kind sets bit 62, which turns the leading 08 into
    // 48.
    EXPECT_EQ(ToHex(SerializeRequest(PingRequest{{630'822'816'000'000'000, TimeKind::Utc}})),
              "92d20000000091cf48c1220247e44000");
}

TEST(Wire, ALocalTimeTravelsInUtc) {
    // POSIX offsets count westward, so XXX-2 is two hours ahead of UTC. The C library takes up the
    // change at tzset.
    setenv("TZ", "XXX-2", 1);
    tzset();
    // The leading 88 is 08 with bit 63 set, the local kind, yet the ticks are UTC: midnight is
    // shown as 02:00.
    const Bytes bytes = FromHex("92 d200000007 92 d388c1220247e44000 00");
    const auto ping = Read<PingResponse>(bytes);

    EXPECT_EQ(ToLogText(ping), R"({"serverTime":"2000-01-01T02:00:00+02:00"})");
    EXPECT_EQ(SerializeResponse(ping), bytes);
    unsetenv("TZ");
    tzset();
}

TEST(Wire, TextThatIsNotUtf8IsMended) {
    // ff cannot occur in UTF-8, eda080 encodes a surrogate and gives one replacement for each of
    // its three bytes, and e2 is a sequence cut short.
    EXPECT_EQ(Read<DeviceLinkUpdatedResponse>(FromHex("92 16 91 a8 c3a9 ff 61 eda080 e2")).Token,
              "é\uFFFDa\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Wire, RecordsThatNoMessageCarriesHaveTheirLayouts) {
    EXPECT_EQ(WireCodec<PseudoRandom>::Deserialize(FromHex("91 07")).Value->Seed(), 7);
    EXPECT_EQ(ToHex(WireCodec<PseudoRandom>::Serialize(PseudoRandom(-1))), "91ff");
    EXPECT_EQ(ToHex(WireCodec<UnitUpgraderConfig>::Serialize({})), "9191c0");

    const std::string noId = "c410" + std::string(32, '0');
    EXPECT_EQ(ToHex(WireCodec<LandEntranceItem>::Serialize({.Type = "a", .Pos = {3, -1}})), "93" + noId + "a1619203ff");
    EXPECT_EQ(ToHex(WireCodec<OutpostItem>::Serialize({.Type = "a", .OwnerName = "b"})),
              "95a161920000" + noId + "a16200");
}

TEST(MessageLog, ShowsNoSecret) {
    EXPECT_EQ(ToLogText(SocialBindRequest{SocialAuthType::GooglePlay, "hush"}),
              R"({"socialAuthType":"GooglePlay","sessionTicket":"***"})");
    EXPECT_THAT(ToLogText(SocialLoginRequest{.SessionTicket = "hush"}), Not(HasSubstr("hush")));
    EXPECT_THAT(ToLogText(DeviceLinkUpdatedResponse{"hush"}), Not(HasSubstr("hush")));
    EXPECT_THAT(ToLogText(PlayerResponse{.Player = MakeRef<Player>({.name = "Ada", .SessionKey = "hush"})}),
                AllOf(HasSubstr("Ada"), Not(HasSubstr("hush"))));
}

TEST(MessageLog, KeepsAMessageOnOneLine) {
    // The expected text is a raw string, so its \n is a backslash and an n, not a line break.
    EXPECT_EQ(ToLogText(ChatRequest{.Message = "a\nb"}), R"({"message":"a\nb"})");
    EXPECT_EQ(ToLogText(PingResponse{.Latency = TimeSpan(19'000)}), R"({"latency":"00:00:00.0019"})");
    EXPECT_EQ(ToLogText(EncounterCommandRequest{12, SkipCommand{}}), R"({"stepId":12,"command":{"type":"skip"}})");
}

} // namespace
} // namespace protocol
