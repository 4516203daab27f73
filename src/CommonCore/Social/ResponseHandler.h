#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Norvellan::Core::Social::RestApi {

// The web page's answer to one request: a code, a "#" and the content.
class ResponseHandler {
public:
    explicit ResponseHandler(std::string requestKey) : _requestKey(std::move(requestKey)) {}
    virtual ~ResponseHandler() = default;

    // The codes the page answers this request's kind with.
    virtual std::string SuccessCode() const = 0;
    virtual std::string ErrorCode() const = 0;
    virtual std::string NullCode() const = 0;
    virtual std::string CancelCode() const = 0;
    virtual std::string CloseCode() const = 0;

    // An empty or missing answer only sets IsEmpty; otherwise it is split at
    // its first "#" (an answer without one is all code).
    void Parse(const std::optional<std::string_view>& result);

    bool Valid = false;
    bool IsEmpty = true;
    std::string Code;
    std::string Content;

    const std::string& RequestKey() const { return _requestKey; }

private:
    std::string _requestKey;
};

} // namespace Norvellan::Core::Social::RestApi
