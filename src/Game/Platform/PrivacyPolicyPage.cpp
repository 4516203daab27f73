/*
 * Picks the web address when a connection is reported and a page from disk when not. Before an
 * offline showing, the stored copy is compared with the shipped file, replaced if absent or
 * different, and then passed to the web view. An exception on that path ends as a log warning and
 * a false result, not as a crash in the caller.
 */
#include "Game/Platform/PrivacyPolicyPage.h"

#include "CommonCore/Utils/InternetChecker.h"
#include "Core/Log.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Platform/WebView.h"
#include "Storage/DataPaths.h"
#include "Storage/File.h"

#include <exception>

namespace Norvellan::Game {

std::filesystem::path PrivacyPolicyPage::StoredPage() { return Engine::DataPaths::PersistentDataPath() / PAGE_FILE; }

void PrivacyPolicyPage::Open()
{
    if (Core::InternetChecker::IsConnectionAvailable())
        OperatingSystem::OpenURL(PAGE_URL);
    else
        OpenOffline();
}

bool PrivacyPolicyPage::OpenOffline()
{
    try {
        const std::filesystem::path stored = StoredPage();
        const std::string shipped = Engine::File::ReadAllText(Engine::DataPaths::ContentFile(PAGE_FILE));
        // Written beside and moved over, so a failed write leaves no half page.
        if (!Engine::File::Exists(stored) || Engine::File::ReadAllText(stored) != shipped)
            Engine::File::WriteReplacing(stored, shipped);
        if (WebView::OpenLocalPage(std::filesystem::absolute(stored)))
            return true;
        Engine::Log::Warning("PrivacyPolicyPage: the offline page cannot be shown: nothing opened it");
        return false;
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("PrivacyPolicyPage: the offline page cannot be shown: ") + error.what());
        return false;
    }
}

} // namespace Norvellan::Game
