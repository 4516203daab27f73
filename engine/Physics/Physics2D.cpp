/*
 * Holds the enabled colliders and the current trigger contacts in one process-wide record, with no
 * locking, so its users must share a thread. Colliders enter and leave through Add and Remove, and
 * the queries scan that list. Simulate first ends contacts whose boxes parted, then looks for new
 * ones, while Remove ends a collider's contacts at once without waiting for a step. Handlers run
 * in the middle of this work and may change the record, so the loops that call them walk copies.
 */
#include "Physics/Physics2D.h"

#include "Core/Log.h"
#include "Physics/BoxCollider2D.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

struct Contact {
    Ref<BoxCollider2D> a;
    Ref<BoxCollider2D> b;
};

struct World {
    std::vector<BoxCollider2D*> colliders;
    std::vector<Contact> contacts;
    // Simulate's lists, kept so that a step at rest allocates nothing.
    std::vector<Contact> ended;
    std::vector<Ref<BoxCollider2D>> stepped;
};

World& TheWorld()
{
    static World world;
    return world;
}

// Edges count as inside: boxes spanning 0 to 1 and 1 to 2 on x overlap there.
bool Overlaps(const Rect& a, const Rect& b)
{
    return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax();
}

bool OnLayer(const BoxCollider2D& collider, int layerMask)
{
    // A collider without an object counts as layer 0. The mask is shifted as unsigned, so -1 has a
    // set bit for each layer from 0 to 31; a layer must stay in that range for the shift to be
    // defined.
    const int layer = collider.HasGameObject() ? collider.GetGameObject().Layer() : 0;
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

template <typename F>
void TellHandlers(BoxCollider2D& self, F&& call)
{
    if (!self.HasGameObject())
        return;
    // Handlers may add or remove components: walk a copy.
    const std::vector<Component*> components = self.GetGameObject().GetComponents<Component>();
    // The copy may still name a component that an earlier handler destroyed; the IsDestroyed check
    // keeps it from being called.
    for (Component* c : components)
        if (auto* handler = dynamic_cast<ITriggerHandler2D*>(c); handler && !c->IsDestroyed())
            call(*handler);
}

void Enter(BoxCollider2D& a, BoxCollider2D& b)
{
    TellHandlers(a, [&](ITriggerHandler2D& h) { h.OnTriggerEnter2D(b); });
    TellHandlers(b, [&](ITriggerHandler2D& h) { h.OnTriggerEnter2D(a); });
}

void Exit(BoxCollider2D& a, BoxCollider2D& b)
{
    TellHandlers(a, [&](ITriggerHandler2D& h) { h.OnTriggerExit2D(b); });
    TellHandlers(b, [&](ITriggerHandler2D& h) { h.OnTriggerExit2D(a); });
}

} // namespace

const std::vector<BoxCollider2D*>& Physics2D::Colliders()
{
    return TheWorld().colliders;
}

void Physics2D::Add(BoxCollider2D& collider)
{
    TheWorld().colliders.push_back(&collider);
}

void Physics2D::Remove(BoxCollider2D& collider)
{
    World& world = TheWorld();
    // The collider leaves the list before its exit handlers run, so a query made by a handler no
    // longer finds it.
    std::erase(world.colliders, &collider);
    // Contacts end now, while both sides are still whole.
    std::vector<Contact> ended;
    // Contacts are moved to a local list before anyone is told: a handler may remove another
    // collider, which edits world.contacts, and must not meet a contact that is already ending.
    std::erase_if(world.contacts, [&](const Contact& c) {
        if (c.a.Raw() != &collider && c.b.Raw() != &collider)
            return false;
        ended.push_back(c);
        return true;
    });
    for (const Contact& c : ended)
        if (c.a.Raw() && c.b.Raw())
            Exit(*c.a.Raw(), *c.b.Raw());
}

