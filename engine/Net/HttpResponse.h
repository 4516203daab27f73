#pragma once

#include <string>

namespace Engine {

// The end of one transfer. A network error (no connection, TLS failure,
// time-out, dropped reply, body too large) leaves status 0; otherwise status
// is the final HTTP status and body the reply as received.
struct HttpResponse {
    long status = 0;
    std::string body;
    bool isNetworkError = false;
    std::string error;

    bool IsHttpError() const { return !isNetworkError && (status < 200 || status >= 300); }
    // The transport's text for a failed transfer: the network error, else "HTTP <status>".
    std::string ErrorText() const;
};

} // namespace Engine
