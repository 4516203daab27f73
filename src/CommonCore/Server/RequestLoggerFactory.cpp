/*
 * Chooses the logger at run time from the debug-build flag, which decides whether queueing and
 * sending are counted.
 */
#include "CommonCore/Server/RequestLoggerFactory.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Server/RequestLogger.h"

namespace Norvellan::Core {

std::unique_ptr<IRequestLogger> RequestLoggerFactory::Create()
{
    if (Debug::isDebugBuild())
        return std::make_unique<DebugRequestLogger>();
    return std::make_unique<ReleaseRequestLogger>();
}

} // namespace Norvellan::Core
