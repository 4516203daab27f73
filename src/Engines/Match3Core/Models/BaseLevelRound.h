#pragma once

#include "Core/Observers.h"
#include "Engines/Match3Core/Models/IBaseLevelRoundListener.h"
#include "Engines/Match3Core/Models/IUpdatableMech.h"
#include "Engines/Match3Core/Models/LevelRoundTimeLine.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Utils/M3FoundByType.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Norvellan::Match3Core {

class BaseInputAction;
class BaseLevel;
class BaseLevelRoundState;
class BaseMechApi;
class BaseReplay;
class BaseReplayController;
class IBaseInputMech;

// One play of one level. The round owns its mechs (from Load to Clear), its
// mech API and its timeline (for its whole life). Its time is a count of
// milliseconds that only Update advances; with the seeded randomizer and the
// input log this makes a round reproducible from its replay.
//
// Calling order: construct once, then any number of cycles of Load, Update
// and TryTriggerInputAction interleaved, Clear. A round keeps no global state,
// so rounds may run side by side on different threads.
class BaseLevelRound {
public:
    // The period of the regular updates, ms.
    static constexpr int UPDATE_STEP_TIME = 10;
    static constexpr int MAX_POST_LOAD_PASSES = 100;
    // The round time never passes this: Update stops the clock there, so no
    // stamp overflows or meets the "no event" value.
    static constexpr int MAX_PASSED_TIME = LevelRoundTimeLine::MAX_TIME_STAMP;
    static constexpr int NO_EVENT_TIME_STAMP = LevelRoundTimeLine::NO_TASK_TIME_STAMP;

    // The round takes over the mech API the engine object made for it, gives
    // it the round's timeline and initialises it.
    explicit BaseLevelRound(std::unique_ptr<BaseMechApi> mechApi);
    BaseLevelRound(const BaseLevelRound&) = delete;
    BaseLevelRound& operator=(const BaseLevelRound&) = delete;
    virtual ~BaseLevelRound();

    // Loads a level into a clear round: 0 when the round is ready to play,
    // otherwise the loading result code. Faults: "loading failed because
    // round is not clear!", "board mech required!", "mech of IBaseInputMech
    // type required!", and the randomizer's negative-seed fault.
    int Load(BaseLevel& level);

    // Advances the round by deltaTime ms. Within one stamp: the timeline's
    // tasks, then the regular updates, then replayed input. A long pause is
    // caught up in one call; afterwards the round time is exactly the target.
    void Update(int deltaTime);
    // As Update, for a host that looks at the round only at the ends of steps
    // of stepTime ms counted from now, and only to act on what the watch
    // reads: the watch is asked after each stamp, and the update ends at the
    // end of the step of the first stamp that leaves it true, else at
    // deltaTime. A step whose last stamp leaves it false ends where the host
    // would have had nothing to do, so the update crosses it.
    // Defined in BaseLevelRoundStamps.h, which a caller includes: the
    // watch is read after every stamp and is inlined into the loop there.
    template <class TWatch>
    void UpdateUntilWatchedStepEnd(int deltaTime, int stepTime, const TWatch& watch);

    // Drops the loaded level: the timeline's tasks unrun, every mech disposed
    // in list order, the API cleared.
    virtual void Clear();

    int PassedTime() const { return _timeLine.PassedTime(); }
    int RandomSeed() const { return _randomSeed; }
    void SetRandomSeed(int randomSeed) { _randomSeed = randomSeed; }

    // Hands the action to the input mech, which logs it with the round time
    // and executes it; false when no level is loaded or the mech refuses it.
    bool TryTriggerInputAction(std::shared_ptr<BaseInputAction> action);

