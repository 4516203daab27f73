#pragma once

#include "App/RoutineHost.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/UI/Transitions/OverlayTransition.h"
#include "Tween/Sequence.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class ParticleSystem;
class RectTransform;
} // namespace Engine

namespace Norvellan::Game {

class DoggyBankLevelOverlay;
class UiTransition;

// Coins of a won level jumping one after another from the coin panel into
// the piggy bank. The overlay counts each landing; the bank's full animation
// starts at the landing that fills it; the background's hide, after the last
// coin, ends the overlay. Dimmer taps do nothing.
class DoggyBankLevelTransition final : public OverlayTransition {
public:
    static constexpr float BACKGROUND_DELAY = 0.3f;
    static constexpr float COINS_DELAY = 0.5f;
    static constexpr float COIN_INTERVAL = 0.1f;
    static constexpr float COIN_FLIGHT = 1.0f;
    static constexpr float JUMP_POWER = 300.0f;
    static constexpr float COIN_SCALE = 1.35f;
    static constexpr float HIDE_DELAY = 0.3f;
    static constexpr int COIN_CURRENCY = 2;

    struct Parts {
        UiTransition* background = nullptr;
        UiTransition* coinsDown = nullptr;
        Engine::ParticleSystem* rays = nullptr;
        Engine::GameObject* coinAddEffect = nullptr;
        Engine::RectTransform* coinPanel = nullptr;
        Engine::RectTransform* coinCenter = nullptr;
        Engine::GameObject* coinShiny = nullptr;
        // The card the bank sits on, prepared whole and shrunk with the background.
        UiTransition* card = nullptr;
    };
    // What the layout binds; call before the object first wakes.
    void Bind(const Parts& parts) { _parts = parts; }
    const Parts& BoundParts() const { return _parts; }

    void SetShowForDrop(Drops drop, int dropPerCount);
    void SetOverlay(DoggyBankLevelOverlay* overlay) { _overlay = overlay; }
    int DropPerCount() const { return _dropPerCount; }
    const Drops& MainDrop() const { return _mainDrop; }
    // Target of the bank's animation event.
    void CoinAddDone();

    void Show() override;
    void Hide() override;
    void RegisterListeners() override;
    void RemoveListeners() override;
    bool NeedClickForHide() override { return false; }

    std::function<void()> OnStartHide;

    bool IsFull() const { return _isFull; }
    bool IsEffectTurnedOn() const { return _isEffectTurnOn; }
    std::size_t FlyingCoins() const { return _flyingCoins.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ToggleCoinAddEffect();
    void StartCoinSequence();
    void OnCoinLanded(Engine::GameObject* coin);
    void OnSequenceComplete();
    void DestroyFlyingCoins();

    Parts _parts;
    bool _isFull = false;
    Drops _mainDrop;
    int _dropPerCount = 0;
    Engine::SequencePtr _sequence;
    bool _isEffectTurnOn = false;
    // From the show until the last coin's count: a hide then ends at once.
    bool _flying = false;
    DoggyBankLevelOverlay* _overlay = nullptr;
    std::vector<Engine::GameObject*> _flyingCoins;
    std::unique_ptr<Engine::RoutineHost> _delays;
};

} // namespace Norvellan::Game
