#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include <string>
#include <vector>

namespace Norvellan::Game {

class IBoostStock;
class ILevelController;
class IPaintsEvent;
class ISeasonEvent;
class IWinstreakGardenEvent;

// The player, as far as the match-3 scene asks it; while it lives it is Instance.
class IPlayer : public LiveInstance<IPlayer> {
public:
    virtual ~IPlayer() = default;

    // Null while the player has no level controller.
    virtual ILevelController* Levels() = 0;
    // The in-level boosts; null while the player has no boost controller.
    virtual const IBoostStock* Boosts() const = 0;
    // Whether the player matches every targeting rule.
    virtual bool CheckTargeting(const std::vector<std::string>& targeting) const = 0;
    // Null while the event does not exist.
    virtual IPaintsEvent* PaintsEvent() = 0;
    virtual IWinstreakGardenEvent* WinstreakGardenEvent() = 0;
    virtual ISeasonEvent* SeasonEvent() = 0;
};

} // namespace Norvellan::Game
