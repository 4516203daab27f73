/*
 * Extends the base report's sections with values of the game, each override starting from the base
 * result and replacing single fields. The values are read when a section is asked for, so they can
 * be newer than the fields captured when the form was filled.
 */
#include "Game/Debugging/GameLogForm.h"

#include "CommonCore/Debugging/Syslog.h"
#include "Game/Library/Core/GameLibraryController.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Player.h"
#include "Game/Settings/SettingsController.h"

namespace Norvellan::Game {

Core::LogDocument::ErrorDic GameLogForm::ErrorDic() const
{
    Core::LogDocument::ErrorDic error = LogForm::ErrorDic();
    // An empty game version leaves the base report's value in place.
    if (std::string version = OperatingSystem::GameVersion(); !version.empty())
        error.build_version = std::move(version);
    return error;
}

Core::LogDocument::TypeDic GameLogForm::TypeDic() const
{
    Core::LogDocument::TypeDic mobile = LogForm::TypeDic();
    const Player* player = Player::Instance();
    // Without a player or its settings the installation id is sent empty.
    const SettingsController* settings = player ? player->Settings() : nullptr;
    mobile.iid = settings ? settings->InternalId() : std::string();
    mobile.build_lib = GameLibraryController::GetCurrentVersionInfo().first.value_or("");
    mobile.syslog = Core::Syslog::AppLog();
    mobile.requestLog = Core::Syslog::RequestsLog();
    return mobile;
}

Core::LogDocument::UserDic GameLogForm::UserDic() const
{
    Core::LogDocument::UserDic user = LogForm::UserDic();
    user.platform = OperatingSystem::ExternalPlatformName();
    return user;
}

} // namespace Norvellan::Game
