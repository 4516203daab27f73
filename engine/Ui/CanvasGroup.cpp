#include "Ui/CanvasGroup.h"

namespace Engine {

namespace {
template <typename F>
bool AllGroups(const GameObject& object, F allows)
{
    for (const GameObject* o = &object; o; o = o->Parent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->Enabled() && !allows(*group))
                return false;
    return true;
}
} // namespace

float CanvasGroup::AlphaFor(const GameObject& object)
{
    float alpha = 1.0f;
    for (const GameObject* o = &object; o; o = o->Parent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->Enabled())
                alpha *= group->Alpha();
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
