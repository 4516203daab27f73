#pragma once

#include <string>

namespace Norvellan::Game {

class BattlePass;

// What the pass windows' stand-ins do with their pass until the windows of
// their own are made: apply a pending purchase, keep the quest pass's lists
// (loaded, renewed and cleaned in the quest window's order) and tell the
// quest pass's tickets and quests in its text.
class BattlePassWindowStandIn {
public:
    BattlePassWindowStandIn() = delete;

    // Before the window shows.
    static void Prepare(BattlePass& pass);
    static std::string Text(const BattlePass& pass);
    // After the window has closed: the completed quests go.
    static void Closed(BattlePass& pass);
    // Whether the window offers the pass's gold ticket.
    static bool OffersPurchase(const BattlePass& pass);
};

} // namespace Norvellan::Game
