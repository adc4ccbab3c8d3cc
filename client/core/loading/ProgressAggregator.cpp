#include "client/core/loading/ProgressAggregator.h"

#include "engine/base/Failure.h"

namespace client {

ProgressOperation ProgressAggregator::CreateOperation(std::string description) {
    ProgressOperation operation(*this, _operations.emplace_back(std::make_shared<Entry>(std::move(description))));
    Changed.Raise();
    return operation;
}

void ProgressOperation::Dispose() {
    const auto entry = std::move(_entry);
    if (!entry || !_aggregator) return;

    std::erase(_aggregator->_operations, entry);
    RunGuarded([this] { _aggregator->Changed.Raise(); });
}

ProgressOperation::operator ProgressCallback() const {
    return [aggregator = _aggregator, weakEntry = std::weak_ptr(_entry)](float value) {
        const auto entry = weakEntry.lock();
        if (!entry || !aggregator) return;

        entry->Progress = value;
        aggregator->Changed.Raise();
    };
}

ProgressCallback ProgressExtensions::CreateSubProgress(ProgressCallback parent, std::function<float(float)> map) {
    return [parent = std::move(parent), map = std::move(map)](float value) { Report(parent, map(value)); };
}

} // namespace client
