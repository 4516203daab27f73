/*
 * Holds the current player in a file-local pointer, null before construction and after that
 * player's destruction.
 */
#include "Game/Scenes/Match3/IPlayer.h"

namespace Norvellan::Game {

namespace {
IPlayer* g_instance = nullptr;
}

IPlayer::IPlayer()
{
    g_instance = this;
}

IPlayer::~IPlayer()
{
    if (g_instance == this)
        g_instance = nullptr;
}

IPlayer* IPlayer::Instance()
{
    return g_instance;
}

} // namespace Norvellan::Game
