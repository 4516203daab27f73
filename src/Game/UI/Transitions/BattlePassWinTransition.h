#pragma once

#include "Core/Event.h"
#include "Core/Vector.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Tween/Sequence.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Norvellan::Game {

class Overlay;

// A battle pass part of the win screens; the passes make the concrete ones.
// When the win overlay hides it plays the part's sequence and counts the
// part's flight as arrived once the part reports its tickets start out.
class BattlePassWinTransition : public UiTransition {
public:
    UiTransition* shineTransition = nullptr;

    // The tickets start flying out of the win screen.
    Engine::Event<BattlePassWinTransition*, BattlePassType> onTicketsStartOut;

    virtual Engine::CanvasGroup* CanvasGroup() const = 0;
    virtual bool IsValid() const = 0;
    virtual void SetController(BattlePass* controller) = 0;
    virtual void Prepare(Overlay* overlay) = 0;
    virtual Engine::SequencePtr GetOpenSequence(float delay, Engine::Vector3 targetPoint) = 0;

    void InvokeOnTicketsStartOut(BattlePassWinTransition* transition, BattlePassType type)
    {
        if (!onTicketsStartOut.Empty())
            onTicketsStartOut.Raise(transition, type);
    }
};

} // namespace Norvellan::Game
