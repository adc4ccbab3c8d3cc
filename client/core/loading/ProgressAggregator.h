#pragma once

#include "client/core/Namespaces.h"
#include "engine/base/Handle.h"
#include "engine/tasks/Progress.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace client {

class ProgressOperation;

/// Keeps the loads that are under way, and presents the oldest.
class ProgressAggregator : public Owner {
public:
    ProgressOperation CreateOperation(std::string description);

    /// What the last refresh found: the oldest live load, or 1 and "" when none was live (0 before any refresh).
    bool IsActive() const { return _isActive; }
    /// As it was reported, even outside 0 to 1.
    float Progress() const { return _progress; }
    std::string_view Description() const { return _description; }

    /// Raised after every refresh.
    Event<> Changed;

private:
    friend class ProgressOperation;

    struct Entry {
        std::string Description;
        float Progress = 0;
    };

    void Refresh();

    std::vector<std::shared_ptr<Entry>> _operations;
    float _progress = 0;
    std::string _description;
    bool _isActive = false;
};

/// One load. It ends when it is disposed or dropped, so also when its task fails or is cancelled.
class [[nodiscard]] ProgressOperation {
public:
    ProgressOperation(ProgressOperation&& other) noexcept
        : _aggregator(std::move(other._aggregator)), _entry(std::move(other._entry)),
          _isDisposed(std::exchange(other._isDisposed, true)) {}
    ~ProgressOperation();

    void Report(float value) const { ProgressCallback (*this)(value); }
    /// Ends the load; a second call only refreshes the overlay again.
    void Dispose();

    /// For whatever reports into this operation; it may outlive the operation.
    operator ProgressCallback() const;

private:
    friend class ProgressAggregator;

    ProgressOperation(ProgressAggregator& aggregator, std::shared_ptr<ProgressAggregator::Entry> entry)
        : _aggregator(aggregator), _entry(std::move(entry)) {}

    Handle<ProgressAggregator> _aggregator;
    std::shared_ptr<ProgressAggregator::Entry> _entry;
    bool _isDisposed = false;
};

namespace ProgressExtensions {
/// Folds a part of a load into the whole: a value reported to the result reaches the parent as `map(value)`.
ProgressCallback CreateSubProgress(ProgressCallback parent, std::function<float(float)> map);
} // namespace ProgressExtensions

} // namespace client
