/*
 * Tests trees of objects that are linked as parent and child and disposed together, for plain
 * objects and for scene components. Both test classes write to a log when they are disposed, which
 * shows the order and any repetition. Disposal runs from the children up to the parent, while
 * destroying an object only removes its links. Component tests use the engine's scene, which the
 * SceneReset fixture clears afterwards.
 */
#include "CommonCore/Types/TMonoObject.h"
#include "CommonCore/Types/TObject.h"

#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ObjectTreeTests {

namespace {

using namespace Norvellan::Core;
using Log_ = std::vector<std::string>;

class Node final : public TObject {
public:
    Node(Log_& log, std::string name, IObject* parent = nullptr) : TObject(parent), _log(log), _name(std::move(name)) {}
    bool failDispose = false;
    std::function<void()> onDispose;

protected:
    void PerformDispose() override
    {
        // Thrown before the entry is written, so a failed disposal leaves no trace in the log.
        if (failDispose)
            throw std::runtime_error("dispose failed");
        _log.push_back(_name);
        if (onDispose)
            onDispose();
    }

private:
    Log_& _log;
    std::string _name;
};

class MonoNode final : public TMonoObject {
public:
    // Set after AddComponent has returned the component, so a creation step that runs earlier
    // finds null and is not recorded.
    Log_* log = nullptr;
    std::function<void()> onDispose;

protected:
    void PerformCreate() override { Record("create"); }
    void PerformPostCreate() override { Record("post-create"); }
    void PerformDispose() override
    {
        Record("dispose");
        if (onDispose)
            onDispose();
    }

private:
    void Record(const std::string& what)
    {
        if (log)
            log->push_back(Name() + ":" + what);
    }
};

// Another kind of IObject: parents of this kind are not told about children.
class Foreign final : public IObject {
public:
    void Dispose() override {}
    IObject* Parent() const override { return nullptr; }
    bool Disposed() const override { return false; }
    std::string Name() const override { return "foreign"; }
};

class SceneReset : public ::testing::Test {
protected:
    // A fixture's destructor runs after the test body has ended, so the scene is cleared once the
    // test's locals are gone.
    ~SceneReset() override { Engine::SceneManager::Reset(); }
};

TEST(TObjectTest, DisposingAParentDisposesItsChildrenFirstAndOnlyOnce)
{
    Log_ log;
    Node root(log, "root");
    Node child(log, "child", &root);
    Node grandchild(log, "grandchild", &child);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_EQ(root.Children().count(&child), 1u);

    root.Dispose();
    root.Dispose();
    EXPECT_EQ(log, (Log_{"grandchild", "child", "root"}));
    EXPECT_TRUE(root.Disposed());
    EXPECT_TRUE(grandchild.Disposed());
    EXPECT_EQ(child.Parent(), &root); // disposal changes no links
}

TEST(TObjectTest, SettingAndClearingTheParentMaintainsTheChildren)
{
    Log_ log;
    Node parent(log, "parent");
    Node child(log, "child");
    child.SetParent(&parent);
    EXPECT_EQ(parent.Children().size(), 1u);
    // The child is already linked, and adding it again must not list it twice.
    parent.AddChild(&child);
    EXPECT_EQ(parent.Children().size(), 1u);
    child.SetParent(nullptr);
    EXPECT_TRUE(parent.Children().empty());
    // Removing a child that is no longer listed changes nothing.
    parent.RemoveChild(&child);
    EXPECT_TRUE(parent.Children().empty());

    Foreign foreign;
    child.SetParent(&foreign);
    EXPECT_EQ(child.Parent(), &foreign);
}

TEST(TObjectTest, FailingChildStopsTheParentsDisposal)
{
    Log_ log;
    Node root(log, "root");
    Node bad(log, "bad", &root);
    bad.failDispose = true;
    EXPECT_THROW(root.Dispose(), std::runtime_error);
    // The exception leaves root undisposed, and that is what allows the second try below.
    EXPECT_FALSE(root.Disposed());
    EXPECT_TRUE(log.empty());
    // A later try disposes the whole tree.
    bad.failDispose = false;
    root.Dispose();
    EXPECT_EQ(log, (Log_{"bad", "root"}));
    EXPECT_TRUE(root.Disposed());
}

TEST(TObjectTest, DestroyedNodesLeaveNoDanglingLinks)
{
    Log_ log;
    Node root(log, "root");
    {
        auto child = std::make_unique<Node>(log, "child", &root);
        Node grandchild(log, "grandchild", child.get());
        // The middle node goes first, so it has to clear the link of its own child as well as its
        // entry in root.
        child.reset();
        EXPECT_EQ(grandchild.Parent(), nullptr);
    }
    EXPECT_TRUE(root.Children().empty());
    root.Dispose();
    // Destroying a node does not run PerformDispose, so "child" and "grandchild" do not appear.
    EXPECT_EQ(log, (Log_{"root"}));
}

TEST(TObjectTest, AMovedNodeLeavesItsFormerParent)
{
    Log_ log;
    Node former(log, "former");
    Node other(log, "other");
    Foreign foreign;
    // One new parent keeps a list of children and the other does not; the former parent must let
    // go in both cases.
    for (IObject* next : {static_cast<IObject*>(&other), static_cast<IObject*>(&foreign)}) {
        auto child = std::make_unique<Node>(log, "child", &former);
        child->SetParent(next);
        EXPECT_EQ(child->Parent(), next);
        EXPECT_TRUE(former.Children().empty());
        EXPECT_EQ(other.Children().count(child.get()), next == &other ? 1u : 0u);
        // Setting the same parent again keeps it.
        child->SetParent(next);
        EXPECT_EQ(child->Parent(), next);
        child.reset();
        EXPECT_TRUE(other.Children().empty());
    }
    // The former parent holds nothing of the destroyed child.
    former.Dispose();
    EXPECT_EQ(log, (Log_{"former"}));
}

TEST_F(SceneReset, MonoObjectLifecycleAndMixedTrees)
{
    Log_ log;
    auto* object = Engine::GameObject::Create("holder");
    auto* mono = object->AddComponent<MonoNode>();
    mono->log = &log;
    // A component takes its name from the GameObject that holds it.
    EXPECT_EQ(mono->Name(), "holder");

    Engine::SceneManager::Update(); // first frame: post-create
    Node child(log, "plain child", mono);
    EXPECT_EQ(mono->Children().size(), 1u);

    mono->Dispose();
    // The plain child is disposed before the component that is its parent, as in a tree of one
    // kind.
    EXPECT_EQ(log, (Log_{"holder:post-create", "plain child", "holder:dispose"}));
    EXPECT_TRUE(mono->Disposed());
    EXPECT_TRUE(object->IsDestroyed());
    Engine::SceneManager::EndFrame();
    // Checked after EndFrame, when the destroyed component must have cleared the child's link.
    EXPECT_EQ(child.Parent(), nullptr);
}

TEST_F(SceneReset, MonoObjectDestroyedByTheEngineDisposesOnce)
{
    Log_ log;
    Node root(log, "root");
    auto* object = Engine::GameObject::Create("component child");
    auto* mono = object->AddComponent<MonoNode>();
    mono->log = &log;
    mono->SetParent(&root);
    EXPECT_EQ(root.Children().count(mono), 1u);

    Engine::Object::Destroy(object);
    // Destroy disposes the component at once; its removal from root is checked after the frame
    // ends.
    EXPECT_EQ(log, (Log_{"component child:dispose"}));
    Engine::SceneManager::EndFrame();
    EXPECT_TRUE(root.Children().empty());
    root.Dispose();
    EXPECT_EQ(log, (Log_{"component child:dispose", "root"}));
}

// A child whose disposal disposes its parent, of either kind: the parent's
// disposal already under way is not begun again inside it.
TEST_F(SceneReset, AChildThatDisposesItsParentLetsEachBeDisposedOnce)
{
    for (const bool monoChild : {true, false}) {
        SCOPED_TRACE(monoChild ? "component child" : "plain child");
        Log_ log;
        Node root(log, "root");
        // Declared outside the branch so that the plain child lives until root is disposed.
        std::unique_ptr<Node> plain;
        if (monoChild) {
            auto* mono = Engine::GameObject::Create("component child")->AddComponent<MonoNode>();
            mono->log = &log;
            // The path is root.Dispose, then the child's disposal, then root.Dispose again, which
            // must return without starting over.
            mono->onDispose = [&root] { root.Dispose(); };
            mono->SetParent(&root);
        } else {
            plain = std::make_unique<Node>(log, "plain child", &root);
            plain->onDispose = [&root] { root.Dispose(); };
        }
        root.Dispose();
        // The child comes first and each name appears once, although root.Dispose was called
        // twice.
        EXPECT_EQ(log, (Log_{monoChild ? "component child:dispose" : "plain child", "root"}));
        EXPECT_TRUE(root.Disposed());
        // Ends the frame while root and log still exist, since the component of this round refers
        // to both.
        Engine::SceneManager::EndFrame();
    }
}

} // namespace

} // namespace ObjectTreeTests
