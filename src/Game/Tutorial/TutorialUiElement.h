#pragma once

#include "Core/EventSubscription.h"
#include "Game/Tutorial/TutorialElement.h"
#include "Scene/Object.h"

#include <optional>

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Norvellan::Game {

class BaseButton;
class BasePanel;
class BaseWindow;

// An element on the interface: usable while it is on screen, its canvas
// group lets it be used and its window, if it lies in one, is open. It is shown with its
// panel or window and used by its button's click or as its panel or window
// goes away.
class TutorialUiElement : public TutorialElement {
public:
    ~TutorialUiElement() override;

    // Before the element is enabled: the button whose click uses it (else a
    // button on its own object).
    void SetButton(BaseButton* button);
    BaseButton* Button() const { return _button.Get(); }

    bool IsActive() const override;
    void Init() override;
    void Dispose() override;

    // ITutorialElement.
    std::optional<TutorialForm> CutOut() const override;
    Engine::Event<>* ButtonClicked() override { return &_buttonClicked; }
    void LockButton() override;

protected:
    // A button handed over later whose click also uses the element; the one
    // handed over before it stops.
    void SetTutorialButton(BaseButton* button);
    BaseButton* TutorialButtonOf() const { return _tutorialButton.Get(); }

private:
    void OnButtonClickEnd();
    void RemoveOwnButtonListener();
    void RemoveButtonListeners();

    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<BaseButton> _button;
    Engine::Ref<BaseWindow> _window;
    Engine::Ref<BasePanel> _panel;
    Engine::Ref<BaseButton> _subscribedButton;
    int _buttonListener = 0;
    Engine::Ref<BaseButton> _tutorialButton;
    int _tutorialButtonListener = 0;
    // A plain toolkit button, for objects without a game button.
    Engine::EventSubscription _plainClick;
    Engine::EventSubscription _panelShown;
    Engine::EventSubscription _panelHiding;
    Engine::EventSubscription _windowClosing;
    Engine::Event<> _buttonClicked;
};

} // namespace Norvellan::Game
