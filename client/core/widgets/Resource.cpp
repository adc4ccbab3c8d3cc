/*
 * Writes both the count and the icon on each call, so a reused entry keeps nothing of its former
 * resource.
 */
#include "client/core/widgets/Resource.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/text/FormatHelper.h"

namespace client {

void Resource::Set(std::string_view resourceId, int value) {
    FormatHelper::SetTextCurrency(*Count, value);
    Icon->SetSprite(ResourceManager::LoadResourceIcon(resourceId));
}

} // namespace client
