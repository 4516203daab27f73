/*
 * Drives the doggy bank overlay through simulated frames and checks its transition against a
 * timeline: the background, the flying coins, their landings, then the background's hide clip,
 * which ends the overlay. The fixture gives the animators small controllers parsed from JSON, so
 * the clip lengths are known here. Show loads a bank and a reward and zeroes elapsed, and At then
 * advances to an absolute time since that show. The counters done and coinOffPlays record ended
 * overlays and full-bank animations. The last two tests check the coin count for each level kind
 * and the amount credited to the offer's controller.
 */
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Game/Library/Drops/DropItems.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/DoggyBankSpecialOfferController.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/UI/Overlays/DoggyBankLevelOverlay.h"
#include "Game/UI/Transitions/DoggyBankLevelTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/Windows/WindowsHider.h"
#include "Support/DoggyBankOffer.h"
#include "Support/WindowTestKit.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace DoggyBankLevelTransitionTests {

namespace {

using namespace Norvellan;
using Game::DoggyBankLevelOverlay;
using Game::DoggyBankLevelTransition;

// Each event sits at the very end of its clip, so completion is reported 0.4 s into Show and 0.3 s
// into Hide. The tests recognise the hide by the state name "Hide", so renaming that state here
// breaks them.
constexpr const char* BACKGROUND = R"({"states": [
  {"name": "Show", "length": 0.4, "events": [{"time": 0.4, "name": "OnCompleteShow"}]},
  {"name": "Hide", "length": 0.3, "events": [{"time": 0.3, "name": "OnCompleteHide"}]}]})";
constexpr const char* COINS_DOWN = R"({"states": [{"name": "CoinOff", "length": 0.6}]})";
// Most checks fall halfway between steps of 0.1 s, such as 1.55 between the landings at 1.5 and
// 1.6, which leaves about one frame of slack on either side. A longer frame would use up that
// slack.
constexpr float FRAME = 0.05f;

// Puts the whole count into a single drop. Splitting it among flying coins is left to the second
// argument of SetLevelReward.
Game::Drops Coins(int count)
{
    Game::Drops drops;
    drops.money.push_back(std::make_shared<Game::MoneyDropItem>(DoggyBankLevelTransition::COIN_CURRENCY, count));
    return drops;
}

class DoggyBankLevelTransitionTest : public TestSupport::WindowWorld {
protected:
    // The part's animator, before the part has woken.
    static Engine::Animator* Animator(Game::UiTransition* part) { return part->GetGameObject().GetComponent<Engine::Animator>(); }
    void SetUp() override
    {
        WindowWorld::SetUp();
        overlay = Game::PlaceholderOverlay::Create<DoggyBankLevelOverlay>(*layer, nullptr);
        transition = overlay->BankTransition();
        const DoggyBankLevelTransition::Parts& parts = transition->BoundParts();
        // The controllers go in here, ahead of the activation in Show. Background and card use the
        // same text, but each gets a controller parsed for itself.
        Animator(parts.background)->SetController(Engine::AnimatorController::Parse(BACKGROUND, "background"));
        Animator(parts.card)->SetController(Engine::AnimatorController::Parse(BACKGROUND, "card"));
        Animator(parts.coinsDown)->SetController(Engine::AnimatorController::Parse(COINS_DOWN, "coinsDown"));
        // The CoinOff clip carries no events, so its plays are counted on entering the state. The
        // handler is added once per fixture, so the count runs on across repeated shows.
        parts.coinsDown->OnEnterShowState.Add([this] { ++coinOffPlays; });
    }

    // levelCoins is the total and coinsPerPart the number of coins it is divided among: 80 over 8
    // makes each landing add 10. The bank, the callback and the reward are all in place before the
    // overlay is activated and shown.
    void Show(int bank, int max, int levelCoins, int coinsPerPart)
    {
        overlay->SetBank(bank, max);
        overlay->Load(nullptr, [this] { ++done; });
        overlay->SetLevelReward(Coins(levelCoins), coinsPerPart);
        overlay->GetGameObject().SetActive(true);
        overlay->Show();
        elapsed = 0.0f;
    }
    // To that many seconds after the show, frame by frame.
    void At(float seconds)
    {
        // The half frame absorbs float rounding in the running sum. For 0.25 the loop runs five
        // frames and stops, because 0.25 + 0.025 is no longer below the target, even if the sum
        // came out slightly short. A time already passed runs no frames, so calls must go forward
        // within one show.
        while (elapsed + FRAME / 2 < seconds) {
            Frames(1, FRAME);
            elapsed += FRAME;
        }
    }
    Game::UiTransition* Background() const { return transition->BoundParts().background; }
    bool CoinsDownActive() const { return transition->BoundParts().coinsDown->GetGameObject().ActiveSelf(); }
    bool EffectActive() const { return transition->BoundParts().coinAddEffect->ActiveSelf(); }

    DoggyBankLevelOverlay* overlay = nullptr;
    DoggyBankLevelTransition* transition = nullptr;
    int done = 0;
    int coinOffPlays = 0;
    float elapsed = 0.0f;
};

