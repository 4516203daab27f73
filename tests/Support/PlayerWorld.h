/*
 * Runs a player on top of JugglerFixture and lets a test start and restart it over storage that
 * stays open between runs. SetUp installs the manual clock and opens the storage; Start then takes
 * the player through its init process, the library load and, if asked, the finalisation, using Run
 * to step the frames. Restart drops the player and its processes but keeps the library and the
 * storage, so a test can check what carries over. StoredSave and StoredPlain read that storage
 * directly, past the player.
 */
#pragma once

#include "CommonCore/Processes/Process.h"
#include "CommonCore/Utils/ITimeSource.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Library/Core/GameLibraryController.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Core/LocalLibraryProvider.h"
#include "Game/Player/Player.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Storages/GamePrefsStorage.h"
#include "Game/Storages/GameStorageController.h"
#include "Game/Storages/StorageKeyFile.h"
#include "Storage/DataPaths.h"
#include "Storage/PrefsStore.h"
#include "Support/JugglerFixture.h"
#include "Support/LibraryFolders.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace TestSupport {

// The device clock of a test: moves only when told.
class ManualClock : public Norvellan::Core::ITimeSource {
public:
    // Time stands still until a test changes nowMs: adding 86'400'000 moves the clock on by one
    // day.
    std::int64_t UtcNowMilliseconds() const override { return nowMs; }
    std::int32_t UtcOffsetSeconds(std::int64_t) const override { return 0; }
    std::int64_t nowMs = 1'700'000'000'000;
};

// A headless run of the player's part of the start-up: fresh data folders,
// the game storage under a fixed pass phrase, the shipped library, no server.
class PlayerWorld : public JugglerFixture {
protected:
    static constexpr const char* PASS = "5F3A9C0E71B24D68A0C3E59F17D28B46";
    static constexpr const char* SALT = "a1b2c3d4e5f60718";

    void SetUp() override
    {
        JugglerFixture::SetUp();
        // The source is a raw pointer to a member, so TearDown has to clear it before the fixture
        // is destroyed.
        Norvellan::Core::TimeUtil::SetTimeSource(&clock);
        // The build configuration names the main library version.
        std::filesystem::copy(std::filesystem::path(QM_SOURCE_DIR) / "content" / "config",
                              Engine::DataPaths::ContentPath() / "config", std::filesystem::copy_options::recursive);
        OpenStorage(PASS);
    }
    void TearDown() override
    {
        // The player and then the library go first, while the storage and the clock they were run
        // with are still installed.
        player.reset();
        library.reset();
        Norvellan::Game::LibraryList::Instance().ClearData();
        Norvellan::Game::GameStorageController::SetLocalStorage(nullptr);
        Norvellan::Core::TimeUtil::SetTimeSource(nullptr);
        JugglerFixture::TearDown();
    }

    // Static and callable again in mid-test: another pass phrase with the same SALT replaces the
    // storage configuration.
    static void OpenStorage(const char* pass)
    {
        Norvellan::Game::GameStorageController::Initialize(Norvellan::Game::StorageKeyFile::FromConfig(pass, SALT));
    }
    static Norvellan::Core::IStorage& Storage() { return *Norvellan::Game::GameStorageController::LocalStorage(); }

    // Runs the process and the frames it needs; whether it completed.
    bool Run(Norvellan::Core::Process& process, int maxFrames = 5)
    {
        // A process that completes inside Execute steps no frame. Otherwise up to maxFrames frames
        // of 0.02 s follow, so the default of 5 allows 0.1 s of game time before the result is
        // false.
        process.Execute();
        for (int frame = 0; frame < maxFrames && process.CurrentState() != Norvellan::Core::Process::State::Complete;
             ++frame)
            app->StepFrame(0.02f);
        return process.CurrentState() == Norvellan::Core::Process::State::Complete;
    }

    // The player's init, the shipped library as the start-up makes it
    // current, and (when asked) the finalisation.
    Norvellan::Game::Player& Start(bool finalize = true)
    {
        player = std::make_unique<Norvellan::Game::Player>();
        initProcess = player->CreateInitProcess();
        EXPECT_TRUE(Run(*initProcess));
        // Loaded on the first Start only; after Restart the new player meets the library
        // controller already in place.
        if (!library)
            LoadLibrary();
        if (finalize) {
            finalization = player->CreateFinalizationProcess();
            EXPECT_TRUE(Run(*finalization));
        }
        return *player;
    }
    void LoadLibrary()
    {
        library = std::make_unique<Norvellan::Game::GameLibraryController>();
        // Needs a player whose settings can be read, which is why Start runs the init process
        // before this.
        Norvellan::Game::LocalLibraryProvider provider(*player->Settings());
        provider.TryGetLibrariesData([this](std::shared_ptr<Norvellan::Game::LibrariesData> document,
                                            const std::string& url, Norvellan::Game::LibrarySource source) {
            library->SetData(std::move(document), false, url, source, false);
        });
    }
    // A later run of the game: the first player is gone.
    Norvellan::Game::Player& Restart(bool finalize = true)
    {
        // The processes are released before the player that created them.
        finalization.reset();
        initProcess.reset();
        player.reset();
        return Start(finalize);
    }

    std::optional<std::string> StoredSave()
    {
        // Filled by reference from the callback and returned straight after, so the result counts
        // only if the callback runs during the call. A failed read leaves it nullopt.
        std::optional<std::string> data;
        Storage().LoadSecure(Norvellan::Game::Player::PLAYER_DATA_FIELD, [&data](Norvellan::Core::ReadResult result) {
            if (result.IsSuccess())
                data = result.Data();
        });
        return data;
    }
    std::optional<std::string> StoredPlain(const char* key)
    {
        // Unlike StoredSave, this takes Data() without asking whether the read succeeded.
        std::optional<std::string> data;
        Storage().Load(key, [&data](Norvellan::Core::ReadResult result) { data = result.Data(); });
        return data;
    }

    ManualClock clock;
    // Built with the fixture, before SetUp runs, so the configuration is copied into the temporary
    // content folder. Being declared ahead of the library and the player, it also outlives them.
    LibraryFolders folders;
    LogCapture log;
    std::unique_ptr<Norvellan::Game::GameLibraryController> library;
    std::unique_ptr<Norvellan::Game::Player> player;
    std::unique_ptr<Norvellan::Core::Process> initProcess;
    std::unique_ptr<Norvellan::Core::Process> finalization;
};

} // namespace TestSupport
