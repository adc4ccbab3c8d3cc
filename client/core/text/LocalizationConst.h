#pragma once

/// The string tables.
namespace client::LocalizationConst {

/// The texts of the screens.
inline constexpr const char* CollectionUI = "ui";
/// Names and descriptions of the things in the game.
inline constexpr const char* CollectionClient = "client";
/// Quest titles, tasks and dialogs.
inline constexpr const char* CollectionQuest = "quests";

} // namespace client::LocalizationConst
