/*
 * Loads the match-3 scene out of a mounted content package and checks what arrives with it: the
 * referenced objects, the cameras and the asset factory. The fixture mounts the package, registers
 * the component reader and then the scenes, and that has to happen before a load can find
 * anything. Each test then goes through Load(), which drives the scene controller's load process
 * frame by frame. The scene, its controller and the factory are reached through static accessors,
 * so the fixture resets that shared state before and after each test. Both tests also dispose the
 * scene and load it again.
 */
#ifdef QM_CONTENT_PACKAGES_DIR

#include "Assets/Assets.h"
#include "CommonCore/Processes/Process.h"
#include "Engines/Match3/Models/M3.h"
#include "Game/Scenes/Match3/Gfxs/M3AssetFactory.h"
#include "Game/Scenes/Match3/Gfxs/M3AssetFactoryDocument.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Match3ScenePrefab.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardCameraMaskController.h"
#include "Game/Scenes/SceneController.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Support/JugglerFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Match3ScenePrefabTests {

namespace {

using namespace Norvellan;

class Match3ScenePrefabTest : public TestSupport::JugglerFixture {
protected:
    void SetUp() override
    {
        JugglerFixture::SetUp();
        Engine::SceneManager::Reset();
        Game::SceneController::ResetForTests();
        // A fatal failure here leaves SetUp early, so nothing is registered on an unmounted
        // package, and gtest then skips the test body.
        ASSERT_TRUE(package.Mount(std::string(QM_CONTENT_PACKAGES_DIR) + "/m3"));
        Game::Match3ScenePrefab::RegisterComponentReader(package, control, [] { return nullptr; });
        package.RegisterScenes();
    }
    void TearDown() override
    {
        // Runs before the base teardown and before the members die, so the static state is reset
        // while the package and control values still exist.
        Game::SceneController::ResetForTests();
        Engine::SceneManager::Reset();
        JugglerFixture::TearDown();
    }

    // The controller's load of the match-3 scene over the frames it takes.
    Game::Match3Scene* Load()
    {
        auto load = Game::SceneController::GetLoadMatch3SceneProcess();
        load->Execute();
        // Gives the process at most five frames of 0.02 seconds; a load that needs more fails the
        // expectation below instead of hanging the run.
        for (int frame = 0; frame < 5 && load->CurrentState() != Core::Process::State::Complete; ++frame)
            app->StepFrame(0.02f);
        EXPECT_EQ(load->CurrentState(), Core::Process::State::Complete);
        return Game::SceneController::Match3Scene();
    }

    // Declared first and so destroyed last, after the package and the control values.
    Match3::M3 engine;
    TestSupport::LogCapture log;
    Engine::Assets package;
    Game::ControlLibraryClient control;
};

TEST_F(Match3ScenePrefabTest, TheSceneComesFromThePackageWithItsObjectsAsReferences)
{
    Game::Match3Scene* scene = Load();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Game::Match3Scene::Instance(), scene);
    EXPECT_EQ(Game::SceneController::FindSceneAfterLoad("Match3"), scene);
    // The streamed front() is evaluated only when the check fails, which means the list has an
    // entry by then.
    EXPECT_TRUE(log.Messages.empty()) << log.Messages.front();
    const Game::Match3SceneReferences& references = scene->References();
    ASSERT_NE(references.board, nullptr);
    EXPECT_EQ(references.board->GetScene(), scene->GetGameObject().GetScene());
    EXPECT_EQ(references.boardLayers.back->GetGameObject().Name(), "back");
    EXPECT_EQ(references.boardLayers.fig1->Parent(), &references.board->GetTransform());
    EXPECT_NE(references.boardLayers.highFig, nullptr);
    EXPECT_NE(references.boardLayers.front, nullptr);
    ASSERT_NE(references.boardLayers.explosion.fx, nullptr);
    EXPECT_EQ(references.boardLayers.explosion.fx->Parent(), &references.board->GetTransform());
    ASSERT_NE(references.maskCamera, nullptr);
    EXPECT_FALSE(references.maskCamera->ActiveSelf()) << "the page masks switch it on";
    EXPECT_NE(references.maskCamera->GetComponent<Game::BoardCameraMaskController>(), nullptr);
    ASSERT_NE(references.bgCamera, nullptr);
    EXPECT_EQ(references.bgCamera->CullingMask(), 2u);
    EXPECT_EQ(references.bgCamera->GetTransform().LocalPosition().z, -10.0f);
    ASSERT_NE(references.boardCamera, nullptr);
    // The two masks split the layers: 2u is bit 1 alone, matching rendering layer 1 of screenBg
    // below, and ~2u is every other bit. Neither camera draws what the other does.
    EXPECT_EQ(references.boardCamera->CullingMask(), ~2u);
    EXPECT_EQ(references.boardCamera->ClearFlags(), Engine::SceneCamera::EClearFlags::Nothing);
    // The board camera clears nothing and has the greater depth, so it draws over the background
    // picture.
    EXPECT_GT(references.boardCamera->Depth(), references.bgCamera->Depth());
    ASSERT_NE(references.screenBg, nullptr);
    EXPECT_EQ(references.screenBg->RenderingLayer(), 1);
    EXPECT_EQ(references.poolContainer->GetGameObject().Name(), "Pools");
    // The init process ran with the load: the scene's objects wait, hidden.
    ASSERT_NE(scene->RoundView(), nullptr);
    EXPECT_FALSE(references.board->ActiveSelf());
    EXPECT_FALSE(references.poolContainer->GetGameObject().ActiveSelf());

