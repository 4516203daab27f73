/*
 * Shows the water's level on the board and moves it when the mech's water row changes. PerformLoad
 * creates a clip object holding the line, the fill and the bubbles, puts them at the bottom edge
 * and starts the first rise. ChangeLevel tweens the line's position and the fill's height
 * together, and UpdateM3, run through the juggler, puts the line to rest when the fill has reached
 * its target. The cached bottom row and left offset are shared by the placing methods.
 * PerformClear undoes the load, and the order of its steps matters.
 */
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"
#include "Engines/Match3/Models/Mechs/Water/WaterTile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterLineController.h"
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Render/RectClip.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"

#include <cmath>

namespace Norvellan::Game {

namespace {
// Gives null until the block is initialised as well, because its getters dereference pools that
// exist only after that.
WaterMechGfx* WaterGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx && gfx->mechs().water && gfx->mechs().water->IsInitialized() ? gfx->mechs().water.get() : nullptr;
}

// Falls back to 0 when there is no scene or no board camera, so the water is then placed relative
// to x = 0.
float WaterViewBoardCameraX()
{
    const Match3Scene* scene = Match3Scene::Instance();
    const Engine::SceneCamera* camera = scene ? scene->References().boardCamera : nullptr;
    return camera ? camera->GetTransform().Position().x : 0.0f;
}

// To 5 decimals, halves to even, as the line's rest check compares.
float WaterViewRounded(float value)
{
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100000.0) / 100000.0);
}
} // namespace

// Covers a view destroyed while still registered, which would leave the juggler with a dangling
// pointer. After PerformClear the flag is false and nothing happens here.
WaterMechView::~WaterMechView()
{
    if (_inJuggler)
        if (M3Juggler* juggler = M3Juggler::Instance())
            juggler->Remove(this);
}

// Turns a water row into the fill's y scale. The height is the number of rows from the bottom edge
// up to the water row plus a fixed padding: with the bottom edge at 9, water row 6 covers 3 cells.
// At row 9 the padding alone remains.
float WaterMechView::FillScaleForRow(int waterRow) const
{
    return (static_cast<float>(_maxEnabledRowOnBoard - waterRow) * BoardView::CELL_SIZE + WATER_PADDING) * 100.0f
           / WATER_IMAGE_SIZE;
}

void WaterMechView::PerformLoad()
{
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->ChangeMaskCameraActiveSelf(true);
    // The flag keeps a repeated load from adding the view twice.
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && !_inJuggler) {
        juggler->Add(this);
        _inJuggler = true;
    }
    _subscription = _mech->listeners.Subscribe(*this);
    // Has to be known before PrepareWater and ChangeLevel, which measure the water from this row.
    _maxEnabledRowOnBoard = _mech->MaxEnabledRowOnBoard();
    if (WaterMechGfx* gfx = WaterGfx()) {
        _clip = Engine::GameObject::Create("WaterClip", ElementViewKit::BackLayer());
        if (LevelRoundView* roundView = LevelRoundView::Instance()) {
            // The field's sides and bottom: the body reaching on under the
            // frame would be drawn over it.
            const Match3Core::GridRect area = roundView->Board().BoardArea();
            const float cell = BoardView::CELL_SIZE;
            // Rows run downwards while y runs upwards, so the bottom is negative: an area starting
            // at row 0 with 9 rows ends 9 cells below the origin.
            const float bottom = -static_cast<float>(area.row + area.rowCount) * cell;
            _clip->AddComponent<Engine::RectClip>()->SetLocalRect(
                {static_cast<float>(area.col) * cell, bottom, static_cast<float>(area.colCount) * cell,
                 WATER_CLIP_HEIGHT});
        }
        Engine::Transform* back = &_clip->GetTransform();
        _waterLineView = gfx->CreateWaterLine(back);
        _water = gfx->CreateWaterFill(back);
        _lineController = _waterLineView->GetComponent<WaterLineController>();
        // Uses the clip, line, fill and controller without checking them, so it comes after all
        // four are set.
        PrepareWater();
    }
    // Runs without the art too. The tiles still get their entrance, while ChangeLevel returns at
    // once because there is no line or fill.
    ShowTilesAtLoad();
}

