/*
 * Checks trigger contacts and box queries by placing colliders in a fresh scene and comparing what
 * is reported with worked positions. Moving a box changes nothing by itself: the moves are
 * followed by Physics2D::Simulate(), which raises enter and exit on the handler beside the trigger
 * collider, and that handler logs them. Overlap queries are asked directly and return the
 * colliders found. The scene is global, so the fixture resets it around each test.
 */
#include "Physics/BoxCollider2D.h"
#include "Physics/Physics2D.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

namespace PhysicsTests {

namespace {

using namespace Engine;

// A zone that reacts only to the ray's tag, as the location's hideable zones do.
class Zone : public Component, public ITriggerHandler2D {
public:
    void OnTriggerEnter2D(BoxCollider2D& other) override
    {
        // Logged before the tag is checked, so a Player contact shows in the log while the active
        // count stays as it was.
        log.push_back("enter " + other.GetGameObject().Tag());
        if (other.GetGameObject().CompareTag("ZoneRay"))
            ++active;
    }
    void OnTriggerExit2D(BoxCollider2D& other) override
    {
        log.push_back("exit " + other.GetGameObject().Tag());
        if (other.GetGameObject().CompareTag("ZoneRay"))
            --active;
    }
    std::vector<std::string> log;
    int active = 0;
};

BoxCollider2D* Box(const char* name, Vector3 position, Vector2 size, int layer = 0, const char* tag = "Untagged")
{
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->SetLayer(layer);
    object->SetTag(tag);
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
}

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { SceneManager::Reset(); }
    void TearDown() override { SceneManager::Reset(); }
};

TEST_F(PhysicsTest, TriggersCarryTheOtherCollidersTag)
{
    BoxCollider2D* zone = Box("zone", {0, 0, 0}, {2, 2});
    zone->SetIsTrigger(true);
    auto* handler = zone->GetGameObject().AddComponent<Zone>();
    BoxCollider2D* ray = Box("ray", {5, 0, 0}, {1, 1}, 0, "ZoneRay");
    BoxCollider2D* other = Box("other", {-5, 0, 0}, {1, 1}, 0, "Player");

    struct Step {
        const char* what;
        Vector3 ray;
        Vector3 other;
        int active;
        std::vector<std::string> log;
    };
    // The zone spans -1 to 1 on x. The ray, one unit wide, reaches 0.9 to 1.9 when at 1.4 and so
    // overlaps; at 3 it starts at 2.5 and is out. The log is not cleared between steps, so each
    // expected list repeats the earlier entries.
    const std::vector<Step> steps{
        {"apart", {5, 0, 0}, {-5, 0, 0}, 0, {}},
        {"ray in", {1.4f, 0, 0}, {-5, 0, 0}, 1, {"enter ZoneRay"}},
        {"staying raises nothing", {0.5f, 0, 0}, {-5, 0, 0}, 1, {"enter ZoneRay"}},
        {"another tag", {0.5f, 0, 0}, {0, 0, 0}, 1, {"enter ZoneRay", "enter Player"}},
        {"ray out", {3, 0, 0}, {0, 0, 0}, 0, {"enter ZoneRay", "enter Player", "exit ZoneRay"}},
    };
    for (const Step& s : steps) {
        ray->GetTransform().SetPosition(s.ray);
        other->GetTransform().SetPosition(s.other);
        Physics2D::Simulate();
        EXPECT_EQ(handler->active, s.active) << s.what;
        EXPECT_EQ(handler->log, s.log) << s.what;
    }
    // Switching a collider off ends its contact; on again, it starts anew.
    other->SetEnabled(false);
    // The exit arrives from SetEnabled(false) itself, with no Simulate() in between, whereas the
    // new enter below is checked after one.
    EXPECT_EQ(handler->log.back(), "exit Player");
    // The ray stands at x 3 and the other box is off, so a small query at the origin finds the
    // zone alone; being a trigger does not hide it.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {0.1f, 0.1f}), (std::vector<BoxCollider2D*>{zone}));
    other->SetEnabled(true);
    Physics2D::Simulate();
    EXPECT_EQ(handler->log.back(), "enter Player");
    Object::Destroy(&other->GetGameObject());
    // Destroying the object ends its contact as well, again before another Simulate().
    EXPECT_EQ(handler->log.back(), "exit Player");
    ray->GetTransform().SetPosition({0, 0, 0});
    Physics2D::Simulate();
    EXPECT_EQ(handler->active, 1);
}

TEST_F(PhysicsTest, BoxOverlapHonoursTheLayerMask)
{
    BoxCollider2D* a = Box("a", {0, 0, 0}, {1, 1}, 0);
    BoxCollider2D* b = Box("b", {0.5f, 0, 0}, {1, 1}, 3);
    BoxCollider2D* c = Box("c", {1.0f, 1.0f, 0}, {1, 1}, 8);
    Box("far", {10, 0, 0}, {1, 1}, 3);
    b->GetGameObject().GetTransform().SetLocalScale({2, 2, 1}); // 2 x 2 around (0.5, 0)

    // A Rect holds its lowest corner and its size: 0.5 - 1 gives -0.5, and 0 - 1 gives -1.
    EXPECT_EQ(b->Bounds(), (Rect{-0.5f, -1.0f, 2.0f, 2.0f}));
    struct Case {
        Vector2 point;
        Vector2 size;
        int mask;
        std::vector<BoxCollider2D*> found;
    };
    // The query box spans -0.5 to 0.5 and bit n of the mask admits layer n, so 1 << 3 leaves b
    // alone; the far box shares that layer but lies out of reach. Vectors compare in order, so the
    // hits must come as a, b, c.
    for (const Case& q : {Case{{0, 0}, {1, 1}, Physics2D::ALL_LAYERS, {a, b, c}}, // c touches at (0.5, 0.5)
             Case{{0, 0}, {1, 1}, 1 << 3, {b}}, Case{{0, 0}, {1, 1}, (1 << 0) | (1 << 8), {a, c}},
             Case{{0, 0}, {1, 1}, 0, {}}, Case{{-3, 0}, {1, 1}, Physics2D::ALL_LAYERS, {}}})
        EXPECT_EQ(Physics2D::OverlapBoxAll(q.point, q.size, 0.0f, q.mask), q.found) << q.mask;

    c->GetGameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {1, 1}), (std::vector<BoxCollider2D*>{a, b}));
}

} // namespace

} // namespace PhysicsTests
