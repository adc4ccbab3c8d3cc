/*
 * Shows a long list through a few row objects that are filled again as other items come into view.
 * Changes mark the list stale, and LateUpdate calls Rebuild, which places rows in rounds until the
 * measured lengths match the ones assumed. Lines not yet measured count with the length of the
 * first one that was. Two binary indexed trees, one of measured lengths and one of their number,
 * let LineStart find a line's position without walking over all lines before it.
 */
#include "engine/ui/lists/RecyclingList.h"

#include "engine/base/Failure.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

constexpr float Unmeasured = -1;
constexpr int MaxPlacingRounds = 16;

/// Keeps rows without a length from all being in view at once.
constexpr float LeastLineLength = 8;

} // namespace

void RecyclingList::Reset(int count) {
    _count = std::max(count, 0);
    // Rounds up, so 7 items in 3 lanes make 3 lines. Lines that remain keep their measured lengths
    // as estimates, while every row is filled again.
    _lineLengths.resize((_count + Lanes - 1) / Lanes, Unmeasured);
    RebuildLineSums();
    for (Row& row : _rows) row.IsFilled = false;
    if (EmptyLook) EmptyLook->SetActive(_count == 0);
    _isStale = true;
}

void RecyclingList::ScrollTo(int index) {
    StopMovement();
    _jumpTarget = index;
    _isStale = true;
}

Task<> RecyclingList::GlideTo(int index, float speed) {
    StopMovement();
    // Taken after StopMovement has raised the counter. Any later StopMovement changes it again,
    // which ends this glide at its next frame.
    const int glide = _glide;

    while (true) {
        co_await NextFrame();
        if (glide != _glide || !IsActiveAndEnabled()) co_return;
        if (_isStale) Rebuild();

        const float distance = PositionOf(index) - ScrollPosition();
        const float step = speed * Scheduler::Current().UnscaledDeltaTime();
        // The last step is left to ScrollTo, whose target is worked out again in each round of
        // Rebuild while lengths still change.
        if (std::abs(distance) <= step) co_return ScrollTo(index);
        MoveTo(ScrollPosition() + std::copysign(step, distance));
    }
}

void RecyclingList::StopMovement() {
    Scroller::StopMovement();
    ++_glide;
}

Object* RecyclingList::RowOf(int index) const {
    const auto row = std::ranges::find(_rows, index, &Row::Index);
    return row != _rows.end() && index != Spare ? &row->Root->GetObject() : nullptr;
}

void RecyclingList::LateUpdate() {
    const auto hasGrownOrShrunk = [this](const Row& row) {
        return row.Index != Spare && row.Root->Size()[Direction] != row.Length;
    };
    if (_isStale || std::ranges::any_of(_rows, hasGrownOrShrunk)) Rebuild();
}

void RecyclingList::OnEnable() {
    Scroller::OnEnable();
    if (!_content) {
        _content = GetObject().CreateChild("Content");
        _content->SetSiblingIndex(0);
    }
    ListenWhileEnabled(GetBox().Resized, &RecyclingList::Rebuild);
    GetBox().SetContentMeasure(this);
    _isStale = true;
}

void RecyclingList::OnDisable() {
    GetBox().SetContentMeasure(nullptr);
    Scroller::OnDisable();
}

Extent RecyclingList::MeasureContent(Axis axis) const {
    if (axis != Direction) return {};
    if (_count == 0 && EmptyLook && EmptyLook->IsActiveSelf()) {
        if (const Box* look = EmptyLook->Get<Box>()) return {0, look->MeasuredExtent(axis).Preferred};
    }
    // The least size is 0 because the content scrolls, so the box may be shorter than its rows.
    return {0, ContentLength()};
}

void RecyclingList::Rebuild() {
    GetBox().LayOutNow();

    bool isSettled = false;
    // Measuring rows shifts the positions of later lines, so the target is found anew each round.
    // If the rounds run out, the list stays stale and LateUpdate tries again.
    for (int round = 0; !isSettled && round < MaxPlacingRounds && IsActiveAndEnabled(); ++round) {
        if (_jumpTarget) MoveTo(PositionOf(*_jumpTarget));
        KeepInRange();
        isSettled = PlaceRows();
    }
    if (isSettled) _jumpTarget.reset();

    // Filling one row may have made the screen reset the list.
    _isStale =
        !isSettled || std::ranges::any_of(_rows, [](const Row& row) { return row.Index != Spare && !row.IsFilled; });
    ShowThumb();

    const float wanted = MeasureContent(Direction).Preferred;
    // Asks for a layout only when the length has changed; otherwise each rebuild would cause
    // another layout.
    if (wanted != std::exchange(_wantedLength, wanted)) GetBox().Invalidate();
}

