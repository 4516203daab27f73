/*
 * Works out what a won event level pays, books it, and later plays it into the counters. PayWin
 * sets the three final amounts and changes the real counts; Load shows the coins and calls PayWin
 * itself only when no earlier call did. FlyWonCurrencies then brings the same amounts to the fake
 * counts, but only if _paid says the real ones were changed. Build has to run before Load, which
 * reads the panel and the transition that BuildScreen sets.
 */
#include "Game/UI/Overlays/EventLevelWinOverlay.h"

#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Catalogues/LevelHardnessLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/SeasonEventController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/Mechs/MagicTime/MagicTimeMechView.h"
#include "Game/UI/Transitions/EventLevelWinTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Helpers/NVExtension.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

// A drop without this currency reads as 0, so the sums in PayWin need no special case for the
// empty NONE drops.
int Amount(const Drops& drops, std::int32_t currencyId)
{
    const auto money = drops.GetMoneyDropByCurrencyId(currencyId);
    return money ? money->value : 0;
}

} // namespace

void EventLevelWinOverlay::Load(Done onDone)
{
    SetDone(std::move(onDone));
    // The win's show controller pays it as it records it: this only shows it.
    if (!_winPaid)
        PayWin();
    // The flag covers one showing: PayWin then Load pays once, while a second Load with no PayWin
    // between pays again.
    _winPaid = false;
    if (Engine::Transform* label = _hardPanel ? _hardPanel->Find("count") : nullptr)
        if (auto* text = label->GetGameObject().GetComponent<Engine::Text>())
            text->SetText(_finalCoins > 0 ? "+" + std::to_string(_finalCoins) : "0");
    // Without the screen no hide starts the flights: the counters take their amounts now.
    if (!_winTransition)
        FlyWonCurrencies();
}

void EventLevelWinOverlay::PayWin()
{
    _winPaid = true;
    _paid = false;
    // Cleared first because the branches below can be skipped, which would leave the previous
    // win's amounts standing.
    _finalSeason = 0;
    _finalLightbulbs = 0;
    const MagicTimeMechView* magicTime = MagicTimeMechView::CurrentInstance();
    _finalCoins = magicTime ? magicTime->FinalDrop() : 0;
    const Match3Scene* scene = Match3Scene::Instance();
    const bool debug = scene && scene->DebugMode();
    Player* player = Player::Instance();
    const SeasonEventController* season = player ? player->SeasonEvent() : nullptr;
    const bool seasonReady = season && season->IsReadyToShow();
    // The scene plays the event's current level.
    if (const LevelLibItem* level = scene ? scene->TargetLevelLibItem() : nullptr) {
        // A hardness the library lacks pays nothing of its own, and stops nothing.
        static const Drops NONE;
        LevelHardnessLibrary* hardness = LevelHardnessLibrary::Instance();
        const LevelHardnessLibItem* item = hardness ? hardness->GetItem(level->hardness) : nullptr;
        const Drops& main = item ? item->GetDrops() : NONE;
        const Drops& additional = level->GetDrops();
        // The additional drop's coins are not an event level's.
        const auto sum = &Helpers::NVExtension::SumToInt32<int, int>;
        // With 30 coins from the bonus phase and 50 in the hardness drop this makes 80, which
        // GoldPassCoins then takes as its input.
        _finalCoins = sum(_finalCoins, Amount(main, CurrencyLibrary::HARD_ID));
        // Season currency stays 0 for a hardcore level, in debug mode, or while the season event
        // is not ready.
        if (!debug && seasonReady && level->Type() != LevelType::Hardcore)
            _finalSeason
                = sum(Amount(main, CurrencyLibrary::SEASON_ID), Amount(additional, CurrencyLibrary::SEASON_ID));
        _finalLightbulbs
            = sum(Amount(main, CurrencyLibrary::LIGHTBUMB_ID), Amount(additional, CurrencyLibrary::LIGHTBUMB_ID));
    }
    _finalCoins = GoldPassCoins(_finalCoins);
    // Leaving here keeps _paid false, so FlyWonCurrencies adds nothing to the fake counts, while
    // the amounts are still there for the label.
    if (debug || !player || !player->Money)
        return;
    _paid = true;
    MoneyController& money = *player->Money;
    money.ChangeRealMoneyData(CurrencyLibrary::HARD_ID, _finalCoins);
    if (seasonReady)
        money.ChangeRealMoneyData(CurrencyLibrary::SEASON_ID, _finalSeason);
    // The analytics record is written only for a win that gave light bulbs.
    if (_finalLightbulbs > 0) {
        money.ChangeRealMoneyData(CurrencyLibrary::LIGHTBUMB_ID, _finalLightbulbs);
        DropChangedMetaData record("exhibition", EBroadcastChannel::Default, 0, 0, {}, {}, {}, {}, 0, 0, 0,
                                   _finalLightbulbs, "exhibition_win");
        GameAnalyticsController::LogEvent(record);
    }
}

void EventLevelWinOverlay::Build(Core::IAssetFactory* ui)
{
    PlaceholderOverlay::Build(ui);
    if (ui && BuildScreen(*ui))
        Card().GetGameObject().SetActive(false);
}

bool EventLevelWinOverlay::BuildScreen(Core::IAssetFactory& ui)
{
    EventLevelWinTransition::Parts parts;
    Engine::Transform* root = InstantiateScreen(ui, SCREEN_PREFAB, parts);
    // The null _winTransition and panels left by this return are how Load and FlyWonCurrencies
    // know there is no screen.
    if (!root)
        return false;
    parts.wrennaTransition = Part(*root, "character/wrenna");
    parts.moneyTransition = Part(*root, "moneyPanel");
    // Both panels are read here because parts is moved into the transition below and is not to be
    // used after that.
    _moneyPanel = parts.moneyTransition ? &parts.moneyTransition->GetTransform() : nullptr;
    _hardPanel = parts.hardTransition ? &parts.hardTransition->GetTransform() : nullptr;
    _winTransition = GetGameObject().AddComponent<EventLevelWinTransition>();
    _winTransition->SetParts(std::move(parts));
    BindScreen(_winTransition);
    return true;
}

void EventLevelWinOverlay::FlyWonCurrencies()
{
    const Engine::Vector2 half = HalfSize();
    // Copies _paid, since a flier lands later, when the member may already belong to another win.
    // The player is looked up again at landing for the same reason.
    const auto land = [paid = _paid](std::int32_t currencyId, int amount) {
        Player* player = Player::Instance();
        if (paid && amount != 0 && player && player->Money)
            player->Money->ChangeFakeMoneyData(currencyId, amount);
    };
    // No season flier on this screen: its counter takes the currency now.
    land(CurrencyLibrary::SEASON_ID, _finalSeason);
    // Coins to the counter at the top right, which takes them when they
    // land; the event's points to the top left.
    auto landCoins = [land, coins = _finalCoins] { land(CurrencyLibrary::HARD_ID, coins); };
    // With a half size of 540 by 960 the coin aims at (450, 910). Without a panel to start from,
    // the coins are credited at once.
    if (_hardPanel)
        Fly("ui-icon-coin", _hardPanel, {half.x - 90.0f, half.y - 50.0f}, std::move(landCoins));
    else
        landCoins();
    // The star carries no landing callback: the season amount was already credited above, and a
    // second credit would count it twice.
    Fly("ui-icon-star", _moneyPanel, {-half.x + 90.0f, half.y - 50.0f});
}

} // namespace Norvellan::Game
