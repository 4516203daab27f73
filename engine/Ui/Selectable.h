#pragma once

#include "Scene/Component.h"
#include "Ui/EventHandlers.h"

#include <string>
#include <string_view>

namespace Engine {

class Graphic;

// Base of the controls that take the pointer: interactable (also gated by
// the canvas groups above), a target graphic, and transitions sent as
// triggers to an Animator on the same object: "Normal", "Highlighted",
// "Pressed", "Disabled", or any custom one through TriggerAnimation.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    struct AnimationTriggers {
        std::string normal = "Normal";
        std::string highlighted = "Highlighted";
        std::string pressed = "Pressed";
        std::string disabled = "Disabled";
    };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable and allowed by every canvas group above.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    AnimationTriggers& Triggers() { return _triggers; }

    // Sends the trigger to the object's Animator, if it has one (a trigger
    // its controller lacks is logged there). The state transitions send only
    // the triggers the controller has.
    void TriggerAnimation(std::string_view trigger);

    // After a canvas group above changed: the transition again if that
    // changed whether the control takes input.
    void RefreshGroupState();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnEnable() override;
    bool Pressed() const { return _pressed; }

private:
    void Transition();

    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    // Interactable as the last transition showed it.
    bool _shownInteractable = true;
    Graphic* _targetGraphic = nullptr;
    AnimationTriggers _triggers;
    std::string _lastTrigger;
};

} // namespace Engine
