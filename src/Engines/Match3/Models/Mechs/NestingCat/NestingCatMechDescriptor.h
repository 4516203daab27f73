#pragma once

#include "Engines/Match3/Models/Mechs/Pending/PendingMechDescriptor.h"
#include "Engines/Match3/Models/MechId.h"

namespace Norvellan::Match3 {
using NestingCatMechDescriptor = PendingMechDescriptorOf<MechId::NESTING_CAT>;
}
