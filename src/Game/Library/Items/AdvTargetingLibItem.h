/*
 * Declares a record type on the common library item base and registers it for JSON.
 */
#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class AdvTargetingLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(AdvTargetingLibItem)

} // namespace Norvellan::Game
