#pragma once

#include "Json/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvellan::Core {

class DateTime;

// Two in-memory text logs kept for the whole run: the application log
// (information, warnings, errors, application state switches) and the request
// log (server requests and their responses). Each has a line limit; the line
// that reaches it empties the log first. The error logger copies both texts into
// its reports. Main thread only.
class Syslog {
public:
    enum class LogType { App = 0, Request = 1 };
    enum class MessageType { i = 0, w = 1, e = 2 };

    // One form field of a request, as written into the request log.
    struct WwwArgument {
        std::string key;
        std::string value;
    };
    struct WwwForm {
        std::vector<WwwArgument> wwwArgs;
    };

    // What the request log reads of a web request.
    struct RequestInfo {
        std::string method;
        std::string url;
        // The response body; none when the request has no download handler.
        std::optional<std::string> responseText;
    };
    // Form fields in the order the request holds them.
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    static constexpr int DEFAULT_LOGS_LIMIT = 1000;

    static const std::string& AppLog();
    static const std::string& RequestsLog();

    static void LogInfo(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogAppState(std::string_view state);

    // Nothing is written when request is null.
    static void LogRequest(int id, const RequestInfo* request, const FormFields* wwwArgs = nullptr);
    static void LogResponse(int id, const RequestInfo* request, bool hasWebRequestError, bool includeLogDetails);

    // A limit of 0 or less leaves that limit as it is.
    static void UpdateLogsLimit(int appLogsLimit, int requestsLogsLimit);

    // The culture-free long time text, "HH:mm:ss". Lines carry the device's
    // local time now (TimeUtil::Local, whose clock tests can fix).
    static std::string LongTimeText(const DateTime& time);

private:
    static void LogMessage(MessageType type, std::string_view message);
    static std::string AppLine(MessageType type, std::string_view message);
    static void AppendLog(std::string_view value, LogType logType, bool logTruncatedInfo);
    static std::string NowText();
    static std::string RealtimeText();
};

QM_JSON_RECORD(Syslog::WwwArgument)
QM_JSON_RECORD(Syslog::WwwForm)

} // namespace Norvellan::Core
