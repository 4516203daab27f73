#pragma once

#include "Assets/AssetBundleCache.h"
#include "CommonCore/Assets/WebAssetBundleLoadingManager.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Server/RequestController.h"
#include "Support/LoopbackServerFixture.h"
#include "Support/PackageFiles.h"
#include "Support/TempDir.h"

#include <memory>
#include <string>

namespace TestSupport {

// A library record of the package at binary, titled "title-<id>"; with its
// bytes, its size and CRC are those of the bytes, else 0 (unchecked).
inline Norvellan::Core::BundleLibItem PackageRecord(int id, const std::string& binary, const std::string& bytes = {})
{
    Norvellan::Core::BundleLibItem item;
    item.id = id;
    item.title = "title-" + std::to_string(id);
    item.file.binary = binary;
    item.file.version = 1;
    item.file.size = static_cast<std::uint32_t>(bytes.size());
    item.crc = bytes.empty() ? 0 : CrcOf(bytes);
    return item;
}

// The loopback server as the static content host of a request controller,
// with a fresh device cache. Files put with PutPackage are served at the
// controller's static base ("https://127.0.0.1:<port>/static/quillmere/").
// Base is as for LoopbackServerFixtureOn.
template <typename Base = JugglerFixture>
class ContentHostFixtureOn : public LoopbackServerFixtureOn<Base> {
protected:
    class HostController final : public Norvellan::Core::RequestController {
    public:
        HostController(const std::string& host, const std::string& key, Norvellan::Core::RequestSettings settings,
                       std::shared_ptr<Engine::IHttpClient> client)
            : RequestController("quillmere", key, "123", "and", host, std::move(settings), std::move(client))
        {
        }
    };

    void SetUp() override
    {
        LoopbackServerFixtureOn<Base>::SetUp();
        Norvellan::Core::RequestController::ResetForTests();
        Norvellan::Core::WebAssetBundleLoadingManager::ResetForTests();
        Engine::AssetBundleCache::SetFolder(cacheDir / "cache");
        Norvellan::Core::RequestSettings settings;
        settings.caFile = this->server->CaFile().string();
        settings.defaultStaticUrl = this->server->StaticHost();
        controller
            = std::make_unique<HostController>(this->server->Host(), this->server->Key(), settings, this->client);
    }

    void TearDown() override
    {
        controller.reset();
        Norvellan::Core::WebAssetBundleLoadingManager::ResetForTests();
        Engine::AssetBundleCache::Hold(false);
        Norvellan::Core::RequestController::ResetForTests();
        LoopbackServerFixtureOn<Base>::TearDown();
    }

    // A package file at path under the static base; returns its bytes.
    std::string PutPackage(const std::string& path, const std::string& packageName = "ui")
    {
        const std::string bytes = PackedPackage(cacheDir.Path(), packageName);
        this->server->PutStatic("quillmere/" + path, bytes);
        return bytes;
    }
    void PutFile(const std::string& path, const std::string& bytes)
    {
        this->server->PutStatic("quillmere/" + path, bytes);
    }
    void SetFault(const std::string& path, QmTest::TestServer::EStaticFault fault)
    {
        // The host names a file by its normal path ("a//b" is "a/b").
        this->server->SetStaticFault(
            std::filesystem::path("quillmere/" + path).lexically_normal().generic_string(), fault);
    }
    std::string StaticBase() { return controller->GetFullStaticUrl(); }

    static Norvellan::Core::BundleLibItem Record(int id, const std::string& binary, const std::string& bytes = {})
    {
        return PackageRecord(id, binary, bytes);
    }

    // Files that are neither in the cache folder nor scratch package folders.
    std::vector<std::filesystem::path> StrayFiles() const
    {
        std::vector<std::filesystem::path> stray;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(cacheDir.Path())) {
            const std::string path = entry.path().string();
            if (entry.is_regular_file() && path.rfind((cacheDir / "cache").string(), 0) != 0
                && path.rfind((cacheDir / "pack-").string(), 0) != 0)
                stray.push_back(entry.path());
        }
        return stray;
    }
    // Downloads in progress left in the cache folder.
    std::size_t TempFiles() const
    {
        std::size_t count = 0;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(cacheDir / "cache" / ".downloads", ec))
            count += entry.is_regular_file() || entry.is_directory();
        return count;
    }

    TempDir cacheDir;
    std::unique_ptr<HostController> controller;
};

using ContentHostFixture = ContentHostFixtureOn<>;

} // namespace TestSupport