// With eight coins jumping 0.1 s apart from 0.5 s and each flying for 1 s, the landings run from
// 1.5 s to 2.2 s and take the count from 100 to 180 in steps of 10.
TEST_F(DoggyBankLevelTransitionTest, CoinsJumpInOneAfterAnotherAndTheBackgroundsHideEndsTheOverlay)
{
    EXPECT_FALSE(transition->NeedClickForHide());
    Show(100, 500, 80, 8);
    EXPECT_TRUE(EffectActive());
    EXPECT_FALSE(CoinsDownActive());
    At(0.25f);
    EXPECT_EQ(Background()->Animator()->Speed(), 0.0f) << "the background waits 0.3 s";
    At(0.35f);
    EXPECT_EQ(Background()->Animator()->Speed(), 1.0f);
    EXPECT_EQ(transition->FlyingCoins(), 0u);
    At(0.55f);
    EXPECT_EQ(transition->FlyingCoins(), 8u) << "the coins start at 0.5 s";
    // The tap comes while all eight coins are in the air. This transition reports that it needs no
    // click, so the later checks expect the same timeline as without one.
    overlay->Hider().OnPointerClick();
    At(1.45f);
    EXPECT_EQ(overlay->ShownCoins(), 100) << "a tap changed nothing and no coin has landed";
    At(1.55f);
    EXPECT_EQ(overlay->ShownCoins(), 110) << "the first lands 1 s after it jumps";
    At(1.65f);
    EXPECT_EQ(overlay->ShownCoins(), 120) << "0.1 s apart";
    At(2.25f);
    EXPECT_EQ(transition->FlyingCoins(), 0u);
    EXPECT_EQ(overlay->ShownCoins(), 180) << "every landing and the end count, capped at the level's target";
    EXPECT_FALSE(EffectActive());
    // The count ends at 180 of 500, so the full-bank animation must not have played.
    EXPECT_EQ(coinOffPlays, 0);
    // The last landing at 2.2 s puts the hide at 2.5 s, and the checks at 2.45 and 2.65 bracket
    // that moment.
    At(2.45f);
    EXPECT_NE(Background()->Animator()->GetCurrentAnimatorStateInfo(0).name, "Hide");
    At(2.65f);
    EXPECT_EQ(Background()->Animator()->GetCurrentAnimatorStateInfo(0).name, "Hide") << "0.3 s (and a frame) after the last";
    EXPECT_TRUE(overlay->IsShowing());
    At(4.0f);
    EXPECT_EQ(done, 1) << "the background's hide clip ended the overlay";
    EXPECT_FALSE(overlay->IsShowing()) << "a hide the transition ended by itself ends the showing too";
}

TEST_F(DoggyBankLevelTransitionTest, ABankFullAtTheThirdOfEightCoinsPlaysItsFullAnimationOnceAndAReusedShowStartsAfresh)
{
    // Each coin is worth 10, so the bank goes 480, 490, 500 and is full at the third landing, at
    // 1.7 s. Five coins are still flying then.
    Show(470, 500, 80, 8);
    At(1.65f);
    EXPECT_FALSE(CoinsDownActive()) << "two coins in: 490";
    At(1.75f);
    EXPECT_EQ(overlay->ShownCoins(), 500);
    EXPECT_TRUE(CoinsDownActive());
    EXPECT_TRUE(transition->IsFull());
    At(1.85f);
    EXPECT_EQ(coinOffPlays, 1);
    EXPECT_EQ(transition->BoundParts().coinsDown->Animator()->GetCurrentAnimatorStateInfo(0).name, "CoinOff");
    At(2.3f);
    EXPECT_EQ(coinOffPlays, 1) << "the later landings do not play it again";
    EXPECT_EQ(transition->FlyingCoins(), 0u) << "the remaining coins still land";
    At(4.0f);
    ASSERT_EQ(done, 1);

    // The same overlay is shown again without rebuilding the fixture, so the full flag and the
    // coins-down object left by the first show must be reset. Both counters carry on, hence one
    // full animation and two endings in total.
    Show(0, 500, 60, 6);
    EXPECT_FALSE(transition->IsFull());
    EXPECT_FALSE(CoinsDownActive());
    EXPECT_TRUE(EffectActive());
    At(4.0f);
    EXPECT_EQ(overlay->ShownCoins(), 60);
    EXPECT_EQ(coinOffPlays, 1);
    EXPECT_EQ(done, 2);
}

