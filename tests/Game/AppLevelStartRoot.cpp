/*
 * Makes a TestApp behind the App interface and reads its state machine, so callers need only the
 * forward-declared App.
 */
#include "AppLevelStartRoot.h"

#include "Game/States/BaseAppState.h"
#include "Support/TestApp.h"

namespace AppLevelStartTests {

std::unique_ptr<Norvellan::Game::App> MakeRootWithMachine() { return std::make_unique<TestSupport::TestApp>(); }

std::string RootStateType(Norvellan::Game::App& root)
{
    const Norvellan::Game::BaseAppState* state = root.StateMachine().CurrentState();
    // Returned by value, so the text stays valid after the state is replaced.
    return state ? state->Type : std::string("none");
}

} // namespace AppLevelStartTests
