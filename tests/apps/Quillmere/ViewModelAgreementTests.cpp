// Rounds played by the bot through the game window's scene, and at every
// rest (the cascade settled, the views' tweens, timeline and goal copies
// done) what the views show compared with the round: each tile's view (and
// no tile view left over), the ice, ice blocks, chains, grass, jam, boxes,
// popcorn, sculptures and grass sacks of the cells, and the goal panel's moves and counters. A difference the views
// still show 10 s later fails the round.
//
// The long run over every shipped level is off by default:
//   QM_AGREEMENT_SEEDS=20 QuillmereApp_tests --gtest_also_run_disabled_tests
//       --gtest_filter='*EveryShippedLevel*'
// (QM_AGREEMENT_LEVELS=a.json,b.json narrows it to those levels;
// QM_AGREEMENT_VERBOSE=1 also prints the differences the views caught up).

#include "AppHost.h"
#include "GameWindow.h"
#include "ScriptBot.h"
#include "WindowFrames.h"

#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Core/Random.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/Box/BoxMech.h"
#include "Engines/Match3/Models/Mechs/Chain/ChainMech.h"
#include "Engines/Match3/Models/Mechs/ColorBox/ColorBoxMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Grass/GrassMech.h"
#include "Engines/Match3/Models/Mechs/GrassSack/GrassSackMech.h"
#include "Engines/Match3/Models/Mechs/Ice/IceMech.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockMech.h"
#include "Engines/Match3/Models/Mechs/Jam/JamMech.h"
#include "Engines/Match3/Models/Mechs/Popcorn/PopcornMech.h"
#include "Engines/Match3/Models/Mechs/Sculpt/SculptMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTile.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3/Models/Mechs/Tv/TvMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Box/BoxMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Chain/ChainMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBox/ColorBoxMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Grass/GrassMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GrassSack/GrassSackMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Ice/IceMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/IceBlock/IceBlockMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Jam/JamMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Popcorn/PopcornMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Popcorn/PopcornView.h"
#include "Game/Scenes/Match3/Views/Mechs/Sculpt/SculptMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Physics/PhysicsDriver.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/SceneDriver.h"
#include "Scene/Transform.h"
#include "Support/DataFolder.h"
#include "Tween/Tweens.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ViewModelAgreementTests {

using namespace Norvellan;
using Quillmere::AppHost;
using Quillmere::GameWindow;

constexpr float FRAME = 1.0f / 60.0f;
// A round longer than this many frames is stuck.
constexpr int ROUND_FRAME_LIMIT = 60 * 60 * 15;
// The views come to rest within this; a loop that never ends (an idle
// shimmer, a level's idle events) is cut off here.
constexpr int QUIET_FRAME_LIMIT = 600;
// A difference still there this long after a rest is a fault.
constexpr int AGREE_FRAME_LIMIT = 600;

