/*
 * Records the area of each sprite as it is added, so that drawing can skip the pieces out of view.
 */
#include "engine/drawing/MosaicRenderer.h"

#include "engine/drawing/DrawList.h"
#include "engine/drawing/Sprite.h"

namespace engine {

void Mosaic::Add(const Sprite& sprite, const Affine& transform) {
    const Rect covered = transform * sprite.Drawn;
    // The first piece replaces the initial rectangle, which would otherwise count towards the
    // union.
    Covered = Pieces.empty() ? covered : Covered.Union(covered);
    Pieces.push_back({&sprite, transform, covered});
}

void MosaicRenderer::Draw(DrawList& list, const Affine& transform, Color tint) {
    if (_mosaic->Window) list.PushClip(*_mosaic->Window, transform);

    // Asked for after the window is pushed, so pieces outside the window are skipped too.
    const Rect visible = list.VisibleArea(transform);
    for (const Mosaic::Piece& piece : _mosaic->Pieces) {
        if (visible.Overlaps(piece.Covered)) list.AddSprite(*piece.Picture, transform * piece.Transform, tint);
    }

    if (_mosaic->Window) list.PopClip();
}

} // namespace engine
