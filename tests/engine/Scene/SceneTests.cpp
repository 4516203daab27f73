/*
 * Runs game objects, their components, transforms and scenes through a real App frame by frame and
 * checks which hooks ran, in what order, and what is still alive afterwards. Recorder components
 * append "tag.hook" strings through g_calls into the fixture's calls vector, so a test reads the
 * order of events as a plain list. The fixture also gathers log messages in logs. Scenes are
 * static state shared between tests, so the fixture resets the SceneManager on both sides of a
 * test. Hooks of an active object run inside AddComponent, SetActive and Destroy themselves, while
 * Start and the updates wait for Frame.
 */
#include "App/App.h"
#include "App/AsyncOperation.h"
#include "Core/Log.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneDriver.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace SceneTests {

namespace {

using namespace Engine;

// Points at the running fixture's calls between SetUp and TearDown and is null otherwise. Note
// writes through it unchecked, so no Recorder hook may run outside that span.
std::vector<std::string>* g_calls = nullptr;

// Notes a hook before running its callback, so whatever the callback sets off is listed after the
// hook that caused it, and a callback that throws has still left its entry.
class Recorder : public Component {
public:
    // On an active object Awake and OnEnable run inside AddComponent, before a test can set the
    // tag, so those two are listed under "r" unless the object was inactive at the time.
    std::string tag = "r";
    // The callbacks start out empty, and calling an empty std::function throws, which is why the
    // hooks test them first.
    std::function<void()> onUpdate;
    std::function<void()> onEnable;
    std::function<void()> onStart;
    std::function<void()> onDestroy;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override
    {
        Note("OnEnable");
        if (onEnable)
            onEnable();
    }
    void Start() override
    {
        Note("Start");
        if (onStart)
            onStart();
    }
    void Update() override
    {
        Note("Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override
    {
        Note("OnDestroy");
        if (onDestroy)
            onDestroy();
    }

private:
    void Note(const char* hook) { g_calls->push_back(tag + "." + hook); }
};

// Hides its object as soon as it wakes.
class SelfHider : public Recorder {
protected:
    // Awake is noted first, then the object goes inactive while its activation is still under way:
    // the OnEnable that would follow must not come.
    void Awake() override
    {
        Recorder::Awake();
        GetGameObject().SetActive(false);
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        // Comes before g_calls is set, so this test starts from no scenes and an empty list.
        SceneManager::Reset();
        g_calls = &calls;
        // The handler captures this, so it has to be removed before the fixture is gone; TearDown
        // does so with the handle.
        logHandle = Log::MessageReceived().Add(
            [this](const std::string& m, const std::string&, LogType) { logs.push_back(m); });
    }
    void TearDown() override
    {
        // Destroys what the test left, and those objects' OnDisable and OnDestroy still write
        // through g_calls. It therefore has to come before the pointer is cleared.
        SceneManager::Reset();
        Log::MessageReceived().Remove(logHandle);
        g_calls = nullptr;
        Log::SetEcho(true);
    }

    void Frame()
    {
        app.StepFrame(0.1f);
    }

    App app;
    // Declared after app, which it is built from: members are built in this order and destroyed in
    // reverse, so the driver goes before its app.
    SceneDriver driver{app};
    std::vector<std::string> calls;
    std::vector<std::string> logs;
    EventHandle logHandle = 0;
};

// Follows one component from creation to destruction, clearing calls between the stages so that a
// list holds one stage alone.
TEST_F(SceneTest, HooksRunInLifeCycleOrder)
{
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

    calls.clear();
    // Two frames, so that Start shows in the first and is missing from the second.
    Frame();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"}));

    calls.clear();
    go->SetActive(false);
    // A frame spent inactive adds nothing to the list, and turning the object on again gives
    // OnEnable without a second Awake.
    Frame();
    go->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));

    calls.clear();
    // Taken while the object lives. Destroy runs the hooks at once and the reference is dead from
    // then on, though the memory goes only with the next frame.
    Ref<GameObject> ref(go);
    Object::Destroy(go);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref.IsAlive());
    Frame(); // freed here; the reference still answers
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(ref.Get(), nullptr);
}

