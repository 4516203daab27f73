#include "CommonCore/Debugging/LogForm.h"

#include "CommonCore/Debugging/Debug.h"
#include "Json/OrderedRecord.h"
#include "Platform/Platform.h"

#ifndef QM_BUILD_STAMP
#error "QM_BUILD_STAMP is set by the build"
#endif
#ifndef QM_PROJECT_VERSION
#error "QM_PROJECT_VERSION is set by the build"
#endif

namespace Norvellan::Core {

namespace LogDocument {

QM_ORDERED_RECORD_FIELDS(SystemData, model, os, memory, lang, gpu_name, gpu_api, cpu_type, cpu_count, max_texture_size,
                         shader_level)
QM_ORDERED_RECORD_FIELDS(ServerDic, web, pid, method, duration, generation)
QM_ORDERED_RECORD_FIELDS(TypeDic, iid, build_type, build_lib, buildStamp, error, syslog, requestLog, server)
QM_ORDERED_RECORD_FIELDS(UserDic, platform, social_id, uid)
QM_ORDERED_RECORD_FIELDS(DataDic, mobile, user)
QM_ORDERED_RECORD_FIELDS(LogDic, index, index_type, data)

namespace {
template <typename Visit, typename Record>
void VisitErrorDic(const Visit& visit, Record& record)
{
    visit("build_version", record.build_version);
    visit("session_id", record.session_id);
    visit("level", record.level);
    visit("event_level_id", record.event_level_id);
    visit("current_scene", record.current_scene);
    visit("quest", record.quest);
    visit("register", record.register_);
    visit("isOnline", record.isOnline);
    visit("message", record.message);
    visit("elapsed_time", record.elapsed_time);
    visit("log", record.log);
    visit("stack_trace", record.stack_trace);
    visit("capabilities", record.capabilities);
    visit("scene", record.scene);
    visit("used_memory", record.used_memory);
    visit("clientStamp", record.clientStamp);
}
} // namespace

void WriteOrdered(Engine::Json::Ordered& json, const ErrorDic& record)
{
    VisitErrorDic(Engine::Json::FieldWriter{json}, record);
}

void ReadOrdered(const Engine::Json::Ordered& json, ErrorDic& record)
{
    VisitErrorDic(Engine::Json::FieldReader{json, "ErrorDic"}, record);
}

} // namespace LogDocument

namespace {
template <typename Visit, typename Record>
void VisitLogForm(const Visit& visit, Record& record)
{
    visit("errorMessage", record.errorMessage);
    visit("stackTrace", record.stackTrace);
    visit("elapsedTime", record.elapsedTime);
    visit("debugLog", record.debugLog);
    visit("type", record.type);
    visit("platform", record.platform);
    visit("social_id", record.social_id);
    visit("uid", record.uid);
    visit("session_id", record.session_id);
    visit("level", record.level);
    visit("event_level_id", record.event_level_id);
    visit("current_scene", record.current_scene);
    visit("quest", record.quest);
    visit("register", record.register_);
    visit("isOnline", record.isOnline);
    visit("scene", record.scene);
    visit("used_memory", record.used_memory);
    visit("clientStamp", record.clientStamp);
    visit("web", record.web);
    visit("pid", record.pid);
    visit("method", record.method);
    visit("duration", record.duration);
    visit("generation", record.generation);
}
} // namespace

void WriteOrdered(Engine::Json::Ordered& json, const LogForm& record)
{
    VisitLogForm(Engine::Json::FieldWriter{json}, record);
}

void ReadOrdered(const Engine::Json::Ordered& json, LogForm& record)
{
    VisitLogForm(Engine::Json::FieldReader{json, "LogForm"}, record);
}

std::int64_t LogForm::BuildStamp() { return QM_BUILD_STAMP; }

LogDocument::SystemData LogForm::SystemData() const
{
    const Engine::Platform::GraphicsDevice graphics = Engine::Platform::Graphics();
    LogDocument::SystemData data;
    data.model = Engine::Platform::DeviceModel();
    data.os = Engine::Platform::OperatingSystemText();
    data.memory = Engine::Platform::SystemMemorySize();
    data.lang = Engine::Platform::SystemLanguage();
    data.gpu_name = graphics.name;
    data.gpu_api = graphics.api;
    data.cpu_type = Engine::Platform::ProcessorType();
    data.cpu_count = Engine::Platform::ProcessorCount();
    data.max_texture_size = graphics.maxTextureSize;
    data.shader_level = graphics.shaderLevel;
    return data;
}

LogDocument::ErrorDic LogForm::ErrorDic() const
{
    LogDocument::ErrorDic error;
    error.build_version = QM_PROJECT_VERSION;
    error.session_id = session_id;
    error.level = level;
    error.event_level_id = event_level_id;
    error.current_scene = current_scene;
    error.quest = quest;
    error.register_ = register_;
    error.isOnline = isOnline;
    error.message = errorMessage;
    error.elapsed_time = elapsedTime;
    error.log = debugLog;
    error.stack_trace = stackTrace;
    error.capabilities = SystemData();
    error.scene = scene;
    error.used_memory = used_memory;
    error.clientStamp = clientStamp;
    return error;
}

LogDocument::TypeDic LogForm::TypeDic() const
{
    LogDocument::TypeDic mobile;
    mobile.build_type = Debug::isDebugBuild() ? "debug" : "release";
    mobile.buildStamp = BuildStamp();
    mobile.error = ErrorDic();
    mobile.server = ServerDic();
    return mobile;
}

LogDocument::UserDic LogForm::UserDic() const { return {platform, social_id, uid}; }

LogDocument::DataDic LogForm::DataDic() const { return {TypeDic(), UserDic()}; }

LogDocument::ServerDic LogForm::ServerDic() const { return {web, pid, method, duration, generation}; }

std::string LogForm::ToJson() const
{
    Engine::Json::Ordered tree = Engine::Json::Ordered::object();
    WriteOrdered(tree, DataDic());
    return Engine::Json::WriteOrderedText(tree);
}

} // namespace Norvellan::Core
