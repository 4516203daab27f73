// A whole round from outside: a level text and a replay text through the
// round host's run command, as "m3 run LEVEL --replay=TEXT" plays them. The
// input is the level text, then a NUL byte and the replay text; without a
// NUL it is a level played with no replay. The host must end with one of its
// exit codes; a crash, a hang (-timeout) or a sanitizer report is a fault.

#include "FuzzSupport.h"

#include "Engines/Match3Host/M3Host.h"

#include <sstream>

using namespace Norvellan;
using Match3::M3Host;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::EnsureEngine();
    const std::string input = Fuzz::Text(data, size);
    const std::size_t split = input.find('\0');
    std::vector<std::string> args{"run", Fuzz::WriteScratchFile(input.substr(0, split))};
    // One argument with the option's name, so that a text like "--replay" or
    // "--verbose" stays the replay text instead of reading as an option; an
    // empty text apart, as "--replay=" reads as the value left out.
    if (split != std::string::npos) {
        const std::string replay = input.substr(split + 1);
        if (replay.empty())
            args.insert(args.end(), {"--replay", ""});
        else
            args.push_back("--replay=" + replay);
    }
    std::ostringstream out;
    std::ostringstream err;
    const int code = M3Host::Run(args, out, err);
    switch (code) {
    case M3Host::EXIT_OK:
        if (out.str().empty())
            Fuzz::Fail("run succeeded without output");
        break;
    case M3Host::EXIT_ENGINE_FAULT:
    case M3Host::EXIT_LEVEL_NOT_LOADED:
    case M3Host::EXIT_REPLAY_NOT_DECODED:
        break;
    default:
        Fuzz::Fail("run exit code " + std::to_string(code) + ": " + err.str());
    }
    return 0;
}
