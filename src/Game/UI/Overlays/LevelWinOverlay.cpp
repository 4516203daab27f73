/*
 * Pays a won level, shows the amounts on the win screen, and flies them to the counters. PayWin
 * changes the real counts and keeps each amount in a field; ShowWonCounts, LogRewardedLevel and
 * FlyWonCurrencies all work from those fields, so shown, logged and flown amounts agree. Two flags
 * keep the order: _winPaid stops Load from paying a second time, and _rewardPending lets each
 * payment be logged once. Build falls back to the placeholder card when the screen cannot be made,
 * and the null transition and panels then make the counters take their amounts at once.
 */
#include "Game/UI/Overlays/LevelWinOverlay.h"

#include "Animation/Animator.h"
#include "Core/Log.h"
#include "Engines/Match3/Models/Mechs/Coin/CoinMech.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/DoubleKeysEventController.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/SeasonEventController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/MagicTime/MagicTimeMechView.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Game/UI/Transitions/BattlePassWinTransition.h"
#include "Game/UI/Transitions/LevelWinTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Helpers/NVExtension.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Game {

namespace {

// A won amount on its panel: what was won, or a plain 0 when nothing was.
std::string WonCount(int count) { return count > 0 ? "+" + std::to_string(count) : "0"; }

// Gives the scene only in debug mode; the callers use it as a yes or no, and no scene at all
// counts as not debug.
const Match3Scene* DebugScene()
{
    const Match3Scene* scene = Match3Scene::Instance();
    return scene && scene->DebugMode() ? scene : nullptr;
}

} // namespace

void LevelWinOverlay::Load(Done onDone)
{
    SetDone(std::move(onDone));
    // The win's show controller pays it as it records it: this only shows it.
    if (!_winPaid)
        PayWin();
    // Cleared once used, so the next Load without a PayWin before it pays for itself.
    _winPaid = false;
    // The goal panel's coin counter, which counted the bonus phase's coins as
    // they flew in, then shows the whole win.
    Engine::Tweens::DelayedCall(
        HUD_COINS_DELAY,
        [coins = _finalCoins] {
            // The panel is looked up when the call fires, as it may have changed or gone since
            // Load. Only the copied amount is captured, not this overlay.
            if (LevelConditionPanel* panel = LevelConditionPanel::ActiveInstance())
                panel->MagicTimeCoinsCount().SetText(std::to_string(coins));
        },
        false);
    // Without the screen the card's tap hides it at once: nothing to wait for,
    // and no flier brings the counters their amounts.
    if (!_winTransition) {
        LogRewardedLevel();
        FlyWonCurrencies();
    }
}

void LevelWinOverlay::PayWin()
{
    // A showing before whose hide never started still logs its reward.
    LogRewardedLevel();
    // The payments below overwrite the fields the record is made of, so the pending record has to
    // be written before them.
    PayKeys();
    PayCoins();
    PaySeason();
    PayLevelBoosts();
    // Set after all four payments, when the fields hold a complete win for the next
    // LogRewardedLevel.
    _rewardPending = true;
    _winPaid = true;
}

void LevelWinOverlay::PayLevelBoosts()
{
    Player* player = Player::Instance();
    const LevelLibItem* level = player && player->Levels ? player->Levels->CurrentPlayedUsualLevel() : nullptr;
    if (!level)
        return;
    for (const auto& boost : level->GetDrops().boosts) {
        if (!boost)
            continue;
        if (player->Boosts)
            player->Boosts->ChangeBoostData(boost->id, boost->value, true);
        // Remembered for the log, which is written later and by then may no longer find this level
        // as the current one.
        _levelBoosts.emplace_back(boost->id, boost->value);
    }
}

void LevelWinOverlay::LogRewardedLevel()
{
    // Reads and clears the flag in one step, so however many places call this, one PayWin gives
    // one record.
    if (!std::exchange(_rewardPending, false))
        return;
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> counts;
    // Takes the list and leaves it empty for the next win. Boosts (3, 1) and (7, 2) become ids {3,
    // 7} and counts {1, 2}, matched by index.
    for (const auto& [id, count] : std::exchange(_levelBoosts, {})) {
        ids.push_back(id);
        counts.push_back(count);
    }
    Engine::Log::Info("the win gives " + std::to_string(ids.size()) + " kinds of boost");
    // The ids and counts are moved into the record, so their size is logged before this.
    DropChangedMetaData record("reward_level", EBroadcastChannel::Default, _finalKeys, _finalCoins, std::move(ids),
                               std::move(counts), {}, {}, 0, 0, _finalSeason, 0, "reward");
    GameAnalyticsController::LogEvent(record);
}

