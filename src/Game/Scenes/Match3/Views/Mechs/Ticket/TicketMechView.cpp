/*
 * Turns the ticket mech's notices into pictures. Each tape gets a view at load, and each transfer
 * takes the animation out of the scissors tile's view and gives it to a pooled fly view, filed
 * under the cutting line it heads for. Later notices name only the line, which leads back to the
 * fly view; the cut start also goes to the tape's view, and the cut finish ends the fly view's
 * use. The rest supplies the goal's ticket image, its fade and its panel sprite.
 */
#include "Game/Scenes/Match3/Views/Mechs/Ticket/TicketMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Ticket/TicketTape.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/ScissorsFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/ScissorsTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/TicketMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Image.h"

namespace Norvellan::Game {

namespace {
// Null until the ticket art is initialised, as its getters need the pools made there.
TicketMechGfx* TicketGfx()
{
    TicketMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::ticket>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}
} // namespace

TicketMechView::TicketMechView() = default;
TicketMechView::~TicketMechView() = default;

void TicketMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    TicketMechGfx* gfx = TicketGfx();
    const auto* layers = Match3Scene::CurrentBoardLayers();
    // Without art, layers or a pool context no tape views are made. The subscription stands all
    // the same, so the handlers check each lookup for null.
    if (!gfx || !layers || !M3PoolContext::Instance())
        return;
    for (const Match3::TicketTape* tape : _mech->TicketTapes())
        _ticketTapeViewsByModel.emplace(tape, std::make_unique<TicketTapeView>(*gfx, *tape, layers->fig1, *_mech));
    // Made once and kept by PerformClear, so later rounds use the same pool.
    if (!_scissorsFlyViewPool)
        _scissorsFlyViewPool = std::make_unique<ScissorsFlyViewPool>();
    _scissorsFlyViewPool->Populate(FLY_VIEW_POOL_COUNT);
}

void TicketMechView::PerformClear()
{
    // Notices stop first, so none can reach a view that is being released or disposed below.
    _subscription.Reset();
    for (auto& [line, flyView] : _scissorsFlyViewsByTargetCuttingLine)
        flyView->Release();
    _scissorsFlyViewsByTargetCuttingLine.clear();
    for (auto& [tape, view] : _ticketTapeViewsByModel)
        view->Dispose();
    _ticketTapeViewsByModel.clear();
}

void TicketMechView::OnScissorsTransferringStarted(Match3::ScissorsTile& scissors,
                                                   Match3::TicketTapeCuttingLine& targetCuttingLine, int duration)
{
    TilesView* tiles = TilesView::Instance();
    auto* tileView = tiles ? dynamic_cast<ScissorsTileView*>(tiles->GetTileViewByModel(scissors)) : nullptr;
    // Leaves the tile's view without scissors, so the same picture isn't shown on the tile and in
    // flight at once.
    M3GfxAnimation* anim = tileView ? tileView->DisconnectAndGetView() : nullptr;
    if (!anim || !_scissorsFlyViewPool)
        return;
    ScissorsFlyView* flyView = _scissorsFlyViewPool->GetInstance();
    // operator[] adds a null entry for a line seen for the first time. A view already filed there
    // is released before it is replaced, as the map holds one flight a line.
    ScissorsFlyView*& slot = _scissorsFlyViewsByTargetCuttingLine[&targetCuttingLine];
    if (slot)
        slot->Release();
    slot = flyView;
    // The model counts in milliseconds: 800 becomes 0.8 s, of which the fly view spends 0.5 s in
    // the air. The cast comes before the division to keep the fraction.
    flyView->LoadAndStart(*anim, targetCuttingLine, static_cast<float>(duration) / 1000.0f);
}

void TicketMechView::OnScissorsTransferringFinished(Match3::TicketTapeCuttingLine& cuttingLine)
{
    // No view is found if the transfer began without scissors to take over.
    if (ScissorsFlyView* flyView = FindFlyView(cuttingLine))
        flyView->OnScissorsTransferringFinished();
}

