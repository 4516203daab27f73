#pragma once

#include "App/RoutineHost.h"
#include "Game/UI/Transitions/UiTransition.h"

#include <memory>
#include <string>

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Norvellan::Game {

// A boost offered in the out-of-turns window: each time it enters its show
// state it waits its delay, then flashes its highlight for 5 s and pauses
// the delay again, until the component is disabled or destroyed.
class BoostItemTransition final : public UiTransition {
public:
    static constexpr float HIGHLIGHT_SECONDS = 5.0f;
    static constexpr const char* HIGHLIGHT_STATE = "highlight";

    ~BoostItemTransition() override;

    void SetHighlightTransition(UiTransition* highlight) { _highlightTransition = highlight; }
    void SetHighlightDelay(float delay) { _delay = delay; }
    float HighlightDelay() const { return _delay; }
    void Initialize(const std::string& prepareState) override;

protected:
    void RegisterListeners() override;
    void RemoveListeners() override;
    void OnDisable() override;

private:
    void OnEnter_ShowState();

    UiTransition* _highlightTransition = nullptr;
    float _delay = 0.0f;
    Engine::EventHandle _showHandle = 0;
    std::unique_ptr<Engine::RoutineHost> _routines;
};

// A lives window's content: hearts rise while it shows.
class LivesEnoughTransition : public UiTransition {
public:
    void SetHeartParticleSystem(Engine::ParticleSystem* hearts) { _heartParticleSystem = hearts; }

protected:
    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    Engine::ParticleSystem* _heartParticleSystem = nullptr;
    Engine::EventHandle _showHandle = 0;
    Engine::EventHandle _hideHandle = 0;
};

class ShowroomLivesEnoughTransition final : public LivesEnoughTransition {};

// The out-of-turns window's content; its character walks in and out with it.
class OutOfTurnsTransition final : public UiTransition {
public:
    void SetCharTransition(UiTransition* character) { _charTransition = character; }
    void Initialize(const std::string& prepareState) override;

protected:
    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    UiTransition* _charTransition = nullptr;
    Engine::EventHandle _showHandle = 0;
    Engine::EventHandle _hideHandle = 0;
};

} // namespace Norvellan::Game
