/*
 * Gathers the build's support settings, the player's locale and id, and the platform and game
 * version, then hands them to one shared Feedback object to open the support form. Each request is
 * also recorded in a list that OpenedForms exposes.
 */
#include "Game/Support/GameFeedback.h"

#include "CommonCore/GameConfiguration/ConfigurationData.h"
#include "CommonCore/Support/Feedback.h"
#include "Core/Log.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Player.h"
#include "Game/Settings/SettingsController.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace Norvellan::Game {

namespace {

std::vector<std::string>& Forms()
{
    static std::vector<std::string> forms;
    return forms;
}

Core::Feedback& SharedFeedback()
{
    static Core::Feedback feedback;
    return feedback;
}

std::string Lower(std::string text)
{
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char may hold. "EN-us" becomes "en-us".
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The build's support settings; their defaults when the configuration cannot be read.
Core::ConfigurationData::SupportSettings Support()
{
    try {
        return Core::ConfigurationData::Instance().Support();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void GameFeedback::Open(const std::string& mailBodyPrefix)
{
    // Recorded before the address check, so a request that opens nothing is still listed.
    Forms().push_back(mailBodyPrefix);
    const Core::ConfigurationData::SupportSettings support = Support();
    Core::Feedback::SupportData data;
    data.ProjectName = support.projectName;
    data.MailAddress = support.mailAddress;
    data.MailSubject = support.mailSubject;
    // Without a player or its settings, the locale and id keep SupportData's defaults and the form
    // can still open.
    if (const Player* player = Player::Instance()) {
        if (const SettingsController* settings = player->Settings()) {
            data.PlayerLocale = Lower(settings->Locale());
            data.PlayerId = player->PlayerId();
            // With an empty PlayerId and an InternalId of "a1", the form carries "a1".
            if (data.PlayerId.empty())
                data.PlayerId = settings->InternalId();
        }
    }
    data.ExternalPlatformName = OperatingSystem::ExternalPlatformName();
    data.GameVersion = OperatingSystem::GameVersion();
    if (data.MailAddress.empty()) {
        Engine::Log::Warning("GameFeedback: the build names no support mail address, nothing to open");
        return;
    }
    SharedFeedback().OpenOmnidesk(data, mailBodyPrefix);
}

// The reference is to the live list, so later Open and ResetForTests calls show through it.
const std::vector<std::string>& GameFeedback::OpenedForms() { return Forms(); }

void GameFeedback::ResetForTests() { Forms().clear(); }

} // namespace Norvellan::Game
