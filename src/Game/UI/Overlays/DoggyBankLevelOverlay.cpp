/*
 * Plays a won level's coins into the bank on screen, then pays them to the doggy bank offer. Load
 * reads the offer's count into SetBank, and SetLevelReward raises the target _bankCoins while
 * _shownCoins stays at the old count. ChangeCoins then moves the shown count towards the target
 * one share at a time, and the done callback credits the difference. Build has to run before Load,
 * since the transition it makes is what receives the reward; without it only the numbers are kept.
 */
#include "Game/UI/Overlays/DoggyBankLevelOverlay.h"

#include "Animation/Animator.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "Core/Log.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Drops/DropItems.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/DoggyBankSpecialOfferController.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Player.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/Overlays/LevelWinOverlay.h"
#include "Game/UI/Transitions/DoggyBankLevelTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Helpers/NVExtension.h"
#include "Scene/GameObject.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

// The rays, glow, bank and coin centre all sit on this point, and the bar and count take its x, so
// moving it moves the whole group.
constexpr Engine::Vector2 DoggyBankPigPosition{110.0f, 20.0f};
constexpr float DoggyBankPigSize = 160.0f;
constexpr float DoggyBankBarWidth = 200.0f;
constexpr float DoggyBankBarHeight = 18.0f;

DoggyBankSpecialOfferController* DoggyBankLevelOverlayOffer()
{
    // Null without a player, without offers, or when the offer found is of another type;
    // dynamic_cast passes a null through.
    const Player* player = Player::Instance();
    return player && player->SpecialOffers
               ? dynamic_cast<DoggyBankSpecialOfferController*>(player->SpecialOffers->GetOffer(BankType::DoggyBank))
               : nullptr;
}

// A part played by an animator of the UI package (none: a still part).
UiTransition* DoggyBankAnimatedPart(Engine::RectTransform& rect, Core::IAssetFactory* ui, const char* controller)
{
    auto* animator = rect.GetGameObject().AddComponent<Engine::Animator>();
    if (ui)
        animator->SetController(ui->GetRuntimeAnimatorController(controller, true));
    return rect.GetGameObject().AddComponent<UiTransition>();
}

} // namespace

// The number is how many coins fly, not what they are worth: ChangeCoins splits the level's coins
// over it. A kind or difficulty not listed gives 0, which SetLevelReward turns into the
// transition's present count.
int DoggyBankLevelOverlay::CoinsPerPart(const LevelLibItem& level)
{
    switch (level.Type()) {
    case LevelType::Usual:
        switch (level.Difficulty()) {
        case LevelDifficulty::Easy:
            return 6;
        case LevelDifficulty::Medium:
            return 8;
        case LevelDifficulty::Hard:
            return 10;
        default:
            return 0;
        }
    case LevelType::AutoEvent:
    case LevelType::Hardcore:
        return 7;
    }
    return 0;
}

