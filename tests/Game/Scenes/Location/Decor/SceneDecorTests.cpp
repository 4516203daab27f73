/*
 * Tests a single decor without its controller: which state it picks from the save and the
 * completed quest, how variants are loaded, shown and freed, when it is locked, and its remarks,
 * position, highlight and preview. Sofa() builds the decor and readies it with Prepare(). A load
 * then waits first for the package, whose state the test sets, and next for the asset, which
 * Deliver hands over. Decors share the player's save and the static HasErrorOnRestoreDecor, so the
 * save has to be set before a restore is asked for.
 */
#include "CommonCore/Debugging/Debug.h"
#include "Assets/Assets.h"
#include "Assets/Prefab.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Rendering/MaterialsManager.h"
#include "Game/Scenes/Location/Camera/CameraBounds.h"
#include "Game/Scenes/Location/Decor/Door.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Render/Renderer.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Support/DecorPackages.h"
#include "Support/LocationWorld.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SceneDecorTests {

namespace {

using namespace Norvellan::Game;
using EState = TestSupport::DecorPackages::EState;

// The bedroom's sofa: two stages from the room's base package, two designs
// each in its own package, the quest 5 that restores it, three remarks.
constexpr const char* SOFA_DOCUMENT = R"({
    "bundle":[{"id":900,"title":"Rooms/Room_1_base"},{"id":901,"title":"sofa_var_1"},{"id":902,"title":"sofa_var_2"}],
    "decor":[{"id":1,"scenePath":"Rooms/Room_1/Decor/Decor_2","roomId":1,"texts":[
      {"npc":7,"type":"stage","before":["It is broken."]},
      {"npc":7,"type":"var","before":["Soft.","Blue.","Mine."]}]}],
    "decorSkins":[
      {"id":20,"decorId":1,"systemId":"Var_1","defaultDecor":true,"bundleId":901,
       "paidSettings":{"isPaid":false,"paidData":{"paidMethod":{"type":"none"}}}},
      {"id":21,"decorId":1,"systemId":"Var_2","bundleId":902,
       "paidSettings":{"isPaid":false,"paidData":{"paidMethod":{"type":"none"}}}}],
    "quest":[{"id":5,"decor":1}]})";

// The key of the sofa's save record. It has to equal scenePath in the document, which ties the
// decor to its library item.
constexpr const char* SOFA_PATH = "Rooms/Room_1/Decor/Decor_2";

class SceneDecorTest : public TestSupport::LocationWorld {
protected:
    void SetUp() override
    {
        LocationWorld::SetUp();
        LoadLibrary(SOFA_DOCUMENT);
        MakePlayer();
    }
    // Builds a new Rooms/Room_1/Decor/Decor_2 tree on every call. Prepare() comes last because the
    // fields are filled in by hand after AddComponent. The state list decides the lock: with Var_1
    // and Var_2 in it the sofa starts locked, with stages alone it does not.
    SceneDecor* Sofa(std::vector<std::string> states = {"State_1", "State_2", "Var_1", "Var_2"})
    {
        Engine::GameObject* rooms = Engine::GameObject::Create("Rooms");
        Engine::GameObject* room = Engine::GameObject::Create("Room_1", &rooms->GetTransform());
        Engine::GameObject* decors = Engine::GameObject::Create("Decor", &room->GetTransform());
        auto* decor = Engine::GameObject::Create("Decor_2", &decors->GetTransform())->AddComponent<SceneDecor>();
        decor->BundlePathPrefix = "Rooms/Room_1_";
        decor->ScenePath = SOFA_PATH;
        decor->AssetPath = "Art/Room_1/Decor_2";
        decor->AllDecorStates = std::move(states);
        decor->Prepare();
        return decor;
    }
    // Writes the finished quest straight into the player data. An empty variant stands for a quest
    // completed without a choice, which is not the same as having no quest record.
    void Complete(int questId, std::string variant)
    {
        QuestData::QuestItem quest(questId, QuestData::QuestState::After);
        quest.selectedVariantName = std::move(variant);
        player->GetData()->quests.completedQuests.push_back(quest);
    }
    // The names of the variant objects under the decor, with "+" for an active one.
    static std::vector<std::string> Children(SceneDecor& decor)
    {
        std::vector<std::string> names;
        Engine::GameObject& object = decor.GetGameObject();
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            names.push_back(object.GetChildAt(i)->Name() + (object.GetChildAt(i)->ActiveSelf() ? "+" : ""));
        return names;
    }

