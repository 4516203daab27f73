#pragma once

#include "Core/Vector.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/UI/Transitions/BattlePassWinTransition.h"
#include "Scene/Component.h"
#include "Tween/Sequence.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Norvellan::Game {

class Overlay;

// The tickets of the level just won fly to the pass while its stage bar
// counts them in, stage by stage when the pass went up.
class BattlePassTicketTransition : public BattlePassWinTransition {
public:
    struct Parts {
        Engine::Text* ticketsCount = nullptr;
        // The badge the count sits on (shown and hidden with it); may be missing.
        Engine::GameObject* ticketsCountBadge = nullptr;
        Engine::RectTransform* ticketsRect = nullptr;
        Engine::Animator* ticketScaleAnimator = nullptr;
        Engine::GameObject* ticketsParticles = nullptr;
        Engine::GameObject* medal = nullptr; // may be missing
        Engine::CanvasGroup* canvasGroup = nullptr;
        Engine::CanvasGroup* pbCanvasGroup = nullptr;
        Engine::RectTransform* pbBgRect = nullptr;
        Engine::RectTransform* pbFillRect = nullptr;
        Engine::GameObject* pbFillParticles = nullptr;
        Engine::GameObject* pbStageParticles = nullptr; // ticket part only
        Engine::Text* stageLabel = nullptr;             // ticket part only
        Engine::Text* progreeBarLabel = nullptr;        // ticket part only
        Engine::GameObject* startParticles = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    Engine::CanvasGroup* CanvasGroup() const override { return _parts.canvasGroup; }
    bool IsValid() const override;
    void SetController(BattlePass* controller) override { _controller = controller; }
    void Prepare(Overlay* overlay) override;
    Engine::SequencePtr GetOpenSequence(float delay, Engine::Vector3 targetPoint) override;
    // The progress panel fades, the part reports its tickets out and flies off.
    Engine::SequencePtr GetCloseSequence(float delay);

    float BgFullWidth() const { return _pbBgSizeDeltaX; }
    float FillFullWidth() const { return _pbFillSizeDeltaX; }

protected:
    void OnDestroy() override;
    virtual bool HasMedal() const { return true; }
    std::string Tag(const char* suffix) const;
    // The flight from the part's position to the target, at delay.
    void InsertFlight(Engine::Sequence& sequence, float delay, Engine::Vector3 targetPoint);
    void SetFillWidth(float width);

    Parts _parts;
    float _pbBgSizeDeltaX = 0.0f;
    float _pbFillSizeDeltaX = 0.0f;
    BattlePass* _controller = nullptr;
    // The sequences handed out, stopped with the part: their steps call into it.
    std::vector<std::weak_ptr<Engine::Sequence>> _sequences;
};

// The tickets fly to the big prize's bar, which fills towards its price.
class BattlePassBigPrizeTransition final : public BattlePassTicketTransition {
public:
    Engine::SequencePtr GetOpenSequence(float delay, Engine::Vector3 targetPoint) override;

protected:
    bool HasMedal() const override { return false; }
};

// A gold ticket offering the paid pass: it fades out and reports, or, when
// its button is pressed, reports once the buy overlay has closed.
class BattlePassGoldTicketTransition final : public BattlePassWinTransition {
public:
    // Opens the pass's buy overlay and calls onClose when it closes.
    using BuyOverlayOpener = std::function<void(BattlePass& pass, std::function<void()> onClose)>;
    static void SetBuyOverlayOpener(BuyOverlayOpener opener);

    // The press listens on the new button, also when the part woke before it had one.
    void SetParts(Engine::Button* showActivationButton, Engine::CanvasGroup* canvasGroup)
    {
        RemoveListeners();
        _showActivationButton = showActivationButton;
        _canvasGroup = canvasGroup;
        RegisterListeners();
    }

    Engine::CanvasGroup* CanvasGroup() const override { return _canvasGroup; }
    bool IsValid() const override;
    void SetController(BattlePass* controller) override { _controller = controller; }
    void Prepare(Overlay* overlay) override;
    Engine::SequencePtr GetOpenSequence(float delay, Engine::Vector3 targetPoint) override;
    void Initialize(const std::string& prepareState) override { UiTransition::Initialize(prepareState); }

    void ShowBuyButton();
    void OnCloseBattlePassBuyOverlay();

protected:
    void OnDestroy() override;
    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void TryInvokeEvent();
    BattlePassType PassType() const;

    Engine::Button* _showActivationButton = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    BattlePass* _controller = nullptr;
    Overlay* _overlay = nullptr;
    bool _isButtonClicked = false;
    Engine::EventHandle _clickHandle = 0;
    std::weak_ptr<Engine::Sequence> _sequence;
};

} // namespace Norvellan::Game
