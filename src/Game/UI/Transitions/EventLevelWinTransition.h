#pragma once

#include "Game/Library/Items/LevelLibItem.h"
#include "Game/UI/Transitions/LevelWinTransitionBase.h"

#include <optional>

namespace Norvellan::Game {

class UiTransition;

// The won event level's screen: the money and coin panels, the character
// and a second one, the description, the title and the rewards, which
// follow the coin panel's own show clip. The reminders show with it and
// hide with its hide; a hardcore level earns no season reward.
class EventLevelWinTransition final : public LevelWinTransitionBase {
public:
    struct Parts : ScreenParts {
        UiTransition* moneyTransition = nullptr;
        UiTransition* wrennaTransition = nullptr;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    void SetLightbulbTransitions(UiTransition* reward) { _lightbulbRewardTransition = reward; }
    // The won level's kind; unset, the match-3 scene's target level tells it.
    void SetLevelType(std::optional<LevelType> type) { _levelType = type; }

    void Show() override;
    void Hide() override;
    void RegisterListeners() override;
    void RemoveListeners() override;
    void HidePanels() override;

protected:
    ScreenParts& Screen() override { return _parts; }
    const char* LogName() const override { return "EventLevelWinTransition"; }
    void OnCompleteShowHardPanel() override;

private:
    bool IsHardcoreLevel() const;

    Parts _parts;
    UiTransition* _lightbulbRewardTransition = nullptr;
    std::optional<LevelType> _levelType;
};

} // namespace Norvellan::Game
