#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <string>

namespace Norvellan::Core {

// The records of the sent report document, nested as the log service reads
// them; field names are the document's keys.
namespace LogDocument {

struct SystemData {
    std::string model;
    std::string os;
    std::int32_t memory = 0;
    std::string lang;
    std::string gpu_name;
    std::string gpu_api;
    std::string cpu_type;
    std::int32_t cpu_count = 0;
    std::int32_t max_texture_size = 0;
    std::int32_t shader_level = 0;
};

// What the game was doing when the error happened: the report keeps it and
// sends it in its error part under the same keys.
struct ErrorContext {
    std::uint32_t session_id = 0;
    std::uint32_t level = 0;
    std::uint32_t event_level_id = 0;
    std::string current_scene;
    std::uint32_t quest = 0;
    // Written as "register" (a C++ keyword).
    std::int64_t register_ = 0;
    bool isOnline = false;
};

// Where and when it happened; the error part names it after the texts.
struct ErrorPlace {
    std::string scene;
    std::uint32_t used_memory = 0;
    std::int64_t clientStamp = 0;
};

struct ErrorDic : ErrorContext, ErrorPlace {
    std::string build_version;
    std::string message;
    std::uint32_t elapsed_time = 0;
    std::string log;
    std::string stack_trace;
    SystemData capabilities;
};

struct ServerDic {
    std::string web;
    std::uint32_t pid = 0;
    std::string method;
    float duration = 0.0f;
    float generation = 0.0f;
};

struct TypeDic {
    std::string iid;
    std::string build_type;
    std::string build_lib;
    std::int64_t buildStamp = 0;
    ErrorDic error;
    std::string syslog;
    std::string requestLog;
    ServerDic server;
};

struct UserDic {
    std::string platform;
    std::string social_id;
    std::string uid;
};

struct DataDic {
    TypeDic mobile;
    UserDic user;
};

// Index and type travel as request arguments, so the logger never sends this.
struct LogDic {
    std::string index;
    std::string index_type;
    DataDic data;
};

QM_ORDERED_RECORD(SystemData)
QM_ORDERED_RECORD(ErrorDic)
QM_ORDERED_RECORD(ServerDic)
QM_ORDERED_RECORD(TypeDic)
QM_ORDERED_RECORD(UserDic)
QM_ORDERED_RECORD(DataDic)
QM_ORDERED_RECORD(LogDic)

} // namespace LogDocument

// One error report: what was known when the error happened. The stored forms
// keep these fields; the sent document (ToJson) is built when it is sent, so
// the values that are not fields here are read then. The fields the document
// holds under the same keys are its own parts (user, error context and place,
// server), declared and listed once there.
class LogForm : public LogDocument::UserDic,
                public LogDocument::ErrorContext,
                public LogDocument::ErrorPlace,
                public LogDocument::ServerDic {
public:
    // The build's time stamp, seconds since 1970, fixed when the build is configured.
    static std::int64_t BuildStamp();

    virtual ~LogForm() = default;

    std::string errorMessage;
    std::string stackTrace;
    // Whole seconds since start-up, times 1000.
    std::uint32_t elapsedTime = 0;
    std::string debugLog;
    std::string type;

    virtual LogDocument::SystemData SystemData() const;
    virtual LogDocument::ErrorDic ErrorDic() const;
    virtual LogDocument::TypeDic TypeDic() const;
    virtual LogDocument::UserDic UserDic() const;
    virtual LogDocument::DataDic DataDic() const;
    virtual LogDocument::ServerDic ServerDic() const;

    // The sent document: DataDic as compact JSON.
    std::string ToJson() const;
};

QM_ORDERED_RECORD(LogForm)

} // namespace Norvellan::Core
