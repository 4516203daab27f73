#pragma once

#include "Core/Event.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

enum class SidePanelState { Showing = 0, Shown = 1, Hiding = 2, Hided = 3 };

// An item of the location's main side panel as the window chain waits on
// it: its show state and the end of its show animation. Its view comes
// with the HUD's side panel; until then it is only this state.
class SidePanelItem {
public:
    virtual ~SidePanelItem() = default;

    // Shown, then ShowAnimationFinishedEvent.
    void FinishShowAnimation()
    {
        State = SidePanelState::Shown;
        ShowAnimationFinishedEvent.Raise(this);
    }

    SidePanelState State = SidePanelState::Shown;
    Engine::Event<SidePanelItem*> ShowAnimationFinishedEvent;
};

class BattlePassShortSidePanelItem final : public SidePanelItem {};
class BattlePassRegularSidePanelItem final : public SidePanelItem {};
class HoneyRacingTournamentIconItem final : public SidePanelItem {};

// The items of the main side panel, one of each kind.
class MainSidePanel {
public:
    // None when the panel has no item of that kind.
    template <typename T>
    T* GetItem() const
    {
        for (const auto& item : _items)
            if (auto* found = dynamic_cast<T*>(item.get()))
                return found;
        return nullptr;
    }
    // The panel's item of that kind, made when missing.
    template <typename T>
    T& AddItem()
    {
        if (T* existing = GetItem<T>())
            return *existing;
        _items.push_back(std::make_unique<T>());
        return static_cast<T&>(*_items.back());
    }

private:
    std::vector<std::unique_ptr<SidePanelItem>> _items;
};

} // namespace Norvellan::Game
