#include "Engines/Match3Core/Models/Mechs/BaseMech.h"

#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Models/Mechs/MechsOfType.h"

namespace Norvellan::Match3Core {

std::string_view BaseMech::Name() const
{
    return _descriptor ? _descriptor->Name() : std::string_view{};
}

void BaseMech::Init(const BaseMechDescriptor& descriptor, BaseMechApi* /*api*/)
{
    _descriptor = &descriptor;
    _id = descriptor.Id();
}

void BaseMech::Load(BaseLevel& /*level*/) {}

int BaseMech::TryPostLoad(BaseLevel& /*level*/)
{
    return 0;
}

void BaseMech::Start() {}

std::string BaseMech::GetM3SenderTitle() const
{
    std::string title = "m:";
    title += Name();
    return title;
}

void BaseMech::SortForStart(std::vector<BaseMech*>& mechs)
{
    // Without the buffer std::stable_sort takes on every load.
    StableSortMechs(mechs, [](const BaseMech* a, const BaseMech* b) { return a->StartOrder() < b->StartOrder(); });
}

} // namespace Norvellan::Match3Core
