/*
 * Feeds argument lists to Engine::CommandLine and checks the values that come back, or the exact
 * text of the refusal. Parse builds a fresh parser for each call and turns a UsageError into a
 * string, so tests can compare success and failure alike with plain equality. Whole numbers are
 * tested both as a parser option and through the checking function itself. Help is tested on the
 * raw arguments, since the parser built here refuses "--help" like any unknown option.
 */
#include "CommandLine/CommandLine.h"

#include <gtest/gtest.h>

namespace CommandLineTests {

namespace {

using Engine::CommandLine;

struct Parsed {
    std::string level;
    std::string seed;
    std::string replay;
    bool debug = false;
    // Empty after a successful parse, otherwise the text of the UsageError.
    std::string error;
};

// A command like "m3 run": one positional, two value options, one flag.
Parsed Parse(const std::vector<std::string>& args)
{
    // The options write straight into these fields, so the struct must stay in place until the
    // parse is over.
    Parsed parsed;
    const auto parser = CommandLine::CreateParser("tool run");
    parser->add_option("level", parsed.level);
    parser->add_option("--seed", parsed.seed);
    parser->add_option("--replay", parsed.replay);
    parser->add_flag("--debug", parsed.debug);
    try {
        CommandLine::Parse(*parser, args);
    } catch (const CommandLine::UsageError& error) {
        parsed.error = error.what();
    }
    return parsed;
}

TEST(CommandLineTest, ParsesOptionsInAnyOrderAndTheLastOfARepeatedOne)
{
    const Parsed a = Parse({"level.json", "--seed", "3", "--debug"});
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(a.level, "level.json");
    EXPECT_EQ(a.seed, "3");
    EXPECT_TRUE(a.debug);

    // The second "--seed" replaces "3" with "-4", and the positional is still found between the
    // two options.
    const Parsed b = Parse({"--seed", "3", "level.json", "--seed", "-4", "--replay", "R Q L"});
    EXPECT_EQ(b.error, "");
    EXPECT_EQ(b.level, "level.json");
    EXPECT_EQ(b.seed, "-4") << "a value that looks like a number is a value";
    EXPECT_EQ(b.replay, "R Q L");
    EXPECT_FALSE(b.debug);
}

TEST(CommandLineTest, RefusesWhatItDoesNotKnowInTheToolsWording)
{
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"level.json", "--frob"}, "unexpected argument \"--frob\""},
        {{"level.json", "other.json"}, "unexpected argument \"other.json\""},
        {{"level.json", "--seed"}, "--seed needs a value"},
        {{"--replay"}, "--replay needs a value"},
        {{"--help"}, "unexpected argument \"--help\""},
    };
    // The failure message uses args.back(), so no list in the table may be empty.
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.args).error, c.error) << c.args.back();
}

TEST(CommandLineTest, AWholeNumberOptionTakesItsLastValueAndRefusesAnyOther)
{
    int rounds = 1;
    const auto parser = CommandLine::CreateParser("tool bot");
    CommandLine::AddWholeNumber(*parser, "--rounds", rounds, 1);
    CommandLine::Parse(*parser, {"--rounds", "7", "--rounds=9"});
    EXPECT_EQ(rounds, 9);

    // Bound to the same variable, which still holds 9 from the first parse: a refused 0 must not
    // overwrite it.
    const auto refusing = CommandLine::CreateParser("tool bot");
    CommandLine::AddWholeNumber(*refusing, "--rounds", rounds, 1);
    try {
        CommandLine::Parse(*refusing, {"--rounds", "0"});
        ADD_FAILURE() << "accepted 0";
    } catch (const CommandLine::UsageError& error) {
        EXPECT_STREQ(error.what(), "--rounds takes a whole number from 1 to 2147483647, not \"0\"");
    }
    EXPECT_EQ(rounds, 9);
}

TEST(CommandLineTest, WholeNumbersAreCheckedWithTheirRange)
{
    EXPECT_EQ(CommandLine::WholeNumber("--rounds", "12", 1), 12);
    EXPECT_EQ(CommandLine::WholeNumber("--seed", "0", 0), 0);
    EXPECT_EQ(CommandLine::WholeNumber("--seed", "2147483647", 0), 2147483647);
    // The last argument is the lowest value allowed: "0" passes above with 0 and is refused here
    // with 1. "2147483648" is one past the largest int.
    for (const std::string text : {"0", "-1", "+1", " 1", "1x", "", "2147483648", "1.5"}) {
        // The try sits inside the loop so that one refusal does not end the run through the other
        // texts.
        try {
            CommandLine::WholeNumber("--rounds", text, 1);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const CommandLine::UsageError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "--rounds takes a whole number from 1 to 2147483647, not \"" + text + "\"");
        }
    }
}

TEST(CommandLineTest, HelpIsAskedByEitherSpellingAnywhere)
{
    EXPECT_TRUE(CommandLine::AsksForHelp({"--help"}));
    EXPECT_TRUE(CommandLine::AsksForHelp({"FILE", "-h"}));
    EXPECT_FALSE(CommandLine::AsksForHelp({}));
    // Only the whole argument counts, in its exact case.
    EXPECT_FALSE(CommandLine::AsksForHelp({"--helpful", "-H", "help"}));
    EXPECT_TRUE(CommandLine::AsksForHelp({"run", "level.json", "-h"}));
    EXPECT_FALSE(CommandLine::AsksForHelp({"run", "--helpful", "-hh", "help.json"}));
}

} // namespace

} // namespace CommandLineTests
