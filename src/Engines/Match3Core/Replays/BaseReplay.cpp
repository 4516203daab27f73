/*
 * Moves a round's replay data between the level, the replay record and readable text. The base
 * handles version, seed and action log itself and leaves the project's values to the Perform
 * operations. Those run after the base fields on import and export, but before them on clear.
 */
#include "Engines/Match3Core/Replays/BaseReplay.h"

#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"

namespace Norvellan::Match3Core {

void BaseReplay::ImportDataFromLevel(BaseLevel& level)
{
    const BaseM3& engine = BaseM3::Get();
    version = engine.Version();
    minorVersion = engine.MinorVersion();
    randomSeed = level.RandomSeed();
    // The action log is not touched here; BaseReplayController::GetReplay copies it in afterwards.
    PerformImportDataFromLevel(level);
}

void BaseReplay::ExportDataToLevel(BaseLevel& level) const
{
    level.LoadRandomSeed(randomSeed);
    PerformExportDataToLevel(level);
}

void BaseReplay::Clear()
{
    PerformClear();
    version = 0;
    minorVersion = 0;
    randomSeed = 0;
    inputActionLogItems.clear();
}

void BaseReplay::TruncateTime(int maxTotalTime)
{
    if (inputActionLogItems.empty() || inputActionLogItems.back().time <= maxTotalTime)
        return;
    // Walks back from the last item, already known to be late, to the earliest late one: times 10,
    // 20, 20, 30 with a limit of 15 give first = 1, so one item stays.
    std::size_t first = inputActionLogItems.size() - 1;
    while (first > 0 && inputActionLogItems[first - 1].time > maxTotalTime)
        --first;
    inputActionLogItems.erase(inputActionLogItems.begin() + static_cast<std::ptrdiff_t>(first),
                              inputActionLogItems.end());
}

void BaseReplay::WriteDebugInfo(std::vector<std::string>& lines) const
{
    lines.push_back("version: "
                    + (version == 0 ? std::string("unknown")
                                    : std::to_string(version) + "." + std::to_string(minorVersion)));
    lines.push_back("random seed: " + std::to_string(randomSeed));
    lines.push_back("actions (count = " + std::to_string(inputActionLogItems.size()) + "):");
    // An item without an action still gets its line, with nothing after the time.
    for (const BaseInputActionLogItem& item : inputActionLogItems)
        lines.push_back(" @" + std::to_string(item.time) + ": " + (item.action ? item.action->ToString() : ""));
}

std::string BaseReplay::GetDebugInfo() const
{
    std::vector<std::string> lines;
    WriteDebugInfo(lines);
    PerformWriteDebugInfo(lines);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
    return text;
}

} // namespace Norvellan::Match3Core
