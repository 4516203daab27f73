/*
 * Runs the ticket element: a strongly hit scissors tile flies to a cutting line of a tape, and the
 * cut there frees one or two tickets and raises the goal. Control passes through scheduled
 * actions, from the hit to the landing, to the start of the cut and then to its application. A
 * line that can free nothing on landing waits in a deferred list, which is tried again after other
 * cuts. The level's tapes are owned by one list, while a second list of plain pointers holds those
 * still in play, in the order they are targeted.
 */
#include "Engines/Match3/Models/Mechs/Ticket/TicketMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3/Models/Mechs/Ticket/ITicketMechListener.h"
#include "Engines/Match3/Models/Mechs/Ticket/Levels/TicketLevelMech.h"
#include "Engines/Match3/Models/Mechs/Ticket/ScissorsTileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Ticket/TicketMechState.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Math.h"

#include <algorithm>

namespace Norvellan::Match3 {

bool ScissorsTileGenerationSource::IsEnabledForGeneratorMech(bool checkCreationAllowed)
{
    return _mech.TestGenerationSourceIsEnabled(checkCreationAllowed);
}

Tile& ScissorsTileGenerationSource::CreateTile()
{
    return _mech.GetTileForGenerationSource(_colorId);
}

// Builds one generation source per engine colour, for the life of the mech. Disposal leaves them
// alone, so a pointer handed out by GetOwnTileGenerationSource outlasts a round.
TicketMech::TicketMech() : _scissors(*this)
{
    for (const int colorId : Match3Core::BaseM3::Get().ColorIds())
        _tileGenerationSourcesByColorId[colorId] = std::make_unique<ScissorsTileGenerationSource>(*this, colorId);
}

TicketMech::~TicketMech() = default;

// The order matters: the tapes must exist before their cutting lines are summed for the scissors
// kit, and the kit must be loaded before it creates the level's starting scissors.
void TicketMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();
    _matchMech = api->FindMech<MatchMech>();
    const auto& levelMech = level.GetMech<TicketLevelMech>(Id());
    for (const TicketLevelMech::TicketTape& levelTape : levelMech.TicketTapes) {
        // The index is the list's size before the insertion, so the first tape gets 0. It stays
        // the tape's slot number in saved states, however the playing list is reordered or
        // shortened.
        auto& tape = _levelTapes.emplace_back(
            std::make_unique<TicketTape>(levelTape, *api, static_cast<int>(_levelTapes.size())));
        _ticketTapes.push_back(tape.get());
    }
    // This order decides which tape is targeted first, as GetNextTargetCuttingLine walks the list
    // from the front. It draws on the round's randomizer, so moving the call changes the draws
    // that follow.
    ReceiverGroupOrder::Order(_ticketTapes, api->Random());
    _scissors.Load(*api, levelMech.MaxScissorsOnBoard, AvailableCuttingLineSum());
    for (const TicketLevelMech::Scissors& scissors : levelMech.ScissorsList)
        api->LoadTileInCell(CreateTile(scissors.ColorId.has_value(), scissors.ColorId.value_or(0)), scissors.Pos);
}

// Answers NOT_READY until the tile generating mechs are post-loaded, and checks the goal and the
// scissors count only after that.
int TicketMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    if (!api->TestTileGeneratingMechsArePostLoaded())
        return LevelLoadingResultCode::NOT_READY;
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    if (!_mainGoal)
        return LevelLoadingResultCode::TICKET_GOAL_NOT_FOUND;
    // Each scissors tile uses up one cutting line, so the count may equal the lines but not exceed
    // them: with 4 lines, a count of 4 passes and 5 fails. KillScissors relies on this balance, as
    // it throws when no line is left.
    if (AvailableCuttingLineSum() < TileCreationProgress().CurrentCount)
        return LevelLoadingResultCode::TOO_MANY_SCISSORS;
    _scissors.PostLoad();
    return BaseApiMech::TryPostLoad(level);
}

