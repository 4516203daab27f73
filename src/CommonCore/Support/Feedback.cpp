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
    const std::string body = mailBodyPrefix + "\n\n"
                             + "Locale: " + data.PlayerLocale + "\n"
                             + "Player id: " + data.PlayerId + "\n"
                             + "Platform: " + data.ExternalPlatformName + "\n"
                             + "Device: " + Engine::Platform::DeviceModel() + "\n"
                             + "Build: " + data.GameVersion + "\n";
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
