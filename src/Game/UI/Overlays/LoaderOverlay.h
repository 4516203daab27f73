#pragma once

#include "Game/UI/Overlays/LoaderOverlayBase.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Image;
} // namespace Engine

namespace Norvellan::Game {

class HintOverlay;
class LoaderText;

// The animated curtain: two doors, two grid halves and the arch close over
// the screen, then the loading hint and text show; opening hides the hint
// and opens the doors at once, the grid after 0.2 s and the arch after
// 0.35 s of unscaled time.
class LoaderOverlay : public LoaderOverlayBase {
public:
    static constexpr const char* PREFAB = "LoaderOverlay";
    static constexpr float GRID_DELAY = 0.2f;
    static constexpr float ARCH_DELAY = 0.35f;
    static constexpr const char* START_SOUND = "loader_start";
    static constexpr const char* FINISH_SOUND = "loader_finish";

    // Gives the curtain made from the prefab its parts ("doors", "leftGrid",
    // "rightGrid", "hint", "loaderText") and deactivates it.
    static LoaderOverlay* Attach(Engine::GameObject& root);

    void OpenAll(Done onDone) override;
    void CloseAll(Done onDone, Done secondOnDone) override;
    void OpenDoors(Done onDone);
    void CloseDoors(Done onDone);
    void OpenGrid(Done onDone, bool handleAllCallbacks);
    void CloseGrid(Done onDone, bool handleAllCallbacks);
    bool IsAllInCurrentState(State state) const;
    const std::vector<LoaderOverlayAnimatorController*>& Controllers() const { return _animatorControllers; }
    LoaderText* Text() const { return _loaderText; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPartDone(bool opening);
    void KillDelays();

    Engine::Image* _leftDoor = nullptr;
    Engine::Image* _rightDoor = nullptr;
    LoaderOverlayAnimatorController* _doorsAnimator = nullptr;
    LoaderOverlayAnimatorController* _leftGridAnimator = nullptr;
    LoaderOverlayAnimatorController* _rightGridAnimator = nullptr;
    std::vector<LoaderOverlayAnimatorController*> _animatorControllers;
    HintOverlay* _hintOverlay = nullptr;
    LoaderText* _loaderText = nullptr;
    // The caller's callbacks of the opening or closing under way.
    Done _onDone;
    Done _secondOnDone;
    std::vector<Engine::SequencePtr> _delays;
};

} // namespace Norvellan::Game
