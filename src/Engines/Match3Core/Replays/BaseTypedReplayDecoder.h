#pragma once

#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"

#include <functional>

namespace Norvellan::Match3Core {

// The generic layer of the replay text: the header and the action log
// (fields 1 to 8), shared by every project; the project reads its extra data.
class BaseReplayHeaderDecoding {
public:
    // Clears the replay, reads the header, the actions and then readExtraData;
    // a decode error or a reader error becomes the outcome and leaves the
    // replay cleared. Other failures propagate.
    static bool TryRead(BaseReplayDataReader& reader, BaseReplay& replay, BaseReplayDecoder::DecodeErrorType& errorType,
                        const std::function<void()>& readExtraData);
};

template <class TReplay>
class BaseTypedReplayDecoder : public BaseReplayDecoder {
protected:
    bool TryReadReplay(BaseReplayDataReader& reader, BaseReplay& outputReplay,
                       DecodeErrorType& errorType) const final
    {
        auto& replay = dynamic_cast<TReplay&>(outputReplay);
        return BaseReplayHeaderDecoding::TryRead(reader, replay, errorType,
                                                 [this, &reader, &replay] { ReadExtraData(reader, replay); });
    }

    // Fields after the action log; a bad value ends the decoding with
    // ThrowDecodeError or a reader error.
    virtual void ReadExtraData(BaseReplayDataReader& reader, TReplay& replay) const = 0;
};

} // namespace Norvellan::Match3Core