void WaterMechView::PrepareWater()
{
    WaterMechGfx* gfx = WaterGfx();
    const float bottomY = -static_cast<float>(_maxEnabledRowOnBoard) * BoardView::CELL_SIZE;
    // The body starts empty: its scale for the bottom edge itself.
    _water->GetTransform().SetLocalScale({WATER_SIZE, FillScaleForRow(_maxEnabledRowOnBoard), 0.0f});
    // Records the bottom edge as the line's row, so that the first Play to a smaller row counts as
    // a rise and shows the up effect.
    _lineController->Prepare(_maxEnabledRowOnBoard);
    for (int c = 0; c < BUBBLE_COUNT; ++c) {
        M3GfxAnimation* bubble = gfx->GetWaterBubble(&_clip->GetTransform());
        bubble->Display()->SetPosition({static_cast<float>(c + 1) * BoardView::CELL_SIZE, bottomY, 0.0f});
        waterBubbles.push_back(bubble);
        bubble->PlayLoop();
    }
    // Works out _leftOffset and sets the line at the current water row. The line is therefore
    // moved back to the bottom edge afterwards; in the reverse order the first rise would have no
    // distance to cover.
    PlaceWater();
    // The line rises from the bottom edge.
    _waterLineView->GetTransform().SetPosition({_leftOffset, bottomY, 0.0f});
    _water->GetTransform().SetPosition(
        {_leftOffset, -(static_cast<float>(_maxEnabledRowOnBoard) + 0.2f) * BoardView::CELL_SIZE, 1.0f});
}

// Places everything afresh from the camera's x and the mech's current row, without any animation.
// The line keeps its own z.
void WaterMechView::PlaceWater()
{
    _leftOffset = WaterViewBoardCameraX() - 6.16f + LEFT_PADDING;
    const float bottomY = -static_cast<float>(_maxEnabledRowOnBoard) * BoardView::CELL_SIZE;
    for (std::size_t c = 0; c < waterBubbles.size(); ++c)
        waterBubbles[c]->Display()->SetPosition(
            {static_cast<float>(c + 1) * BoardView::CELL_SIZE + _leftOffset, bottomY, 0.0f});
    if (_water)
        _water->GetTransform().SetPosition(
            {_leftOffset, -(static_cast<float>(_maxEnabledRowOnBoard) + 0.2f) * BoardView::CELL_SIZE, 1.0f});
    if (_waterLineView) {
        Engine::Vector3 line = _waterLineView->GetTransform().Position();
        _waterLineView->GetTransform().SetPosition(
            {_leftOffset, -static_cast<float>(_mech->CurrentWaterRow()) * BoardView::CELL_SIZE, line.z});
    }
}

// Follows the board camera sideways and leaves y and z alone, so a level change in progress keeps
// its height.
void WaterMechView::UpdateWaterPosition()
{
    const float left = WaterViewBoardCameraX() - 6.16f + LEFT_PADDING;
    // The stored offset is not updated here, so tiny drifts add up until they pass the threshold
    // and are then applied together.
    if (std::abs(left - _leftOffset) < 1e-5f)
        return;
    const float shift = left - _leftOffset;
    _leftOffset = left;
    // Bubbles stand in different columns and are shifted by the difference. The fill and the line
    // both start at the left offset and simply take the new value.
    for (M3GfxAnimation* bubble : waterBubbles) {
        Engine::Vector3 at = bubble->Display()->Position();
        bubble->Display()->SetPosition({at.x + shift, at.y, at.z});
    }
    for (Engine::GameObject* object : {_water, _waterLineView})
        if (object) {
            Engine::Vector3 at = object->GetTransform().Position();
            object->GetTransform().SetPosition({left, at.y, at.z});
        }
}

