#pragma once

#include "Game/UI/Overlays/LevelWinOverlayBase.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class BattlePass;
class LevelLibItem;
class LevelWinTransition;

// The won level's overlay: the win screen, brought in by its transition and
// left on a tap. It pays the level's keys (twice while the double keys event
// runs, with the x2 badge shown), coins (times the gold pass's coefficient)
// and season currency, and its hide flies the won coins and key off to the
// counters, which take each amount when its flier lands. Without the
// screen's layout in the package it shows the placeholder card.
class LevelWinOverlay final : public LevelWinOverlayBase {
public:
    static constexpr const char* NAME = "LevelWinOverlay";
    static constexpr const char* TITLE = "Level complete";
    static constexpr const char* SCREEN_PREFAB = "LevelWinScreen";
    static constexpr float BURST_SIZE = 250.0f;
    // After the win is paid, the goal panel's coin counter shows its coins.
    static constexpr float HUD_COINS_DELAY = 1.0f;
    // The coin count shows the coins before the gold pass's coefficient, then
    // after this the coins it pays.
    static constexpr float GOLD_COINS_DELAY = 0.8f;
    // Beside the character, clear of its head and the counters.
    static constexpr Engine::Vector2 TICKET_PART_POSITION{340.0f, 20.0f};

    // Shows the win PayWin paid, or pays it first when nothing did.
    void Load(Done onDone);
    // Pays the won level's keys, coins, season currency and boosts. Called as
    // the win is recorded, before any overlay of the win shows: a game closed
    // meanwhile keeps what the level won.
    void PayWin();
    void Build(Core::IAssetFactory* ui) override;
    void Show() override;

    LevelWinTransition* WinTransition() const { return _winTransition; }
    // The keys this win paid, and whether its x2 badge shows.
    int FinalKeys() const { return _finalKeys; }
    bool IsKeysDoubled() const { return _keysDoubled; }
    // The coins this win paid.
    int FinalCoins() const { return _finalCoins; }
    // The season currency this win paid.
    int FinalSeason() const { return _finalSeason; }
    // The coins a won round pays: its bonus phase's, then the level's own
    // (none without a library level) and a bonus level's harvest. Throws for
    // a level of no known hardness.
    static int WinCoins(const LevelLibItem* level);

protected:
    std::string Title() const override { return TITLE; }
    void FlyWonCurrencies() override;
    void OnHideStarts() override { LogRewardedLevel(); }
    void PerformDispose() override;

private:
    bool BuildScreen(Core::IAssetFactory& ui);
    // The regular pass's part on the screen while the pass is active.
    void BindTicketPart();
    BattlePass* ActiveRegularPass() const;
    // The won level's keys (main and additional drop), doubled while the event runs, paid at once.
    void PayKeys();
    // The bonus phase's coins and the level's (main and additional drop),
    // times the running gold pass's coefficient, paid at once unless the
    // level is played from the debug tools.
    void PayCoins();
    // The level's season currency (main and additional drop) while the
    // season event runs, paid at once unless played from the debug tools.
    void PaySeason();
    // The level's boost rewards, paid at once.
    void PayLevelBoosts();
    // The win's reward record, once a payment: as the hide starts (or now,
    // where no screen hides).
    void LogRewardedLevel();
    void ShowWonCounts();

    LevelWinTransition* _winTransition = nullptr;
    Engine::Transform* _softPanel = nullptr;
    Engine::Transform* _hardPanel = nullptr;
    Engine::Transform* _screenRoot = nullptr;
    std::vector<std::pair<std::int32_t, std::int32_t>> _levelBoosts;
    // The win's reward is logged once a payment, with or without boosts.
    bool _rewardPending = false;
    // Paid by PayWin and not shown yet.
    bool _winPaid = false;
    int _finalKeys = 0;
    int _finalCoins = 0;
    // The coins before the gold pass's coefficient.
    int _wonCoins = 0;
    int _finalSeason = 0;
    Engine::SequencePtr _goldCoinsTween;
    bool _keysDoubled = false;
};

} // namespace Norvellan::Game
