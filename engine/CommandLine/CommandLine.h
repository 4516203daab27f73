#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// The command lines of our tools go through CLI11, with one set of habits:
// each tool prints its own help text (CLI11's help flag is off), and a line
// it refuses is a usage error in the tool's wording, which the tool reports
// with exit code EXIT_USAGE. A tool declares its options on the parser from
// CreateParser (numbers with AddWholeNumber), calls Parse, then checks what
// its own rules add, each failure a UsageError.
class CommandLine {
public:
    // The exit code of a refused command line (sysexits' EX_USAGE).
    static constexpr int EXIT_USAGE = 64;
    // The exit code of a run whose output did not all reach its reader.
    static constexpr int EXIT_OUTPUT_UNWRITTEN = 1;

    class UsageError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Whether the person asks for the usage: "--help" or "-h" anywhere.
    static bool AsksForHelp(const std::vector<std::string>& args);

    // A parser for one command.
    static std::unique_ptr<CLI::App> CreateParser(const std::string& name);
    // Parses the arguments (without the program or command name). An
    // argument the parser does not know is 'unexpected argument "X"', an
    // option given last without its value "X needs a value".
    static void Parse(CLI::App& parser, const std::vector<std::string>& args);

    // A whole number of at least minValue, or nothing when the text is
    // anything else (sign, spaces, overflow, trailing characters).
    static std::optional<int> ParseWholeNumber(const std::string& text, int minValue);
    // The option's value as such a number; otherwise a UsageError
    // '--seed takes a whole number from 0 to 2147483647, not "x"'.
    static int WholeNumber(const std::string& option, const std::string& text, int minValue);
    // An option whose value is such a number, stored in target as Parse reads
    // it (a repeated option: its last value); a value that is not one makes
    // Parse raise the UsageError of WholeNumber.
    static CLI::Option* AddWholeNumber(CLI::App& parser, const std::string& option, int& target, int minValue);

    // A run's exit code once its output is flushed: the output is its
    // result, so one that succeeded but whose output did not all reach its
    // reader (a full disk) is EXIT_OUTPUT_UNWRITTEN, "PROGRAM: the output
    // cannot be written" on err.
    static int OutputWritten(int code, std::ostream& out, std::ostream& err, const std::string& program);
};

} // namespace Engine
