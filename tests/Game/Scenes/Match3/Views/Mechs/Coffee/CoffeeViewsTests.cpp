/*
 * Follows a coffee cup's view through the levels, which count down as it fills: 3 is the empty
 * cup, 2 adds coffee and steam, 1 adds the sleeve, and one more hit closes it with a lid. The
 * parts are pooled objects that hang on a shared root, and the tests read them through the view's
 * content helper. On closing, the root outlives the tile view and plays on in an explosion layer.
 * Tests of that stage therefore save pointers to the parts before the last hit and afterwards ask
 * those pointers whether they are back in their pools.
 */
#include "Animation/Animator.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Coffee/CoffeeMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxParticleSystem.h"
#include "Game/Scenes/Match3/Views/Mechs/Coffee/CoffeeCupTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Coffee/CoffeeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Coffee/CoffeeMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardFeatures/GoalPanelViewsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace CoffeeViewsTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;

// cookies-8x8: empty cups (level 3) at (5,2) and (5,5), the goal open for five.
class CoffeeViewsTest : public TestSupport::GoalPanelViewsFixture {
protected:
    CoffeeViewsTest() : GoalPanelViewsFixture("cookies-8x8.json", 4.48f, -4.48f) {}
    // Takes the pool counts while the level's two cups have not yet drawn their roots and cups; a
    // reading after set-up would be lower. The order is root, cup, coffee, sleeve, lid, steam, and
    // the expected list in the first test relies on it.
    void ExtendParts(Game::LevelRoundView::Parts&) override
    {
        prewarmed = {Art().RootPool().PooledInstanceCount(),   Art().CupPool().PooledInstanceCount(),
                     Art().CoffeePool().PooledInstanceCount(), Art().SleevePool().PooledInstanceCount(),
                     Art().CoverPool().PooledInstanceCount(),  Art().SteamPool().PooledInstanceCount()};
    }
    void SetUp() override
    {
        GoalPanelViewsFixture::SetUp();
        mech = scene->LevelRound().FindMech<Match3::CoffeeMech>();
        ASSERT_NE(mech, nullptr);
    }
    Game::CoffeeMechGfx& Art() { return *gfx->mechs().coffee; }
    // Casts by reference, so a tile of another kind at this position throws std::bad_cast and the
    // test stops there.
    Match3::CoffeeCupTile& Cup(int row, int col) { return dynamic_cast<Match3::CoffeeCupTile&>(TileAt(row, col)); }
    Game::CoffeeCupTileView& CupView(const Match3::CoffeeCupTile& cup)
    {
        return dynamic_cast<Game::CoffeeCupTileView&>(*tiles->GetTileViewByModel(cup));
    }
    // The root's first child, under which the cup, the coffee and the lid hang and move with the
    // root's animation. Steam is different: it is attached to the root's own display.
    static Engine::Transform* Anchor(const M3GfxAnimation& root)
    {
        return &root.Display()->GetGameObject().GetChildAt(0)->GetTransform();
    }
    static std::string NameOf(const Game::M3GfxObject& object) { return object.Display()->GetGameObject().Name(); }

    std::vector<int> prewarmed;
    Match3::CoffeeMech* mech = nullptr;
};

