// A save text from outside (the device store or the server's "syncData"):
// it reads into a record or fails with the JSON error; a record that reads is
// written again, and that text must read back to the same bytes.

#include "Core/Log.h"
#include "Game/Player/Data/PlayerData.h"
#include "Json/Json.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (Engine::Log::SetEcho(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string written;
    try {
        written = Norvellan::Game::PlayerData::FromJson(text).ToJson();
    } catch (const Engine::Json::JsonException&) {
        return 0;
    }
    try {
        if (Norvellan::Game::PlayerData::FromJson(written).ToJson() == written)
            return 0;
        std::fputs("fuzz fault: a written save does not write back the same\n", stderr);
    } catch (const Engine::Json::JsonException& error) {
        std::fprintf(stderr, "fuzz fault: a written save does not read: %s\n", error.what());
    }
    std::abort();
}
