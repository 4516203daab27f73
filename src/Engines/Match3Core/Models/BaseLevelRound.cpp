#include "Engines/Match3Core/Models/BaseLevelRound.h"

#include "Core/Log.h"
#include "Engines/Match3Core/Models/BaseLevelLoadingResultCode.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/BaseMechApi.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Models/Mechs/Input/IBaseInputMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3Core {

BaseLevelRound::BaseLevelRound(std::unique_ptr<BaseMechApi> mechApi) : _mechApi(std::move(mechApi))
{
    if (!_mechApi)
        throw M3Exception(*this, "mech api required!");
    _mechApi->SetTimeLine(_timeLine);
    _mechApi->Init(*this);
}

BaseLevelRound::~BaseLevelRound()
{
    if (_mechs.empty())
        return;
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
    _randomSeed = level.RandomSeed();
    _mechApi->Random().SetSeed(_randomSeed);
    _nextRegularUpdatesTimeStamp = UPDATE_STEP_TIME;

    const int code = LoadLevel(level);
    if (code != BaseLevelLoadingResultCode::OK)
        return code;

    _inputMech = FindMech<IBaseInputMech>();
    if (!_inputMech)
        throw M3Exception(*this, "mech of IBaseInputMech type required!");
    _updatableMechs = EnumerateMechsOfType<IUpdatableMech>();

    _mechApi->Start();
    std::vector<BaseMech*> startOrder;
    startOrder.reserve(_mechs.size());
    for (const auto& mech : _mechs)
        startOrder.push_back(mech.get());
    BaseMech::SortForStart(startOrder);
    for (BaseMech* mech : startOrder)
        mech->Start();
    return BaseLevelLoadingResultCode::OK;
}

void BaseLevelRound::Update(int deltaTime)
{
    if (deltaTime < 1)
        return;
    const std::int64_t wanted = static_cast<std::int64_t>(_timeLine.PassedTime()) + deltaTime;
    const int target = wanted > MAX_PASSED_TIME ? MAX_PASSED_TIME : static_cast<int>(wanted);
    const std::uint32_t generation = _clearGeneration;
    for (;;) {
        // Read before any of them runs: the order within a stamp is fixed.
        const int taskStamp = _timeLine.GetNearestTaskTimeStamp();
        const int regularStamp = _nextRegularUpdatesTimeStamp;
        const int actionStamp = NearestPlaybackActionTimeStamp();
        const int stamp = std::min({taskStamp, regularStamp, actionStamp});
        if (stamp > target)
            break;
        _timeLine.SetPassedTime(stamp);
        if (taskStamp == stamp) {
            _timeLine.ExecuteNearestTasks();
            if (generation != _clearGeneration)
                return;
        }
        if (regularStamp == stamp) {
            for (IUpdatableMech* mech : _updatableMechs) {
                mech->Update(UPDATE_STEP_TIME);
                if (generation != _clearGeneration)
                    return;
            }
            AdvanceRegularUpdatesTimeStamp();
        }
        if (actionStamp == stamp) {
            TriggerNearestPlaybackActions();
            if (generation != _clearGeneration)
                return;
        }
    }
    _timeLine.SetPassedTime(target);
}

void BaseLevelRound::Clear()
{
    ++_clearGeneration;
    _timeLine.Clear();
    for (const auto& mech : _mechs)
        mech->Dispose();
    _inputMech = nullptr;
    // The API returns its remaining tiles while their mechs still exist.
    _mechApi->Clear();
    _mechs.clear();
    _updatableMechs.clear();
}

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

void BaseLevelRound::CreateMechs(BaseLevel& level)
{
    for (const BaseMechDescriptor* descriptor : BaseM3::Get().Mechs()) {
        if (!level.IncludesMech(*descriptor))
            continue;
        std::unique_ptr<BaseMech> mech = descriptor->CreateMech();
        // A descriptor whose rules are not built yet makes no mech.
        if (!mech)
            continue;
        mech->Init(*descriptor, _mechApi.get());
        _mechs.push_back(std::move(mech));
    }
}

void BaseLevelRound::LoadMechs(BaseLevel& level, BaseMech& boardMech)
{
    boardMech.Load(level);
    for (const auto& mech : _mechs)
        if (mech.get() != &boardMech)
            mech->Load(level);
}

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
                Engine::Log::Info("Post Load skipped for mech: " + std::string(mech->Name()));
            } else if (result == BaseLevelLoadingResultCode::OK) {
                mech->isPostLoaded = true;
                --left;
            } else {
                return result;
            }
        }
    }
    // Success in the last allowed pass counts as success.
    return left <= 0 ? BaseLevelLoadingResultCode::OK : BaseLevelLoadingResultCode::INFINITE_POST_LOAD_LOOP_DETECTED;
}

int BaseLevelRound::NearestPlaybackActionTimeStamp() const
{
    // A recording round has no recorded input to feed.
    return NO_EVENT_TIME_STAMP;
}

void BaseLevelRound::TriggerNearestPlaybackActions()
{
    // Reached only when NearestPlaybackActionTimeStamp names a due stamp.
}

void BaseLevelRound::AdvanceRegularUpdatesTimeStamp()
{
    _nextRegularUpdatesTimeStamp = _nextRegularUpdatesTimeStamp > MAX_PASSED_TIME - UPDATE_STEP_TIME
                                       ? NO_EVENT_TIME_STAMP
                                       : _nextRegularUpdatesTimeStamp + UPDATE_STEP_TIME;
}

} // namespace Norvellan::Match3Core
