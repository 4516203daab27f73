#pragma once

#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Core/EventSubscription.h"
#include "Scene/Object.h"

#include <memory>
#include <utility>

namespace Engine {
class EventSystem;
class Input;
class RectTransform;
} // namespace Engine
namespace Norvellan::Core {
class IAssetFactory;
}
namespace Norvellan::Match3 {
class M3ViewAnswers;
}

namespace Norvellan::Game {

class M3PointerInput;
class Match3Scene;
struct Match3ScreenLayout;

// What the game gives the match-3 scene it plays from the location, for the
// scene's whole life: the board input view's pointer (the game's input and
// event system), the answers of the views that are still stand-ins (a new
// M3ViewAnswers with each loaded round, magic time's continue every frame),
// and the board's interaction lock while a window or its dim is up. It does
// nothing once the scene has gone.
class Match3SceneHost final : public Core::IUpdateHandler {
public:
    // Canvas units between the board's area and the goal panel or the edge.
    static constexpr float BOARD_AREA_GAP = 20.0f;

    // input and events outlive the host; either may be null (no touches).
    // The scene is fitted again whenever the UI canvas, when given, changes
    // size: a window resized or made full screen mid-level.
    Match3SceneHost(Match3Scene& scene, const Engine::Input* input, Engine::EventSystem* events,
                    const Engine::RectTransform* canvas = nullptr);
    ~Match3SceneHost() override;
    Match3SceneHost(const Match3SceneHost&) = delete;
    Match3SceneHost& operator=(const Match3SceneHost&) = delete;

    // The scene laid out on a UI canvas of that size (canvas units): the
    // board's area right of the goal panel and clear of the boost buttons,
    // with room for the frame; the default background from the match-3 art
    // (when given).
    static void LayOut(Match3Scene& scene, int width, int height, Core::IAssetFactory* m3Art);
    // The layout LayOut gives a canvas of w by h.
    static Match3ScreenLayout ScreenLayout(float w, float h);
    // The canvas's size in whole canvas units; the reference layout's size
    // while it has none (no canvas, or not laid out yet).
    static std::pair<int, int> CanvasSize(const Engine::RectTransform* canvas);

    bool IsHostOf(const Match3Scene& scene) const;
    void Update() override;

private:
    void FollowCanvas();
    void SyncWindowLock();
    void ReleaseWindowLock();

    Engine::Ref<Match3Scene> _scene;
    std::unique_ptr<M3PointerInput> _pointerInput;
    std::unique_ptr<Match3::M3ViewAnswers> _answers;
    Engine::EventSubscription _roundViewLoaded;
    Engine::EventSubscription _deactivated;
    Engine::Ref<const Engine::RectTransform> _canvas;
    std::pair<int, int> _laidOutFor;
    bool _windowLockHeld = false;
};

} // namespace Norvellan::Game
