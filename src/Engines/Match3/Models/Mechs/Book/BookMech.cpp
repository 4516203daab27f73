/*
 * Runs the bookcases and the books that fill them, from level load to the removal of full
 * bookcases. A strong hit reserves an empty slot at once, a scheduled action fills it when the
 * flight ends, and the landing that completes a bookcase schedules its removal in two further
 * steps. _levelBookcases owns the bookcases until Dispose, while _bookcases lists the standing
 * ones in target order. Scheduled actions and saved states can therefore hold plain pointers to
 * bookcases that have since been removed.
 */
#include "Engines/Match3/Models/Mechs/Book/BookMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Book/BookMechState.h"
#include "Engines/Match3/Models/Mechs/Book/BookTileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Book/IBookMechListener.h"
#include "Engines/Match3/Models/Mechs/Book/Levels/BookLevelMech.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Math.h"

#include <algorithm>

namespace Norvellan::Match3 {

// Each colour's source asks the same test of the mech, so the creation limits are shared and not
// kept per colour.
bool BookTileGenerationSource::IsEnabledForGeneratorMech(bool checkCreationAllowed)
{
    return _mech.TestGenerationSourceIsEnabled(checkCreationAllowed);
}

Tile& BookTileGenerationSource::CreateTile()
{
    return _mech.GetTileForGenerationSource(_colorId);
}

Bookcase::Slot::Slot(Bookcase& parentBookcase, int index, bool preFilled)
    : ParentBookcase(parentBookcase), Index(index), State(preFilled ? SlotState::Filled : SlotState::Empty)
{
    // Slots run left to right, then down, each one cell high. A bookcase 3 cells wide has 5 slots
    // per row, each 0.6 wide, so index 7 falls in row 1, column 2, and its centre lies 1.5 rows
    // and 1.5 columns from the top left corner.
    const int cols = parentBookcase.SlotColCount();
    const Match3Core::GridNode topLeft = parentBookcase.Rect.TopLeftNode();
    CenterPoint
        = {static_cast<float>(topLeft.row) + static_cast<float>(index / cols) + 0.5f,
           static_cast<float>(topLeft.col) + parentBookcase.SlotWidth() * (static_cast<float>(index % cols) + 0.5f)};
}

// Receiving is neither empty nor filled: the slot is not picked for another book, and it does not
// yet count towards a complete bookcase.
void Bookcase::Slot::SetReceivingState(int bookColorId)
{
    State = SlotState::Receiving;
    BookColorId = bookColorId;
}

void Bookcase::Slot::SetFilledState(int bookColorId)
{
    State = SlotState::Filled;
    BookColorId = bookColorId;
}

void Bookcase::Slot::LoadState(const SlotSaveState& state)
{
    State = state.state;
    BookColorId = state.bookColorId;
}

Bookcase::Bookcase(const BookLevelMech::Bookcase& levelBookcase, MechApi& api, int idx)
    : idx(idx), Rect(levelBookcase.Rect), _groupId(levelBookcase.GroupId), _slotColCount(2 * Rect.colCount - 1),
      _slotWidth(static_cast<float>(Rect.colCount) / static_cast<float>(2 * Rect.colCount - 1))
{
    // Positions without a board cell are skipped, so Cells can be shorter than the rectangle's
    // area, while the slot count still follows the whole rectangle.
    for (int row = Rect.TopRow(); row < Rect.BottomRow(); ++row)
        for (int col = Rect.LeftCol(); col < Rect.RightCol(); ++col)
            if (BoardCell* cell = api.GetBoardCell({row, col}))
                Cells.push_back(cell);
    const int slotCount = GetBookcaseSlotCountByRect(Rect);
    // A slot's constructor reads this bookcase's rectangle, column count and slot width, which are
    // set by now. The first BookCount slots start filled, so the filled ones form an unbroken run
    // from index 0.
    for (int i = 0; i < slotCount; ++i)
        Slots.push_back(std::make_unique<Slot>(*this, i, i < levelBookcase.BookCount));
    for (BoardCell* cell : Cells)
        cell->bookcase = this;
}

void Bookcase::PostLoad(const std::vector<int>& colorIds, Match3Core::M3Randomizer& random)
{
    for (const auto& slot : Slots) {
        // Prefilled slots come first, so the first one in another state ends the run. Each filled
        // slot costs one draw of the randomizer.
        if (slot->State != SlotState::Filled)
            break;
        slot->BookColorId = random.ChooseFromList(colorIds);
    }
}

void Bookcase::OnRemove()
{
    // A cell that has come to refer to another bookcase is left alone.
    for (BoardCell* cell : Cells)
        if (cell->bookcase == this)
            cell->bookcase = nullptr;
}

bool Bookcase::IsComplete() const
{
    return std::all_of(Slots.begin(), Slots.end(), [](const auto& slot) { return slot->State == SlotState::Filled; });
}

// Slots awaiting a book in flight are left out: 2 filled, 1 receiving and 3 empty give 3.
int Bookcase::GetEmptySlotCount() const
{
    return static_cast<int>(
        std::count_if(Slots.begin(), Slots.end(), [](const auto& slot) { return slot->State == SlotState::Empty; }));
}

Bookcase::Slot* Bookcase::GetFirstEmptySlot()
{
    for (const auto& slot : Slots)
        if (slot->State == SlotState::Empty)
            return slot.get();
    return nullptr;
}

void Bookcase::SaveState(std::vector<SlotSaveState>& states) const
{
    states.resize(Slots.size());
    for (std::size_t i = 0; i < Slots.size(); ++i)
        Slots[i]->SaveState(states[i]);
}

void Bookcase::LoadState(const std::vector<SlotSaveState>& states)
{
    // Stops at the end of the shorter list; slots without a saved entry keep their present state.
    for (std::size_t i = 0; i < Slots.size() && i < states.size(); ++i)
        Slots[i]->LoadState(states[i]);
}

// The sources are made once per colour and live as long as the mech; Dispose leaves them in place.
BookMech::BookMech()
{
    for (const int colorId : Match3Core::BaseM3::Get().ColorIds())
        _tileGenerationSourcesByColorId[colorId] = std::make_unique<BookTileGenerationSource>(*this, colorId);
}

// Defined here because the header only forward declares BookTileGenerationSource, and destroying
// the map of unique_ptr needs the complete type.
BookMech::~BookMech() = default;

void BookMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();
    const auto& levelMech = level.GetMech<BookLevelMech>(Id());
    for (const BookLevelMech::Bookcase& levelBookcase : levelMech.Bookcases) {
        // The size is taken before the element is added, so the first bookcase gets idx 0 and idx
        // equals the position in _levelBookcases.
        auto& bookcase = _levelBookcases.emplace_back(
            std::make_unique<Bookcase>(levelBookcase, *api, static_cast<int>(_levelBookcases.size())));
        _bookcases.push_back(bookcase.get());
    }
    // Only the pointer list is put in target order; the owning list stays in idx order.
    ReceiverGroupOrder::Order(_bookcases, api->Random());
    int emptySlots = 0;
    for (const Bookcase* bookcase : _bookcases)
        emptySlots += bookcase->GetEmptySlotCount();
    // The receiver gets its limits before the level's own books are created through it below.
    _receiver.Load(*api, levelMech.MaxBooksOnBoard, emptySlots);
    for (const BookLevelMech::Book& book : levelMech.Books)
        api->LoadTileInCell(_receiver.CreateTile(this, true, book.ColorId.has_value(), book.ColorId.value_or(0)),
                            book.Pos);
}

int BookMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    // Nothing has been changed or drawn from the randomizer yet, so the call can be repeated after
    // NOT_READY.
    if (!api->TestTileGeneratingMechsArePostLoaded())
        return LevelLoadingResultCode::NOT_READY;
    if (const auto* generatorMech = api->FindMech<GeneratorMech>())
        for (Bookcase* bookcase : _bookcases)
            bookcase->PostLoad(generatorMech->GeneratableColorIds(), api->Random());
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    // Fails when the books already created exceed the total, for example 11 against 10; equal
    // counts pass.
    if (TileCreationProgress().TotalCount < TileCreationProgress().CurrentCount)
        return LevelLoadingResultCode::TOO_MANY_BOOKS;
    // Removal is set off by a landing, and a bookcase that starts full has no slot left for one.
    if (std::any_of(_bookcases.begin(), _bookcases.end(),
                    [](const Bookcase* bookcase) { return bookcase->IsComplete(); }))
        return LevelLoadingResultCode::BOOKCASE_COMPLETE_ON_START;
    _receiver.PostLoad();
    return BaseApiMech::TryPostLoad(level);
}

void BookMech::Dispose()
{
    _receiver.Dispose();
    // The plain pointers go before their owners, so the list never refers to destroyed bookcases.
    _bookcases.clear();
    _levelBookcases.clear();
    _goalMech = nullptr;
    _hitMech = nullptr;
    _mainGoal = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> BookMech::CreateState()
{
    auto state = std::make_unique<BookMechState>();
    // One entry per bookcase of the level, removed ones too: an entry is keyed by idx.
    state->bookcaseStatesByIdx.resize(_levelBookcases.size());
    for (const auto& bookcase : _levelBookcases)
        state->bookcaseStatesByIdx[static_cast<std::size_t>(bookcase->idx)].slotStates.resize(bookcase->Slots.size());
    return state;
}

void BookMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<BookMechState>(*this, state);
    _receiver.SaveState(typed.books, typed.tileCreationProgress, typed.activePageTileCountBalanceHelper);
    typed.bookcases = _bookcases;
    typed.bookcaseStatesByIdx.resize(_levelBookcases.size());
    // Removed bookcases write nothing, so their entries may hold old content; LoadState reads only
    // the entries of bookcases in the saved list.
    for (const Bookcase* bookcase : _bookcases)
        bookcase->SaveState(typed.bookcaseStatesByIdx[static_cast<std::size_t>(bookcase->idx)].slotStates);
}

void BookMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<BookMechState>(*this, state);
    _receiver.LoadState(typed.books, typed.tileCreationProgress, typed.activePageTileCountBalanceHelper);
    // This can bring back a bookcase removed since the save, which works because _levelBookcases
    // still owns it. The cells' own bookcase pointers return with the board cells' saved fields,
    // not here.
    _bookcases = typed.bookcases;
    for (Bookcase* bookcase : _bookcases)
        bookcase->LoadState(typed.bookcaseStatesByIdx.at(static_cast<std::size_t>(bookcase->idx)).slotStates);
}

bool BookMech::TestGenerationSourceIsEnabled(bool checkCreationAllowed) const
{
    return _receiver.TestGenerationSourceIsEnabled(checkCreationAllowed, _mainGoal);
}

TileGenerationSource* BookMech::GetOwnTileGenerationSource(int ownTileVariantSubId)
{
    // A sub id that is not one of the colour ids known at construction gives null.
    const auto found = _tileGenerationSourcesByColorId.find(ownTileVariantSubId);
    return found == _tileGenerationSourcesByColorId.end() ? nullptr : found->second.get();
}

void BookMech::MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile)
{
    TileReceiverKit<BookTile>::MarkOwnTileRemovalFromCell(marker, ownTile, _hitMech);
}

void BookMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    auto* book = dynamic_cast<BookTile*>(&targetOwnTile);
    if (book && !hit.IsHypo() && hit.Strength() == HitStrength::Strong)
        KillBook(*book);
}

void BookMech::KillBook(BookTile& book)
{
    // No slot left (the bookcases were removed by the progression in a round
    // without their goal): the book goes where it stands.
    if (Bookcase::Slot* slot = GetNextTargetSlot()) {
        // Instability is added once per flight and removed once, at the landing or, for a
        // completed bookcase, one step later. Reserving the slot now, not at the landing, sends a
        // second book hit during this flight to a different slot.
        _receiver.instability.Add();
        slot->SetReceivingState(book.ColorId());
        const int duration = GetBookTransferDuration(book, *slot);
        listeners.Notify(&IBookMechListener::OnBookTransferringStarted, book, *slot, duration);
        // The captured slot outlives a removal of its bookcase, since removed bookcases stay owned
        // until Dispose.
        api->ScheduleAction(duration, [this, slot] { FinishBookTransferProcess(*slot); });
    }
    // Comes last because the duration and the listeners above still use the book.
    _receiver.KillSentTile(book);
}

Bookcase::Slot* BookMech::GetNextTargetSlot() const
{
    // A later bookcase gets a book only once the earlier ones have no empty slot left, counting
    // reserved slots as taken.
    for (Bookcase* bookcase : _bookcases)
        if (Bookcase::Slot* slot = bookcase->GetFirstEmptySlot())
            return slot;
    return nullptr;
}

int BookMech::GetBookTransferDuration(BookTile& book, const Bookcase::Slot& slot)
{
    api->RefreshTilePos(book);
    // Measured between centres, in cells: a book at row 4, column 5 has its centre at 4.5, 5.5,
    // and a slot centre at 1.5, 1.5 is 3 rows and 4 columns away, a distance of 5.
    const float dRow = slot.CenterPoint.row - (book.Pos().row + 0.5f);
    const float dCol = slot.CenterPoint.col - (book.Pos().col + 0.5f);
    const float dist = Match3Core::M3Math::Sqrt(dRow * dRow + dCol * dCol);
    // Each call draws from the round's randomizer, so an additional call would shift the random
    // results that follow.
    return ReceiverFlight::Duration(dist, {40.0f, 800.0f}, api->Random().GetFloat(0.95f, 1.05f));
}

