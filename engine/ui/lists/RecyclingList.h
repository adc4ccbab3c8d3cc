#pragma once

#include "engine/tasks/Task.h"
#include "engine/ui/lists/Scroller.h"

#include <functional>
#include <vector>

namespace engine::ui {

/// Scrolls any number of items with only as many rows as are in view. A row is as long as it prefers to be, and is
/// given the list's breadth. Rows are made and filled late in the frame, while the list is shown. Along its direction
/// the list would like the length of all its rows, or of its empty look, and makes do with none; across it, it asks
/// for no room.
class RecyclingList : public Scroller, private IContentMeasure {
public:
    /// Makes one row under the parent.
    std::function<Component&(Object& parent)> RowTemplate;

    /// How many rows stand side by side.
    int Lanes = 1;
    float Gap = 0;

    /// Shown while there are no items; optional.
    Handle<Object> EmptyLook;

    int Count() const { return _count; }

    /// Takes a new number of items and fills the rows again. The position stays, as far as it can.
    void Reset(int count);

    /// Fills the rows in view again.
    void RefreshRows() { Reset(_count); }

    /// Brings the item to the start of the view, or as near as the list scrolls.
    void ScrollTo(int index);

    /// The same, gliding at so many units a second. A drag or `StopMovement` ends it early.
    Task<> GlideTo(int index, float speed);

    void StopMovement() override;

    /// Null while the item is out of view.
    Object* RowOf(int index) const;

    void LateUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    float ContentLength() const override { return LineStart(LineCount()) - (_count > 0 ? Gap : 0); }
    void OnScrolled() override { _isStale = true; }

    /// Rows are numbered in the order of their making.
    virtual void OnRowCreated(Object&) {}
    virtual void FillRow(std::size_t rowNumber, Object& row, int index) = 0;

private:
    static constexpr int Spare = -1;

    struct Row {
        Handle<Box> Root;
        int Index = Spare;
        bool IsFilled = false;
        /// Its length when it was last placed.
        float Length = 0;
    };

    void Rebuild();
    Extent MeasureContent(Axis axis) const override;

    /// False when a line turned out longer or shorter than assumed, which moves all after it.
    bool PlaceRows();
    float PlaceLine(int line, float start);
    Row& TakeRow(int index);
    void Release(Row& row) const;

    int LineCount() const { return static_cast<int>(_lineLengths.size()); }
    float LineLength(int line) const;
    /// In a time that grows with the logarithm of the number of lines, so that long lists cost what short ones do.
    float LineStart(int line) const;
    void SetLineLength(int line, float length);
    void RebuildLineSums();
    float PositionOf(int index) const;

    std::vector<Row> _rows;
    Handle<Object> _content;

    /// Negative for a line that has not been in view yet.
    std::vector<float> _lineLengths;
    /// Binary indexed trees over the lines: the sum of the measured lengths, and the number of measured lines.
    std::vector<double> _measuredSums;
    std::vector<int> _measuredCounts;
    float _assumedLength = 0;
    /// The length that the box was last told of.
    float _wantedLength = 0;

    int _count = 0;
    std::optional<int> _jumpTarget;
    bool _isStale = true;
    int _glide = 0;
};

} // namespace engine::ui
