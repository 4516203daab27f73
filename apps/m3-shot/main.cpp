/*
 * Answers a request for help, else holds an M3 engine for the length of M3Shot::Run and returns
 * its exit code.
 */
#include "M3Shot.h"

#include "CommandLine/CommandLine.h"
#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (Engine::CommandLine::AsksForHelp(args)) {
        std::cout << Norvellan::Match3::M3Shot::HelpText();
        return Norvellan::Match3::M3Host::EXIT_OK;
    }
    try {
        // Built inside the try, so a failing constructor also ends in a message and an exit code.
        const Norvellan::Match3::M3 engine;
        return Norvellan::Match3::M3Shot::Run(args, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "m3 shot: engine fault: " << error.what() << '\n';
        return Norvellan::Match3::M3Host::EXIT_ENGINE_FAULT;
    }
}
