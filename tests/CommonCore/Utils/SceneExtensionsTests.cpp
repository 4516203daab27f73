/*
 * Checks scene paths, the lookup of transforms by such paths, and the creation of a persistent
 * component holder. The fixture builds Root/Panel with an Item and a Row, and the Row holds one
 * active and one inactive Item. Found transforms are turned back into paths, so a table of strings
 * can state the expected result and its order. The scene manager is static state and is reset
 * around each test.
 */
#include "CommonCore/Utils/ComponentUtility.h"
#include "CommonCore/Utils/HierarchyExtensions/HierarchyPath/SceneExtensions.h"

#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SceneExtensionsTests {

namespace {

using namespace Engine;
using Norvellan::Core::ComponentUtility;
using Norvellan::Core::SceneExtensions;

class SceneExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneManager::Reset();
        root = GameObject::Create("Root");
        panel = Child(root, "Panel");
        itemA = Child(panel, "Item");
        GameObject* row = Child(panel, "Row");
        itemB = Child(row, "Item");
        GameObject* hidden = Child(row, "Item");
        // The hidden Item has the same path as itemB, so if a search returned it, that path would
        // appear twice.
        hidden->SetActive(false);
    }
    void TearDown() override { SceneManager::Reset(); }

    static GameObject* Child(GameObject* parent, const char* name)
    {
        return GameObject::Create(name, &parent->GetTransform());
    }
    static std::vector<std::string> Paths(const std::vector<Transform*>& found)
    {
        std::vector<std::string> paths;
        // A null entry is a legal result of a lookup and is written as "null", so that it can be
        // compared with the table.
        for (Transform* t : found)
            paths.push_back(t ? SceneExtensions::GetScenePath(&t->GetGameObject()) : "null");
        return paths;
    }

    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    GameObject* itemA = nullptr;
    GameObject* itemB = nullptr;
};

TEST_F(SceneExtensionsTest, PathsAndLookups)
{
    EXPECT_EQ(SceneExtensions::GetScenePath(itemB), "Root/Panel/Row/Item");
    EXPECT_EQ(SceneExtensions::GetScenePath(root), "Root");

    struct Case {
        const char* path;
        // True when the lookup returns no list at all, which differs from a list whose one entry
        // is null.
        bool none;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"Root", true, {}},                                       // no "/"
        {"Root/Panel/Row", false, {"Root/Panel/Row"}},            // plain walk
        {"Root/Missing/Panel", false, {"Root/Panel"}},            // a part that finds nothing is skipped
        {"Root/Row", false, {"Root"}},                            // later parts are child paths only
        {"Nowhere/Panel", false, {"Root/Panel"}},                 // until something is found, anywhere
        {"Nowhere/Else", false, {"null"}},                        // one entry, none found
        {"Root/Panel/*Item", false, {"Root/Panel/Item", "Root/Panel/Row/Item"}}, // active only, depth first
        {"Root/Panel/Row/*Row", false, {"Root/Panel/Row"}},       // the end of the walk itself counts
        {"Root/Panel/*Nothing", true, {}},
        {"Nowhere/*Item", true, {}},
    };
    for (const Case& c : cases) {
        // The path is walked part by part. For "Root/Missing/Panel", Root is found, Missing leaves
        // the walk at Root, and Panel is then found as its child. In "Root/Row" the Row is a
        // grandchild, so the walk stays at Root. A last part with "*" instead collects the
        // matching active objects from there downwards.
        auto found = SceneExtensions::FindTransformInScene(c.path);
        EXPECT_EQ(!found.has_value(), c.none) << c.path;
        if (found) {
            EXPECT_EQ(Paths(*found), c.found) << c.path;
        }
    }
}

// A type of its own, so the search by type cannot meet a component from elsewhere.
class Listener final : public Component {};

TEST_F(SceneExtensionsTest, FindOrCreateDontDestroyableMakesOnePersistentHolder)
{
    Listener* made = ComponentUtility::FindOrCreateDontDestroyable<Listener>("AndroidListener");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "AndroidListener");
    EXPECT_EQ(made->GetGameObject().GetScene()->Name(), SceneManager::PERSISTENT_SCENE_NAME);
    // The search goes by component type. The name matters only when a new holder is made, so
    // asking for "Other" returns the first one under its old name.
    EXPECT_EQ(ComponentUtility::FindOrCreateDontDestroyable<Listener>("Other"), made);

    made->GetGameObject().SetActive(false); // an inactive one does not count
    Listener* second = ComponentUtility::FindOrCreateDontDestroyable<Listener>("Other");
    EXPECT_NE(second, made);
    EXPECT_EQ(second->Name(), "Other");
}

} // namespace

} // namespace SceneExtensionsTests
