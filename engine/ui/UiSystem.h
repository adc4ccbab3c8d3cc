#pragma once

#include "engine/base/Ambient.h"
#include "engine/ui/Painter.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {
class Font;
class GlyphAtlas;
} // namespace engine

namespace engine::ui {

class Canvas;
class Text;

/// Lays out what has changed, and draws the canvases over the cameras' picture. It must outlive the scenes.
class UiSystem final : public Ambient<UiSystem> {
public:
    explicit UiSystem(const std::filesystem::path& contentFolder);
    ~UiSystem();

    /// Read when first asked for.
    const Font& GetFont();
    GlyphAtlas& Glyphs();

    /// Brings every layout up to date. The engine does so at the end of each frame.
    void LayOut();

private:
    friend class Box;
    friend class Canvas;

    void ScheduleLayout(Box& root) { _dirtyRoots.emplace_back(root); }
    void NoteResized(Box& box) { _resized.emplace_back(box); }
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas) { std::erase(_canvases, &canvas); }

    void Draw(DrawList& list);
    void ShowDebugLabels();

    std::filesystem::path _fontFile;
    std::unique_ptr<Font> _font;
    std::unique_ptr<GlyphAtlas> _glyphs;
    Painter _painter;

    /// From back to front.
    std::vector<Canvas*> _canvases;
    std::vector<Handle<Box>> _dirtyRoots;
    std::vector<Handle<Box>> _resized;
    std::vector<Handle<Box>> _working;
    bool _isLayingOut = false;

    Handle<Object> _debugCanvas;
    std::vector<Handle<Text>> _debugLabels;
    Subscription _drawing;
};

} // namespace engine::ui
