#pragma once

#include "Core/Event.h"
#include "Scene/Component.h"

#include <functional>
#include <string>

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

namespace Norvellan::Game {

// Plays a piece of UI through an animator authored with the art: freezes it
// on the first frame of a prepared state, plays show and hide states by name
// and relays the events at the end of the show and hide clips
// ("OnCompleteShow", "OnCompleteHide") as completion callbacks. Without an
// animator set, it takes the one on its own object.
class UiTransition : public Engine::Component {
public:
    static constexpr const char* COMPLETE_SHOW_EVENT = "OnCompleteShow";
    static constexpr const char* COMPLETE_HIDE_EVENT = "OnCompleteHide";

    void SetAnimator(Engine::Animator* animator);
    Engine::Animator* Animator() const { return _animator; }
    void SetPrepareState(std::string state) { _prepareState = std::move(state); }
    void SetCharArt(Engine::GameObject* charArt) { _charArt = charArt; }
    Engine::GameObject* CharArt() const { return _charArt; }

    void Prepare(const std::string& stateName);
    void Show(const std::string& stateName);
    void Hide(const std::string& stateName);
    virtual void Initialize(const std::string& prepareState);

    void OnCompleteShow();
    void OnCompleteHide();

    std::function<void()> OnCompleteShowing;
    std::function<void()> OnCompleteHiding;
    std::function<void(UiTransition*)> OnCompleteHidingWithTransition;
    Engine::Event<> OnEnterPreparedState;
    Engine::Event<> OnEnterShowState;
    Engine::Event<> OnEnterHideState;

protected:
    virtual void RegisterListeners() {}
    virtual void RemoveListeners() {}

    void Awake() override;
    void OnDestroy() override;

private:
    void ListenToAnimator();
    void StopListening();

    Engine::Animator* _animator = nullptr;
    Engine::EventHandle _animationEventHandle = 0;
    std::string _prepareState;
    Engine::GameObject* _charArt = nullptr;
};

} // namespace Norvellan::Game