    TestSupport::DecorPackages packages;
};

// The readers must be registered before Instantiate, which makes the components from their type
// names in the JSON. The test does not call Prepare() here, yet the library items and the lock are
// already in place.
TEST_F(SceneDecorTest, AScenePrefabCarriesTheDecorFieldsDoorsAndCameraBoundsByTheirNames)
{
    Engine::Assets assets;
    SceneDecor::RegisterComponentReaders(assets);
    CameraBounds::RegisterComponentReader(assets);
    const Engine::Prefab prefab("location", nlohmann::json::parse(R"({"name": "Location", "children": [
        {"name": "Rooms", "children": [{"name": "Room_1", "children": [{"name": "Decor", "children": [
          {"name": "Decor_2", "components": [{"type": "SceneDecor", "BundlePathPrefix": "Rooms/Room_1_",
            "ScenePath": "Rooms/Room_1/Decor/Decor_2", "AssetPath": "Art/Room_1/Decor_2",
            "SetupPath": "Setups/Room_1/Decor_2", "AllDecorStates": ["State_1", "Var_1", "Var_2"]}]},
          {"name": "Decor_3", "components": [{"type": "SceneDecor", "AllDecorStates": ["State_1", "State_2"]}]},
          {"name": "Door_1", "components": [{"type": "Door"}]}]}]}]},
        {"name": "CameraBounds", "components": [{"type": "CameraBounds"}]},
        {"name": "Left"}, {"name": "Right"}, {"name": "Top"}, {"name": "Bottom"}]})"));
    Engine::GameObject* root = assets.Instantiate(prefab);
    ASSERT_NE(root, nullptr);
    auto* sofa = root->FindInChildren("Decor_2", true)->GetComponent<SceneDecor>();
    ASSERT_NE(sofa, nullptr);
    EXPECT_EQ(sofa->BundlePathPrefix, "Rooms/Room_1_");
    EXPECT_EQ(sofa->ScenePath, SOFA_PATH);
    EXPECT_EQ(sofa->AssetPath, "Art/Room_1/Decor_2");
    EXPECT_EQ(sofa->SetupPath, "Setups/Room_1/Decor_2");
    EXPECT_EQ(sofa->AllDecorStates, (std::vector<std::string>{"State_1", "Var_1", "Var_2"}));
    EXPECT_TRUE(sofa->IsLocked());
    // Found by title: the prefix Rooms/Room_1_ followed by base gives Rooms/Room_1_base, the
    // bundle with id 900.
    EXPECT_EQ(sofa->BaseBundleLibItem()->id, 900);
    EXPECT_EQ(sofa->DecorLibItem()->id, 1);
    EXPECT_FALSE(root->FindInChildren("Decor_3", true)->GetComponent<SceneDecor>()->IsLocked()) << "no designs";
    EXPECT_NE(root->FindInChildren("Door_1", true)->GetComponent<Door>(), nullptr);

    auto* bounds = root->FindInChildren("CameraBounds", true)->GetComponent<CameraBounds>();
    ASSERT_NE(bounds, nullptr);
    // The prefab names no edges for the bounds, so they are looked up by object name, such as Left
    // and Bottom.
    bounds->FindMissingEdges();
    EXPECT_EQ(bounds->Left.Get(), &root->FindInChildren("Left", true)->GetTransform());
    EXPECT_EQ(bounds->Bottom.Get(), &root->FindInChildren("Bottom", true)->GetTransform());
}

