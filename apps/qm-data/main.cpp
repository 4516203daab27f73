// qm-data: looks into the game's data files.
//
//   qm-data library FILE     a library document (JSON text, or gzip like the shipped .bin files)
//   qm-data library --local  the document start-up would make current on this device
//   qm-data levels-index FILE  the build's level index ("LevelsCacheInfo.txt") for a
//                            library document and the level files of content/levels
//   qm-data save new         a fresh save record's JSON
//   qm-data save check FILE  a save (plain JSON text) read and written again
//
// Exit codes: 0 the document loads and passes validation; 1 it does not (a
// save that does not read); 2 no document could be read; 64 a bad command line.

#include "CommandLine/CommandLine.h"
#include "Crypto/Gzip.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryReport.h"
#include "Game/Library/Core/LocalLibraryProvider.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/PlayerGameSettings.h"
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"
#include "Game/Scenes/Match3/ShippedLevelsIndex.h"
#include "Game/Settings/SettingsController.h"
#include "Storage/File.h"
#include "Storage/PrefsStore.h"
#include "Json/Json.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int EXIT_INVALID = 1;
constexpr int EXIT_UNREADABLE = 2;
constexpr int EXIT_USAGE = Engine::CommandLine::EXIT_USAGE;

using UsageError = Engine::CommandLine::UsageError;

using Norvellan::Game::LibrariesData;

// Takes either form of the document without being told which. Failures to read, unpack or parse
// leave as exceptions, which both callers turn into EXIT_UNREADABLE.
std::shared_ptr<LibrariesData> ReadDocumentFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes = Engine::File::ReadAllBytes(path);
    // 0x1f 0x8b are the two bytes every gzip stream starts with. The size is tested first, so an
    // empty or one-byte file is not indexed past its end; such a file goes on as JSON text.
    if (bytes.size() >= 2 && bytes[0] == 0x1f && bytes[1] == 0x8b)
        bytes = Engine::Gzip::Decompress(bytes);
    // The view only points into bytes, so bytes must stay alive and unchanged until FromJson
    // returns.
    return LibrariesData::FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The device's settings record as start-up reads it, or a new one.
Norvellan::Game::PlayerGameSettings StoredSettings()
{
    const auto text = Engine::PrefsStore::Default().GetString("PlayerSettings");
    if (text) {
        // Only a record that does not parse is passed over in favour of a default one. Other
        // exceptions, from the store itself for instance, go on to Library, which reports them.
        try {
            return Engine::Json::FromJson<Norvellan::Game::PlayerGameSettings>(*text);
        } catch (const Engine::Json::JsonException&) {
        }
    }
    return {};
}

// file is not looked at when local is true. Both ways end in the same report, with source saying
// where the document came from.
int Library(const std::string& file, bool local)
{
    std::shared_ptr<LibrariesData> document;
    std::string source;
    if (local) {
        try {
            // The order of these three matters: each is built on the one before it, and locals are
            // destroyed in reverse, so none goes before its user.
            Norvellan::Game::PlayerGameSettings record = StoredSettings();
            Norvellan::Game::SettingsController settings(record);
            Norvellan::Game::LocalLibraryProvider provider(settings);
            // The callback writes to this function's locals by reference, and document is read
            // right after the call, so the provider has to call it before returning.
            provider.TryGetLibrariesData(
                [&](std::shared_ptr<LibrariesData> found, const std::string& url, Norvellan::Game::LibrarySource from) {
                    document = std::move(found);
                    // Gives the source's name, followed by a space and the URL if there is one.
                    source = std::string(Norvellan::Game::ToString(from)) + (url.empty() ? "" : " " + url);
                });
        } catch (const std::exception& error) {
            // A device store that cannot be opened, say: no document to read either.
            std::cerr << "qm-data: the local library document: " << error.what() << '\n';
            return EXIT_UNREADABLE;
        }
        // No exception does not mean a document: the callback may have been handed a null one, and
        // source then still names where it was looked for.
        if (!document) {
            std::cerr << "qm-data: no local library document (" << source << ")\n";
            return EXIT_UNREADABLE;
        }
    } else {
        try {
            document = ReadDocumentFile(file);
        } catch (const std::exception& error) {
            std::cerr << "qm-data: " << file << ": " << error.what() << '\n';
            return EXIT_UNREADABLE;
        }
        source = "file " + file;
    }
    // Here the document has loaded, so a false from the report means EXIT_INVALID rather than
    // EXIT_UNREADABLE.
    return Norvellan::Game::LibraryReport::Write(std::cout, document, source) ? 0 : EXIT_INVALID;
}

