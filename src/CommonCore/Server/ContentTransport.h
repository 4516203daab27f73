#pragma once

#include "Assets/WebRequest.h"

namespace Norvellan::Core {

// Downloads from the static content host go through the request controller's
// HTTP client with its trust, proxy and connect time-out.
class ContentTransport {
public:
    // No client while no request controller exists: such downloads fail.
    static Engine::WebTransport Current();
};

} // namespace Norvellan::Core
