#pragma once

#include "Core/Event.h"
#include "Scene/Object.h"
#include "Scene/Component.h"
#include "Ui/CanvasOrder.h"
#include "Ui/PointerEventData.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

class Graphic;
class Input;
struct InputEvent;

// Turns the pointer events of an Input into UI events: each event casts a
// ray through the canvases front to back (sorting order, then hierarchy
// from the last drawn) and takes the first active graphic with raycastTarget
// whose canvas groups block rays and whose filters pass it. Down, up and
// click go to the handlers above the hit (a click when the release lands on
// the object that took the press); a press that moves past the input's drag
// threshold becomes a drag of the first drag handler above it, and is then
// no click. Typed text and key presses go to the selected object's
// keyboard handler. A pointer no canvas takes is cast into the scene by the
// enabled physics raycasters (PhysicsRaycaster2D) and goes the same way to
// the handlers above the collider hit. While the system's object is inactive or it is disabled, no UI
// event is sent and presses in progress are dropped (a drag ends first).
class EventSystem : public Component {
public:
    // The input must outlive the event system.
    explicit EventSystem(Input& input);
    // The input whose pointer events it turns into UI events.
    Input& GetInput() const { return _input; }
    ~EventSystem() override;

    // The scene renderer's layer names, back to front, as canvases sort by them.
    void SetSortingLayers(const std::vector<std::string>& layers) { _order.SetSortingLayers(layers); }

    // The topmost graphic taking rays at the screen point (top-left, y down).
    Graphic* RaycastTop(Vector2 screen);
    // Every such graphic, topmost first.
    void RaycastAll(Vector2 screen, std::vector<Graphic*>& out);

    // The object that takes keyboard input, or none: a selected object that
    // went inactive or was destroyed (its window closed) is selected no more.
    GameObject* CurrentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* object);

    // Whether the selected object takes typed text now; false while inactive.
    bool IsTyping() const;
    // The back key (Escape) went down this frame; false while inactive.
    bool BackKeyDown() const;
    // Whether a pointer is over a graphic that takes rays.
    bool IsPointerOverGameObject(Vector2 screen) { return RaycastTop(screen) != nullptr; }

protected:
    void OnDisable() override;

private:
    struct Pointer {
        bool down = false;
        bool eligibleForClick = false;
        PointerEventData data;
        Ref<GameObject> press;
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
        Ref<GameObject> hover;
        Vector2 last;
    };
    void OnInput(const InputEvent& event);
    void PointerDown(Pointer& p, GameObject* hit);
    void PointerMove(Pointer& p, GameObject* hit);
    void PointerUp(Pointer& p, GameObject* hit, bool cancelled);
    void UpdateHover(Pointer& p, GameObject* hit);

    Input& _input;
    EventHandle _subscription = 0;
    CanvasOrder _order;
    std::array<Pointer, 8> _pointers;
    std::vector<Graphic*> _hits;
    // Dropped by CurrentSelectedGameObject once its object is inactive.
    mutable Ref<GameObject> _selected;
};

} // namespace Engine
