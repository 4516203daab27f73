/*
 * Works out from the control data and the player's level whether a boost is open and whether this
 * level is its tutorial. Of reads both sources afresh on each call and keeps nothing; one helper
 * picks the boost's number out of either level table, so the same id mapping serves both
 * questions.
 */
#include "Game/UI/Buttons/BoostProgressGate.h"

#include "Game/Library/Catalogues/BoostLibrary.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Player.h"

#include <optional>

namespace Norvellan::Game {

namespace {

std::optional<std::int32_t> BoostProgressGateLevel(const ControlClient::BoostsMinLevel& levels, std::int32_t boostId)
{
    switch (boostId) {
    case BoostLibrary::ID_SPINNER:
        return levels.spinner;
    case BoostLibrary::ID_BEES:
        return levels.bees;
    case BoostLibrary::ID_FIREWORKS_AND_BOMB:
        return levels.fireworksAndBomb;
    case BoostLibrary::ID_HAMMER:
        return levels.hammer;
    case BoostLibrary::ID_MAUL:
        return levels.maul;
    case BoostLibrary::ID_GLOVE:
        return levels.glove;
    default:
        return std::nullopt;
    }
}

} // namespace

BoostProgressGate BoostProgressGate::Of(std::int32_t boostId)
{
    BoostProgressGate gate;
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    const Player* player = Player::Instance();
    // The gate still has its defaults here, so a missing source reads as closed and no tutorial.
    if (!client || !player || !player->Levels)
        return gate;
    // Wide, so that a saved order past the signed range is still past every gate.
    const auto order = static_cast<std::int64_t>(player->Levels->CurrentLevelOrder());
    const ControlClient::BoostsMinLevel none;
    const auto minLevel = BoostProgressGateLevel(client->boostsMinLevel.value_or(none), boostId);
    if (!minLevel)
        return gate;
    const auto tutorLevel = BoostProgressGateLevel(client->boostsMinLevelForTutorial.value_or(none), boostId);
    const bool used = player->Boosts && player->Boosts->IsBoostHasUsedOnce(boostId);
    // The tutorial needs the exact level, opening needs that level or a later one: with both set
    // to 8, an unused boost gets both at order 8 and only enabled at order 9. Missing boost data
    // counts as unused.
    gate.tutorForThisLevel = tutorLevel && order == *tutorLevel && !used;
    gate.enabled = order >= *minLevel;
    return gate;
}

} // namespace Norvellan::Game
