#pragma once

#include <memory>

namespace Norvellan::Match3 {
class M3;
}

namespace Norvellan::Game {

class CameraController;
class CharBubbleController;
class CurtainController;
class GameDialogueManager;
class ChapterCompleteStandIn;
class GameHudDropController;
class GameHudPriceController;
class LocationSceneStateMachine;
class LocationSceneStatesFactory;
class NpcsManager;
class FtueLogController;
class GameAssetsController;
class GameEventsManager;
class GameLibraryController;
class GameUIController;
class GameWindowManager;
class HiderController;
class ImmobileUIController;
class Player;
class QuestReminderIcoController;
class QuestsCutscenesController;
class SceneDecorController;
class SyncManager;
class TutorialController;
class AssetsManager;
namespace Server {
class GameRequestController;
}

// What the start-up graph makes, each one the live Instance of its kind.
// The starting state owns them; a restart disposes and drops them in its
// fixed order, and the graph makes again what went. Kept across restarts:
// the match-3 engine, the storage, the library controller; and without a
// library reload the player, cloud sync and the request controller.
struct StartupObjects {
    StartupObjects();
    ~StartupObjects();
    StartupObjects(const StartupObjects&) = delete;
    StartupObjects& operator=(const StartupObjects&) = delete;

    std::unique_ptr<Match3::M3> m3;
    std::unique_ptr<Player> player;
    std::unique_ptr<GameLibraryController> library;
    std::unique_ptr<SyncManager> sync;
    std::unique_ptr<Server::GameRequestController> requests;
    std::unique_ptr<GameWindowManager> windows;
    std::unique_ptr<GameAssetsController> assets;
    std::unique_ptr<AssetsManager> assetsManager;
    std::unique_ptr<GameEventsManager> events;
    std::unique_ptr<FtueLogController> ftueLog;
    std::unique_ptr<TutorialController> tutorial;
    std::unique_ptr<GameUIController> ui;
    std::unique_ptr<HiderController> hider;
    std::unique_ptr<ImmobileUIController> immobileUi;
    std::unique_ptr<QuestReminderIcoController> questReminders;
    std::unique_ptr<ChapterCompleteStandIn> chapterComplete;
    std::unique_ptr<SceneDecorController> sceneDecor;
    std::unique_ptr<CurtainController> curtain;
    std::unique_ptr<QuestsCutscenesController> questsCutscenes;
    std::unique_ptr<GameHudDropController> hudDrop;
    std::unique_ptr<GameHudPriceController> hudPrice;
    std::unique_ptr<CameraController> camera;
    std::unique_ptr<GameDialogueManager> dialogue;
    std::unique_ptr<CharBubbleController> bubbles;
    std::unique_ptr<NpcsManager> npcs;
    std::unique_ptr<LocationSceneStatesFactory> locationStatesFactory;
    std::unique_ptr<LocationSceneStateMachine> locationStateMachine;
};

} // namespace Norvellan::Game
