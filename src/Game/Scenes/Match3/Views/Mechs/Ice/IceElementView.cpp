/*
 * Drives the look of one ice layer from its level: a looping shimmer at full level, a still pose
 * otherwise. The level change and the conveyor ride play once and end in GoToIdle, which reads the
 * level stored by then.
 */
#include "Game/Scenes/Match3/Views/Mechs/Ice/IceElementView.h"

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Ice/IceMechGfx.h"

namespace Norvellan::Game {

IceElementView::IceElementView(IceMechGfx& gfx, Match3Core::GridCell pos, Engine::Transform* layer)
    : SingleObjectBlockerView(*gfx.GetIceElement(layer), pos)
{
    Element()->GotoAndStop("idleFull", 0.0f);
}

// Row 2, column 3 gives -0.625, and so does row 3, column 2, so cells of one diagonal shimmer
// together.
float IceElementView::IdlePhaseAt(Match3Core::GridCell cell)
{
    return -static_cast<float>(cell.row + cell.col) * IDLE_PHASE_STEP;
}

void IceElementView::InitLevel(int newLevel)
{
    level = newLevel;
    GoToIdle();
}

void IceElementView::GoToIdle()
{
    M3GfxAnimation* element = Element();
    if (!element)
        return;
    if (level == FULL_LEVEL)
        element->PlayLoopFromPos("idleFull", IdlePhaseAt(pos), 1.0f, 0.0f);
    else
        element->GotoAndStop("idleHalf", 0.0f);
}

void IceElementView::ChangeLevel(int newLevel)
{
    // Stored before the animation starts, because GoToIdle reads it when "changeState" ends.
    level = newLevel;
    if (level == 1)
        if (M3GfxAnimation* element = Element())
            element->PlayOnce("changeState", [this](M3GfxAnimation&) { GoToIdle(); });
}

void IceElementView::PlayDestroy()
{
    PlayLastOnTileLayer("destroy");
}

void IceElementView::OnConveyorRide(M3GfxAnimation& element)
{
    element.PlayOnce(level == FULL_LEVEL ? "conveyorFull" : "conveyorHalf", [this](M3GfxAnimation&) { GoToIdle(); });
}

void IceElementView::AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell)
{
    SingleObjectBlockerView::AddImpulse(impulseVelX, impulseVelY, pos);
}

} // namespace Norvellan::Game
