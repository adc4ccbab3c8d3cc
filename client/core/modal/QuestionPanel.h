#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CompletionSource.h"

#include <optional>

namespace client {

/// A dialog that is made for one question. The first answer counts, and being hidden answers no.
class QuestionPanel : public Component {
public:
    /// The pending answer; only once the dialog has been loaded.
    Task<bool> ShowAsync() const { return _answer.value().AsTask(); }

    void ResolveOk() { Resolve(true); }
    void ResolveCancel() { Resolve(false); }

protected:
    void BeginQuestion() { _answer.emplace(); }
    void OnDisable() override { ResolveCancel(); }

private:
    void Resolve(bool answer) {
        if (_answer) _answer->TrySetResult(answer);
    }

    std::optional<CompletionSource<bool>> _answer;
};

} // namespace client
