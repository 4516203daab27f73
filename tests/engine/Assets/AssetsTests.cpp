/*
 * Mounts small packages of JSON and PNG files and checks what the asset lookup, the prefab and
 * scene building and the content builder make of them. A manifest is read at mount, where bad
 * entries are logged and skipped; the files it lists are read when an asset is first asked for, so
 * their faults show up later. Most tests share one package written by a fixture, and some mount a
 * second one beside it. Faults are checked by counting captured log lines, so the exact number
 * matters as much as the text. Scenes and objects live in the static SceneManager, which is reset
 * around tests that build them.
 */
#include "Animation/AnimationClip.h"
#include "Animation/Animator.h"
#include "Animation/ParticleSystem.h"
#include "Animation/Timeline.h"
#include "Animation/TimelinePlayer.h"
#include "App/App.h"
#include "App/AsyncOperation.h"
#include "Assets/Assets.h"
#include "Assets/Prefab.h"
#include "ContentBuilder.h"
#include "Render/LineRenderer.h"
#include "Render/Material.h"
#include "Render/Shader.h"
#include "Render/SortingGroup.h"
#include "Render/Sprite.h"
#include "Render/SpriteRenderer.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"
#include "Support/TextFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace AssetsTests {

namespace {

using namespace Engine;
using nlohmann::json;

using TestSupport::Write;

// A small package written by the test: a sprite, a prefab with a nested
// prefab and an animator, a scene, and entries that are broken on purpose.
class AssetsTest : public ::testing::Test {
protected:
    // The files are written first and mounted last, since Mount reads the manifest. A failed
    // ASSERT here keeps the test body from running on a half-made package.
    void SetUp() override
    {
        SceneManager::Reset();
        // 8 by 4 pixels at the manifest's 4 pixels per unit give a sprite of 2 by 1 units.
        auto texture = std::make_shared<Texture2D>("dot", 8, 4);
        texture->Fill({0, 255, 0, 255});
        ASSERT_TRUE(texture->SavePng((dir / "dot.png").string()));
        // The timeline states no length; its one marker at 1 second gives it a duration of 1.
        Write(dir / "cut.json", R"({"tracks": [{"type": "signal", "markers": [{"time": 1, "name": "go"}]}]})");
        Write(dir / "ctrl.json", R"({"states": [{"name": "in", "length": 0.5}, {"name": "idle", "loop": true}]})");
        // One node carries several cases at once: a component type that does not exist, an
        // inactive child, a nested prefab with its own name, position and extra child, and a
        // reference to a prefab that is not listed.
        Write(dir / "frame.json", R"({"name": "Frame",
            "transform": {"position": [1, 2, 0], "scale": [2, 2, 1]},
            "components": [{"type": "SpriteRenderer", "sprite": "dot", "order": 3, "color": [1, 0, 0, 0.5]},
                           {"type": "Animator", "controller": "ctrl"},
                           {"type": "TimelinePlayer", "timeline": "cut"},
                           {"type": "Wobbler"}],
            "children": [{"name": "Glow", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "dot"}]},
                         {"prefab": "spark", "name": "Spark A", "transform": {"position": [0, 1, 0]},
                          "children": [{"name": "Label"}]},
                         {"prefab": "missing"}]})");
        // The sprite named here is not in the manifest, so the renderer has to be built without
        // one.
        Write(dir / "spark.json", R"({"name": "Spark", "components": [{"type": "SpriteRenderer", "sprite": "nope-sprite"}]})");
        Write(dir / "loop.json", R"({"children": [{"prefab": "loop"}]})");
        Write(dir / "scene.json", R"({"children": [{"name": "Cam", "components": [{"type": "Camera", "size": 3}]},
                                                   {"prefab": "frame"}]})");
        // Log lines number the entries from 0: "escape" is 8, the second "frame" 9, "odd" 10 and
        // the one without a name 11. These four are skipped, leaving 9 of 13. "gone" is kept, as
        // its missing file is noticed only when the prefab is asked for.
        Write(dir / "manifest.json", R"({"name": "test", "version": 3, "assets": [
            {"name": "dot", "type": "sprite", "file": "dot.png", "pivot": [0, 0], "pixelsPerUnit": 4},
            {"name": "ctrl", "type": "animator", "file": "ctrl.json"},
            {"name": "cut", "type": "timeline", "file": "cut.json"},
            {"name": "frame", "type": "prefab", "file": "frame.json"},
            {"name": "spark", "type": "prefab", "file": "spark.json"},
            {"name": "loop", "type": "prefab", "file": "loop.json"},
            {"name": "Level", "type": "scene", "file": "scene.json"},
            {"name": "gone", "type": "prefab", "file": "gone.json"},
            {"name": "escape", "type": "sprite", "file": "../outside.png"},
            {"name": "frame", "type": "prefab", "file": "frame.json"},
            {"name": "odd", "type": "sound", "file": "x.wav"},
            {"type": "prefab", "file": "x.json"},
            {"name": "MaskRT", "type": "renderTarget"}]})");
        ASSERT_TRUE(assets.Mount(dir.Path()));
    }
    void TearDown() override { SceneManager::Reset(); }

    // The log is declared first, so it captures from before the mount in SetUp until after the
    // other members are destroyed.
    TestSupport::LogCapture log;
    TestSupport::TempDir dir;
    Assets assets;
};