int LevelsIndex(const std::string& file)
{
    std::shared_ptr<LibrariesData> document;
    try {
        document = ReadDocumentFile(file);
    } catch (const std::exception& error) {
        std::cerr << "qm-data: " << file << ": " << error.what() << '\n';
        return EXIT_UNREADABLE;
    }
    using Norvellan::Game::ShippedLevelsIndex;
    // The index alone goes to stdout and errors go to stderr, so the output can be redirected
    // straight into a file.
    std::cout << ShippedLevelsIndex::Write(
        ShippedLevelsIndex::Build(*document, Norvellan::Game::LevelImporterFactory::BuildDataPath()));
    return 0;
}

int SaveNew()
{
    // A default-constructed record is the fresh save, so the defaults of PlayerData decide what is
    // printed.
    std::cout << Norvellan::Game::PlayerData().ToJson() << '\n';
    return 0;
}

// Two separate try blocks keep the exit codes apart: a file that cannot be read gives 2, and one
// that is read but does not parse as a save gives 1.
int SaveCheck(const std::string& file)
{
    std::string text;
    try {
        text = Engine::File::ReadAllText(file);
    } catch (const std::exception& error) {
        std::cerr << "qm-data: " << file << ": " << error.what() << '\n';
        return EXIT_UNREADABLE;
    }
    try {
        // The save is parsed and turned back into text before anything is written, so a save that
        // fails to parse leaves stdout empty.
        std::cout << Norvellan::Game::PlayerData::FromJson(text).ToJson() << '\n';
    } catch (const Engine::Json::JsonException& error) {
        // The error names the record and the key, never the save's content.
        std::cerr << "qm-data: " << file << ": " << error.what() << '\n';
        return EXIT_INVALID;
    }
    return 0;
}

// The help of a command ("" the tool's own), the tool's path in its usage line.
std::string HelpText(const std::string& program, const std::string& command)
{
    // These texts are written by hand, not produced by the parsers, so an option added in Run has
    // to be added here too. The command arrives in the joined form Run makes, such as "save new".
    if (command == "library")
        return "Summarise a library document and validate it \n"
               "[Exactly 1 of the following options is required]\n"
               "Usage: "
               + program
               + " library [OPTIONS] [FILE]\n"
                 "\n"
                 "Positionals:\n"
                 "  FILE TEXT:FILE Excludes: --local\n"
                 "                              Library document: JSON text or gzip\n"
                 "\n"
                 "Options:\n"
                 "  -h,--help                   Print this help message and exit\n"
                 "  --local Excludes: FILE      The document start-up would make current on this device\n"
                 "\n";
    if (command == "levels-index")
        return "Print the build's level index for a library document\n"
               "Usage: "
               + program
               + " levels-index [OPTIONS] FILE\n"
                 "\n"
                 "Positionals:\n"
                 "  FILE TEXT:FILE REQUIRED     Library document: JSON text or gzip\n"
                 "\n"
                 "Options:\n"
                 "  -h,--help                   Print this help message and exit\n"
                 "\n";
    if (command == "save")
        return "Write a fresh save record or check a stored one\n"
               "Usage: "
               + program
               + " save [OPTIONS] SUBCOMMAND\n"
                 "\n"
                 "Options:\n"
                 "  -h,--help                   Print this help message and exit\n"
                 "\n"
                 "Subcommands:\n"
                 "  new                         Print a fresh save record's JSON\n"
                 "  check                       Read a save and print it written again\n"
                 "\n";
    if (command == "save new")
        return "Print a fresh save record's JSON\n"
               "Usage: "
               + program
               + " save new [OPTIONS]\n"
                 "\n"
                 "Options:\n"
                 "  -h,--help                   Print this help message and exit\n"
                 "\n";
    if (command == "save check")
        return "Read a save and print it written again\n"
               "Usage: "
               + program
               + " save check [OPTIONS] FILE\n"
                 "\n"
                 "Positionals:\n"
                 "  FILE TEXT:FILE REQUIRED     Save record: plain JSON text\n"
                 "\n"
                 "Options:\n"
                 "  -h,--help                   Print this help message and exit\n"
                 "\n";
    // Reached for "", which Run passes when help is asked for before any command.
    return "Looks into the game's data files.\n"
           "Usage: "
           + program
           + " [OPTIONS] SUBCOMMAND\n"
             "\n"
             "Options:\n"
             "  -h,--help                   Print this help message and exit\n"
             "\n"
             "Subcommands:\n"
             "  library                     Summarise a library document and validate it\n"
             "  levels-index                Print the build's level index for a library document\n"
             "  save                        Write a fresh save record or check a stored one\n"
             "\n";
}

