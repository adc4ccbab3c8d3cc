#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CompletionSource.h"

#include <optional>

namespace client {

/// A dialog that is made for one question. The first answer counts. Being put away without a choice (hidden, or its
/// overlay or close button tapped) answers no, unless the question says otherwise.
class QuestionPanel : public Component {
public:
    /// What putting the dialog away answers: yes where no is the answer that does harm.
    bool AnswerWhenDismissed = false;

    /// The pending answer; only once the dialog has been loaded.
    Task<bool> ShowAsync() const { return _answer.value().AsTask(); }

    void ResolveOk() { Resolve(true); }
    void ResolveCancel() { Resolve(false); }
    void Dismiss() { Resolve(AnswerWhenDismissed); }

protected:
    void BeginQuestion() { _answer.emplace(); }
    void OnDisable() override { Dismiss(); }

private:
    void Resolve(bool answer) {
        if (_answer) _answer->TrySetResult(answer);
    }

    std::optional<CompletionSource<bool>> _answer;
};

} // namespace client
