#pragma once

#include "engine/drawing/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

/// A picture that can be drawn. It costs nothing until a window draws it, and leaves the graphics card when long
/// unused.
class Texture {
public:
    enum class Kind {
        /// Its pixels are fetched whenever they are needed. It stays smooth when drawn much smaller.
        Stored,
        /// Its pixels are written at run time, through `Edit`.
        Editable,
        /// A camera draws into it.
        Target,
    };

    using Loader = std::function<std::shared_ptr<const Image>()>;

    Texture(int width, int height, Loader loader);

    /// An editable texture or a target; it starts transparent.
    Texture(int width, int height, Kind kind);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Kind GetKind() const { return _kind; }

    /// The pixels of an editable texture, to be changed before the next frame is drawn.
    Image& Edit();

    /// Loads the pixels, unless somebody still holds them. A stored texture may be loaded on any thread.
    std::shared_ptr<const Image> Pixels() const;

    /// No two textures ever have the same id.
    std::uint64_t Id() const { return _id; }
    std::uint64_t Revision() const { return _revision; }

private:
    static inline std::uint64_t _lastId = 0;

    int _width;
    int _height;
    Kind _kind;
    std::uint64_t _id = ++_lastId;
    std::uint64_t _revision = 0;
    Loader _loader;
    mutable std::mutex _loading;
    mutable std::weak_ptr<const Image> _loaded;
    std::shared_ptr<Image> _edited;
};

} // namespace engine
