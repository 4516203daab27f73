#include "CommonCore/Support/Feedback.h"

#include "Core/Log.h"
#include "Net/UrlEscape.h"
#include "Platform/Platform.h"
#include "Platform/UrlOpener.h"

#include <utility>

namespace Norvellan::Core {

namespace {

Feedback::UrlOpener& Opener()
{
    static Feedback::UrlOpener opener;
    return opener;
}

void OpenUrl(const std::string& url)
{
    if (const Feedback::UrlOpener& opener = Opener()) {
        opener(url);
        return;
    }
    if (!Engine::Platform::OpenUrl(url))
        Engine::Log::Warning("Feedback: no mail application to open " + url);
}

} // namespace

std::string Feedback::MailUrl(const SupportData& data, const std::string& mailBodyPrefix)
{
    // The help desk reads the player's data as Key=value lines between the rules.
    const std::string rule = "_____________";
    const std::string body = rule + "\n" + mailBodyPrefix + "\n" + "Locale=" + data.PlayerLocale + "\n" + "PlatformId="
                             + data.PlayerId + "\n" + "Platform=" + data.ExternalPlatformName + "\n" + "Device="
                             + Engine::Platform::DeviceModel() + "\n" + "Build=" + data.GameVersion + "\n" + rule;
    // The address goes in as given: it is the build's setting, not the player's input.
    return "mailto:" + data.MailAddress + "?subject=" + Engine::UrlEscape::Data(data.MailSubject)
           + "&body=" + Engine::UrlEscape::Data(body);
}

void Feedback::OpenOmnidesk(const SupportData& data, const std::string& mailBodyPrefix)
{
    OpenUrl(MailUrl(data, mailBodyPrefix));
}

void Feedback::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

} // namespace Norvellan::Core
