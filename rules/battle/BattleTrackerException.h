/*
 * Carries a refused command to the catcher: OutOfOrderException holds the command as its own
 * member, while what() returns a fixed text that leaves it out, so a handler reads the details
 * from Command().
 */
#pragma once

#include "rules/battle/Commands.h"

#include <exception>

namespace EVCommon {

class BattleTrackerException : public std::exception {};

/// The tracker refused a command, and nothing has changed.
class OutOfOrderException : public BattleTrackerException {
public:
    explicit OutOfOrderException(Optional<AbstractCommand> command) : _command(std::move(command)) {}

    const Optional<AbstractCommand>& Command() const { return _command; }
    const char* what() const noexcept override { return "The battle cannot take this command now."; }

private:
    Optional<AbstractCommand> _command;
};

} // namespace EVCommon
