#pragma once

#include "Game/UI/Overlays/LevelWinOverlayBase.h"

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class EventLevelWinTransition;

// The won event level's overlay: the event win screen, brought in by its
// transition and left on a tap; its hide flies the won coins and event
// points off to the counters. Without the screen's layout in the package it
// shows the placeholder card.
class EventLevelWinOverlay final : public LevelWinOverlayBase {
public:
    static constexpr const char* NAME = "EventLevelWinOverlay";
    static constexpr const char* TITLE = "Event level complete";
    static constexpr const char* SCREEN_PREFAB = "EventLevelWinScreen";

    void Load(Done onDone) { SetDone(std::move(onDone)); }
    void Build(Core::IAssetFactory* ui) override;

    EventLevelWinTransition* WinTransition() const { return _winTransition; }

protected:
    std::string Title() const override { return TITLE; }
    std::string ArtSprite() const override { return "ui-icon-star"; }
    void FlyWonCurrencies() override;

private:
    bool BuildScreen(Core::IAssetFactory& ui);

    EventLevelWinTransition* _winTransition = nullptr;
    Engine::Transform* _moneyPanel = nullptr;
    Engine::Transform* _hardPanel = nullptr;
};

} // namespace Norvellan::Game
