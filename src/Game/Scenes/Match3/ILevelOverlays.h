#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include <functional>

namespace Norvellan::Game {

class LevelLibItem;

// The overlays shown after a won level; each calls its callback once, when
// it is done. While it lives it is Instance.
class ILevelOverlays : public LiveInstance<ILevelOverlays> {
public:
    using Done = std::function<void()>;

    virtual ~ILevelOverlays() = default;

    virtual void ShowDoggyBankLevelOverlay(const LevelLibItem* level, Done onDone) = 0;
    virtual void ShowStainedGlassCompleteOverlay(bool isLevelWin, Done onClose) = 0;
    virtual void ShowThreePreciousBoxesOverlay(Done onClose) = 0;
    // Pays the won level's rewards, those of the event win overlay for an
    // event level, as the win is recorded: before any overlay of the win.
    virtual void PayLevelWin(bool eventLevel) = 0;
    // The win is recorded and paid before these are shown: they only show it.
    virtual void ShowLevelWinOverlay(Done onDone) = 0;
    virtual void ShowEventLevelWinOverlay(Done onDone) = 0;
    virtual void ShowJackpotOverlay(Done onDone) = 0;
    virtual void ShowLevelDoneAdOverlay(Done onDone) = 0;
};

} // namespace Norvellan::Game