// The playing list and the deferred list point into the tapes owned by _levelTapes, so all three
// must be emptied together.
void TicketMech::Dispose()
{
    _scissors.Dispose();
    _ticketTapes.clear();
    _levelTapes.clear();
    _deferredCuttingLines.clear();
    _goalMech = nullptr;
    _hitMech = nullptr;
    _matchMech = nullptr;
    _mainGoal = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> TicketMech::CreateState()
{
    auto state = std::make_unique<TicketMechState>();
    // One slot per tape of the level, sized while every tape is whole.
    for (const auto& tape : _levelTapes)
        state->ticketTapeStatesByIdx.push_back(tape->CreateState());
    return state;
}

// Only tapes still in play write their slot. The list of those tapes is saved as pointers, so a
// state is usable only while the level's tapes that it was saved from are alive.
void TicketMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<TicketMechState>(*this, state);
    _scissors.SaveState(typed.scissorsList, typed.tileCreationProgress, typed.activePageTileCountBalanceHelper);
    typed.ticketTapes = _ticketTapes;
    typed.ticketTapeStatesByIdx.resize(_levelTapes.size());
    for (const TicketTape* tape : _ticketTapes)
        tape->SaveState(typed.ticketTapeStatesByIdx[static_cast<std::size_t>(tape->idx)]);
}

// Restoring the list first brings back tapes that ran out after the save; their objects still
// exist in _levelTapes. Each listed tape then reads its own slot, and at() throws if the state has
// no such slot.
void TicketMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<TicketMechState>(*this, state);
    _scissors.LoadState(typed.scissorsList, typed.tileCreationProgress, typed.activePageTileCountBalanceHelper);
    _ticketTapes = typed.ticketTapes;
    for (TicketTape* tape : _ticketTapes)
        tape->LoadState(typed.ticketTapeStatesByIdx.at(static_cast<std::size_t>(tape->idx)));
}

ScissorsTile& TicketMech::CreateTile(bool hasColor, int colorId)
{
    return _scissors.CreateTile(this, true, hasColor, colorId);
}

// Tapes that ran out of tickets have left the list and add nothing.
int TicketMech::AvailableCuttingLineSum() const
{
    int sum = 0;
    for (const TicketTape* tape : _ticketTapes)
        sum += tape->AvailableCuttingLineCount();
    return sum;
}

// The goal passed on is null until TryPostLoad has found it.
bool TicketMech::TestGenerationSourceIsEnabled(bool checkCreationAllowed) const
{
    return _scissors.TestGenerationSourceIsEnabled(checkCreationAllowed, _mainGoal);
}

// The variant id is taken as a colour id; an id that is not an engine colour gives null.
TileGenerationSource* TicketMech::GetOwnTileGenerationSource(int ownTileVariantSubId)
{
    const auto found = _tileGenerationSourcesByColorId.find(ownTileVariantSubId);
    return found == _tileGenerationSourcesByColorId.end() ? nullptr : found->second.get();
}

void TicketMech::MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile)
{
    TileReceiverKit<ScissorsTile>::MarkOwnTileRemovalFromCell(marker, ownTile, _hitMech);
}

// ---- scissors' flight and the cut ----

void TicketMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    // Hypothetical hits must not launch anything, and weak hits leave the scissors in place.
    auto* scissors = dynamic_cast<ScissorsTile*>(&targetOwnTile);
    if (scissors && targetOwnTile.ParentMech() == this && !hit.IsHypo() && hit.Strength() != HitStrength::Weak)
        KillScissors(*scissors);
}

// Sends the tile to a line, preferring one on the active page and falling back to any other. The
// line is claimed before the flight starts, and the tile is killed last, because both the duration
// and the listeners still need it.
void TicketMech::KillScissors(ScissorsTile& scissors)
{
    TicketTapeCuttingLine* line = GetNextTargetCuttingLine(true);
    if (!line)
        line = GetNextTargetCuttingLine(false);
    if (!line)
        throw Match3Core::M3Exception(*this, "Target cutting line not found!");
    // Held for the whole flight; FinishScissorsTransferProcess gives it back, so each launch must
    // reach that call exactly once.
    _scissors.instability.Add();
    line->ParentTape.ReserveCuttingLineForCut(*line);
    const int duration = GetScissorsTransferDuration(scissors, *line);
    listeners.Notify(&ITicketMechListener::OnScissorsTransferringStarted, scissors, *line, duration);
    api->ScheduleAction(duration, [this, line] { FinishScissorsTransferProcess(*line); });
    _scissors.KillSentTile(scissors);
}

