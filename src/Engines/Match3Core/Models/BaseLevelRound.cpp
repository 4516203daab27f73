/*
 * Runs one level round: it owns the mechs, ties them to a shared timeline and mech API, and takes
 * them through loading, event timing, state saving and teardown. Mechs are made from the engine's
 * descriptors, loaded with the board mech first, post-loaded in repeated passes and then started
 * in sorted order. Load demands an empty mech list, so Clear has to come between two loads. The
 * replay controller acts before the level is read, because playback changes the level. Type lookup
 * tables outlive a load and are reused when the next one makes the same mech classes in the same
 * order.
 */
#include "Engines/Match3Core/Models/BaseLevelRound.h"
#include "Engines/Match3Core/Models/BaseLevelRoundStamps.h"

#include "Core/Log.h"
#include "Engines/Match3Core/Models/BaseLevelLoadingResultCode.h"
#include "Engines/Match3Core/Models/BaseLevelRoundState.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/BaseMechApi.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Models/Mechs/Input/IBaseInputMech.h"
#include "Engines/Match3Core/Replays/BaseReplay.h"
#include "Engines/Match3Core/Replays/BaseReplayController.h"
#include "Engines/Match3Core/Replays/BaseReplayEncoder.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace Norvellan::Match3Core {

BaseLevelRound::BaseLevelRound(std::unique_ptr<BaseMechApi> mechApi)
    : _mechApi(std::move(mechApi)), _castAnswers(INITIAL_CAST_ANSWERS), _typeRows(INITIAL_TYPE_ROWS)
{
    if (!_mechApi)
        throw M3Exception(*this, "mech api required!");
    // The timeline is handed over before Init, so the API already has it when it initialises
    // against this round.
    _mechApi->SetTimeLine(_timeLine);
    _mechApi->Init(*this);
    _replayController = std::make_unique<BaseReplayController>(*this);
}

