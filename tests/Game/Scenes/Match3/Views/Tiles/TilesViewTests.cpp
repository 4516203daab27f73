/*
 * Checks that the tile layer gives the board's tiles views from pools and keeps each view joined
 * to its model. The fixture loads a level first, so every test starts with views already taken out
 * and compares the board's tiles with the views looked up for them. Positions run from tile to
 * view through the tile's position listeners, while views run between layer and pool on removal.
 * Pool and event counts build up within a test, so its steps depend on their order.
 */
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"

#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/ControlLibraryClient.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/SilentLevelSoundSource.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TilesViewTests {

namespace {

using namespace Norvellan;

class TilesViewTest : public TestSupport::RoundViewsFixture {
protected:
    // Counts the views resting in the pool that serves this kind; a view in use on the board is
    // not among them.
    int Pooled(int mechId) { return tiles->Factory().PoolForMechId(mechId)->PooledInstanceCount(); }
};

TEST_F(TilesViewTest, EveryBoardTileHasItsViewUnderTheTileLayerAtItsCellCentreInItsColour)
{
    const std::vector<Match3::Tile*>& boardTiles = Board().Tiles();
    ASSERT_FALSE(boardTiles.empty());
    EXPECT_EQ(tiles->Count(), boardTiles.size());
    EXPECT_EQ(references.boardLayers.fig1->ChildCount(), static_cast<int>(boardTiles.size()));
    for (const Match3::Tile* tile : boardTiles) {
        const Game::TileView* tileView = tiles->GetTileViewByModel(*tile);
        ASSERT_NE(tileView, nullptr);
        EXPECT_EQ(tileView->Display()->Parent(), references.boardLayers.fig1);
        EXPECT_EQ(tileView->Display()->GetGameObject().Name(), "TileView");
        const Engine::Vector3 at = tileView->Display()->LocalPosition();
        // Cells are 1.12 units apart and the half moves from the corner to the centre. Rows count
        // downwards, so y is negated: row 0, column 2 gives x = 2.5 × 1.12 = 2.8 and y = -0.56.
        EXPECT_FLOAT_EQ(at.x, (tile->Pos().col + 0.5f) * 1.12f);
        EXPECT_FLOAT_EQ(at.y, -(tile->Pos().row + 0.5f) * 1.12f);
        // The plain tile's element, its face in the tile's colour.
        const Engine::Transform* art = tileView->ContentDisplay()->GetChild(0);
        EXPECT_EQ(art->GetGameObject().Name(), "SimpleTile_Element");
        EXPECT_EQ(tileView->EnumerateCurrentContentSpriteRenderers().at(0)->GetSprite(),
                  assets.GetSprite("simpleTile-" + std::string(Game::M3ColorSprites::NameOf(tile->ColorId()))));
        // Exactly one listener, and it is the view itself: a view linked twice, or one left from
        // an earlier link, would show here.
        ASSERT_EQ(tile->positionListeners.Count(), 1u);
        EXPECT_TRUE(tile->positionListeners.Any([tileView](const auto& listener) { return &listener == tileView; }));
    }

    // A view follows its tile, unless a lock is open.
    Match3::Tile& tile = *boardTiles.front();
    Game::TileView& tileView = *tiles->GetTileViewByModel(tile);
    const Match3Core::GridPoint start = tile.Pos();
    // Half a row further down, the centre is at row + 0.5 + 0.5, hence the whole row + 1 in the
    // expected y.
    tile.Move(Match3Core::GridPoint(start.row + 0.5f, start.col));
    EXPECT_FLOAT_EQ(tileView.Display()->LocalPosition().y, -(start.row + 1.0f) * 1.12f);
    tileView.AddPositionUpdatingLock();
    tile.Move(start);
    EXPECT_FLOAT_EQ(tileView.Display()->LocalPosition().y, -(start.row + 1.0f) * 1.12f);
    tileView.RemovePositionUpdatingLock();
    // Locks must be paired. The surplus removal throws and must leave the view unlocked, as the
    // next move still has to reach it.
    EXPECT_THROW(tileView.RemovePositionUpdatingLock(), Match3Core::M3Exception);
    // The tile is at its start already, but the view missed that move under the lock; moving to
    // the same place again has to notify it.
    tile.Move(start);
    EXPECT_FLOAT_EQ(tileView.Display()->LocalPosition().y, -(start.row + 0.5f) * 1.12f);
}

TEST_F(TilesViewTest, PoolsAreFilledToTheTilesOfTheirKindPlusTheirMarginAndUnknownKindsFail)
{
    // After the load took one view per tile, the simple pool still holds its margin.
    EXPECT_EQ(Pooled(Match3::MechId::SIMPLE_TILE), 20);
    EXPECT_EQ(Pooled(Match3::MechId::LINE), 16);
    EXPECT_EQ(Pooled(Match3::MechId::JET), 16);
    EXPECT_EQ(Pooled(Match3::MechId::BOMB), 16);
    EXPECT_EQ(Pooled(Match3::MechId::COLOR_BOMB), 8);
    // The level has no cookies: that pool is not filled.
    EXPECT_EQ(Pooled(Match3::MechId::COOKIE), 0);
    // The message is checked as well as the type, so the exception is caught by hand, and FAIL
    // reports a call that returns normally.
    try {
        tiles->Factory().GetTileViewInstanceForMechId(999, nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Can't create tile view for mech: 999");
    }
}

TEST_F(TilesViewTest, RemovedTilesGiveTheirViewsBackAndARepeatedAddChangesNothing)
{
    Match3::Tile& first = *Board().Tiles()[0];
    Match3::Tile& second = *Board().Tiles()[1];
    int removeEvents = 0;
    tiles->TileViewRemoveEvent.Add([&](Match3::Tile&, Game::TileView&) { ++removeEvents; });
    // Later pool counts are relative to this one, so they hold whatever margin the pool was filled
    // with.
    const int resting = Pooled(Match3::MechId::SIMPLE_TILE);

    // A silent removal blows the view and gives it back.
    tiles->RemoveTileView(first, true);
    EXPECT_EQ(tiles->GetTileViewByModel(first), nullptr);
    EXPECT_EQ(Pooled(Match3::MechId::SIMPLE_TILE), resting + 1);
    EXPECT_TRUE(first.positionListeners.Empty());

    // Unlinking and linking again keeps the same view.
    Game::TileView* taken = tiles->UnlinkTileView(second);
    tiles->LinkTileView(second, *taken);
    EXPECT_EQ(tiles->GetTileViewByModel(second), taken);
    // The first tile lost its view above. Looking it up gives null, but unlinking it is an error.
    EXPECT_THROW(tiles->UnlinkTileView(first), std::out_of_range);
    tiles->RemoveTileView(second, false);
    // One event for each of the two removals, silent or not; unlinking and linking raised none.
    EXPECT_EQ(removeEvents, 2);
    EXPECT_EQ(Pooled(Match3::MechId::SIMPLE_TILE), resting + 2) << "no destroying view: blown and released";

    // Adding a tile that has a view changes nothing.
    Match3::Tile& third = *Board().Tiles()[2];
    Game::TileView* before = tiles->GetTileViewByModel(third);
    int added = 0;
    tiles->TileViewAddedEvent.Add([&](Match3::Tile&, Game::TileView&) { ++added; });
    tiles->AddTileView(third);
    EXPECT_EQ(tiles->GetTileViewByModel(third), before);
    EXPECT_EQ(added, 0);
}

} // namespace

} // namespace TilesViewTests