TEST_F(AssetsTest, MalformedManifestEntriesAreLoggedAndSkipped)
{
    const ContentPackage& package = *assets.Packages().at(0);
    EXPECT_EQ(package.Name(), "test");
    EXPECT_EQ(package.Version(), 3);
    // Thirteen entries less the four skipped ones. A bad entry costs only itself and the rest of
    // the package stays usable.
    EXPECT_EQ(package.Entries().size(), 9u);
    EXPECT_EQ(log.Count(LogType::Error, "asset entry 8 skipped: file outside the package"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "asset entry 9 skipped: a second prefab named \"frame\""), 1);
    EXPECT_EQ(log.Count(LogType::Error, "asset entry 10 skipped: unknown type \"sound\""), 1);
    EXPECT_EQ(log.Count(LogType::Error, "asset entry 11 skipped"), 1);
    EXPECT_EQ(assets.GetRenderTarget("MaskRT"), "MaskRT");

    // Here the whole manifest is at fault, not one entry: no JSON, no assets list, assets as an
    // object, and a list where the object should be. Mount then returns false.
    for (const char* manifest : {"not json", R"({"name": "x"})", R"({"name": "x", "assets": {}})", "[]"}) {
        TestSupport::TempDir broken;
        Write(broken / "manifest.json", manifest);
        EXPECT_FALSE(assets.Mount(broken.Path())) << manifest;
    }
    // Failed mounts leave no package behind, so the fixture's own is still the only one.
    EXPECT_EQ(assets.Packages().size(), 1u);
}

TEST_F(AssetsTest, FindTakesTheNameWithinItsType)
{
    const ContentPackage& package = *assets.Packages().at(0);
    // A null file marks a row that must find nothing, while the empty file of "MaskRT" is a found
    // entry that names no file.
    struct Case {
        const char* name;
        EAssetType type;
        const char* file; // nullptr: not found
    };
    // The misses are chosen around the names that exist: "fram" and "frames" are a letter short
    // and a letter long of "frame", and the empty name and "zzz" sort before and after all the
    // listed ones. An off-by-one or a prefix match in the search would show here.
    const Case cases[] = {
        {"frame", EAssetType::Prefab, "frame.json"}, // the first of two, listed apart
        {"frame", EAssetType::Sprite, nullptr},
        {"dot", EAssetType::Sprite, "dot.png"},
        {"dot", EAssetType::Prefab, nullptr},
        {"loop", EAssetType::Prefab, "loop.json"},
        {"Level", EAssetType::Scene, "scene.json"},
        {"MaskRT", EAssetType::RenderTarget, ""},
        {"escape", EAssetType::Sprite, nullptr}, // skipped: outside the package
        {"fram", EAssetType::Prefab, nullptr},
        {"frames", EAssetType::Prefab, nullptr},
        {"", EAssetType::Prefab, nullptr},
        {"zzz", EAssetType::AnimationClip, nullptr},
    };
    for (const Case& c : cases) {
        const AssetEntry* entry = package.Find(c.name, c.type);
        // Rows without a file end here, before the entry is read through a null pointer.
        if (!c.file) {
            EXPECT_EQ(entry, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->name, c.name);
        EXPECT_EQ(entry->type, c.type);
        EXPECT_EQ(entry->file.string(), c.file) << c.name;
    }
}

TEST_F(AssetsTest, MissingAssetsThrowUnlessNullIsAllowed)
{
    // With true as the second argument a miss returns null, or an empty text for a render target,
    // which is handed out by name.
    EXPECT_EQ(assets.GetPrefab("nope", true), nullptr);
    EXPECT_EQ(assets.GetSprite("nope", true), nullptr);
    EXPECT_EQ(assets.GetTexture2D("nope", true), nullptr);
    EXPECT_EQ(assets.GetRenderTarget("nope", true), "");
    // Written out as try and catch because the text of the exception is checked too, not only its
    // type.
    try {
        assets.GetPrefab("nope");
        FAIL() << "no exception";
    } catch (const AssetNotFoundException& error) {
        EXPECT_STREQ(error.what(), "asset 'nope' not found");
    }
    EXPECT_THROW(assets.GetSprite("nope"), AssetNotFoundException);
    EXPECT_THROW(assets.GetTexture2D("nope"), AssetNotFoundException);
    EXPECT_THROW(assets.Instantiate("nope"), AssetNotFoundException);
    // Listed but its file is missing: logged once, then missing.
    EXPECT_EQ(assets.GetPrefab("gone", true), nullptr);
    // Asking a second time gives null again but adds no second log line, so a broken asset asked
    // for every frame does not flood the log.
    EXPECT_EQ(assets.GetPrefab("gone", true), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "asset 'gone' cannot be read"), 1);
}

