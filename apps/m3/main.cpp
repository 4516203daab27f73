#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// "m3 shot" draws with SDL, which m3 must not link: it runs the m3-shot that
// sits beside this binary, by path and with the arguments as they came but
// the command word (--verbose before it goes along: the shot passes it on).
int RunShot(char** argv, char** command)
{
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string shot = (self.parent_path() / "m3-shot").string();
    if (!ec) {
        std::vector<char*> shotArgv{const_cast<char*>(shot.c_str())};
        for (char** arg = argv + 1; *arg; ++arg)
            if (arg != command)
                shotArgv.push_back(*arg);
        shotArgv.push_back(nullptr);
        ::execv(shot.c_str(), shotArgv.data());
    }
    std::cerr << "m3: shot needs m3-shot beside m3 (" << shot << "): " << std::strerror(ec ? ec.value() : errno) << '\n';
    return Norvellan::Match3::M3Host::EXIT_USAGE;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // --verbose may stand before the command as before any other.
    char** command = argv + 1;
    while (*command && std::strcmp(*command, "--verbose") == 0)
        ++command;
    if (*command && std::strcmp(*command, "shot") == 0)
        return RunShot(argv, command);
    try {
        const Norvellan::Match3::M3 engine;
        return Norvellan::Match3::M3Host::Run(args, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "m3: engine fault: " << error.what() << '\n';
        return Norvellan::Match3::M3Host::EXIT_ENGINE_FAULT;
    }
}
