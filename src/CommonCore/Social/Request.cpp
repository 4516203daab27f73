/*
 * Parses each answer before the subclass acts on it, and ignores answers that come after disposal.
 */
#include "CommonCore/Social/Request.h"

namespace Norvellan::Core::Social::RestApi {

void Request::CheckListener(const std::optional<std::string_view>& result)
{
    if (_disposed)
        return;
    _responseHandler->Parse(result);
    PerformCheckListener();
}

void Request::Dispose()
{
    PerformDispose();
    _disposed = true;
}

} // namespace Norvellan::Core::Social::RestApi