TEST(AssetsMaterialTest, MaterialsShadersAndClipsComeFromTheManifest)
{
    TestSupport::LogCapture log;
    TestSupport::TempDir dir;
    // The clip is read from a file, while materials and shaders are described by their manifest
    // entries alone and name no file.
    Write(dir / "pulse.json", R"({"length": 2, "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1}]}]})");
    Write(dir / "broken.json", R"({"length": -1})");
    Write(dir / "manifest.json", R"({"name": "fx", "version": 1, "assets": [
        {"name": "Glow", "type": "material", "color": [0.5, 1, 0, 0.25], "floats": {"greyscale": 1}},
        {"name": "Plain", "type": "material"},
        {"name": "Unlit", "type": "shader"},
        {"name": "Pulse", "type": "animationClip", "file": "pulse.json"},
        {"name": "Broken", "type": "animationClip", "file": "broken.json"},
        {"name": "BadTint", "type": "material", "color": [1]},
        {"name": "BadFloats", "type": "material", "floats": [1]}]})");
    Assets assets;
    ASSERT_TRUE(assets.Mount(dir.Path()));
    // Seven entries are listed and the two materials with malformed values are refused at mount,
    // which leaves five. "Broken" is among the five, since its negative length is found only when
    // the clip is read.
    EXPECT_EQ(assets.Packages().at(0)->Entries().size(), 5u);
    EXPECT_EQ(log.Count(LogType::Error, "asset entry 5 skipped: a colour is"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "asset entry 6 skipped: floats is an object"), 1);

    const std::shared_ptr<Material> glow = assets.GetMaterial("Glow");
    EXPECT_EQ(glow->Name(), "Glow");
    EXPECT_EQ(glow->GetColor(), (Color{0.5f, 1.0f, 0.0f, 0.25f}));
    EXPECT_EQ(glow->GetFloat("greyscale"), 1.0f);
    EXPECT_EQ(assets.GetMaterial("Glow"), glow) << "one shared material";
    // A material that gives no colour is white, so it does not tint what it draws.
    EXPECT_EQ(assets.GetMaterial("Plain")->GetColor(), Color::White());
    EXPECT_EQ(assets.GetShader("Unlit")->Name(), "Unlit");
    const auto pulse = assets.GetAnimationClip("Pulse");
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->Name(), "Pulse");
    EXPECT_FLOAT_EQ(pulse->Length(), 2.0f);
    EXPECT_FALSE(pulse->Loop());
    ASSERT_EQ(pulse->State().tracks.size(), 1u);

    // Broken or missing: logged, then missing like any asset.
    EXPECT_EQ(assets.GetAnimationClip("Broken", true), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "asset 'Broken' cannot be read"), 1);
    // "Unlit" exists as a shader and "Glow" as a material. Asked for as the other type, each is
    // missing.
    EXPECT_EQ(assets.GetMaterial("Unlit", true), nullptr);
    EXPECT_EQ(assets.GetShader("Glow", true), nullptr);
    // An entry skipped at mount is afterwards the same as one never listed, so this throws just as
    // "None" does.
    EXPECT_THROW(assets.GetMaterial("BadTint"), AssetNotFoundException);
    EXPECT_THROW(assets.GetShader("None"), AssetNotFoundException);
    EXPECT_THROW(assets.GetAnimationClip("None"), AssetNotFoundException);
}

TEST_F(AssetsTest, SpriteAndTextureComeFromTheManifest)
{
    const auto sprite = assets.GetSprite("dot");
    // Two requests give the same shared object, so sprites can be compared by pointer, as later
    // tests do.
    EXPECT_EQ(sprite, assets.GetSprite("dot"));
    EXPECT_EQ(sprite->Size(), (Vector2{2.0f, 1.0f}));
    EXPECT_EQ(sprite->Pivot(), (Vector2{0.0f, 0.0f}));
    const auto texture = assets.GetTexture2D("dot");
    EXPECT_EQ(texture, sprite->Texture());
    // Pixel (7, 3) is the last one of the 8 by 4 picture, so the page was decoded at its full
    // size.
    EXPECT_EQ(texture->GetPixel(7, 3), (Color32{0, 255, 0, 255}));
}

// A second mount of the same package (another test's, another scene's) reads
// the page already decoded; its sprites are its own.
TEST_F(AssetsTest, AnotherMountOfThePackageSharesTheDecodedPage)
{
    const auto texture = assets.GetTexture2D("dot");
    Assets other;
    ASSERT_TRUE(other.Mount(dir.Path()));
    // The pointers are compared, not the pixels: equal ones mean that the picture was not decoded
    // a second time.
    EXPECT_EQ(other.GetTexture2D("dot"), texture);
    const auto sprite = other.GetSprite("dot");
    EXPECT_EQ(sprite->Texture(), texture);
    EXPECT_NE(sprite, assets.GetSprite("dot"));
}

