#include "rules/base/AbsentError.h"

#include <string>

namespace EVCommon {

// Completes the message from a noun: "value" gives "A needed value is absent."
void ThrowAbsent(const char* what) {
    throw AbsentError(std::string("A needed ") + what + " is absent.");
}

} // namespace EVCommon
