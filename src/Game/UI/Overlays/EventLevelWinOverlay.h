#pragma once

#include "Game/UI/Overlays/LevelWinOverlayBase.h"

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class EventLevelWinTransition;

// The won event level's overlay: the event win screen, brought in by its
// transition and left on a tap. It pays the level's coins (its hardness's
// and the bonus phase's), season currency and light bulbs, and its hide
// flies the won coins and event points off to the counters, which take the
// coins when their flier lands. Without the screen's layout in the package
// it shows the placeholder card.
class EventLevelWinOverlay final : public LevelWinOverlayBase {
public:
    static constexpr const char* NAME = "EventLevelWinOverlay";
    static constexpr const char* TITLE = "Event level complete";
    static constexpr const char* SCREEN_PREFAB = "EventLevelWinScreen";

    // Shows the win PayWin paid, or pays it first when nothing did.
    void Load(Done onDone);
    // Pays the won level's amounts unless the level is played from the debug
    // tools. Called as the win is recorded, before any overlay of the win
    // shows: a game closed meanwhile keeps what the level won.
    void PayWin();
    void Build(Core::IAssetFactory* ui) override;

    // What this win paid.
    int FinalCoins() const { return _finalCoins; }
    int FinalSeason() const { return _finalSeason; }
    int FinalLightbulbs() const { return _finalLightbulbs; }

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
    int _finalCoins = 0;
    int _finalSeason = 0;
    int _finalLightbulbs = 0;
    // This showing's amounts went to the real counts.
    bool _paid = false;
    // Paid by PayWin and not shown yet.
    bool _winPaid = false;
};

} // namespace Norvellan::Game