// The command's one FILE, which must exist.
std::string ExistingFile(const std::string& command, const std::vector<std::string>& args)
{
    std::string file;
    const auto parser = Engine::CommandLine::CreateParser("qm-data " + command);
    // The parser keeps a reference to file and fills it during Parse, so file has to outlive that
    // call.
    parser->add_option("FILE", file);
    Engine::CommandLine::Parse(*parser, args);
    // The option is not marked as required, so a missing FILE shows up as an empty string and gets
    // its message here.
    if (file.empty())
        throw UsageError(command + " needs a FILE");
    // A directory is refused as well as a missing path, since neither is a regular file.
    if (!std::filesystem::is_regular_file(file))
        throw UsageError("no file \"" + file + "\"");
    return file;
}

int Run(const std::string& program, const std::vector<std::string>& args)
{
    if (args.empty())
        throw UsageError("no command given");
    std::string command = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    // Joins the two words of a save command so that the code below can compare a single string:
    // "save check a.json" becomes the command "save check" with "a.json" left in rest. A bare
    // "save", or one with another word, stays "save".
    if (command == "save" && !rest.empty() && (rest[0] == "new" || rest[0] == "check")) {
        command += " " + rest[0];
        rest.erase(rest.begin());
    }
    if (command == "-h" || command == "--help") {
        std::cout << HelpText(program, "");
        return 0;
    }
    // Tested before the search for help, so an unknown command is an error even when "--help"
    // follows it.
    if (command != "library" && command != "levels-index" && command != "save" && command != "save new"
        && command != "save check")
        throw UsageError("unknown command \"" + command + "\"");
    // Comes before any parsing, so help for a command works without the FILE that command would
    // need.
    if (Engine::CommandLine::AsksForHelp(rest)) {
        std::cout << HelpText(program, command);
        return 0;
    }
    if (command == "library") {
        std::string file;
        bool local = false;
        const auto parser = Engine::CommandLine::CreateParser("qm-data library");
        parser->add_option("FILE", file);
        parser->add_flag("--local", local);
        Engine::CommandLine::Parse(*parser, rest);
        // Exactly one of the two must be given. With both, true == true throws; with neither,
        // false == false throws; with --local alone, true == false lets it through.
        if (local == !file.empty())
            throw UsageError("library takes a FILE or --local, one of them");
        // With --local there is no path to test, so the file check is left out.
        if (!local && !std::filesystem::is_regular_file(file))
            throw UsageError("no file \"" + file + "\"");
        return Library(file, local);
    }
    if (command == "levels-index")
        return LevelsIndex(ExistingFile(command, rest));
    if (command == "save new") {
        // This command declares no options or positionals; the parser is run only for its check of
        // the remaining words.
        Engine::CommandLine::Parse(*Engine::CommandLine::CreateParser("qm-data save new"), rest);
        return SaveNew();
    }
    if (command == "save check")
        return SaveCheck(ExistingFile(command, rest));
    // Only "save" without a known subcommand gets this far. Alone it asks for one; "save load" is
    // told that "load" is unknown.
    throw UsageError(rest.empty() ? "save needs new or check" : "unknown save command \"" + rest[0] + "\"");
}

} // namespace

int main(int argc, char** argv)
{
    int code = 0;
    try {
        // argc can be 0, and then argv + 1 would lie past the end; std::min makes the range empty
        // instead. With argc 3 the range is argv + 1 to argv + 3, which is two arguments.
        code = Run(argc > 0 ? argv[0] : "qm-data", std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    } catch (const UsageError& error) {
        // Covers the usage errors thrown by Run and ExistingFile, so they need not print or choose
        // a code themselves.
        std::cerr << "qm-data: " << error.what() << "\nRun \"qm-data --help\" for the commands.\n";
        code = EXIT_USAGE;
    }
    // Success and usage errors both leave through here, and the process returns what this call
    // gives back rather than code itself.
    return Engine::CommandLine::OutputWritten(code, std::cout, std::cerr, "qm-data");
}