// The start queue's buffers take turns: components enabled between frames,
// by a Start and by an Update, in frames of many and of few, each start once,
// before their first Update.
TEST_F(SceneTest, ComponentsEnabledInFramesOfManyAndOfFewEachStartOnceBeforeTheirFirstUpdate)
{
    // One frame's load: beforeFrame components are made ahead of it without a parent, inUpdate
    // more by the host's Update in the middle of it.
    struct Step {
        int beforeFrame;
        int inUpdate;
    };
    // Large and small batches alternate on both sides. The first frame begins with 42 components
    // waiting (c0 to c39, host and starter) and starter's Start adds c40; the second begins with
    // c41 and its Update adds c42 to c44.
    const Step steps[] = {{40, 0}, {1, 3}, {0, 30}, {25, 1}, {2, 0}, {0, 0}};
    int made = 0;
    const auto make = [&](int count, GameObject* parent) {
        for (int i = 0; i < count; ++i) {
            auto* r = GameObject::Create("C", parent ? &parent->GetTransform() : nullptr)->AddComponent<Recorder>();
            r->tag = "c" + std::to_string(made++);
        }
    };
    GameObject* holder = GameObject::Create("H");
    auto* host = holder->AddComponent<Recorder>();
    host->tag = "host";
    // One more is enabled by another's Start.
    auto* starter = GameObject::Create("S")->AddComponent<Recorder>();
    starter->tag = "starter";
    // Captures the test's locals by reference, which holds because the frames that call it run
    // inside this test body.
    starter->onStart = [&] { make(1, holder); };
    int inUpdate = 0;
    host->onUpdate = [&] {
        make(inUpdate, holder);
        // Cleared once used, so a batch is made a single time however many Updates follow before
        // the next step sets it.
        inUpdate = 0;
    };
    for (const Step& step : steps) {
        make(step.beforeFrame, nullptr);
        inUpdate = step.inUpdate;
        Frame();
    }
    // One frame more than the steps, to give late arrivals their Start and Update before the list
    // is read.
    Frame();
    for (int i = 0; i < made; ++i) {
        const std::string tag = "c" + std::to_string(i);
        SCOPED_TRACE(tag);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), tag + ".Start"), 1);
        const auto start = std::find(calls.begin(), calls.end(), tag + ".Start");
        const auto update = std::find(calls.begin(), calls.end(), tag + ".Update");
        EXPECT_NE(update, calls.end());
        // Both iterators point into the same list, so the smaller one happened earlier. A Start
        // that never came is end(), which fails here as well.
        EXPECT_LT(start, update);
    }
    // The steps give 68 before frames and 34 in updates; the last 1 is the component from
    // starter's Start, 103 in all.
    EXPECT_EQ(made, 40 + 1 + 3 + 30 + 25 + 1 + 2 + 1);
}