bool RecyclingList::PlaceRows() {
    const Rect viewport = Viewport();
    const Rect whole = GetBox().LocalRect();
    const float leadIn = Direction == Vertical ? whole.Max.y - viewport.Max.y : viewport.Min.x - whole.Min.x;
    // The view spans the whole box, not just the viewport: at position 100, with a lead-in of 20
    // and a box of 400, it runs from 80 to 480.
    const float viewStart = ScrollPosition() - leadIn;
    const float viewEnd = viewStart + whole.Size()[Direction];

    // The first line that ends in view; the ends of the lines only grow.
    int first = 0;
    for (int last = LineCount(); first < last;) {
        const int middle = first + (last - first) / 2;
        if (LineStart(middle) + LineLength(middle) < viewStart) {
            first = middle + 1;
        } else {
            last = middle;
        }
    }
    float start = LineStart(first);

    // Until a first row has been measured, nobody knows how many fit.
    int end = first;
    for (float reach = start; end < LineCount() && reach <= viewEnd && (end == first || _assumedLength > 0);) {
        reach += LineLength(end++) + Gap;
    }

    // Rows are released before any are placed, so that TakeRow can use them again in the same
    // pass.
    for (Row& row : _rows) {
        if (row.Index < first * Lanes || row.Index >= std::min(end * Lanes, _count)) Release(row);
    }

    bool isSettled = true;
    for (int line = first; line < std::min(end, LineCount()); ++line) {
        const float assumed = LineLength(line);
        const float length = PlaceLine(line, start);
        // Filling a row may call Reset with fewer items, after which this line no longer exists.
        if (line >= LineCount()) return false;

        SetLineLength(line, length);
        // Until now the assumed length was 0, which no measured line matches, so another round
        // follows and brings in the other lines.
        if (_assumedLength == 0) _assumedLength = length;
        if (length != assumed) {
            isSettled = false;
            // What the player is looking at stays where it is.
            if (start < viewStart) MoveTo(ScrollPosition() + length - assumed);
        }
        start += length + Gap;
    }

    std::size_t order = 0;
    for (int index = first * Lanes; Object* row = RowOf(index); ++index) row->SetSiblingIndex(order++);
    return isSettled;
}

float RecyclingList::PlaceLine(int line, float start) {
    const Rect viewport = Viewport();
    // A breadth of 320 with 3 lanes and gaps of 10 gives rows of 100.
    const float breadth = std::max((viewport.Size()[Across(Direction)] + Gap) / Lanes - Gap, 0.f);
    Vec2 size(Placement::Auto);
    float length = LeastLineLength;

    for (int index = line * Lanes; index < std::min((line + 1) * Lanes, _count); ++index) {
        Row& row = TakeRow(index);
        size[Direction] = row.Root->GetPlacement().Size[Direction];
        size[Across(Direction)] = breadth;
        row.Root->SetSize(size);
        row.Root->LayOutNow();
        row.Length = row.Root->Size()[Direction];
        length = std::max(length, row.Length);

        Vec2 inward;
        inward[Direction] = start - ScrollPosition();
        inward[Across(Direction)] = (index % Lanes) * (breadth + Gap);
        // Subtracting the row's own upper left corner makes the position independent of its pivot.
        const Rect own = row.Root->LocalRect();
        row.Root->GetObject().SetLocalPosition(
            Vec2(viewport.Min.x + inward.x - own.Min.x, viewport.Max.y - inward.y - own.Max.y));
    }
    return length;
}

RecyclingList::Row& RecyclingList::TakeRow(int index) {
    auto row = std::ranges::find(_rows, index, &Row::Index);
    if (row == _rows.end()) row = std::ranges::find(_rows, Spare, &Row::Index);
    if (row == _rows.end()) {
        Object& made = Instantiate(RowTemplate, *_content).GetObject();
        // Rows are only ever appended, so a row's number stays the same and can serve as an index
        // for what a derived class keeps.
        row = _rows.insert(row, {made.Require<Box>()});
        OnRowCreated(made);
    }

    row->Index = index;
    // The flag is set before FillRow runs. If filling calls Reset, the flag is cleared again and
    // that must not be overwritten, as Rebuild looks for it.
    if (!std::exchange(row->IsFilled, true)) {
        Object& object = row->Root->GetObject();
        object.SetActive(true);
        RunGuarded([&] { FillRow(row - _rows.begin(), object, index); });
    }
    return *row;
}

void RecyclingList::Release(Row& row) const {
    row.Index = Spare;
    row.IsFilled = false;
    row.Root->SetActive(false);
}

float RecyclingList::LineLength(int line) const {
    return _lineLengths[line] == Unmeasured ? _assumedLength : _lineLengths[line];
}

float RecyclingList::LineStart(int line) const {
    double measured = 0;
    int counted = 0;
    for (int node = line; node > 0; node -= node & -node) {
        measured += _measuredSums[node];
        counted += _measuredCounts[node];
    }
    return static_cast<float>(measured + static_cast<double>(line - counted) * _assumedLength +
                              static_cast<double>(line) * Gap);
}

void RecyclingList::SetLineLength(int line, float length) {
    const float before = _lineLengths[line];
    // The trees hold sums, so a line measured before adds only the difference and is not counted
    // again.
    const double added = before == Unmeasured ? length : length - before;
    const int counted = before == Unmeasured ? 1 : 0;
    for (int node = line + 1; node <= LineCount(); node += node & -node) {
        _measuredSums[node] += added;
        _measuredCounts[node] += counted;
    }
    _lineLengths[line] = length;
}

void RecyclingList::RebuildLineSums() {
    const int lines = LineCount();
    _measuredSums.assign(lines + 1, 0);
    _measuredCounts.assign(lines + 1, 0);
    for (int line = 0; line < lines; ++line) {
        if (_lineLengths[line] == Unmeasured) continue;
        _measuredSums[line + 1] = _lineLengths[line];
        _measuredCounts[line + 1] = 1;
    }
    // Goes upwards so that a node's sum is complete before it is added to its parent, which builds
    // the trees in a single pass.
    for (int node = 1; node <= lines; ++node) {
        const int parent = node + (node & -node);
        if (parent > lines) continue;
        _measuredSums[parent] += _measuredSums[node];
        _measuredCounts[parent] += _measuredCounts[node];
    }
}

// Capped at the end of the scroll range, so that GlideTo has a position it can reach for the last
// items.
float RecyclingList::PositionOf(int index) const {
    return std::min(LineStart(std::clamp(index / Lanes, 0, LineCount())), MaxScrollPosition());
}

} // namespace engine::ui
