#include "client/battle/units/AnimationFactory.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Template.h"

namespace client {

ClipPlayer& AnimationFactory::Spawn(const ObjectTemplate& effect) {
    Pool& pool = _pools[&effect];
    while (!pool.Free.empty()) {
        Handle<ClipPlayer> clip = pool.Free.back();
        pool.Free.pop_back();
        if (clip) {
            clip->GetObject().SetActive(true);
            return *clip;
        }
    }

    ++pool.Made;
    Object& made = Instantiate([&](Object& parent) -> Object& { return effect.Instantiate(parent); }, *_parent);
    auto* clip = made.GetInChildren<ClipPlayer>();
    if (!clip) clip = &made.Add<ClipPlayer>(nullptr);
    return *clip;
}

void AnimationFactory::Despawn(const ObjectTemplate& effect, ClipPlayer& clip) {
    Object& object = clip.GetObject();
    object.SetActive(false);
    if (_parent) object.SetParent(*_parent);
    _pools[&effect].Free.emplace_back(clip);
}

int AnimationFactory::MadeCount(const ObjectTemplate& effect) const {
    const auto pool = _pools.find(&effect);
    return pool == _pools.end() ? 0 : pool->second.Made;
}

} // namespace client
