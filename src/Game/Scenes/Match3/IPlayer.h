#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include <vector>

namespace Norvellan::Game {

class IBoostStock;
namespace Server {
struct ResponseTargeting;
}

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
    // Whether the player matches every targeting rule (an empty list: anyone).
    virtual bool CheckTargeting(const std::vector<Server::ResponseTargeting>& targeting) const = 0;
    // Null while the event does not exist.
    virtual IPaintsEvent* PaintsEvent() = 0;
    virtual IWinstreakGardenEvent* WinstreakGardenEvent() = 0;
    virtual ISeasonEvent* SeasonEvent() = 0;
};

} // namespace Norvellan::Game