TEST_F(CoffeeViewsTest, EachHitAddsTheNewLevelsPartAndACupLoadedFullShowsThemAllAtRest)
{
    // Two empty cups: roots and cups by the cups plus five, coffee, sleeves, lids and steam five.
    EXPECT_EQ(prewarmed, (std::vector<int>{7, 7, 5, 5, 5, 5}));
    Match3::CoffeeCupTile& cup = Cup(5, 2);
    ASSERT_EQ(cup.level, 3);
    const Game::CoffeeCupTileView::ContentHelper& content = CupView(cup).Content();
    ASSERT_NE(content.Root(), nullptr);
    EXPECT_EQ(content.Root()->Display()->Parent(), CupView(cup).ContentDisplay());
    EXPECT_EQ(StateOf(content.Root()), "stay");
    ASSERT_NE(content.Cup(), nullptr);
    EXPECT_EQ(content.Cup()->Display()->Parent(), Anchor(*content.Root()));
    EXPECT_EQ(content.Coffee(), nullptr);
    EXPECT_EQ(content.Steam(), nullptr);
    // The empty cup is drawn with two renderers. Coffee adds one to make 3, and the sleeve adds
    // two to make 5.
    EXPECT_EQ(CupView(cup).EnumerateCurrentContentSpriteRenderers().size(), 2u);

    HitAt(5, 2);
    ASSERT_EQ(cup.level, 2);
    EXPECT_EQ(HeadingOf(content.Root()), "switch1");
    ASSERT_NE(content.Coffee(), nullptr);
    EXPECT_EQ(content.Coffee()->Display()->Parent(), Anchor(*content.Root()));
    EXPECT_EQ(StateOf(content.Coffee()), "on");
    ASSERT_NE(content.Steam(), nullptr);
    EXPECT_EQ(content.Steam()->Display()->Parent(), content.Root()->Display());
    ExpectAt(content.Steam()->Display()->LocalPosition(), {0.0f, 0.28f, 0.0f});
    EXPECT_EQ(CupView(cup).EnumerateCurrentContentSpriteRenderers().size(), 3u);
    // A second change to the level whose part is already there is a broken sequence.
    EXPECT_THROW(CupView(cup).Content().ShowLevelChange(), std::logic_error);
    // Half a second lets the first switch finish before the next hit starts another.
    Frames(0.5f);

    HitAt(5, 2);
    ASSERT_EQ(cup.level, 1);
    EXPECT_EQ(HeadingOf(content.Root()), "switch2");
    ASSERT_NE(content.Sleeve(), nullptr);
    EXPECT_EQ(StateOf(content.Sleeve()), "on");
    EXPECT_EQ(CupView(cup).EnumerateCurrentContentSpriteRenderers().size(), 5u);

    // A view made for the full cup shows every part at rest at once.
    Game::TileView* fresh = tiles->CreateUnlinkedTileView(cup, references.boardLayers.fig1);
    auto& full = dynamic_cast<Game::CoffeeCupTileView&>(*fresh);
    for (const M3GfxAnimation* part : {full.Content().Root(), full.Content().Cup(), full.Content().Coffee(),
                                       full.Content().Sleeve()}) {
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(StateOf(part), "stay") << NameOf(*part);
    }
    EXPECT_NE(full.Content().Steam(), nullptr);
    // A cup's view refuses to be detached and handed over, and reports that as a logic error.
    EXPECT_THROW(full.DisconnectAndGetView(), std::logic_error);
    // Releasing clears the content, so the root reads as null afterwards.
    fresh->Release();
    EXPECT_EQ(full.Content().Root(), nullptr);
}

TEST_F(CoffeeViewsTest, StillPicturesFollowTheLevelAndTheMechViewAnswersWithTheCup)
{
    for (const int level : {1, 2, 3}) {
        Engine::GameObject* picture = gfx->CreateTileVariantImage(
            Match3Core::TileVariant(Match3::MechId::COFFEE, level), references.boardLayers.fig1);
        ASSERT_NE(picture, nullptr);
        // rfind with position 0 can match just at the start, so this is a prefix test and any
        // suffix on the name is accepted.
        EXPECT_EQ(picture->Name().rfind("Coffee_StaticElement_" + std::to_string(level), 0), 0u) << picture->Name();
        // The cup and its rim, with the coffee from level 2, the sleeve and its bean at level 1.
        EXPECT_EQ(picture->ChildCount(), static_cast<std::size_t>(2 + (level <= 2) + 2 * (level == 1)));
    }
    auto* coffee = view->GetMechView<Game::CoffeeMechView>();
    ASSERT_NE(coffee, nullptr);
    const Match3::CoffeeCupTile& cup = Cup(5, 5);
    const Engine::Color fx = coffee->GetFxColorByTile(cup);
    EXPECT_FLOAT_EQ(fx.r, 0.8f);
    EXPECT_FLOAT_EQ(fx.g, 0.565f);
    EXPECT_FLOAT_EQ(fx.b, 0.314f);
    EXPECT_EQ(coffee->FindGoalForTileFly(cup), mech->MainGoal());
    EXPECT_NE(coffee->GetSpriteForGoalElement(cup), nullptr);
    // The picture that flies and the one in the goal panel must be the same sprite, so the cup
    // does not change its look on arrival.
    EXPECT_EQ(coffee->GetSpriteForGoalElement(cup), coffee->GetSpriteForGoalPanel(*mech->MainGoal()));
    EXPECT_FALSE(coffee->NeedsPivotCorrectionForSpriteInGoalPanel(*mech->MainGoal()));
}