void WaterMechView::ShowTilesAtLoad()
{
    const LevelRoundView* roundView = LevelRoundView::Instance();
    const QuillmereLevelRound* round = roundView ? roundView->LevelRound() : nullptr;
    const auto* progression = round ? round->View().FindMech<Match3::ProgressionMech>() : nullptr;
    const auto* board = round ? round->View().FindMech<Match3::BoardMech>() : nullptr;
    // The tiles' entrance is played on boards with exactly one page. In other cases, or without a
    // board, just the water moves, with the duration for paged loads.
    if (!progression || progression->PageCount() != 1 || !board) {
        ChangeLevel(PAGED_LOAD_CHANGE_TIME);
        return;
    }
    const TilesView* tiles = TilesView::Instance();
    const int rowCount = board->Area().rowCount;
    const int waterRow = _mech->CurrentWaterRow();
    for (Match3::Tile* tile : board->Tiles()) {
        // The static_cast relies on fixedCell pointing to a BoardCell; a tile without a cell is
        // skipped.
        const auto* cell = static_cast<const Match3::BoardCell*>(tile->fixedCell);
        if (!cell || !roundView->TestTileMobilityAllowedAtCell(*cell))
            continue;
        TileView* tileView = tiles ? tiles->GetTileViewByModel(*tile) : nullptr;
        if (!tileView)
            continue;
        const int r = cell->Pos().row;
        // Tiles above the water land later the further they are from it: row 2 over water row 5
        // gets 3 * 0.1 + 1 = 1.3. Tiles in the water share a range by height: with 9 rows, the
        // bottom row 8 gets 0, row 7 gets 0.25 and row 5 gets 0.75, with 0.25 as the second value.
        // A row in this branch lies between waterRow and rowCount - 1, so the divisor is at least
        // 1.
        if (r < waterRow)
            tileView->ShowDelayedLanding(static_cast<float>(waterRow - r) * 0.1f + 1.0f);
        else
            tileView->ShowFloatingUp(static_cast<float>(rowCount - 1 - r) / static_cast<float>(rowCount - waterRow),
                                     1.0f / static_cast<float>(rowCount - waterRow));
    }
    ChangeLevel(LOAD_CHANGE_TIME);
}

void WaterMechView::WaterLevelChange()
{
    ChangeLevel(POSITION_CHANGE_TIME);
}

// Starts the move to the mech's current row from wherever the line and fill are at that moment, so
// a change arriving in mid move carries on from there.
void WaterMechView::ChangeLevel(float duration)
{
    if (!_lineController || !_water)
        return;
    const int waterRow = _mech->CurrentWaterRow();
    _lineController->Play(waterRow);
    // The old sequence has to end first, or two sequences would write to the same line and fill.
    if (_sequence)
        _sequence->Kill(false);
    M3TweenManager* manager = M3TweenManager::Instance();
    if (!manager)
        return;
    _sequence = manager->GetNewSequence();
    Engine::Transform& line = _waterLineView->GetTransform();
    const Engine::Vector3 from = line.Position();
    const Engine::Vector3 to{_leftOffset, -static_cast<float>(waterRow) * BoardView::CELL_SIZE, from.z};
    // The getter and setter hold a reference to the line's transform, so the sequence must be
    // killed before the line is destroyed.
    auto move = Engine::Tweens::To<Engine::Vector3>([&line] { return line.Position(); },
                                                    [&line](Engine::Vector3 v) { line.SetPosition(v); }, to, duration);
    move->SetEase(Engine::EEase::Linear);
    move->SetId("WaterMechView::ChangeLevel");
    _sequence->Insert(0.0f, move);
    Engine::Transform& fill = _water->GetTransform();
    const float targetScale = FillScaleForRow(waterRow);
    // Only y is tweened; x and z are read back on each step and kept.
    auto grow = Engine::Tweens::To<float>([&fill] { return fill.LocalScale().y; },
                                          [&fill](float y) {
                                              Engine::Vector3 s = fill.LocalScale();
                                              fill.SetLocalScale({s.x, y, s.z});
                                          },
                                          targetScale, duration);
    grow->SetEase(Engine::EEase::Linear);
    grow->SetId("WaterMechView::ChangeLevel(2)");
    // Both tweens start at 0 with the same duration and linear ease, which keeps the line level
    // with the top of the fill.
    _sequence->Insert(0.0f, grow);
    ElementViewKit::PlaySound(to.y > from.y ? "water_up" : "water_down");
}

