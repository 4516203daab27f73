#pragma once

#include "Engines/Match3/Models/Mechs/FlowerPot/Shelf.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/HorShelfBackAnimator.h"

#include <map>
#include <memory>
#include <tuple>

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class FlowerPotMechGfx;
class FlowerPotMechView;
class M3GfxAnimation;

// One shelf: a planter built from end and middle pieces along a row, or a
// ladder of small planters down a column, with a flower in every filled
// slot and leaves between filled neighbours of a row. Landing flowers pop
// in and bounce the shelf; a full shelf plays its flowers off from the ends
// inwards, closes its back and sends its icon to the goal panel.
class FlowerShelfView {
public:
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* ON_STATE = "on";
    static constexpr const char* OFF_STATE = "off";
    static constexpr const char* BOUNCE_STATE = "bounce";
    static constexpr float SLOT_OFF_STEP = 0.083f;
    static constexpr float BACK_SHRINK_DELAY = 0.717f;
    static constexpr float ICON_DELAY = 0.5f;
    static constexpr float BOUNCE_BLOCK_TIME = 0.167f;

    struct EdgeLess {
        bool operator()(const Match3Core::GridEdge& a, const Match3Core::GridEdge& b) const
        {
            return std::tie(a.row, a.col, a.isVertical) < std::tie(b.row, b.col, b.isVertical);
        }
    };
    using CellAnims = std::map<const Match3::BoardCell*, M3GfxAnimation*>;
    using EdgeAnims = std::map<Match3Core::GridEdge, M3GfxAnimation*, EdgeLess>;

    // mechView may be null (no icon flies then).
    FlowerShelfView(const Match3::Shelf& shelf, FlowerPotMechView* mechView);
    FlowerShelfView(const FlowerShelfView&) = delete;
    FlowerShelfView& operator=(const FlowerShelfView&) = delete;
    ~FlowerShelfView();

    void LandFlower(const Match3::Shelf::Slot& slot);
    // The duration is the model's; the show keeps its own timings.
    void StartRemoval(float duration);
    void Dispose();

    const Match3::Shelf* Shelf() const { return _shelf; }
    const CellAnims& ElementAnimsByPos() const { return _elementAnimsByPos; }
    const CellAnims& ShelfFlowerAnimsByPos() const { return _shelfFlowerAnimsByPos; }
    const EdgeAnims& MidLeavesAnimsByEdge() const { return _midLeavesAnimsByEdge; }
    HorShelfBackAnimator* BackAnimator() const { return _horBackAnimator.get(); }
    bool BounceAllowed() const { return _bounceAnimAllowed; }

private:
    void LoadShelfViewElement(M3GfxAnimation* element, const Match3::Shelf::Slot& slot);
    M3GfxAnimation* LoadFlowerView(const Match3::Shelf::Slot& slot);
    M3GfxAnimation* LoadMidLeaves(Match3Core::GridEdge edge);
    void AddMidLeaves(Match3Core::GridEdge edge);
    void TryPlayBounce(const Match3::Shelf::Slot& slot);
    void PlaySlotOff(const Match3::Shelf::Slot& slot);
    void PlayLeavesOff(Match3Core::GridEdge edge);
    bool IsWide() const;
    Engine::Transform* Layer() const;

    const Match3::Shelf* _shelf;
    FlowerPotMechView* _mechView;
    FlowerPotMechGfx* _gfx;
    CellAnims _elementAnimsByPos;
    CellAnims _shelfFlowerAnimsByPos;
    EdgeAnims _midLeavesAnimsByEdge;
    bool _bounceAnimAllowed = true;
    std::unique_ptr<HorShelfBackAnimator> _horBackAnimator;
    // Delayed steps run only while this lives.
    std::shared_ptr<const bool> _stepsToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
