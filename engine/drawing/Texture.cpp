/*
 * Serves pixels from the edited image once there is one, else from the loader, whose result is
 * held only weakly.
 */
#include "engine/drawing/Texture.h"

namespace engine {

Texture::Texture(int width, int height, Loader loader)
    : _width(width), _height(height), _kind(Kind::Stored), _loader(std::move(loader)) {}

Texture::Texture(int width, int height, Kind kind) : _width(width), _height(height), _kind(kind) {}

Image& Texture::Edit() {
    if (!_edited) _edited = std::make_shared<Image>(_width, _height);
    ++_revision;
    return *_edited;
}

std::shared_ptr<const Image> Texture::Pixels() const {
    if (_edited) return _edited;

    // A second thread waits here, then shares the image instead of loading it again.
    const std::scoped_lock lock(_loading);
    auto pixels = _loaded.lock();
    if (!pixels) _loaded = pixels = _loader ? _loader() : std::make_shared<Image>(_width, _height);
    return pixels;
}

} // namespace engine
