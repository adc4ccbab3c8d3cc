#pragma once

#include <vector>

namespace engine {

/// An unordered list that things join and leave in constant time. Each keeps its place in a member `_rosterSlot`.
template <class T>
class Roster {
public:
    void Add(T& member) {
        member._rosterSlot = _members.size();
        _members.push_back(&member);
    }

    void Remove(T& member) {
        _members.back()->_rosterSlot = member._rosterSlot;
        _members[member._rosterSlot] = _members.back();
        _members.pop_back();
    }

    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }

private:
    std::vector<T*> _members;
};

} // namespace engine
