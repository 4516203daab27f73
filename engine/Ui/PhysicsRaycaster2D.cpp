/*
 * Keeps a list of the enabled raycasters and turns a screen point into the objects whose 2D
 * colliders overlap it. OnEnable and OnDisable keep the list and _registered in step, while
 * RaycastAll sorts a copy of the list by camera depth and joins the results of each Raycast.
 */
#include "Ui/PhysicsRaycaster2D.h"

#include "Physics/BoxCollider2D.h"
#include "Physics/Physics2D.h"
#include "Platform/Screen.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<PhysicsRaycaster2D*>& Raycasters()
{
    static std::vector<PhysicsRaycaster2D*> raycasters;
    return raycasters;
}

} // namespace

PhysicsRaycaster2D::~PhysicsRaycaster2D()
{
    // The list holds raw pointers, so a raycaster destroyed while registered must leave it here.
    if (_registered)
        std::erase(Raycasters(), this);
}

void PhysicsRaycaster2D::OnEnable()
{
    if (!_registered)
        Raycasters().push_back(this);
    _registered = true;
}

void PhysicsRaycaster2D::OnDisable()
{
    if (_registered)
        std::erase(Raycasters(), this);
    _registered = false;
}

Vector2 PhysicsRaycaster2D::ScreenSize() const { return _screenSize.value_or(Screen::Size()); }

std::vector<GameObject*> PhysicsRaycaster2D::Raycast(Vector2 screen) const
{
    std::vector<GameObject*> objects;
    const SceneCamera* camera = GetComponent<SceneCamera>();
    if (!camera || !camera->IsActiveAndEnabled())
        return objects;
    const Vector3 world = camera->ScreenToWorldPoint(screen, ScreenSize());
    // A layer must be in both masks: 0110 and 0011 leave 0010. The default event mask of -1 has
    // every bit set and leaves the culling mask to decide.
    const int mask = _eventMask & static_cast<int>(camera->CullingMask());
    for (BoxCollider2D* collider : Physics2D::OverlapPointAll({world.x, world.y}, mask))
        objects.push_back(&collider->GetGameObject());
    return objects;
}

std::vector<GameObject*> PhysicsRaycaster2D::RaycastAll(Vector2 screen)
{
    std::vector<PhysicsRaycaster2D*> ordered = Raycasters();
    // Stable, so cameras of equal depth keep the order in which their raycasters were enabled. One
    // without a camera sorts as depth 0 and adds no hits.
    std::stable_sort(ordered.begin(), ordered.end(), [](const PhysicsRaycaster2D* a, const PhysicsRaycaster2D* b) {
        const auto* ca = a->GetComponent<SceneCamera>();
        const auto* cb = b->GetComponent<SceneCamera>();
        return (ca ? ca->Depth() : 0.0f) > (cb ? cb->Depth() : 0.0f);
    });
    std::vector<GameObject*> objects;
    for (const PhysicsRaycaster2D* raycaster : ordered)
        for (GameObject* object : raycaster->Raycast(screen))
            objects.push_back(object);
    return objects;
}

} // namespace Engine
