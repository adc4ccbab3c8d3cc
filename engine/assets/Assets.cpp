/*
 * Reads content files on demand and keeps the results, one map for each kind of asset. A lookup
 * goes through Fetch, which answers from the map or calls the Read for that kind; Read turns the
 * key into a file name, parses the JSON and shares the result with its type erased. Readers may
 * ask for further assets through the same object, so Fetch can run inside itself and counts its
 * depth. Absence is remembered as null, while an exception leaves nothing behind, so the next
 * request reads again.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/MapReader.h"
#include "engine/assets/SpriteReader.h"
#include "engine/assets/TemplateReader.h"
#include "engine/base/Finally.h"
#include "engine/base/Log.h"
#include "engine/clips/TransformClip.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/drawing/Texture.h"

namespace engine {

namespace {

/// Assets refer to each other; one that leads back to itself ends here.
constexpr int MaxNesting = 16;

/// "Sheet[name]" is the sprite "name" in the folder "Sheet".
std::string SpriteFile(std::string key) {
    // "Icons[sword]" becomes "Icons/sword.sprite.json", and a plain "Hero" becomes
    // "Hero.sprite.json". A bracket that is not closed at the very end is left as it is.
    if (const std::size_t bracket = key.find('['); bracket != std::string::npos && key.ends_with(']')) {
        key[bracket] = '/';
        key.pop_back();
    }
    return key + ".sprite.json";
}

template <class T>
std::shared_ptr<const void> Share(T asset) {
    return std::make_shared<T>(std::move(asset));
}

} // namespace

Assets::Assets(std::filesystem::path folder) : _folder(std::move(folder)) {}

Assets::~Assets() = default;

template <>
std::shared_ptr<const void> Assets::Read<Sprite>(Assets& assets, const std::string& key) {
    const Json json = assets.FindJson(SpriteFile(key));
    return json ? Share(ReadSprite(assets, key, json)) : nullptr;
}

template <>
std::shared_ptr<const void> Assets::Read<Figure>(Assets& assets, const std::string& key) {
    const Json json = assets.FindJson(key + ".figure.json");
    return json ? Share(ReadFigure(assets, key, json)) : nullptr;
}

template <>
std::shared_ptr<const void> Assets::Read<TransformClip>(Assets& assets, const std::string& key) {
    const Json json = assets.FindJson(key + ".transform.json");
    return json ? Share(TransformClip::Read(json)) : nullptr;
}

template <>
std::shared_ptr<const void> Assets::Read<ObjectTemplate>(Assets& assets, const std::string& key) {
    // The first match wins: an object description, then a map under the key itself or below
    // "Maps/", and last a bare sprite, wrapped in a template.
    if (const Json json = assets.FindJson(key + ".object.json")) return Share(ReadTemplate(assets, key, json));

    for (const std::string& mapKey : {key, "Maps/" + key}) {
        if (const Json json = assets.FindJson(mapKey + ".tmj")) return Share(ReadMap(assets, mapKey, json));
    }

    // Find and not Load, because a missing sprite here is just the end of the search; whoever
    // asked for the template decides whether to report it.
    const Sprite* sprite = assets.Find<Sprite>(key);
    return sprite ? Share(TemplateOf(*sprite)) : nullptr;
}

std::optional<std::string> Assets::FindText(std::string_view key) const {
    auto text = ReadBelow(key);
    // The exact name has priority, so the ending is added only if no such file could be read.
    return text ? std::move(text) : ReadBelow(std::string(key) + ".json");
}

std::string Assets::RequireText(std::string_view key) const {
    auto text = FindText(key);
    if (text) return std::move(*text);

    ReportMissing(key);
    ThrowMissing(key);
}

Json Assets::FindJson(std::string_view key) const {
    const auto text = ReadBelow(key);
    return text ? Json::Parse(*text, std::string(key)) : Json();
}

std::shared_ptr<Texture> Assets::Page(const std::string& file, int width, int height) {
    // One texture for each file name, shared by the sprites on it. The size given by the first
    // request holds for later ones.
    auto& page = _pages[file];
    if (page) return page;

    // Nothing is decoded yet. The path is worked out now, but a bad path or a size that differs
    // from the description throws only when the texture runs this loader.
    return page = std::make_shared<Texture>(width, height, [path = PathBelow(_folder, file), file, width, height] {
               if (!path) throw DataError(fmt::format("{}: not in the content folder", file));

               auto image = std::make_shared<const Image>(Image::Load(*path));
               if (image->Width() != width || image->Height() != height) {
                   throw DataError(fmt::format("{}: expected {} × {} pixels", file, width, height));
               }
               return image;
           });
}

const void* Assets::Fetch(std::string_view key, Reader reader) {
    auto& known = _known[reader];
    // A stored null counts as found, so a missing file is not looked for twice.
    if (const auto found = known.find(key); found != known.end()) return found->second.get();

    // Set up before the count is raised, so that it is lowered again even when the check or the
    // reader throws.
    const Finally leave([this] { --_nesting; });
    // An asset enters the map only after its reader returns, so a circle such as A to B to A never
    // meets a stored entry. It goes deeper until the seventeenth level throws.
    if (++_nesting > MaxNesting) throw DataError(fmt::format("{}: it refers to itself", key));
    // The reader may add other assets to this same map meanwhile; references into a std::map stay
    // valid through that.
    return known.emplace(key, reader(*this, std::string(key))).first->second.get();
}

std::optional<std::string> Assets::ReadBelow(std::string_view key) const {
    const auto path = PathBelow(_folder, key);
    return path ? ReadFile(*path) : std::nullopt;
}

// Runs for each failed request, also when the absence was already known, so listeners may hear the
// same key again.
void Assets::ReportMissing(std::string_view key) const {
    log::Warning("Missing asset: {}", key);
    Missing.Raise(key);
}

void Assets::ThrowMissing(std::string_view key) {
    throw DataError(fmt::format("Missing asset: {}", key));
}

} // namespace engine
