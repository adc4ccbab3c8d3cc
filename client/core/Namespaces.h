#pragma once

namespace EVCommon {}
namespace engine {}

/// The client is written in the words of the rules and of the engine, and uses both without a prefix.
namespace client {
using namespace EVCommon;
using namespace engine;
} // namespace client
