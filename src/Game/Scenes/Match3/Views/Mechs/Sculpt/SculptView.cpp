/*
 * Shows one sculpture as a pedestal animation with a body and a head hung in its slots, and plays
 * them through idle, tap, conveyor, level loss and destruction. The contents are pooled instances
 * held by raw pointer: a pointer is cleared as soon as its instance is sent off to release itself,
 * so Dispose can't release it twice. After Dispose the model pointers are null and the public
 * calls do nothing.
 */
#include "Game/Scenes/Match3/Views/Mechs/Sculpt/SculptView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Sculpt/Sculpt.h"
#include "Engines/Match3/Models/Mechs/Sculpt/SculptMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/Sculpt/SculptMechGfx.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Norvellan::Game {

namespace {

// Half a cell is added to reach the middle: the cell at row 2, column 3 gives (2.5, 3.5).
Match3Core::GridPoint SculptViewCentre(const Match3::Sculpt& sculpt)
{
    const Match3Core::GridCell pos = sculpt.Cell().Pos();
    return {static_cast<float>(pos.row) + 0.5f, static_cast<float>(pos.col) + 0.5f};
}

// What a flight carries: the variation, kept where it outlives the sculpture.
constexpr std::array<int, SculptMechGfx::VARIATIONS> SculptViewVariations{1, 2, 3, 4};

} // namespace

// The contents appear already idling, without the "on" animation, since the sculpture was there
// from the start.
SculptView::SculptView(SculptMechGfx& gfx, const Match3::Sculpt& sculpt, Engine::Transform* layer,
                       const Match3::SculptMech& mech)
    : SingleObjectBlockerView(*gfx.GetSculptRoot(layer), sculpt.Cell().Pos()), _gfx(gfx), _sculpt(&sculpt),
      _mech(&mech), _variation(sculpt.Variation())
{
    Element()->PlayLoopWithRandomSpeed("idle", IDLE_MAX_SPEED_RATIO, true);
    ShowContents(sculpt.Level(), false);
}

SculptView::~SculptView()
{
    Dispose();
}

Match3Core::GridPoint SculptView::TapFxPoint(Match3Core::GridPoint centre, Match3Core::GridPoint tapPoint)
{
    const float dRow = tapPoint.row - centre.row;
    const float dCol = tapPoint.col - centre.col;
    const float length = std::sqrt(dRow * dRow + dCol * dCol);
    // A tap right on the centre has no direction, and the division below would be by zero.
    if (length <= 0.0f)
        return centre;
    // The share of the way to go, at most 1: from (2.5, 3.5) to a tap at (2.5, 4.0) the length is
    // 0.5, the share 0.35 / 0.5 = 0.7, and the effect stands at (2.5, 3.85). A tap nearer than the
    // reach is met exactly.
    const float reach = std::min(length, TAP_FX_REACH) / length;
    return {centre.row + dRow * reach, centre.col + dCol * reach};
}

// The prefab's first child is the slot; a prefab without children takes the body on its display
// itself.
Engine::Transform* SculptView::BodySlot() const
{
    Engine::Transform* display = Element()->Display();
    return display->ChildCount() > 0 ? display->GetChild(0) : display;
}

// The head's slot is nested in the body's, so it follows whatever moves the body's slot. The order
// of children in the prefab matters to both lookups.
Engine::Transform* SculptView::HeadSlot() const
{
    Engine::Transform* body = BodySlot();
    return body->ChildCount() > 0 ? body->GetChild(0) : body;
}

// Given as the end callback of one-shot animations. It is static and needs only the animation, so
// it holds no pointer to a view that may be gone by then.
void SculptView::SwitchAnimToIdle(M3GfxAnimation& anim)
{
    anim.PlayLoopWithRandomSpeed("idle", IDLE_MAX_SPEED_RATIO, false, CROSS_FADE);
}

void SculptView::PlayFxAt(M3GfxAnimation* fx, Match3Core::GridPoint point, float delay)
{
    if (!fx)
        return;
    fx->Display()->SetLocalPosition(BoardView::GetLocalPosition(point));
    fx->PlayOnceAndRelease(delay);
}

// Overwrites both content pointers without releasing them, so the caller must have sent the old
// contents off first. The head is null at level 3.
void SculptView::ShowContents(int level, bool appearing)
{
    _bodyContentAnim = _gfx.GetBodyContent(level, _variation, BodySlot());
    _headContentAnim = _gfx.TryGetHeadContent(level, _variation, HeadSlot());
    for (M3GfxAnimation* content : {_bodyContentAnim, _headContentAnim}) {
        if (!content)
            continue;
        if (appearing)
            content->PlayOnce("on", &SwitchAnimToIdle);
        else
            content->PlayLoopWithRandomSpeed("idle", IDLE_MAX_SPEED_RATIO, true);
    }
}

