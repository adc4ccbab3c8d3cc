/*
 * Tracks running loads as shared entries in order of creation and publishes the first one through
 * Changed. Operations and their callbacks hold the same entry, so a report writes to it and then
 * refreshes the aggregator.
 */
#include "client/core/loading/ProgressAggregator.h"

#include "engine/base/Failure.h"

namespace client {

ProgressOperation ProgressAggregator::CreateOperation(std::string description) {
    ProgressOperation operation(*this, _operations.emplace_back(std::make_shared<Entry>(std::move(description))));
    Refresh();
    return operation;
}

// The front entry is the oldest: with loads at 0.3 and 0.9, in that order, Progress is 0.3 until
// the first ends, then 0.9.
void ProgressAggregator::Refresh() {
    _isActive = !_operations.empty();
    _progress = _isActive ? _operations.front()->Progress : 1;
    _description = _isActive ? _operations.front()->Description : std::string();
    Changed.Raise();
}

ProgressOperation::~ProgressOperation() {
    if (!_isDisposed) Dispose();
}

void ProgressOperation::Dispose() {
    _isDisposed = true;
    if (!_entry || !_aggregator) return;

    _entry->Progress = 1;
    std::erase(_aggregator->_operations, _entry);
    // The destructor comes through here too, and an exception from a subscriber must not leave it.
    RunGuarded([this] { _aggregator->Refresh(); });
}

ProgressOperation::operator ProgressCallback() const {
    // An ended operation still takes its reports, and each refreshes the overlay, though it no longer shows them.
    return [aggregator = _aggregator, entry = _entry](float value) {
        if (!entry || !aggregator) return;

        entry->Progress = value;
        aggregator->Refresh();
    };
}

ProgressCallback ProgressExtensions::CreateSubProgress(ProgressCallback parent, std::function<float(float)> map) {
    // With a map of 0.5 + v / 2, a report of 0.5 reaches the parent as 0.75.
    return [parent = std::move(parent), map = std::move(map)](float value) { Report(parent, map(value)); };
}

} // namespace client