TEST_F(CoffeeViewsTest, AClosedCupIsPooledAtOnceAndFliesOnlyWhenItsLidIsOn)
{
    Match3::CoffeeCupTile& cup = Cup(5, 5);
    // Two hits take the cup from level 3 to level 1, so the next one closes it.
    HitAt(5, 5);
    HitAt(5, 5);
    Frames(0.5f);
    Game::CoffeeCupTileView& cupView = CupView(cup);
    const Game::CoffeeCupTileView::ContentHelper& content = cupView.Content();
    // The view gives up its content when the cup closes, so the root and parts are remembered here
    // to be followed afterwards.
    M3GfxAnimation* root = content.Root();
    M3GfxAnimation* parts[] = {content.Cup(), content.Coffee(), content.Sleeve()};
    const Match3::Goal& goal = *mech->MainGoal();
    Game::GoalMechView* goals = Game::GoalMechView::CurrentInstance();
    ASSERT_NE(goals, nullptr);
    const int shownBefore = goals->VisualCount(goal);

    HitAt(5, 5);
    ASSERT_TRUE(cupView.IsInPool()) << "the view goes back before the lid is on";
    // The flight is counted from the moment of the hit, although the cup has yet to get its lid.
    EXPECT_EQ(goals->FlyingCount(goal), 1);
    EXPECT_EQ(root->Display()->Parent(), references.boardLayers.explosion.fig1);
    EXPECT_EQ(StateOf(root), "switch3");
    Engine::GameObject& anchor = Anchor(*root)->GetGameObject();
    Engine::GameObject* lid = nullptr;
    // The lid is found by its name prefix among the anchor's children, since it is added there
    // when the cup closes.
    for (std::size_t i = 0; i < anchor.ChildCount(); ++i)
        if (anchor.GetChildAt(i)->Name().rfind("Coffee_Cover", 0) == 0)
            lid = anchor.GetChildAt(i);
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name, "on");
    // One of the five warmed lids is in use. It must be back half a second later, together with
    // the root and the other parts.
    EXPECT_EQ(Art().CoverPool().PooledInstanceCount(), 4);

    Frames(0.5f);
    for (const M3GfxAnimation* part : {root, parts[0], parts[1], parts[2]})
        EXPECT_TRUE(part->IsInPool()) << NameOf(*part);
    EXPECT_EQ(Art().CoverPool().PooledInstanceCount(), 5);
    // The copy lands 1.3 s after "switch3" ended, not after the hit.
    Frames(1.0f);
    // By now 1.5 s have passed since the hit. A flight timed from the hit would have landed at 1.3
    // s and changed the shown count, so an unchanged count proves the wait for the lid. At 2.1 s
    // the copy has arrived.
    EXPECT_EQ(goals->VisualCount(goal), shownBefore);
    Frames(0.6f);
    EXPECT_NE(goals->VisualCount(goal), shownBefore);
}

TEST_F(CoffeeViewsTest, ACupBlownWithoutAFlightPutsItsLidOnThenItsPartsGoOffAndTheRootASecondLater)
{
    Match3::CoffeeCupTile& cup = Cup(5, 2);
    // One hit leaves the cup at level 2, with coffee and steam but no sleeve, so the blow has to
    // cope with a cup that is not full.
    HitAt(5, 2);
    Frames(0.5f);
    Game::CoffeeCupTileView& cupView = CupView(cup);
    M3GfxAnimation* root = cupView.Content().Root();
    M3GfxAnimation* cupPart = cupView.Content().Cup();
    M3GfxAnimation* coffee = cupView.Content().Coffee();
    Game::M3GfxParticleSystem* steam = cupView.Content().Steam();
    // The view is unlinked from its tile first, then blown, then released. ShowBlow needs the
    // content still in place, and Release afterwards must not cut short the animation already
    // handed to the explosion layer.
    tiles->UnlinkTileView(cup);
    cupView.ShowBlow();
    cupView.Release();
    // Steam goes back to its pool at once, while the root and the other parts are still animating.
    EXPECT_TRUE(steam->IsInPool());
    EXPECT_EQ(StateOf(root), "switch3");
    EXPECT_EQ(root->Display()->Parent(), references.boardLayers.explosion.fig1);
    Frames(0.45f);
    EXPECT_EQ(StateOf(cupPart), "off");
    EXPECT_EQ(StateOf(coffee), "off");
    // At 0.85 s the cup and coffee have played "off" and are pooled, but the root is still out. By
    // 1.55 s it has followed them.
    Frames(0.4f);
    EXPECT_TRUE(cupPart->IsInPool());
    EXPECT_TRUE(coffee->IsInPool());
    EXPECT_FALSE(root->IsInPool());
    Frames(0.7f);
    EXPECT_TRUE(root->IsInPool());
}

} // namespace

} // namespace CoffeeViewsTests
