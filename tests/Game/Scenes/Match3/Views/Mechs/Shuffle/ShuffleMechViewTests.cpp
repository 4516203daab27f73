/*
 * Checks the view of a whole-board shuffle: which tiles swap places, when the pop-ups and the
 * sound come, where the tiles end up and what stays if the round is cleared midway. SetUp builds a
 * level interface so that the pop-ups can show, and Shuffle triggers the action. The tests then
 * move the clock to chosen moments and read the pop-up presenter, the recorded clips and the
 * tiles' pictures.
 */
#include "../../RoundViewsFixture.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgShuffleAction.h"
#include "Engines/Match3/Models/Mechs/Shuffle/ShuffleMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/ProgressionMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Shuffle/ShuffleMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/UI/Components/LevelPopupText.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/UI/Presenters/LevelPopupTextPresenter.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace ShuffleMechViewTests {

namespace {

using namespace Norvellan;

class ShuffleMechViewTest : public TestSupport::RoundViewsFixture {
protected:
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        Game::ProgressionMechView::CurrentInstance()->AbortCurrentProcesses();
        // The level's interface: the pop-ups show while its UI is up.
        auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("UICanvas");
        // The cast holds because the canvas was created with a RectTransform as its transform. One
        // layer serves all three places the controller asks for.
        auto* layer = static_cast<Engine::RectTransform*>(&canvas->GetTransform());
        ui = std::make_unique<Game::GameUIController>(nullptr, layer, layer, layer);
        ui->Init(std::make_unique<Game::PanelManager>(), std::make_unique<Game::OverlayManager>());
        ui->SwitchToLevel(false);
        shuffleView = view->GetMechView<Game::ShuffleMechView>();
        ASSERT_NE(shuffleView, nullptr);
    }
    // The engine's debug shuffle of the whole board.
    void Shuffle()
    {
        scene->LevelRound().debugActionsAllowed = true;
        // Clips from before the shuffle are dropped, so that Clips counts from here on. A failed
        // ASSERT below leaves this helper, not the test that called it.
        playedClips.clear();
        ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::DbgShuffleAction>()));
    }
    int Clips(const std::string& name) const
    {
        return static_cast<int>(std::count_if(playedClips.begin(), playedClips.end(),
                                              [&name](const TestSupport::PlayedClip& clip) { return clip.name == name; }));
    }
    void TearDown() override
    {
        // Undone in reverse: the interface that SetUp added last goes before the base fixture's
        // own parts.
        ui->Dispose();
        ui.reset();
        RoundViewsFixture::TearDown();
    }
    Game::LevelPopupTextPresenter& Popups() { return ui->LevelPopupTextPresenter(); }
    // The text the pop-up shows; empty while none does.
    std::string ShownText() { return Popups().Popup()->ShownText(); }

    std::unique_ptr<Game::GameUIController> ui;
    Game::ShuffleMechView* shuffleView = nullptr;
};

TEST_F(ShuffleMechViewTest, PartnersAreNeighboursSharingADelayAndEveryTileHasOnePart)
{
    Shuffle();
    const auto& settings = shuffleView->AnimSettings();
    ASSERT_FALSE(settings.empty());
    std::map<const Match3::Tile*, int> parts;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const Match3::Tile* tile = settings[i].first.Get();
        ASSERT_NE(tile, nullptr);
        ++parts[tile];
        const auto& part = settings[i].second;
        EXPECT_GE(part.delay, 0.0f);
        EXPECT_LE(part.delay, Game::ShuffleMechView::MAX_TILE_DELAY);
        const auto pos = tile->NearestGridCell();
        // Partners may also touch at a corner, as row and column can each differ by one; a tile
        // without a partner names its own cell.
        EXPECT_LE(std::abs(part.swapCell.row - pos.row), 1);
        EXPECT_LE(std::abs(part.swapCell.col - pos.col), 1);
        if (part.swapCell == pos)
            continue;
        // The partner moves towards this tile at the same moment.
        const Match3::Tile* partner = Board().GetCell(part.swapCell)->fixedTile;
        // The pairing must hold both ways: if the tile at (2,3) names (2,4), the tile there has to
        // name (2,3) with the same delay.
        const Game::TileShuffleAnimSettings* back = shuffleView->SettingsOf(*partner);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->swapCell, pos);
        EXPECT_FLOAT_EQ(back->delay, part.delay);
    }
    for (const auto& [tile, count] : parts)
        EXPECT_EQ(count, 1);
}

