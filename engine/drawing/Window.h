#pragma once

#include "engine/drawing/DrawList.h"

#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    std::string Title;
    /// In the desktop's points, of which each may be several pixels.
    int Width = 1280, Height = 720;
    /// For a window that only takes pictures.
    bool IsHidden = false;
};

/// A window that can be resized, and the graphics card behind it. Only what really draws needs one.
class Window {
public:
    /// Throws if there is no display or no OpenGL.
    explicit Window(const WindowOptions& options);
    ~Window();

    Vec2 PixelSize() const;

    /// From the points of a mouse event to screen pixels, which count from the lower left corner.
    Vec2 ToScreen(Vec2 windowPoint) const;

    void SetIcon(const Sprite& icon);

    /// Shows the frame, and waits for the display's refresh where the driver can.
    void Present(const DrawList& frame);

    /// Draws the frame aside, at its own size whatever the window's.
    Image Capture(const DrawList& frame);

    /// How much memory the textures take that are on the graphics card now.
    std::size_t TextureBytes() const;

private:
    struct Device;

    std::unique_ptr<Device> _device;
};

} // namespace engine
