#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Utils/M3DownCast.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

// A mech that reaches the round through a mech API of type TApi (the game's
// mechs use MechApi). Init keeps the api viewed as TApi; an api of another
// type is a programming fault.
template <class TApi>
class BaseApiMech : public BaseMech {
public:
    void Init(const BaseMechDescriptor& descriptor, BaseMechApi* mechApi) override;

protected:
    TApi* api = nullptr;
};

// Out of the class so that an explicit instantiation declaration keeps it out
// of units that know TApi only by name.
template <class TApi>
void BaseApiMech<TApi>::Init(const BaseMechDescriptor& descriptor, BaseMechApi* mechApi)
{
    BaseMech::Init(descriptor, mechApi);
    api = M3DownCast<TApi>(mechApi);
    if (mechApi != nullptr && api == nullptr)
        throw M3Exception(*this, "mech api of another type");
}

} // namespace Norvellan::Match3Core
