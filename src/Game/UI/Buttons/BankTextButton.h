#pragma once

#include "Core/EventSubscription.h"
#include "Game/UI/Buttons/BaseButton.h"
#include "Tween/Tween.h"

#include <optional>
#include <string>

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Norvellan::Game {

class BankLibItem;

// A button showing a bank item's store price, with a spinning mark while
// the store is awaited. While enabled it shows the price again when the
// store becomes ready, so a first "$0" or "unavailable" is replaced.
class BankTextButton : public BaseButton {
public:
    static constexpr float SPIN_DURATION = 2.0f;

    struct Template {
        bool needShowLoading = false;
        Engine::RectTransform* loadingImage = nullptr;
        Engine::Text* textLabel = nullptr;
        Engine::Text* textDisableLabel = nullptr; // optional
    };

    void SetTemplate(const Template& refs) { _refs = refs; }

    // Remembers the item and shows its store price; none: nothing.
    void SetText(const BankLibItem* bankLibItem);
    // None or empty shows "".
    void SetText(const std::optional<std::string>& text);
    void BeginShowWaitingConnectionIcon();
    void EndShowWaitingConnectionIcon();

    bool WaitingConnectionStatus() const { return _waitingConnectionStatus; }
    const Engine::TweenPtr& WaitingConnectionTween() const { return _waitingConnectionTween; }

protected:
    void PerformOnClick() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillSpin();

    Template _refs;
    const BankLibItem* _bankLibItem = nullptr;
    Engine::TweenPtr _waitingConnectionTween;
    bool _waitingConnectionStatus = false;
    Engine::EventSubscription _storeInitialised;
};

} // namespace Norvellan::Game
