#pragma once

#include "CommonCore/Purchasing/ScriptedPurchaseStore.h"

namespace TestSupport {

using Norvellan::Core::ScriptedPurchaseStore;

} // namespace TestSupport
