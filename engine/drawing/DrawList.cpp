/*
 * Gathers shapes as vertices already turned into pixels, ready to be drawn in order. BeginPass
 * opens a pass for one target and must come before anything is added, since BatchFor works on the
 * latest pass. Sprites and their patches end in AddQuad, as do rectangles and lines, while meshes
 * write their own vertices. Both paths drop what is invisible or outside the current clip, then
 * ask BatchFor for a batch with the right texture and clip.
 */
#include "engine/drawing/DrawList.h"

#include "engine/drawing/Mesh.h"
#include "engine/drawing/Sprite.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

bool HasArea(const Rect& rect) {
    return rect.Width() > 0 && rect.Height() > 0;
}

/// Where `rect` ends up when `from` is stretched over `to`.
Rect Remap(const Rect& rect, const Rect& from, const Rect& to) {
    // `from` must have an area, as its size is divided by.
    const Vec2 scale = to.Size() / from.Size();
    return {to.Min + (rect.Min - from.Min) * scale, to.Min + (rect.Max - from.Min) * scale};
}

/// The four lines that cut a rectangle into nine, along both axes.
std::array<Vec2, 4> Cuts(const Rect& rect, const SpriteBorder& border, float scale) {
    // With a frame from 0 to 100, a left border of 20 and a right one of 30, the cuts along x at
    // scale 1 are 0, 20, 70 and 100.
    return {rect.Min, rect.Min + Vec2(border.Left, border.Bottom) * scale,
            rect.Max - Vec2(border.Right, border.Top) * scale, rect.Max};
}

} // namespace

void DrawList::Clear() {
    _passes.clear();
    _batches.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawList::BeginPass(const Texture* target, Vec2 size, Color background) {
    // Records where the pass's batches will start; BatchFor raises the count from 0.
    _passes.push_back({target, size, background, static_cast<int>(_batches.size()), 0});
    // Starts again with the whole target as the only clip, and the view is reset too, so neither
    // carries over from an earlier pass.
    _clips.assign(1, Rect{{0, 0}, size});
    _view = {};
}

void DrawList::PushClip(const Rect& rect, const Affine& transform) {
    // Cutting with the clip before it means that a nested clip can only narrow the area.
    _clips.push_back(_clips.back().Intersection(_view * transform * rect));
}

void DrawList::PopClip() {
    // The first clip covers the whole target and stays, so _clips.back() remains valid.
    if (_clips.size() > 1) _clips.pop_back();
}

Rect DrawList::VisibleArea(const Affine& transform) const {
    // Takes the current clip from pixels back into the coordinates that `transform` starts from.
    return (_view * transform).Inverse() * _clips.back();
}

void DrawList::AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, const Affine& transform, Color color,
                       Blend blend) {
    Pixel tint = Pixel::From(color);
    // Comes before additive colours lose their alpha; afterwards it would drop all of them.
    if (tint.A == 0) return;

    // With premultiplied colours, light is simply colour that hides nothing.
    if (blend == Blend::Additive) tint.A = 0;

    const Affine toPixels = _view * transform;
    const Vec2 a = toPixels * rect.Min;
    const Vec2 b = toPixels * Vec2(rect.Max.x, rect.Min.y);
    const Vec2 c = toPixels * rect.Max;
    const Vec2 d = toPixels * Vec2(rect.Min.x, rect.Max.y);
    // A turned quad is judged by the upright box around its corners. This only skips quads that
    // lie wholly outside; the batch carries the clip for the rest.
    const Rect covered{glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
    if (!HasArea(covered.Intersection(_clips.back()))) return;

    // Fetched before the vertices are added, because a new batch notes the current ends of both
    // lists as its start.
    Batch& batch = BatchFor(texture);
    _vertices.push_back({a, tint, uv.Min});
    _vertices.push_back({b, tint, {uv.Max.x, uv.Min.y}});
    _vertices.push_back({c, tint, uv.Max});
    _vertices.push_back({d, tint, {uv.Min.x, uv.Max.y}});
    // Two triangles over the corners a, b, c and d. Indices count from the batch's first vertex,
    // so a second quad uses 4 to 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(batch.VertexCount + corner);
    batch.VertexCount += 4;
    batch.IndexCount += 6;
}

void DrawList::AddRect(const Rect& rect, const Affine& transform, Color color) {
    AddQuad(nullptr, rect, {}, transform, color);
}

void DrawList::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    // A line without length has no direction, and normalize would divide by zero.
    if (from == to) return;

    const Vec2 across = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * width;
    // The transform lays a unit strip along the line. From (0, 0) to (10, 0) with a width of 2,
    // `across` is (0, 2), so the strip reaches from y = -1 to 1.
    AddRect({{0, -0.5f}, {1, 0.5f}}, {to - from, across, from}, color);
}

