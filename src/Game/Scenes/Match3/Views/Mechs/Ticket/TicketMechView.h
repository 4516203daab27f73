/*
 * Declares the view that joins the ticket model to its pictures in three roles: listener to the
 * mech's notices, source of the goal's flying ticket, and answer to taps on a cell. Its state is
 * two maps keyed by model addresses, one to tape views and one to scissors in flight. PerformLoad
 * fills the first, transfer notices fill the second, and PerformClear empties both, so no key is
 * carried into the next round.
 */
#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Ticket/ITicketMechListener.h"
#include "Engines/Match3/Models/Mechs/Ticket/TicketMech.h"
#include "Game/Scenes/Match3/Views/Mechs/IGfxObjectGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/TicketTapeView.h"

#include <map>
#include <memory>

namespace Norvellan::Game {

// Declared only, which is enough for the pointers held below.
class ScissorsFlyView;
class ScissorsFlyViewPool;

// The ticket tapes of a round and the scissors flying to them; a cut-off
// ticket flies to the goal panel as the ticket itself, turned by its side.
class TicketMechView final : public MechViewOf<Match3::TicketMech>,
                             public IGfxObjectGoalFlyView,
                             public Match3::ITicketMechListener,
                             public ITappedMechView {
public:
    static constexpr int TAP_EFFECT_ORDER = 20;
    static constexpr int FLY_VIEW_POOL_COUNT = 5;

    TicketMechView();
    // Defined in the .cpp, where ScissorsFlyViewPool is a complete type, as unique_ptr needs one
    // to delete it.
    ~TicketMechView() override;

    // Returns null while the ticket art isn't ready.
    M3GfxObject* GetGfxObjectForGoalElement(const GoalElement& element,
                                            Engine::Transform* parentTransform) const override;
    FadeHandler GetFadeHandlerForGoalElement(const GoalElement& element) const override;
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    // A tile never flies to the goal for this mech; the cut-off ticket does.
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile&) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }

    // The duration is in milliseconds.
    void OnScissorsTransferringStarted(Match3::ScissorsTile& scissors, Match3::TicketTapeCuttingLine& targetCuttingLine,
                                       int duration) override;
    void OnScissorsTransferringFinished(Match3::TicketTapeCuttingLine& cuttingLine) override;
    void OnTicketTapeCutStart(Match3::TicketTapeCuttingLine& cutLine, Match3::TicketTapeTicket* leftCutTicket,
                              Match3::TicketTapeTicket* rightCutTicket) override;
    void OnTicketTapeCutFinish(Match3::TicketTapeCuttingLine& cutLine, Match3::TicketTapeTicket* leftCutTicket,
                               Match3::TicketTapeTicket* rightCutTicket) override;

    int TapEffectOrder() const override { return TAP_EFFECT_ORDER; }
    // Always false: the tile under the ticket and the other views answer too.
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    // The image of the flying object's child 0 takes the alpha.
    static void HandleGoalElementFade(Engine::Transform& display, float alpha);

    // Both lookups return null when nothing is filed under the model object.
    TicketTapeView* FindTapeView(const Match3::TicketTape& tape) const;
    ScissorsFlyView* FindFlyView(const Match3::TicketTapeCuttingLine& line) const;
    std::size_t FlyViewCount() const { return _scissorsFlyViewsByTargetCuttingLine.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    // Owns the tape views; PerformClear disposes each before dropping it.
    std::map<const Match3::TicketTape*, std::unique_ptr<TicketTapeView>> _ticketTapeViewsByModel;
    // Borrowed from the pool: erasing an entry frees nothing, so Release must be called as well.
    std::map<const Match3::TicketTapeCuttingLine*, ScissorsFlyView*> _scissorsFlyViewsByTargetCuttingLine;
    std::unique_ptr<ScissorsFlyViewPool> _scissorsFlyViewPool;
    // Declared last and so destroyed first, before the maps its notices read.
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
