/*
 * Runs a loaded level and checks that bubble views keep step with the bubble mech in the model.
 * SetUp takes the view and the mech from the same round, so a test can change the model through
 * the round and read the result from the view. While a bubble lives, it hangs on its tile's view;
 * a pop cuts it loose to play its end in the tile layer. Time moves only when a test calls Frames,
 * and clips gather in playedClips until a test clears them.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bubble/BubbleMechView.h"

#include "Animation/Animator.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Bubble/BubbleMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgHitAction.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Bubble/BubbleMechGfx.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace BubbleViewsTests {

namespace {

using namespace Norvellan;

// bubbles-8x8: bubbles on eight tiles, (3, 1) the first.
class BubbleViewsTest : public TestSupport::AppFramesFixture {
protected:
    // The constructor runs before SetUp, so the level's name is in place when the base fixture's
    // SetUp starts.
    BubbleViewsTest() { levelFile = "bubbles-8x8.json"; }
    void SetUp() override
    {
        TestSupport::AppFramesFixture::SetUp();
        bubbles = view->GetMechView<Game::BubbleMechView>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // view.
        ASSERT_NE(bubbles, nullptr);
        mech = scene->LevelRound().FindMech<Match3::BubbleMech>();
    }
    static std::string StateOf(const Game::M3GfxAnimation& anim)
    {
        return anim.Display()->GetGameObject().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name;
    }
    bool Played(const std::string& clip) const
    {
        // The list is searched from its start, so a clip counts however long ago it played, until
        // the list is cleared.
        for (const auto& played : playedClips)
            if (played.name == clip)
                return true;
        return false;
    }
    int ActiveBursts() const
    {
        int count = 0;
        const Engine::Transform& fx = *references.boardLayers.explosion.fx;
        // Finished bursts can stay in the layer as inactive children, so the name alone is not
        // enough. Calling rfind from position 0 makes it a test for the prefix.
        for (int i = 0; i < fx.ChildCount(); ++i)
            count += fx.GetChild(i)->GetGameObject().ActiveSelf()
                     && fx.GetChild(i)->GetGameObject().Name().rfind("Bubble_Fx", 0) == 0;
        return count;
    }

    Game::BubbleMechView* bubbles = nullptr;
    Match3::BubbleMech* mech = nullptr;
};

TEST_F(BubbleViewsTest, EveryBubbleRidesOnItsTilesViewAndATapWobblesIt)
{
    ASSERT_EQ(mech->BubbledTiles().size(), 8u);
    ASSERT_EQ(bubbles->BubbleViews().size(), 8u);
    for (const auto& [tile, bubble] : bubbles->BubbleViews()) {
        Game::TileView* tileView = tiles->GetTileViewByModel(*tile);
        ASSERT_NE(tileView, nullptr);
        EXPECT_EQ(tileView->Element(), bubble.get());
        ASSERT_NE(bubble->anim, nullptr);
        // Being a child of the tile's content, the bubble moves with the tile without code of its
        // own.
        EXPECT_EQ(bubble->anim->Display()->Parent(), tileView->ContentDisplay());
        EXPECT_EQ(StateOf(*bubble->anim), "idle");
    }
    // Taps reach bubbles after the blankets and the blockers.
    EXPECT_EQ(bubbles->TapEffectOrder(), 30);
    Match3::BoardCell& cell = *Board().GetCell({3, 1});
    ASSERT_TRUE(bubbles->TryShowTapEffectAtCell(cell, {3.5f, 1.5f}));
    EXPECT_EQ(StateOf(*bubbles->BubbleViews().at(cell.fixedTile)->anim), "tap");
    EXPECT_TRUE(Played("bubble_tap"));
    EXPECT_FALSE(bubbles->TryShowTapEffectAtCell(*Board().GetCell({0, 0}), {0.5f, 0.5f})) << "no bubble there";
    // The generator's picture of a bubble is a little smaller than a tile.
    Engine::GameObject* image = gfx->mechs().bubble->CreateBubbleImage(references.boardLayers.front);
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->GetTransform().LocalScale().x, 0.85f);
}

TEST_F(BubbleViewsTest, APopBurstsTheBubbleWhereItWasAndAPopWithoutAViewDoesNothing)
{
    Match3::Tile& tile = TileAt(3, 1);
    // The pop erases the map entry, so the piece and its position are taken beforehand.
    Game::M3GfxAnimation* bubble = bubbles->BubbleViews().at(&tile)->anim;
    ASSERT_NE(bubble, nullptr);
    const Engine::Vector3 at = bubble->Display()->Position();
    Game::QuillmereLevelRound& round = scene->LevelRound();
    round.debugActionsAllowed = true;
    ASSERT_TRUE(round.TryTriggerInputAction(std::make_shared<Match3::DbgHitAction>(Match3Core::GridCell(3, 1))));
    // One step of 10 ms carries the pop through while "destroy" and the burst are still playing.
    Frames(0.01f, 0.01f);
    ASSERT_FALSE(mech->BubbledTiles().Contains(&tile));
    EXPECT_EQ(bubbles->BubbleViews().count(&tile), 0u);
    // "destroy" plays in the tile layer where the bubble was, under a 1 s burst.
    EXPECT_EQ(StateOf(*bubble), "destroy");
    EXPECT_EQ(bubble->Display()->Parent(), references.boardLayers.fig1);
    EXPECT_NEAR(bubble->Display()->Position().x, at.x, 1e-4f);
    EXPECT_NEAR(bubble->Display()->Position().y, at.y, 1e-4f);
    EXPECT_EQ(ActiveBursts(), 1);
    EXPECT_TRUE(Played("bubble_destroy"));
    Frames(1.1f);
    EXPECT_EQ(ActiveBursts(), 0);
    EXPECT_TRUE(bubble->IsInPool());

    // A tile whose bubble never had a view: nothing plays.
    playedClips.clear();
    bubbles->OnBubbleDestroy(TileAt(0, 0));
    EXPECT_FALSE(Played("bubble_destroy"));
    EXPECT_EQ(bubbles->BubbleViews().size(), 7u);
}

} // namespace

} // namespace BubbleViewsTests