    // The disposal unloads the scene with its objects; a new load makes a new scene.
    scene->Dispose();
    EXPECT_EQ(Game::SceneController::Match3Scene(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Match3"), nullptr);
    app->StepFrame(0.02f);
    // Instance() is checked only after a frame has been stepped, while the controller must forget
    // the scene as soon as Dispose returns.
    EXPECT_EQ(Game::Match3Scene::Instance(), nullptr);
    EXPECT_NE(Load(), nullptr);
}

TEST_F(Match3ScenePrefabTest, TheSceneCarriesTheAssetFactoryWithThePackagesColours)
{
    ASSERT_NE(Load(), nullptr);
    EXPECT_TRUE(log.Messages.empty()) << log.Messages.front();
    const Game::M3AssetFactory* factory = Game::M3AssetFactory::Instance();
    ASSERT_NE(factory, nullptr);
    const auto document = package.GetDataAsset(Game::M3AssetFactoryDocument::DATA_ASSET);
    ASSERT_NE(document, nullptr);
    // Colours are arrays in the document: index 0 is compared with r, 1 with g and 3 with a. A
    // missing index throws and fails the test.
    const auto channel = [](const nlohmann::json& colour, int i) { return colour.at(i).get<float>(); };
    for (const int colorId : Game::M3Colors::COLOR_IDS) {
        const std::string name(Game::M3Colors::NameOf(colorId));
        const nlohmann::json& tearUp = document->at("envelope").at("inBoxEnvelopeTearUpFxColors").at(name);
        // The factory's tables are indexed by the colour id itself, whereas the document is keyed
        // by the colour's name.
        const Game::InBoxEnvelopeTearUpFxColors& envelope = factory->assets.mechs.envelope.inBoxEnvelopeTearUpFxColors[colorId];
        EXPECT_FLOAT_EQ(envelope.psColor1.g, channel(tearUp.at("psColor1"), 1)) << name;
        EXPECT_FLOAT_EQ(envelope.glowColor.a, channel(tearUp.at("glowColor"), 3)) << name;
        const nlohmann::json& blow = document->at("lollipop").at("blowEffectColors").at(name);
        EXPECT_FLOAT_EQ(factory->assets.mechs.lollipop.blowEffectColors[colorId].minColor.r,
                        channel(blow.at("minColor"), 0))
            << name;
    }
    // A new load's scene brings its own factory, which the blocks then read.
    Game::SceneController::Match3Scene()->Dispose();
    app->StepFrame(0.02f);
    Game::Match3Scene* again = Load();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(Game::M3AssetFactory::Instance(), nullptr);
    // Compares the owning scenes, not the factory pointers: a new factory could be allocated at
    // the old one's address, so a pointer check would prove little.
    EXPECT_EQ(Game::M3AssetFactory::Instance()->GetGameObject().GetScene(), again->GetGameObject().GetScene());
}

} // namespace

} // namespace Match3ScenePrefabTests
#endif
