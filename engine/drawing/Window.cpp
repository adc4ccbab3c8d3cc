/*
 * Opens an SDL window with an OpenGL renderer and plays draw lists on it. Showing a frame and
 * taking a picture share one path: the texture cache uploads what the frame needs, then each pass
 * clears its target and draws its batches. They differ in where a pass without a target of its own
 * lands. Draw lists count y from the bottom and SDL from the top, so positions and clips are
 * flipped on the way.
 */
#include "engine/drawing/Window.h"

#include "engine/drawing/Sprite.h"
#include "engine/drawing/Texture.h"
#include "engine/drawing/TextureCache.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {

namespace {

constexpr int MinWidth = 640, MinHeight = 360;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

[[noreturn]] void Fail(std::string_view action) {
    throw std::runtime_error(fmt::format("Cannot {}: {}", action, SDL_GetError()));
}

/// The driver stays loaded to the end of the program: loading it is slow, and unloading it leaks.
void LoadGraphicsDriver() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("reach the display");
    SDL_GL_LoadLibrary(nullptr);
}

Owned<SDL_Window> OpenWindow(const WindowOptions& options) {
    LoadGraphicsDriver();

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.IsHidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.Width, options.Height, flags);
    if (!window) Fail("open a window");

    // A hidden window may be smaller than this, down to the size that its options ask for.
    if (!options.IsHidden) SDL_SetWindowMinimumSize(window, MinWidth, MinHeight);
    return {window, SDL_DestroyWindow};
}

Owned<SDL_Renderer> OpenRenderer(SDL_Window& window) {
    // Naming a driver would otherwise switch batching off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
        SDL_RendererInfo info;
        // The prefix also admits the OpenGL ES drivers. Others will not do, as the texture cache
        // calls OpenGL itself.
        if (SDL_GetRenderDriverInfo(driver, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) continue;

        if (SDL_Renderer* renderer = SDL_CreateRenderer(&window, driver, SDL_RENDERER_PRESENTVSYNC)) {
            // This mode serves batches without a page; textures carry their own, set by the cache.
            SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend());
            return {renderer, SDL_DestroyRenderer};
        }
    }
    Fail("draw with OpenGL");
}

/// SDL counts rows from the top.
SDL_Rect ToSdl(const Rect& rect, float targetHeight) {
    // Both corners are rounded rather than the size, so that adjoining rectangles still meet. On a
    // target 100 high, a rectangle from y 10 to 30 starts at row 70 and is 20 high.
    const glm::ivec2 min = glm::round(rect.Min), max = glm::round(rect.Max);
    return {min.x, static_cast<int>(targetHeight) - max.y, max.x - min.x, max.y - min.y};
}

} // namespace

struct Window::Device {
    explicit Device(const WindowOptions& options) : Frame(OpenWindow(options)), Renderer(OpenRenderer(*Frame)) {}

    /// `screen` is null for the window itself.
    void Draw(const DrawList& frame, SDL_Texture* screen) {
        // This has to come first, as Find throws for a texture that the cache has never noted.
        Textures.Prepare(frame);
        for (const DrawList::Pass& pass : frame.Passes()) {
            SDL_Texture* target = pass.Target ? Textures.Find(*pass.Target) : screen;
            // A target that could not be made skips its pass; a null target would send the pass to
            // the window.
            if (pass.Target && !target) continue;

            const Pixel background = Pixel::From(pass.Background);
            SDL_SetRenderTarget(Renderer.get(), target);
            SDL_RenderSetClipRect(Renderer.get(), nullptr);
            SDL_SetRenderDrawColor(Renderer.get(), background.R, background.G, background.B, background.A);
            SDL_RenderClear(Renderer.get());
            for (const auto& batch : frame.Batches().subspan(pass.FirstBatch, pass.BatchCount))
                Draw(frame, pass, batch);
        }
    }

    void Draw(const DrawList& frame, const DrawList::Pass& pass, const DrawList::Batch& batch) {
        SDL_Texture* texture = batch.Page ? Textures.Find(*batch.Page) : nullptr;
        const SDL_Rect clip = ToSdl(batch.Clip, pass.Size.y);
        // A batch without a page is drawn in plain colours, but one whose page failed to load is
        // left out, as null would turn it into plain shapes.
        if ((batch.Page && !texture) || SDL_RectEmpty(&clip)) return;

        // SDL refuses a whole batch over one texture coordinate that rounding has pushed out of range.
        Vertices.clear();
        for (const DrawList::Vertex& vertex : frame.Vertices().subspan(batch.FirstVertex, batch.VertexCount)) {
            const Vec2 uv = glm::clamp(vertex.Uv, 0.f, 1.f);
            Vertices.push_back({{vertex.Position.x, pass.Size.y - vertex.Position.y},
                                {vertex.Tint.R, vertex.Tint.G, vertex.Tint.B, vertex.Tint.A},
                                {uv.x, uv.y}});
        }

        SDL_RenderSetClipRect(Renderer.get(), &clip);
        // The indices count from the batch's own first vertex, since Vertices holds this batch
        // alone.
        SDL_RenderGeometry(Renderer.get(), texture, Vertices.data(), batch.VertexCount,
                           frame.Indices().data() + batch.FirstIndex, batch.IndexCount);
    }

    // The order of these members matters: each of the first three is needed to build the next, and
    // destruction runs backwards, so the textures go before their renderer and the renderer before
    // its window.
    Owned<SDL_Window> Frame;
    Owned<SDL_Renderer> Renderer;
    TextureCache Textures{*Renderer};
    // Kept between batches so that its memory is reused.
    std::vector<SDL_Vertex> Vertices;
};

Window::Window(const WindowOptions& options) : _device(std::make_unique<Device>(options)) {}

// Defined here because the pointer can only delete Device where that type is complete.
Window::~Window() = default;

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_device->Frame.get(), &width, &height);
    return {width, height};
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_device->Frame.get(), &width, &height);
    // At least one point each way, so that the division below is never by zero.
    const Vec2 points = glm::max(Vec2(width, height), Vec2(1));
    // In a window of 800 by 600 points and 1600 by 1200 pixels, the point (100, 150) is flipped to
    // (100, 450) and scaled to (200, 900).
    return Vec2(windowPoint.x, points.y - windowPoint.y) * PixelSize() / points;
}

void Window::SetIcon(const Sprite& icon) {
    Image image = icon.Page->Pixels()->Crop(icon.Region());
    // The surface borrows the pixels of the image, which is declared first and so destroyed last.
    const Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(&image.At(0, 0), image.Width(), image.Height(),
                                                                        32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32),
                                     SDL_FreeSurface);
    SDL_SetWindowIcon(_device->Frame.get(), surface.get());
}

void Window::Present(const DrawList& frame) {
    _device->Draw(frame, nullptr);
    SDL_RenderPresent(_device->Renderer.get());
}

Image Window::Capture(const DrawList& frame) {
    // The frame needs at least one pass, as the last one gives the picture its size.
    const glm::ivec2 size = frame.Passes().back().Size;
    SDL_Renderer* renderer = _device->Renderer.get();
    const Owned<SDL_Texture> sheet(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
        SDL_DestroyTexture);
    if (!sheet) Fail("take a picture");

    _device->Draw(frame, sheet.get());
    Image image(size.x, size.y);
    // This reads whatever target the last pass left set, so that pass must be one without a target
    // of its own.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, &image.At(0, 0), size.x * 4) != 0)
        Fail("take a picture");
    return image;
}

std::size_t Window::TextureBytes() const {
    return _device->Textures.Bytes();
}

} // namespace engine
