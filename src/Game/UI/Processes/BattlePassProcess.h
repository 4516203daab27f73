#pragma once

#include "CommonCore/Processes/SerialProcess.h"

namespace Norvellan::Game {

// The location chain's battle pass windows: the tickets earned in the last
// level (an overlay over the passes' side items), then the main window of
// the short quest, short and regular passes, each at most once a session
// unless a new stage or the big prize waits.
class BattlePassProcess final : public Core::SerialProcess {
public:
    BattlePassProcess();

    void TryShowBattlePassAddTickets(DoneCallback onDone);
    void TryShowShortQuestBattlePassMainWindow(DoneCallback onDone);
    void TryShowShortBattlePassMainWindow(DoneCallback onDone);
    void TryShowRegularBattlePassMainWindow(DoneCallback onDone);

private:
    bool _battlePassTicketsAnimStartShowed = false;
};

} // namespace Norvellan::Game