// Whether a component wakes depends on the whole chain of parents, not on its own object's flag.
// The child here is itself active, yet nothing runs until P is.
TEST_F(SceneTest, InactiveParentDefersAwakeUntilActivated)
{
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", &parent->GetTransform());
    auto* r = child->AddComponent<Recorder>();
    // Disabling holds back OnEnable, Start and the updates, but not Awake, so the two conditions
    // can be told apart below.
    r->SetEnabled(false);
    Frame();
    EXPECT_TRUE(calls.empty());

    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake"})); // awake even when disabled
    // With the object active, enabling runs OnEnable straight away; Start still waits for the
    // frame.
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

// An enable hook that sets off another activation (directly, through a move
// under an active parent, two levels deep) must not disturb the outer one:
// every child it had still in front of it is enabled, once, in order.
TEST_F(SceneTest, AnAwakeThatDeactivatesItsObjectLeavesItDisabled)
{
    // Awake when added to an active object, or when its parent turns active.
    for (const bool underParent : {false, true}) {
        SCOPED_TRACE(underParent ? "parent activated" : "added");
        // The Destroy that ended the round before left its own entries.
        calls.clear();
        GameObject* parent = GameObject::Create("P");
        // In the first round P is active and the component wakes inside AddComponent. In the
        // second P is inactive and it wakes when P is turned on below.
        parent->SetActive(!underParent);
        GameObject* go = GameObject::Create("A", &parent->GetTransform());
        go->AddComponent<SelfHider>();
        if (underParent)
            parent->SetActive(true);
        Frame();
        // There is no OnDisable either, although the object was deactivated: the component had
        // never been enabled.
        EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake"}));
        calls.clear();
        // The object has already been awake, so this resumes at OnEnable, and the Start it missed
        // comes with the next frame.
        go->SetActive(true);
        Frame();
        EXPECT_EQ(calls, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
        // Takes the child along, and the frame after it frees both, so the next round starts
        // without them.
        Object::Destroy(parent);
        Frame();
    }
}

// The outer activation is p with children a, b and c. The OnEnable of a activates the tree of q,
// so q1 and q2 must appear between a and b, and the walk of p must then carry on with b and c.
TEST_F(SceneTest, AHookActivatingAnotherTreeLeavesTheOuterActivationWhole)
{
    // The ways a hook can start the inner activation: turning q on, moving q from an inactive
    // parent to an active one, or turning q on with q1 turning on s in its turn.
    enum class Reentry { SetActive, SetParent, TwoLevels };
    const struct {
        const char* name;
        Reentry reentry;
        std::vector<std::string> expected;
    } cases[] = {
        {"set active", Reentry::SetActive, {"a.OnEnable", "q1.OnEnable", "q2.OnEnable", "b.OnEnable", "c.OnEnable"}},
        {"moved under an active parent", Reentry::SetParent,
         {"a.OnEnable", "q1.OnEnable", "q2.OnEnable", "b.OnEnable", "c.OnEnable"}},
        {"two levels", Reentry::TwoLevels,
         {"a.OnEnable", "q1.OnEnable", "s1.OnEnable", "q2.OnEnable", "b.OnEnable", "c.OnEnable"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::Reset();
        calls.clear();
        // The parents given here are inactive when this runs, so AddComponent calls no hook and
        // the tag is in place before the first entry is written.
        const auto recorded = [](GameObject* parent, const char* name) {
            GameObject* go = GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
            auto* r = go->AddComponent<Recorder>();
            r->tag = name;
            return r;
        };
        GameObject* p = GameObject::Create("P");
        GameObject* q = GameObject::Create("Q");
        GameObject* s = GameObject::Create("S");
        GameObject* host = GameObject::Create("Host");
        p->SetActive(false);
        q->SetActive(false);
        s->SetActive(false);
        Recorder* a = recorded(p, "a");
        recorded(p, "b");
        recorded(p, "c");
        Recorder* q1 = recorded(q, "q1");
        recorded(q, "q2");
        recorded(s, "s1");
        // Here q must already be active in itself and held back by its parent alone. Then the move
        // under host is what activates it, with no SetActive call involved.
        if (c.reentry == Reentry::SetParent) {
            GameObject* holder = GameObject::Create("Holder");
            holder->SetActive(false);
            q->GetTransform().SetParent(&holder->GetTransform());
            q->SetActive(true);
            a->onEnable = [q, host] { q->GetTransform().SetParent(&host->GetTransform()); };
        } else {
            a->onEnable = [q] { q->SetActive(true); };
        }
        // Puts s1 inside the enabling of q1, so it has to be listed before q2.
        if (c.reentry == Reentry::TwoLevels)
            q1->onEnable = [s] { s->SetActive(true); };
        calls.clear();
        p->SetActive(true);
        std::vector<std::string> enables;
        // Awake entries are mixed in with these. The test sets no order for them, so they are left
        // out before comparing.
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(enables),
                     [](const std::string& call) { return call.ends_with(".OnEnable"); });
        EXPECT_EQ(enables, c.expected);
    }
}

// In one frame a destroys b during Update and c throws from its own. All three have started by
// then, b gets neither update, and c still gets its LateUpdate after the throw.
TEST_F(SceneTest, DestroyDuringUpdateAndFailingHookDoNotStopTheFrame)
{
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* ra = a->AddComponent<Recorder>();
    ra->tag = "a";
    auto* rb = b->AddComponent<Recorder>();
    rb->tag = "b";
    GameObject* c = GameObject::Create("C");
    auto* rc = c->AddComponent<Recorder>();
    rc->tag = "c";
    // The pointer to b is good for a single call. The test runs one frame, so Update does not come
    // round to it again.
    ra->onUpdate = [b] { Object::Destroy(b); };
    rc->onUpdate = [] { throw std::runtime_error("boom"); };
    // Drops the Awake and OnEnable entries, which were written before the tags were set.
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a.Update", "b.OnDisable",
                         "b.OnDestroy", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
    // The exception ends up as a log message with exactly its what() text.
    EXPECT_NE(std::find(logs.begin(), logs.end(), "boom"), logs.end());
    EXPECT_EQ(GameObject::Find("B"), nullptr);
}

// Uses a parent that moves, turns and scales at once, so a step left out or taken in the wrong
// order changes the numbers.
TEST_F(SceneTest, WorldValuesFollowTheParentChain)
{
    GameObject* parent = GameObject::Create("P");
    Transform& p = parent->GetTransform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 0, 90});
    p.SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("C", &p);
    Transform& c = child->GetTransform();
    c.SetLocalPosition({1, 0, 0});

    // Scale first, then turn, then move: (1, 0, 0) doubles to (2, 0, 0), a quarter turn about z
    // makes it (0, 2, 0), and the parent's position gives (10, 2, 0).
    Vector3 world = c.Position();
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.y, 2.0f, 1e-5f);
    EXPECT_NEAR(c.EulerAngles().z, 90.0f, 1e-3f);

    // The same steps backwards: (10, 4, 0) less the parent's position is (0, 4, 0), turned back it
    // is (4, 0, 0), and halved it is (2, 0, 0).
    c.SetPosition({10, 4, 0});
    EXPECT_NEAR(c.LocalPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(c.LocalPosition().y, 0.0f, 1e-5f);

    // Re-parent keeping world values, then keeping local values.
    c.SetParent(nullptr, true);
    // Without a parent, local and world values are the same, so the parent's scale of 2 and turn
    // of 90 degrees now show up in the child's own local values.
    EXPECT_NEAR(c.LocalPosition().x, 10.0f, 1e-5f);
    EXPECT_NEAR(c.LocalPosition().y, 4.0f, 1e-5f);
    EXPECT_NEAR(c.LocalScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(c.LocalEulerAngles().z, 90.0f, 1e-3f);
    // The local numbers stay and the world place moves instead: (10, 4, 0) under p comes out at
    // (2, 20, 0).
    c.SetParent(&p, false);
    EXPECT_NEAR(c.LocalPosition().x, 10.0f, 1e-5f);
    EXPECT_EQ(c.Parent(), &p);

    // A parent can't become a child of its own child.
    p.SetParent(&c);
    // The call is refused and p stays a root. A loop of parents would leave any walk up the chain
    // without an end.
    EXPECT_EQ(p.Parent(), nullptr);
}

// Several points carried up the parents at once land on the very bits each
// one alone does: what draws a sprite's corners and what places its centre
// must not drift apart by a rounding.
TEST_F(SceneTest, PointsTakenUpTogetherMatchEachTakenAloneToTheBit)
{
    // The local values of one node in a chain of parents.
    struct Level {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    const struct {
        const char* name;
        std::vector<Level> chain; // root first
    } cases[] = {
        {"a lone object", {{{3.5f, -2.25f, 0.0f}, {0, 0, 0}, {1, 1, 1}}}},
        {"rotated and scaled parents",
         {{{640.0f, 360.0f, 0.0f}, {0, 0, 33.0f}, {0.7f, 0.7f, 1}},
          {{-12.3f, 7.9f, 0.0f}, {0, 0, -71.0f}, {1.3f, 0.9f, 1}},
          {{0.1f, 0.2f, 0.0f}, {0, 0, 12.5f}, {-1.0f, 1.0f, 1}}}},
        {"turned in depth", {{{1, 2, 3}, {10, 20, 30}, {2, 3, 4}}, {{-4, 5, -6}, {45, 0, 15}, {0.5f, 0.25f, 2}}}},
    };
    // Three corners of a unit square, an uneven point far from the centre, and the origin, which
    // scaling and turning leave where it is.
    const Vector3 points[] = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.37f, -41.0f, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::Reset();
        Transform* t = nullptr;
        // Each node is made under the one before, the first under null and so a root. At the end t
        // is the deepest, whose points pass through the whole chain.
        for (const Level& level : c.chain) {
            t = &GameObject::Create("L", t)->GetTransform();
            t->SetLocalPosition(level.position);
            t->SetLocalEulerAngles(level.euler);
            t->SetLocalScale(level.scale);
        }
        // TransformPoints overwrites what it is given, so it works on a copy and points stays as
        // it was for the calls one at a time.
        Vector3 together[std::size(points)];
        std::copy(std::begin(points), std::end(points), together);
        t->TransformPoints(together, static_cast<int>(std::size(points)));
        for (std::size_t i = 0; i < std::size(points); ++i) {
            const Vector3 alone = t->TransformPoint(points[i]);
            // Compares bytes because a float comparison takes 0.0 and -0.0 as equal, and this must
            // not.
            EXPECT_EQ(std::memcmp(&alone, &together[i], sizeof alone), 0)
                << i << ": " << alone.x << "," << alone.y << "," << alone.z << " against " << together[i].x << ","
                << together[i].y << "," << together[i].z;
        }
    }
}

// A node that neither turns nor scales leaves out those steps: one that
// turns or scales along any single axis alone must still take them.
TEST_F(SceneTest, APointTakesEachTurnAndScaleOfItsParents)
{
    // A check for "no turn" or "no scale" that looked at one axis would pass some of these and
    // fail others. The last quaternion differs from the identity in its numbers, yet leaves a
    // point where it is.
    const struct {
        const char* name;
        Quaternion turn;
        Vector3 scale;
    } cases[] = {
        {"neither", Quaternion::Identity(), {1, 1, 1}},
        {"turned about x alone", Quaternion::Euler(30, 0, 0), {1, 1, 1}},
        {"turned about y alone", Quaternion::Euler(0, 30, 0), {1, 1, 1}},
        {"turned about z alone", Quaternion::Euler(0, 0, 30), {1, 1, 1}},
        {"mirrored in y alone", Quaternion::Identity(), {1, -1, 1}},
        {"scaled in z alone", Quaternion::Identity(), {1, 1, 3}},
        {"turned a full turn", {0, 0, 0, -1}, {1, 1, 1}},
    };
    const Vector3 point{0.25f, -1.5f, 2.0f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::Reset();
        Transform& parent = GameObject::Create("P")->GetTransform();
        parent.SetLocalPosition({7.0f, -3.0f, 0.5f});
        parent.SetLocalRotation(c.turn);
        parent.SetLocalScale(c.scale);
        Transform& child = GameObject::Create("C", &parent)->GetTransform();
        child.SetLocalPosition({1.0f, 2.0f, 0.0f});
        // The child has a position but no turn or scale, so this is a plain sum: (1.25, 0.5, 2).
        const Vector3 inParent = point + Vector3{1.0f, 2.0f, 0.0f};
        // Worked out by hand in the order scale, turn, move. Mirrored in y, (1.25, 0.5, 2) becomes
        // (1.25, -0.5, 2) and lands on (8.25, -3.5, 2.5). The rotation is read back from the
        // parent, so both sides use the value it holds.
        const Vector3 expected
            = Vector3{7.0f, -3.0f, 0.5f} + parent.LocalRotation() * Vector3::Scale(c.scale, inParent);
        EXPECT_EQ(child.TransformPoint(point), expected);
    }
}

// Different angles can describe the same rotation, so the angles that come back need not be the
// ones put in. What is compared is where both rotations take the same vector.
TEST_F(SceneTest, EulerAnglesRoundTrip)
{
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {80, 200, 300}, {350, 5, 170}, {45, 90, 0}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        // Its components all differ and none is zero, so a turn about any axis moves it.
        Vector3 v{0.3f, -0.7f, 0.64f};
        Vector3 a = q * v;
        Vector3 b = back * v;
        EXPECT_NEAR(a.x, b.x, 1e-4f) << e.x << "," << e.y << "," << e.z;
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
}

// GameObject::Find searches the active objects by name or by a path from a root, while
// Transform::Find follows a path below its own node and also sees inactive ones.
TEST_F(SceneTest, FindByNameAndPath)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", &root->GetTransform());
    GameObject* item = GameObject::Create("Item", &panel->GetTransform());
    GameObject* hidden = GameObject::Create("Hidden", &panel->GetTransform());
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::Find("Item"), item);
    EXPECT_EQ(GameObject::Find("Root/Panel/Item"), item);
    EXPECT_EQ(GameObject::Find("/Panel"), nullptr); // not a root
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(root->GetTransform().Find("Panel/Hidden"), &hidden->GetTransform()); // inactive children count
    EXPECT_EQ(root->GetTransform().Find("Panel/Nope"), nullptr);

    item->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(panel->GetTransform().GetChild(0), &item->GetTransform());
    EXPECT_EQ(item->GetTransform().GetSiblingIndex(), 0);
}

