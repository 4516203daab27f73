#pragma once

#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"
#include "Engines/Match3Core/Replays/BaseReplayEncoder.h"

namespace Norvellan::Match3Core {

// An encoder of the project's replay class TReplay: the generic layer, then
// the project's extra data.
template <class TReplay>
class BaseTypedReplayEncoder : public BaseReplayEncoder {
public:
    std::string EncodeReplay(const BaseReplay& replay) const final
    {
        const auto& typed = dynamic_cast<const TReplay&>(replay);
        BaseReplayDataWriter writer;
        WriteReplay(writer, typed);
        WriteExtraData(writer, typed);
        return writer.TakeResult();
    }

protected:
    virtual void WriteExtraData(BaseReplayDataWriter& writer, const TReplay& replay) const = 0;
};

} // namespace Norvellan::Match3Core
