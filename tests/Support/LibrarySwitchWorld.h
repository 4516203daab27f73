#pragma once

#include "Assets/AssetBundleCache.h"
#include "Assets/PackageArchive.h"
#include "CommonCore/Assets/AssetsController.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Assets/WebAssetBundleLoadingManager.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/UI/WelcomeScreen.h"
#include "Storage/DataPaths.h"
#include "Support/ContentHostFixture.h"
#include "Support/GameSessionWorld.h"
#include "Support/PackageFiles.h"
#include "Support/TempDir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace TestSupport {

// The start-up at the A/B check: the player with the shipped library, every
// package of that library shipped with the build, a fresh device cache, the
// assets controller, the welcome screen, and the game request controller
// once StartSession has run the init reply that InitReply() describes.
class LibrarySwitchWorld : public GameSessionWorld {
protected:
    using json = nlohmann::json;

    void SetUp() override
    {
        GameSessionWorld::SetUp();
        Norvellan::Core::WebAssetBundleLoadingManager::ResetForTests();
        Engine::AssetBundleCache::SetFolder(cacheDir / "cache");
        Start();
        json shipped = json::array();
        for (const auto& bundle : library->CurrentData()->bundle)
            if (!bundle.file.binary.empty())
                shipped.push_back({{"id", bundle.id}, {"fileName", bundle.file.binary}});
        std::ofstream(Engine::DataPaths::ContentPath() / "BundlesCacheInfo.txt") << json{{"bundles", shipped}}.dump();
        Norvellan::Core::AssetsHelper::ResetForTests();
        bool ready = false;
        Norvellan::Core::AssetsHelper::Init([&ready] { ready = true; });
        app->StepFrame(0.0f);
        ASSERT_TRUE(ready);
        assets = std::make_unique<Norvellan::Core::AssetsController>();
        welcome = std::make_unique<Norvellan::Game::WelcomeScreen>();
    }

    void TearDown() override
    {
        server->ReleaseDelayed();
        welcome.reset();
        assets.reset();
        Norvellan::Core::WebAssetBundleLoadingManager::ResetForTests();
        Norvellan::Core::AssetsHelper::ResetForTests();
        Engine::AssetBundleCache::Hold(false);
        GameSessionWorld::TearDown();
    }

    // An init reply pointing back to the loopback server, with the main,
    // current and next entries at library/<version>, no A/B tests and the
    // window texts of the library switch.
    json InitReply(const std::string& current = "main1") const
    {
        auto entry = [this](const std::string& version) {
            return json{{"version", version},
                        {"overrideVersion", ""},
                        {"url", LibraryUrl(version)},
                        {"name", "main"}};
        };
        return {{"game",
                 {{"apiUrl", server->Host()},
                  {"staticUrl", server->StaticHost()},
                  {"pid", "1"},
                  {"userId", 7},
                  {"authvars", {{"platformId", "p7"}, {"locale", "en"}}}}},
                {"abTesting", json::array()},
                {"initControl",
                 {{"chaptersCountForPreloading", 2},
                  {"appVersionV2", "0.0.0.1"},
                  {"downloadSizeFormat", " MB"},
                  {"window",
                   {{"libraryUpdate",
                     {{"title", "Update"}, {"description", "Too old"}, {"okBtn", "Store"}, {"cancelBtn", "Later"}}},
                    {"libraryError",
                     {{"title", "Library"},
                      {"description", "Cannot load"},
                      {"tryLater", "Later"},
                      {"retry", "Retry"},
                      {"support", "Support"}}}}}}},
                {"libraryList", json::array({entry("main1"), entry(current), entry("main1")})}};
    }
    std::string LibraryUrl(const std::string& version) const
    {
        return "https://" + server->StaticHost() + "/library/" + version;
    }

    // The controller with the init reply, as the start-up has it at the A/B check.
    void StartSession(const json& initReply)
    {
        server->SetReply("initV3", initReply.dump());
        BeginSession();
        auto init = controller->InitProcess();
        ASSERT_TRUE(RunOnline(*init));
        ASSERT_TRUE(controller->IsInitRequestDone());
    }

    // A content package of exactly size bytes (padding inside it).
    std::string SizedPackage(const std::string& name, std::size_t size) const
    {
        const std::filesystem::path folder = cacheDir / ("pack-" + name);
        WritePackage(folder, name);
        std::ofstream(folder / "pad.bin");
        const std::size_t bare = Engine::PackageArchive::Pack(folder).size();
        if (size < bare)
            throw std::invalid_argument("a package cannot be that small");
        std::ofstream(folder / "pad.bin", std::ios::binary) << std::string(size - bare, 'x');
        const auto bytes = Engine::PackageArchive::Pack(folder);
        return std::string(bytes.begin(), bytes.end());
    }

    // A package record whose file is served at binary under the static base.
    Norvellan::Core::BundleLibItem Serve(int id, const std::string& binary, const std::string& bytes) const
    {
        server->PutStatic(binary, bytes);
        return PackageRecord(id, binary, bytes);
    }

    bool InCache(const Norvellan::Core::BundleLibItem& bundle) const { return assets->CheckBundleIsInCache(bundle); }

    TempDir cacheDir;
    std::unique_ptr<Norvellan::Core::AssetsController> assets;
    std::unique_ptr<Norvellan::Game::WelcomeScreen> welcome;
};

} // namespace TestSupport
