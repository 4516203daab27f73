#pragma once

#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"

#include <string_view>

namespace Norvellan::Match3 {

// An input action without parameters: it writes nothing into the replay and
// its text form is fixed.
class ParamlessInputAction : public Match3Core::BaseInputAction {
public:
    std::string PerformToString() const override { return std::string(_text); }
    void WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& /*writer*/) const override {}
    void ReadParamsWithReader(Match3Core::BaseReplayDataReader& /*reader*/) override {}

protected:
    // text must outlive the action (a literal).
    ParamlessInputAction(int id, std::string_view text) : BaseInputAction(id), _text(text) {}

private:
    std::string_view _text;
};

} // namespace Norvellan::Match3
