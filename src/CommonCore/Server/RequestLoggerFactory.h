#pragma once

#include "CommonCore/Server/IRequestLogger.h"

#include <memory>

namespace Norvellan::Core {

class RequestLoggerFactory {
public:
    // The debug logger in a development build, else the release one.
    static std::unique_ptr<IRequestLogger> Create();
};

} // namespace Norvellan::Core
