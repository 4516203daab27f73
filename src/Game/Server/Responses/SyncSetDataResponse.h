#pragma once

#include "Json/Json.h"

namespace Norvellan::Game::Server {

// The empty reply of "sync.setData".
struct SyncSetDataResponse {};
QM_JSON_RECORD(SyncSetDataResponse)

} // namespace Norvellan::Game::Server
