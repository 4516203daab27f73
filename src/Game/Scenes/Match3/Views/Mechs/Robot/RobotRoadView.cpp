/*
 * Lays out the road pieces and takes them off as robots walk. Load goes through the roads cell by
 * cell, and AddElement turns the directions into and out of a cell into an index in a table that
 * the constructor fills. The chosen variant is kept with the placed object, so ShowElementRemoving
 * can pose the animated copy like the resting piece. The map from cell to element links these
 * steps, and Clear empties it.
 */
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotRoadView.h"

#include "Core/Log.h"
#include "Core/Quaternion.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Robot/Robot.h"
#include "Engines/Match3/Models/Mechs/Robot/RobotMech.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Object.h"
#include "Scene/Transform.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {
RobotMechGfx* RobotRoadGfx()
{
    RobotMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::robot>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}

std::string RobotRoadCellText(const Match3::BoardCell& cell)
{
    return cell.Pos().ToString();
}
} // namespace

// Direction ids run ZERO 0, RIGHT 1, DOWN 2, LEFT 3, UP 4. Entering RIGHT and leaving DOWN gives 5
// x 1 + 2 = 7, a bend with flipY and a quarter turn: the picture is open at the bottom and left,
// the flip makes that top and left, and the turn makes it left and bottom, which is the way this
// road runs. Pairs that turn straight back keep the default NO_PIECE.
RobotRoadView::RobotRoadView()
{
    using Info = RoadElementVariantInfo;
    constexpr float P = PAD;
    // Row 5 x enter + leave; the pictures are drawn for a road going up
    // (straight, end) and for one entering from below and leaving left (bend).
    _roadElementVariantInfos = {{
        Info{},                                 // ZERO ZERO
        Info{0, false, true, true, P, 0.0f},    // ZERO RIGHT
        Info{0, false, true, false, 0.0f, -P},  // ZERO DOWN
        Info{0, false, false, true, -P, 0.0f},  // ZERO LEFT
        Info{0, false, false, false, 0.0f, P},  // ZERO UP
        Info{2, false, true, true, 0.0f, 0.0f}, // RIGHT ZERO
        Info{0, false, true, true, P, 0.0f},    // RIGHT RIGHT
        Info{1, false, true, true, 0.0f, -P},   // RIGHT DOWN
        Info{},                                 // RIGHT LEFT
        Info{1, true, true, true, 0.0f, P},     // RIGHT UP
        Info{2, false, true, false, 0.0f, 0.0f}, // DOWN ZERO
        Info{1, true, true, false, P, 0.0f},    // DOWN RIGHT
        Info{0, false, true, false, 0.0f, -P},  // DOWN DOWN
        Info{1, false, true, false, -P, 0.0f},  // DOWN LEFT
        Info{},                                 // DOWN UP
        Info{2, false, false, true, 0.0f, 0.0f}, // LEFT ZERO
        Info{},                                 // LEFT RIGHT
        Info{1, false, false, true, 0.0f, -P},  // LEFT DOWN
        Info{0, false, false, true, -P, 0.0f},  // LEFT LEFT
        Info{1, true, false, true, 0.0f, P},    // LEFT UP
        Info{2, false, false, false, 0.0f, 0.0f}, // UP ZERO
        Info{1, true, false, false, P, 0.0f},   // UP RIGHT
        Info{},                                 // UP DOWN
        Info{1, false, false, false, -P, 0.0f}, // UP LEFT
        Info{0, false, false, false, 0.0f, P},  // UP UP
    }};
}

RobotRoadView::~RobotRoadView()
{
    Clear();
}

void RobotRoadView::Load(const Match3::RobotMech& mech)
{
    _mech = &mech;
    // Index 0 is skipped because a piece needs a cell before it to tell the entering direction; a
    // road of one cell or none adds nothing. Call Clear before loading again, since a cell still
    // in the map is refused.
    for (const Match3::Robot* robot : mech.Robots())
        for (int i = 1; i < static_cast<int>(robot->roadCells.size()); ++i)
            AddElement(*robot, i);
}