TEST_F(AssetsTest, PrefabInstantiatesItsTreeWithComponentsAndNestedPrefabs)
{
    auto* parent = GameObject::Create("parent");
    GameObject* frame = assets.Instantiate("frame", &parent->GetTransform());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Name(), "Frame");
    EXPECT_EQ(frame->Parent(), parent);
    EXPECT_EQ(frame->GetTransform().LocalPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(frame->GetTransform().LocalScale(), (Vector3{2, 2, 1}));
    auto* renderer = frame->GetComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetSprite(), assets.GetSprite("dot"));
    EXPECT_EQ(renderer->SortingOrder(), 3);
    EXPECT_EQ(renderer->GetColor(), (Color{1, 0, 0, 0.5f}));
    auto* animator = frame->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // No state was asked for, so the animator stands in the first one its controller lists, "in".
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("in"));
    ASSERT_NE(frame->GetComponent<TimelinePlayer>(), nullptr);
    EXPECT_EQ(frame->GetComponent<TimelinePlayer>()->GetTimeline(), assets.GetTimeline("cut"));
    EXPECT_FLOAT_EQ(assets.GetTimeline("cut")->Duration(), 1.0f);

    // Three children are listed in frame.json.
    ASSERT_EQ(frame->ChildCount(), 2u); // the missing nested prefab is left out
    EXPECT_EQ(frame->GetChildAt(0)->Name(), "Glow");
    EXPECT_FALSE(frame->GetChildAt(0)->ActiveSelf());
    GameObject* spark = frame->GetChildAt(1);
    // The name and position given on the reference win over those of the nested prefab, which
    // calls itself "Spark".
    EXPECT_EQ(spark->Name(), "Spark A");
    EXPECT_EQ(spark->GetTransform().LocalPosition(), (Vector3{0, 1, 0}));
    // A missing sprite does not cost the component: the renderer is there and shows nothing.
    EXPECT_EQ(spark->GetComponent<SpriteRenderer>()->GetSprite(), nullptr);
    // Children given on a reference join the instance's own.
    ASSERT_EQ(spark->ChildCount(), 1u);
    EXPECT_EQ(spark->GetChildAt(0)->Name(), "Label");
    // Each fault is logged once and the rest of the tree is still built around it.
    EXPECT_EQ(log.Count(LogType::Error, "unknown component 'Wobbler'"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "asset 'missing' not found"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "asset 'nope-sprite' not found"), 1);

    GameObject* loop = assets.Instantiate("loop");
    ASSERT_NE(loop, nullptr);
    // The object itself is built and only the reference back to itself is left out, which ends the
    // recursion at the first level.
    EXPECT_EQ(loop->ChildCount(), 0u);
    EXPECT_EQ(log.Count(LogType::Error, "prefab 'loop' nests itself"), 1);
}

// A number of content an int cannot hold, or one with a fraction, is told
// and refused where it would have been cast (or wrapped) into another value.
TEST_F(AssetsTest, NumbersAnIntCannotHoldAreRefusedNotCast)
{
    TestSupport::TempDir more;
    // The values are chosen to look harmless after a cast: 2.5 would become 2, 4294967297 is 2^32
    // + 1 and would wrap to 1, and 4294967301 would wrap to 5, a valid layer. 7.0 has a fraction
    // part of zero and is accepted as 7.
    Write(more / "numbers.json", R"({"children": [
        {"name": "Order", "components": [{"type": "SpriteRenderer", "order": 2.5}]},
        {"name": "Many", "components": [{"type": "ParticleSystem", "maxParticles": 1e10}]},
        {"name": "Burst", "components": [{"type": "ParticleSystem", "bursts": [{"time": 0, "count": 1e20}]}]},
        {"name": "Seed", "components": [{"type": "ParticleSystem", "seed": -1}]},
        {"name": "Huge", "components": [{"type": "SortingGroup", "order": 4294967297}]},
        {"name": "Layer", "layer": 4294967301},
        {"name": "Fine", "layer": 4, "components": [{"type": "SortingGroup", "order": 7.0}]}]})");
    Write(more / "manifest.json", R"({"name": "more", "version": 1, "assets": [
        {"name": "numbers", "type": "prefab", "file": "numbers.json"},
        {"name": "far", "type": "sprite", "file": "dot.png", "rect": [0, 0, 1e20, 4]}]})");
    // The picture is put in place so that the rect is the only thing wrong with the "far" entry.
    std::filesystem::copy_file(dir / "dot.png", more / "dot.png");
    ASSERT_TRUE(assets.Mount(more.Path()));
    EXPECT_EQ(log.Count(LogType::Error, "asset entry 1 skipped: key \"rect[2]\": number is not an integer"), 1);
    GameObject* numbers = assets.Instantiate("numbers");
    ASSERT_NE(numbers, nullptr);
    // Each message names the component, the object and the key, so that someone editing the
    // content can find the number.
    const struct {
        const char* object;
        const char* logged;
    } cases[] = {
        {"Order", "component 'SpriteRenderer' on 'Order': key \"order\": number is not an integer"},
        {"Many", "component 'ParticleSystem' on 'Many': key \"maxParticles\": number is not an integer"},
        {"Burst", "component 'ParticleSystem' on 'Burst': key \"count\": number is not an integer"},
        {"Seed", "component 'ParticleSystem' on 'Seed': key \"seed\": number out of range for an unsigned integer"},
        {"Huge", "component 'SortingGroup' on 'Huge': key \"order\": number out of range for an integer"},
        {"Layer", "the layer of 'Layer' is not 0 to 31"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(log.Count(LogType::Error, c.logged), 1) << c.object;
    // A refused number costs the component or the setting, never the object, so all seven children
    // are there.
    ASSERT_EQ(numbers->ChildCount(), 7u);
    // The refused layer leaves the default 0, not the 5 that wrapping would have given.
    EXPECT_EQ(numbers->GetChildAt(5)->Layer(), 0);
    GameObject* fine = numbers->GetChildAt(6);
    EXPECT_EQ(fine->Layer(), 4);
    EXPECT_EQ(fine->GetComponent<SortingGroup>()->SortingOrder(), 7);
    // The last child is the counter-example: valid numbers must not be logged.
    EXPECT_EQ(log.Count(LogType::Error, "'Fine'"), 0);
}

// A renderer keeps the layer its node gives, unless it names one itself.
TEST_F(AssetsTest, ARendererKeepsItsNodesLayerUnlessItNamesOne)
{
    TestSupport::TempDir more;
    // "Drawn" has a layer on its node only, "Named" has 6 on the node and 3 on the component, and
    // "Plain" has one on the component only. The object's layer ends up as 6, 3 and 2.
    Write(more / "layers.json", R"({"children": [
        {"name": "Drawn", "layer": 6, "components": [{"type": "SpriteRenderer"}]},
        {"name": "Named", "layer": 6, "components": [{"type": "ParticleSystem", "renderingLayer": 3}]},
        {"name": "Plain", "components": [{"type": "LineRenderer", "renderingLayer": 2}]}]})");
    Write(more / "manifest.json",
          R"({"name": "more", "version": 1, "assets": [{"name": "layers", "type": "prefab", "file": "layers.json"}]})");
    ASSERT_TRUE(assets.Mount(more.Path()));
    GameObject* layers = assets.Instantiate("layers");
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->ChildCount(), 3u);
    const int expected[] = {6, 3, 2};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(layers->GetChildAt(i)->Layer(), expected[i]) << layers->GetChildAt(i)->Name();
}

