/*
 * Logs the first engine fault in full, as level, details and replay lines, and cuts each later one
 * to a single line, with one flag, never reset here, deciding which.
 */
#include "Engines/Match3Core/Utils/M3FaultReporter.h"

#include "Core/Log.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

bool M3FaultReporter::Report(const M3Exception& fault)
{
    if (_firstErrorOccured) {
        Engine::Log::Error(std::string("M3 Subsequent error! ") + fault.what());
        return false;
    }
    // Set before the replay callback runs, so a fault reported from inside it takes the short path
    // instead of starting a second full report.
    _firstErrorOccured = true;

    if (!_currentLevelInfo.empty())
        Engine::Log::Error("!LEVEL: " + _currentLevelInfo);
    if (!fault.Details().empty())
        Engine::Log::Error("!DETAILS: " + fault.Details());
    if (_currentRoundReplay) {
        std::string replay;
        try {
            replay = _currentRoundReplay();
        } catch (...) {
            // The report must not hide the fault it reports.
            replay = "failed to get replay!";
        }
        if (!replay.empty())
            LogReplayWithSmartSplitting("!REPLAY: " + replay);
    }
    return true;
}

void M3FaultReporter::LogReplayWithSmartSplitting(std::string_view replayMessage)
{
    // A 500-character text gives lines of 240, 240 and 20, as substr stops at the end.
    for (std::size_t offset = 0; offset < replayMessage.size(); offset += REPLAY_LINE_LENGTH)
        Engine::Log::Error(replayMessage.substr(offset, REPLAY_LINE_LENGTH));
}

} // namespace Norvellan::Match3Core
