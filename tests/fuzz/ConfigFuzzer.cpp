/*
 * Feeds the same bytes as JSON text to the reader of one config type after another. A FormatError
 * ends only that type's check; an accepted value is written, read back and written again, and
 * differing texts abort the process.
 */
#include "protocol/Json.h"
#include "rules/config/ConstructionPrototype.h"
#include "rules/player/Player.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace EVCommon;
using namespace protocol;

/// The text is either refused, or what is written for it reads back the same.
template <class File>
void Check(std::string_view text) {
    Ref<File> file;
    try {
        file = FromJson<File>(text);
    } catch (const FormatError&) {
        return;
    }
    if (!file) return;

    const std::string written = ToJson(*file);
    // This read is outside the try block, so a FormatError on text that ToJson wrote escapes and
    // ends the run.
    const auto again = FromJson<File>(written);
    if (ToJson(*again) != written) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check<List<BuildMenuCategoryData>>(text);
    Check<PrototypeMap<ConstructionPrototype>>(text);
    Check<PrototypeMap<UnitPrototype>>(text);
    Check<PrototypeMap<EncounterPrototype>>(text);
    Check<PrototypeMap<DungeonPrototype>>(text);
    Check<PrototypeMap<QuestPrototype>>(text);
    Check<ConversionRates>(text);
    Check<GlobalMapComposition>(text);
    Check<Player>(text);
    return 0;
}
