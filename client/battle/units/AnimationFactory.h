#pragma once

#include "client/core/widgets/TemplateMemoryPool.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/clips/ClipPlayer.h"

namespace client {

/// Effect clips, pooled per template: impacts come and go on every hit.
class AnimationFactory final : public TemplateMemoryPool<const ObjectTemplate*, ClipPlayer>, public Owner {
public:
    /// Free clips wait, hidden, under the parent.
    explicit AnimationFactory(Object& parent) : TemplateMemoryPool(parent) {}

    ClipPlayer& Spawn(const ObjectTemplate& effect) { return TemplateMemoryPool::Spawn(&effect); }
    void Despawn(const ObjectTemplate& effect, ClipPlayer& clip) { TemplateMemoryPool::Despawn(&effect, clip); }

private:
    /// An effect without a clip of its own still gets a player, which plays nothing.
    ClipPlayer& Copy(const ObjectTemplate* const& effect, Object& parent) const override;
};

} // namespace client
