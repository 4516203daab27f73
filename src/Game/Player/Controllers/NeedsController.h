#pragma once

#include "Game/Player/Controllers/BasicSubcontroller.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

class Player;
struct Needs;

// Whether needs (quest chains of the current chapter that must be done) are
// met, by the player's quest controller. It owns no member of the save.
class NeedsController : public BasicSubcontroller {
public:
    void ReloadData(PlayerData* newData) override;

    bool IsPlayerMeets(const Needs& needs) const;
    // Every chain lies before every current chain; true for an empty list,
    // false without a quest controller for any other.
    bool IsQuestChainMeets(const std::vector<std::int32_t>& chainIDs) const;

private:
    Player* _player = nullptr;
};

} // namespace Norvellan::Game
