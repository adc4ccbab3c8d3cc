#pragma once

#include "engine/drawing/DrawList.h"

#include <SDL_render.h>

#include <memory>
#include <unordered_map>

namespace engine {

/// How premultiplied colours are laid over what is already there.
SDL_BlendMode PremultipliedBlend();

/// A window's copies of textures on the graphics card.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer);

    /// Uploads what the frame needs, after dropping what has lain unused for too long or takes too much room.
    /// A texture that cannot be loaded is reported once as an unobserved failure.
    void Prepare(const DrawList& frame);

    /// For a texture of the prepared frame; null if it could not be loaded.
    SDL_Texture* Find(const Texture& texture) const;

    std::size_t Bytes() const;

private:
    struct Entry {
        std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> Copy{nullptr, SDL_DestroyTexture};
        std::size_t Bytes = 0;
        std::uint64_t Revision = 0;
        std::uint64_t LastUsed = 0;
    };

    void Note(const Texture* texture);
    void MakeRoom(bool hasNewcomers);
    void UploadStale();
    /// What a worker makes ready of a texture for its upload.
    struct Decoded;

    static Decoded Decode(const Texture& texture);
    void Upload(const Texture& texture, Decoded decoded, Entry& entry);

    SDL_Renderer& _renderer;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::vector<const Texture*> _stale;
    std::uint64_t _frame = 0;
};

} // namespace engine