// roadCellIndex must lie between 1 and the road's last index, because the cell before it is read
// without a check.
void RobotRoadView::AddElement(const Match3::Robot& robot, int roadCellIndex)
{
    RobotMechGfx* gfx = RobotRoadGfx();
    Engine::Transform* layer = ElementViewKit::BackLayer();
    if (!gfx || !layer)
        return;
    const auto& road = robot.roadCells;
    const auto i = static_cast<std::size_t>(roadCellIndex);
    const Match3::BoardCell& cell = *road[i];
    const Match3Core::GridDir enter = Match3Core::GridDir::FromTo(road[i - 1]->Pos(), cell.Pos());
    // The last cell has no way out, and ZERO selects the end piece: entering UP gives 5 x 4 + 0 =
    // 20, the end picture unturned.
    const Match3Core::GridDir leave =
        i + 1 < road.size() ? Match3Core::GridDir::FromTo(cell.Pos(), road[i + 1]->Pos()) : Match3Core::GridDir::ZERO;
    // The level data keeps to the table and to one piece a cell; a road that
    // does not is drawn without the piece.
    const int index = 5 * enter.Id() + leave.Id();
    // The direction tests come first and short-circuit, so the unchecked table lookup is not made
    // for a direction they reject. The lookup then catches a road that doubles back, such as RIGHT
    // then LEFT at index 8.
    if (!enter.IsMain() || (leave.Id() != 0 && !leave.IsMain())
        || VariantInfo(index).spriteIndex == NO_PIECE) {
        Engine::Log::Error("robot road " + std::to_string(robot.idx) + ": no piece for entering " + enter.ToString()
                           + " and leaving " + leave.ToString() + " at " + RobotRoadCellText(cell));
        return;
    }
    // The first piece in a cell wins. Overwriting its entry would lose the pointer through which
    // that object is later destroyed.
    if (_elementsByCell.count(&cell)) {
        Engine::Log::Error("robot road " + std::to_string(robot.idx) + ": " + RobotRoadCellText(cell)
                           + " has a road piece already");
        return;
    }
    const RoadElementVariantInfo& info = VariantInfo(index);
    Engine::GameObject* piece = gfx->InstantiateStaticRoadElement(layer);
    if (auto* renderer = piece->GetComponent<Engine::SpriteRenderer>()) {
        renderer->SetSprite(gfx->GetRoadElementSprite(info.spriteIndex));
        renderer->SetFlipX(info.flipX);
        renderer->SetFlipY(info.flipY);
    }
    Engine::Transform& transform = piece->GetTransform();
    // The row fraction grows downwards, so padY is subtracted: a padY of -0.12 puts the piece at
    // 0.62 of the cell's height, below the centre.
    transform.SetLocalPosition(BoardView::GetLocalPosition(cell.Pos(), 0.5f - info.padY, 0.5f + info.padX, 0.0f));
    transform.SetLocalEulerAngles({0.0f, 0.0f, info.rot ? 90.0f : 0.0f});
    // The variant's address can be kept because the table is a member that does not change after
    // construction.
    _elementsByCell[&cell] = RoadElement{&info, piece};
}

void RobotRoadView::ShowElementRemoving(const Match3::BoardCell& targetCell)
{
    const auto found = _elementsByCell.find(&targetCell);
    // A cell drawn without its piece, or one taken off already.
    if (found == _elementsByCell.end() || !found->second.staticView)
        return;
    RoadElement& element = found->second;
    // The entry stays in the map with an empty pointer, so a second call for the cell returns
    // early and ElementCount does not fall.
    Engine::GameObject* piece = std::exchange(element.staticView, nullptr);
    // The pose has to be read before the piece is destroyed; the animated copy takes it over.
    const Engine::Vector3 position = piece->GetTransform().LocalPosition();
    const Engine::Quaternion rotation = piece->GetTransform().LocalRotation();
    // The piece goes before the art is checked, so the cell is emptied even when no animation can
    // be shown.
    Engine::Object::Destroy(piece);
    RobotMechGfx* gfx = RobotRoadGfx();
    Engine::Transform* layer = ElementViewKit::BackLayer();
    if (!gfx || !layer)
        return;
    const RoadElementVariantInfo& info = *element.variantInfo;
    M3GfxAnimation* anim = gfx->GetRoadElementAnim(info.spriteIndex, layer);
    Engine::Transform& display = *anim->Display();
    // The animated copy is mirrored by negative scale in place of the renderer's flips. Scale also
    // acts before the rotation, so one variant gives the same picture both ways.
    display.SetLocalScale({info.flipX ? -1.0f : 1.0f, info.flipY ? -1.0f : 1.0f, 1.0f});
    display.SetLocalPosition(position);
    display.SetLocalRotation(rotation);
    anim->PlayOnceAndRelease(OFF_STATE);
}

// Destroys the pieces still resting; those already taken off have an empty pointer and are passed
// over. The destructor relies on this too.
void RobotRoadView::Clear()
{
    for (auto& [cell, element] : _elementsByCell)
        if (Engine::GameObject* piece = std::exchange(element.staticView, nullptr))
            Engine::Object::Destroy(piece);
    _elementsByCell.clear();
    _mech = nullptr;
}

const RobotRoadView::RoadElement* RobotRoadView::FindElement(const Match3::BoardCell& cell) const
{
    const auto found = _elementsByCell.find(&cell);
    return found == _elementsByCell.end() ? nullptr : &found->second;
}

} // namespace Norvellan::Game