void DoggyBankLevelOverlay::Build(Core::IAssetFactory* ui)
{
    PlaceholderOverlay::Build(ui);
    Engine::RectTransform& content = Content();
    Engine::RectTransform* background = LevelConditionItem::MakeRect("Background", content, DoggyBankPigPosition, {300.0f, 300.0f});
    AddPicture("Rays", *background, "ui-star-burst", {}, {300.0f, 300.0f});
    UiTransition* backgroundTransition = DoggyBankAnimatedPart(*background, ui, BACKGROUND_ANIMATOR);
    backgroundTransition->SetPrepareState("Show");

    Engine::RectTransform* effect = LevelConditionItem::MakeRect("CoinAddEffect", content, DoggyBankPigPosition, {260.0f, 260.0f});
    AddPicture("Glow", *effect, "ui-piggy-bank-glow", {}, {260.0f, 260.0f});
    effect->GetGameObject().SetActive(false);

    Engine::RectTransform* bank = LevelConditionItem::MakeRect("Bank", content, DoggyBankPigPosition, {DoggyBankPigSize, DoggyBankPigSize});
    AddPicture("Jar", *bank, "ui-doggy-bank", {}, {DoggyBankPigSize, DoggyBankPigSize});
    Engine::RectTransform* coinsDown = LevelConditionItem::MakeRect("CoinsDown", *bank, {0.0f, 0.0f}, {DoggyBankPigSize, DoggyBankPigSize});
    AddPicture("Full", *coinsDown, "ui-piggy-bank-full", {}, {DoggyBankPigSize, DoggyBankPigSize});
    UiTransition* coinsDownTransition = DoggyBankAnimatedPart(*coinsDown, ui, COINS_DOWN_ANIMATOR);
    coinsDownTransition->SetPrepareState("CoinOff");
    coinsDown->GetGameObject().SetActive(false);

    Engine::RectTransform* bar
        = LevelConditionItem::MakeRect("FillBar", content, {DoggyBankPigPosition.x, -90.0f}, {DoggyBankBarWidth, DoggyBankBarHeight});
    if (Engine::Image* back = AddPicture("Back", *bar, "ui-progress-back", {}, {DoggyBankBarWidth, DoggyBankBarHeight}))
        back->SetType(Engine::Image::EType::Sliced);
    if (Engine::Image* fill = AddPicture("Fill", *bar, "ui-progress-fill", {}, {0.0f, 0.0f})) {
        fill->SetType(Engine::Image::EType::Sliced);
        _fillBar = static_cast<Engine::RectTransform*>(&fill->GetGameObject().GetTransform());
        // Both x anchors are on the left edge, so the width is the size delta's x alone, while the
        // y anchors stretch the fill to its parent's height. The left pivot makes it grow to the
        // right, and RefreshText only has to set the width.
        _fillBar->SetAnchorMin({0.0f, 0.0f});
        _fillBar->SetAnchorMax({0.0f, 1.0f});
        _fillBar->SetPivot({0.0f, 0.5f});
        _fillBar->SetAnchoredPosition({0.0f, 0.0f});
    }

    _countText = LevelConditionItem::MakeLabel("Count", content, {DoggyBankPigPosition.x, -62.0f}, {260.0f, 40.0f}, 32,
                                               LevelConditionItem::INK);

    Engine::RectTransform* coinPanel = LevelConditionItem::MakeRect("CoinPanel", content, {-170.0f, -40.0f}, {96.0f, 96.0f});
    AddPicture("Back", *coinPanel, "ui-panel", {}, {96.0f, 96.0f});
    Engine::Image* shiny = AddPicture("CoinShiny", *coinPanel, "ui-icon-coin", {}, {64.0f, 64.0f});
    Engine::RectTransform* coinCenter = LevelConditionItem::MakeRect("CoinCenter", content, DoggyBankPigPosition, {10.0f, 10.0f});

    _bankTransition = GetGameObject().AddComponent<DoggyBankLevelTransition>();
    DoggyBankLevelTransition::Parts parts;
    parts.background = backgroundTransition;
    parts.coinsDown = coinsDownTransition;
    parts.coinAddEffect = &effect->GetGameObject();
    parts.coinPanel = coinPanel;
    parts.coinCenter = coinCenter;
    parts.coinShiny = shiny ? &shiny->GetGameObject() : nullptr;
    // The first pose of the background's hide is the card whole.
    parts.card = DoggyBankAnimatedPart(Card(), ui, BACKGROUND_ANIMATOR);
    parts.card->SetPrepareState("Hide");
    _bankTransition->Bind(parts);
    _bankTransition->SetOverlay(this);
    SetTransition(_bankTransition);
    // Fills the new label and bar from the present counts, 0 / 500 if no bank was set before.
    RefreshText();
}

void DoggyBankLevelOverlay::SetBank(int coins, int maxCoins)
{
    // The maximum is set first and kept at 0 or more, since clamp needs an upper bound that is not
    // below the lower one. A count of 620 with a maximum of 500 becomes 500.
    _maxCoins = std::max(0, maxCoins);
    _bankCoins = std::clamp(coins, 0, _maxCoins);
    _shownCoins = _bankCoins;
    RefreshText();
}

std::string DoggyBankLevelOverlay::Title() const
{
    return LocaleLibrary::Or(LocaleLibrary::Texts().windows.doggyBank.title, "Doggy bank");
}

