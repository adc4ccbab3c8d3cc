#pragma once

#include "tests/support/HarnessTest.h"
#include "tests/support/client/ClientHarness.h"

namespace support {

/// A server with no account, and a client that has not been started: set the profile up, then `SignIn()`.
using ClientTest = Fixture<ClientHarness>;

} // namespace support
