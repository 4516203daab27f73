#pragma once

#include "Core/Vector.h"
#include "Game/Scenes/Match3/Views/IdleEventGenerator.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class BulbMech;
class BulbStand;
class BulbStandSlot;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class BulbMechView;
class M3GfxAnimation;

// One bulb stand: a piece per slot whose back joins it to the slots before
// and after it in the chain, and a bulb that lights up with a shine when hit.
// Dark bulbs wiggle now and then and when tapped.
class BulbStandView {
public:
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* SWITCH_STATE = "switch";
    static constexpr const char* OFF_STATE = "off";
    static constexpr float IDLE_MIN_DELAY = 6.0f;
    static constexpr float IDLE_MAX_DELAY = 10.0f;
    static constexpr float GOAL_LIGHT_DELAY = 0.6f;
    static constexpr float DESTROY_DELAY = 1.333f;

    // By prev x 5 + next, the directions into and out of a slot's cell as
    // grid direction ids (0 none, 1 right, 2 down, 3 left, 4 up).
    static constexpr std::array<int, 25> _standSpriteIndexes{
        10, 9, 7, 8, 6, //
        8,  0, 2, 0, 4, //
        6,  5, 1, 4, 0, //
        9,  0, 3, 0, 5, //
        7,  3, 0, 2, 1,
    };

    class ElementInfo final : public IdleEventGenerator::IIdleEventHandler {
    public:
        explicit ElementInfo(M3GfxAnimation* anim);
        void HandleIdleEvent() override;

        M3GfxAnimation* anim;
        IdleEventGenerator idleEventGenerator;
    };

    BulbStandView(const Match3::BulbStand& stand, Engine::Transform* layer, BulbMechView& mechView,
                  const Match3::BulbMech& mech);
    ~BulbStandView();
    BulbStandView(const BulbStandView&) = delete;
    BulbStandView& operator=(const BulbStandView&) = delete;

    // The sprite of the slot at that place of a chain of cells.
    static int StandSpriteIndex(int prevDirId, int nextDirId);

    void ShowBulbSwitchOn(const Match3::BulbStandSlot& slot);
    void ShowTapFx(const Match3::BulbStandSlot& slot);
    // The pieces go 1.333 s later, or at once.
    void ShowDestroyAndDispose();
    void PerformShowDestroyAndDispose();
    void Dispose();

    ElementInfo* InfoOf(const Match3::BulbStandSlot& slot) const;
    std::size_t PieceCount() const { return _elementInfosBySlot.size(); }

private:
    std::vector<std::pair<const Match3::BulbStandSlot*, std::unique_ptr<ElementInfo>>> _elementInfosBySlot;
    BulbMechView* _mechView;
    const Match3::BulbMech* _mech;
    std::shared_ptr<const bool> _lifeToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
