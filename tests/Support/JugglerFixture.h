#pragma once

#include "App/App.h"
#include "CommonCore/Juggler/Juggler.h"

#include <gtest/gtest.h>

#include <memory>

namespace TestSupport {

// A headless App with a started frame driver, fresh for every test: the
// driver's static state is reset before and after. Step frames with
// app.StepFrame / StepFrames.
class JugglerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Norvellan::Core::Juggler::ResetForTests();
        app = std::make_unique<Engine::App>();
        juggler = std::make_unique<Norvellan::Core::Juggler>(*app);
        Norvellan::Core::Juggler::Execute();
    }

    void TearDown() override
    {
        juggler.reset();
        app.reset();
        Norvellan::Core::Juggler::ResetForTests();
    }

    std::unique_ptr<Engine::App> app;
    std::unique_ptr<Norvellan::Core::Juggler> juggler;
};

} // namespace TestSupport
