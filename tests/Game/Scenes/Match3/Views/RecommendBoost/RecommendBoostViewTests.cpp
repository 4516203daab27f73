/*
 * Runs the boost recommendation view inside a loaded round, with test doubles for the player, the
 * boosts and the panel. The fixture connects these before the views load. One group of tests plays
 * level order 1, an ordinary level, and the other order 5, the tutorial order given to the view.
 * Results are read from the view's state, its marker and the panel's counters.
 */
#include "Game/Scenes/Match3/Views/RecommendBoost/RecommendBoostView.h"

#include "Animation/Animator.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/RecommendBoost/StandInBoostStock.h"
#include "Game/Scenes/Match3/LevelEndStandIns.h"
#include "Game/Scenes/Match3/Match3SceneStandIns.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace RecommendBoostViewTests {

namespace {

using namespace Norvellan;

// The player's boosts and level and the level's boost panel come from the
// live player and game UI.
class RecommendBoostViewTest : public TestSupport::RoundViewsFixture {
protected:
    // The base SetUp calls this before the views load, so what they read at load has to be in
    // place by the end. The round view gets a bare pointer: recommend stays the owner and outlives
    // it, as TearDown destroys the round view first.
    void ExtendParts(Game::LevelRoundView::Parts& parts) override
    {
        player.levels.currentLevelOrder = currentLevelOrder;
        player.boosts = &boosts;
        ui.panel = &panel;
        recommend = std::make_unique<Game::RecommendBoostView>(5);
        parts.recommendBoostView = recommend.get();
    }
    Game::StandInBoostStock boosts;
    TestSupport::CountingHammerPanel panel;
    TestSupport::FakePlayer player;
    // Declared before ui, whose initialiser takes it by reference.
    TestSupport::CallLog uiCalls;
    TestSupport::RecordingUi ui{uiCalls};
    int currentLevelOrder = 1;
    std::unique_ptr<Game::RecommendBoostView> recommend;
};

TEST_F(RecommendBoostViewTest, APlayerWithoutHammersOnANormalLevelIsNeverShownOne)
{
    EXPECT_FALSE(recommend->IsTutorLevel());
    EXPECT_TRUE(recommend->IsActive()) << "the board rests after loading";
    Step(10.0f);
    EXPECT_FALSE(recommend->RecommendIsActive());
    EXPECT_EQ(panel.shows, 0);
    ASSERT_NE(recommend->TargetAnim(), nullptr);
    EXPECT_FALSE(recommend->TargetAnim()->Display()->GetGameObject().ActiveSelf());
    // In the explosion layer, hidden until a target is shown.
    EXPECT_EQ(recommend->TargetAnim()->Display()->Parent(), references.boardLayers.fig2);
}

TEST_F(RecommendBoostViewTest, TheMarkerShowsOnItsCellAndPlaysOutWhenTheRecommendationEnds)
{
    recommend->ShowTarget({3, 4});
    Game::M3GfxAnimation& marker = *recommend->TargetAnim();
    EXPECT_TRUE(marker.Display()->GetGameObject().ActiveSelf());
    // Row 3 and column 4, each at the cell's centre: x = 5.04 and y = -3.92.
    EXPECT_FLOAT_EQ(marker.Display()->LocalPosition().x, 4.5f * 1.12f);
    EXPECT_FLOAT_EQ(marker.Display()->LocalPosition().y, -3.5f * 1.12f);
    auto* animator = dynamic_cast<Game::ByAnimatorM3GfxAnimation&>(marker).Animator();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "in");
    // Step does not advance scene components, so the animator is moved on by hand.
    animator->Update(0.4f);
    Step(0.05f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "idle") << "then idles in a loop";

    // Nothing was recommended: hiding changes nothing.
    recommend->HideRecommendation();
    EXPECT_EQ(panel.hides, 0);
}

class RecommendBoostTutorialTest : public RecommendBoostViewTest {
protected:
    void SetUp() override
    {
        // Set before the base SetUp, which hands it to the player through ExtendParts.
        currentLevelOrder = 5;
        RecommendBoostViewTest::SetUp();
    }
};

TEST_F(RecommendBoostTutorialTest, TheHammersTutorialLevelCountsOnlyUntilTheFirstHammerIsUsed)
{
    EXPECT_TRUE(recommend->IsTutorLevel());
    recommend->Clear();
    boosts.usedOnce.insert(Game::IBoostStock::ID_HAMMER);
    recommend->Load(scene->LevelRound());
    EXPECT_FALSE(recommend->IsTutorLevel());
    // Without a player nothing says it is the player's tutorial level.
    recommend->Clear();
    // Emptied again so that the used hammer cannot be the cause of the next false.
    boosts.usedOnce.clear();
    player.boosts = nullptr;
    recommend->Load(scene->LevelRound());
    EXPECT_FALSE(recommend->IsTutorLevel());
}

} // namespace

} // namespace RecommendBoostViewTests