// Looks only at the outermost available lines of a tape and takes the first tape that offers one.
// Later tapes are reached only when the earlier ones have no line that counts. Returns null if
// none does.
TicketTapeCuttingLine* TicketMech::GetNextTargetCuttingLine(bool onActivePageOnly)
{
    // A line lies between two cells, and both must be on the active page: a line on the page's
    // border does not count in the first search.
    const auto counts = [&](const TicketTapeCuttingLine* line) {
        return line
               && (!onActivePageOnly
                   || (api->IsPosOnCurrentActivePage(line->Edge.AdjCell1())
                       && api->IsPosOnCurrentActivePage(line->Edge.AdjCell2())));
    };
    for (TicketTape* tape : _ticketTapes) {
        TicketTapeCuttingLine* left = counts(tape->LeftmostAvailableCuttingLine) ? tape->LeftmostAvailableCuttingLine
                                                                                  : nullptr;
        TicketTapeCuttingLine* right = counts(tape->RightmostAvailableCuttingLine)
                                           ? tape->RightmostAvailableCuttingLine
                                           : nullptr;
        // The draw is made even when both ends are the tape's last line, so
        // the randomizer's stream does not depend on it.
        if (left && right)
            return api->Random().ChooseOneOf(left, right, 0.5f);
        if (left)
            return left;
        if (right)
            return right;
    }
    return nullptr;
}

// Measures the flight in cells and turns it into milliseconds with a random factor from 0.9 to
// 1.1. The minimum applies to the flight alone and the extra time is added afterwards, so the
// result is never below the sum of the two constants.
int TicketMech::GetScissorsTransferDuration(ScissorsTile& scissors, const TicketTapeCuttingLine& line)
{
    api->RefreshTilePos(scissors);
    // The half cells take both points to centres; the line's column gets none, as it is a boundary
    // between cells. From a tile at row 5, column 2 to a line centred on row 3, column 4, the
    // steps are 3.5 - 5.5 = -2 and 4 - 2.5 = 1.5, a distance of 2.5.
    const float dRow = line.Edge.CenterPoint().row + 0.5f - (scissors.Pos().row + 0.5f);
    const float dCol = line.Edge.CenterPoint().col - (scissors.Pos().col + 0.5f);
    const float dist = Match3Core::M3Math::Sqrt(dRow * dRow + dCol * dCol);
    const int fly = ReceiverFlight::Duration(dist, SCISSORS_TRANSFER_COEFS, api->Random().GetFloat(0.9f, 1.1f));
    return std::max(fly, SCISSORS_TRANSFER_MIN_FLY_DURATION) + SCISSORS_TRANSFER_EXTRA_DURATION;
}

// The instability is released only once the cut has started or the line is queued.
void TicketMech::FinishScissorsTransferProcess(TicketTapeCuttingLine& line)
{
    listeners.Notify(&ITicketMechListener::OnScissorsTransferringFinished, line);
    if (!TryStartTicketTapeCut(line))
        _deferredCuttingLines.push_back(&line);
    _scissors.instability.Remove(*this);
}

// Returns false without changing anything when the line frees no ticket at this moment, which lets
// the caller try the same line again later. Otherwise the tickets are marked before the listeners
// hear of the cut.
bool TicketMech::TryStartTicketTapeCut(TicketTapeCuttingLine& line)
{
    const int now = api->LevelRoundPassedTime();
    const auto [left, right] = line.ParentTape.GetCutTickets(line, now);
    if (!left && !right)
        return false;
    if (left)
        left->cutStarted = true;
    if (right)
        right->cutStarted = true;
    line.cutStartTime = now;
    // The delayed action below reads the freed tickets back from the line.
    line.leftCutTicket = left;
    line.rightCutTicket = right;
    listeners.Notify(&ITicketMechListener::OnTicketTapeCutStart, line, left, right);
    api->ScheduleAction(CUT_APPLY_DELAY, [this, target = &line] {
        target->ParentTape.ApplyCut(*target, *api);
        OnTicketTapeCut(*target, target->leftCutTicket, target->rightCutTicket);
    });
    // Each started cut brings one more pass over the deferred lines. A deferred cut that starts
    // schedules the next pass in turn, so a queue drains step by step.
    api->ScheduleAction(TicketTape::TICKET_CUT_DELAY, [this] { TryStartDeferredCuts(); });
    return true;
}

// Goes from the oldest line to the newest. A line that still frees nothing keeps its place, and a
// cut started early in the pass can affect what later lines find, as its tickets are already
// marked.
void TicketMech::TryStartDeferredCuts()
{
    for (auto it = _deferredCuttingLines.begin(); it != _deferredCuttingLines.end();)
        it = TryStartTicketTapeCut(**it) ? _deferredCuttingLines.erase(it) : it + 1;
}

