/*
 * Builds a plate with two jets on a button and takes it from hidden, to shown but locked, to open
 * for clicks. The constructor leaves the objects inactive; Show activates them and locks the
 * button, and UnlockClick has to follow before it can be pressed. The objects are held by Ref, so
 * when the layer has taken them first the methods do nothing or give a neutral answer. At most one
 * pulse is kept, so that it can be stopped.
 */
#include "Game/UI/Panels/LevelInfoBeePanel.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Game/UI/LevelConditionItem.h"
#include "Scene/GameObject.h"
#include "Tween/Tween.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <utility>

namespace Norvellan::Game {

LevelInfoBeePanel::LevelInfoBeePanel(Engine::Transform& layer, Engine::Vector2 position,
                                     std::shared_ptr<const Engine::Sprite> plate,
                                     std::shared_ptr<const Engine::Sprite> jet)
{
    Engine::RectTransform* root = LevelConditionItem::MakeRect("LevelInfoBeePanel", layer, position, SIZE);
    _root = &root->GetGameObject();
    Engine::RectTransform* buttonRect = LevelConditionItem::MakeRect(BUTTON_NAME, *root, {0.0f, 0.0f}, SIZE);
    auto* background = buttonRect->GetGameObject().AddComponent<Engine::Image>();
    background->SetSprite(std::move(plate));
    // A pair of jets, the second a little behind the first: the jets fly two at a time.
    for (const float x : {-JET_SIZE * 0.45f, JET_SIZE * 0.45f}) {
        // The centres stand 25.2 either side of the middle, 50.4 apart, so the two 56-wide images
        // overlap by 5.6.
        auto* image = LevelConditionItem::MakeRect("jet", *buttonRect, {x, 2.0f}, {JET_SIZE, JET_SIZE})
                          ->GetGameObject()
                          .AddComponent<Engine::Image>();
        // Copied and not moved, as the second pass of the loop needs the sprite too.
        image->SetSprite(jet);
        image->SetRaycastTarget(false);
    }
    auto* button = buttonRect->GetGameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(background);
    _button = button;
    _root->SetActive(false);
}

LevelInfoBeePanel::~LevelInfoBeePanel()
{
    // The pulse works on the button's transform, which goes with the root, so it is stopped before
    // the root is destroyed.
    if (_pulse)
        _pulse->Kill();
    if (Engine::GameObject* root = _root.Get())
        Engine::Object::Destroy(root);
}

void LevelInfoBeePanel::Show()
{
    if (Engine::GameObject* root = _root.Get())
        root->SetActive(true);
    // Locked again at every Show: an unlock from an earlier showing doesn't carry over.
    if (Engine::Button* button = _button.Get())
        button->SetInteractable(false);
}

void LevelInfoBeePanel::Hide()
{
    if (Engine::GameObject* root = _root.Get())
        root->SetActive(false);
}

bool LevelInfoBeePanel::IsShown() const
{
    const Engine::GameObject* root = _root.Get();
    // Reads the root's own flag, so an inactive layer above it doesn't count as hidden.
    return root && root->ActiveSelf();
}

Engine::Vector3 LevelInfoBeePanel::GetPosition() const
{
    const Engine::Button* button = _button.Get();
    // A button that is gone gives the zero vector.
    return button ? button->GetTransform().Position() : Engine::Vector3{};
}

void LevelInfoBeePanel::RunShowPulse()
{
    Engine::Button* button = _button.Get();
    if (!button)
        return;
    if (_pulse)
        _pulse->Kill();
    Engine::Transform& transform = button->GetTransform();
    // A pulse killed midway leaves the button at whatever scale it had reached; the new punch has
    // to start from 1 or it would settle back to the wrong size.
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    _pulse = Core::DebugTweenShortcutExtensions::DOPunchScaleDbg(&transform, "LevelInfoBeePanel::RunShowPulse",
                                                                 {PULSE_SCALE, PULSE_SCALE, 0.0f}, PULSE_DURATION, 6);
}

void LevelInfoBeePanel::UnlockClick()
{
    if (Engine::Button* button = _button.Get())
        button->SetInteractable(true);
}

bool LevelInfoBeePanel::ClickLocked() const
{
    // A button that is gone counts as locked.
    const Engine::Button* button = _button.Get();
    return !button || !button->Interactable();
}

} // namespace Norvellan::Game