BaseLevelRound::~BaseLevelRound()
{
    if (_mechs.empty())
        return;
    // An exception leaving a destructor would end the program, so a failing teardown is logged and
    // goes no further.
    try {
        Clear();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

int BaseLevelRound::Load(BaseLevel& level)
{
    if (!_mechs.empty())
        throw M3Exception(*this, "loading failed because round is not clear!");
    // In playback this puts the replay's seed and tuning into the level first.
    _replayController->Load(level);
    // Read only after the replay controller has seen the level; read earlier, a playback would run
    // with the level's own seed instead of the recorded one.
    _randomSeed = level.RandomSeed();
    _mechApi->Random().SetSeed(_randomSeed);
    _nextRegularUpdatesTimeStamp = UPDATE_STEP_TIME;

    // Any code but OK leaves at once, with no input mech set and nothing started. Mechs made by
    // then stay in the list, so Clear is needed before another Load.
    const int code = LoadLevel(level);
    if (code != BaseLevelLoadingResultCode::OK)
        return code;

    _inputMech = FindMech<IBaseInputMech>();
    if (!_inputMech)
        throw M3Exception(*this, "mech of IBaseInputMech type required!");
    CollectMechsOfType(_updatableMechs);
    _awakeUpdatableMechCount = 0;
    // Each updatable mech gets a pointer to the round's shared counter, which is seeded here with
    // those awake now. With three mechs of which two need updates it starts at 2. Clear takes the
    // pointers back.
    for (IUpdatableMech* mech : _updatableMechs) {
        mech->_awakeCount = &_awakeUpdatableMechCount;
        _awakeUpdatableMechCount += mech->NeedsRegularUpdate() ? 1 : 0;
    }

    _replayController->Start();
    _mechApi->Start();
    // Kept between loads, as the lists above: a reloaded round starts its
    // mechs without allocating.
    std::vector<BaseMech*>& startOrder = _startOrder;
    startOrder.clear();
    for (const auto& mech : _mechs)
        startOrder.push_back(mech.get());
    BaseMech::SortForStart(startOrder);
    for (BaseMech* mech : startOrder)
        mech->Start();
    // These are plain pointers to mechs owned by _mechs; emptying the list keeps its capacity but
    // leaves none behind to dangle after Clear.
    startOrder.clear();
    return BaseLevelLoadingResultCode::OK;
}

void BaseLevelRound::Update(int deltaTime)
{
    // No watch: the loop is built without one.
    RunStamps(deltaTime, 0, static_cast<const BaseLevelRoundNoWatch*>(nullptr));
}

// The earliest of three sources: timeline tasks, regular updates while some mech needs them, and
// recorded actions during playback. With a task at 120, a regular update at 100 and no playback,
// the answer is 100.
int BaseLevelRound::NextEventTimeStamp() const
{
    const int taskStamp = _timeLine.GetNearestTaskTimeStamp();
    const int regularStamp = AnyMechNeedsRegularUpdate() ? _nextRegularUpdatesTimeStamp : NO_EVENT_TIME_STAMP;
    const int actionStamp = _replayController->IsPlaybackMode() ? NearestPlaybackActionTimeStamp() : NO_EVENT_TIME_STAMP;
    return std::min(taskStamp, std::min(regularStamp, actionStamp));
}

// The order matters: mechs are disposed while the API and the other mechs still exist, then the
// API is cleared, and only then are the mechs destroyed. The saved way back goes too, since its
// records belong to this load's mechs.
void BaseLevelRound::Clear()
{
    ++_clearGeneration;
    _replayController->Clear();
    _timeLine.Clear();
    for (const auto& mech : _mechs)
        mech->Dispose();
    _inputMech = nullptr;
    // The API returns its remaining tiles while their mechs still exist.
    _mechApi->Clear();
    // Has to precede the destruction of the mechs, because this list points into objects that
    // _mechs owns.
    for (IUpdatableMech* mech : _updatableMechs)
        mech->_awakeCount = nullptr;
    _stateBeforeLoad.reset();
    {
        const MechBlocks::Scope keptBlocks(_mechBlocks);
        _mechs.clear();
    }
    _foundMechs.Clear();
    _typeRowsValid = false;
    _updatableMechs.clear();
    _awakeUpdatableMechCount = 0;
}

// Returns false for a null action, and also before a load has found the input mech or after Clear
// has dropped it.
bool BaseLevelRound::TryTriggerInputAction(std::shared_ptr<BaseInputAction> action)
{
    if (!_inputMech || !action)
        return false;
    return _inputMech->TryTriggerAction(std::move(action));
}

bool BaseLevelRound::HasMech(int mechId) const
{
    return std::any_of(_mechs.begin(), _mechs.end(), [mechId](const auto& mech) { return mech->Id() == mechId; });
}

namespace {

// Adds an entry to an open-addressed table of a power-of-two size that is
// kept at most half full, doubling it first when the entry would pass that.
template <class TEntry, class TSlotOf, class TIsFree>
TEntry& AddToHalfFreeTable(std::vector<TEntry>& table, std::size_t& count, const TEntry& entry, TSlotOf slotOf,
                           TIsFree isFree)
{
    // With 8 slots, a fourth entry still fits (2 * 4 is not above 8), while a fifth gives 10 and
    // doubles the table to 16. The starting size must be a nonzero power of two, or the mask below
    // fails.
    if (2 * (count + 1) > table.size()) {
        // After the swap the table is the new, empty one and the old entries are in previous.
        // Re-adding them cannot grow it again, as they fill at most a quarter of the doubled size.
        std::vector<TEntry> previous(2 * table.size());
        previous.swap(table);
        count = 0;
        for (const TEntry& kept : previous)
            if (!isFree(kept))
                AddToHalfFreeTable(table, count, kept, slotOf, isFree);
    }
    // Linear probing: a taken slot 7 of 8 wraps round to slot 0. The search ends because at least
    // half the slots are free. Keys are not compared, so adding one twice would occupy two slots.
    const std::size_t mask = table.size() - 1;
    std::size_t slot = slotOf(entry) & mask;
    while (!isFree(table[slot]))
        slot = (slot + 1) & mask;
    table[slot] = entry;
    ++count;
    // The reference holds only until a later addition makes the table grow.
    return table[slot];
}

// Composed on the stack: a load logs this for a mech that waits for the
// others (the painter, on every load), mostly with nobody to read it.
void LogPostLoadSkipped(std::string_view name)
{
    static constexpr std::string_view PREFIX = "Post Load skipped for mech: ";
    std::array<char, 128> text;
    // The prefix takes 28 characters, so names of up to 100 fit the buffer; longer ones are joined
    // in a string. The buffer starts uninitialised, hence the explicit length when logging.
    if (PREFIX.size() + name.size() > text.size()) {
        Engine::Log::Info(std::string(PREFIX) + std::string(name));
        return;
    }
    std::copy(PREFIX.begin(), PREFIX.end(), text.begin());
    std::copy(name.begin(), name.end(), text.begin() + static_cast<std::ptrdiff_t>(PREFIX.size()));
    Engine::Log::Info(std::string_view(text.data(), PREFIX.size() + name.size()));
}

} // namespace

// A null mechClass marks a free slot, so an answer must carry a class or its slot would count as
// empty.
void BaseLevelRound::AddCastAnswer(const CastAnswer& answer) const
{
    AddToHalfFreeTable(
        _castAnswers, _castAnswerCount, answer,
        [](const CastAnswer& entry) { return CastSlot(entry.mechClass, entry.target); },
        [](const CastAnswer& entry) { return entry.mechClass == nullptr; });
}

const BaseLevelRound::TypeRow& BaseLevelRound::AddTypeRow(const TypeRow& row) const
{
    return AddToHalfFreeTable(
        _typeRows, _typeRowCount, row, [](const TypeRow& entry) { return TypeRowSlot(entry.target); },
        [](const TypeRow& entry) { return entry.target == nullptr; });
}

void BaseLevelRound::ValidateTypeRows()
{
    // Compares the dynamic class of each mech, position by position, with the classes the rows
    // were built for. Comparing type_info addresses can at worst report a difference for equal
    // classes, which merely costs a rebuild.
    const bool sameClasses = _typeRowClasses.size() == _mechs.size()
        && std::equal(_mechs.begin(), _mechs.end(), _typeRowClasses.begin(),
                      [](const std::unique_ptr<BaseMech>& mech, const std::type_info* mechClass) {
                          const BaseMech& made = *mech;
                          return &typeid(made) == mechClass;
                      });
    if (!sameClasses) {
        // Resets the slots without shrinking the table, so the capacity it has grown to is kept.
        std::fill(_typeRows.begin(), _typeRows.end(), TypeRow{});
        _typeRowCount = 0;
        _typeRowEntries.clear();
        _typeRowClasses.clear();
        for (const auto& mech : _mechs) {
            const BaseMech& made = *mech;
            _typeRowClasses.push_back(&typeid(made));
        }
    }
    _typeRowsValid = true;
}

void BaseLevelRound::CreateMechs(BaseLevel& level)
{
    // The rows stay invalid while the mech list is growing; ValidateTypeRows turns them on again
    // once it is complete.
    _typeRowsValid = false;
    const MechBlocks::Scope keptBlocks(_mechBlocks);
    for (const BaseMechDescriptor* descriptor : BaseM3::Get().Mechs()) {
        if (!level.IncludesMech(*descriptor))
            continue;
        std::unique_ptr<BaseMech> mech = descriptor->CreateMech();
        // A descriptor whose rules are not built yet makes no mech.
        if (!mech)
            continue;
        // Init runs before the mech joins the list, so a mech cannot find itself there yet, and
        // one whose Init throws is destroyed on the way out.
        mech->Init(*descriptor, _mechApi.get());
        _mechs.push_back(std::move(mech));
        _foundMechs.Clear();
    }
    ValidateTypeRows();
}

void BaseLevelRound::LoadMechs(BaseLevel& level, BaseMech& boardMech)
{
    // The board loads ahead of the rest, so the other mechs can rely on it in their own Load; the
    // loop then skips it to avoid loading it twice.
    boardMech.Load(level);
    for (const auto& mech : _mechs)
        if (mech.get() != &boardMech)
            mech->Load(level);
}

// Repeats passes so that a mech can wait for others. If A needs C, the first pass finishes B and C
// and leaves 1, and the second finishes A. An empty list is OK at once.
int BaseLevelRound::RunPostLoadPasses(BaseLevel& level)
{
    int left = static_cast<int>(_mechs.size());
    for (int pass = 0; pass < MAX_POST_LOAD_PASSES; ++pass) {
        if (left <= 0)
            return BaseLevelLoadingResultCode::OK;
        Engine::Log::Info("Post Load Loop start...");
        for (const auto& mech : _mechs) {
            if (mech->isPostLoaded)
                continue;
            const int result = mech->TryPostLoad(level);
            if (result == BaseLevelLoadingResultCode::NOT_READY) {
                LogPostLoadSkipped(mech->Name());
            } else if (result == BaseLevelLoadingResultCode::OK) {
                mech->isPostLoaded = true;
                --left;
            } else {
                // Any other code aborts the whole post-load and reaches the caller unchanged;
                // mechs already done keep their flag.
                return result;
            }
        }
    }
    // Success in the last allowed pass counts as success.
    return left <= 0 ? BaseLevelLoadingResultCode::OK : BaseLevelLoadingResultCode::INFINITE_POST_LOAD_LOOP_DETECTED;
}

int BaseLevelRound::NearestPlaybackActionTimeStamp() const
{
    return _replayController->GetNearestPlaybackActionTimeStamp();
}

void BaseLevelRound::TriggerNearestPlaybackActions()
{
    _replayController->TriggerNearestPlaybackActions();
}

void BaseLevelRound::GetReplay(BaseReplay& outputReplay) const
{
    _replayController->GetReplay(outputReplay);
}

std::unique_ptr<BaseReplay> BaseLevelRound::GetReplay() const
{
    std::unique_ptr<BaseReplay> replay = BaseM3::Get().CreateReplay();
    if (!replay)
        throw M3Exception(*this, "replays are not supported by this engine!");
    GetReplay(*replay);
    return replay;
}

std::string BaseLevelRound::GetEncodedReplay() const
{
    return BaseM3::Get().ReplayEncoder().EncodeReplay(*GetReplay());
}

std::string BaseLevelRound::GetReplayDebugInfo() const
{
    return GetReplay()->GetDebugInfo();
}

bool BaseLevelRound::IsReplayPlaybackMode() const
{
    return _replayController->IsPlaybackMode();
}

std::unique_ptr<BaseLevelRoundState> BaseLevelRound::CreateState()
{
    if (!BaseM3::Get().RoundStatesSupported())
        throw std::runtime_error("States are not supported by this engine!");
    return PerformCreateState(_mechs, *_mechApi);
}

std::unique_ptr<BaseLevelRoundState> BaseLevelRound::PerformCreateState(
    const std::vector<std::unique_ptr<BaseMech>>& mechs, BaseMechApi& api)
{
    return std::make_unique<BaseLevelRoundState>(mechs, api);
}

bool BaseLevelRound::SaveStateAllowed() const
{
    // A state can be taken only from a loaded round whose timeline has no pending tasks.
    return _inputMech != nullptr && !_timeLine.HasTasks();
}

bool BaseLevelRound::LoadStateAllowed() const
{
    return _inputMech != nullptr && !_timeLine.HasTasks();
}

void BaseLevelRound::CheckStateFits(const BaseLevelRoundState& state) const
{
    if (!_inputMech)
        throw M3Exception(*this, "operation is not allowed now!");
    // A record of another load would be read out of bounds.
    if (!state.api || state.mechs.size() != _mechs.size())
        throw M3Exception(*this, "state does not fit the round!");
}

void BaseLevelRound::SaveState(BaseLevelRoundState& state)
{
    CheckStateFits(state);
    state.nextRegularUpdatesTimeStamp = _nextRegularUpdatesTimeStamp;
    _timeLine.SaveState(state);
    try {
        _mechApi->SaveState(*state.api);
        // Records match mechs by index; an empty entry means that mech has nothing to save.
        for (std::size_t i = 0; i < _mechs.size(); ++i)
            if (state.mechs[i])
                _mechs[i]->SaveState(*state.mechs[i]);
        PerformSaveState(state);
    } catch (...) {
        // The API's cleanup runs on failure as well as on success, before the error goes on to the
        // caller.
        _mechApi->CleanupAfterSaveState();
        throw;
    }
    _mechApi->CleanupAfterSaveState();
}

void BaseLevelRound::LoadState(BaseLevelRoundState& state)
{
    CheckStateFits(state);
    // The way back. The timeline refuses here, while nothing of the round has
    // been touched.
    if (!_stateBeforeLoad)
        _stateBeforeLoad = PerformCreateState(_mechs, *_mechApi);
    // The backup object is created once per load and overwritten by every later LoadState.
    SaveState(*_stateBeforeLoad);
    try {
        ApplyState(state);
    } catch (...) {
        // The round's own record, taken a moment ago, fits. Should a mech
        // fail on that too, its fault is the one that goes on.
        ApplyState(*_stateBeforeLoad);
        throw;
    }
}

void BaseLevelRound::ApplyState(BaseLevelRoundState& state)
{
    // The timeline comes first and outside the try: if it throws, neither the API nor a mech has
    // been changed, and there is nothing to clean up.
    _timeLine.LoadState(state);
    _nextRegularUpdatesTimeStamp = state.nextRegularUpdatesTimeStamp;
    try {
        _mechApi->LoadState(*state.api);
        for (std::size_t i = 0; i < _mechs.size(); ++i)
            if (state.mechs[i])
                _mechs[i]->LoadState(*state.mechs[i]);
        PerformLoadState(state);
    } catch (...) {
        _mechApi->CleanupAfterLoadState(*state.api);
        throw;
    }
    _mechApi->CleanupAfterLoadState(*state.api);
}

} // namespace Norvellan::Match3Core