    // Lookups among the loaded mechs, in registry order. T may be a class or
    // an interface.
    // The answer is kept until the mech list changes (and, in the rows below,
    // for the next loads that make the same mech classes): mechs and the host
    // look mechs up on every step, and a scan of casts over all of them cost
    // more than the step itself.
    template <class T>
    T* FindMech() const
    {
        // A row is one hashed probe; the remembered answers are a list walk.
        if (const TypeRow* row = RowOf<T>(false))
            return row->count == 0 ? nullptr : RowMech<T>(_typeRowEntries[row->begin]);
        T* result = nullptr;
        if (_foundMechs.TryGet(result))
            return result;
        for (const auto& mech : _mechs)
            if ((result = CastMech<T>(*mech)) != nullptr)
                break;
        _foundMechs.Add(result);
        return result;
    }
    // A mech with that id that is not a T is passed over.
    template <class T>
    T* FindMech(int mechId) const
    {
        for (const auto& mech : _mechs)
            if (mech->Id() == mechId)
                if (auto* typed = CastMech<T>(*mech))
                    return typed;
        return nullptr;
    }
    template <class T>
    bool HasMech() const
    {
        return FindMech<T>() != nullptr;
    }
    bool HasMech(int mechId) const;
    template <class T>
    std::vector<T*> EnumerateMechsOfType() const
    {
        std::vector<T*> mechs;
        CollectMechsOfType(mechs);
        return mechs;
    }
    // The same, written into mechs: a list kept between loads is refilled
    // without allocating.
    template <class T>
    void CollectMechsOfType(std::vector<T*>& mechs) const
    {
        mechs.clear();
        if (const TypeRow* row = RowOf<T>(true)) {
            if (row->count != 0)
                mechs.reserve(row->count);
            for (std::uint32_t entry = row->begin; entry < row->begin + row->count; ++entry)
                mechs.push_back(RowMech<T>(_typeRowEntries[entry]));
            return;
        }
        for (std::size_t index = 0; index < _mechs.size(); ++index) {
            if (auto* typed = CastMech<T>(*_mechs[index])) {
                // Room for every mech still to come: a list made anew grows
                // once, not once for each of them.
                if (mechs.empty())
                    mechs.reserve(_mechs.size() - index);
                mechs.push_back(typed);
            }
        }
    }

    // The mech as a T, or null: dynamic_cast's answer, remembered by the
    // mech's class. A load asks some thousands of these questions of the same
    // few dozen classes, and a cross cast compares type names along the whole
    // hierarchy; the answers outlive Clear, so a round reloaded for the next
    // play asks each only once.
    template <class T>
    T* CastMech(BaseMech& mech) const
    {
        const std::type_info* mechClass = &typeid(mech);
        const void* target = M3FoundByType::KeyOf<T>();
        const std::size_t mask = _castAnswers.size() - 1;
        for (std::size_t slot = CastSlot(mechClass, target) & mask;; slot = (slot + 1) & mask) {
            const CastAnswer& answer = _castAnswers[slot];
            if (answer.mechClass == mechClass && answer.target == target)
                return Offset<T>(mech, answer.offset);
            if (answer.mechClass == nullptr)
                break;
        }
        T* typed = dynamic_cast<T*>(&mech);
        const std::ptrdiff_t offset = typed == nullptr
            ? NOT_CASTABLE
            : reinterpret_cast<const char*>(typed) - reinterpret_cast<const char*>(&mech);
        AddCastAnswer({mechClass, target, offset});
        return typed;
    }

    // The round's mechs in registry order; empty while the round is clear.
    const std::vector<std::unique_ptr<BaseMech>>& Mechs() const { return _mechs; }
    BaseMechApi& GetBaseMechApi() const { return *_mechApi; }
    LevelRoundTimeLine& TimeLine() { return _timeLine; }
    const LevelRoundTimeLine& TimeLine() const { return _timeLine; }
    // The loaded input mech; none while the round is not loaded.
    IBaseInputMech* InputMech() const { return _inputMech; }
    int NextRegularUpdatesTimeStamp() const { return _nextRegularUpdatesTimeStamp; }
    // The nearest stamp where Update has anything to run: a task, a regular
    // update some mech needs, a played-back action; NO_EVENT_TIME_STAMP when
    // none. Up to it the round's state stays as it is.
    int NextEventTimeStamp() const;

    // No mech of the game takes regular updates on its own schedule.
    int GetNearestUpdatableMechStamp() const { return NO_EVENT_TIME_STAMP; }

    // The round's replay: cleared, then, once the round has started, filled
    // with the level's replay data and the input mech's log.
    void GetReplay(BaseReplay& outputReplay) const;
    // The same into a new replay of the engine object's kind.
    std::unique_ptr<BaseReplay> GetReplay() const;
    // GetReplay() in the engine object's replay text.
    std::string GetEncodedReplay() const;
    std::string GetReplayDebugInfo() const;
    bool IsReplayPlaybackMode() const;
    // In playback the round time of the next recorded action, else NO_EVENT_TIME_STAMP.
    int GetNearestPlaybackActionTimeStamp() const { return NearestPlaybackActionTimeStamp(); }

