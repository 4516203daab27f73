#pragma once

#include <cstdint>
#include <string>

namespace Engine::Platform {

// The build branch this binary runs as; the game's platform factories choose
// their implementation by it.
const char* Name();

bool IsMobile();

// The player the game runs as, where a window's content depends on it. This
// build is always a Linux player; tests pose as the others.
enum class RuntimePlatform {
    LinuxPlayer,
    Android,
    IPhonePlayer,
    OSXPlayer,
    WebGLPlayer,
    WSAPlayerX86,
    WSAPlayerX64,
    WSAPlayerARM,
};
// An Android player may run on a PC (Google Play Games) or on ChromeOS.
struct Runtime {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool googlePlayGamesPC = false;
    bool chromeOS = false;
};
const Runtime& CurrentRuntime();
void SetRuntimeForTests(Runtime runtime);

// The device's model name as the platform reports it: on this build the
// machine's product name, "PC" when it gives none. Never the host or user name.
std::string DeviceModel();

// The user's language as a lower-case ISO 639 code ("de", "uk"), from the
// locale settings of the environment: the first entry of the LANGUAGE list
// that names one, else the locale (the first of LC_ALL, LC_MESSAGES and LANG
// that is set). Empty in the C locale (none set, "C", "POSIX"), which ignores
// LANGUAGE, or when nothing names a language.
std::string SystemLanguage();

// What an error report tells of the machine.
// The kernel's name and release: "Linux 6.1.0-18-amd64".
std::string OperatingSystemText();
// Physical memory in megabytes; 0 when unknown.
std::int32_t SystemMemorySize();
// The processor's model name, else its architecture ("x86_64").
std::string ProcessorType();
// Logical processors; at least 1.
std::int32_t ProcessorCount();
// Memory the process holds (its resident set), in bytes; 0 when unknown.
std::uint64_t UsedMemory();

// The graphics device as the render backend in use described it. Until one
// does (headless runs) it is the null device.
struct GraphicsDevice {
    std::string name = "Null Device";
    std::string api = "Null";
    // 0: no limit named (SDL's software renderer has none).
    std::int32_t maxTextureSize = 0;
    std::int32_t shaderLevel = 0;
};
GraphicsDevice Graphics();
// The render backend that draws tells it here; main thread.
void SetGraphics(GraphicsDevice device);

} // namespace Engine::Platform
