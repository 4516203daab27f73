/*
 * Shows the bubbles that sit on tiles, keeping one owned view object for each tile that has one.
 * The outer class listens to the bubble mech, answers taps and supplies the goal panel's sprite,
 * while the nested class ties one animation to one tile view through the tile view element
 * callbacks. The map from tile to bubble view is the shared state, and callers outside can read it
 * but not change it.
 */
#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Bubble/BubbleMech.h"
#include "Engines/Match3/Models/Mechs/Bubble/IBubbleMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Tiles/ITileViewElement.h"

#include <map>
#include <memory>

namespace Norvellan::Game {

class M3GfxAnimation;
class TileView;

// Bubbles ride on their tiles' views as the views' elements, so they fall,
// move and fade with them; a pop leaves the bubble bursting where it was.
class BubbleMechView final : public MechViewOf<Match3::BubbleMech>,
                             public Match3::IBubbleMechListener,
                             public IGoalAffectMechView,
                             public ITappedMechView {
public:
    // States are picked by plain strings, so the compiler cannot notice a name that the animation
    // does not have.
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* TAP_STATE = "tap";
    static constexpr const char* CONVEYOR_STATE = "conveyor";
    static constexpr const char* DESTROY_STATE = "destroy";
    static constexpr int TAP_EFFECT_ORDER = 30;

    // One tile's bubble, driven by its tile view while attached.
    class BubbleView final : public ITileViewElement {
    public:
        BubbleView(M3GfxAnimation& anim, TileView& tileView);
        ~BubbleView() override;
        void ShowIdle() override;
        void Freeze() override;
        void Unfreeze() override;
        void ShowConveyor() override;
        // withAnim: the bubble object goes back to its pool too.
        void Dispose(bool withAnim);
        void OnBeforeTileViewRelease();

        // Both are plain pointers with no ownership expressed here, although the constructor takes
        // references and so asks for live objects.
        M3GfxAnimation* anim = nullptr;
        TileView* tileView = nullptr;

    private:
        Engine::EventSubscription _releaseSubscription;
    };

    void OnBubbleDestroy(Match3::Tile& bubbleTile) override;
    int TapEffectOrder() const override { return TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }

    // Hands out the live map, not a copy, so a reference kept by a caller sees later additions and
    // removals.
    const std::map<const Match3::Tile*, std::unique_ptr<BubbleView>>& BubbleViews() const { return _bubbleViewsByTile; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void AddBubbleViewOnTileView(const Match3::Tile& parentTile, TileView& tileView);
    void OnTileViewAdded(const Match3::Tile& tile, TileView& tileView);

    // The key is the tile's address, so a tile has at most one bubble here and iteration follows
    // addresses, not board order.
    std::map<const Match3::Tile*, std::unique_ptr<BubbleView>> _bubbleViewsByTile;
    // Both subscriptions are declared after the map, so they are destroyed before the bubble views
    // are.
    Engine::EventSubscription _subscription;
    Engine::EventSubscription _tileViewAddedSubscription;
};

} // namespace Norvellan::Game
