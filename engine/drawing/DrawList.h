#pragma once

#include "engine/base/Math.h"
#include "engine/drawing/Image.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

class Mesh;
class Texture;
struct Sprite;

enum class Blend { Normal, Additive };

/// One frame as triangles, in as few batches as their order allows. It keeps its memory from frame to frame.
///
/// What is added passes through its own transform and then the view, and ends in pixels from the lower left corner of
/// the target. Whatever falls outside the clip rectangle is dropped. A texture must live until the frame is shown.
class DrawList {
public:
    struct Vertex {
        Vec2 Position;
        Pixel Tint;
        Vec2 Uv;
    };

    /// One draw call. Its indices count from its first vertex.
    struct Batch {
        /// Null for plain colour.
        const Texture* Page;
        Rect Clip;
        int FirstVertex, VertexCount, FirstIndex, IndexCount;
    };

    struct Pass {
        /// Null for the screen.
        const Texture* Target;
        Vec2 Size;
        Color Background;
        int FirstBatch, BatchCount;
    };

    void Clear();

    /// What follows is drawn on the target, which is first filled with the colour. Resets the view and the clip.
    void BeginPass(const Texture* target, Vec2 size, Color background);

    const Affine& View() const { return _view; }
    void SetView(const Affine& toPixels) { _view = toPixels; }

    /// Narrows the clip rectangle to the box around `transform * rect`, until the matching `PopClip`.
    void PushClip(const Rect& rect, const Affine& transform = {});
    void PopClip();

    /// The clip rectangle in the space that `transform` starts from: nothing outside it needs adding.
    Rect VisibleArea(const Affine& transform = {}) const;

    /// `uv` holds the texture coordinates of `rect.Min` and `rect.Max`; v is 0 at the top of the texture.
    void AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, const Affine& transform, Color color,
                 Blend blend = Blend::Normal);

    void AddRect(const Rect& rect, const Affine& transform, Color color);
    void AddLine(Vec2 from, Vec2 to, float width, Color color);
    void AddMesh(const Mesh& mesh, const Affine& transform, Color color);

    /// At its own size, with its pivot on the origin.
    void AddSprite(const Sprite& sprite, const Affine& transform, Color color, Blend blend = Blend::Normal);

    /// With its frame stretched over `rect`. Only what lies inside `window` is drawn, if one is given.
    void AddStretched(const Sprite& sprite, const Rect& rect, const Affine& transform, Color color,
                      const std::optional<Rect>& window = {});

    /// The same, but its border keeps its size times `borderScale`, and shrinks only where `rect` is too small for it.
    void AddSliced(const Sprite& sprite, const Rect& rect, const Affine& transform, Color color, float borderScale = 1,
                   const std::optional<Rect>& window = {});

    std::span<const Pass> Passes() const { return _passes; }
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }

private:
    /// Draws the `source` part of the sprite's frame over `rect`.
    void AddPatch(const Sprite& sprite, const Rect& source, const Rect& rect, const Affine& transform, Color color,
                  const std::optional<Rect>& window);

    Batch& BatchFor(const Texture* texture);

    Affine _view;
    std::vector<Rect> _clips;
    std::vector<Pass> _passes;
    std::vector<Batch> _batches;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace engine