// A saved state the decor has wins, except State_1, which gives way to a completed quest.
// Otherwise a completed quest gives its choice, or the default design Var_1 if none was made, and
// an open quest gives State_1. So a saved Var_9 ends as Var_1 or State_1, depending on the quest.
TEST_F(SceneDecorTest, TheStateToLoadFollowsTheSaveThenTheCompletedQuest)
{
    struct Case {
        const char* name;
        const char* saved;     // none: no record
        const char* completed; // the completed quest's choice; none: quest not completed
        const char* expected;
    };
    const Case cases[] = {
        {"empty save, quest open", nullptr, nullptr, "State_1"},
        {"empty save, quest completed without a choice", nullptr, "", "Var_1"},
        {"empty save, quest completed with a choice", nullptr, "Var_2", "Var_2"},
        {"a saved design", "Var_2", nullptr, "Var_2"},
        {"a saved stage in another letter case", "state_2", nullptr, "state_2"},
        {"a saved State_1 takes the quest", "State_1", "Var_2", "Var_2"},
        {"a design the decor lacks, quest completed", "Var_9", "", "Var_1"},
        {"a design the decor lacks, quest open", "Var_9", nullptr, "State_1"},
        {"an empty saved state", "", nullptr, "State_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.reset();
        MakePlayer();
        // The pointers are tested, not the text: an empty string still writes a record here and
        // still adds the quest below, while nullptr does neither.
        if (c.saved)
            player->Decor->SetState(SOFA_PATH, c.saved);
        if (c.completed)
            Complete(5, c.completed);
        EXPECT_EQ(Sofa()->GetStateToLoad(), c.expected);
    }
}

// A design must be in the scene's state list and also have a decorSkins record. Var_7 has only the
// first, so the result is Var_1, the record marked defaultDecor. The error is logged once, though
// both the save and the quest name Var_7.
TEST_F(SceneDecorTest, AChosenDesignTheSkinLibraryLacksIsLoggedAndGivesTheDefaultDesign)
{
    // Listed by the scene but not sold: the save's name does not count, the quest's neither.
    SceneDecor* sofa = Sofa({"State_1", "Var_1", "Var_2", "Var_7"});
    player->Decor->SetState(SOFA_PATH, "Var_7");
    Complete(5, "Var_7");
    TestSupport::LogCapture log;
    EXPECT_EQ(sofa->GetStateToLoad(), "Var_1");
    EXPECT_EQ(log.Count(Engine::LogType::Error, "SceneDecorController -> RestoreDefaultDecor: saved decor variant: Var_7 "
                                                "not found in  available decor Rooms/Room_1/Decor/Decor_2 states!"),
              1);
}

TEST_F(SceneDecorTest, RestoringShowsTheSavedVariantAndReleasesOnlySkinPackages)
{
    player->Decor->SetState(SOFA_PATH, "State_2");
    SceneDecor* sofa = Sofa();
    bool done = false;
    sofa->RestoreDecor([&done] { done = true; });
    // The asset name joins AssetPath, the variant name and .prefab. The callback waits for this
    // asset, not just for the package.
    ASSERT_EQ(packages.requests.size(), 1u);
    EXPECT_EQ(packages.requests.front().assetName, "Art/Room_1/Decor_2/State_2.prefab");
    EXPECT_FALSE(done);
    EXPECT_TRUE(sofa->IsLoadingVariant());
    packages.Deliver();
    EXPECT_TRUE(done);
    EXPECT_FALSE(sofa->IsLoadingVariant());
    EXPECT_EQ(sofa->CurrentVariantName(), "State_2");
    EXPECT_EQ(Children(*sofa), (std::vector<std::string>{"State_2+"}));
    EXPECT_TRUE(sofa->IsLocked()) << "a stage is no design";
    EXPECT_EQ(packages.made, (std::vector<std::string>{"Rooms/Room_1_base"}));
    EXPECT_TRUE(packages.released.empty()) << "the base package stays for the room's other decors";

    // A design, loaded under its lower-case name, gets its first letter raised.
    bool changed = false;
    sofa->ChangeDecorVariant("var_2", true, true, [&changed] { changed = true; });
    packages.Deliver();
    EXPECT_TRUE(changed);
    // A design has a package of its own, which can go once the asset is loaded. The current name
    // stays as the caller wrote it, var_2, while the object is renamed Var_2.
    EXPECT_EQ(packages.released, (std::vector<std::string>{"sofa_var_2"}));
    EXPECT_FALSE(sofa->IsLocked());
    EXPECT_EQ(sofa->CurrentVariantName(), "var_2");
    app->StepFrame(0.016f);
    EXPECT_EQ(Children(*sofa), (std::vector<std::string>{"Var_2+"})) << "the second change frees the others";
}

// LoadDecorVariant only adds, so three loads leave three variants. The first change shows one and
// keeps the rest inactive; a later change to a different variant frees all but the new one.
TEST_F(SceneDecorTest, TheFirstChangeKeepsEarlierVariantsAndEveryLaterOneFreesThem)
{
    SceneDecor* sofa = Sofa();
    for (const char* name : {"State_1", "State_2", "Var_1"}) {
        sofa->LoadDecorVariant(name, true, false, nullptr);
        packages.Deliver();
    }
    ASSERT_EQ(sofa->LoadedVariantCount(), 3u);
    sofa->ChangeDecorVariant("State_2", true, false, nullptr);
    EXPECT_EQ(Children(*sofa), (std::vector<std::string>{"State_1", "State_2+", "Var_1"}));

    int calls = 0;
    // The variant asked for is already shown, so this does not count as a later change: the
    // callback runs at once, and State_1 and Var_1 stay loaded until the change to Var_1 below.
    sofa->ChangeDecorVariant("State_2", true, false, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Children(*sofa), (std::vector<std::string>{"State_1", "State_2+", "Var_1"})) << "nothing hidden";

    sofa->ChangeDecorVariant("Var_1", true, false, nullptr);
    app->StepFrame(0.016f);
    EXPECT_EQ(Children(*sofa), (std::vector<std::string>{"Var_1+"}));
    EXPECT_EQ(sofa->LoadedVariantCount(), 1u);
    EXPECT_EQ(sofa->GetCurrentVariant()->Name(), "Var_1");
}

// The load outlives the call, so it has to keep its own copy of the name. A mere reference to the
// caller's string would give the later step an empty name.
TEST_F(SceneDecorTest, APackageReadyAfterTheCallerDroppedTheNameLogsNoMissingName)
{
    packages.states["sofa_var_2"] = EState::Pending;
    SceneDecor* sofa = Sofa();
    // The caller's string is gone or reused by the time the package is ready.
    std::string name = "Var_2";
    sofa->LoadDecorVariant(name, true, false, nullptr);
    name.clear();
    TestSupport::LogCapture log;
    // Set wakes the load that waits for the package; Deliver then answers the asset request that
    // follows.
    packages.Set("sofa_var_2", EState::Ready);
    packages.Deliver();
    EXPECT_FALSE(log.Mentions("variantName is null"));
    EXPECT_EQ(sofa->LoadedVariantCount(), 1u);
}

// A failed package must not stall the restore: the callback runs without any Deliver, and the
// static flag carries the failure to the controller. The change inside the restore tries the load
// once more, hence two packages made and two warnings where logging is enabled.
TEST_F(SceneDecorTest, AFailedPackageFlagsTheRestoreAndShowsNoVariant)
{
    packages.states["sofa_var_1"] = EState::Failing;
    player->Decor->SetState(SOFA_PATH, "Var_1");
    SceneDecor* sofa = Sofa();
    TestSupport::LogCapture log;
    bool done = false;
    sofa->RestoreDecor([&done] { done = true; });
    EXPECT_TRUE(done) << "the restore goes on";
    EXPECT_TRUE(SceneDecorController::HasErrorOnRestoreDecor);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "LoadDecorVariant ALERT: decor. bundle: sofa_var_1"),
              Norvellan::Core::Debug::LOG_ENABLED ? 2 : 0)
        << "loaded once more inside the change";
    EXPECT_EQ(packages.made.size(), 2u) << "each try with a new package";
    EXPECT_EQ(sofa->GetCurrentVariant(), nullptr);
    EXPECT_TRUE(Children(*sofa).empty());
}

