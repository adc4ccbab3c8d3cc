#pragma once

#include "protocol/messages/Responses.h"
#include "tests/journey/MonkeyRandom.h"

#include <chrono>
#include <string>
#include <vector>

namespace journey {

/// Well-formed responses that make no sense: any kind, at any time, with members absent, empty or out of range.
/// Names and ids come mostly from what the game knows, so that the nonsense reaches past the first look-up.
class Nonsense {
public:
    Nonsense(MonkeyRandom& random, std::chrono::system_clock::time_point now) : _random(random), _now(now) {}

    std::vector<std::string> Names;
    std::vector<EVCommon::Guid> Ids;

    EVCommon::IResponse AnyResponse();
    /// Makes lists, maps and sets absent here and there, as a server may send any of them.
    void DropLists(EVCommon::IResponse& response);

private:
    MonkeyRandom& _random;
    std::chrono::system_clock::time_point _now;
    int _depth = 0;

public:
    // For the makers of each type.
    MonkeyRandom& Random() { return _random; }
    int Depth() const { return _depth; }
    std::string AnyName();
    EVCommon::Guid AnyId();
    int AnyNumber();
    EVCommon::Timestamp AnyTime();
    EVCommon::TimeSpan AnySpan();

    struct Deeper {
        explicit Deeper(Nonsense& nonsense) : _nonsense(nonsense) { ++_nonsense._depth; }
        ~Deeper() { --_nonsense._depth; }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;

    private:
        Nonsense& _nonsense;
    };
};

} // namespace journey