std::vector<BoxCollider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask)
{
    if (angle != 0.0f)
        Log::Warning("Physics2D.OverlapBoxAll: boxes are axis-aligned; the angle is ignored");
    // From centre to lower corner: point (5, 5) with size (2, 4) gives a box starting at (4, 3).
    const Rect box{point.x - size.x * 0.5f, point.y - size.y * 0.5f, size.x, size.y};
    std::vector<BoxCollider2D*> result;
    for (BoxCollider2D* collider : TheWorld().colliders)
        if (OnLayer(*collider, layerMask) && Overlaps(collider->Bounds(), box))
            result.push_back(collider);
    return result;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask)
{
    std::vector<BoxCollider2D*> result;
    for (BoxCollider2D* collider : TheWorld().colliders) {
        const Rect r = collider->Bounds();
        if (OnLayer(*collider, layerMask) && point.x >= r.x && point.x <= r.XMax() && point.y >= r.y &&
            point.y <= r.YMax())
            result.push_back(collider);
    }
    // Stable, so colliders at equal z stay in the order they were enabled.
    std::stable_sort(result.begin(), result.end(), [](const BoxCollider2D* a, const BoxCollider2D* b) {
        return a->GetTransform().Position().z < b->GetTransform().Position().z;
    });
    return result;
}

void Physics2D::Simulate()
{
    World& world = TheWorld();
    // Taken out while in use: a handler that steps the world again gets lists of its own.
    std::vector<Contact> ended = std::move(world.ended);
    std::vector<Ref<BoxCollider2D>> refs = std::move(world.stepped);
    // Contacts that parted end first, in the order they began.
    std::erase_if(world.contacts, [&](const Contact& c) {
        BoxCollider2D* a = c.a.Get();
        BoxCollider2D* b = c.b.Get();
        if (a && b && Overlaps(a->Bounds(), b->Bounds()))
            return false;
        ended.push_back(c);
        return true;
    });
    for (const Contact& c : ended)
        if (c.a.Get() && c.b.Get())
            Exit(*c.a.Get(), *c.b.Get());
    // New contacts, in the colliders' order. Handlers may switch colliders
    // off: pairs are taken from a copy and checked again.
    refs.assign(world.colliders.begin(), world.colliders.end());
    for (std::size_t i = 0; i < refs.size(); ++i) {
        // Starting at i + 1 takes each pair once and none with itself: three colliders give (0,1),
        // (0,2) and (1,2).
        for (std::size_t j = i + 1; j < refs.size(); ++j) {
            // Both sides are fetched anew for each pair, since the handlers of the pair before may
            // have destroyed either one.
            BoxCollider2D* a = refs[i].Get();
            BoxCollider2D* b = refs[j].Get();
            if (!a || !b || !(a->IsTrigger() || b->IsTrigger()))
                continue;
            // A collider switched off by a handler still exists and is still in the copy; only the
            // live list tells that it no longer takes part.
            const auto registered = [&](BoxCollider2D* c) {
                return std::find(world.colliders.begin(), world.colliders.end(), c) != world.colliders.end();
            };
            if (!registered(a) || !registered(b) || !Overlaps(a->Bounds(), b->Bounds()))
                continue;
            // Without this test a lasting overlap would send Enter again at every step. Both
            // orders are compared, so a pair holds one contact whichever side was recorded first.
            const bool known = std::any_of(world.contacts.begin(), world.contacts.end(), [&](const Contact& c) {
                return (c.a.Raw() == a && c.b.Raw() == b) || (c.a.Raw() == b && c.b.Raw() == a);
            });
            if (known)
                continue;
            // Recorded before Enter runs: if a handler switches one side off, Remove finds the
            // contact and sends its Exit, and a nested Simulate sees the pair as known.
            world.contacts.push_back({a, b});
            Enter(*a, *b);
        }
    }
    // Kept empty: no contact or collider is held past the step.
    ended.clear();
    refs.clear();
    world.ended = std::move(ended);
    world.stepped = std::move(refs);
}

} // namespace Engine
