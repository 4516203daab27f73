/*
 * Ties an interface object to the tutorial by turning clicks, panel events and window events into
 * the base class's shown and using handlers. Init looks up the object's button, panel, window and
 * canvas group and subscribes to them; it can run repeatedly, so each old subscription is dropped
 * before a new one is made. Dispose undoes the subscriptions. IsActive and CutOut work from what
 * the last Init found.
 */
#include "Game/Tutorial/TutorialUiElement.h"

#include "Game/UI/Buttons/BaseButton.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Panels/BasePanel.h"
#include "Game/UI/Utils.h"
#include "Game/Windows/BaseWindow.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasGroup.h"
#include "Ui/RectTransform.h"

namespace Norvellan::Game {

TutorialUiElement::~TutorialUiElement()
{
    // The listeners capture this, so they must not stay on buttons that outlive the element.
    RemoveButtonListeners();
}

void TutorialUiElement::SetButton(BaseButton* button)
{
    _button = button;
}

bool TutorialUiElement::IsActive() const
{
    // Not on screen (its panel hidden, say): not usable, whatever its group says.
    if (!HasGameObject() || !GetGameObject().ActiveInHierarchy())
        return false;
    // Without a canvas group nothing gates it.
    const Engine::CanvasGroup* group = _canvasGroup.Get();
    // Group and window are those found by the last Init; an object moved to another parent needs a
    // new Init before they match. A window in any state other than Open makes the element
    // unusable.
    if (group && !group->Interactable())
        return false;
    const BaseWindow* window = _window.Get();
    return !window || window->State() == WindowState::Open;
}

void TutorialUiElement::Init()
{
    TutorialElement::Init();
    if (!HasGameObject())
        return;
    Engine::GameObject& object = GetGameObject();
    _rectTransform = dynamic_cast<Engine::RectTransform*>(&object.GetTransform());
    _canvasGroup = object.GetComponentInParent<Engine::CanvasGroup>();
    // A button given through SetButton wins over the one on the object.
    if (!_button)
        _button = object.GetComponent<BaseButton>();

    // Made again at every enable: the earlier ones go first.
    RemoveOwnButtonListener();
    _plainClick.Reset();
    if (BaseButton* button = _button.Get()) {
        // Remembered apart from _button, because SetButton may change that before the next Init,
        // while the listener number belongs to the button it was added to.
        _subscribedButton = button;
        _buttonListener = button->AddListenerEnd([this](BaseButton*) { OnButtonClickEnd(); });
    } else if (auto* plain = object.GetComponent<Engine::Button>()) {
        _plainClick = plain->OnClick().Subscribe([this] { OnButtonClickEnd(); });
    }

    _panel = object.GetComponentInParent<BasePanel>();
    _panelShown.Reset();
    _panelHiding.Reset();
    if (BasePanel* panel = _panel.Get()) {
        _panelShown = panel->OnAfterShowEvent.Subscribe([this](BasePanel*) { OnShownHandler(); });
        _panelHiding = panel->OnBeforeHideEvent.Subscribe([this](BasePanel*) { OnUsingHandler(); });
    }

    // The object may now lie in another window, so the callback is taken off the old one before
    // _window is overwritten.
    if (BaseWindow* previous = _window.Get())
        previous->RemoveOnOpened(this);
    _window = object.GetComponentInParent<BaseWindow>();
    _windowClosing.Reset();
    if (BaseWindow* window = _window.Get()) {
        window->AddOnOpened(this, [this](BaseWindow*) { OnShownHandler(); });
        _windowClosing = window->OnClosing.Subscribe([this](BaseWindow*) { OnUsingHandler(); });
    }
}

void TutorialUiElement::Dispose()
{
    TutorialElement::Dispose();
    // This also drops the tutorial button, which Init here does not restore; SetTutorialButton has
    // to be called again.
    RemoveButtonListeners();
    _plainClick.Reset();
    _panelShown.Reset();
    _panelHiding.Reset();
    _windowClosing.Reset();
    if (BaseWindow* window = _window.Get())
        window->RemoveOnOpened(this);
}

void TutorialUiElement::OnButtonClickEnd()
{
    // ButtonClicked listeners hear of the click before the element counts as used. A click on the
    // tutorial button skips this event and goes straight to OnUsingHandler.
    _buttonClicked.Raise();
    OnUsingHandler();
}

void TutorialUiElement::RemoveOwnButtonListener()
{
    if (BaseButton* button = _subscribedButton.Get())
        button->RemoveListenerEnd(_buttonListener);
    _subscribedButton = {};
    _buttonListener = 0;
}

void TutorialUiElement::RemoveButtonListeners()
{
    RemoveOwnButtonListener();
    if (BaseButton* button = _tutorialButton.Get())
        button->RemoveListenerEnd(_tutorialButtonListener);
    _tutorialButton = {};
    _tutorialButtonListener = 0;
}

void TutorialUiElement::SetTutorialButton(BaseButton* button)
{
    // The old listener goes first, while its number is still known. Null just stops the previous
    // button.
    if (BaseButton* previous = _tutorialButton.Get())
        previous->RemoveListenerEnd(_tutorialButtonListener);
    _tutorialButton = button;
    _tutorialButtonListener = button ? button->AddListenerEnd([this](BaseButton*) { OnUsingHandler(); }) : 0;
}

void TutorialUiElement::LockButton()
{
    // Reaches the game button alone; an element listening to a plain toolkit button has nothing
    // locked here.
    if (BaseButton* button = _button.Get())
        button->Lock();
}

std::optional<TutorialForm> TutorialUiElement::CutOut() const
{
    // Null until Init has run, and also when the object's transform is not a RectTransform.
    if (!_rectTransform)
        return std::nullopt;
    // Canvas units from the bottom-left corner; the margin grows the
    // rectangle to the right and upwards only.
    Engine::Vector2 centre{};
    const GameUIController* ui = GameUIController::Instance();
    if (ui && ui->uiCanvas()) {
        centre = ui->UIToCanvasPosition(*_rectTransform, true);
    } else {
        // Without the controller's canvas, the root of the nearest enclosing canvas is the
        // reference; with no such root there is no cut-out.
        const Engine::Canvas* canvas = GetGameObject().GetComponentInParent<Engine::Canvas>();
        const auto* root = canvas ? dynamic_cast<const Engine::RectTransform*>(&canvas->RootCanvas().GetTransform())
                                  : nullptr;
        if (!root)
            return std::nullopt;
        centre = UI::Utils::UIToCanvasPosition(*root, *_rectTransform, true);
    }
    const Engine::Rect rect = _rectTransform->GetRect();
    TutorialForm form;
    // The corner comes from the size without the margin. A centre of (200, 100), a rectangle of 80
    // by 40 and an expand of 10 give x 160, y 80, width 90 and height 50.
    form.x = centre.x - rect.width / 2.0f;
    form.y = centre.y - rect.height / 2.0f;
    form.width = rect.width + expand;
    form.height = rect.height + expand;
    form.texture = texture;
    form.pointer = pointerType;
    return form;
}

} // namespace Norvellan::Game