bool Near(Engine::Vector3 a, Engine::Vector3 b)
{
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

std::string CellText(Match3Core::GridCell cell)
{
    return "(" + std::to_string(cell.row) + "," + std::to_string(cell.col) + ")";
}

// What the tiles' views show against the board's tiles: one view to a tile
// resting in its cell, shown, at the cell's centre; a plain tile's view in
// the tile's colour; no view left for a tile gone from the board.
void CompareTiles(const Match3::BoardMech& board, const Match3::TvMech* tvs, const Game::TvMechView* tvViews,
                  std::vector<std::string>& found)
{
    const Game::TilesView* tiles = Game::TilesView::Instance();
    if (!tiles)
        return;
    Game::M3Gfx* gfx = Game::M3Gfx::Instance();
    const Game::SimpleTileMechGfx* simpleGfx = gfx ? gfx->mechs().simpleTile.get() : nullptr;
    std::size_t onBoard = 0;
    for (const Match3::Tile* tile : board.Tiles()) {
        const std::string at = "tile " + tile->ToString() + " at " + CellText(tile->NearestGridCell());
        ++onBoard;
        const Game::TileView* view = tiles->GetTileViewByModel(*tile);
        if (!view) {
            found.push_back(at + ": no view");
            continue;
        }
        if (view->BaseTile() != tile)
            found.push_back(at + ": its view follows another tile");
        if (view->IsInPool() || !view->Display() || !view->Display()->GetGameObject().ActiveInHierarchy()) {
            found.push_back(at + ": its view is not shown");
            continue;
        }
        const Engine::Vector3 centre = Game::BoardView::GetLocalPosition(tile->Pos(), 0.5f, 0.5f);
        if (!Near(view->Display()->LocalPosition(), centre))
            found.push_back(at + ": its view stands elsewhere");
        const auto* simple = dynamic_cast<const Game::SimpleTileView*>(view);
        if (simple && simpleGfx && tile->ColorId() != 0) {
            const Game::M3GfxAnimation* element = simple->MainAnim();
            const Engine::GameObject* face = element && element->Display()->GetGameObject().ChildCount() > 0
                                                 ? element->Display()->GetGameObject().GetChildAt(0)
                                                 : nullptr;
            const auto* renderer = face ? face->GetComponent<Engine::SpriteRenderer>() : nullptr;
            if (!renderer || !face->ActiveInHierarchy())
                found.push_back(at + ": its view shows no element");
            else if (renderer->GetSprite() != simpleGfx->TileSprites[tile->ColorId()])
                found.push_back(at + ": its view shows "
                                + (renderer->GetSprite() ? renderer->GetSprite()->Name() : "none"));
        }
    }
    // A tile view left shown in the board's layers, followed by no tile.
    std::set<const Engine::Transform*> followed;
    for (const Match3::Tile* tile : board.Tiles())
        if (const Game::TileView* view = tiles->GetTileViewByModel(*tile))
            followed.insert(view->Display());
    // A television shows the tile it will send as a view of its own.
    if (tvs && tvViews)
        for (const Match3::Tv* tv : tvs->Tvs())
            if (const Game::TvView* shown = tvViews->FindTvView(*tv); shown && shown->NextTileView())
                followed.insert(shown->NextTileView()->Display());
    const Game::Match3SceneReferences::BoardLayers* layers = Game::Match3Scene::CurrentBoardLayers();
    if (const Engine::Transform* root = layers && layers->fig1 ? layers->fig1->Parent() : nullptr) {
        std::vector<const Engine::Transform*> open{root};
        while (!open.empty()) {
            const Engine::Transform* object = open.back();
            open.pop_back();
            if (!object->GetGameObject().ActiveSelf())
                continue;
            if (object->GetGameObject().Name() == "TileView" && !followed.count(object)) {
                const Engine::Vector3 at = object->LocalPosition();
                found.push_back("a tile view shown with no tile, at " + std::to_string(at.x) + ","
                                + std::to_string(at.y));
            }
            for (int i = 0; i < object->ChildCount(); ++i)
                open.push_back(object->GetChild(i));
        }
    }
    if (tiles->Count() != onBoard)
        found.push_back("tile views: " + std::to_string(tiles->Count()) + " for " + std::to_string(onBoard)
                        + " tiles on the board");
}

// The ice's views against the ice of the cells: one to an iced cell, at
// its level, at the cell's centre.
void CompareIce(const Match3::BoardMech& board, const Match3::IceMech* ice, const Game::IceMechView* view,
                std::vector<std::string>& found)
{
    if (!ice || !view)
        return;
    std::size_t iced = 0;
    for (const Match3::BoardCell* cell : board.cells) {
        if (!cell)
            continue;
        const Match3::IceElement* element = ice->GetElementAtCell(*cell);
        const Game::IceElementView* shown = view->FindElementViewByCell(*cell);
        const std::string at = "ice at " + CellText(cell->Pos());
        if (!element) {
            if (shown)
                found.push_back(at + ": shown where the cell has none");
            continue;
        }
        ++iced;
        if (!shown) {
            found.push_back(at + ": level " + std::to_string(element->Level()) + " not shown");
            continue;
        }
        if (shown->level != element->Level())
            found.push_back(at + ": level " + std::to_string(element->Level()) + " shown as "
                            + std::to_string(shown->level));
        const Game::M3GfxAnimation* object = shown->Element();
        if (!object || !object->Display()->GetGameObject().ActiveInHierarchy())
            found.push_back(at + ": its view is not shown");
        else if (!Near(object->Display()->LocalPosition(), Game::BoardView::GetLocalPosition(cell->Pos(), 0.5f, 0.5f)))
            found.push_back(at + ": its view stands elsewhere");
    }
    if (view->IceViews().size() != iced)
        found.push_back("ice views: " + std::to_string(view->IceViews().size()) + " for " + std::to_string(iced)
                        + " iced cells");
}

// The chains' views against the chained cells: one to a cell, with as
// many unbroken chains as the cell's level.
void CompareChains(const Match3::BoardMech& board, const Match3::ChainMech* chains, const Game::ChainMechView* view,
                   std::vector<std::string>& found)
{
    if (!chains || !view)
        return;
    std::size_t chained = 0;
    for (const Match3::BoardCell* cell : board.cells) {
        if (!cell)
            continue;
        const Match3::ChainElement* element = chains->GetElementAtCell(*cell);
        const std::string at = "chain at " + CellText(cell->Pos());
        if (!element)
            continue;
        ++chained;
        const Game::ChainElementView* shown = view->ChainViews().Find(element);
        if (!shown) {
            found.push_back(at + ": level " + std::to_string(element->Level()) + " not shown");
            continue;
        }
        int whole = 0;
        for (const Game::ChainElementView::Chain* chain : {shown->Chain1(), shown->Chain2()})
            // Shaking, a chain shows its animated object in place of the still one.
            if (const Game::M3GfxAnimation* object
                = chain && !chain->Destroyed() ? (chain->StaticAnim() ? chain->StaticAnim() : chain->TapAnim())
                                               : nullptr;
                object && object->Display()->GetGameObject().ActiveInHierarchy())
                ++whole;
        if (whole != element->Level())
            found.push_back(at + ": level " + std::to_string(element->Level()) + " shown with " + std::to_string(whole)
                            + " chains");
    }
    // A broken chain's view stays, showing nothing, until the round's end.
    std::size_t unbroken = 0;
    for (const auto& [element, shown] : view->ChainViews())
        for (const Game::ChainElementView::Chain* chain : {shown->Chain1(), shown->Chain2()})
            if (chain && !chain->Destroyed()) {
                ++unbroken;
                break;
            }
    if (unbroken != chained)
        found.push_back("chain views: " + std::to_string(unbroken) + " for " + std::to_string(chained)
                        + " chained cells");
}

// The ice blocks' views against the blocks: one to a block, shown at its
// cell's centre.
void CompareIceBlocks(const Match3::BoardMech& board, const Match3::IceBlockMech* blocks,
                      const Game::IceBlockMechView* view, std::vector<std::string>& found)
{
    if (!blocks || !view)
        return;
    std::size_t blocked = 0;
    for (const Match3::BoardCell* cell : board.cells) {
        const Match3::IceBlockElement* element = cell ? blocks->GetElementAtCell(*cell) : nullptr;
        if (!element)
            continue;
        ++blocked;
        const std::string at = "ice block at " + CellText(cell->Pos());
        const Game::IceBlockElementView* shown = view->BlockViews().Find(element);
        const Game::M3GfxAnimation* root = shown ? shown->RootAnim() : nullptr;
        if (!root || !root->Display()->GetGameObject().ActiveInHierarchy())
            found.push_back(at + ": not shown");
        else if (!Near(root->Display()->LocalPosition(), Game::BoardView::GetLocalPosition(cell->Pos(), 0.5f, 0.5f)))
            found.push_back(at + ": its view stands elsewhere");
    }
    if (view->BlockViews().size() != blocked)
        found.push_back("ice block views: " + std::to_string(view->BlockViews().size()) + " for "
                        + std::to_string(blocked) + " blocks");
}

// The grass carpets against the grassed cells: the level-1 carpet covers
// every cell with grass, the level-2 one those of level 2, neither any other.
void CompareGrass(const Match3::BoardMech& board, const Match3::GrassMech* grass, const Game::GrassMechView* view,
                  std::vector<std::string>& found)
{
    if (!grass || !view)
        return;
    std::size_t covered[2] = {0, 0};
    for (const Match3::BoardCell* cell : board.cells) {
        if (!cell)
            continue;
        const Match3::GrassElement* element = cell->grassElement;
        const int level = element ? element->Level() : 0;
        for (const int carpet : {1, 2}) {
            const bool shown = view->BgView(carpet).Carpet().Covers(cell->Pos());
            if (level >= carpet)
                ++covered[carpet - 1];
            if (shown != (level >= carpet))
                found.push_back("grass at " + CellText(cell->Pos()) + ": level " + std::to_string(level) + " shown "
                                + (shown ? "with" : "without") + " the level-" + std::to_string(carpet) + " carpet");
        }
    }
    for (const int carpet : {1, 2})
        if (view->BgView(carpet).Carpet().ElementPoses().size() != covered[carpet - 1])
            found.push_back("grass carpet " + std::to_string(carpet) + ": "
                            + std::to_string(view->BgView(carpet).Carpet().ElementPoses().size()) + " cells for "
                            + std::to_string(covered[carpet - 1]) + " grassed");
}

// A one-object blocker's views against its elements, cell by cell: the
// view of each (viewOf the element at(cell)) shown at its cell's centre.
template <typename TElementAt, typename TViewOf>
void CompareCellBlockers(const Match3::BoardMech& board, const std::string& kind, TElementAt at, TViewOf viewOf,
                         std::vector<std::string>& found)
{
    for (const Match3::BoardCell* cell : board.cells) {
        const auto* model = cell ? at(*cell) : nullptr;
        if (!model)
            continue;
        const std::string where = kind + " at " + CellText(cell->Pos());
        const Game::SingleObjectBlockerView* shown = viewOf(*model);
        const Game::M3GfxAnimation* element = shown ? shown->Element() : nullptr;
        if (!element || !element->Display()->GetGameObject().ActiveInHierarchy())
            found.push_back(where + ": not shown");
        else if (shown->pos != cell->Pos()
                 || !Near(element->Display()->LocalPosition(),
                          Game::BoardView::GetLocalPosition(cell->Pos(), 0.5f, 0.5f)))
            found.push_back(where + ": its view stands elsewhere");
    }
}

// A kind of box's views against its boxes: one to a box, and none left for
// a box gone.
template <typename TMech, typename TView>
void CompareBoxes(const Match3::BoardMech& board, const TMech* boxes, const TView* view, const std::string& kind,
                  std::vector<std::string>& found)
{
    if (!boxes || !view)
        return;
    CompareCellBlockers(
        board, kind, [boxes](const Match3::BoardCell& cell) { return boxes->GetBoxAtCell(cell); },
        [view](const Match3::BaseBox& box) { return view->ViewOf(box); }, found);
    if (view->BoxViews().size() != boxes->Boxes().size())
        found.push_back(kind + " views: " + std::to_string(view->BoxViews().size()) + " for "
                        + std::to_string(boxes->Boxes().size()) + " boxes");
}

// A tile-slot blocker's views (sculptures, grass sacks): each shown in its
// cell.
template <typename TMech, typename TView>
void CompareSlotBlockers(const Match3::BoardMech& board, const TMech* mech, const TView* view, const std::string& kind,
                         std::vector<std::string>& found)
{
    if (!mech || !view)
        return;
    CompareCellBlockers(
        board, kind, [mech](const Match3::BoardCell& cell) { return mech->GetElementAtCell(cell); },
        [view](const auto& element) { return view->ViewOf(element); }, found);
}

// The jam's views against the jammed cells: the carpet covers each, with
// its bubbles, and no other.
void CompareJam(const Match3::BoardMech& board, const Match3::JamMech* jam, const Game::JamMechView* view,
                std::vector<std::string>& found)
{
    if (!jam || !view)
        return;
    std::size_t jammed = 0;
    for (const Match3::BoardCell* cell : board.cells) {
        if (!cell)
            continue;
        const bool has = jam->HasJamInCell(*cell);
        jammed += has ? 1 : 0;
        const std::string at = "jam at " + CellText(cell->Pos());
        if (view->BgView().Carpet().Covers(cell->Pos()) != has)
            found.push_back(at + (has ? ": not covered" : ": covered where the cell has none"));
        if (view->BubblesFxsByCell().count(cell) != (has ? 1u : 0u))
            found.push_back(at + (has ? ": no bubbles" : ": bubbles where the cell has none"));
    }
    if (view->BgView().Carpet().ElementPoses().size() != jammed)
        found.push_back("jam carpet: " + std::to_string(view->BgView().Carpet().ElementPoses().size()) + " cells for "
                        + std::to_string(jammed) + " jammed");
}

// The popcorn's views against the popcorn of the cells: a pack shown at
// the cell's centre, of the popcorn's level.
void ComparePopcorn(const Match3::BoardMech& board, const Match3::PopcornMech* popcorn,
                    const Game::PopcornMechView* view, std::vector<std::string>& found)
{
    if (!popcorn || !view)
        return;
    for (const Match3::BoardCell* cell : board.cells) {
        const Match3::Popcorn* element = cell ? popcorn->GetPopcornAtCell(*cell) : nullptr;
        if (!element)
            continue;
        const std::string at
            = "popcorn at " + CellText(cell->Pos()) + " (level " + std::to_string(element->Level()) + ")";
        const Game::PopcornView* shown = view->ViewOf(*element);
        const Game::M3GfxAnimation* pack = shown ? shown->Pack() : nullptr;
        if (!pack || !pack->Display()->GetGameObject().ActiveInHierarchy())
            found.push_back(at + ": not shown");
        else if (shown->ShownLevel() != element->Level())
            found.push_back(at + ": shown as level " + std::to_string(shown->ShownLevel()));
        else if (!Near(pack->Display()->LocalPosition(), Game::BoardView::GetLocalPosition(cell->Pos(), 0.5f, 0.5f)))
            found.push_back(at + ": its view stands elsewhere");
    }
}

// The goal panel against the round: the moves left, and each goal's count
// (done goals but collections show their tick).
void ComparePanel(Game::QuillmereLevelRound& round, std::vector<std::string>& found)
{
    const Game::LevelConditionPanel* panel = Game::LevelConditionPanel::ActiveInstance();
    if (!panel)
        return;
    if (const auto* turns = round.FindMech<Match3::TurnMech>()) {
        const std::string left = std::to_string(turns->TurnsCountBalance.LeftCount());
        if (panel->TurnsLabel().GetText() != left)
            found.push_back("moves: " + left + " shown as \"" + panel->TurnsLabel().GetText() + "\"");
    }
    const auto* goals = round.FindMech<Match3::GoalMech>();
    if (!goals)
        return;
    for (const Match3::Goal* goal : goals->RoundGoals()) {
        const Game::LevelConditionItem* item = panel->FindGoalItem(*goal);
        const int count
            = goal->Mode == Match3::GoalMode::Collect ? goal->Progress.CurrentCount : goal->Progress.LeftCount();
        const std::string what = goal->ToString() + " (" + std::to_string(count) + ")";
        if (!item) {
            found.push_back(what + ": not on the panel");
            continue;
        }
        const bool ticked = item->StatusIcon().ActiveSelf();
        const bool counted = item->CounterText().GetGameObject().ActiveSelf();
        if (goal->Mode != Match3::GoalMode::Collect && goal->IsComplete()) {
            if (!ticked || counted)
                found.push_back(what + ": done, shown as \"" + item->CounterText().GetText() + "\"");
            continue;
        }
        if (ticked)
            found.push_back(what + ": ticked before it is done");
        if (!counted || item->CounterText().GetText() != std::to_string(count))
            found.push_back(what + ": shown as \"" + item->CounterText().GetText() + "\"");
    }
}

// Every difference between the views and the round now.
std::vector<std::string> Differences(Game::Match3Scene& scene)
{
    std::vector<std::string> found;
    Game::QuillmereLevelRound& round = scene.LevelRound();
    if (const auto* board = round.FindMech<Match3::BoardMech>()) {
        const Game::LevelRoundView* views = scene.RoundView();
        CompareTiles(*board, round.FindMech<Match3::TvMech>(), views ? views->GetMechView<Game::TvMechView>() : nullptr,
                     found);
        CompareIce(*board, round.FindMech<Match3::IceMech>(), views ? views->GetMechView<Game::IceMechView>() : nullptr,
                   found);
        CompareIceBlocks(*board, round.FindMech<Match3::IceBlockMech>(),
                         views ? views->GetMechView<Game::IceBlockMechView>() : nullptr, found);
        CompareChains(*board, round.FindMech<Match3::ChainMech>(),
                      views ? views->GetMechView<Game::ChainMechView>() : nullptr, found);
        CompareGrass(*board, round.FindMech<Match3::GrassMech>(),
                     views ? views->GetMechView<Game::GrassMechView>() : nullptr, found);
        CompareJam(*board, round.FindMech<Match3::JamMech>(), views ? views->GetMechView<Game::JamMechView>() : nullptr,
                   found);
        CompareSlotBlockers(*board, round.FindMech<Match3::SculptMech>(),
                            views ? views->GetMechView<Game::SculptMechView>() : nullptr, "sculpture", found);
        CompareSlotBlockers(*board, round.FindMech<Match3::GrassSackMech>(),
                            views ? views->GetMechView<Game::GrassSackMechView>() : nullptr, "grass sack", found);
        ComparePopcorn(*board, round.FindMech<Match3::PopcornMech>(),
                       views ? views->GetMechView<Game::PopcornMechView>() : nullptr, found);
        CompareBoxes(*board, round.FindMech<Match3::BoxMech>(),
                     views ? views->GetMechView<Game::BoxMechView>() : nullptr, "box", found);
        CompareBoxes(*board, round.FindMech<Match3::ColorBoxMech>(),
                     views ? views->GetMechView<Game::ColorBoxMechView>() : nullptr, "colour box", found);
    }
    ComparePanel(round, found);
    return found;
}

// Nothing of the views still on its way: no tween playing, no action due
// on the views' timeline, no goal copy flying or reserved.
bool ViewsQuiet(Game::Match3Scene& scene)
{
    if (Engine::Tweens::TotalPlayingTweens() > 0 || scene.TimeLineScheduler().PendingCount() > 0)
        return false;
    const Game::GoalMechView* goalView = Game::GoalMechView::CurrentInstance();
    const auto* goals = scene.LevelRound().FindMech<Match3::GoalMech>();
    if (goalView && goals)
        for (const Match3::Goal* goal : goals->RoundGoals())
            if (goalView->FlyingCount(*goal) > 0)
                return false;
    return true;
}

// Frames until the views agree again, up to the limit: a difference that
// goes is a view still catching up by a way the rest's wait does not see
// (an animator's clip, a tile a bush is still eating); one that lasts is a
// fault.
int FramesUntilAgreed(AppHost& host, Game::Match3Scene& scene)
{
    int frames = 0;
    for (; frames < AGREE_FRAME_LIMIT && !Differences(scene).empty(); ++frames)
        host.App().StepFrame(FRAME);
    return frames;
}

struct RoundReport {
    int rests = 0;
    int frames = 0;
    // Rests whose views were still busy when the wait was cut off.
    int loud = 0;
    // Rests whose views differed at first and agreed within the limit.
    int caughtUp = 0;
    bool ended = false;
    // Each rest's differences, numbered by the rest.
    std::vector<std::string> differences;
};

// One round of the level played to its end by the bot seeded with seed,
// compared at each rest.
RoundReport PlayAndCompare(const std::string& levelFile, int seed)
{
    RoundReport report;
    const Match3::M3 engine;
    AppHost host(true, GameWindow::WIDTH, GameWindow::HEIGHT, FRAME);
    Quillmere::WindowFrames feed(host.App(), host.OwnInput(), true);
    host.App().AddListener(feed);
    Core::Juggler juggler(host.App());
    Core::Juggler::Execute();
    const Engine::SceneDriver sceneDriver(host.App());
    const Engine::PhysicsDriver physicsDriver(host.App());
    Quillmere::WindowFrames update(host.App(), nullptr, false);
    GameWindow::Options options;
    options.levelFile = levelFile;
    options.seed = seed;
    Engine::Random::InitState(static_cast<std::uint32_t>(seed));
    {
        GameWindow window(options, host.Input());
        window.Start();
        feed.SetWindow(&window);
        update.SetWindow(&window);
        host.App().AddListener(update);
        Quillmere::ScriptBot bot(window.Scene(), seed);
        bool comparedHere = false;
        for (int frame = 0; frame < ROUND_FRAME_LIMIT; ++frame) {
            Game::QuillmereLevelRound& round = window.Scene().LevelRound();
            const auto* finish = round.FindMech<Match3::FinishMech>();
            if (finish && finish->RoundFinishReason()) {
                report.ended = true;
                break;
            }
            const bool atRest = !round.TimeLine().HasTasks() && Quillmere::ScriptBot::PlayerMayAct(window.Scene());
            if (!atRest)
                comparedHere = false;
            if (atRest && !comparedHere) {
                int quietFrames = 0;
                for (; quietFrames < QUIET_FRAME_LIMIT && (quietFrames < 2 || !ViewsQuiet(window.Scene()));
                     ++quietFrames)
                    host.App().StepFrame(FRAME);
                if (quietFrames == QUIET_FRAME_LIMIT)
                    ++report.loud;
                comparedHere = true;
                ++report.rests;
                std::vector<std::string> found = Differences(window.Scene());
                if (!found.empty() && FramesUntilAgreed(host, window.Scene()) < AGREE_FRAME_LIMIT) {
                    ++report.caughtUp;
                    if (std::getenv("QM_AGREEMENT_VERBOSE"))
                        for (const std::string& line : found)
                            std::fprintf(stderr, "  rest %d, caught up: %s\n", report.rests, line.c_str());
                    found.clear();
                }
                for (const std::string& line : found)
                    report.differences.push_back("rest " + std::to_string(report.rests) + ": " + line);
            }
            bot.Update();
            host.App().StepFrame(FRAME);
            report.frames = frame;
        }
        host.App().RemoveListener(update);
        host.App().Quit();
    }
    host.App().RemoveListener(feed);
    return report;
}

class ViewModelAgreementTest : public ::testing::Test {
protected:
    const TestSupport::DataFolder data;

    void SetUp() override
    {
        Core::AudioController::ResetForTests();
        Core::Juggler::ResetForTests();
    }
    void TearDown() override
    {
        Core::AssetsHelper::ResetForTests();
        Core::AudioController::ResetForTests();
        Core::Juggler::ResetForTests();
    }
    static std::string LevelPath(const std::string& name)
    {
        return (std::filesystem::path(QM_SOURCE_DIR) / "content" / "levels" / name).string();
    }
    void Expect(const std::string& level, int seed)
    {
        const RoundReport report = PlayAndCompare(LevelPath(level), seed);
        // The game makes one window a process; these make one a round.
        TearDown();
        std::fprintf(stderr, "agreement: %s seed %d: %d rests (%d loud, %d caught up), %d frames, %zu differences\n",
                     level.c_str(), seed, report.rests, report.loud, report.caughtUp, report.frames,
                     report.differences.size());
        EXPECT_TRUE(report.ended) << level << " seed " << seed << " did not end";
        EXPECT_GT(report.rests, 0) << level << " seed " << seed;
        std::ostringstream text;
        for (std::size_t i = 0; i < report.differences.size() && i < 20; ++i)
            text << "\n  " << report.differences[i];
        EXPECT_TRUE(report.differences.empty()) << level << " seed " << seed << ":" << text.str();
    }
};

std::vector<std::string> ShippedLevels()
{
    std::vector<std::string> names;
    if (const char* chosen = std::getenv("QM_AGREEMENT_LEVELS")) {
        std::stringstream list(chosen);
        for (std::string name; std::getline(list, name, ',');)
            if (!name.empty())
                names.push_back(name);
        return names;
    }
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(QM_SOURCE_DIR) / "content" / "levels"))
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Rounds in which the water stepped back against its goal before a goal
// tile flew: the counter then stayed one above the goal's count.
TEST_F(ViewModelAgreementTest, TheWaterGoalsCounterFollowsTheWaterBothWays)
{
    for (const int seed : {6, 18})
        Expect("water-8x8.json", seed);
}

TEST_F(ViewModelAgreementTest, DISABLED_EveryShippedLevel)
{
    const char* seedsText = std::getenv("QM_AGREEMENT_SEEDS");
    const int seeds = seedsText ? std::max(1, std::atoi(seedsText)) : 20;
    for (const std::string& level : ShippedLevels())
        for (int seed = 1; seed <= seeds; ++seed)
            Expect(level, seed);
}

} // namespace ViewModelAgreementTests