    // Snapshots. CreateState once per load ("States are not supported by this
    // engine!" when the engine object says so), then SaveState while
    // SaveStateAllowed and LoadState while LoadStateAllowed, with that record.
    // Both fail with "operation is not allowed now!" on a round that is not
    // loaded, and the timeline refuses while it holds or runs tasks.
    // LoadState takes all of the record or none of it: when a part throws,
    // the round is put back as it was before the call and the fault goes on.
    std::unique_ptr<BaseLevelRoundState> CreateState();
    void SaveState(BaseLevelRoundState& state);
    void LoadState(BaseLevelRoundState& state);
    // The round is loaded and its timeline idle; the game's round asks for a
    // stable board as well. The round itself does not test them.
    virtual bool SaveStateAllowed() const;
    virtual bool LoadStateAllowed() const;

    std::string ToString() const { return "LevelRound"; }

    // The host's listeners of replay playback.
    Engine::Observers<IBaseLevelRoundListener> baseListeners;

protected:
    // For restoring a snapshot: the round time of the next regular update.
    void SetNextRegularUpdatesTimeStamp(int timeStamp) { _nextRegularUpdatesTimeStamp = timeStamp; }

    // Creates the level's mechs and loads them onto the board; 0 or a code.
    virtual int LoadLevel(BaseLevel& level) = 0;

    // The round kind's snapshot record and its own fields in it.
    virtual std::unique_ptr<BaseLevelRoundState> PerformCreateState(const std::vector<std::unique_ptr<BaseMech>>& mechs,
                                                                    BaseMechApi& api);
    virtual void PerformSaveState(BaseLevelRoundState& /*state*/) {}
    virtual void PerformLoadState(BaseLevelRoundState& /*state*/) {}

    // The steps of LoadLevel that do not depend on the board's types.
    // One mech per registry descriptor the level includes, in registry order,
    // created and initialised with the round's API; a descriptor that makes
    // no mech is left out.
    void CreateMechs(BaseLevel& level);
    // The board's Load first, then every other mech's in list order.
    void LoadMechs(BaseLevel& level, BaseMech& boardMech);
    // At most MAX_POST_LOAD_PASSES passes over the mechs not yet post-loaded.
    int RunPostLoadPasses(BaseLevel& level);

private:
    // Update's loop; a watch, when given, ends it at the end of the step of
    // stepTime ms (from now) of a stamp after which it answers true.
    // A null watch (of any type) is none. In BaseLevelRoundStamps.h.
    template <class TWatch>
    void RunStamps(int deltaTime, int stepTime, const TWatch* watch);
    // "operation is not allowed now!" on a round that is not loaded; a record
    // made for another load is refused.
    void CheckStateFits(const BaseLevelRoundState& state) const;
    // LoadState's work, without the way back.
    void ApplyState(BaseLevelRoundState& state);
    int NearestPlaybackActionTimeStamp() const;
    void TriggerNearestPlaybackActions();
    void AdvanceRegularUpdatesTimeStamp();
    // Passes the regular stamps before the given one, where no mech needed
    // an update.
    void CatchUpRegularUpdatesTimeStamp(int stamp);
    // The same, where a task or an action cleared the round mid-loop.
    void CatchUpClearedRoundsRegularStamp(int stamp);
    // The regular stamp one period on, or NO_EVENT_TIME_STAMP past the last.
    static int AdvancedRegularStamp(int next);
    // The regular stamp after passing the ones before the given stamp.
    static int CaughtUpRegularStamp(int next, int stamp);
    bool AnyMechNeedsRegularUpdate() const { return _awakeUpdatableMechCount > 0; }

