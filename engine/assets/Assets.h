#pragma once

#include "engine/base/Ambient.h"
#include "engine/base/Event.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Figure;
class Json;
class Texture;
struct ObjectTemplate;
struct Sprite;
struct TransformClip;

/// The built content, by key (see docs/content.md). An asset is read when first asked for and then lives as long as
/// this object, which must outlive the scenes; no image is decoded until it is drawn.
///
/// `T` is `Sprite`, `ObjectTemplate`, `TransformClip` or `Figure`. A key that would leave the folder reads as missing.
/// A damaged asset throws a `DataError` that names its file.
class Assets final : public Ambient<Assets> {
public:
    explicit Assets(std::filesystem::path folder);
    ~Assets();

    const std::filesystem::path& Folder() const { return _folder; }

    /// For an asset that may well not exist, such as one with a fallback: null if it does not.
    template <class T>
    const T* Find(std::string_view key) {
        return static_cast<const T*>(Fetch(key, &Read<T>));
    }

    /// For an asset that ought to exist: null if it does not, which is logged and announced.
    template <class T>
    const T* Load(std::string_view key) {
        const T* asset = Find<T>(key);
        if (!asset) ReportMissing(key);
        return asset;
    }

    /// The same, but a missing asset is also an error.
    template <class T>
    const T& Require(std::string_view key) {
        const T* asset = Load<T>(key);
        if (!asset) ThrowMissing(key);
        return *asset;
    }

    /// The key may leave out ".json". Texts are not kept.
    std::optional<std::string> FindText(std::string_view key) const;
    std::string RequireText(std::string_view key) const;

    /// Absent if there is no such file. The key is the file's whole name.
    Json FindJson(std::string_view key) const;

    /// An atlas page, by the name that a sprite's description gives it.
    std::shared_ptr<Texture> Page(const std::string& file, int width, int height);

    /// Raised with the key whenever an asset that ought to exist does not.
    Event<std::string_view> Missing;

private:
    using Reader = std::shared_ptr<const void> (*)(Assets&, const std::string& key);

    template <class T>
    static std::shared_ptr<const void> Read(Assets& assets, const std::string& key);

    const void* Fetch(std::string_view key, Reader reader);
    std::optional<std::string> ReadBelow(std::string_view key) const;
    void ReportMissing(std::string_view key) const;
    [[noreturn]] static void ThrowMissing(std::string_view key);

    std::filesystem::path _folder;
    /// For each kind, what has been asked for; null for what does not exist.
    std::map<Reader, std::map<std::string, std::shared_ptr<const void>, std::less<>>> _known;
    std::map<std::string, std::shared_ptr<Texture>> _pages;
    int _nesting = 0;
};

template <>
std::shared_ptr<const void> Assets::Read<Sprite>(Assets& assets, const std::string& key);
template <>
std::shared_ptr<const void> Assets::Read<Figure>(Assets& assets, const std::string& key);
template <>
std::shared_ptr<const void> Assets::Read<TransformClip>(Assets& assets, const std::string& key);
template <>
std::shared_ptr<const void> Assets::Read<ObjectTemplate>(Assets& assets, const std::string& key);

} // namespace engine
