#include "Game/Platform/OperatingSystem.h"

#include "Platform/Platform.h"

#include <unordered_map>

#ifndef QM_VERSION_CODE
#error "QM_VERSION_CODE is set by the build"
#endif
#ifndef QM_PROJECT_VERSION
#error "QM_PROJECT_VERSION is set by the build"
#endif

namespace Norvellan::Game {

std::string OperatingSystem::ExternalPlatformName() { return "n/a"; }

std::string OperatingSystem::VersionCode() { return QM_VERSION_CODE; }

std::string OperatingSystem::GameVersion() { return std::string(QM_PROJECT_VERSION) + "." + VersionCode(); }

std::string OperatingSystem::DeviceModel() { return Engine::Platform::DeviceModel(); }

std::string OperatingSystem::SystemLanguage() { return Engine::Platform::SystemLanguage(); }

std::string OperatingSystem::SystemLanguageName()
{
    // The names the rule lists use for the device language.
    static const std::unordered_map<std::string, std::string> names = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"zh", "Chinese"},    {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},
        {"en", "English"},   {"et", "Estonian"},   {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},
        {"de", "German"},    {"el", "Greek"},      {"he", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},
        {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},
        {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
        {"sk", "Slovak"},    {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},
        {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},
    };
    const auto found = names.find(SystemLanguage());
    return found == names.end() ? std::string() : found->second;
}

std::int32_t OperatingSystem::SdkVersion() { return 0; }

std::int32_t OperatingSystem::SystemMemorySize() { return Engine::Platform::SystemMemorySize(); }

} // namespace Norvellan::Game
