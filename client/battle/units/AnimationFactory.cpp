/*
 * Makes a new pooled clip under the parent, adding an empty player only when the template brings
 * none.
 */
#include "client/battle/units/AnimationFactory.h"

namespace client {

ClipPlayer& AnimationFactory::Copy(const ObjectTemplate* const& effect, Object& parent) const {
    Object& made = effect->Instantiate(parent);
    auto* clip = made.GetInChildren<ClipPlayer>();
    return clip ? *clip : made.Add<ClipPlayer>(nullptr);
}

} // namespace client