// Adds up to three sources: the bonus phase, the level's own coins, and the harvested coins of a
// bonus level. It pays nothing itself. Without a level only the bonus phase counts.
int LevelWinOverlay::WinCoins(const LevelLibItem* level)
{
    const Match3Scene* scene = Match3Scene::Instance();
    const LevelRoundView* round = scene ? scene->RoundView() : nullptr;
    const MagicTimeMechView* magicTime = round ? round->GetMechView<MagicTimeMechView>() : nullptr;
    const int bonusPhase = magicTime ? magicTime->FinalDrop() : 0;
    if (!level)
        return bonusPhase;
    // Summed in 64 bits and clamped on return: 2,000,000,000 plus 200,000,000 would not fit an
    // int.
    const std::int64_t won = std::int64_t{bonusPhase} + level->WinMoney(CurrencyLibrary::HARD_ID);
    if (level->Type() != LevelType::Usual || level->Difficulty() != LevelDifficulty::Bonus)
        return Helpers::NVExtension::ClampToInt32(won);
    // A bonus level's coins are the ones harvested from its board.
    Match3Scene* played = Match3Scene::Instance();
    const Match3::CoinMech* harvest = played ? played->LevelRound().FindMech<Match3::CoinMech>() : nullptr;
    if (!harvest) {
        // Logged, not thrown: the win sequence goes on without these coins.
        Engine::Log::Error("Coin mech is not found in bonus-type level (id=" + std::to_string(level->id) + ")!");
        return Helpers::NVExtension::ClampToInt32(won);
    }
    // With 40 from the bonus phase, 50 from the level and 25 harvested, the result is 115.
    return Helpers::NVExtension::ClampToInt32(won + harvest->HarvestedCoinCount);
}

void LevelWinOverlay::PayCoins()
{
    Player* player = Player::Instance();
    // Two amounts are kept: _wonCoins before the gold pass and _finalCoins after it. ShowWonCounts
    // needs both to show the change from one to the other.
    _wonCoins = WinCoins(player && player->Levels ? player->Levels->CurrentPlayedUsualLevel() : nullptr);
    const bool debug = DebugScene();
    // In debug mode the two stay equal, so the label never switches.
    _finalCoins = debug ? _wonCoins : GoldPassCoins(_wonCoins);
    // A level played from the debug tools pays no coins.
    if (player && player->Money && !debug)
        player->Money->ChangeRealMoneyData(CurrencyLibrary::HARD_ID, _finalCoins);
    Engine::Log::Info("the win pays " + std::to_string(_finalCoins) + " coins");
}

void LevelWinOverlay::PaySeason()
{
    // Zeroed before the early return, since the log and the flights read this field even when
    // nothing is paid.
    _finalSeason = 0;
    Player* player = Player::Instance();
    const LevelLibItem* level = player && player->Levels ? player->Levels->CurrentPlayedUsualLevel() : nullptr;
    const SeasonEventController* season = player ? player->SeasonEvent() : nullptr;
    if (!level || !season || !season->IsReadyToShow() || DebugScene())
        return;
    _finalSeason = level->WinMoney(CurrencyLibrary::SEASON_ID);
    if (player->Money)
        player->Money->ChangeRealMoneyData(CurrencyLibrary::SEASON_ID, _finalSeason);
    Engine::Log::Info("the win pays " + std::to_string(_finalSeason) + " season currency");
}

