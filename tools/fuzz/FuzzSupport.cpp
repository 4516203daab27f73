/*
 * Holds the process-wide state of the fuzz targets in function-local statics, built on first use
 * and reused by later inputs. Faults end in abort, which libFuzzer reports as a crash.
 */
#include "FuzzSupport.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/M3.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace Norvellan::Fuzz {

void EnsureEngine()
{
    // Lives until the process ends: libFuzzer never returns from its loop.
    static const std::unique_ptr<Match3::M3> engine = [] {
        // Silenced before the engine is made, so its construction is quiet too.
        Engine::Log::SetEcho(false);
        return std::make_unique<Match3::M3>();
    }();
}

std::string Text(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

const std::string& WriteScratchFile(const std::string& text)
{
    // The process id keeps parallel fuzz processes apart. Each call overwrites the previous text.
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("qm-fuzz-" + std::to_string(getpid()) + ".json")).string();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close(); // a short input reaches the disk only here
    // Checked after close, so a failed open, write or final flush is caught.
    if (!file)
        Fail("cannot write the scratch file " + path);
    return path;
}

void Fail(const std::string& reason)
{
    std::fprintf(stderr, "fuzz fault: %s\n", reason.c_str());
    std::abort();
}

} // namespace Norvellan::Fuzz