// The same decor object is restored twice. The failed try must leave nothing that makes the second
// look already done, or the controller's retry would bring no variant.
TEST_F(SceneDecorTest, ARestoreRetriedAfterAFailedPackageShowsTheVariant)
{
    packages.states["sofa_var_1"] = EState::Failing;
    player->Decor->SetState(SOFA_PATH, "Var_1");
    SceneDecor* sofa = Sofa();
    sofa->RestoreDecor(nullptr);
    ASSERT_TRUE(Children(*sofa).empty());

    // The player's retry, once the package can be had.
    packages.states["sofa_var_1"] = EState::Ready;
    bool done = false;
    sofa->RestoreDecor([&done] { done = true; });
    packages.Deliver();
    EXPECT_TRUE(done);
    EXPECT_EQ(sofa->CurrentVariantName(), "Var_1");
    EXPECT_EQ(Children(*sofa), (std::vector<std::string>{"Var_1+"}));
    EXPECT_FALSE(sofa->IsLocked());
}

// Var_3 is listed by the scene but has no decorSkins record, so there is no package to ask for.
// Unlike a failing package this is final: an error is logged, the callback runs at once and the
// flag stays down.
TEST_F(SceneDecorTest, AVariantWithoutAPackageRecordCompletesWithoutTheErrorFlag)
{
    SceneDecor* sofa = Sofa({"State_1", "Var_1", "Var_3"});
    TestSupport::LogCapture log;
    bool done = false;
    sofa->ChangeDecorVariant("Var_3", true, true, [&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(SceneDecorController::HasErrorOnRestoreDecor) << "no retry can bring a package that does not exist";
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Нет бандла у скина декора Rooms/Room_1/Decor/Decor_2/Var_3. (decor id=1)"),
              1);
    EXPECT_TRUE(packages.made.empty());
}

// The lock chooses the remarks: a locked decor takes the texts of type stage, an unlocked one
// those of type var. The single stage text allows an exact comparison, while the unlocked decor
// may give any of three.
TEST_F(SceneDecorTest, ADecorWithoutTheDefaultDesignIsUnlockedFromTheStartAndRemarksAsDesigned)
{
    SceneDecor* stages = Sofa({"State_1", "State_2"});
    EXPECT_FALSE(stages->IsLocked());
    EXPECT_TRUE(stages->GetDecorVariants().empty());
    stages->InitActionsWeight();
    ASSERT_TRUE(stages->GetAction().has_value());
    EXPECT_NE(stages->GetAction()->before, "It is broken.");

    SceneDecor* locked = Sofa();
    EXPECT_TRUE(locked->IsLocked());
    EXPECT_EQ(locked->GetDecorVariants(), (std::vector<std::string>{"Var_1", "Var_2"}));
    locked->InitActionsWeight();
    EXPECT_EQ(locked->GetAction()->before, "It is broken.");
}

// The order is free, but three draws must use up the three var texts before the weights start
// over. Counting by text catches a repeat: Soft. drawn twice would give a 2 and leave another text
// out.
TEST_F(SceneDecorTest, EachRemarkComesOnceBeforeAnyComesAgain)
{
    SceneDecor* sofa = Sofa({"State_1"});
    sofa->InitActionsWeight();
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::map<std::string, int> seen;
        for (int i = 0; i < 3; ++i)
            ++seen[sofa->GetAction()->before];
        EXPECT_EQ(seen, (std::map<std::string, int>{{"Blue.", 1}, {"Mine.", 1}, {"Soft.", 1}})) << "cycle " << cycle;
    }
}

