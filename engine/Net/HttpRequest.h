#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

enum class EHttpMethod { Get, Post };

// One part of a POST form: a text field, or binary contents with an optional
// file name and type.
struct HttpFormField {
    std::string name;
    std::string value;
    bool isBinary = false;
    std::string fileName;
    std::string mimeType;
};

// How one transfer may behave. Every transfer is HTTPS with the peer and its
// host name verified, follows at most maxRedirects HTTP redirects (HTTPS only)
// and ends after totalTimeout seconds; a body beyond maxBodyBytes ends it with
// a network error.
struct HttpTransferOptions {
    static constexpr std::size_t DEFAULT_MAX_BODY_BYTES = 8 * 1024 * 1024;

    float connectTimeout = 10.0f;
    float totalTimeout = 10.0f;
    int maxRedirects = 5;
    std::size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
    // The CA bundle to trust instead of the system's; empty: the system's.
    std::string caFile;
    // Empty: no proxy at all, whatever the environment says.
    std::string proxy;
    bool chunked = true;
};

struct HttpRequest {
    EHttpMethod method = EHttpMethod::Get;
    std::string url;
    std::vector<HttpFormField> form;
    HttpTransferOptions options;
    // When set, the body goes into this file (created or emptied) instead of
    // memory, still capped at maxBodyBytes; a failed transfer removes the file.
    std::string bodyFile;
};

} // namespace Engine
