#pragma once

#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibrarySource.h"
#include "Storage/DataPaths.h"
#include "Support/ContentHostFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace TestSupport {

// The packages the build ships, with their list, into the content folder in use.
inline void CopyShippedPackages()
{
    const std::filesystem::path built = QM_BUILD_CONTENT_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(built))
        if (entry.path().filename().string().rfind("bundles_", 0) == 0)
            std::filesystem::copy(entry.path(), Engine::DataPaths::ContentPath() / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(built / "BundlesCacheInfo.txt",
                               Engine::DataPaths::ContentPath() / "BundlesCacheInfo.txt");
}

// A shipped package (copied in already) by its file name, as the game's
// start-up leaves it, its atlases preloaded; frame() steps the app while it
// loads. Null when it does not load within a few hundred frames.
inline std::shared_ptr<Norvellan::Core::AssetFactory> LoadShippedPackage(const std::string& fileName,
                                                                         const std::function<void()>& frame)
{
    auto ui = Norvellan::Core::AssetFactory::Create(Norvellan::Core::LocalAssetBundleLoader::Create(fileName));
    for (int i = 0; i < 300 && !ui->BundleIsReady() && !ui->BundleIsError(); ++i)
        frame();
    if (!ui->BundleIsReady())
        return nullptr;
    bool preloaded = false;
    ui->PreloadAllAtlases([&preloaded] { preloaded = true; });
    for (int i = 0; i < 300 && !preloaded; ++i)
        frame();
    return preloaded ? ui : nullptr;
}

// The shipped main UI package.
inline std::shared_ptr<Norvellan::Core::AssetFactory> LoadShippedMainUi(const std::function<void()>& frame)
{
    return LoadShippedPackage("ui/main-a0c3", frame);
}

// Over a player world (Base: PlayerWorld), started, the packages the build
// ships, the loopback server as the static host, the assets' helper and
// controller up and the device online. document is the shipped English
// library, for a test to change before SetLibrary serves it as the server's.
template <typename Base>
class ShippedContentHostOn : public ContentHostFixtureOn<Base> {
protected:
    class Online final : public Norvellan::Core::OnlineCheckService {
    public:
        bool IsInternetAvailable() const override { return true; }
    };

    void SetUp() override
    {
        ContentHostFixtureOn<Base>::SetUp();
        CopyShippedPackages();
        this->Start();
        bool ready = false;
        Norvellan::Core::AssetsHelper::Init([&ready] { ready = true; });
        ASSERT_TRUE(this->PumpFramesUntil([&ready] { return ready; }));
        assets = std::make_unique<Norvellan::Game::GameAssetsController>();
        document = nlohmann::json::parse(
            std::ifstream(std::filesystem::path(QM_SOURCE_DIR) / "content/library/src/Library_en.json"));
    }
    void TearDown() override
    {
        assets.reset();
        Norvellan::Core::AssetsHelper::ResetForTests();
        ContentHostFixtureOn<Base>::TearDown();
    }
    void SetLibrary()
    {
        this->library->SetData(Norvellan::Game::LibrariesData::FromJson(document.dump()), false, "",
                               Norvellan::Game::LibrarySource::Server, true);
    }

    Online online;
    std::unique_ptr<Norvellan::Game::GameAssetsController> assets;
    nlohmann::json document;
};

} // namespace TestSupport
