/*
 * Makes the newest turn log sink reachable through a file-local pointer, which is null when none
 * has registered.
 */
#include "Game/Scenes/Match3/ITurnLogSink.h"

namespace Norvellan::Game {

namespace {
ITurnLogSink* g_instance = nullptr;
}

ITurnLogSink::ITurnLogSink()
{
    g_instance = this;
}

ITurnLogSink::~ITurnLogSink()
{
    if (g_instance == this)
        g_instance = nullptr;
}

ITurnLogSink* ITurnLogSink::Instance()
{
    return g_instance;
}

} // namespace Norvellan::Game
