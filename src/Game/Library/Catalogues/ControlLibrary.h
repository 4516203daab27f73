#pragma once

#include "CommonCore/Library/BaseSingleDataLibrary.h"
#include "Game/Library/Catalogues/ControlLibData.h"

namespace Norvellan::Game {

// The client tuning values: read through Client at the moment they are
// needed, so a newly applied document takes effect on the next read.
class ControlLibrary : public Core::BaseSingleDataLibrary<ControlLibrary, ControlLibData> {
public:
    static constexpr const char* NAME = "control";

    ControlLibrary()
        : BaseSingleDataLibrary(NAME)
    {
    }

    // Null before the first load and after a clear.
    const ControlClient* Client() const { return _client; }

protected:
    void OnLoaded() override { _client = &Data()->client; }
    void OnClear() override { _client = nullptr; }

private:
    const ControlClient* _client = nullptr;
};

} // namespace Norvellan::Game