    // Declared in this order so that mechs go first, then the API, then the
    // timeline the API refers to.
    LevelRoundTimeLine _timeLine;
    std::unique_ptr<BaseMechApi> _mechApi;
    // The memory of the last load's mechs, for the next load's: declared
    // before them, so it outlives them.
    MechBlocks _mechBlocks;
    std::vector<std::unique_ptr<BaseMech>> _mechs;
    // The round as it was when LoadState began, made once per load and
    // refilled by every LoadState.
    std::unique_ptr<BaseLevelRoundState> _stateBeforeLoad;
    // FindMech's answers for the current mech list; emptied whenever _mechs
    // changes.
    mutable M3FoundByType _foundMechs;
    // CastMech's answers: for a mech's class and a target type, where the
    // target sits in the mech, or NOT_CASTABLE. A class fixes the layout, so
    // the offset holds for every mech of it. An open-addressed table of a
    // power-of-two size, at most half full: a lookup is a hash and a compare
    // or two, where a node map's was several times that.
    struct CastAnswer {
        const std::type_info* mechClass = nullptr;
        const void* target = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static constexpr std::ptrdiff_t NOT_CASTABLE = PTRDIFF_MIN;
    static constexpr std::size_t INITIAL_CAST_ANSWERS = 1024;
    static std::size_t CastSlot(const std::type_info* mechClass, const void* target)
    {
        const auto key = reinterpret_cast<std::uintptr_t>(mechClass) ^ (reinterpret_cast<std::uintptr_t>(target) << 16);
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32);
    }
    template <class T>
    static T* Offset(BaseMech& mech, std::ptrdiff_t offset)
    {
        return offset == NOT_CASTABLE ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&mech) + offset);
    }
    void AddCastAnswer(const CastAnswer& answer) const;
    mutable std::vector<CastAnswer> _castAnswers;
    mutable std::size_t _castAnswerCount = 0;

    // The mechs that are a T, as a row of the list's indices and offsets in
    // list order, worked out on first asking for a list of mech classes: a
    // round reloaded for the next play makes the same classes in the same
    // order, so its load's lookups read rows instead of casting every mech
    // again. Rows answer only while valid: from the end of CreateMechs to
    // Clear, and they are dropped when a load makes another class list.
    // FindMech's row may stop at the first mech found (not complete), so
    // that it casts no more mechs than a scan would.
    struct TypeRow {
        const void* target = nullptr;
        std::uint32_t begin = 0;
        std::uint32_t count = 0;
        bool complete = false;
    };
    struct TypeRowEntry {
        std::uint32_t index = 0;
        std::ptrdiff_t offset = 0;
    };
    static constexpr std::size_t INITIAL_TYPE_ROWS = 256;
    static std::size_t TypeRowSlot(const void* target)
    {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(target) * 0x9E3779B97F4A7C15ull) >> 32);
    }
    // Null while the rows do not answer for the mech list. A complete row
    // holds every mech that is a T; else the row may hold only the first.
    template <class T>
    const TypeRow* RowOf(bool complete) const
    {
        if (!_typeRowsValid)
            return nullptr;
        const void* target = M3FoundByType::KeyOf<T>();
        TypeRow* row = FindTypeRow(target);
        if (row != nullptr && (row->complete || !complete))
            return row;
        // A first-only row asked to be complete is made anew at the end.
        TypeRow made{target, static_cast<std::uint32_t>(_typeRowEntries.size()), 0, true};
        for (std::size_t index = 0; index < _mechs.size(); ++index) {
            BaseMech& mech = *_mechs[index];
            T* typed = CastMech<T>(mech);
            if (typed == nullptr)
                continue;
            _typeRowEntries.push_back({static_cast<std::uint32_t>(index),
                                       reinterpret_cast<const char*>(typed) - reinterpret_cast<const char*>(&mech)});
            ++made.count;
            if (!complete) {
                made.complete = false;
                break;
            }
        }
        if (row != nullptr) {
            *row = made;
            return row;
        }
        return &AddTypeRow(made);
    }
    TypeRow* FindTypeRow(const void* target) const
    {
        const std::size_t mask = _typeRows.size() - 1;
        for (std::size_t slot = TypeRowSlot(target) & mask;; slot = (slot + 1) & mask) {
            TypeRow& row = _typeRows[slot];
            if (row.target == target)
                return &row;
            if (row.target == nullptr)
                return nullptr;
        }
    }
    template <class T>
    T* RowMech(const TypeRowEntry& entry) const
    {
        return Offset<T>(*_mechs[entry.index], entry.offset);
    }
    const TypeRow& AddTypeRow(const TypeRow& row) const;
    // After CreateMechs: keeps the rows when the classes are those they were
    // worked out for, else drops them.
    void ValidateTypeRows();
    mutable std::vector<TypeRow> _typeRows;
    mutable std::size_t _typeRowCount = 0;
    mutable std::vector<TypeRowEntry> _typeRowEntries;
    std::vector<const std::type_info*> _typeRowClasses;
    bool _typeRowsValid = false;
    std::vector<IUpdatableMech*> _updatableMechs;
    // How many of them have their regular update flag set; the mechs keep it.
    int _awakeUpdatableMechCount = 0;
    // Load's start order; empty outside Load.
    std::vector<BaseMech*> _startOrder;
    IBaseInputMech* _inputMech = nullptr;
    int _randomSeed = 0;
    int _nextRegularUpdatesTimeStamp = UPDATE_STEP_TIME;
    // Counts Clear calls, so an Update whose task cleared the round stops.
    std::uint32_t _clearGeneration = 0;
    // Records or plays back the round's input; made with the round.
    std::unique_ptr<BaseReplayController> _replayController;
};

} // namespace Norvellan::Match3Core