void LevelWinOverlay::PayKeys()
{
    _finalKeys = 0;
    _keysDoubled = false;
    Player* player = Player::Instance();
    const LevelLibItem* level = player && player->Levels ? player->Levels->CurrentPlayedUsualLevel() : nullptr;
    if (!level)
        return;
    const DoubleKeysEventController* doubleKeys
        = player->EventsController ? player->EventsController->DoubleKeys() : nullptr;
    const bool eventRuns = doubleKeys && doubleKeys->IsActive();
    // This only drives the "labelX2" badge. A hard level shows it too, but the factor below comes
    // from the event alone.
    _keysDoubled = eventRuns || (level->Type() == LevelType::Usual && level->Difficulty() == LevelDifficulty::Hard);
    // With 10 keys from WinMoney the running event pays 20 and a hard level without it pays 10.
    // The product is 64 bits wide, so doubling 1,500,000,000 is clamped and does not wrap.
    _finalKeys = Helpers::NVExtension::ClampToInt32(std::int64_t{level->WinMoney(CurrencyLibrary::SOFT_ID)}
                                                    * (eventRuns ? 2 : 1));
    if (player->Money)
        player->Money->ChangeRealMoneyData(CurrencyLibrary::SOFT_ID, _finalKeys);
    Engine::Log::Info("the win pays " + std::to_string(_finalKeys) + " keys" + (eventRuns ? ", doubled" : ""));
}

void LevelWinOverlay::ShowWonCounts()
{
    // A missing panel, label or text component is passed over, so this also runs on the
    // placeholder card.
    const auto show = [](Engine::Transform* panel, int count) {
        if (Engine::Transform* label = panel ? panel->Find("count") : nullptr)
            if (auto* text = label->GetGameObject().GetComponent<Engine::Text>())
                text->SetText(WonCount(count));
    };
    show(_softPanel, _finalKeys);
    show(_hardPanel, _wonCoins);
    // A call left from an earlier showing would write over the label set just above.
    if (_goldCoinsTween)
        _goldCoinsTween->Kill();
    _goldCoinsTween = nullptr;
    // If the gold pass turns 100 into 120, the label reads "+100" and changes to "+120" after the
    // delay. The callback holds this overlay, so PerformDispose has to stop it.
    if (_finalCoins != _wonCoins)
        _goldCoinsTween = Engine::Tweens::DelayedCall(
            GOLD_COINS_DELAY, [show, this] { show(_hardPanel, _finalCoins); }, false);
    // Set both ways at each show, because FlyWonCurrencies switches the badge off when the key
    // leaves.
    if (Engine::Transform* badge = _softPanel ? _softPanel->Find("labelX2") : nullptr)
        badge->GetGameObject().SetActive(_keysDoubled);
}

void LevelWinOverlay::PerformDispose()
{
    // Stopped before the base disposes, so the callback cannot reach a disposed overlay or its
    // panel.
    if (_goldCoinsTween)
        _goldCoinsTween->Kill();
    _goldCoinsTween = nullptr;
    LevelWinOverlayBase::PerformDispose();
}

void LevelWinOverlay::Build(Core::IAssetFactory* ui)
{
    PlaceholderOverlay::Build(ui);
    if (ui && BuildScreen(*ui)) {
        Card().GetGameObject().SetActive(false);
        return;
    }
    // Reached only when there is no screen: the burst decorates the card that stays visible.
    AddPicture("StarBurst", Content(), "ui-star-burst", {0.0f, 20.0f}, {BURST_SIZE, BURST_SIZE});
}

bool LevelWinOverlay::BuildScreen(Core::IAssetFactory& ui)
{
    LevelWinTransition::Parts parts;
    Engine::Transform* root = InstantiateScreen(ui, SCREEN_PREFAB, parts);
    if (!root)
        return false;
    _screenRoot = root;
    parts.softTransition = Part(*root, "softPanel");
    parts.keyTransition = Part(*root, "softPanel/key");
    // The panels are taken from parts before it is moved into the transition below.
    _softPanel = parts.softTransition ? &parts.softTransition->GetTransform() : nullptr;
    _hardPanel = parts.hardTransition ? &parts.hardTransition->GetTransform() : nullptr;
    _winTransition = GetGameObject().AddComponent<LevelWinTransition>();
    _winTransition->SetParts(std::move(parts));
    BindScreen(_winTransition);
    return true;
}

// Null covers every reason to show no tickets: no player, no controller, no regular pass, or one
// that is not active.
BattlePass* LevelWinOverlay::ActiveRegularPass() const
{
    const Player* player = Player::Instance();
    const BattlePassController* passes = player ? player->BattlePassController.get() : nullptr;
    BattlePass* pass = passes ? passes->RegularBattlePass() : nullptr;
    return pass && pass->IsActive() ? pass : nullptr;
}

