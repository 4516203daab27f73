/*
 * Lists the avatar record's three fields for the ordered JSON mapper.
 */
#include "Game/Player/Data/AvatarData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

QM_ORDERED_RECORD_FIELDS(AvatarData, nickname, avatarType, avatarLibItemId)

} // namespace Norvellan::Game
