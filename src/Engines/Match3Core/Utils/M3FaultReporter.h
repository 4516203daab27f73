#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Norvellan::Match3Core {

class M3Exception;

// Writes the report of the first engine fault of its owner: the level, the
// details and the round's replay, so that a fault from the field can be
// replayed. The lines are errors, so the in-memory log keeps them. One reporter belongs to the host of rounds (the match-3 scene, the
// round host, a bot), never to the process, so rounds hosted side by side keep
// their own reports. The host sets the level info and the round, and hands
// every engine fault it catches to Report.
class M3FaultReporter {
public:
    // The longest line a replay is split into.
    static constexpr std::size_t REPLAY_LINE_LENGTH = 240;

    // "id{0}" with the level's id, or empty when the level has no library entry.
    void SetCurrentLevelInfo(std::string levelInfo) { _currentLevelInfo = std::move(levelInfo); }
    const std::string& CurrentLevelInfo() const { return _currentLevelInfo; }

    // The current round's encoded replay; empty when no round is hosted.
    void SetCurrentLevelRound(std::function<std::string()> encodedReplay) { _currentRoundReplay = std::move(encodedReplay); }
    void ClearCurrentLevelRound() { _currentRoundReplay = nullptr; }
    bool HasCurrentLevelRound() const { return static_cast<bool>(_currentRoundReplay); }

    bool FirstErrorOccured() const { return _firstErrorOccured; }

    // Writes the report for the first fault and answers true; a later fault
    // writes only the summary line "M3 Subsequent error!" and answers false.
    // The fault itself keeps its message and code either way.
    bool Report(const M3Exception& fault);

    // Writes a long text to the engine's log as lines of REPLAY_LINE_LENGTH
    // characters, in order; an empty text writes nothing.
    static void LogReplayWithSmartSplitting(std::string_view replayMessage);

private:
    bool _firstErrorOccured = false;
    std::string _currentLevelInfo;
    std::function<std::string()> _currentRoundReplay;
};

} // namespace Norvellan::Match3Core
