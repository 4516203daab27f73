/*
 * Receives input events through a subscription, keeps one record per pointer, and turns each event
 * into calls on handlers found from the hit object up. OnInput sends keys to the selected object
 * and pointer events through RaycastAll to PointerDown, PointerMove or PointerUp. Handlers may
 * switch the system off, change the selection or deactivate objects in the middle of this, so
 * stored targets are kept as Refs and looked up again with HandlerOn before they are called.
 */
#include "Ui/EventSystem.h"

#include "Input/Input.h"
#include "Input/InputEvent.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasGroup.h"
#include "Ui/EventHandlers.h"
#include "Ui/Graphic.h"
#include "Ui/PhysicsRaycaster2D.h"
#include "Ui/RectMask2D.h"

namespace Engine {

namespace {
// The first enabled component of the object that implements I. Null and inactive objects give
// none, so a Ref's Get() can be passed straight in.
template <typename I>
I* HandlerOn(GameObject* object)
{
    if (!object || !object->ActiveInHierarchy())
        return nullptr;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        if (auto* handler = dynamic_cast<I*>(component); handler && component->Enabled())
            return handler;
    }
    return nullptr;
}

// The first handler from the object up; owner gets its object.
template <typename I>
I* FindHandler(GameObject* from, GameObject*& owner)
{
    for (GameObject* o = from; o; o = o->Parent())
        if (I* handler = HandlerOn<I>(o)) {
            owner = o;
            return handler;
        }
    owner = nullptr;
    return nullptr;
}

GameObject* ObjectOf(Graphic* hit)
{
    return hit ? &hit->GetGameObject() : nullptr;
}
} // namespace

EventSystem::EventSystem(Input& input) : _input(input)
{
    _subscription = _input.Received().Add([this](const InputEvent& event) { OnInput(event); });
    _input.SetPointerOverUiTest([this](Vector2 screen) { return IsActiveAndEnabled() && IsPointerOverGameObject(screen); });
    _input.SetTypingTest([this] { return IsTyping(); });
}

EventSystem::~EventSystem()
{
    // All three callbacks capture this, so none may stay with the input.
    _input.Received().Remove(_subscription);
    _input.SetPointerOverUiTest(nullptr);
    _input.SetTypingTest(nullptr);
}

void EventSystem::OnDisable()
{
    for (Pointer& p : _pointers) {
        // The dragged view lets go (a scroll view past its end springs back); presses just drop.
        if (p.down && p.data.dragging)
            if (auto* end = HandlerOn<IEndDragHandler>(p.dragTarget.Get()))
                end->OnEndDrag(p.data);
        // Reset only after OnEndDrag, which still reads the data. The hover is forgotten too,
        // without an OnPointerExit.
        p = Pointer{};
    }
    // Goes through the setter so that an active keyboard handler hears its OnDeselect.
    SetSelectedGameObject(nullptr);
}

GameObject* EventSystem::CurrentSelectedGameObject() const
{
    // An inactive object's handler heard its own disabling (a field ends its
    // edit there), so it is let go without a deselect.
    if (GameObject* selected = _selected.Get(); selected && !selected->ActiveInHierarchy())
        _selected = nullptr;
    return _selected.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* object)
{
    GameObject* previous = CurrentSelectedGameObject();
    if (previous == object)
        return;
    // Stored before the calls, so a handler that asks for the selection sees the new one.
    _selected = object;
    if (auto* old = HandlerOn<IKeyboardHandler>(previous))
        old->OnDeselect();
    if (auto* now = HandlerOn<IKeyboardHandler>(object))
        now->OnSelect();
}

bool EventSystem::IsTyping() const
{
    if (!IsActiveAndEnabled())
        return false;
    const IKeyboardHandler* keyboard = HandlerOn<IKeyboardHandler>(CurrentSelectedGameObject());
    return keyboard && keyboard->TakesText();
}

bool EventSystem::BackKeyDown() const
{
    return IsActiveAndEnabled() && _input.GetKeyDown("Escape");
}