// Compares the fill's height with its target instead of waiting for the tween to report its end.
// Stop clears the playing flag, so the check is idle until the next ChangeLevel.
void WaterMechView::UpdateM3()
{
    if (!_lineController || !_lineController->IsPlaying() || !_water)
        return;
    const float present = WaterViewRounded(_water->GetTransform().LocalScale().y);
    const float target = WaterViewRounded(FillScaleForRow(_mech->CurrentWaterRow()));
    if (std::abs(present - target) < STOP_SCALE_DISTANCE)
        _lineController->Stop();
}

void WaterMechView::KillTile(Match3::WaterTile& tile)
{
    const TilesView* tiles = TilesView::Instance();
    // A missing TilesView or tile view becomes a null pointer, which dynamic_cast passes on as
    // null, so the burst is simply left out.
    if (auto* tileView = dynamic_cast<WaterTileView*>(tiles ? tiles->GetTileViewByModel(tile) : nullptr))
        tileView->ShowBlowEffect(0.1f);
}

std::shared_ptr<const Engine::Sprite> WaterMechView::GetSpriteForGoalElement(const GoalElement& element) const
{
    // An element that is not a water tile gives null here, and the same holds for the effect
    // below.
    const auto* tile = element.As<Match3::WaterTile>();
    const WaterMechGfx* gfx = WaterGfx();
    return tile && gfx ? gfx->GetSprite(tile->waterDir, tile->ColorId()) : nullptr;
}

M3GfxAnimation* WaterMechView::GetEffectForGoalElement(const GoalElement& element,
                                                       Engine::Transform* parentTransform) const
{
    const auto* tile = element.As<Match3::WaterTile>();
    WaterMechGfx* gfx = WaterGfx();
    return tile && gfx ? gfx->GetGoalEffect(tile->waterDir, tile->ColorId(), parentTransform) : nullptr;
}

const Match3::Goal* WaterMechView::FindGoalForTileFly(const Match3::Tile& tile) const
{
    const auto* water = dynamic_cast<const Match3::WaterTile*>(&tile);
    const Match3::Goal* goal = _mech ? _mech->MainGoal() : nullptr;
    // The goal's SubId holds a water direction id, so a tile matches only if it pushes the water
    // the way the goal asks. With an UP goal, a DOWN tile gets null.
    return water && goal && goal->SubId == water->waterDir.Id() ? goal : nullptr;
}

std::shared_ptr<const Engine::Sprite> WaterMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const Match3::Goal* goal = _mech ? _mech->MainGoal() : nullptr;
    if (!goal)
        return nullptr;
    // The picture follows the mech's main goal, not the goal passed in: its direction's name is
    // appended to "water_".
    return ElementViewKit::PanelSprite("water_" + std::string(Match3Core::GridDir::FromId(goal->SubId).Name()));
}

void WaterMechView::PerformClear()
{
    // Comes first because the tweens hold references to the transforms of the line and fill, which
    // are destroyed below.
    if (_sequence)
        _sequence->Kill(false);
    _sequence.reset();
    // Stop may still schedule the hiding of the up effect. That action does nothing once the line
    // has been destroyed.
    if (_lineController)
        _lineController->Stop();
    _lineController = nullptr;
    // Goes through pointers to the members so that the members themselves are nulled, not copies
    // of them.
    for (Engine::GameObject** object : {&_waterLineView, &_water})
        if (*object) {
            Engine::Object::Destroy(*object);
            *object = nullptr;
        }
    _subscription.Reset();
    if (_inJuggler)
        if (M3Juggler* juggler = M3Juggler::Instance())
            juggler->Remove(this);
    _inJuggler = false;
    // The bubbles belong to a pool but were requested with the clip as parent, so they are
    // released before the clip is destroyed.
    for (M3GfxAnimation* bubble : waterBubbles)
        bubble->Release();
    waterBubbles.clear();
    if (_clip) {
        Engine::Object::Destroy(_clip);
        _clip = nullptr;
    }
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->ChangeMaskCameraActiveSelf(false);
}

} // namespace Norvellan::Game