// What goes wrong on a reference to a nested prefab, once the nested one is
// built, is told against the prefab being instantiated.
TEST_F(AssetsTest, AReferenceToANestedPrefabLogsItsFaultsUnderThePrefabInstantiated)
{
    TestSupport::TempDir more;
    // The first reference adds an unknown component. The second gives a position with one number
    // where more are read, which makes the JSON library throw.
    Write(more / "outer.json", R"({"children": [
        {"prefab": "spark", "name": "Kept", "components": [{"type": "Nope"}]},
        {"prefab": "spark", "name": "Broken", "transform": {"position": [0]}}]})");
    Write(more / "manifest.json",
          R"({"name": "more", "version": 1, "assets": [{"name": "outer", "type": "prefab", "file": "outer.json"}]})");
    ASSERT_TRUE(assets.Mount(more.Path()));
    ASSERT_NE(assets.Instantiate("outer"), nullptr);
    // The message has to start with 'outer', where the fault is written, although "Kept" was built
    // from the prefab "spark".
    EXPECT_EQ(log.Count(LogType::Error, "prefab 'outer': unknown component 'Nope' on 'Kept'"), 1);
    // Only the start of the library's exception text is matched, so its further wording does not
    // matter.
    EXPECT_EQ(log.Count(LogType::Error, "prefab 'outer': [json.exception.out_of_range"), 1);
}

// Prefabs that each nest the next ten times are a few bytes on disk and a
// hundred thousand objects built: an instantiation, and a scene load over all
// its roots, stop at a bound far past any real prefab, logged once, instead of
// building on until memory runs out.
TEST_F(AssetsTest, NestedPrefabsThatMultiplyStopAtTheBoundOfBuiltObjects)
{
    TestSupport::TempDir fan;
    std::string entries;
    // Six prefabs, fan0 to fan5, each nest the next ten times, except the last. Whole, fan0 would
    // be 1 + 10 + 100 + 1,000 + 10,000 + 100,000 = 111,111 objects, just past the bound.
    for (int level = 0; level < 6; ++level) {
        const std::string name = "fan" + std::to_string(level);
        std::string children;
        // The level is part of the loop condition, so fan5 gets no children and the chain ends
        // there. The comma is put before every child but the first.
        for (int i = 0; level < 5 && i < 10; ++i)
            children += std::string(i ? "," : "") + R"({"prefab": "fan)" + std::to_string(level + 1) + "\"}";
        Write(fan / (name + ".json"), R"({"name": ")" + name + R"(", "children": [)" + children + "]}");
        // Each entry ends with a comma, which is valid only because the "Fans" scene always
        // follows as the last one.
        entries += R"({"name": ")" + name + R"(", "type": "prefab", "file": ")" + name + R"(.json"},)";
    }
    std::string roots;
    // Each of the ten roots would build 11,111 objects, far below the bound, and together they
    // make 111,110. The scene stops only if its roots are counted together and not one by one.
    for (int i = 0; i < 10; ++i)
        roots += std::string(i ? "," : "") + R"({"prefab": "fan1"})";
    Write(fan / "fans.json", R"({"children": [)" + roots + "]}");
    Write(fan / "manifest.json", R"({"name": "fan", "version": 1, "assets": [)" + entries
                                     + R"({"name": "Fans", "type": "scene", "file": "fans.json"}]})");
    ASSERT_TRUE(assets.Mount(fan.Path()));
    assets.RegisterScenes();
    // A std::function, caught by reference, lets the lambda call itself. It counts the object and
    // everything below it.
    const std::function<std::size_t(const GameObject&)> count = [&count](const GameObject& object) {
        std::size_t objects = 1;
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            objects += count(*object.GetChildAt(i));
        return objects;
    };
    // Both ways of building give back the number of objects made, so one loop can check them
    // against the same limits.
    const std::function<std::size_t()> builds[] = {[&] { return count(*assets.Instantiate("fan0")); },
                                                   [&] {
                                                       const Scene* scene = SceneManager::LoadScene("Fans");
                                                       std::size_t objects = 0;
                                                       for (std::size_t i = 0; i < scene->RootCount(); ++i)
                                                           objects += count(*scene->GetRootAt(i));
                                                       return objects;
                                                   }};
    for (const auto& build : builds) {
        // The log is shared by both builds, so the count is taken before each one and must grow by
        // exactly 1.
        const int logged = log.Count(LogType::Error, "objects; the rest left out");
        const std::size_t objects = build();
        // The lower limit makes sure that the build went on up to a large number and did not
        // simply give up at the start.
        EXPECT_GT(objects, 10000u);
        EXPECT_LE(objects, 100000u);
        EXPECT_EQ(log.Count(LogType::Error, "objects; the rest left out"), logged + 1);
    }
}