void LevelWinOverlay::Show()
{
    // The counts and the ticket part are put in place before the base starts the show, so the
    // screen comes in with this win's content.
    ShowWonCounts();
    BindTicketPart();
    LevelWinOverlayBase::Show();
}

void LevelWinOverlay::BindTicketPart()
{
    BattlePass* pass = ActiveRegularPass();
    if (!_winTransition || !_screenRoot || !pass)
        return;
    // The part is kept by the transition from one show to the next and reused; a new one is made
    // only when there is none.
    BattlePassWinTransition* part = _winTransition->RegularBattlePassTransition();
    // The running pass may have replaced the one the part was made for.
    if (part)
        part->SetController(pass);
    if (part && !part->IsValid()) {
        // Gone by the next win; this one shows none.
        Engine::Object::Destroy(&part->GetGameObject());
        return;
    }
    if (!part) {
        // Creation may give nothing, and the win screen then goes on without tickets.
        part = pass->CreateTicketsTransition(_screenRoot, true);
        if (!part)
            return;
        static_cast<Engine::RectTransform&>(part->GetTransform()).SetAnchoredPosition(TICKET_PART_POSITION);
    }
    // Runs at each show, for a reused part as for a new one.
    part->Prepare(this);
    Engine::Log::Info("the win screen counts " + std::to_string(pass->EarnedTicketsCount) + " tickets of the pass " +
                      std::to_string(pass->ID()) + ", " + std::to_string(pass->TicketsCount) + " in all");
    if (Engine::Animator* animator = part->Animator())
        animator->SetEnabled(true);
    // This is where the next show and FlyWonCurrencies find the part again.
    _winTransition->SetRegularBattlePassTransition(part);
}

void LevelWinOverlay::FlyWonCurrencies()
{
    const Engine::Vector2 half = HalfSize();
    // The pass is checked again because it may have ended while the screen was up. With a half
    // height of 960 the part flies to 870 above the overlay's centre.
    if (BattlePassWinTransition* part = _winTransition ? _winTransition->RegularBattlePassTransition() : nullptr;
        part && ActiveRegularPass())
        // High enough that its bar clears the character's head.
        FlyTicketPart(part, GetTransform().Position() + Engine::Vector3{0.0f, half.y - 90.0f, 0.0f});
    // No season flier on this screen: its counter takes the currency now.
    if (Player* player = Player::Instance(); _finalSeason != 0 && player && player->Money)
        player->Money->ChangeFakeMoneyData(CurrencyLibrary::SEASON_ID, _finalSeason);
    // Coins to the counter at the top right, the key to the top left; each
    // counter takes its amount when its flier lands.
    auto landCoins = [coins = _finalCoins] {
        // Looked up at landing, not captured. The debug check matches PayCoins, which leaves the
        // real coins alone in debug mode.
        Player* player = Player::Instance();
        if (player && player->Money && !DebugScene())
            player->Money->ChangeFakeMoneyData(CurrencyLibrary::HARD_ID, coins);
    };
    if (_hardPanel)
        Fly("ui-icon-coin", _hardPanel, {half.x - 90.0f, half.y - 50.0f}, std::move(landCoins));
    else
        landCoins();
    // The badge goes with the key; the counter takes the keys when it lands.
    if (Engine::Transform* badge = _softPanel ? _softPanel->Find("labelX2") : nullptr)
        badge->GetGameObject().SetActive(false);
    // Copies the amount, so a later PayWin cannot change what this flier brings. It has no debug
    // check, as PayKeys has none.
    auto landKeys = [keys = _finalKeys] {
        Player* player = Player::Instance();
        if (player && player->Money)
            player->Money->ChangeFakeMoneyData(CurrencyLibrary::SOFT_ID, keys);
    };
    if (!_softPanel) {
        // No key flies from the placeholder card: the counter takes the keys now.
        landKeys();
        return;
    }
    // With a half size of 540 by 960 the key aims at (-450, 910), the mirror of the coin's target.
    Fly("ui-icon-key", _softPanel, {-half.x + 90.0f, half.y - 50.0f}, std::move(landKeys));
}

} // namespace Norvellan::Game
