#pragma once

namespace engine {

/// From the first call on, numbers in translated texts are grouped by threes with a plain space, in every language,
/// as the game's counters write them: 2 500, not 2,500 in one language and 2 500 with another space in the next.
void UseSpaceGroupedNumbers();

} // namespace engine
