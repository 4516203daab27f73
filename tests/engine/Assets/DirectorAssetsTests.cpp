/*
 * Follows timelines and prefab components from a content table to live game objects. The first
 * test builds a package, extends its manifest by hand, mounts it and instantiates a prefab,
 * checking that good entries arrive and that broken ones cost only themselves and an error in the
 * log. The second gives the builder tables with a bad timeline and expects the build to fail with
 * a fitting message.
 */
#include "Animation/PlayableDirector.h"
#include "Animation/TimelineAsset.h"
#include "Assets/Assets.h"
#include "Assets/EngineComponentReaders.h"
#include "ContentBuilder.h"
#include "Input/GestureInput.h"
#include "Input/Input.h"
#include "Input/InputEvent.h"
#include "Physics/BoxCollider2D.h"
#include "Render/Shader.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"
#include "Support/TextFiles.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace DirectorAssetsTests {

namespace {

using namespace Engine;

using TestSupport::Write;

TEST(DirectorAssetsTest, BuiltTimelinesAndPrefabComponentsReachTheGame)
{
    TestSupport::TempDir dir;
    Write(dir / "table.json", R"({"package": "p", "rows": [{"name": "dot", "shape": "square", "color": [1, 0, 0, 1]}],
        "timelines": [{"name": "Before_3", "timeline": {"tracks": [
            {"type": "activation", "name": "Door", "clips": [{"start": 0, "duration": 1.5}]},
            {"type": "signal", "name": "Skip", "markers": [{"time": 1, "receiver": "SkipCutsceneReceiver.Notify"}]}]}}]})");
    std::ostringstream err;
    // Everything below edits and mounts the build's output, so a failed build ends the test here.
    ASSERT_EQ(Norvellan::Tools::ContentBuilder::Build(dir / "table.json", dir / "out", err), 0) << err.str();
    // A hand-written prefab beside it, with one broken component and a bad layer.
    Write(dir / "out" / "prefabs" / "zone.json", R"({"name": "Zone", "tag": "ZoneRay", "layer": 5,
        "components": [{"type": "BoxCollider2D", "size": [2, 3], "isTrigger": true},
                       {"type": "PlayableDirector", "timeline": "Before_3", "wrap": "loop", "playOnAwake": false},
                       {"type": "BoxCollider2D", "size": "big"},
                       {"type": "GestureInput"}],
        "children": [{"name": "Odd", "layer": 40}]})");
    // The builder's manifest is extended and not replaced, so its own entries, among them the
    // timeline, stay listed. This has to be on disk before the mount.
    nlohmann::json manifest = nlohmann::json::parse(std::ifstream(dir / "out" / "manifest.json"));
    manifest["assets"].push_back({{"name", "zone"}, {"type", "prefab"}, {"file", "prefabs/zone.json"}});
    manifest["assets"].push_back({{"name", "Fade"}, {"type", "shader"}, {"drawMode", "dithered"}});
    Write(dir / "out" / "manifest.json", manifest.dump());

    // Scene state is shared by the whole process, so it is reset here and again at the end.
    SceneManager::Reset();
    TestSupport::LogCapture log;
    Input input;
    Assets assets;
    // Has to come before the prefab is instantiated, as this is how the GestureInput component
    // gets its Input.
    EngineComponentReaders::RegisterInput(assets, input);
    ASSERT_TRUE(assets.Mount(dir / "out"));
    const auto timeline = assets.GetTimelineAsset("Before_3");
    ASSERT_EQ(timeline->Tracks().size(), 2u);
    // The latest end counts: the clip runs from 0 to 1.5 s, past the marker at 1 s.
    EXPECT_DOUBLE_EQ(timeline->Duration(), 1.5);
    EXPECT_EQ(timeline->Tracks()[1].markers.at(0).receiver, "SkipCutsceneReceiver.Notify");
    EXPECT_EQ(assets.GetShader("Fade")->RenderQueue(), Shader::QUEUE_DITHERED);

    GameObject* zone = assets.Instantiate("zone");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Tag(), "ZoneRay");
    EXPECT_EQ(zone->Layer(), 5);
    ASSERT_EQ(zone->GetComponents<BoxCollider2D>().size(), 2u) << "the broken one keeps its defaults";
    EXPECT_TRUE(zone->GetComponent<BoxCollider2D>()->IsTrigger());
    // With two colliders on the object this reads the first, which is the intact one.
    EXPECT_EQ(zone->GetComponent<BoxCollider2D>()->Size(), (Vector2{2, 3}));
    auto* director = zone->GetComponent<PlayableDirector>();
    ASSERT_NE(director, nullptr);
    // The prefab names its timeline, and the name resolves to the same asset that was fetched
    // above, not to a second copy.
    EXPECT_EQ(director->PlayableAsset(), timeline);
    EXPECT_EQ(director->ExtrapolationMode(), EDirectorWrapMode::Loop);
    EXPECT_FALSE(director->PlayOnAwake());
    auto* gestures = zone->GetComponent<GestureInput>();
    ASSERT_NE(gestures, nullptr);
    input.Feed(InputEvent::Pointer(EInputEventType::PointerDown, {10, 20}));
    ASSERT_EQ(gestures->Fingers().size(), 1u) << "the gestures read the input they were given";
    EXPECT_EQ(gestures->Fingers()[0].startScreenPosition, (Vector2{10, 20}));
    // Layer 40 is out of range, so the child falls back to layer 0 and is still created.
    EXPECT_EQ(zone->FindInChildren("Odd")->Layer(), 0);
    EXPECT_EQ(log.Count(LogType::Error, "the layer of 'Odd' is not 0 to 31"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "component 'BoxCollider2D' on 'Zone'"), 1);
    SceneManager::Reset();
}

TEST(DirectorAssetsTest, TheBuilderRefusesABrokenOrRepeatedTimeline)
{
    // Each table is paired with a piece of the expected message. In the first, a track without a
    // type is skipped by the reader, and the builder treats that as an error.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"package": "p", "rows": [], "timelines": [{"name": "t", "timeline": {"tracks": [{"name": "no type"}]}}]})",
         "track 0 skipped"},
        {R"({"package": "p", "rows": [], "timelines": [{"name": "../t", "timeline": {}}]})", "may hold only"},
        {R"({"package": "p", "rows": [], "timelines": [{"name": "t", "timeline": [1]}]})", "a timeline is"},
        {R"({"package": "p", "rows": [], "timelines": [{"name": "t", "timeline": {}}, {"name": "t", "timeline": {}}]})",
         "a second timeline of this name"},
    };
    for (const auto& [table, message] : cases) {
        // A new folder for each case, so no output of one build can affect the next.
        TestSupport::TempDir dir;
        Write(dir / "table.json", table);
        std::ostringstream err;
        EXPECT_EQ(Norvellan::Tools::ContentBuilder::Build(dir / "table.json", dir / "out", err), 1) << table;
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
    }
}

} // namespace

} // namespace DirectorAssetsTests
