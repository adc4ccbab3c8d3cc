#pragma once

namespace client {

/// What a tap on the land or the map can make the one selected object.
class ISelectable {
public:
    virtual bool CanBeSelected() const = 0;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;

protected:
    ~ISelectable() = default;
};

} // namespace client
