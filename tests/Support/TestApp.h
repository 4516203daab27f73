#pragma once

#include "Game/App.h"
#include "Game/States/AppStateFactory.h"
#include "Game/States/AppStateMachine.h"
#include "Scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// The game's root as a test stands it in: its scene data, a state machine
// over a factory of the test's choosing, and a record of the scene moves
// asked of it. Becomes Game::App::Instance while it lives.
class TestApp final : public Norvellan::Game::App {
public:
    struct LocationStart {
        int locationId = 0;
        Norvellan::Game::QuestLibItem* quest = nullptr;
        std::function<void()> onDone;
    };

    explicit TestApp(Norvellan::Game::AppStateFactory* factory = nullptr)
        : _ownFactory(factory ? nullptr : std::make_unique<Norvellan::Game::AppStateFactory>(&internalData)),
          _machine(factory ? *factory : *_ownFactory)
    {
    }

    void StartLocation(int locationId, Norvellan::Game::QuestLibItem* quest, std::function<void()> onDone) override
    {
        locationStarts.push_back({locationId, quest, std::move(onDone)});
    }
    void StartShowroomEvent() override { ++showroomEventStarts; }
    Norvellan::Core::PurchasingService* PurchasingService() const override { return internalData.purchasingService; }
    Norvellan::Game::AppStateMachine& StateMachine() override { return _machine; }
    bool HasStateMachine() const override { return true; }
    Engine::GameObject* CreateWelcomeScreen() override
    {
        ++welcomeScreensCreated;
        Engine::GameObject* screen = Engine::GameObject::Create("WelcomeScreen");
        internalData.welcomeScreen = screen;
        return screen;
    }

    InternalData internalData;
    std::vector<LocationStart> locationStarts;
    int showroomEventStarts = 0;
    int welcomeScreensCreated = 0;

private:
    std::unique_ptr<Norvellan::Game::AppStateFactory> _ownFactory;
    Norvellan::Game::AppStateMachine _machine;
};

} // namespace TestSupport