// Menu holds an ordinary root and Keep, which is moved out of it. Level is loaded first beside
// Menu and then alone, which must take both earlier scenes and leave Keep with its child.
TEST_F(SceneTest, SingleLoadKeepsOnlyPersistentObjects)
{
    int built = 0;
    SceneManager::RegisterScene("Menu", [&](Scene&) {
        ++built;
        GameObject::Create("MenuRoot")->AddComponent<Recorder>();
    });
    SceneManager::RegisterScene("Level", [&](Scene&) { GameObject::Create("LevelRoot"); });

    ASSERT_NE(SceneManager::LoadScene("Menu"), nullptr);
    GameObject* keep = GameObject::Create("Keep");
    SceneManager::DontDestroyOnLoad(keep);
    GameObject* child = GameObject::Create("Child", &keep->GetTransform());
    SceneManager::DontDestroyOnLoad(child); // only roots move
    // Checked after the load that destroys the object, when a raw pointer could no longer be used.
    Ref<GameObject> menuRoot(GameObject::Find("MenuRoot"));

    Scene* additive = SceneManager::LoadScene("Level", ELoadSceneMode::Additive);
    ASSERT_NE(additive, nullptr);
    // An additive load leaves the active scene as it was, yet what its builder creates goes into
    // the scene being built.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    EXPECT_EQ(GameObject::Find("LevelRoot")->GetScene(), additive);
    // Menu and Level. The scene that holds Keep is not counted.
    EXPECT_EQ(SceneManager::SceneCount(), 2u);

    calls.clear();
    // The default mode replaces: Menu and the first Level both go, and a new Level is the one
    // scene left. MenuRoot has the only Recorder, hence two entries.
    SceneManager::LoadScene("Level");
    EXPECT_FALSE(menuRoot.IsAlive());
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(SceneManager::SceneCount(), 1u);
    EXPECT_EQ(GameObject::Find("Keep"), keep);
    EXPECT_EQ(keep->GetScene()->Name(), SceneManager::PERSISTENT_SCENE_NAME);
    EXPECT_EQ(GameObject::Find("Keep/Child"), child);

    // An unknown name gives null and a log message, and leaves the loaded scenes alone.
    EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
    EXPECT_FALSE(logs.empty());
    EXPECT_EQ(built, 1);
}

