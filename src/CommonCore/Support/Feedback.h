#pragma once

#include <functional>
#include <string>

namespace Norvellan::Core {

// The player's way to the help desk: a mail to the support address with the
// player's data, which support needs to find the player.
class Feedback {
public:
    struct SupportData {
        std::string ProjectName;
        std::string MailAddress;
        std::string MailSubject;
        std::string PlayerLocale;
        std::string PlayerId;
        std::string ExternalPlatformName;
        std::string GameVersion;
    };

    // Opens a URL on the device (here: the mail application for "mailto:").
    using UrlOpener = std::function<void(const std::string& url)>;

    // Opens a mail to data.MailAddress with data.MailSubject and a body of
    // the prefix and the help-desk lines (locale, player id, platform, device
    // model, build); subject and body URL-escaped, spaces as %20.
    void OpenOmnidesk(const SupportData& data, const std::string& mailBodyPrefix);

    // The "mailto:" text OpenOmnidesk hands to the URL opener.
    static std::string MailUrl(const SupportData& data, const std::string& mailBodyPrefix);
    // Null puts back this platform's opener, which has no mail application:
    // it logs the address it was given and opens nothing.
    static void SetUrlOpener(UrlOpener opener);
};

} // namespace Norvellan::Core
