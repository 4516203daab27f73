#include "Game/App.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {

App* g_instance = nullptr;

} // namespace

App* App::Instance() { return g_instance; }

App::App()
{
    if (g_instance)
        throw std::logic_error("there must be only one App!");
    g_instance = this;
}

App::~App()
{
    if (g_instance == this)
        g_instance = nullptr;
}

} // namespace Norvellan::Game
