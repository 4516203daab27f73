#pragma once

#include "Core/Vector.h"
#include "Scene/Component.h"
#include "Tween/Sequence.h"

#include <functional>

namespace Engine {
class Animator;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Norvellan::Game {

class BattlePass;

// The opening of a new stage in the battle pass windows: the bar pulses and
// fills, the stage number pops, the tickets fly into the next part's lock,
// the lock is pulled to the centre and opens over a dimmer, a text announces
// the part, and everything returns to rest.
class BattlePassUpdateTransition : public Engine::Component {
public:
    static constexpr float SEQUENCE_LENGTH = 7.41f;

    struct Parts {
        Engine::RectTransform* progressBar = nullptr;
        Engine::RectTransform* tickets = nullptr;
        Engine::CanvasGroup* ticketsGroup = nullptr;
        Engine::GameObject* ticketShine = nullptr; // may be missing
        Engine::GameObject* medal = nullptr;       // may be missing
        Engine::GameObject* stageNumberParticles = nullptr;
        Engine::Image* fakeHider = nullptr;
        Engine::Canvas* stageNumberImage = nullptr;
        Engine::RectTransform* borderLock = nullptr;
        Engine::GameObject* lockParticles = nullptr;
        Engine::Animator* lockAnimator = nullptr;
        Engine::Text* openPartText = nullptr;
        Engine::GameObject* ticketsTrail = nullptr;
        Engine::Canvas* lockCanvas = nullptr;
        Engine::RectTransform* prBarFillRect = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void SetController(BattlePass* battlePass) { _controller = battlePass; }
    void ToStartState();
    void StartTransition(Engine::Vector2 prBarFillSizeDelta, std::function<void()> onDone);
    void Kill();
    void ResetStateTransition();
    const Engine::SequencePtr& Sequence() const { return _sequence; }

protected:
    void OnDestroy() override;

private:
    bool MultiplierOn() const;
    void ShowMultiplierParts(bool on);
    void AtRest();

    Parts _parts;
    Engine::SequencePtr _sequence;
    BattlePass* _controller = nullptr;
};

} // namespace Norvellan::Game
