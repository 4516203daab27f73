/*
 * Checks the wallpaper view from the covered board to the finished removal. A loaded level
 * supplies two wallpapers; the tests find each one's view through the mech view, which pairs it
 * with the model object. They then report progress or removal to the mech view and step frames to
 * watch the badge and the carpet pieces animate. Once removal starts, the view leaves the lookup
 * and moves to a list of lifting views, so a test that follows it must fetch its pointer
 * beforehand.
 */
#include "Animation/Animator.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/Wallpaper.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/WallpaperMech.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CarpetFramesFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"
#include "Game/Scenes/Match3/Views/Mechs/Wallpaper/WallpaperMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Wallpaper/WallpaperMechView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <string>

namespace WallpaperViewsTests {

namespace {

using namespace Norvellan;
using Match3Core::GridNode;

// Looks at direct children and not deeper, and returns the first match or null. Callers assert the
// result before using it.
Engine::Transform* PartNamed(const Game::M3GfxAnimation& object, const std::string& name)
{
    Engine::Transform* display = object.Display();
    for (int i = 0; i < display->ChildCount(); ++i)
        if (display->GetChild(i)->GetGameObject().Name() == name)
            return display->GetChild(i);
    return nullptr;
}

// Two 3 x 3 wallpapers, one waiting for twelve tiles of colour 1, the other
// for twelve of colour 5.
class WallpaperViewsTest : public TestSupport::CarpetFramesFixture {
protected:
    WallpaperViewsTest() { levelFile = "wallpapers-9x9.json"; }
    void SetUp() override
    {
        TestSupport::CarpetFramesFixture::SetUp();
        wallpapers = view->GetMechView<Game::WallpaperMechView>();
        ASSERT_NE(wallpapers, nullptr);
        mech = scene->LevelRound().FindMech<Match3::WallpaperMech>();
        ASSERT_EQ(mech->Wallpapers().size(), 2u);
    }
    Game::WallpaperMechView* wallpapers = nullptr;
    Match3::WallpaperMech* mech = nullptr;
};

TEST_F(WallpaperViewsTest, PaperCoversEachRectangleWithItsGoalsPictureInTheMiddle)
{
    const auto& sprites = gfx->mechs().wallpaper->ElementSprites();
    // Null on the first pass, so the comparison below holds there because the shown icon has been
    // asserted to exist. On the second pass it holds the first wallpaper's icon, and the two must
    // differ.
    std::shared_ptr<const Engine::Sprite> firstIcon;
    for (Match3::Wallpaper* wallpaper : mech->Wallpapers()) {
        Game::WallpaperView* paper = wallpapers->FindWallpaperView(*wallpaper);
        ASSERT_NE(paper, nullptr);
        const Game::CornerCarpet& carpet = paper->Carpet();
        // A rectangle of 3 x 3 cells has 4 x 4 corners, so sixteen nodes carry a piece.
        EXPECT_EQ(carpet.ElementsByNode().size(), 16u);
        for (const auto& [node, piece] : carpet.ElementsByNode()) {
            const int code = carpet.NodeCode(node);
            ASSERT_GT(code, 0);
            EXPECT_EQ(Game::CornerCarpet::PieceRenderer(*piece)->GetSprite(),
                      sprites.at(static_cast<std::size_t>(code - 1)));
            EXPECT_EQ(piece->Display()->Parent()->Parent(), references.boardLayers.front);
        }
        ASSERT_NE(paper->Badge(), nullptr);
        // One cell down and one to the right of the rectangle's origin is the middle cell of a 3 x
        // 3 paper, and 0.5, 0.5 picks that cell's centre.
        const Engine::Vector3 middle = Game::BoardView::GetLocalPosition(Match3Core::GridCell(wallpaper->Rect.row + 1,
                                                                                             wallpaper->Rect.col + 1),
                                                                         0.5f, 0.5f);
        EXPECT_NEAR(paper->Badge()->Display()->LocalPosition().x, middle.x, 1e-4f);
        EXPECT_NEAR(paper->Badge()->Display()->LocalPosition().y, middle.y, 1e-4f);
        Engine::Transform* icon = PartNamed(*paper->Badge(), "icon");
        ASSERT_NE(icon, nullptr);
        const auto shown = icon->GetGameObject().GetComponent<Engine::SpriteRenderer>()->GetSprite();
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown, firstIcon) << "each wallpaper shows its own goal's colour";
        firstIcon = shown;
        EXPECT_FLOAT_EQ(paper->ShownProgress(), 0.0f);
    }
}

TEST_F(WallpaperViewsTest, TheBarFillsWithTheInnerGoalAndTheBadgePulses)
{
    Match3::Wallpaper& wallpaper = *mech->Wallpapers().front();
    ASSERT_NE(wallpaper.InnerGoal, nullptr);
    Game::WallpaperView& paper = *wallpapers->FindWallpaperView(wallpaper);
    const int before = wallpaper.InnerGoal->Progress.CurrentCount;
    // The model's count is changed before the view is told, because the handler receives the
    // wallpaper and no number. Nine of the twelve tiles give 9 / 12 = 0.75.
    wallpaper.InnerGoal->Progress.CurrentCount = 9;
    wallpapers->OnWallpaperGoalProgressChanged(wallpaper);
    EXPECT_FLOAT_EQ(paper.ShownProgress(), 0.75f);
    Engine::Transform* bar = PartNamed(*paper.Badge(), "bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->LocalScale().x, 0.75f);
    // The fill scales about its centre, so it must also shift left by half of what it lost: (1 -
    // 0.75) / 2 = 0.125 of the full width. Its left end is then at -0.125 - 0.375 = -0.5 widths,
    // the same place as for a full bar.
    EXPECT_NEAR(bar->LocalPosition().x, -0.125f * Game::WallpaperMechGfx::BAR_FILL_WIDTH, 1e-5f)
        << "the fill keeps its left end";
    const auto* animator = paper.Badge()->Display()->GetGameObject().GetComponent<Engine::Animator>();
    // The pulse is looked for one frame after the change, and eight more frames must bring the
    // badge back to rest.
    Frames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "hit");
    Frames(8);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "idle");
    // Puts the goal's count back to what the level loaded.
    wallpaper.InnerGoal->Progress.CurrentCount = before;
}