void DoggyBankLevelOverlay::Load(const LevelLibItem* loadedLevel, Done onDone)
{
    level = loadedLevel;
    DoggyBankSpecialOfferController* offer = DoggyBankLevelOverlayOffer();
    const BankLibItem* item = offer ? offer->CurrentMainBankItem() : nullptr;
    // Without an item, or with a multiplier of 0 or less, the coins count once.
    _coef = item && item->coef > 0 ? item->coef : 1;
    // Without an item the bank keeps the count and maximum it had.
    if (item)
        SetBank(offer->CollectedCoinCount(), item->maxCurrency);
    Drops reward;
    int parts = 0;
    std::optional<int> coins;
    if (level) {
        try {
            parts = CoinsPerPart(*level);
            reward = level->HardnessDrops();
            // What the win pays.
            coins = LevelWinOverlay::WinCoins(level);
        } catch (const std::exception&) {
            // A level without a known hardness or its reward brings no coins.
            reward = {};
            coins = 0;
        }
    }
    SetLevelReward(std::move(reward), parts, coins);
    if (!offer) {
        SetDone(std::move(onDone));
        return;
    }
    // The bank shows the coins from before the level; the level's are in once the animation ends.
    const int before = _shownCoins;
    offer->SetPrevCollectedCoinCount(before);
    // The offer from the load is compared with the current one before the pointer is used, so an
    // offer replaced or gone by then is not touched. The amount comes from the capped target: with
    // 495 of 500 in the bank and 20 won, 5 are added.
    SetDone([this, offer, before, onDone = std::move(onDone)]() mutable {
        const int added = _bankCoins - before;
        if (DoggyBankLevelOverlayOffer() == offer && added > 0) {
            offer->AddCollectedCoinCount(added);
            Engine::Log::Info("the doggy bank collects " + std::to_string(added) + " coins, "
                              + std::to_string(offer->CollectedCoinCount()) + " in all");
        }
        if (onDone)
            onDone();
    });
}

void DoggyBankLevelOverlay::SetLevelReward(Drops reward, int coinsPerPart, std::optional<int> coins)
{
    const auto flying = reward.GetMoneyDropByCurrencyId(DoggyBankLevelTransition::COIN_CURRENCY);
    // Given coins win over the reward's own amount, and negatives count as 0. The product is taken
    // in 64 bits and then clamped, since 1,500,000,000 coins times 2 would overflow an int.
    _levelCoins = Helpers::NVExtension::ClampToInt32(
        std::int64_t{std::max(0, coins.value_or(flying ? flying->value : 0))} * _coef);
    // The shown count takes the old target before the target rises; swapped, it would start at its
    // end and have nothing to climb.
    _shownCoins = _bankCoins;
    _bankCoins = std::min(Helpers::NVExtension::SumToInt32(_bankCoins, _levelCoins), _maxCoins);
    if (_bankTransition) {
        _bankTransition->SetOverlay(this);
        _bankTransition->SetShowForDrop(std::move(reward),
                                        coinsPerPart > 0 ? coinsPerPart : _bankTransition->DropPerCount());
    }
    RefreshText();
}

void DoggyBankLevelOverlay::ChangeCoins()
{
    // For 20 coins over 6 parts the share is (20 + 5) / 6 = 4: from an empty bank the count climbs
    // 4, 8, 12, 16, 20 and the sixth landing is capped at the target. Rounding down would give 3
    // and stop at 18. With no parts the whole amount lands at once.
    const int parts = _bankTransition ? _bankTransition->DropPerCount() : 0;
    // Rounded up, so the last landing reaches the count after the level.
    const int share = parts > 0 ? static_cast<int>((std::int64_t{_levelCoins} + parts - 1) / parts) : _levelCoins;
    _shownCoins = std::min(Helpers::NVExtension::SumToInt32(_shownCoins, share), _bankCoins);
    RefreshText();
}

void DoggyBankLevelOverlay::RefreshText()
{
    // A maximum of 0 shows 0 / 0 rather than full, and the bar's share below has its own check
    // against dividing by zero.
    if (_countText)
        _countText->SetText(_shownCoins >= _maxCoins && _maxCoins > 0
                                ? LocaleLibrary::Or(LocaleLibrary::Texts().windows.doggyBank.full, "Full")
                                : std::to_string(_shownCoins) + " / " + std::to_string(_maxCoins));
    if (_fillBar) {
        const float share = _maxCoins > 0 ? static_cast<float>(_shownCoins) / static_cast<float>(_maxCoins) : 0.0f;
        // 250 of 500 gives a bar 100 wide; 79 of 500 gives 31.6, which is under the limit below,
        // so the fill is hidden.
        _fillBar->SetSizeDelta({DoggyBankBarWidth * share, 0.0f});
        // Narrower than its rounded ends it would draw them crossed.
        _fillBar->GetGameObject().SetActive(DoggyBankBarWidth * share >= 32.0f);
    }
}

} // namespace Norvellan::Game
