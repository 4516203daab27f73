#pragma once

#include "Core/Vector.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Game/Scenes/Match3/Views/IdleEventGenerator.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"

#include <array>
#include <optional>
#include <set>
#include <vector>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class LollipopBox;
}

namespace Norvellan::Game {

class LollipopBoxMechGfx;
class M3GfxAnimation;
class TileViewPulsator;

// One lollipop box on its cell: the box of the level it shows, open at
// level 1 with its lollipops standing in it. A hit plays the old level off
// and the new one on; a destroyed box plays off and bursts while its
// lollipops fly out of it.
class LollipopBoxView final : public IBlockerConveyorRider, public IdleEventGenerator::IIdleEventHandler {
public:
    struct InnerLollipopSlotInfo {
        Engine::Vector3 offset;
        int sortingOrder;
    };
    static constexpr std::array<InnerLollipopSlotInfo, 3> INNER_LOLLIPOP_SLOT_INFOS{{
        {{0.09f, -0.11f, 0.0f}, 3},
        {{0.15f, 0.14f, 0.0f}, 1},
        {{-0.17f, 0.09f, 0.0f}, 2},
    }};
    static constexpr float IDLE_MIN_DELAY = 6.0f;
    static constexpr float IDLE_MAX_DELAY = 10.0f;
    static constexpr float RIBBON_FX_DELAY = 0.55f;
    static constexpr float RIBBON_FX_DELTA_ROW = 0.35f;
    static constexpr float RIBBON_FX_DELTA_COL = 0.65f;
    static constexpr float BOX_FX_DELAY = 0.45f;
    static constexpr float LOLLIPOP_IDLE_MAX_DELAY = 0.1f;

    LollipopBoxView(LollipopBoxMechGfx& gfx, const Match3::LollipopBox& box, Engine::Transform* layer);
    ~LollipopBoxView() override;
    LollipopBoxView(const LollipopBoxView&) = delete;
    LollipopBoxView& operator=(const LollipopBoxView&) = delete;

    // The model has lowered the level already.
    void ShowLevelChange();
    // At once on the centre of the box's new cell.
    void UpdatePosition();
    void ShowDestroy();
    void ShowTap();
    // Takes the lollipop of the item out of the list (its entry goes empty),
    // first showing level 1 when the box shows a higher one. None when the
    // box shows no lollipop for the item.
    M3GfxAnimation* UnlinkInnerLollipopView(int itemIndex);
    // A flight has been loaded for the item: its lollipop stays for it when
    // the box goes.
    void ReserveInnerLollipop(int itemIndex) { _reservedItems.insert(itemIndex); }
    void HandleIdleEvent() override;
    void Dispose();

    void MoveToPos(Match3Core::GridCell newPos, float duration) override;
    void MoveToPosWithDirection(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                const Match3Core::GridDir& fromDir, const Match3Core::GridDir& toDir,
                                float duration) override;
    void AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell currentPos) override;

    const Match3::LollipopBox* Box() const { return _box; }
    M3GfxAnimation* Anim() const { return _object ? _object->Element() : nullptr; }
    int AnimLevel() const { return _animLevel; }
    const std::vector<M3GfxAnimation*>& InnerLollipops() const { return _innerLollipops; }
    const IdleEventGenerator& IdleEvents() const { return _idleEventGenerator; }
    const TileViewPulsator* Pulsator() const { return _object ? _object->Pulsator() : nullptr; }

private:
    void AddInnerLollipops(bool withAnimation);
    void ForceToLevel1();
    // The box display plays off out of its place, on the explosion layer.
    void PlayOffOnExplosionLayer(M3GfxAnimation& anim);
    M3GfxAnimation* TakeBoxElement(int level, Engine::Vector3 localPosition);
    void PlayIdleOnInnerLollipops();
    // The box's last display has played off: the lollipops no flight takes
    // go with it, those still waiting for theirs stay on the board.
    void OnDestroyedDisplayOff(M3GfxAnimation& anim);
    Engine::Vector3 CellCentre() const;

    LollipopBoxMechGfx* _gfx;
    const Match3::LollipopBox* _box;
    Engine::Transform* _layer;
    int _animLevel = 0;
    std::optional<BlockerObjectView> _object;
    // The destroyed box's last display while it plays off.
    M3GfxAnimation* _offAnim = nullptr;
    std::vector<M3GfxAnimation*> _innerLollipops;
    std::set<int> _reservedItems;
    IdleEventGenerator _idleEventGenerator;
};

} // namespace Norvellan::Game
