/*
 * Keeps the pipes' pooled pieces in step with the model: one map holds the segment of each edge,
 * the other the piece of each drawn joint. PerformLoad subscribes, places the segments and then
 * the joints. After that, the model's events swap or remove single pieces, and PerformClear
 * releases what is left. An edge or joint without an entry has no piece, so events about it change
 * no picture.
 */
#include "Game/Scenes/Match3/Views/Mechs/Pipe/PipeMechView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Pipe/PipeMechGfx.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
PipeMechGfx* PipeGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().pipe.get() : nullptr;
}

Engine::Transform* PipeLayer()
{
    const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers();
    return layers ? layers->fig2 : nullptr;
}

Engine::Transform* PipeBlowLayer()
{
    const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers();
    return layers ? layers->explosion.fx : nullptr;
}
} // namespace

void PipeMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    PipeMechGfx* gfx = PipeGfx();
    if (!gfx)
        return;
    for (const Match3Core::GridEdge& edge : _mech->PipeEdges()) {
        M3GfxImage* segment = gfx->GetElement(PipeLayer());
        Engine::Transform& display = *segment->Display();
        // The segment template lies flat, so a HOR edge needs no turn and sits at (0, 0.5) from
        // its AdjCell2. Any other edge is turned by 90 degrees and sits at (0.5, 0).
        if (edge.Orient() == Match3Core::GridOrient::HOR) {
            display.SetLocalPosition(BoardView::GetLocalPosition(edge.AdjCell2(), 0.0f, 0.5f));
            display.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        } else {
            display.SetLocalPosition(BoardView::GetLocalPosition(edge.AdjCell2(), 0.5f, 0.0f));
            display.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        }
        _viewsElementByEdge.Set(edge, segment);
    }
    UpdateJoints();
}

void PipeMechView::UpdateJoints()
{
    PipeMechGfx* gfx = PipeGfx();
    const BoardView* board = BoardView::Instance();
    if (!gfx || !board)
        return;
    for (const Match3Core::GridNode& node : board->BoardArea().Nodes()) {
        const Match3::Joint* joint = _mech->JointAt(node);
        // Codes 0, 1, 2, 4 and 8 are passed over, having fewer than two pipe ends. Code 5 is drawn
        // because it is odd, 10 because it is above 8, and 6 by its own test.
        if (!joint || !IsJointDrawn(joint->type->code))
            continue;
        M3GfxImage* piece = gfx->GetJoint(PipeLayer(), joint->type->code);
        piece->Display()->SetLocalPosition(BoardView::GetLocalPosition(node));
        _jointViewsByJoint.Set(joint, piece);
    }
}

void PipeMechView::OnJointChanged(Match3::Joint& joint)
{
    M3GfxImage* const* found = _jointViewsByJoint.Find(&joint);
    if (!found)
        return;
    M3GfxImage* old = *found;
    // The position is copied while the old piece is still held; once released, the piece may be
    // reused and moved elsewhere.
    const Engine::Vector3 position = old->Display()->LocalPosition();
    // Going back before the new piece is taken, the old one is free for the pool to hand out
    // again.
    old->Release();
    const int code = joint.type->code;
    PipeMechGfx* gfx = PipeGfx();
    if (!IsJointDrawn(code) || !gfx) {
        // A joint falling from code 3 to 1 has one pipe end left, so it loses its entry. Otherwise
        // the map would keep a released piece, and PerformClear would release it again.
        _jointViewsByJoint.Remove(&joint);
        return;
    }
    M3GfxImage* piece = gfx->GetJoint(PipeLayer(), code);
    piece->Display()->SetLocalPosition(position);
    _jointViewsByJoint.Set(&joint, piece);
}

void PipeMechView::OnPipeDestroy(const Match3Core::GridEdge& edge)
{
    M3GfxImage* const* found = _viewsElementByEdge.Find(edge);
    if (found) {
        M3GfxImage* segment = *found;
        if (PipeMechGfx* gfx = PipeGfx()) {
            M3GfxAnimation* blow = gfx->GetBlowEffect(PipeBlowLayer());
            blow->Display()->SetLocalPosition(segment->Display()->Position());
            blow->PlayOnceAndRelease(0.0f);
        }
        // The burst has read the segment's position by now, so the segment can go back to its
        // pool.
        segment->Release();
        _viewsElementByEdge.Remove(edge);
    }
    // The sound stands outside the lookup, so it plays even for an edge that had no segment.
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->PlayLevelClip("pipe_destroy", 1.0f, false, Core::AudioController::EType::Sound);
}

void PipeMechView::ClearJoints()
{
    for (auto& [joint, piece] : _jointViewsByJoint)
        piece->Release();
    _jointViewsByJoint.Clear();
}

void PipeMechView::PerformClear()
{
    // Unsubscribing first keeps a model event from finding pieces that are already released but
    // still in the maps.
    _subscription.Reset();
    for (auto& [edge, segment] : _viewsElementByEdge)
        segment->Release();
    _viewsElementByEdge.Clear();
    ClearJoints();
}

} // namespace Norvellan::Game
