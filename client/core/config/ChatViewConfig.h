#pragma once

#include "client/core/Namespaces.h"
#include "engine/base/Math.h"
#include "engine/localization/LocalizedString.h"
#include "protocol/messages/MessageEnums.h"

namespace client {

struct ChatTypeMappingItem {
    EVCommon::ChatType ChatType{};
    engine::LocalizedString LocalizedString;
    Color TextColor;
    /// The player cannot write into this kind of chat.
    bool IsReadOnly = false;
};

/// How the chat window shows each kind of chat.
struct ChatViewConfig {
    std::vector<ChatTypeMappingItem> ChatTypeMappings;
};

} // namespace client