void DrawList::AddMesh(const Mesh& mesh, const Affine& transform, Color color) {
    const Pixel tint = Pixel::From(color);
    const Affine toPixels = _view * transform;
    if (tint.A == 0 || !HasArea((toPixels * mesh.GetBounds()).Intersection(_clips.back()))) return;

    Batch& batch = BatchFor(nullptr);
    for (const Vec2 vertex : mesh.Vertices()) _vertices.push_back({toPixels * vertex, tint, {0, 0}});
    // The mesh counts its vertices from 0, so its indices move past those already in the batch.
    // VertexCount may therefore grow only after this loop.
    for (const int index : mesh.Indices()) _indices.push_back(batch.VertexCount + index);
    batch.VertexCount += static_cast<int>(mesh.Vertices().size());
    batch.IndexCount += static_cast<int>(mesh.Indices().size());
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& transform, Color color, Blend blend) {
    AddQuad(sprite.Page.get(), sprite.Drawn, sprite.Uv, transform, color, blend);
}

void DrawList::AddStretched(const Sprite& sprite, const Rect& rect, const Affine& transform, Color color,
                            const std::optional<Rect>& window) {
    AddPatch(sprite, sprite.Frame, rect, transform, color, window);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, const Affine& transform, Color color,
                         float borderScale, const std::optional<Rect>& window) {
    const SpriteBorder& border = sprite.Border;
    // Shrinks the borders if opposite ones would overlap: 40 units of border in a width of 20
    // allow a scale of 0.5 at most. Both axes share the smaller scale, so corners keep their
    // proportions.
    if (const float across = border.Left + border.Right; across > 0) {
        borderScale = std::min(borderScale, rect.Width() / across);
    }
    if (const float down = border.Top + border.Bottom; down > 0) {
        borderScale = std::min(borderScale, rect.Height() / down);
    }

    auto from = Cuts(sprite.Frame, border, 1);
    const auto to = Cuts(rect, border, borderScale);

    // Borders that meet leave no middle to stretch: a sliver of the seam serves as one.
    constexpr float Sliver = 0.01f;
    // With cuts at 0, 50, 50 and 100 the third becomes 50.01. Without it the middle patch would
    // have no source area, and AddPatch would leave a gap.
    from[2] = glm::max(from[2], from[1] + Sliver);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto patch = [&](const std::array<Vec2, 4>& cuts) {
                return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            };
            AddPatch(sprite, patch(from), patch(to), transform, color, window);
        }
    }
}

void DrawList::AddPatch(const Sprite& sprite, const Rect& source, const Rect& rect, const Affine& transform,
                        Color color, const std::optional<Rect>& window) {
    // Only the part of `source` inside `sprite.Drawn` has a picture; the rest of the frame is left
    // empty.
    const Rect stored = source.Intersection(sprite.Drawn);
    if (!HasArea(stored) || !HasArea(rect)) return;

    // Neighbouring patches must share their edges exactly, so an untrimmed one skips the arithmetic.
    const Rect whole = stored == source ? rect : Remap(stored, source, rect);
    const Rect shown = window ? whole.Intersection(*window) : whole;
    if (!HasArea(shown)) return;

    // The texture is cut in step with the window, so the picture is cropped and not squeezed:
    // showing 40 to 120 of 40 to 200 uses the first half of its stored range.
    const Rect uv = Remap(shown, whole, Remap(stored, sprite.Drawn, sprite.Uv));
    AddQuad(sprite.Page.get(), shown, uv, transform, color);
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture) {
    Pass& pass = _passes.back();
    // The count is tested first, since the last batch may belong to an earlier pass or not exist.
    // Only the latest batch is extended, which keeps the drawing order even if an older one has
    // the same texture and clip.
    if (pass.BatchCount == 0 || _batches.back().Page != texture || _batches.back().Clip != _clips.back()) {
        _batches.push_back(
            {texture, _clips.back(), static_cast<int>(_vertices.size()), 0, static_cast<int>(_indices.size()), 0});
        ++pass.BatchCount;
    }
    return _batches.back();
}

} // namespace engine
