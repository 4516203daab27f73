#pragma once

#include "Assets/WebRequest.h"

namespace Norvellan::Core {

// Downloads from the static content host go through the request controller's
// content client with its trust, proxy and connect time-out.
class ContentTransport {
public:
    // Seconds a content transfer may take when its caller names no time-out:
    // packages run to hundreds of MiB, far past a server request's 10 s.
    static constexpr float DOWNLOAD_TIMEOUT = 600.0f;

    // No client while no request controller exists: such downloads fail.
    static Engine::WebTransport Current();
};

} // namespace Norvellan::Core
