#pragma once

#include "Game/Library/Drops/Drops.h"
#include "Game/UI/Overlays/PlaceholderOverlay.h"

#include <optional>

namespace Engine {
class RectTransform;
class Text;
}

namespace Norvellan::Game {

class DoggyBankLevelTransition;
class LevelLibItem;

// After a won level: the level's coins, times the doggy bank item's
// multiplier, jump into the bank and its count and fill bar climb with each
// one; the doggy bank offer gets them when the animation ends.
class DoggyBankLevelOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "DoggyBankLevelOverlay";
    static constexpr const char* BACKGROUND_ANIMATOR = "DoggyBankBackgroundAnimator";
    static constexpr const char* COINS_DOWN_ANIMATOR = "DoggyBankCoinsDownAnimator";
    // Until a piggy bank offer sets its own.
    static constexpr int DEFAULT_MAX_COINS = 500;

    // Flying coins per level kind; 0 keeps the previous count.
    static int CoinsPerPart(const LevelLibItem& level);

    void Build(Core::IAssetFactory* ui) override;
    void Load(const LevelLibItem* loadedLevel, Done onDone);
    // The level's difficulty reward, which flies, and its flying coins (0
    // keeps the last count); the bank's target is its count plus the level's
    // coins (the reward's when not given), times the offer's multiplier.
    void SetLevelReward(Drops reward, int coinsPerPart, std::optional<int> coins = std::nullopt);
    // The bank before this level and its maximum.
    void SetBank(int coins, int maxCoins);

    void ChangeCoins();
    bool IsFullCoins() const { return _shownCoins >= _maxCoins; }
    int ShownCoins() const { return _shownCoins; }
    int BankCoins() const { return _bankCoins; }
    Engine::Text* CountText() const { return _countText; }
    DoggyBankLevelTransition* BankTransition() const { return _bankTransition; }

    const LevelLibItem* level = nullptr;

protected:
    std::string Title() const override;

private:
    void RefreshText();

    DoggyBankLevelTransition* _bankTransition = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::RectTransform* _fillBar = nullptr;
    // The doggy bank item's multiplier of the level's coins.
    int _coef = 1;
    int _bankCoins = 0;
    int _maxCoins = DEFAULT_MAX_COINS;
    int _shownCoins = 0;
    int _levelCoins = 0;
};

} // namespace Norvellan::Game