// GetPosition prefers an active SETUP_HELPER child, then the renderers. With neither it gives
// negative infinity on each axis, which callers can tell from a real position at the origin.
TEST_F(SceneDecorTest, ThePositionIsTheFocusPointElseTheRenderersElseNone)
{
    SceneDecor* sofa = Sofa();
    const Engine::Vector3 none = sofa->GetPosition();
    EXPECT_TRUE(std::isinf(none.x) && none.x < 0 && std::isinf(none.y) && std::isinf(none.z));

    Engine::Transform& decor = sofa->GetTransform();
    auto renderer = [&decor](Engine::Vector3 at) {
        Engine::GameObject* part = Engine::GameObject::Create("Part", &decor);
        part->AddComponent<Engine::SpriteRenderer>();
        part->GetTransform().SetPosition(at);
    };
    renderer({0, 0, 0});
    renderer({4, 0, 0});
    renderer({8, 4, 0});
    // Folded pairwise: (0+4)/2 = 2, then (2+8)/2 = 5.
    EXPECT_FLOAT_EQ(sofa->GetPosition().x, 5.0f);
    // The y values fold the same way: (0+0)/2 = 0, then (0+4)/2 = 2. The last renderer weighs
    // most; a plain mean of x would be 4 and not 5, so child order matters.
    EXPECT_FLOAT_EQ(sofa->GetPosition().y, 2.0f);

    Engine::GameObject* helper = Engine::GameObject::Create(SceneDecor::SETUP_HELPER, &decor);
    helper->GetTransform().SetPosition({-3, 7, 0});
    EXPECT_FLOAT_EQ(sofa->GetPosition().x, -3.0f);
    helper->SetActive(false);
    EXPECT_FLOAT_EQ(sofa->GetPosition().x, 5.0f) << "an inactive focus point does not count";
}

