/*
 * Wraps CLI11 so that arguments refused by the parser, by Parse or by WholeNumber reach the caller
 * as a UsageError. CreateParser lets unknown arguments through, and Parse relies on that to report
 * the first of them itself. The conversions set up by AddWholeNumber run inside Parse, while
 * OutputWritten settles the exit code once the output is flushed.
 */
#include "CommandLine/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Engine {

int CommandLine::OutputWritten(int code, std::ostream& out, std::ostream& err, const std::string& program)
{
    // The flush comes first so that it happens for failed runs too; a non-zero code is then kept
    // even if the flush fails.
    if (out.flush() || code != 0)
        return code;
    err << program << ": the output cannot be written\n";
    return EXIT_OUTPUT_UNWRITTEN;
}

bool CommandLine::AsksForHelp(const std::vector<std::string>& args)
{
    return std::any_of(args.begin(), args.end(), [](const std::string& arg) { return arg == "--help" || arg == "-h"; });
}

std::unique_ptr<CLI::App> CommandLine::CreateParser(const std::string& name)
{
    auto parser = std::make_unique<CLI::App>(std::string(), name);
    parser->set_help_flag();
    // An option given twice takes its last value, as a later word overrides.
    parser->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Unknown arguments are kept and reported in our wording.
    parser->allow_extras();
    return parser;
}

void CommandLine::Parse(CLI::App& parser, const std::vector<std::string>& args)
{
    // CLI11 reads a value-taking option's next argument, whatever it is, so
    // only the last one can miss its value.
    if (!args.empty() && args.back().rfind('-', 0) == 0) {
        const CLI::Option* option = parser.get_option_no_throw(args.back());
        // Flags expect no items and pass. With "--seed -5" the last word names no option, so the
        // lookup gives null and parsing goes on.
        if (option && option->nonpositional() && option->get_items_expected_min() > 0)
            throw UsageError(args.back() + " needs a value");
    }
    // CLI11 takes a vector's arguments from the back, so they are handed over in reverse.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        // A UsageError from an AddWholeNumber callback is not a CLI::ParseError, so it leaves here
        // with its own wording.
        parser.parse(reversed);
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    const std::vector<std::string> extras = parser.remaining();
    if (!extras.empty())
        throw UsageError("unexpected argument \"" + extras.front() + "\"");
}

std::optional<int> CommandLine::ParseWholeNumber(const std::string& text, int minValue)
{
    int value = -1;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Reading stops at the first non-digit, so "12x" yields 12 but leaves ptr short of end and is
    // refused.
    if (text.empty() || ec != std::errc() || ptr != end || value < minValue)
        return std::nullopt;
    return value;
}

int CommandLine::WholeNumber(const std::string& option, const std::string& text, int minValue)
{
    const std::optional<int> value = ParseWholeNumber(text, minValue);
    if (!value)
        throw UsageError(option + " takes a whole number from " + std::to_string(minValue) + " to "
                         + std::to_string(std::numeric_limits<int>::max()) + ", not \"" + text + "\"");
    return *value;
}

CLI::Option* CommandLine::AddWholeNumber(CLI::App& parser, const std::string& option, int& target, int minValue)
{
    // The callback keeps a reference to target, which must still exist when Parse runs; option and
    // minValue are copied.
    return parser.add_option_function<std::string>(
        option, [option, &target, minValue](const std::string& text) { target = WholeNumber(option, text, minValue); });
}

} // namespace Engine
