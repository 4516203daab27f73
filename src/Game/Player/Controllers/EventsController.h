#pragma once

#include "Game/Player/Controllers/PaintsEventController.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"
#include "Game/Player/Controllers/StainedGlassEventController.h"

#include <memory>

namespace Norvellan::Game {

// The live events: binds each event controller it holds to its member of the
// save and runs their life cycles with its own.
class EventsController : public BasicSubcontroller {
public:
    EventsController();

    void ReloadData(PlayerData* newData) override;
    void Clear() override;
    void Init() override;
    void Dispose() override;

    // None when the registry holds no controller of that kind.
    PaintsEventController* PaintsEvent() const { return _paints.get(); }
    StainedGlassEventController* StainedGlass() const { return _stainedGlass.get(); }

private:
    template <typename Call>
    void ForEach(Call&& call);

    std::unique_ptr<PaintsEventController> _paints;
    std::unique_ptr<StainedGlassEventController> _stainedGlass;
};

} // namespace Norvellan::Game