TEST_F(AssetsTest, SceneAssetsBuildTheirRootsWhenLoaded)
{
    // LoadScene finds a package's scene by name only after it was registered with the
    // SceneManager.
    assets.RegisterScenes();
    Scene* scene = SceneManager::LoadScene("Level");
    ASSERT_NE(scene, nullptr);
    // A root can be written out in the scene file, like the camera, or be a reference to a prefab,
    // like the second one.
    ASSERT_EQ(scene->RootCount(), 2u);
    EXPECT_EQ(scene->GetRootAt(0)->GetComponent<SceneCamera>()->OrthographicSize(), 3.0f);
    EXPECT_EQ(scene->GetRootAt(1)->Name(), "Frame");
}

TEST_F(AssetsTest, AScenesBuilderOutlivingItsAssetsFindsNothing)
{
    {
        // The registration stays in the static SceneManager when these assets are destroyed at the
        // end of the block. The fixture's own assets never register here, so "Level" can come only
        // from the ones that are gone.
        Assets gone;
        ASSERT_TRUE(gone.Mount(dir.Path()));
        gone.RegisterScenes();
    }
    Scene* scene = SceneManager::LoadScene("Level");
    ASSERT_NE(scene, nullptr);
    // The scene is still made, but its builder finds no assets to build from and leaves it empty
    // instead of reading destroyed ones.
    EXPECT_EQ(scene->RootCount(), 0u);
    EXPECT_TRUE(log.Mentions("asset 'Level' not found")) << "the missing scene is logged";
}

TEST_F(AssetsTest, SpriteAsyncCompletesOnALaterFrame)
{
    // With an App alive the requests wait for a frame, so they must not be done before StepFrame,
    // not even for an asset that could be given at once.
    App app;
    auto request = assets.GetSpriteAsync("dot");
    auto missing = assets.GetSpriteAsync("nope");
    int completed = 0;
    // The listener is added before the frame runs, and the count shows that it is called once.
    request->operation->Completed().Add([&](AsyncOperation&) { ++completed; });
    EXPECT_FALSE(request->operation->IsDone());
    app.StepFrame(0.016f);
    EXPECT_TRUE(request->operation->IsDone());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(request->sprite, assets.GetSprite("dot"));
    // A missing sprite completes its request as well, with null and a log line, so a caller
    // waiting on it is not left hanging.
    EXPECT_TRUE(missing->operation->IsDone());
    EXPECT_EQ(missing->sprite, nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "asset 'nope' not found"), 1);
}

#ifdef QM_CONTENT_PACKAGES_DIR
// The package the content builder draws at build time.
class BuiltPackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneManager::Reset();
        // The folder comes from the build as a macro, and these tests are compiled only where it
        // is defined.
        ASSERT_TRUE(assets.Mount(std::filesystem::path(QM_CONTENT_PACKAGES_DIR) / "m3"));
    }
    void TearDown() override { SceneManager::Reset(); }
    TestSupport::LogCapture log;
    Assets assets;
};

