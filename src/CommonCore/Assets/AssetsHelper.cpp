/*
 * Loads the list of packages shipped with the build and answers whether a package is on it, by
 * file name or by id. The list lives in one process-wide state that Init fills, perhaps after Init
 * has returned, and the lookups throw until it is there. Init reads through LoadTextFile, which
 * also serves other callers and takes either an https address or a file path.
 */
#include "CommonCore/Assets/AssetsHelper.h"

#include "Assets/AssetOperation.h"
#include "Assets/WebRequest.h"
#include "CommonCore/Json/JsonUtility.h"
#include "CommonCore/Server/ContentTransport.h"
#include "Core/Log.h"
#include "Storage/DataPaths.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Norvellan::Core {

namespace {

// The flag tells that loading was started, the list that it succeeded. Between the two, and after
// a failure, lookups throw although Init was called.
struct HelperState {
    bool initCalled = false;
    std::optional<BundlesCacheInfo> cacheInfo;
};

HelperState& HelperStore()
{
    static HelperState state;
    return state;
}

// Gives nullopt if the file cannot be opened or read, but an empty string for an empty file.
// Binary mode keeps line endings as stored.
std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return text;
}

} // namespace

void AssetsHelper::Init(std::function<void()> onDone, std::function<void(const std::string&)> onError)
{
    HelperState& state = HelperStore();
    if (state.initCalled)
        throw std::logic_error("AssetsHelper already initialized!");
    // Set before loading and not cleared on failure, so a second Init throws even if the first
    // found no list.
    state.initCalled = true;
    const std::string url = Engine::DataPaths::ContentPath().string() + "/" + BundlesCacheInfo::FILE_NAME;
    LoadTextFile(url, [onDone = std::move(onDone), onError = std::move(onError)](std::optional<std::string> text) {
        HelperState& loaded = HelperStore();
        loaded.cacheInfo.reset();
        // A missing, empty or unparsable file all end the same way: no list, and the error below.
        if (text && !text->empty()) {
            try {
                loaded.cacheInfo = JsonUtility::FromJson<BundlesCacheInfo>(*text);
            } catch (const std::exception&) {
                loaded.cacheInfo.reset();
            }
        }
        if (!loaded.cacheInfo) {
            const std::runtime_error error("'BundlesCacheInfo.txt' is not found in StreamingAssets!\nUse 'Bundles "
                                           "Updater' util to generate this file.");
            // Thrown from a later frame's completion, the error would reach no
            // caller: one that waits for the list hears of it.
            if (!onError)
                throw error;
            Engine::Log::Exception(error);
            onError(error.what());
            return;
        }
        if (onDone)
            onDone();
    });
}

void AssetsHelper::CheckReady()
{
    if (!HelperStore().cacheInfo)
        throw std::logic_error("AssetsHelper must be initialized before usage!");
}

// Compares the whole string: with "forest.bundle" on the list, "packs/forest.bundle" does not
// match.
bool AssetsHelper::CheckUrlInStreamingAssets(const std::string& url)
{
    CheckReady();
    if (url.empty())
        return false;
    for (const auto& bundle : HelperStore().cacheInfo->bundles)
        if (bundle.fileName == url)
            return true;
    return false;
}

bool AssetsHelper::TryGetUrlInStreamingAssets(std::int32_t bundleId, std::string& url)
{
    CheckReady();
    for (const auto& bundle : HelperStore().cacheInfo->bundles) {
        if (bundle.id == bundleId) {
            url = bundle.fileName;
            return true;
        }
    }
    // On a miss the caller's string is emptied, so no earlier value can pass for a result.
    url.clear();
    return false;
}

void AssetsHelper::LoadTextFile(const std::string& url, std::function<void(std::optional<std::string>)> onDone)
{
    // True just for text that begins with the prefix; anything else, other schemes included, is
    // opened as a file path.
    if (url.rfind("https://", 0) == 0) {
        auto request = Engine::WebRequest::Get(url, ContentTransport::Current());
        request->Completed().Add([onDone = std::move(onDone)](Engine::WebRequest& done) {
            std::optional<std::string> text;
            // The text is taken out before Dispose, and a failed request delivers nullopt, so
            // onDone runs in both cases.
            if (!done.HasError())
                text = done.Text();
            done.Dispose();
            onDone(std::move(text));
        });
        request->Send();
        return;
    }
    // The file is read right here, during the call; only the delivery of the result may come
    // later.
    auto operation = Engine::AssetOperation<std::optional<std::string>>::Deliver(ReadFile(url));
    // With a finished operation onDone runs before this method returns, so callers must be ready
    // for either timing.
    if (operation->IsDone()) {
        onDone(operation->Result());
        return;
    }
    operation->Completed().Add([onDone = std::move(onDone)](auto& done) { onDone(done.Result()); });
}

void AssetsHelper::ResetForTests()
{
    // Clears the flag as well as the list, so Init can be called again.
    HelperStore() = {};
}

} // namespace Norvellan::Core
