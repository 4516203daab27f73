/*
 * Tracks the latest constructed library in a file-local pointer; destroying an older one leaves a
 * newer one registered.
 */
#include "Game/Scenes/Match3/ILevelLibrary.h"

namespace Norvellan::Game {

namespace {
ILevelLibrary* g_instance = nullptr;
}

ILevelLibrary::ILevelLibrary()
{
    g_instance = this;
}

ILevelLibrary::~ILevelLibrary()
{
    if (g_instance == this)
        g_instance = nullptr;
}

ILevelLibrary* ILevelLibrary::Instance()
{
    return g_instance;
}

} // namespace Norvellan::Game