TEST_F(WallpaperViewsTest, AtRemovalThePaperLiftsRowByRowFromTheTopAndLeavesNothing)
{
    Match3::Wallpaper& wallpaper = *mech->Wallpapers().front();
    Game::WallpaperView* paper = wallpapers->FindWallpaperView(wallpaper);
    // The pieces' shared parent is fetched now, because the carpet will be empty at the end and
    // could no longer lead to it. Its child count at this point takes in the badge as well as the
    // pieces.
    Engine::Transform* root = paper->Carpet().ElementsByNode().begin()->second->Display()->Parent();
    const int before = root->ChildCount();
    wallpapers->OnWallpaperRemovalStarted(wallpaper);
    EXPECT_EQ(wallpapers->FindWallpaperView(wallpaper), nullptr);
    ASSERT_EQ(wallpapers->LiftingViews().size(), 1u);
    EXPECT_EQ(paper->Badge(), nullptr) << "the badge leaves first";
    // Counts the pieces of one node row, numbered from the top of the paper, whose animation has
    // advanced past its start. It returns -1 unless the row has exactly four pieces, so that a row
    // already gone is not mistaken for one that has not started.
    const auto lifted = [paper, &wallpaper](int nodeRow) {
        int moving = 0;
        int count = 0;
        for (const auto& [node, piece] : paper->Carpet().ElementsByNode()) {
            if (node.row - wallpaper.Rect.row != nodeRow)
                continue;
            ++count;
            const auto* animator = piece->Display()->GetGameObject().GetComponent<Engine::Animator>();
            moving += animator->GetCurrentAnimatorStateInfo().normalizedTime > 0.0f ? 1 : 0;
        }
        return count == 4 ? moving : -1;
    };
    // The last node row lifts before the model frees the last cell row.
    EXPECT_LT(Game::WallpaperView::LiftDelay(3, 3), 0.6f);
    // Two frames in, the top row moves while the next still waits. After five frames the second
    // row has joined it and the last has not, which shows the stagger from row to row.
    Frames(2);
    EXPECT_EQ(lifted(0), 4);
    EXPECT_EQ(lifted(1), 0);
    Frames(3);
    EXPECT_EQ(lifted(1), 4);
    EXPECT_EQ(lifted(3), 0);
    // After eighteen frames in total the last row has finished too, and the view has disposed of
    // itself. The test still reads it through the pointer taken before the removal.
    Frames(13);
    EXPECT_TRUE(paper->IsDisposed());
    EXPECT_TRUE(paper->Carpet().ElementsByNode().empty());
    EXPECT_EQ(root->ChildCount(), before - 17) << "its sixteen pieces and the badge";
}

} // namespace

} // namespace WallpaperViewsTests
