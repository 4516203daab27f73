#include "Game/Scenes/Match3/Views/Mechs/Box/BaseBoxView.h"

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Box/BaseBoxMechGfx.h"

namespace Norvellan::Game {

BaseBoxView::BaseBoxView(BaseBoxMechGfx& gfx, Match3Core::GridCell pos, Engine::Transform* layer)
    : SingleObjectBlockerView(*gfx.GetBoxElement(layer), pos)
{
    Element()->GotoAndStop(IDLE_STATE, 0.0f);
}

void BaseBoxView::TryTwitch()
{
    M3GfxAnimation* element = Element();
    if (_twitchAnimInProgress || !element)
        return;
    _twitchAnimInProgress = true;
    element->PlayOnce(TWITCH_STATE, [this](M3GfxAnimation& anim) { OnTwitchAnimDone(anim); });
}

void BaseBoxView::OnTwitchAnimDone(M3GfxAnimation& anim)
{
    _twitchAnimInProgress = false;
    anim.GotoAndStop(IDLE_STATE, 0.0f);
}

void BaseBoxView::OnConveyorRide(M3GfxAnimation& element)
{
    // The ride ends a twitch in progress, which would otherwise never report
    // its end and so block every later one.
    _twitchAnimInProgress = false;
    element.PlayOnce(CONVEYOR_STATE, &GoToIdle);
}

void BaseBoxView::GoToIdle(M3GfxAnimation& anim)
{
    anim.GotoAndStop(IDLE_STATE, 0.0f);
}

} // namespace Norvellan::Game
