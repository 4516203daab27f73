/*
 * Ties a strip's view to the juggler while the strip rolls, with _inJuggler as the record that
 * makes repeated starts and stops harmless.
 */
#include "Game/Scenes/Match3/Views/Mechs/Strip/StripView.h"

#include "Engines/Match3/Models/Mechs/Strip/Strip.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/M3Juggler.h"

namespace Norvellan::Game {

StripView::~StripView()
{
    // The juggler was given this view's raw pointer, so it has to be taken out before the view is
    // destroyed.
    StopFollowingLength();
}

void StripView::UpdateM3()
{
    if (const M3EngineUpdater* updater = M3EngineUpdater::Instance())
        SetLength(_strip->GetDynamicLength(static_cast<int>(updater->passedTime)));
}

void StripView::StartFollowingLength()
{
    if (_inJuggler)
        return;
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) {
        juggler->Add(this);
        _inJuggler = true;
    }
}

void StripView::StopFollowingLength()
{
    if (!_inJuggler)
        return;
    if (M3Juggler* juggler = M3Juggler::Instance())
        juggler->Remove(this);
    _inJuggler = false;
}

} // namespace Norvellan::Game