// Runs after the cut has been applied to the tape: listeners first, then the goal, then the
// matches.
void TicketMech::OnTicketTapeCut(TicketTapeCuttingLine& line, TicketTapeTicket* left, TicketTapeTicket* right)
{
    listeners.Notify(&ITicketMechListener::OnTicketTapeCutFinish, line, left, right);
    TicketTape& tape = line.ParentTape;
    // Only the pointer leaves the playing list. The tape itself lives on in _levelTapes, so the
    // line and tickets used below stay valid.
    if (tape.IsOutOfTickets())
        _ticketTapes.erase(std::remove(_ticketTapes.begin(), _ticketTapes.end(), &tape), _ticketTapes.end());
    // The goal counts tickets, not cuts: a cut that frees both sides adds 2, one that frees a
    // single side adds 1.
    if (_goalMech) {
        if (left)
            _goalMech->TryIncrementGoalCount(*this, 1, 0);
        if (right)
            _goalMech->TryIncrementGoalCount(*this, 1, 0);
    }
    // The cell has just lost its ticket, so its tile is looked at again for a match.
    if (_matchMech) {
        if (left)
            _matchMech->RecheckMatchAtCell(left->Cell);
        if (right)
            _matchMech->RecheckMatchAtCell(right->Cell);
    }
}

// ---- answers to others ----

void TicketMech::ReactOnCellHit(BoardCell& targetCell, Hit& hit)
{
    // A ticket ends any hit on its cell, whatever the strength; tickets go by cuts instead.
    if (HasTicketAtCell(targetCell))
        hit.Stop();
}

bool TicketMech::AllowsShuffleForTile(Tile& targetTile)
{
    // A tile not fixed in a cell cannot lie under a ticket, so it may be shuffled.
    return !targetTile.fixedCell || !HasTicketAtCell(*targetTile.fixedCell);
}

bool TicketMech::WillDamageHindranceOnStrongCellHit(BoardCell& targetCell)
{
    // The owner is compared before the cast, so tiles of other mechs are turned down cheaply.
    return targetCell.fixedTile && targetCell.fixedTile->ParentMech() == this
           && dynamic_cast<ScissorsTile*>(targetCell.fixedTile);
}

IMultiCellObject* TicketMech::GetMultiCellObjectAtCell(BoardCell& cell)
{
    // The whole tape answers for each of its ticket cells; a cell without a ticket gives null.
    return cell.ticket ? &cell.ticket->ParentTape : nullptr;
}

void TicketMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (HasTicketAtCell(cell))
        layers.push_back({Name(), 1});
}

// Holds the page back while scissors or tickets would be left behind, then asks the tile
// generators. A ticket in the overlap of both pages does not hold it: going from columns 0-8 to
// columns 4-12, a ticket in column 2 blocks the switch and one in column 6 does not.
bool TicketMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                            const Match3Core::GridRect& currentPageArea,
                                                            const Match3Core::GridRect& nextPageArea)
{
    if (_scissors.AnyTileLeftBehindByPageSwitch(currentPageArea, nextPageArea))
        return false;
    for (const TicketTape* tape : _ticketTapes)
        for (const TicketTapeTicket* ticket : tape->EnumerateTickets())
            if (currentPageArea.HasCell(ticket->Cell.Pos()) && !nextPageArea.HasCell(ticket->Cell.Pos()))
                return false;
    return api->AllowsProgressionPageSwitchByTileGenerators(Id(), currentPageArea, nextPageArea);
}

// Looks the goal up afresh instead of using the stored one, and gives no value if there is no goal
// mech or no such goal.
std::optional<Match3Core::M3CountRelation> TicketMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

BoardCell* TicketMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    return _scissors.FirstStrongHitTargetCell(_hitMech);
}

// Marks where a jet could help the tapes along, which means hitting scissors. Scissors under a
// ticket are passed over, because ReactOnCellHit stops hits on their cell.
void TicketMech::MarkTapeRemoval(IJetHitCellMarker& marker, bool withSearch)
{
    for (ScissorsTile* scissors : _scissors.tiles)
        if (!scissors->fixedCell || !HasTicketAtCell(*scissors->fixedCell))
            JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, *api, *scissors, 1);
    // Scissors yet to appear count as well; cells that may uncover a tile slot are added only when
    // the caller asks for the search.
    api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), Id(), false);
    if (withSearch)
        api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
}

} // namespace Norvellan::Match3