// Starts both halves of the cut: the scissors' closing clip and the tape's own parting. Each is
// looked up separately, so the tape is still cut when no scissors are shown.
void TicketMechView::OnTicketTapeCutStart(Match3::TicketTapeCuttingLine& cutLine, Match3::TicketTapeTicket* leftCutTicket,
                                          Match3::TicketTapeTicket* rightCutTicket)
{
    if (ScissorsFlyView* flyView = FindFlyView(cutLine))
        flyView->OnTicketTapeCutStart();
    if (TicketTapeView* tapeView = FindTapeView(cutLine.ParentTape))
        tapeView->OnTicketTapeCutStart(cutLine, leftCutTicket, rightCutTicket);
}

void TicketMechView::OnTicketTapeCutFinish(Match3::TicketTapeCuttingLine& cutLine, Match3::TicketTapeTicket*,
                                           Match3::TicketTapeTicket*)
{
    const auto found = _scissorsFlyViewsByTargetCuttingLine.find(&cutLine);
    if (found == _scissorsFlyViewsByTargetCuttingLine.end())
        return;
    ScissorsFlyView* flyView = found->second;
    // Taken out of the map before the release, so that PerformClear can't release it again. The
    // cut clip may still be playing, but the fly view gave up that animation at the cut start.
    _scissorsFlyViewsByTargetCuttingLine.erase(found);
    flyView->Release();
}

bool TicketMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    // Only cells with a ticket react, and the tape's view shows the tap on that very ticket.
    if (const Match3::TicketTapeTicket* ticket = tapCell.ticket)
        if (TicketTapeView* tapeView = FindTapeView(ticket->ParentTape))
            tapeView->ShowTap(*ticket);
    return false;
}

M3GfxObject* TicketMechView::GetGfxObjectForGoalElement(const GoalElement& element,
                                                        Engine::Transform* parentTransform) const
{
    TicketMechGfx* gfx = TicketGfx();
    if (!gfx)
        return nullptr;
    M3GfxImage* image = gfx->GetGoalElement(parentTransform);
    Engine::GameObject& root = image->Display()->GetGameObject();
    if (root.ChildCount() > 0) {
        const Match3Core::GridDir* dir = element.As<Match3Core::GridDir>();
        const bool left = dir && *dir == Match3Core::GridDir::LEFT;
        // Only LEFT gets the positive angle; another direction, or an element that holds none,
        // gets the negative one.
        const float angle = left ? TicketTapeView::GOAL_ELEMENT_ANGLE : -TicketTapeView::GOAL_ELEMENT_ANGLE;
        // Turns the child and not the root, whose rotation stays as GetGoalElement reset it.
        root.GetChildAt(0)->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
    return image;
}

IGfxObjectGoalFlyView::FadeHandler TicketMechView::GetFadeHandlerForGoalElement(const GoalElement&) const
{
    // A static function needs no view, so the handler holds no pointer to this one.
    return &TicketMechView::HandleGoalElementFade;
}

void TicketMechView::HandleGoalElementFade(Engine::Transform& display, float alpha)
{
    Engine::GameObject& root = display.GetGameObject();
    if (root.ChildCount() == 0)
        return;
    // Overwrites the whole colour: white keeps the picture's own colours and only the alpha
    // changes.
    if (auto* image = root.GetChildAt(0)->GetComponent<Engine::Image>())
        image->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

std::shared_ptr<const Engine::Sprite> TicketMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    return TileElementViews::MainUiSprite("ticket.png", nullptr);
}

TicketTapeView* TicketMechView::FindTapeView(const Match3::TicketTape& tape) const
{
    const auto found = _ticketTapeViewsByModel.find(&tape);
    return found == _ticketTapeViewsByModel.end() ? nullptr : found->second.get();
}

ScissorsFlyView* TicketMechView::FindFlyView(const Match3::TicketTapeCuttingLine& line) const
{
    const auto found = _scissorsFlyViewsByTargetCuttingLine.find(&line);
    return found == _scissorsFlyViewsByTargetCuttingLine.end() ? nullptr : found->second;
}

} // namespace Norvellan::Game
