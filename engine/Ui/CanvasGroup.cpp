#include "Ui/CanvasGroup.h"

#include "Scene/GameObject.h"
#include "Ui/Selectable.h"

namespace Engine {

namespace {
// Whether every enabled group on the object and above allows. It runs for
// every graphic drawn, each frame: the components are walked in place, with
// no list made. A group being destroyed is still among them while its
// OnDisable refreshes the controls below: it counts no more.
template <typename F>
bool AllGroups(const GameObject& object, F allows)
{
    for (const GameObject* o = &object; o; o = o->Parent())
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            const CanvasGroup* group = GameObject::ComponentAs<CanvasGroup>(o->GetComponentAt(i));
            if (group && group->Enabled() && !group->IsDestroyed() && !allows(*group))
                return false;
        }
    return true;
}
// Inactive objects show their state when they wake.
void RefreshActive(const GameObject& object)
{
    if (!object.ActiveSelf())
        return;
    for (Selectable* selectable : object.GetComponents<Selectable>())
        selectable->RefreshGroupState();
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        RefreshActive(*object.GetChildAt(i));
}
} // namespace

void CanvasGroup::SetInteractable(bool interactable)
{
    if (_interactable == interactable)
        return;
    _interactable = interactable;
    RefreshSelectables();
}

void CanvasGroup::OnEnable()
{
    if (!_interactable)
        RefreshSelectables();
}

void CanvasGroup::OnDisable()
{
    if (!_interactable)
        RefreshSelectables();
}

// Only while the subtree stays awake: a subtree put to sleep or destroyed
// shows its state again when it wakes.
void CanvasGroup::RefreshSelectables() const
{
    const GameObject& object = GetGameObject();
    if (!object.IsDestroyed() && object.ActiveInHierarchy())
        RefreshActive(object);
}

float CanvasGroup::AlphaFor(const GameObject& object)
{
    float alpha = 1.0f;
    AllGroups(object, [&alpha](const CanvasGroup& group) {
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableFor(const GameObject& object)
{
    return AllGroups(object, [](const CanvasGroup& g) { return g.Interactable(); });
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject& object)
{
    return AllGroups(object, [](const CanvasGroup& g) { return g.BlocksRaycasts(); });
}

} // namespace Engine
