#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Norvellan::Match3Core {

class BaseReplay;
class BaseReplayDataReader;

// Turns a replay text back into a replay. Replay texts come from outside
// (pasted by testers, read from files), so every malformed text ends in an
// outcome, never in a partly filled replay. The decoder keeps no state of its
// own: the reader and the replay being filled belong to the call, so the
// engine object's one decoder serves rounds on any number of threads.
class BaseReplayDecoder {
public:
    enum class DecodeErrorType {
        None = 0,
        NotReplay = 1,
        ReadError = 2,
        UnknownVersion = 3,
        UnknownProject = 4,
        NotSupportedData = 5,
    };

    // The decoder's own error; it never leaves the decoder.
    class BaseReplayDecoderException : public std::runtime_error {
    public:
        explicit BaseReplayDecoderException(DecodeErrorType type);
        const DecodeErrorType Type;
    };

    BaseReplayDecoder() = default;
    BaseReplayDecoder(const BaseReplayDecoder&) = delete;
    BaseReplayDecoder& operator=(const BaseReplayDecoder&) = delete;
    virtual ~BaseReplayDecoder() = default;

    // A new replay from the engine object's CreateReplay, handed out also when
    // decoding fails (it is then empty), filled by TryLoadReplayFromString.
    bool TryCreateReplayFromString(std::string_view sourceString, std::unique_ptr<BaseReplay>& resultReplay,
                                   DecodeErrorType& errorType) const;
    // Spaces and tabs are removed first (line breaks stay); an empty rest is
    // NotReplay. On failure the replay is cleared.
    bool TryLoadReplayFromString(std::string_view sourceString, BaseReplay& outputReplay,
                                 DecodeErrorType& errorType) const;

    // The tester-facing text of an outcome; "" for None.
    static std::string ErrorToDebugString(DecodeErrorType errorType);
    // "None", "NotReplay", ... "NotSupportedData".
    static std::string_view ErrorTypeName(DecodeErrorType errorType);

protected:
    // The decoding of the text loaded into the reader. A replay of another
    // class than the decoder's is a type error (std::bad_cast).
    virtual bool TryReadReplay(BaseReplayDataReader& reader, BaseReplay& outputReplay,
                               DecodeErrorType& errorType) const = 0;

    [[noreturn]] static void ThrowDecodeError(DecodeErrorType type);
};

} // namespace Norvellan::Match3Core
