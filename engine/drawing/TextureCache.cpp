#include "engine/drawing/TextureCache.h"

#include "engine/base/Failure.h"
#include "engine/drawing/Texture.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

/// Beyond this, textures that the frame does not use are dropped, the longest unused first.
constexpr std::size_t Budget = 72 << 20;
constexpr std::size_t SmallImage = 2 << 20;
constexpr std::uint64_t MaxIdleFrames = std::uint64_t{60} * 120;

/// The atlases are padded for two halvings.
constexpr int SmallestMipmap = 2;
/// One mipmap is sampled, leaning towards the sharper: blending two makes a frame far dearer without a graphics card.
constexpr float MipmapBias = -0.3f;

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// SDL knows no mipmaps, and without them a sprite drawn at less than half its size shimmers.
void AddMipmaps(SDL_Texture& texture) {
    auto* const generate = GlFunction<void(GLenum)>("glGenerateMipmap");
    auto* const setInt = GlFunction<void(GLenum, GLenum, GLint)>("glTexParameteri");
    auto* const setFloat = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    auto* const takeError = GlFunction<GLenum()>("glGetError");
    if (!generate || !setInt || !setFloat || !takeError || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;

    takeError();
    setInt(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestMipmap);
    generate(GL_TEXTURE_2D);
    if (takeError() == GL_NO_ERROR) {
        setInt(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MipmapBias);
        takeError();
    }
    SDL_GL_UnbindTexture(&texture);
}

/// The allocator would otherwise keep the tens of megabytes that decoding took.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::size_t BytesOf(const Texture& texture) {
    const std::size_t bytes = sizeof(Pixel) * texture.Width() * texture.Height();
    return texture.GetKind() == Texture::Kind::Stored ? bytes * 4 / 3 : bytes;
}

} // namespace

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void TextureCache::Prepare(const DrawList& frame) {
    ++_frame;
    _stale.clear();
    const std::size_t countBefore = _entries.size();
    for (const DrawList::Pass& pass : frame.Passes()) Note(pass.Target);
    for (const DrawList::Batch& batch : frame.Batches()) Note(batch.Page);
    MakeRoom(_entries.size() > countBefore);
    UploadStale();
}

void TextureCache::UploadStale() {
    // Small images are kept until all are uploaded, as several may have been cut from one page.
    std::vector<std::shared_ptr<const Image>> kept;
    for (const Texture* texture : _stale) {
        RunGuarded([&] {
            auto pixels = texture->GetKind() == Texture::Kind::Target ? nullptr : texture->Pixels();
            if (BytesOf(*texture) <= SmallImage) kept.push_back(pixels);
            Upload(*texture, std::move(pixels), _entries[texture->Id()]);
        });
    }
}

SDL_Texture* TextureCache::Find(const Texture& texture) const {
    return _entries.at(texture.Id()).Copy.get();
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, entry] : _entries) bytes += entry.Bytes;
    return bytes;
}

void TextureCache::Note(const Texture* texture) {
    if (!texture) return;

    const auto [found, isNew] = _entries.try_emplace(texture->Id());
    Entry& entry = found->second;
    if (isNew || entry.Revision != texture->Revision()) _stale.push_back(texture);
    entry.Bytes = BytesOf(*texture);
    entry.Revision = texture->Revision();
    entry.LastUsed = _frame;
}

void TextureCache::MakeRoom(bool hasNewcomers) {
    while (!_entries.empty()) {
        const auto oldest =
            std::ranges::min_element(_entries, {}, [](const auto& entry) { return entry.second.LastUsed; });
        const std::uint64_t idleFrames = _frame - oldest->second.LastUsed;
        const bool isCrowded = hasNewcomers && Bytes() > Budget;
        if (idleFrames <= (isCrowded ? 0 : MaxIdleFrames)) return;

        _entries.erase(oldest);
    }
}

void TextureCache::Upload(const Texture& texture, std::shared_ptr<const Image> pixels, Entry& entry) {
    if (pixels && (pixels->Width() != texture.Width() || pixels->Height() != texture.Height())) {
        throw std::runtime_error("An image is not the size of its texture");
    }

    if (!entry.Copy) {
        entry.Copy.reset(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32,
                                           pixels ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_TARGET,
                                           texture.Width(), texture.Height()));
        if (!entry.Copy) throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());

        SDL_SetTextureBlendMode(entry.Copy.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(entry.Copy.get(), SDL_ScaleModeLinear);
    }

    if (pixels)
        SDL_UpdateTexture(entry.Copy.get(), nullptr, &pixels->At(0, 0),
                          pixels->Width() * static_cast<int>(sizeof(Pixel)));

    if (texture.GetKind() != Texture::Kind::Stored) return;

    // The driver copies the texture to add mipmaps; a third copy at that moment would set the peak of memory.
    pixels.reset();
    ReturnFreedMemory();
    AddMipmaps(*entry.Copy);
    ReturnFreedMemory();
}

} // namespace engine
