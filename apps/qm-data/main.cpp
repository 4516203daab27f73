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

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr int EXIT_INVALID = 1;
constexpr int EXIT_UNREADABLE = 2;
constexpr int EXIT_USAGE = 64;

using Norvellan::Game::LibrariesData;

std::shared_ptr<LibrariesData> ReadDocumentFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes = Engine::File::ReadAllBytes(path);
    if (bytes.size() >= 2 && bytes[0] == 0x1f && bytes[1] == 0x8b)
        bytes = Engine::Gzip::Decompress(bytes);
    return LibrariesData::FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The device's settings record as start-up reads it, or a new one.
Norvellan::Game::PlayerGameSettings StoredSettings()
{
    const auto text = Engine::PrefsStore::Default().GetString("PlayerSettings");
    if (text) {
        try {
            return Engine::Json::FromJson<Norvellan::Game::PlayerGameSettings>(*text);
        } catch (const Engine::Json::JsonException&) {
        }
    }
    return {};
}

int Library(const std::string& file, bool local)
{
    std::shared_ptr<LibrariesData> document;
    std::string source;
    if (local) {
        Norvellan::Game::PlayerGameSettings record = StoredSettings();
        Norvellan::Game::SettingsController settings(record);
        Norvellan::Game::LocalLibraryProvider provider(settings);
        provider.TryGetLibrariesData(
            [&](std::shared_ptr<LibrariesData> found, const std::string& url, Norvellan::Game::LibrarySource from) {
                document = std::move(found);
                source = std::string(Norvellan::Game::ToString(from)) + (url.empty() ? "" : " " + url);
            });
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
    std::cout << ShippedLevelsIndex::Write(
        ShippedLevelsIndex::Build(*document, Norvellan::Game::LevelImporterFactory::BuildDataPath()));
    return 0;
}

int SaveNew()
{
    std::cout << Norvellan::Game::PlayerData().ToJson() << '\n';
    return 0;
}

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
        std::cout << Norvellan::Game::PlayerData::FromJson(text).ToJson() << '\n';
    } catch (const Engine::Json::JsonException& error) {
        // The error names the record and the key, never the save's content.
        std::cerr << "qm-data: " << file << ": " << error.what() << '\n';
        return EXIT_INVALID;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Looks into the game's data files."};
    app.require_subcommand(1);
    CLI::App* library = app.add_subcommand("library", "Summarise a library document and validate it");
    std::string file;
    bool local = false;
    auto* fileOption
        = library->add_option("FILE", file, "Library document: JSON text or gzip")->check(CLI::ExistingFile);
    auto* localFlag = library->add_flag("--local", local, "The document start-up would make current on this device");
    fileOption->excludes(localFlag);
    library->require_option(1);
    CLI::App* levelsIndex = app.add_subcommand("levels-index", "Print the build's level index for a library document");
    std::string indexLibrary;
    levelsIndex->add_option("FILE", indexLibrary, "Library document: JSON text or gzip")
        ->required()
        ->check(CLI::ExistingFile);
    CLI::App* save = app.add_subcommand("save", "Write a fresh save record or check a stored one");
    save->require_subcommand(1);
    CLI::App* saveNew = save->add_subcommand("new", "Print a fresh save record's JSON");
    CLI::App* saveCheck = save->add_subcommand("check", "Read a save and print it written again");
    std::string saveFile;
    saveCheck->add_option("FILE", saveFile, "Save record: plain JSON text")->required()->check(CLI::ExistingFile);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return code == 0 ? 0 : EXIT_USAGE;
    }
    if (levelsIndex->parsed())
        return LevelsIndex(indexLibrary);
    if (saveNew->parsed())
        return SaveNew();
    if (saveCheck->parsed())
        return SaveCheck(saveFile);
    return Library(file, local);
}
