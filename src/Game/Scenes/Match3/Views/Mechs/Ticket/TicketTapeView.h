/*
 * Ties a tape's model tickets to the animations that show them. The view is the handler of its own
 * idle event generator, while ShowTap and OnTicketTapeCutStart are its entry points for taps and
 * cuts. Model, graphics and layer are borrowed; the ticket animations are held until they are
 * released. Dispose ends all of this together, and the destructor runs it as well.
 */
#pragma once

#include "Engines/Match3Core/Grid/GridDir.h"
#include "Game/Scenes/Match3/Views/IdleEventGenerator.h"

#include <map>
#include <memory>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class TicketMech;
class TicketTape;
class TicketTapeCuttingLine;
class TicketTapeTicket;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class GoalMechView;
class M3GfxAnimation;
class TicketMechGfx;

// One tape's tickets over their cells: a shine runs along them now and then,
// a tap wobbles a ticket and its neighbours, and the tickets a cut frees
// fly off towards the goal.
class TicketTapeView final : public IdleEventGenerator::IIdleEventHandler {
public:
    // Seconds between the starts of neighbouring shines: on a tape of five tickets the last starts
    // 4 * 0.267 = 1.068 s after the first.
    static constexpr float IDLE_STEP = 0.267f;
    static constexpr float CROSSFADE = 0.2f;
    static constexpr float GOAL_ELEMENT_ANGLE = 19.766f;

    TicketTapeView(TicketMechGfx& gfx, const Match3::TicketTape& ticketTape, Engine::Transform* ticketLayer,
                   const Match3::TicketMech& mech);
    ~TicketTapeView() override;
    // Not copyable: the generator and the pending callbacks refer to this very object, and a copy
    // would release the same animations again.
    TicketTapeView(const TicketTapeView&) = delete;
    TicketTapeView& operator=(const TicketTapeView&) = delete;

    // May run ahead of the destructor, whose own call then finds both maps empty.
    void Dispose();
    void HandleIdleEvent() override;
    void TryShowIdleFxForTicket(const Match3::TicketTapeTicket& ticket, int idleWaveId);
    void OnIdleFxAnimDone(M3GfxAnimation& anim);
    void ShowTap(const Match3::TicketTapeTicket& tapTicket);
    void OnTicketTapeCutStart(const Match3::TicketTapeCuttingLine& cutLine, const Match3::TicketTapeTicket* leftCutTicket,
                              const Match3::TicketTapeTicket* rightCutTicket);
    void OnTicketActionLeftAnimDone(M3GfxAnimation& anim) { OnTicketActionAnimDone(anim, Match3Core::GridDir::LEFT); }
    void OnTicketActionRightAnimDone(M3GfxAnimation& anim) { OnTicketActionAnimDone(anim, Match3Core::GridDir::RIGHT); }
    void OnTicketActionAnimDone(M3GfxAnimation& anim, Match3Core::GridDir actionDir);

    M3GfxAnimation* FindTicketAnim(const Match3::TicketTapeTicket& ticket) const;
    // Counts attached tickets only, so it drops when a cut starts, not when the action animation
    // ends.
    std::size_t TicketAnimCount() const { return _ticketAnimsByModel.size(); }
    M3GfxAnimation* CurrentIdleFx() const { return _currentIdleFx; }
    int IdleWaveId() const { return _idleWaveId; }
    const IdleEventGenerator& IdleEvents() const { return *_idleEventGenerator; }

private:
    TicketMechGfx* _gfx;
    const Match3::TicketTape* _ticketTape;
    const Match3::TicketMech* _mech;
    Engine::Transform* _ticketLayer;
    std::map<const Match3::TicketTapeTicket*, M3GfxAnimation*> _ticketAnimsByModel;
    std::unique_ptr<IdleEventGenerator> _idleEventGenerator;
    // Fetched once in the constructor. When null, cuts still animate but no goal flight starts.
    GoalMechView* _goalMechView = nullptr;
    int _idleWaveId = 0;
    M3GfxAnimation* _currentIdleFx = nullptr;
    // Cut-off tickets on their way out, still to start their flights.
    std::map<M3GfxAnimation*, Match3Core::GridDir> _cutOffAnims;
    // Must stay the only lasting owner of its value: another shared copy would let old steps run
    // after Dispose.
    std::shared_ptr<const bool> _stepsToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
