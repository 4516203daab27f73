#pragma once

#include "CommonCore/Library/BaseLibData.h"
#include "Game/Library/Catalogues/ControlClient.h"

namespace Norvellan::Game {

// The "control" section: its one member "client".
class ControlLibData : public Core::BaseLibData {
public:
    ControlClient client;
};
QM_JSON_RECORD(ControlLibData)

} // namespace Norvellan::Game
