#pragma once

#include <string>

namespace Norvellan::Match3Core {

class BaseReplay;
class BaseReplayDataWriter;

// Turns a replay into its text. The encoder keeps no state of its own: the
// writer and the replay being written belong to the call, so the engine
// object's one encoder serves rounds on any number of threads.
class BaseReplayEncoder {
public:
    // The format of the generic layer (header and action log).
    static constexpr int BASE_FORMAT_VERSION = 2;
    // The action count is a word: a longer log is cut to its first actions.
    static constexpr int MAX_ACTION_COUNT = 65535;

    BaseReplayEncoder() = default;
    BaseReplayEncoder(const BaseReplayEncoder&) = delete;
    BaseReplayEncoder& operator=(const BaseReplayEncoder&) = delete;
    virtual ~BaseReplayEncoder() = default;

    // A value that does not fit the format fails (argument-out-of-range,
    // "collection size is too big", "project code length must be equal to 3")
    // and no text is produced. A replay of another class than the encoder's
    // is a type error (std::bad_cast).
    virtual std::string EncodeReplay(const BaseReplay& replay) const = 0;

protected:
    // Fields 1 to 8: "R", the project code, the base format version, the
    // engine versions, the seed and the action log.
    static void WriteReplay(BaseReplayDataWriter& writer, const BaseReplay& replay);
};

} // namespace Norvellan::Match3Core
