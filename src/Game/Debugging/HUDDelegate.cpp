/*
 * Counts the requests to show the HUD in one process-wide counter and logs each, so callers can
 * check they arrived.
 */
#include "Game/Debugging/HUDDelegate.h"

#include "CommonCore/Debugging/Debug.h"

namespace Norvellan::Game {

namespace {

int& Shows()
{
    static int shows = 0;
    return shows;
}

} // namespace

void HUDDelegate::Show()
{
    ++Shows();
    Core::Debug::Log("HUDDelegate: show");
}

int HUDDelegate::ShowCount() { return Shows(); }

void HUDDelegate::ResetForTests() { Shows() = 0; }

} // namespace Norvellan::Game
