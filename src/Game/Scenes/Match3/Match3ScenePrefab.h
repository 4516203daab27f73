#pragma once

#include "Game/Scenes/Match3/ControlLibraryClient.h"
#include "Game/Scenes/Match3/LevelSoundPool.h"
#include "Game/Scenes/Match3/Match3SceneReferences.h"

namespace Engine {
class Assets;
class Scene;
} // namespace Engine

namespace Norvellan::Game {

// The "Match3" scene of the match-3 art package: its root objects are the
// cameras, the board with its layers, the pool container and the background,
// and a last root carries the scene component ("Match3Scene"). Whoever
// mounts the package registers the component's reader before the scene loads.
class Match3ScenePrefab {
public:
    static constexpr const char* COMPONENT_TYPE = "Match3Scene";
    // The scene's colour tables (M3AssetFactory), read from the package's
    // data document the component names ("data", default "M3AssetFactory").
    static constexpr const char* ASSET_FACTORY_COMPONENT_TYPE = "M3AssetFactory";

    Match3ScenePrefab() = delete;

    // The scene's objects by name: the roots "BoardCamera", "Board", "Pools",
    // "BgCamera", "ScreenBg" and "MaskCamera". The board's layers are laid
    // out under "Board" here, as every board is (BoardLayers::Build), and the
    // mask camera gets its controller. What the scene lacks stays null; the
    // main camera is not the scene's.
    static Match3SceneReferences ReadReferences(const Engine::Scene& scene);
    // Makes the components' readers: a Match3Scene with the references of the
    // roots built before its own object, and the game's main camera (not
    // owned, may be null); the asset factory with its document.
    static void RegisterComponentReader(Engine::Assets& assets, ControlLibraryClient control,
                                        LevelSoundPool::SourceFactory createSoundSource,
                                        Engine::SceneCamera* mainCamera = nullptr);
};

} // namespace Norvellan::Game