TEST_F(DoggyBankLevelTransitionTest, NoFlyingCoinsCountsOnceAndHidesTheBackgroundAfterAnother03Seconds)
{
    Show(10, 500, 30, 0);
    // A count of 0 passed to SetLevelReward leaves the stored count alone, so this relies on the
    // new fixture that each test gets, where it is still 0.
    ASSERT_EQ(transition->DropPerCount(), 0);
    // The single count falls at 0.5 s, when coins would otherwise start, and takes 10 to 40. The
    // hide follows at 0.8 s, between the next two checks.
    At(0.55f);
    EXPECT_EQ(overlay->ShownCoins(), 40) << "one count of the whole reward";
    At(0.75f);
    EXPECT_NE(Background()->Animator()->GetCurrentAnimatorStateInfo(0).name, "Hide");
    At(0.95f);
    EXPECT_EQ(Background()->Animator()->GetCurrentAnimatorStateInfo(0).name, "Hide");
    At(2.5f);
    EXPECT_EQ(done, 1);
}

TEST_F(DoggyBankLevelTransitionTest, AHideWhileTheCoinsFlyStillEndsTheOverlay)
{
    int startHide = 0;
    transition->OnStartHide = [&] { ++startHide; };
    Show(0, 500, 80, 8);
    // At 1.0 s all the coins have jumped or are queued, and the first landing is still half a
    // second away, so the shown count must remain 0 after the hide.
    At(1.0f);
    ASSERT_EQ(transition->FlyingCoins(), 8u);
    overlay->Hide();
    EXPECT_EQ(startHide, 1);
    EXPECT_EQ(transition->FlyingCoins(), 0u);
    EXPECT_FALSE(EffectActive());
    At(3.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(overlay->ShownCoins(), 0) << "the killed sequence counts nothing more";
}

TEST_F(DoggyBankLevelTransitionTest, TheLevelKindSetsTheNumberOfFlyingCoins)
{
    struct Case {
        Game::ELevelHardness hardness;
        int coins;
    };
    // The three event kinds listed share 7 coins, while the bonus and one-try levels get 0,
    // meaning no flying coins.
    for (const Case& c : {Case{Game::ELevelHardness::Easy, 6}, Case{Game::ELevelHardness::Medium, 8},
                          Case{Game::ELevelHardness::Hard, 10}, Case{Game::ELevelHardness::AutoEventEasy, 7},
                          Case{Game::ELevelHardness::AutoEventHard, 7}, Case{Game::ELevelHardness::HardcoreEventMedium, 7},
                          Case{Game::ELevelHardness::BonusLevel, 0}, Case{Game::ELevelHardness::OneTryLevel, 0}}) {
        Game::LevelLibItem level;
        level.hardness = static_cast<std::int32_t>(c.hardness);
        EXPECT_EQ(DoggyBankLevelOverlay::CoinsPerPart(level), c.coins) << level.hardness;
    }
    overlay->SetLevelReward(Coins(10), 8);
    overlay->SetLevelReward(Coins(10), 0);
    EXPECT_EQ(transition->DropPerCount(), 8) << "another kind keeps the previous count";
}

TEST_F(DoggyBankLevelTransitionTest, TheDoggyBankOfferGetsTheLevelsCoinsTimesItsMultiplierWithinItsCapacity)
{
    constexpr int LARGEST = std::numeric_limits<int>::max();
    // The multiplier is 2.
    const struct {
        const char* what;
        int inBank;
        int levelCoins;
        int coinsPerPart;
        int added;
    } cases[] = {
        {"room for all", 400, 50, 5, 100},
        {"nearly full", 950, 50, 5, 50},
        {"full", 1000, 50, 5, 0},
        {"more coins than an int holds once multiplied", 400, LARGEST, 5, 600},
        {"more coins than an int holds with the bank's", 400, LARGEST / 2, 5, 600},
        {"more coins than an int holds in one landing", 400, LARGEST / 2, 1, 600},
    };
    for (const auto& c : cases) {
        auto player = std::make_unique<Game::Player>();
        player->SetData(std::make_unique<Game::PlayerData>());
        player->SpecialOffers = std::make_unique<Game::SpecialOffersController>();
        Game::BankLibItem item;
        Game::DoggyBankSpecialOfferController& bank = TestSupport::RunDoggyBank(*player, item, c.inBank);
        // The overlay and its counter are shared by all the cases, while the player, item and
        // offer are new for each.
        done = 0;

        overlay->Load(nullptr, [this] { ++done; });
        overlay->SetLevelReward(Coins(c.levelCoins), c.coinsPerPart);
        overlay->GetGameObject().SetActive(true);
        overlay->Show();
        elapsed = 0.0f;
        EXPECT_EQ(bank.PrevCollectedCoinCount(), c.inBank) << c.what;
        // The final total is known as soon as the overlay is shown, but the controller keeps its
        // old count until the animation has ended.
        EXPECT_EQ(overlay->BankCoins(), c.inBank + c.added) << c.what;
        At(1.0f);
        EXPECT_EQ(bank.CollectedCoinCount(), c.inBank) << c.what << ": not before the animation ends";
        At(6.0f);
        ASSERT_EQ(done, 1) << c.what;
        EXPECT_EQ(bank.CollectedCoinCount(), c.inBank + c.added) << c.what;
        // Deactivating lets the next case's SetActive(true) be a real activation again.
        overlay->GetGameObject().SetActive(false);
    }
}

} // namespace

} // namespace DoggyBankLevelTransitionTests