void BookMech::FinishBookTransferProcess(Bookcase::Slot& slot)
{
    // The slot must be filled before IsComplete is asked below, or the last book would never
    // complete its bookcase.
    slot.SetFilledState(slot.BookColorId);
    listeners.Notify(&IBookMechListener::OnBookTransferringFinished, slot);
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
    Bookcase& bookcase = slot.ParentBookcase;
    // A bookcase may have been removed during the flight. The landing still counts for the goal,
    // but starts no removal. On this path the flight's instability ends here; otherwise it lasts
    // through the start delay.
    if (!bookcase.IsComplete() || !IsStanding(bookcase)) {
        _receiver.instability.Remove(*this);
        return;
    }
    api->ScheduleAction(REMOVAL_START_DELAY,
                        [this, target = &bookcase] { FinishBookLandingProcessAndStartBookcaseRemoval(*target); });
}

void BookMech::FinishBookLandingProcessAndStartBookcaseRemoval(Bookcase& bookcase)
{
    // A page switch may have removed it already (forced).
    if (IsStanding(bookcase)) {
        listeners.Notify(&IBookMechListener::OnBookcaseRemovalStarted, bookcase);
        api->ScheduleAction(REMOVAL_DELAY, [this, target = &bookcase] {
            // A forced removal can also fall within this second delay, so the test is repeated
            // before removing.
            if (IsStanding(*target))
                RemoveBookcase(*target, false);
        });
    }
    _receiver.instability.Remove(*this);
}

bool BookMech::IsStanding(const Bookcase& bookcase) const
{
    return std::find(_bookcases.begin(), _bookcases.end(), &bookcase) != _bookcases.end();
}

void BookMech::RemoveBookcase(Bookcase& bookcase, bool forced)
{
    // The bookcase must still be listed, as erasing the end iterator is undefined. Callers either
    // test IsStanding or take the bookcase from a cell, whose pointer is cleared on removal.
    _bookcases.erase(std::find(_bookcases.begin(), _bookcases.end(), &bookcase));
    // Has to precede the notice that the slots are free, or HasBlockingObjectAtCell would still
    // find the bookcase in these cells.
    bookcase.OnRemove();
    listeners.Notify(&IBookMechListener::OnBookcaseRemoved, bookcase, forced);
    api->AddCellsLock(bookcase.Cells);
    api->OnCellTileSlotsUnoccupied(bookcase.Cells);
    api->RemoveCellsLock(bookcase.Cells);
}

void BookMech::UnoccupyCellTileSlot(BoardCell& targetCell)
{
    Bookcase* bookcase = targetCell.bookcase;
    // Forces out a bookcase only if the round has no goal for it or if it is already full and
    // awaiting removal. Any other stays, and its cells remain occupied.
    if (bookcase && (!_mainGoal || bookcase->IsComplete()))
        RemoveBookcase(*bookcase, true);
}

bool BookMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                          const Match3Core::GridRect& currentPageArea,
                                                          const Match3Core::GridRect& nextPageArea)
{
    if (_receiver.AnyTileLeftBehindByPageSwitch(currentPageArea, nextPageArea))
        return false;
    // A single cell on the current page but not on the next is enough to refuse the switch; a
    // bookcase wholly within the next area does not hold it back.
    for (const Bookcase* bookcase : _bookcases)
        for (const BoardCell* cell : bookcase->Cells)
            if (currentPageArea.HasCell(cell->Pos()) && !nextPageArea.HasCell(cell->Pos()))
                return false;
    return api->AllowsProgressionPageSwitchByTileGenerators(Id(), currentPageArea, nextPageArea);
}

std::optional<Match3Core::M3CountRelation> BookMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    if (_mainGoal)
        return _mainGoal->Progress;
    return std::nullopt;
}

BoardCell* BookMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    return _receiver.FirstStrongHitTargetCell(_hitMech);
}

void BookMech::MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker)
{
    for (const Bookcase* bookcase : _bookcases)
        for (BoardCell* cell : bookcase->Cells)
            if (api->TestTileSlotIsVisible(*cell)) {
                // The marking takes no bookcase, so one visible cell is enough and further ones
                // would add nothing.
                MarkHarvesting(marker);
                return;
            }
}

bool BookMech::WillDamageHindranceOnStrongCellHit(BoardCell& targetCell)
{
    // Bookcases go by being filled, not by being hit, so only a hit on a cell whose fixed tile is
    // one of this mech's books counts.
    return targetCell.fixedTile && targetCell.fixedTile->ParentMech() == this
           && dynamic_cast<BookTile*>(targetCell.fixedTile);
}

IMultiCellObject* BookMech::GetMultiCellObjectAtCell(BoardCell& cell)
{
    return cell.bookcase;
}

void BookMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    // The layer count drops when a book takes off, not when it lands, because a reserved slot is
    // no longer empty.
    if (const Bookcase* bookcase = cell.bookcase)
        layers.push_back({Name(), bookcase->GetEmptySlotCount()});
}

bool BookMech::HasBookcaseAtCell(const BoardCell& cell) const
{
    return cell.bookcase != nullptr;
}

} // namespace Norvellan::Match3
