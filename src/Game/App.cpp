#include "Game/App.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {

App* g_app = nullptr;

} // namespace

App* App::Instance() { return g_app; }

App::App()
{
    if (g_app)
        throw std::logic_error("there must be only one App!");
    g_app = this;
}

App::~App()
{
    if (g_app == this)
        g_app = nullptr;
}

} // namespace Norvellan::Game
