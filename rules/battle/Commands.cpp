/*
 * Names a command by the Type of the alternative it holds.
 */
#include "rules/battle/Commands.h"

namespace EVCommon {

std::string_view AbstractCommand::Type() const {
    return std::visit([](const auto& command) { return command.Type; }, *this);
}

} // namespace EVCommon
