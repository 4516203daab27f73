#pragma once

#include "Net/HttpRequest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Core {

// What every request kind has, whatever its reply record: the method, the
// signed query arguments, the POST form and the log flags. Requests are
// shared with their send process: create them with std::make_shared.
class RequestBase : public std::enable_shared_from_this<RequestBase> {
public:
    using Arguments = std::vector<std::pair<std::string, std::string>>;

    virtual ~RequestBase() = default;
    RequestBase(const RequestBase&) = delete;
    RequestBase& operator=(const RequestBase&) = delete;

    const std::string& Method() const { return _method; }
    int Id() const { return _id; }
    // In insertion order.
    const Arguments& Args() const { return _args; }
    const std::vector<Engine::HttpFormField>& WwwFormData() const { return _form; }
    // Text form fields kept for the request log; only with IncludeLogDetails.
    const Arguments& WwwArgs() const { return _wwwArgs; }
    bool IncludeLogDetails() const { return _includeLogDetails; }
    bool CanSendOnFatalError() const { return _canSendOnFatalError; }
    void SetCanSendOnFatalError(bool value) { _canSendOnFatalError = value; }
    // A request with form parts goes as POST, else as GET.
    bool IsPost() const { return !_form.empty(); }

    // A key is added once: adding it again throws std::invalid_argument.
    void AddArgument(std::string key, std::string value);
    void AddWWWArgument(std::string key, std::string value);
    void AddBinaryData(std::string fieldName, std::string contents, std::string fileName = {},
                       std::string mimeType = {});

protected:
    RequestBase(std::string method, int id, bool includeLogDetails);

private:
    std::string _method;
    int _id;
    Arguments _args;
    std::vector<Engine::HttpFormField> _form;
    Arguments _wwwArgs;
    bool _includeLogDetails;
    bool _canSendOnFatalError = false;
};

} // namespace Norvellan::Core
