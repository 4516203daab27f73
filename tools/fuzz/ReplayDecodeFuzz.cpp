// A replay text from outside, through the round host's decode command: it
// decodes and prints, or ends with the "does not decode" exit code.

#include "FuzzSupport.h"

#include "Engines/Match3Host/M3Host.h"

#include <sstream>

using namespace Norvellan;
using Match3::M3Host;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::EnsureEngine();
    const std::string text = Fuzz::Text(data, size);
    // The host takes --verbose wherever it stands, so that one text never
    // reaches the decoder: a usage error there is right.
    if (text == "--verbose")
        return 0;
    std::ostringstream out;
    std::ostringstream err;
    const int code = M3Host::Run({"decode", text}, out, err);
    if (code != M3Host::EXIT_OK && code != M3Host::EXIT_REPLAY_NOT_DECODED)
        Fuzz::Fail("decode exit code " + std::to_string(code) + ": " + err.str());
    if (code == M3Host::EXIT_OK && out.str().empty())
        Fuzz::Fail("decode succeeded without output");
    return 0;
}