// UpdateCurrentVariant takes over an object already under the decor instead of loading one, and
// writes its name to the save. Setup_halper stands before Var_2 among the children and must not be
// taken for a variant. Changing to a design unlocks the decor, but adopting one does not.
TEST_F(SceneDecorTest, AdoptingTheActiveChildSavesItAndSkipsHelpers)
{
    SceneDecor* sofa = Sofa();
    sofa->ChangeDecorVariant("State_1", true, true, nullptr);
    packages.Deliver();
    Engine::Transform& decor = sofa->GetTransform();
    Engine::GameObject::Create("Setup_halper", &decor);
    Engine::GameObject::Create("Var_2", &decor);
    sofa->UpdateCurrentVariant();
    EXPECT_EQ(sofa->CurrentVariantName(), "Var_2");
    ASSERT_NE(player->Decor->GetState(SOFA_PATH), nullptr);
    EXPECT_EQ(*player->Decor->GetState(SOFA_PATH), "Var_2");
    EXPECT_TRUE(sofa->IsLocked()) << "adopting leaves the lock alone";
}

TEST_F(SceneDecorTest, TheChoosingTintPulsesTheVariantAndPutsItsColourBack)
{
    SceneDecor* sofa = Sofa();
    sofa->LoadDecorVariant("Var_2", true, false, nullptr);
    // Asked while the variant loads: it waits for the load.
    sofa->ShowHighlight("var_2", false);
    EXPECT_EQ(sofa->HighlightCount(), 0u);
    packages.Deliver();
    // The waiting request takes effect with the load, and var_2 finds the object Var_2, so letter
    // case does not matter.
    ASSERT_EQ(sofa->HighlightCount(), 1u);
    auto* renderer = sofa->GetGameObject().FindInChildren("Sprite", true)->GetComponent<Engine::Renderer>();
    // Each run of 25 frames at 0.02 s is 0.5 s. The tint is part way at 0.5 s, reaches
    // HIGHLIGHT_COLOR at 1.0 s and is on its way back at 1.5 s.
    app->StepFrames(25, 0.02f);
    const float half = MaterialsManager::GetColor(renderer).r;
    EXPECT_LT(half, 1.0f);
    EXPECT_GT(half, SceneDecor::HIGHLIGHT_COLOR.r);
    app->StepFrames(25, 0.02f);
    EXPECT_NEAR(MaterialsManager::GetColor(renderer).r, SceneDecor::HIGHLIGHT_COLOR.r, 1e-3f);
    app->StepFrames(25, 0.02f);
    EXPECT_GT(MaterialsManager::GetColor(renderer).r, SceneDecor::HIGHLIGHT_COLOR.r + 0.01f) << "and back";

    // Called in the middle of a pulse, this must put back exactly 1.0 and not keep the shade
    // reached so far.
    sofa->HideHighlight();
    EXPECT_EQ(sofa->HighlightCount(), 0u);
    EXPECT_EQ(MaterialsManager::GetColor(renderer).r, 1.0f);

    TestSupport::LogCapture log;
    sofa->ShowHighlight("Var_9", true);
    EXPECT_EQ(sofa->HighlightCount(), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Not found decorSkin variantRender with name 'Var_9' in decor id: 1"),
              Norvellan::Core::Debug::LOG_ENABLED ? 1 : 0);
}

// The caller waits on the callback, so a failed package has to call it too, with a null object.
// copy starts as window, so the null check passes only if the callback wrote to it.
TEST_F(SceneDecorTest, APreviewWhosePackageFailsCallsBackWithNone)
{
    SceneDecor* sofa = Sofa();
    packages.states["sofa_var_2"] = EState::Pending;
    Engine::GameObject* window = Engine::GameObject::Create("Window");
    int calls = 0;
    Engine::GameObject* copy = window;
    sofa->GetDecorForPreview(21, &window->GetTransform(), [&](Engine::GameObject* made) {
        ++calls;
        copy = made;
    });
    EXPECT_EQ(calls, 0);
    // The failure arrives while the preview waits, and Set itself brings the callback, with no
    // Deliver.
    packages.Set("sofa_var_2", EState::Failing);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(copy, nullptr);

    packages.Set("sofa_var_2", EState::Ready);
    // 21 is the id of the Var_2 skin, not of a decor. The preview has its own asset, the variant
    // name with _prv added, in the same folder as the variants.
    sofa->GetDecorForPreview(21, &window->GetTransform(), [&](Engine::GameObject* made) { copy = made; });
    ASSERT_EQ(packages.requests.size(), 1u);
    EXPECT_EQ(packages.requests.front().assetName, "Art/Room_1/Decor_2/Var_2_prv.prefab");
    packages.Deliver();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "sofa_var_2/Var_2");
    EXPECT_EQ(copy->Layer(), SceneDecor::UI_LAYER);
}

} // namespace

} // namespace SceneDecorTests
