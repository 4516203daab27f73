#include "Game/Player/PlayerGameSettings.h"

#include "Game/Settings/SettingsController.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

PlayerGameSettings::PlayerGameSettings()
    : locale(SettingsController::GetSystemLanguage())
{
}

QM_JSON_RECORD_FIELDS(PlayerGameSettings, locale, isSoundsEnabled, isMusicEnabled, isNotificationsEnabled, isDirty,
                      hash, sid, pid, iid, id, libVersionCode)

} // namespace Norvellan::Game
