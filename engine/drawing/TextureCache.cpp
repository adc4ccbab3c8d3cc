#include "engine/drawing/TextureCache.h"

#include "engine/base/Failure.h"
#include "engine/drawing/Texture.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <deque>
#include <future>
#include <span>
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
constexpr std::size_t SmallestMipmap = 2;
/// Stored textures are read and halved on threads of their own, as many ahead of the one being uploaded as fit in
/// this: each holds its pixels until its upload, and more would raise the peak of memory.
constexpr std::size_t DecodedAheadBytes = 24 << 20;
/// One mipmap is sampled, leaning towards the sharper: blending two makes a frame far dearer without a graphics card.
constexpr float MipmapBias = -0.3f;

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// SDL knows no mipmaps, and without them a sprite drawn at less than half its size shimmers. The levels are made
/// beforehand where the driver tells the format of the texture, as making them on the card has it compile a program
/// first, which without a graphics card costs a tenth of a second at start-up.
void AddMipmaps(SDL_Texture& texture, std::span<const Image> levels) {
    auto* const generate = GlFunction<void(GLenum)>("glGenerateMipmap");
    auto* const setInt = GlFunction<void(GLenum, GLenum, GLint)>("glTexParameteri");
    auto* const setFloat = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    auto* const takeError = GlFunction<GLenum()>("glGetError");
    auto* const getLevelInt = GlFunction<void(GLenum, GLint, GLenum, GLint*)>("glGetTexLevelParameteriv");
    auto* const setUnpacking = GlFunction<void(GLenum, GLint)>("glPixelStorei");
    auto* const fill =
        GlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    if (!generate || !setInt || !setFloat || !takeError || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;

    takeError();
    setInt(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestMipmap);
    GLint format = 0;
    if (getLevelInt && setUnpacking && fill && levels.size() == SmallestMipmap) {
        getLevelInt(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        // SDL leaves the row length of its last upload.
        setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
        setUnpacking(GL_UNPACK_ALIGNMENT, 4);
    }
    if (takeError() == GL_NO_ERROR && format != 0) {
        for (std::size_t level = 0; level < levels.size(); ++level) {
            const Image& image = levels[level];
            fill(GL_TEXTURE_2D, static_cast<GLint>(level + 1), format, image.Width(), image.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, &image.At(0, 0));
        }
    } else {
        generate(GL_TEXTURE_2D);
    }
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

TextureCache::TextureCache(SDL_Renderer& renderer) : _renderer(renderer) {
#ifdef __GLIBC__
    // Pages are read on worker threads, and the allocator would keep what each thread freed for that thread alone,
    // adding up to tens of megabytes. Blocks the size of a page go straight back to the system instead.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(SmallImage));
#endif
}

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

struct TextureCache::Decoded {
    std::shared_ptr<const Image> Pixels;
    std::vector<Image> Mipmaps;
};

TextureCache::Decoded TextureCache::Decode(const Texture& texture) {
    if (texture.GetKind() == Texture::Kind::Target) return {};

    Decoded decoded{.Pixels = texture.Pixels()};
    if (texture.GetKind() != Texture::Kind::Stored) return decoded;

    decoded.Mipmaps.reserve(SmallestMipmap);
    for (const Image* level = decoded.Pixels.get(); decoded.Mipmaps.size() < SmallestMipmap;)
        level = &decoded.Mipmaps.emplace_back(level->Halved());
    return decoded;
}

void TextureCache::UploadStale() {
    // A steady frame has nothing to upload, and is drawn without making anything.
    if (_stale.empty()) return;

    // Reading a page takes as long as uploading it, and each of the first frames of a scene brings several.
    std::deque<std::future<Decoded>> ahead;
    std::size_t next = 0, aheadBytes = 0;
    const auto decodeAhead = [&] {
        for (; next < _stale.size(); ++next) {
            const Texture& texture = *_stale[next];
            const std::size_t bytes = BytesOf(texture);
            if (!ahead.empty() && aheadBytes + bytes > DecodedAheadBytes) return;

            const auto policy = texture.GetKind() == Texture::Kind::Stored ? std::launch::async : std::launch::deferred;
            ahead.push_back(std::async(policy, [&texture] { return Decode(texture); }));
            aheadBytes += bytes;
        }
    };

    // Small images are kept until all are uploaded, as several may have been cut from one page.
    std::vector<std::shared_ptr<const Image>> kept;
    for (const Texture* texture : _stale) {
        decodeAhead();
        std::future<Decoded> decoded = std::move(ahead.front());
        ahead.pop_front();
        aheadBytes -= BytesOf(*texture);
        RunGuarded([&] {
            Decoded ready = decoded.get();
            if (BytesOf(*texture) <= SmallImage) kept.push_back(ready.Pixels);
            Upload(*texture, std::move(ready), _entries[texture->Id()]);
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

void TextureCache::Upload(const Texture& texture, Decoded decoded, Entry& entry) {
    std::shared_ptr<const Image> pixels = std::move(decoded.Pixels);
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
    AddMipmaps(*entry.Copy, decoded.Mipmaps);
    decoded.Mipmaps.clear();
    ReturnFreedMemory();
}

} // namespace engine
