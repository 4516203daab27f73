#pragma once

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Game/UI/Panels/EventsReminderPanelsController.h"
#include "Game/UI/Transitions/LevelWinTransitionBase.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/UI/Overlays/Overlay.h"
#include "Scene/GameObject.h"
#include "Support/WindowTestKit.h"
#include "Ui/RectTransform.h"

#include <map>
#include <string>
#include <vector>

namespace TestSupport {

// A won level's screen of bare parts on an overlay of its own: every part
// plays the states below, Show and Hide report their ends, and each state a
// part enters is logged as "<part> <state>" ("<part> hide" for a hide).
class WinScreenWorld : public WindowWorld {
protected:
    static constexpr const char* WIN_SCREEN_PART = R"({"states": [
      {"name": "Show", "length": 0.5, "events": [{"time": 0.5, "name": "OnCompleteShow"}]},
      {"name": "Hide", "length": 0.5, "events": [{"time": 0.5, "name": "OnCompleteHide"}]},
      {"name": "offIdle", "length": 0.1}, {"name": "Idle", "length": 1, "loop": true},
      {"name": "flash", "length": 2}, {"name": "off", "length": 0.3}]})";

    class ScreenOverlay final : public Norvellan::Game::Overlay {};

    // The overlay's object, inactive until the transition has its parts.
    Engine::GameObject* MakeScreenObject(const char* name)
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        object->SetActive(false);
        object->GetTransform().SetParent(layer, false);
        return object;
    }
    // The parts by name under the overlay's object, and the character's picture.
    void MakeParts(std::initializer_list<const char*> names, Engine::Transform& parent)
    {
        for (const char* name : names)
            transitions[name] = MakePart(name, parent);
        charArt = Engine::GameObject::CreateWith<Engine::RectTransform>("CharArt");
        charArt->GetTransform().SetParent(&transitions["char"]->GetTransform(), false);
        transitions["char"]->SetCharArt(charArt);
    }
    // The parts both screens have, from the parts made by those names.
    void BindScreenParts(Norvellan::Game::LevelWinTransitionBase::ScreenParts& parts)
    {
        parts.hardTransition = transitions["hard"];
        parts.charTransition = transitions["char"];
        parts.seasonRewardTransition = transitions["season"];
        parts.rewardTransition = transitions["reward"];
        parts.rewardShineTransition = transitions["shine"];
        parts.descriptionTransition = transitions["description"];
        parts.title = transitions["title"];
        parts.tapDescription = transitions["tap"];
    }
    // The overlay on the object, driving the transition; the object wakes.
    void Wake(Engine::GameObject* object, Norvellan::Game::OverlayTransition* transition)
    {
        overlay = object->AddComponent<ScreenOverlay>();
        overlay->SetTransition(transition);
        overlay->OnHideDone.Add([this](Norvellan::Game::Overlay*) { ++hideDone; });
        object->SetActive(true);
        played.clear();
    }

    template <typename T = Norvellan::Game::UiTransition>
    T* MakePart(const std::string& name, Engine::Transform& parent)
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        object->GetTransform().SetParent(&parent, false);
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->SetController(Engine::AnimatorController::Parse(WIN_SCREEN_PART, "part"));
        auto* transition = object->AddComponent<T>();
        transition->SetAnimator(animator);
        transition->OnEnterShowState.Add([this, name, transition] {
            played.push_back(name + " " + transition->Animator()->GetCurrentAnimatorStateInfo(0).name);
        });
        transition->OnEnterHideState.Add([this, name] { played.push_back(name + " hide"); });
        return transition;
    }

    std::string State(const char* part) { return transitions[part]->Animator()->GetCurrentAnimatorStateInfo(0).name; }
    bool Frozen(const char* part) { return transitions[part]->Animator()->Speed() == 0.0f; }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    bool Played(const std::string& entry) const
    {
        for (const std::string& each : played)
            if (each == entry)
                return true;
        return false;
    }

    std::map<std::string, Norvellan::Game::UiTransition*> transitions;
    Engine::GameObject* charArt = nullptr;
    ScreenOverlay* overlay = nullptr;
    Norvellan::Game::EventsReminderPanelsController reminders;
    std::vector<std::string> played;
    int hideDone = 0;
};

} // namespace TestSupport
