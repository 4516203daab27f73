#pragma once

#include "CommonCore/Processes/ProcessFactory.h"
#include "Game/Scenes/BaseScene.h"

#include <memory>
#include <string>
#include <utility>

namespace TestSupport {

// A scene with nothing of its own, for the scene controller to find current.
class BlankScene final : public Norvellan::Game::BaseScene {
public:
    explicit BlankScene(std::string name) : BaseScene(std::move(name)) {}

protected:
    std::unique_ptr<Norvellan::Core::Process> PerformCreateInitProcess() override
    {
        return Norvellan::Core::ProcessFactory::CreateEmpty();
    }
    void PerformActivate() override {}
    void PerformDeactivate() override {}
    void PerformDispose() override {}
};

} // namespace TestSupport
