#pragma once

#include "CommonCore/Juggler/IPauseHandler.h"
#include "Game/UI/Transitions/LevelWinTransitionBase.h"
#include "Tween/Sequence.h"

#include <vector>

namespace Engine {
class GameObject;
} // namespace Engine

namespace Norvellan::Game {

class UiTransition;

// The won level's screen: brings in the currency panels with the key, the
// character, the description, the title and the rewards, and starts the
// event reminders a frame later. Its hide starts the overlay's flights
// (OnStartHide) and hides the reminders 0.2 s later.
class LevelWinTransition final : public LevelWinTransitionBase, public Core::IPauseHandler {
public:
    static constexpr float REMINDERS_HIDE_DELAY = 0.2f;

    struct Parts : ScreenParts {
        UiTransition* softTransition = nullptr;
        UiTransition* keyTransition = nullptr;
        std::vector<Engine::GameObject*> keys;
    };

    ~LevelWinTransition() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Show() override;
    void Hide() override;
    void RegisterListeners() override;
    void RemoveListeners() override;
    void HidePanels() override;

    // Core::IPauseHandler
    void OnApplicationPause(bool pauseStatus) override;

protected:
    ScreenParts& Screen() override { return _parts; }
    const char* LogName() const override { return "LevelWinTransition"; }
    void Awake() override;

private:
    void OnCompleteShowingKey();
    void OnCompleteShowSoftPanel();
    void CompletePendingHideTween();

    Parts _parts;
    Engine::SequencePtr _hideTween;
    bool _pauseHandlerAdded = false;
};

} // namespace Norvellan::Game
