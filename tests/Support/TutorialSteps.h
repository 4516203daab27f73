#pragma once

#include "Game/Player/Data/TutorialData.h"
#include "Game/Tutorial/Step.h"
#include "Game/Tutorial/TutorialController.h"

#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// A library item of the tutorial section with the keys tests vary most.
inline Norvellan::Game::TutorialLibItem TutorialItem(int id, Norvellan::Game::StepType type,
                                                     Norvellan::Game::TriggerType trigger, std::string key = "",
                                                     int nextStep = 0)
{
    Norvellan::Game::TutorialLibItem item;
    item.id = id;
    item.order = id;
    item.type = type;
    item.triggerId = static_cast<std::int32_t>(trigger);
    item.triggerValue = std::move(key);
    item.nextStep = nextStep;
    return item;
}

inline std::vector<Norvellan::Game::Step> TutorialSteps(const std::vector<Norvellan::Game::TutorialLibItem>& items)
{
    return std::vector<Norvellan::Game::Step>(items.begin(), items.end());
}

// A controller over the given steps with its own save record and no game
// services.
struct TutorialWorld {
    explicit TutorialWorld(const std::vector<Norvellan::Game::TutorialLibItem>& items)
        : controller(TutorialSteps(items), &record, {})
    {
    }
    Norvellan::Game::PlayerController::TutorialData record;
    Norvellan::Game::TutorialController controller;
};

} // namespace TestSupport
