#include "CommonCore/Utils/InternetChecker.h"

#include "CommonCore/Utils/OnlineCheckService.h"

#include <atomic>

namespace Norvellan::Core {

namespace {
std::atomic<bool> g_debugInternetIsOn{true};
}

bool InternetChecker::IsConnectionAvailable()
{
    const OnlineCheckService* service = OnlineCheckService::Instance();
    return service && service->IsInternetAvailable() && g_debugInternetIsOn.load();
}

bool InternetChecker::DebugInternetIsOn()
{
    return g_debugInternetIsOn.load();
}

void InternetChecker::SetDebugInternetIsOn(bool debugInternetIsOn)
{
    g_debugInternetIsOn.store(debugInternetIsOn);
}

void InternetChecker::ToggleDebugInternetConnection()
{
    g_debugInternetIsOn.store(!g_debugInternetIsOn.load());
}

} // namespace Norvellan::Core
