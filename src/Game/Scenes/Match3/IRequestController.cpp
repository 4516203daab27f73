/*
 * Registers each new request controller as the current one; a destructor clears the pointer only
 * if it is still its own.
 */
#include "Game/Scenes/Match3/IRequestController.h"

namespace Norvellan::Game {

namespace {
IRequestController* g_instance = nullptr;
}

IRequestController::IRequestController()
{
    g_instance = this;
}

IRequestController::~IRequestController()
{
    if (g_instance == this)
        g_instance = nullptr;
}

IRequestController* IRequestController::Instance()
{
    return g_instance;
}

} // namespace Norvellan::Game
