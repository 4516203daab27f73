/*
 * Answers from the save item whether the event is finished and whether its two windows are still
 * to be shown, each window having its own marker that the matching save method sets.
 */
#pragma once

#include "Game/Player/Controllers/SaveItemEventController.h"

namespace Norvellan::Game {

// The stained-glass event: "stainedGlassEventItem" of the save.
class StainedGlassEventController
    : public SaveItemEventController<StainedGlassEventItem, &PlayerData::stainedGlassEventItem> {
public:
    // Without a bound save item the event counts as not finished.
    bool IsFinished() const override { return Slice() && Slice()->isFinished; }
    bool NeedToShowFinishedWindow() const { return Unmarked(&StainedGlassEventItem::showedFinishedWindow); }
    bool NeedToShowCompleteWindow() const { return Unmarked(&StainedGlassEventItem::showedCompleteWindow); }
    void SaveWindowFinished() { Save(&StainedGlassEventItem::showedFinishedWindow, true); }
    void SaveWindowComplete() { Save(&StainedGlassEventItem::showedCompleteWindow, true); }
};

} // namespace Norvellan::Game
