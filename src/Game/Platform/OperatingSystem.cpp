#include "Game/Platform/OperatingSystem.h"

#include "Platform/Platform.h"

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

} // namespace Norvellan::Game
