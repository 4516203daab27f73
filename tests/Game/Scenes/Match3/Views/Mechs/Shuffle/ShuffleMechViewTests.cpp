#include "Engines/Match3/Models/Mechs/Input/Actions/DbgShuffleAction.h"
#include "Engines/Match3/Models/Mechs/Shuffle/ShuffleMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/ProgressionMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Shuffle/ShuffleMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/UI/GameUIController.h"
#include "../../RoundViewsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

namespace ShuffleMechViewTests {

namespace {

using namespace Norvellan;

class ShuffleMechViewTest : public TestSupport::RoundViewsFixture {
protected:
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        Game::ProgressionMechView::CurrentInstance()->AbortCurrentProcesses();
        shuffleView = view->GetMechView<Game::ShuffleMechView>();
        ASSERT_NE(shuffleView, nullptr);
    }
    // The engine's debug shuffle of the whole board.
    void Shuffle()
    {
        scene->LevelRound().debugActionsAllowed = true;
        playedClips.clear();
        ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::DbgShuffleAction>()));
    }
    int Clips(const std::string& name) const
    {
        return static_cast<int>(std::count_if(playedClips.begin(), playedClips.end(),
                                              [&name](const TestSupport::PlayedClip& clip) { return clip.name == name; }));
    }
    Game::LevelPopupTextPresenter& Popups() { return ui.levelPopupTextPresenter(); }

    Game::GameUIController ui;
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
        EXPECT_LE(std::abs(part.swapCell.row - pos.row), 1);
        EXPECT_LE(std::abs(part.swapCell.col - pos.col), 1);
        if (part.swapCell == pos)
            continue;
        // The partner moves towards this tile at the same moment.
        const Match3::Tile* partner = Board().GetCell(part.swapCell)->fixedTile;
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
    Step(1.15f);
    EXPECT_EQ(Popups().ShownCount(), 1);
    Step(0.1f);
    EXPECT_EQ(Popups().LastShown(), "popup.reshuffle");
    EXPECT_EQ(Clips(Game::ShuffleMechView::SHUFFLE_CLIP), 1);
    // The mech reports the end at 2.2 s; every tile rests on its cell.
    Step(1.2f);
    EXPECT_EQ(Popups().Shown(), nullptr);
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
    Popups().active = false;
    Shuffle();
    Step(1.3f);
    EXPECT_EQ(Popups().ShownCount(), 0);
    EXPECT_EQ(Clips(Game::ShuffleMechView::SHUFFLE_CLIP), 1);
}

} // namespace

} // namespace ShuffleMechViewTests
