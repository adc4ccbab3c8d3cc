#pragma once

#include "rules/battle/Commands.h"

namespace EVCommon {

/// The commands accepted in one battle, with the version of the rules they were played under.
class CombatLog {
public:
    explicit CombatLog(int combatRulesVersion) : _combatRulesVersion(combatRulesVersion) {}

    void Add(AbstractCommand command) { _items.push_back(std::move(command)); }
    const std::vector<AbstractCommand>& Items() const { return _items; }

    /// The commands from that index on; a negative one throws `std::out_of_range`.
    std::vector<AbstractCommand> Slice(int start) const {
        if (start < 0) throw std::out_of_range("A slice of the combat log cannot start before its first command.");
        if (start > std::ssize(_items)) return {};
        return {_items.begin() + start, _items.end()};
    }

private:
    [[maybe_unused]] int _combatRulesVersion;
    std::vector<AbstractCommand> _items;
};

} // namespace EVCommon
