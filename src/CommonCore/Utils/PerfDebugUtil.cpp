#include "CommonCore/Utils/PerfDebugUtil.h"

namespace Norvellan::Core {

PerfStamp PerfDebugUtil::LogStamp(std::string_view, std::string_view, const PerfStamp*)
{
    return {};
}

PerfStamp PerfDebugUtil::LogStampSinceLast(std::string_view, std::string_view)
{
    return {};
}

} // namespace Norvellan::Core