// The scene is built inside the call itself; what waits for the next frame is the operation's
// completion. That gap lets the caller add a Completed handler in time.
TEST_F(SceneTest, AsyncLoadCompletesOnTheNextFrame)
{
    SceneManager::RegisterScene("Level", [](Scene&) { GameObject::Create("LevelRoot"); });
    auto operation = SceneManager::LoadSceneAsync("Level", ELoadSceneMode::Additive);
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
    int completed = 0;
    operation->Completed().Add([&](AsyncOperation&) { ++completed; });
    Frame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(SceneTest, AnOnDestroyThatDestroysMoreOfTheTreeRunsOnce)
{
    // The component goes alone and its hook takes its object; a child goes
    // and its hook takes its parent, the child with it.
    GameObject* a = GameObject::Create("A");
    auto* ra = a->AddComponent<Recorder>();
    ra->tag = "a";
    // Destroys the object while its component is in the middle of OnDestroy. The hook already
    // running must not be started again for the same component.
    ra->onDestroy = [a] { Object::Destroy(a); };
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", &p->GetTransform());
    auto* rc = c->AddComponent<Recorder>();
    rc->tag = "c";
    // Goes up the tree: the parent's destruction comes back down to c, which is already on its way
    // out.
    rc->onDestroy = [p] { Object::Destroy(p); };
    calls.clear();
    Object::Destroy(ra);
    Object::Destroy(c);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
    // Reading raw pointers is still valid here, as destroyed objects are freed with the next
    // frame.
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_TRUE(p->IsDestroyed());
    // Frees everything the nested calls destroyed; an object queued twice would show up here.
    Frame();
}

TEST_F(SceneTest, AHookMayUnloadTheSceneItsObjectIsLeaving)
{
    SceneManager::RegisterScene("Level", [](Scene&) { GameObject::Create("LevelRoot"); });
    // A menu whose first root, on its way out, sends the game to the level.
    SceneManager::RegisterScene("Menu", [](Scene&) {
        // Runs while Menu is being taken down and loads Level alone, which itself unloads Menu.
        GameObject::Create("MenuRoot")->AddComponent<Recorder>()->onDestroy = [] { SceneManager::LoadScene("Level"); };
        // A second root, still in the scene when the first one's hook runs.
        GameObject::Create("MenuRoot2");
    });
    SceneManager::RegisterScene("Overlay", [](Scene&) {
        // Unloads the active scene while this one is still being built.
        SceneManager::UnloadScene("Menu");
        GameObject::Create("OverlayRoot");
    });
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"an additive load whose builder unloads the active scene",
         [] {
             // Takes the hook off, so that unloading Menu does not load Level as well and Overlay
             // stays the one scene.
             GameObject::Find("MenuRoot")->GetComponent<Recorder>()->onDestroy = nullptr;
             SceneManager::LoadScene("Overlay", ELoadSceneMode::Additive);
             // Made by hand for the checks shared below. It lands in Overlay, which has become the
             // active scene.
             GameObject::Create("LevelRoot");
         }},
        {"the root destroyed on its own", [] { Object::Destroy(GameObject::Find("MenuRoot")); }},
        {"the root destroyed by an unload of its scene", [] { SceneManager::UnloadScene("Menu"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loads alone, so whatever scene the case before ended with is gone.
        SceneManager::LoadScene("Menu");
        c.act();
        // Whichever way Menu went, one scene must remain and be the active one: Overlay in the
        // first case, Level in the others. It asserts because GetSceneAt(0) below needs a scene.
        ASSERT_EQ(SceneManager::SceneCount(), 1u);
        EXPECT_EQ(SceneManager::GetSceneByName("Menu"), nullptr);
        EXPECT_EQ(&SceneManager::GetActiveScene(), &SceneManager::GetSceneAt(0));
        GameObject* levelRoot = GameObject::Find("LevelRoot");
        ASSERT_NE(levelRoot, nullptr);
        EXPECT_EQ(levelRoot->GetScene(), &SceneManager::GetActiveScene());
        Frame();
    }
    // A builder that unloads its own scene leaves nothing to answer.
    SceneManager::RegisterScene("Gone", [](Scene&) { SceneManager::UnloadScene("Gone"); });
    // The answer must be null, not a pointer to the scene that went during its own building.
    EXPECT_EQ(SceneManager::LoadScene("Gone", ELoadSceneMode::Additive), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Gone"), nullptr);
}

TEST_F(SceneTest, AWalkOfTheRootsOutlastsAVisitorThatLoadsOrUnloadsScenes)
{
    // A canvas's layout or drawing hands each root to handlers that may change the scenes.
    SceneManager::RegisterScene("A", [](Scene&) {
        GameObject::Create("A1");
        GameObject::Create("A2");
    });
    SceneManager::RegisterScene("B", [](Scene&) { GameObject::Create("B1"); });
    // Lives outside the scenes that come and go, so one object serves all the cases.
    SceneManager::DontDestroyOnLoad(GameObject::Create("Kept"));
    struct Case {
        const char* what;
        void (*change)();
    };
    const Case cases[] = {
        {"unloads the scene walked", [] { SceneManager::UnloadScene("A"); }},
        {"unloads a later scene", [] { SceneManager::UnloadScene("B"); }},
        {"loads a scene alone", [] { SceneManager::LoadScene("B"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneManager::LoadScene("A");
        SceneManager::LoadScene("B", ELoadSceneMode::Additive);
        std::vector<std::string> walked;
        // The change happens at the first root, with the rest of the walk still ahead. Names are
        // copied, since a root may be gone by the time they are compared. Which roots come between
        // the first and the last is left open.
        SceneManager::ForEachRoot([&](GameObject& root) {
            walked.push_back(root.Name());
            if (root.Name() == "A1")
                c.change();
            return true;
        });
        ASSERT_FALSE(walked.empty());
        EXPECT_EQ(walked.front(), "A1");
        // The persistent root comes last, so reaching it shows that the walk went on to its end
        // after the change.
        EXPECT_EQ(walked.back(), "Kept");
        Frame();
    }
}

TEST_F(SceneTest, AResetLeavesNothingThoughAHookOfWhatGoesMakesObjects)
{
    // A kept object whose OnDestroy makes another, which lands in a new scene.
    GameObject* keeper = GameObject::Create("Keeper");
    // Fires inside Reset, when the scenes are already going, and brings in a new object with hooks
    // of its own.
    keeper->AddComponent<Recorder>()->onDestroy
        = [] { GameObject::Create("Made")->AddComponent<Recorder>()->tag = "made"; };
    SceneManager::DontDestroyOnLoad(keeper);
    calls.clear();
    SceneManager::Reset();
    EXPECT_EQ(SceneManager::SceneCount(), 0u);
    EXPECT_EQ(GameObject::Find("Made"), nullptr);
    // Made was destroyed like any other object, with its hook run, and not merely dropped.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "made.OnDestroy"), calls.end());
    // What is made afterwards runs each frame, the made object's going too.
    auto* fresh = GameObject::Create("Fresh")->AddComponent<Recorder>();
    fresh->tag = "fresh";
    Frame();
    // Finds nothing after a complete Reset; otherwise it clears the object away, so the last check
    // is about fresh alone.
    if (GameObject* made = GameObject::Find("Made"))
        Object::Destroy(made);
    calls.clear();
    Frame();
    // Exactly one, so fresh is neither lost from the update list nor entered in it twice.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "fresh.Update"), 1);
}

// Recorder sits in an unnamed namespace inside SceneTests, and neither may show in its name.
TEST_F(SceneTest, TypeNameDropsNamespaces)
{
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    EXPECT_EQ(r->GetTypeName(), "Recorder");
    EXPECT_EQ(r->GetGameObject().GetTransform().GetTypeName(), "Transform");
}

} // namespace

} // namespace SceneTests
