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

QM_RECORD_DESCRIPTION(ErrorContext, session_id, level, event_level_id, current_scene, quest, (register, register_),
                      isOnline)
QM_RECORD_DESCRIPTION(ErrorPlace, scene, used_memory, clientStamp)

QM_ORDERED_RECORD_FIELDS(SystemData, model, os, memory, lang, gpu_name, gpu_api, cpu_type, cpu_count, max_texture_size,
                         shader_level)
QM_ORDERED_RECORD_FIELDS(ErrorDic, build_version, (ErrorContext), message, elapsed_time, log, stack_trace, capabilities,
                         (ErrorPlace))
QM_ORDERED_RECORD_FIELDS(ServerDic, web, pid, method, duration, generation)
QM_ORDERED_RECORD_FIELDS(TypeDic, iid, build_type, build_lib, buildStamp, error, syslog, requestLog, server)
QM_ORDERED_RECORD_FIELDS(UserDic, platform, social_id, uid)
QM_ORDERED_RECORD_FIELDS(DataDic, mobile, user)
QM_ORDERED_RECORD_FIELDS(LogDic, index, index_type, data)

} // namespace LogDocument

QM_ORDERED_RECORD_FIELDS(LogForm, errorMessage, stackTrace, elapsedTime, debugLog, type, (LogDocument::UserDic),
                         (LogDocument::ErrorContext), (LogDocument::ErrorPlace), (LogDocument::ServerDic))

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
    static_cast<LogDocument::ErrorContext&>(error) = *this;
    static_cast<LogDocument::ErrorPlace&>(error) = *this;
    error.build_version = QM_PROJECT_VERSION;
    error.message = errorMessage;
    error.elapsed_time = elapsedTime;
    error.log = debugLog;
    error.stack_trace = stackTrace;
    error.capabilities = SystemData();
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

LogDocument::UserDic LogForm::UserDic() const
{
    return *this;
}

LogDocument::DataDic LogForm::DataDic() const { return {TypeDic(), UserDic()}; }

LogDocument::ServerDic LogForm::ServerDic() const
{
    return *this;
}

std::string LogForm::ToJson() const
{
    Engine::Json::Ordered tree = Engine::Json::Ordered::object();
    WriteOrdered(tree, DataDic());
    return Engine::Json::WriteOrderedText(tree);
}

} // namespace Norvellan::Core