void EventSystem::RaycastAll(Vector2 screen, std::vector<Graphic*>& out)
{
    out.clear();
    Canvas::ForceUpdateCanvases();
    const auto& batches = _order.Build();
    // Batches and their graphics are in drawing order; walking both backwards gives the topmost
    // first.
    for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
        const float screenHeight = b->canvas->ScreenSize().y;
        for (auto g = b->graphics.rbegin(); g != b->graphics.rend(); ++g) {
            Graphic* graphic = *g;
            if (!graphic->RaycastTarget() || !graphic->IsActiveAndEnabled() ||
                !CanvasGroup::BlocksRaycastsFor(graphic->GetGameObject()) || !graphic->Raycast(screen, screenHeight))
                continue;
            // What a mask hides takes no rays either.
            if (Rect clip; RectMask2D::ScreenClipFor(graphic->GetGameObject(), screenHeight, clip) &&
                !(screen.x >= clip.x && screen.x <= clip.XMax() && screen.y >= clip.y && screen.y <= clip.YMax()))
                continue;
            out.push_back(graphic);
        }
    }
}

Graphic* EventSystem::RaycastTop(Vector2 screen)
{
    // Shares _hits with OnInput, which has finished with it before a handler runs and may ask for
    // a ray.
    RaycastAll(screen, _hits);
    return _hits.empty() ? nullptr : _hits.front();
}

void EventSystem::OnInput(const InputEvent& event)
{
    // The pointer indexes the array of 8 records, so events with other numbers than 0 to 7 are
    // dropped, keys included.
    if (!IsActiveAndEnabled() || event.pointer < 0 || event.pointer >= static_cast<int>(_pointers.size()))
        return;
    // Text and keys need no ray and leave the pointer records alone. With no keyboard handler
    // selected they are dropped.
    if (event.type == EInputEventType::TextInput || event.type == EInputEventType::KeyDown) {
        if (auto* keyboard = HandlerOn<IKeyboardHandler>(CurrentSelectedGameObject())) {
            if (event.type == EInputEventType::TextInput)
                keyboard->OnTextInput(event.key);
            else
                keyboard->OnKeyDown(event.key);
        }
        return;
    }
    if (event.type == EInputEventType::KeyUp || event.type == EInputEventType::Scroll)
        return;
    Pointer& p = _pointers[static_cast<std::size_t>(event.pointer)];
    // Canvases first; what no canvas takes goes to the scene's colliders.
    RaycastAll(event.position, _hits);
    Graphic* graphic = _hits.empty() ? nullptr : _hits.front();
    p.data.hovered.clear();
    GameObject* hit = nullptr;
    if (graphic) {
        hit = ObjectOf(graphic);
        // Every graphic under the pointer is listed, topmost first, though only the front one is
        // the hit.
        for (Graphic* g : _hits)
            p.data.hovered.push_back(ObjectOf(g));
    } else {
        p.data.hovered = PhysicsRaycaster2D::RaycastAll(event.position);
        hit = p.data.hovered.empty() ? nullptr : p.data.hovered.front();
    }
    p.data.pointerId = event.pointer;
    p.data.position = event.position;
    // A press has no movement, as a touch may land far from the last one: from (100, 100) to a
    // press at (300, 50) the delta is zero, not (200, -50).
    p.data.delta = event.type == EInputEventType::PointerDown ? Vector2{} : event.position - p.last;
    p.data.hit = graphic;
    p.data.hitObject = hit;
    p.last = event.position;
    switch (event.type) {
    case EInputEventType::PointerDown:
        PointerDown(p, hit);
        break;
    case EInputEventType::PointerMove:
        PointerMove(p, hit);
        break;
    // Any type not sorted out above counts as a release.
    default:
        PointerUp(p, hit, event.cancelled);
        break;
    }
}

void EventSystem::UpdateHover(Pointer& p, GameObject* hit)
{
    // Hover belongs to the object with the enter handler, not to the one hit: moving between two
    // children of that object sends nothing. An object with only an exit handler is never hovered.
    GameObject* owner = nullptr;
    FindHandler<IPointerEnterHandler>(hit, owner);
    GameObject* previous = p.hover.Get();
    if (owner == previous)
        return;
    p.hover = owner;
    if (auto* exit = HandlerOn<IPointerExitHandler>(previous))
        exit->OnPointerExit(p.data);
    // Read again, as the exit handler may have switched the system off, which clears the hover.
    if (auto* enter = HandlerOn<IPointerEnterHandler>(p.hover.Get()))
        enter->OnPointerEnter(p.data);
}

