#pragma once

#include <string>
#include <vector>

namespace Norvellan::Game {

class ILevelController;
class IPaintsEvent;
class IWinstreakGardenEvent;

// The player, as far as the match-3 scene asks it; while it lives it is Instance.
class IPlayer {
public:
    virtual ~IPlayer();
    IPlayer(const IPlayer&) = delete;
    IPlayer& operator=(const IPlayer&) = delete;

    static IPlayer* Instance();

    // Null while the player has no level controller.
    virtual ILevelController* Levels() = 0;
    // Whether the player matches every targeting rule.
    virtual bool CheckTargeting(const std::vector<std::string>& targeting) const = 0;
    // Null while the event does not exist.
    virtual IPaintsEvent* PaintsEvent() = 0;
    virtual IWinstreakGardenEvent* WinstreakGardenEvent() = 0;

protected:
    IPlayer();
};

} // namespace Norvellan::Game
