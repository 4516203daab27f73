#pragma once

#include "Net/HttpRequest.h"
#include "Net/HttpResponse.h"

#include <cstdint>
#include <functional>

namespace Engine {

using HttpTransferId = std::uint64_t;

// Runs HTTP transfers off the main thread; each completion is handed back on
// the main thread, once, unless the transfer was aborted first.
class IHttpClient {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~IHttpClient() = default;
    virtual HttpTransferId Start(HttpRequest request, Completion onDone) = 0;
    // The completion of an aborted transfer never runs; unknown ids are ignored.
    virtual void Abort(HttpTransferId id) = 0;
};

} // namespace Engine
