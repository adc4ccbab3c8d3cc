/*
 * Defines the interface's constructor and destructor outside the header.
 */
#include "client/core/network/INetworkManager.h"

namespace client {

INetworkManager::INetworkManager() = default;
INetworkManager::~INetworkManager() = default;

} // namespace client
