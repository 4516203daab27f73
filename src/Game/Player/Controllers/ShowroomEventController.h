#pragma once

namespace Norvellan::Game {

class LevelLibItem;

// The showroom event as the UI meets it: whether it may be shown, its
// current level and its own lives. Its rules (save, levels, lives, content)
// come with the live events; until then it is not running unless a subclass
// says so.
class ShowroomEventController {
public:
    ShowroomEventController() = default;
    virtual ~ShowroomEventController() = default;
    ShowroomEventController(const ShowroomEventController&) = delete;
    ShowroomEventController& operator=(const ShowroomEventController&) = delete;

    virtual bool IsActive() const { return false; }
    // Running with its content ready.
    virtual bool IsReadyToShow() const { return false; }
    // The event's current level; none while it has none.
    virtual const LevelLibItem* GetLevel() const { return nullptr; }
    // Its life controller has a life to start a level with.
    virtual bool HasLives() const { return false; }
    // Its lives at a level's start and end, and its level order after a
    // result; nothing while it does not run.
    virtual void ReserveLife() {}
    virtual void UnreserveLife(bool /*isWin*/) {}
    virtual void UpdateLevelOrder(bool /*isWin*/) {}
    // Its lives granted by a reward: the real count, and the displayed one
    // the HUD's parts move; nothing while it does not run.
    virtual void ChangeRealLivesData(int /*delta*/) {}
    virtual void ChangeFakeLivesData(int /*delta*/) {}

    // One of its levels is being played.
    bool IsLevelActive = false;
};

} // namespace Norvellan::Game
