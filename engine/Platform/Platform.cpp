/*
 * Answers questions about the machine and the user's settings from the environment, Linux's proc
 * and sys files and system calls. Those answers are read afresh on each call, and a source that
 * can't be read leads to a fallback value instead of an error. The graphics device and the runtime
 * are different: they are process-wide records that hold defaults until a setter replaces them,
 * with no locking.
 */
#include "Platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>
#include <utility>

#include <sys/utsname.h>
#include <unistd.h>

namespace Engine::Platform {

namespace {

constexpr const char* PRODUCT_NAME_FILE = "/sys/devices/virtual/dmi/id/product_name";
constexpr const char* CPU_INFO_FILE = "/proc/cpuinfo";
constexpr const char* MEMORY_STATUS_FILE = "/proc/self/statm";

Runtime& RuntimeRecord()
{
    static Runtime runtime;
    return runtime;
}

// Built on first use, so it is ready even for a caller that runs during static initialisation.
GraphicsDevice& CurrentGraphics()
{
    static GraphicsDevice device;
    return device;
}

std::string Trim(std::string text)
{
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // The reverse search's base() is the position just after the last non-space character. Text of
    // spaces alone is already empty here, and this erases nothing.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// "uk_UA.UTF-8" and "uk" give "uk"; "C" and "POSIX" name no language.
std::string LanguageOf(std::string_view localeName)
{
    // With no separator the search gives npos, and substr then takes the whole name.
    const std::size_t end = localeName.find_first_of("_.@-");
    std::string code(localeName.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (code == "c" || code == "posix")
        return {};
    // Anything but plain letters is refused, so "12" names no language; an empty name passes the
    // loop and comes back empty as well.
    for (char c : code)
        if (c < 'a' || c > 'z')
            return {};
    return code;
}

} // namespace

const char* Name() { return "desktop"; }

bool IsMobile() { return false; }

std::string DeviceModel()
{
    std::ifstream file(PRODUCT_NAME_FILE);
    std::string model;
    if (file)
        std::getline(file, model);
    // A failed open or read leaves the text empty, which ends in the same "PC" as a blank name.
    model = Trim(model);
    return model.empty() ? "PC" : model;
}

std::string SystemLanguage()
{
    // The messages' locale as the C library takes it: C when none is set.
    std::string_view locale = "C";
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to an empty value counts as unset, and the next one is tried.
        if (const char* value = std::getenv(variable); value && *value) {
            locale = value;
            break;
        }
    }
    // As for gettext, the C locale asks for no translation, whatever LANGUAGE says.
    if (locale == "C" || locale == "POSIX")
        return {};
    // LANGUAGE is a list of preferences ("de:en") that goes before the
    // locale; an entry that names no language is passed over.
    const char* preferences = std::getenv("LANGUAGE");
    // For "C:de:en" the first entry yields no code and is dropped, and the second returns "de".
    // After the last entry there is no colon, so the list becomes empty and the loop ends.
    for (std::string_view list = preferences ? preferences : ""; !list.empty();) {
        const std::size_t colon = list.find(':');
        if (std::string code = LanguageOf(list.substr(0, colon)); !code.empty())
            return code;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return LanguageOf(locale);
}

std::string OperatingSystemText()
{
    utsname name{};
    if (uname(&name) != 0)
        return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

std::int32_t SystemMemorySize()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // The product is taken in 64 bits before the shift: 4194304 pages of 4096 bytes give 16384
    // megabytes.
    const std::uint64_t megabytes = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) >> 20;
    return static_cast<std::int32_t>(std::min<std::uint64_t>(megabytes, INT32_MAX));
}

std::string ProcessorType()
{
    std::ifstream file(CPU_INFO_FILE);
    std::string line;
    while (std::getline(file, line)) {
        // rfind from position 0 tests only the start of the line. The first "model name" line
        // decides: if it holds no usable text, the search stops and the architecture from uname is
        // used.
        if (line.rfind("model name", 0) != 0)
            continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            break;
        std::string model = Trim(line.substr(colon + 1));
        if (!model.empty())
            return model;
        break;
    }
    utsname name{};
    return uname(&name) == 0 ? std::string(name.machine) : std::string();
}

std::int32_t ProcessorCount()
{
    const unsigned count = std::thread::hardware_concurrency();
    // hardware_concurrency returns 0 when the count can't be told.
    return count == 0 ? 1 : static_cast<std::int32_t>(std::min<unsigned>(count, INT32_MAX));
}

std::uint64_t UsedMemory()
{
    std::ifstream file(MEMORY_STATUS_FILE);
    std::uint64_t sizePages = 0;
    std::uint64_t residentPages = 0;
    // The first two numbers of statm are the total and the resident size, in pages; the first is
    // read only to reach the second. 250 resident pages of 4096 bytes make 1024000.
    if (!(file >> sizePages >> residentPages))
        return 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pageSize > 0 ? residentPages * static_cast<std::uint64_t>(pageSize) : 0;
}

GraphicsDevice Graphics() { return CurrentGraphics(); }

void SetGraphics(GraphicsDevice device) { CurrentGraphics() = std::move(device); }

// The reference is to the live record, so one kept by a caller shows later changes too.
const Runtime& CurrentRuntime() { return RuntimeRecord(); }

void SetRuntimeForTests(Runtime runtime) { RuntimeRecord() = runtime; }

} // namespace Engine::Platform