TEST_F(BuiltPackageTest, QuotedNamesInstantiateWithTheirStates)
{
    // A package made by the builder must mount without a single log line. The first message is
    // read only when the check fails, and then there is one.
    EXPECT_TRUE(log.Messages.empty()) << log.Messages.front();
    // The hint's outline is a line the game fills with the outline's points.
    GameObject* frame = assets.Instantiate("Hint_Frame");
    EXPECT_EQ(frame->GetComponent<SpriteRenderer>(), nullptr);
    ASSERT_NE(frame->GetComponent<LineRenderer>(), nullptr);
    EXPECT_FLOAT_EQ(frame->GetComponent<LineRenderer>()->Width(), 0.08f);
    EXPECT_EQ(frame->GetComponent<LineRenderer>()->SortingOrder(), 5);
    EXPECT_TRUE(frame->GetComponent<LineRenderer>()->Loop()) << "the outline closes on itself";
    // A cell shows the first skin's even cell: a unit square on its 1.25-unit canvas.
    GameObject* cell = assets.Instantiate("Board_BgTileEven");
    ASSERT_NE(cell->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(cell->GetComponent<SpriteRenderer>()->GetSprite(), assets.GetSprite("board-skin1-1"));
    EXPECT_EQ(cell->GetComponent<SpriteRenderer>()->GetSprite()->Size(), (Vector2{1.25f, 1.25f}));

    // The tile views' content: only the editor's preview, which they remove.
    GameObject* content = assets.Instantiate("Shared_TileContent");
    // The one child is the preview, so an additional child in the content would be caught here.
    ASSERT_EQ(content->ChildCount(), 1u);
    EXPECT_EQ(content->GetChildAt(0)->Name(), "Shared_TileContent_Preview");
    auto* animator = content->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // States are looked up by name, so one renamed in the table would leave its callers without an
    // animation; the list pins the names down.
    for (const char* state : {"stay", "hint", "hint-right", "hint-down", "hint-left", "hint-up", "spinner-aim",
             "unfreeze", "shuffle-out", "shuffle-in", "off-by-spinner", "off-by-dbl-spinner"})
        EXPECT_TRUE(animator->HasState(state)) << state;
    for (const char* state : {"in", "idle", "out"})
        EXPECT_TRUE(assets.Instantiate("TargetAnim")->GetComponent<Animator>()->HasState(state)) << state;
    // Passing true makes a missing prefab come back as null, so the loop reports every absent name
    // instead of stopping at the first exception.
    for (const char* name : {"Hint_HorSpark", "Hint_VerSpark", "shared-default-shadow", "Shared_ColoredExplosion-red",
             "Shared_ColoredExplosion-orange", "Shared_ColoredExplosion-yellow", "Shared_ColoredExplosion-green",
             "Shared_ColoredExplosion-blue", "Shared_ColoredExplosion-purple", "background-default", "element-ice",
             "Bomb_Element", "Line_Element", "Jet_ElementNew", "ColorBomb_Tile", "Combo_DoubleColorBombExplosion"})
        EXPECT_NE(assets.GetPrefab(name, true), nullptr) << name;
    // The names the board and the plain tiles used before their views: gone.
    for (const char* retired : {"cell-even", "cell-odd", "tile-1-red", "tile-6-purple", "booster-bomb", "booster-jet",
             "booster-line-ver", "booster-color-bomb"})
        EXPECT_EQ(assets.GetPrefab(retired, true), nullptr) << retired;
    EXPECT_EQ(assets.GetRenderTarget("MaskRT"), "MaskRT");
    EXPECT_EQ(assets.GetMaterial("BackgroundMaskDistort")->GetColor(), Color::White());
    // Old names show the same pictures as the names that replace them.
    for (const auto& [old, name] : {std::pair{"Line_Element-hor", "rocket"}}) {
        // Same texture, same corner of it and same size mean the same picture, whichever name is
        // asked for.
        const auto was = assets.GetSprite(old);
        const auto is = assets.GetSprite(name);
        EXPECT_EQ(was->Texture(), is->Texture()) << old;
        EXPECT_EQ(was->TextureRect().x, is->TextureRect().x) << old;
        EXPECT_EQ(was->TextureRect().y, is->TextureRect().y) << old;
        EXPECT_EQ(was->Size(), is->Size()) << old;
        EXPECT_NE(assets.GetPrefab(old, true), nullptr) << old;
    }
}

TEST(ContentBuilderTest, BadTablesFailTheBuildNamingTheRow)
{
    // Each table holds a single fault, and the message must name the row or the bad value. The
    // name rows try climbing out, an absolute path, a doubled slash and a trailing one, as a row's
    // name becomes part of a file path.
    const struct {
        const char* table;
        const char* message;
    } cases[] = {
        {R"({"package": "p", "rows": [{"name": "a", "shape": "blob"}]})", "row a: unknown shape \"blob\""},
        {R"({"package": "p", "rows": [{"name": "../a"}]})", "may hold only letters"},
        {R"({"package": "p", "rows": [{"name": "Rooms/../../a"}]})", "may hold only letters"},
        {R"({"package": "p", "rows": [{"name": "/a"}]})", "may hold only letters"},
        {R"({"package": "p", "rows": [{"name": "Rooms//a"}]})", "may hold only letters"},
        {R"({"package": "p", "rows": [{"name": "Rooms/a/"}]})", "may hold only letters"},
        {R"({"package": "p", "rows": [{"name": "a"}, {"name": "a"}]})", "row a: a second row"},
        {R"({"package": "p", "rows": [{"name": "a", "children": ["b"]}]})", "names the unknown row \"b\""},
        {R"({"package": "p", "rows": [{"name": "a", "sprite": "b"}]})", "shows the sprite \"b\", which no row draws"},
        {R"({"package": "p", "rows": [{"name": "a"}, {"name": "c", "children": [{"prefab": "a", "at": 1}]}]})",
         "row c: a child has no field \"at\""},
        {R"({"package": "p", "rows": [{"name": "a", "sprite": false, "particles": {"textureSheet": ["z"]}}]})",
         "\"a\" shows the sprite \"z\""},
        {R"({"package": "p", "rows": [{"name": "a", "states": [{"name": "s", "length": -1}]}]})", "row a:"},
        {R"({"package": "p", "rows": [{"name": "m", "type": "material", "color": [1, 0]}]})", "row m: a colour is"},
        {R"({"package": "p", "rows": [{"name": "m", "type": "material", "floats": {"x": "1"}}]})",
         "row m: the material float \"x\" is not a number"},
        {R"({"package": "p", "rows": [{"name": "w", "type": "prefab"}]})", "row w: a prefab row gives its object"},
        {R"({"package": "p", "rows": [{"name": "w", "type": "prefab", "node": {"children": [{"prefab": "b"}]}}]})",
         "\"w\" names the unknown row \"b\""},
    };
    for (const auto& c : cases) {
        TestSupport::TempDir dir;
        Write(dir / "table.json", c.table);
        std::ostringstream err;
        // A bad table is reported by the return value 1 and a text in the given stream, not by an
        // exception. The new folder for each table keeps one build's output away from the next.
        EXPECT_EQ(Norvellan::Tools::ContentBuilder::Build(dir / "table.json", dir / "out", err), 1) << c.table;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

TEST(ContentBuilderTest, RowsShowAnotherRowsSpriteMirroredTurnedOrAsParticleFrames)
{
    TestSupport::TempDir dir;
    // Only "sheet" draws a picture. "corner" shows it mirrored, "edge" has no sprite but holds a
    // turned "corner", and "burst" uses it for both of its particle frames.
    Write(dir / "table.json", R"({"package": "p", "rows": [
        {"name": "sheet", "shape": "square", "color": [1, 0, 0, 1], "label": ""},
        {"name": "corner", "sprite": "sheet", "flipX": true, "order": 3},
        {"name": "edge", "sprite": false,
         "children": [{"prefab": "corner", "name": "turned", "transform": {"rotation": [0, 0, -90]}}]},
        {"name": "burst", "sprite": false, "active": false,
         "particles": {"bursts": [{"time": 0, "count": 2}], "textureSheet": ["sheet", "sheet"]}}]})");
    std::ostringstream err;
    ASSERT_EQ(Norvellan::Tools::ContentBuilder::Build(dir / "table.json", dir / "out", err), 0) << err.str();
    // A row that shows another row's sprite writes no picture of its own, and so has no sprite
    // under its own name either.
    EXPECT_FALSE(std::filesystem::exists(dir / "out" / "sprites" / "corner.png"));
    // There is no fixture here to clear the scene, so the test resets it before building objects
    // and again at its end.
    SceneManager::Reset();
    Assets assets;
    ASSERT_TRUE(assets.Mount(dir / "out"));
    EXPECT_EQ(assets.GetSprite("corner", true), nullptr);
    const auto* corner = assets.Instantiate("corner")->GetComponent<SpriteRenderer>();
    ASSERT_NE(corner, nullptr);
    // Mirroring is a setting of the renderer and not a second picture, so the sprite is the very
    // one of "sheet".
    EXPECT_EQ(corner->GetSprite(), assets.GetSprite("sheet"));
    EXPECT_TRUE(corner->FlipX());
    EXPECT_FALSE(corner->FlipY());
    EXPECT_EQ(corner->SortingOrder(), 3);
    GameObject* edge = assets.Instantiate("edge");
    ASSERT_EQ(edge->ChildCount(), 1u);
    EXPECT_EQ(edge->GetChildAt(0)->Name(), "turned");
    // The angle comes back in the range from 0 upwards, so the -90 of the table reads as 270. The
    // tolerance allows for float rounding in the rotation.
    EXPECT_NEAR(edge->GetChildAt(0)->GetTransform().LocalRotation().EulerAngles().z, 270.0f, 1e-3f);
    GameObject* effect = assets.Instantiate("burst");
    EXPECT_FALSE(effect->ActiveSelf());
    const auto* burst = effect->GetComponent<ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    // The same sprite listed twice counts as two frames; repeats are not merged, which would
    // change the timing of the animation.
    ASSERT_EQ(burst->TextureSheetAnimation().SpriteCount(), 2);
    EXPECT_EQ(burst->TextureSheetAnimation().GetSprite(1), assets.GetSprite("sheet"));
    SceneManager::Reset();
}

TEST(ContentBuilderTest, AMaterialRowBecomesAManifestEntryWithoutArt)
{
    TestSupport::TempDir dir;
    Write(dir / "table.json", R"({"package": "p", "rows": [
        {"name": "Tinted", "type": "material", "color": [0, 0, 1, 0.5], "floats": {"greyscale": 0.5}},
        {"name": "Plain", "type": "material"}]})");
    std::ostringstream err;
    ASSERT_EQ(Norvellan::Tools::ContentBuilder::Build(dir / "table.json", dir / "out", err), 0) << err.str();
    // A material has nothing to draw or to place, so neither a picture nor a prefab may be written
    // for it.
    EXPECT_FALSE(std::filesystem::exists(dir / "out" / "sprites" / "Tinted.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out" / "prefabs" / "Tinted.json"));
    Assets assets;
    ASSERT_TRUE(assets.Mount(dir / "out"));
    // Two rows give exactly two entries, which also rules out a sprite or prefab entry listed
    // beside a material.
    EXPECT_EQ(assets.Packages().at(0)->Entries().size(), 2u);
    const auto tinted = assets.GetMaterial("Tinted");
    // The values pass from the table through the built manifest and the mount, and must arrive
    // unchanged.
    EXPECT_EQ(tinted->GetColor(), (Color{0.0f, 0.0f, 1.0f, 0.5f}));
    EXPECT_EQ(tinted->GetFloat("greyscale"), 0.5f);
    EXPECT_EQ(assets.GetMaterial("Plain")->GetColor(), Color::White());
}
#endif

} // namespace

} // namespace AssetsTests
