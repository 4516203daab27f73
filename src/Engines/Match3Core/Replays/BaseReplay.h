#pragma once

#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"

#include <string>
#include <vector>

namespace Norvellan::Match3Core {

class BaseLevel;

// What a round needs to be played again exactly: the engine version it was
// taken with, the random seed, the project's tuning values that the game sets
// outside the level file (the Perform... operations) and the accepted input
// actions with their round times, in the order they were accepted.
class BaseReplay {
public:
    BaseReplay() = default;
    BaseReplay(const BaseReplay&) = delete;
    BaseReplay& operator=(const BaseReplay&) = delete;
    virtual ~BaseReplay() = default;

    // Version and minor version from the engine object, the seed from the
    // level, then the project's data.
    void ImportDataFromLevel(BaseLevel& level);
    // The level's seed from the replay, then the project's data.
    void ExportDataToLevel(BaseLevel& level) const;
    // The project's data first, then versions, seed and the action log.
    void Clear();
    // Drops the actions after maxTotalTime; actions at exactly that time stay.
    // The log is in ascending time order.
    void TruncateTime(int maxTotalTime);
    // Appends the base lines: version, seed and one line per action.
    void WriteDebugInfo(std::vector<std::string>& lines) const;
    // The base lines, then the project's, joined with "\n".
    std::string GetDebugInfo() const;

    // The engine's Version when the replay was taken; 0 means unknown.
    int version = 0;
    int minorVersion = 0;
    int randomSeed = 0;
    // The actions are shared with the round's log they came from.
    std::vector<BaseInputActionLogItem> inputActionLogItems;

protected:
    virtual void PerformImportDataFromLevel(BaseLevel& level) = 0;
    virtual void PerformExportDataToLevel(BaseLevel& level) const = 0;
    virtual void PerformClear() = 0;
    virtual void PerformWriteDebugInfo(std::vector<std::string>& lines) const = 0;
};

// A replay of the project's level class TLevel; a level of another class is
// a type error (std::bad_cast).
template <class TLevel>
class BaseTypedReplay : public BaseReplay {
protected:
    void PerformImportDataFromLevel(BaseLevel& level) final { PerformImportDataFromLevel(dynamic_cast<TLevel&>(level)); }
    void PerformExportDataToLevel(BaseLevel& level) const final
    {
        PerformExportDataToLevel(dynamic_cast<TLevel&>(level));
    }

    virtual void PerformImportDataFromLevel(TLevel& level) = 0;
    virtual void PerformExportDataToLevel(TLevel& level) const = 0;
};

} // namespace Norvellan::Match3Core