// The new contents are read from the model, so its level must already be lowered when this runs.
void SculptView::OnLevelChanged()
{
    M3GfxAnimation* root = Element();
    if (!root || !_sculpt)
        return;
    root->PlayOnce("switch", &SwitchAnimToIdle);
    // The old contents play "off" and release themselves while the new ones come on over them.
    // Clearing the pointers here keeps a Dispose in the meantime from releasing them again.
    for (M3GfxAnimation* old : {std::exchange(_headContentAnim, nullptr), std::exchange(_bodyContentAnim, nullptr)})
        if (old)
            old->PlayOnceAndRelease("off", 1.0f, CROSS_FADE);
    ShowContents(_sculpt->Level(), true);
    PlayFxAt(_gfx.GetSwitchFx(BoosterFx::FxLayer()), SculptViewCentre(*_sculpt), SWITCH_FX_DELAY);
}

void SculptView::ShowTapEffect(Match3Core::GridPoint tapPoint)
{
    if (!Element() || !_sculpt)
        return;
    for (M3GfxAnimation* part : {Element(), _bodyContentAnim, _headContentAnim})
        if (part)
            part->PlayOnce("tap", &SwitchAnimToIdle, 1.0f, CROSS_FADE);
    const Match3Core::GridPoint centre = SculptViewCentre(*_sculpt);
    PlayFxAt(_gfx.GetTapFx(BoosterFx::FxLayer()), TapFxPoint(centre, tapPoint));
}

void SculptView::ShowDestroyAndDispose()
{
    M3GfxAnimation* root = Element();
    // Nothing left to show, but whatever is still held is released.
    if (!root || !_sculpt) {
        Dispose();
        return;
    }
    const Match3Core::GridPoint centre = SculptViewCentre(*_sculpt);
    const Match3::Goal* goal = _mech->MainGoal();
    GoalMechView* goals = GoalMechView::CurrentInstance();
    // The flight needs an open goal and a goal view to fly to; if one is missing, the sculpture
    // fades on the board.
    if (!goal || goal->IsComplete() || !goals) {
        PlayFxAt(_gfx.GetOffFx(BoosterFx::FxLayer()), centre);
        // The contents fade beside the pedestal, off it: it may go back to
        // its pool first.
        for (M3GfxAnimation* content :
             {std::exchange(_headContentAnim, nullptr), std::exchange(_bodyContentAnim, nullptr)})
            if (content) {
                BoardView::TransferToExplosionLayer(*content->Display(), BoosterFx::FxLayer());
                content->PlayOnceAndRelease("fade", 1.0f, CROSS_FADE);
            }
        PlayLastOnTileLayer("fade", CROSS_FADE);
    } else {
        // Read before the pedestal is handed over below, while it still stands on its cell.
        const Engine::Vector3 at = root->Display()->Position();
        // A reference into the static array, not to the member, because this view is gone before
        // the flight lands. The clamp keeps the index within it: variation 6 would give index 3
        // and fly as 4.
        const int& variation = SculptViewVariations[static_cast<std::size_t>(
            std::clamp(_variation, 1, SculptMechGfx::VARIATIONS) - 1)];
        goals->StartMoveSingleElement({at.x, at.y}, *goal, GoalElement::Of(variation));
        PlayFxAt(_gfx.GetTapFx(BoosterFx::FxLayer()), centre);
        // The contents go with the flight: the pedestal is left alone.
        for (M3GfxAnimation* content :
             {std::exchange(_headContentAnim, nullptr), std::exchange(_bodyContentAnim, nullptr)})
            if (content)
                content->Release();
        // Starts the pedestal's last animation; the Dispose after it then drops the model and
        // finds no contents left to release.
        PlayLastOnTileLayer("off-goal");
    }
    Dispose();
}

void SculptView::UpdatePosition()
{
    if (M3GfxAnimation* root = Element(); root && _sculpt)
        root->Display()->SetLocalPosition(BlockerViews::CellCentre(_sculpt->Cell().Pos()));
}

void SculptView::OnConveyorRide(M3GfxAnimation& element)
{
    for (M3GfxAnimation* part : {&element, _headContentAnim, _bodyContentAnim})
        if (part)
            part->PlayOnce("conveyor", &SwitchAnimToIdle, 1.0f, CROSS_FADE);
}

// Runs again from the destructor after an explicit call, so it must bear repeating: the exchanges
// leave null pointers behind and the second pass skips them.
void SculptView::Dispose()
{
    for (M3GfxAnimation* content : {std::exchange(_headContentAnim, nullptr), std::exchange(_bodyContentAnim, nullptr)})
        if (content)
            content->Release();
    SingleObjectBlockerView::Dispose();
    _sculpt = nullptr;
    _mech = nullptr;
}

} // namespace Norvellan::Game
