#pragma once

#include "client/core/Namespaces.h"
#include "engine/clips/ClipPlayer.h"

#include <map>
#include <vector>

namespace engine {
struct ObjectTemplate;
}

namespace client {

/// Effect clips, pooled per template: impacts come and go on every hit.
class AnimationFactory final : public Owner {
public:
    /// Free clips wait, hidden, under the parent.
    explicit AnimationFactory(Object& parent) : _parent(parent) {}

    ClipPlayer& Spawn(const ObjectTemplate& effect);
    void Despawn(const ObjectTemplate& effect, ClipPlayer& clip);

    /// How many clips of the template it has made.
    int MadeCount(const ObjectTemplate& effect) const;

private:
    struct Pool {
        std::vector<Handle<ClipPlayer>> Free;
        int Made = 0;
    };

    Handle<Object> _parent;
    std::map<const ObjectTemplate*, Pool> _pools;
};

} // namespace client
