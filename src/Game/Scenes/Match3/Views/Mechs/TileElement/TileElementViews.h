#pragma once

#include "Core/EventSubscription.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/IdleEventGenerator.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Tiles/IColoredTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Match3 {
class Tile;
}

namespace Norvellan::Game {

class M3GfxAnimation;
class TileView;

// What the views of the elements whose objects are tiles share: the
// element's mech view listens to its mech from load to clear and finds the
// tile views; the tile views run idle events and delayed steps that die
// with the view's load.
namespace TileElementViews {

constexpr float IDLE_MIN_DELAY = 6.0f;
constexpr float IDLE_MAX_DELAY = 10.0f;

// The scene's block of an element (&MechsGfx::casket); none without a scene's art.
template <auto Field>
auto* SceneBlock()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? (gfx->mechs().*Field).get() : nullptr;
}

// The tile's view when it is a T; none for a tile without one.
TileView* FindTileView(const Match3::Tile& tile);
template <typename T>
T* FindTileViewOf(const Match3::Tile& tile)
{
    return dynamic_cast<T*>(FindTileView(tile));
}

// The round's count of the element's tiles for pre-warming, or -1 when the
// round has no such mech. TMech::Tiles() or the element's own list.
template <typename TMech, typename TCount>
int CountInRound(const QuillmereLevelRound& round, TCount count);

// The board's one-shot effect layer and tile layer; none without a scene.
Engine::Transform* FxLayer();
// Into the board's tile layer keeping its world position.
void MoveToTileLayer(M3GfxAnimation& anim);
// Takes the element's picture off its view (the slot goes empty), moves it to
// the tile layer and plays its last state there, then back to its pool; an
// empty slot does nothing. Returns the picture, still playing.
M3GfxAnimation* PlayOffInTileLayer(M3GfxAnimation*& slot, const std::string& state);
// Into the one-shot effect layer keeping its world position.
void MoveToFxLayer(M3GfxAnimation& anim);
// A sprite of the main interface package ("bobbin.png"), else the fallback
// (the scene runs without the interface package in the tests).
std::shared_ptr<const Engine::Sprite> MainUiSprite(const std::string& name,
                                                   std::shared_ptr<const Engine::Sprite> fallback);
void PlayClip(const std::string& name, float volume = 1.0f);
// A level or variation outside a view's table is clamped to it and logged
// once per element and kind.
int ClampIndex(int value, int first, int last, std::string_view what);
// On the view timeline; the step runs only while the token lives.
void ScheduleStep(float delay, const std::shared_ptr<const bool>& token, std::function<void()> step);

} // namespace TileElementViews

// A mech view that listens to its mech from load to clear. TListener is the
// mech's listener interface, which the element's view implements.
template <typename TMech, typename TListener>
class TileElementMechView : public MechViewOf<TMech>, public TListener {
protected:
    void PerformLoad() override { _subscription = this->_mech->listeners.Subscribe(*this); }
    void PerformClear() override { _subscription.Reset(); }

private:
    Engine::EventSubscription _subscription;
};

// The mech view of an element whose destroyed tiles fly to the mech's main
// goal as a picture: no effect travels along, the default shadow, the panel
// picture's pivot as it is.
template <typename TMech, typename TListener>
class TileElementGoalMechView : public TileElementMechView<TMech, TListener>, public ISpriteGoalFlyView {
public:
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile&) const override
    {
        return this->_mech ? this->_mech->MainGoal() : nullptr;
    }
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }
};

// The coloured-tile answers of an element with no match animation of its
// own: the index the match view saves is kept (also past a clear), and a
// finished shuffle redraws the tile's colour.
class TileElementColoredView : public IColoredTileView {
public:
    void SaveDataForShowMatch(int index) override { _savedForShowMatchIndex = index; }
    int SavedForShowMatchIndex() const override { return _savedForShowMatchIndex; }
    void ShowMatch(float) override {}
    void ForceShuffleComplete() override { UpdateContentColor(); }

private:
    int _savedForShowMatchIndex = 0;
};

// A pooled tile view of one element: the idle events at 6 to 10 s and
// delayed steps that a clear drops.
template <typename TTile>
class TileElementTileView : public TileViewOf<TTile>, public IdleEventGenerator::IIdleEventHandler {
public:
    TileElementTileView()
        : _idleEventGenerator(*this, TileElementViews::IDLE_MIN_DELAY, TileElementViews::IDLE_MAX_DELAY)
    {
    }
    const IdleEventGenerator& IdleEvents() const { return _idleEventGenerator; }
    void HandleIdleEvent() override {}

protected:
    // The step after delay seconds of view time, unless the view is cleared
    // (or cleared and loaded again) first.
    void After(float delay, std::function<void()> step)
    {
        TileElementViews::ScheduleStep(delay, _loadToken, std::move(step));
    }
    // The steps still pending are dropped.
    void DropPendingSteps() { _loadToken = std::make_shared<const bool>(true); }
    void ClearIdleAndSteps()
    {
        _idleEventGenerator.Clear();
        DropPendingSteps();
    }

    IdleEventGenerator _idleEventGenerator;

private:
    std::shared_ptr<const bool> _loadToken = std::make_shared<const bool>(true);
};

template <typename TMech, typename TCount>
int TileElementViews::CountInRound(const QuillmereLevelRound& round, TCount count)
{
    const TMech* mech = round.template FindMech<TMech>();
    return mech ? static_cast<int>(count(*mech)) : -1;
}

} // namespace Norvellan::Game