void EventSystem::PointerDown(Pointer& p, GameObject* hit)
{
    // A handler may switch the system off, which drops every press: this one
    // then goes no further and is not recorded.
    UpdateHover(p, hit);
    if (!IsActiveAndEnabled())
        return;
    GameObject* from = hit;
    p.data.pressPosition = p.data.position;
    p.data.dragging = false;
    GameObject* pressed = nullptr;
    if (auto* handler = FindHandler<IPointerDownHandler>(from, pressed))
        handler->OnPointerDown(p.data);
    if (!IsActiveAndEnabled())
        return;
    // The targets may be three different objects: for a button inside a scroll view, the press and
    // click can go to the button and the drag to the view.
    GameObject* clicked = nullptr;
    FindHandler<IPointerClickHandler>(from, clicked);
    GameObject* dragged = nullptr;
    FindHandler<IDragHandler>(from, dragged);
    GameObject* keyboard = nullptr;
    if (auto* handler = FindHandler<IKeyboardHandler>(from, keyboard);
        handler && keyboard == CurrentSelectedGameObject())
        handler->OnSelect(); // pressed again: an ended edit starts anew
    else
        SetSelectedGameObject(keyboard);
    if (!IsActiveAndEnabled())
        return;
    // Without a down handler the click target counts as pressed, so it can still get the
    // OnPointerUp.
    p.press = pressed ? pressed : clicked;
    p.clickTarget = clicked;
    p.dragTarget = dragged;
    p.data.pointerPress = p.press.Get();
    // Set once the targets are stored; until then moves only update the hover and a release does
    // nothing.
    p.down = true;
    p.eligibleForClick = true;
}

void EventSystem::PointerMove(Pointer& p, GameObject* hit)
{
    UpdateHover(p, hit);
    if (!p.down)
        return;
    // Measured from the press, not the last move, so slow moves add up: with a threshold of 10,
    // three moves of 4 along a line start the drag at the third. Exactly 10 is no drag yet.
    if (!p.data.dragging && p.dragTarget.Get() &&
        (p.data.position - p.data.pressPosition).Magnitude() > _input.DragThreshold()) {
        p.data.dragging = true;
        // Stays off until the next press, so dragging back to the start makes no click.
        p.eligibleForClick = false;
        if (auto* begin = HandlerOn<IBeginDragHandler>(p.dragTarget.Get()))
            begin->OnBeginDrag(p.data);
        // A press of another object than the dragged one ends here.
        if (GameObject* pressed = p.press.Get(); pressed && pressed != p.dragTarget.Get()) {
            if (auto* up = HandlerOn<IPointerUpHandler>(pressed))
                up->OnPointerUp(p.data);
            // Forgotten here so that PointerUp does not send it a second OnPointerUp.
            p.press = nullptr;
            p.data.pointerPress = nullptr;
        }
    }
    // The move that starts a drag also sends the first OnDrag, right after OnBeginDrag.
    if (p.data.dragging)
        if (auto* drag = HandlerOn<IDragHandler>(p.dragTarget.Get()))
            drag->OnDrag(p.data);
}

void EventSystem::PointerUp(Pointer& p, GameObject* hit, bool cancelled)
{
    if (!p.down)
        return;
    // If a handler here switches the system off, OnDisable ends the drag and resets the record, so
    // the tests below find neither a click nor a drag to send.
    if (auto* up = HandlerOn<IPointerUpHandler>(p.press.Get()))
        up->OnPointerUp(p.data);
    // A release let go for the platform was no choice of the player's.
    if (p.eligibleForClick && !cancelled) {
        // Searched anew from the object under the release: it may be another child, as long as the
        // nearest click handler above is the same as at the press.
        GameObject* clicked = nullptr;
        auto* click = FindHandler<IPointerClickHandler>(hit, clicked);
        if (click && clicked == p.clickTarget.Get())
            click->OnPointerClick(p.data);
    }
    if (p.data.dragging)
        if (auto* end = HandlerOn<IEndDragHandler>(p.dragTarget.Get()))
            end->OnEndDrag(p.data);
    // A lifted touch hovers nothing.
    UpdateHover(p, nullptr);
    // Cleared last, since the handlers above read the data: dragging is still true in the
    // OnPointerUp and OnEndDrag of a drag.
    p.down = false;
    p.eligibleForClick = false;
    p.data.dragging = false;
    p.press = nullptr;
    p.clickTarget = nullptr;
    p.dragTarget = nullptr;
    p.data.pointerPress = nullptr;
}

} // namespace Engine
