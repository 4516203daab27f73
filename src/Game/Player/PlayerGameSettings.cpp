#include "Game/Player/PlayerGameSettings.h"

#include "Game/Settings/SettingsController.h"
#include "Json/JsonRecord.h"
#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

PlayerGameSettings::PlayerGameSettings()
    : locale(SettingsController::GetSystemLanguage())
{
}

std::string PlayerGameSettings::ToJson() const
{
    Engine::Json::Ordered tree;
    Engine::Json::WriteValue(tree, *this);
    return Engine::Json::WriteOrderedText(tree);
}

// The stored order; the plain mapping reads the same keys in any order.
#define QM_PLAYER_GAME_SETTINGS_FIELDS \
    locale, isSoundsEnabled, isMusicEnabled, isNotificationsEnabled, isDirty, hash, sid, pid, iid, id, libVersionCode

QM_RECORD_FIELDS(PlayerGameSettings, QM_PLAYER_GAME_SETTINGS_FIELDS)

} // namespace Norvellan::Game
