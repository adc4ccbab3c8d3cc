#pragma once

namespace engine {
class Object;
}

namespace client {

struct UnitFullInformation;

/// The unit details screen, as the scenes below the player's screens hold it.
class IUnitInterfacePanel {
public:
    virtual ~IUnitInterfacePanel() = default;

    virtual engine::Object& PanelObject() = 0;
    virtual void LoadData(const UnitFullInformation& unit, bool isPlayerControllable, bool canDoActions) = 0;
};

/// Opens the player's screens on the scene's modal stack. The HUDs and the battle's unit panel stand below those
/// screens and reach them only through this.
class IPlayerScreens {
public:
    virtual ~IPlayerScreens() = default;

    virtual void OpenArmyInterface() = 0;
    virtual void OpenQuestsInterface() = 0;
    virtual void OpenPreferencesInterface() = 0;
    virtual void OpenGuildInfoInterface() = 0;
    virtual void OpenChatInterface() = 0;
    virtual void OpenUnitInterfacePanel(const UnitFullInformation& unit, bool isPlayerControllable) = 0;
};

} // namespace client
