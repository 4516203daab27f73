#include "CommonCore/Debugging/Syslog.h"

#include "App/Time.h"
#include "CommonCore/Utils/DateTime.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Core/CompositeFormat.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Core {

QM_JSON_RECORD_FIELDS(Syslog::WwwArgument, key, value)
QM_JSON_RECORD_FIELDS(Syslog::WwwForm, wwwArgs)

namespace {

struct LogBuffer {
    int limit = Syslog::DEFAULT_LOGS_LIMIT;
    int count = 0;
    std::string text;
};

struct SyslogState {
    LogBuffer app;
    LogBuffer requests;
    std::string currentAppState;
};

SyslogState& Logs()
{
    static SyslogState state;
    return state;
}

const char* MessageTypeName(Syslog::MessageType type)
{
    switch (type) {
    case Syslog::MessageType::i: return "i";
    case Syslog::MessageType::w: return "w";
    case Syslog::MessageType::e: return "e";
    }
    return "i";
}

} // namespace

const std::string& Syslog::AppLog() { return Logs().app.text; }

const std::string& Syslog::RequestsLog() { return Logs().requests.text; }

std::string Syslog::LongTimeText(const DateTime& time)
{
    return Engine::CompositeFormat("{0:00}:{1:00}:{2:00}", {time.Hour(), time.Minute(), time.Second()});
}

std::string Syslog::NowText() { return LongTimeText(TimeUtil::Local()); }

std::string Syslog::RealtimeText()
{
    return Engine::NumberFormat::Format(static_cast<float>(Engine::Time::RealtimeSinceStartup()), "0.00");
}

void Syslog::LogInfo(std::string_view message) { LogMessage(MessageType::i, message); }

void Syslog::LogWarning(std::string_view message) { LogMessage(MessageType::w, message); }

void Syslog::LogError(std::string_view message) { LogMessage(MessageType::e, message); }

std::string Syslog::AppLine(MessageType type, std::string_view message)
{
    return Engine::CompositeFormat("[{0}] {1} [{2}s] {3}", {MessageTypeName(type), NowText(), RealtimeText(), message});
}

void Syslog::LogMessage(MessageType type, std::string_view message)
{
    AppendLog(AppLine(type, message), LogType::App, true);
}

void Syslog::LogAppState(std::string_view state)
{
    AppendLog(Engine::CompositeFormat("[s] {0} [{1}s] {2}=>{3}", {NowText(), RealtimeText(), Logs().currentAppState, state}),
              LogType::App, true);
    Logs().currentAppState = std::string(state);
}

void Syslog::LogRequest(int id, const RequestInfo* request, const FormFields* wwwArgs)
{
    if (!request)
        return;
    std::string line;
    if (wwwArgs && !wwwArgs->empty()) {
        WwwForm form;
        form.wwwArgs.reserve(wwwArgs->size());
        for (const auto& [key, value] : *wwwArgs)
            form.wwwArgs.push_back({key, value});
        line = Engine::CompositeFormat("[{0}] [{1}] [{2}] [{3}] [{4}]",
                                       {id, NowText(), request->method, request->url, Engine::Json::ToJson(form)});
    } else {
        line = Engine::CompositeFormat("[{0}] [{1}] [{2}] [{3}]", {id, NowText(), request->method, request->url});
    }
    AppendLog(line, LogType::Request, false);
}

void Syslog::LogResponse(int id, const RequestInfo* request, bool hasWebRequestError, bool includeLogDetails)
{
    if (!request)
        return;
    std::string result;
    if (includeLogDetails)
        result = request->responseText.value_or("");
    else
        result = hasWebRequestError ? "error" : "done";
    AppendLog(Engine::CompositeFormat("[{0}] [{1}] [{2}] [{3}]", {id, NowText(), request->method, result}),
              LogType::Request, false);
}

void Syslog::UpdateLogsLimit(int appLogsLimit, int requestsLogsLimit)
{
    if (appLogsLimit > 0)
        Logs().app.limit = appLogsLimit;
    if (requestsLogsLimit > 0)
        Logs().requests.limit = requestsLogsLimit;
}

void Syslog::AppendLog(std::string_view value, LogType logType, bool logTruncatedInfo)
{
    LogBuffer* buffer = nullptr;
    switch (logType) {
    case LogType::App: buffer = &Logs().app; break;
    case LogType::Request: buffer = &Logs().requests; break;
    }
    if (!buffer)
        return;
    ++buffer->count;
    if (buffer->count >= buffer->limit) {
        buffer->count = 0;
        buffer->text.clear();
        // The notice is the emptied log's first line; written through the
        // limit check again, a limit of 1 would empty the log for ever.
        if (logTruncatedInfo) {
            buffer->count = 1;
            buffer->text.append(AppLine(MessageType::i, "log has been truncated"));
            buffer->text.push_back('\n');
        }
    }
    buffer->text.append(value);
    buffer->text.push_back('\n');
}

} // namespace Norvellan::Core