TEST_F(ShuffleMechViewTest, PopUpsAndSoundThenTheTilesTakeTheirNewColoursAndRest)
{
    Shuffle();
    EXPECT_EQ(Popups().LastShown(), "popup.nomoves");
    EXPECT_EQ(Clips(Game::ShuffleMechView::SHUFFLE_CLIP), 0);
    // At 1.15 s there has still been just the first pop-up. The next step reaches 1.25 s, so the
    // second one and the sound must come between these two moments.
    Step(1.15f);
    EXPECT_EQ(Popups().ShownCount(), 1);
    Step(0.1f);
    EXPECT_EQ(Popups().LastShown(), "popup.reshuffle");
    EXPECT_EQ(Clips(Game::ShuffleMechView::SHUFFLE_CLIP), 1);
    // The mech reports the end at 2.2 s; every tile rests on its cell.
    Step(1.2f);
    // The clock now stands at 2.45 s, so the last pop-up must be gone as well.
    EXPECT_EQ(ShownText(), "");
    for (const auto& [ref, part] : shuffleView->AnimSettings()) {
        const Match3::Tile* tile = ref.Get();
        ASSERT_NE(tile, nullptr);
        const Game::TileView* tileView = tiles->GetTileViewByModel(*tile);
        ASSERT_NE(tileView, nullptr);
        const Engine::Vector3 centre = Game::BoardView::GetLocalPosition(tile->NearestGridCell(), 0.5f, 0.5f);
        EXPECT_NEAR(tileView->Display()->LocalPosition().x, centre.x, 1e-3f);
        EXPECT_NEAR(tileView->Display()->LocalPosition().y, centre.y, 1e-3f);
    }
}

TEST_F(ShuffleMechViewTest, AnInactivePresenterShowsNothing)
{
    Popups().Deactivate();
    Shuffle();
    // 1.3 s is past the moment of the second pop-up, and the sound still plays: the texts depend
    // on the presenter, the clip does not.
    Step(1.3f);
    EXPECT_EQ(Popups().ShownCount(), 0);
    EXPECT_EQ(Clips(Game::ShuffleMechView::SHUFFLE_CLIP), 1);
}

// The round cleared mid-shuffle (a restart) takes the shuffle's pop-up with
// it: the no-moves one, then the reshuffle one.
class ShuffleMechViewClearTest : public ShuffleMechViewTest, public ::testing::WithParamInterface<float> {};

TEST_P(ShuffleMechViewClearTest, ClearingTheRoundMidShuffleHidesItsPopUp)
{
    Shuffle();
    Step(GetParam());
    // Without a text on show here, the check after the clearing would pass for no reason.
    ASSERT_NE(ShownText(), "");
    view->Clear(false);
    view.reset();
    EXPECT_EQ(ShownText(), "");
}

// 0.5 s falls in the first pop-up and 1.5 s in the second, which starts between 1.15 and 1.25 s.
INSTANTIATE_TEST_SUITE_P(Moments, ShuffleMechViewClearTest, ::testing::Values(0.5f, 1.5f));

using ShuffleMechViewFramesTest = TestSupport::AppFramesOf<ShuffleMechViewTest>;

// Each tile fades its picture out, then takes a picture in its new colour and
// gives the old one back to its pool: the old one must go back whole, since
// the next tile of that colour to take it would otherwise show nothing.
TEST_F(ShuffleMechViewFramesTest, ThePicturesGivenBackAfterFadingOutAreWholeAgain)
{
    // Raw pointers to the renderers on show before the shuffle. They are read again afterwards,
    // which counts on the pools keeping the objects alive.
    std::vector<Engine::SpriteRenderer*> before;
    for (Match3::Tile* tile : Board().Tiles())
        if (const Game::TileView* tileView = tiles->GetTileViewByModel(*tile)) {
            const auto renderers = tileView->EnumerateCurrentContentSpriteRenderers();
            before.insert(before.end(), renderers.begin(), renderers.end());
        }
    ASSERT_FALSE(before.empty());
    Shuffle();
    // Runs past the 2.2 s end of the shuffle, so that the old pictures have been given back when
    // their alpha is read.
    Frames(2.5f);
    int faded = 0;
    for (const Engine::SpriteRenderer* renderer : before)
        faded += renderer->GetColor().a < 1.0f;
    EXPECT_EQ(faded, 0) << "of " << before.size() << " pictures";
}

} // namespace

} // namespace ShuffleMechViewTests
