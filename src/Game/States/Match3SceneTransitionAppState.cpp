#include "Game/States/Match3SceneTransitionAppState.h"

#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "Game/App.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/ControlLibraryClient.h"
#include "Game/Scenes/Match3/EngineLevelSoundSource.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Match3ScenePrefab.h"
#include "Game/Scenes/SceneController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"

namespace Norvellan::Game {

namespace {

// The "Match3" scene lies in the match-3 art package: its objects are read
// with the library's control values once the package can make them.
void Match3TransitionMountScene()
{
    const GameAssetsController* assets = GameAssetsController::Instance();
    Engine::Assets* package = assets ? Core::AssetFactory::PackageAssetsOf(assets->MainM3().get()) : nullptr;
    // Hosts that mounted a package of their own (tests) load from that.
    if (!package)
        return;
    // The game camera stays the location's: the scene's own cameras show the level.
    Match3ScenePrefab::RegisterComponentReader(*package, ControlLibraryClient::LoadShippedWithEngineTuning(),
                                               EngineLevelSoundSource::Factory());
    package->RegisterScenes();
}

} // namespace

std::unique_ptr<Core::Process> Match3SceneTransitionAppState::CreateLoadProcess()
{
    if (!SceneController::Match3Scene())
        Match3TransitionMountScene();
    return SceneController::GetLoadMatch3SceneProcess();
}

BaseScene* Match3SceneTransitionAppState::TargetScene() const { return SceneController::Match3Scene(); }

void Match3SceneTransitionAppState::HandDataToTarget(BaseScene& target)
{
    auto& scene = static_cast<Match3Scene&>(target);
    if (App* app = App::Instance())
        app->HostMatch3Scene(scene);
    scene.SetLevelToPlay(_levelToPlay, _startBoosts, _debugMode, _replay);
}

void Match3SceneTransitionAppState::AddStepsAfterCurtainOpened(Core::SerialProcess& steps)
{
    steps.AddAsyncAction([](Core::Process::DoneCallback done) {
        GameUIController* ui = GameUIController::Instance();
        if (!ui || !ui->HasOverlayManager()) {
            done();
            return;
        }
        ui->OverlayManager().PrepareLevelWinOverlay(std::move(done));
    });
}

void Match3SceneTransitionAppState::OnBackToLeftScene()
{
    // The level was never played: its start costs the player nothing. A start
    // already given back (a preparation that failed) is not given back twice.
    if (!_debugMode)
        if (Player* player = Player::Instance())
            player->CancelLevelStart();
}

} // namespace Norvellan::Game
