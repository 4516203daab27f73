#include "CommonCore/Utils/OnlineCheckService.h"

#include <atomic>

namespace Norvellan::Core {

namespace {
std::atomic<OnlineCheckService*> g_instance{nullptr};
}

OnlineCheckService::OnlineCheckService()
{
    g_instance.store(this);
}

OnlineCheckService::~OnlineCheckService()
{
    OnlineCheckService* self = this;
    g_instance.compare_exchange_strong(self, nullptr);
}

OnlineCheckService* OnlineCheckService::Instance()
{
    return g_instance.load();
}

} // namespace Norvellan::Core
