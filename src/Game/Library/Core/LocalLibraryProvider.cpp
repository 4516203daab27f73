/*
 * Chooses the start-up library document by comparing the stored version code and source URL with
 * the build's version and the shipped file list, then reading the persistent copy or first
 * restoring it from a shipped file. The document file, its URL in the preferences and the version
 * code in the settings describe one copy together. Restoring therefore drops the URL before
 * writing the file and records version and URL only after the write succeeded, so a failed restore
 * is tried again on a later start.
 */
#include "Game/Library/Core/LocalLibraryProvider.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Storage/UniversalFile.h"
#include "CommonCore/Utils/TextCase.h"
#include "Crypto/Gzip.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Settings/SettingsController.h"
#include "Storage/DataPaths.h"
#include "Storage/PrefsStore.h"
#include "Json/Json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

// The whole text must be one number: from_chars stops at the first other character, so "12a"
// leaves a rest and throws instead of giving 12. Empty text, a leading space or plus sign, and a
// value beyond 32 bits throw too.
std::int32_t ParseVersionCode(const std::string& text)
{
    std::int32_t value = 0;
    auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (error != std::errc() || last != text.data() + text.size())
        throw std::invalid_argument("version code '" + text + "' is not a decimal number");
    return value;
}

// Letters, digits, '-' and '_': a code that can only name a file beside the list.
bool IsPlainCode(const std::string& code)
{
    // An empty code passes this test, so the caller rejects it beforehand. Taking each character
    // as unsigned char keeps isalnum defined for bytes above 127.
    return std::all_of(code.begin(), code.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

std::filesystem::path ShippedFile(const std::string& name)
{
    return Engine::DataPaths::ContentFile(std::filesystem::path(LocalLibraryProvider::LIBRARY_CONTENT_FOLDER) / name);
}

} // namespace

// The settings are held by reference and must outlive the provider. A version code that does not
// parse throws out of the constructor.
LocalLibraryProvider::LocalLibraryProvider(SettingsController& settings, LibraryFileType fileType,
                                           FileLoaderType loader, std::optional<std::string> versionCode)
    : _settings(settings)
    , _fileType(fileType)
    , _loader(loader)
    , _appVersionCode(ParseVersionCode(versionCode ? *versionCode : OperatingSystem::VersionCode()))
{
}

std::int32_t LocalLibraryProvider::GetAppVersionCode() const { return _appVersionCode; }

// With stored version 41 and build 42 the copy is restored first and the loop ends on its first
// pass. With equal versions and a readable copy nothing is restored. With equal versions but no
// URL, or a copy that does not parse, the first pass restores and the second reports whatever is
// then found, even null.
void LocalLibraryProvider::TryGetLibrariesData(const Done& onDone)
{
    bool recoveringWasMade = false;
    // A build's update restores its own copies; so does a language chosen
    // since the shipped copy of another was restored, which no server may
    // ever replace on a device that plays offline.
    if (_settings.LibVersionCode() < GetAppVersionCode()
        || HoldsAnotherLanguagesShippedCopy(
            Engine::PrefsStore::Default().GetString(LIBRARY_URL_PLAYER_PREFS_KEY, std::string_view()))) {
        recoveringWasMade = true;
        RecoverLibraryFileFromStreamingAssets();
    }
    for (;;) {
        // Read again on each pass, since a restore in between deletes or replaces the stored URL.
        const std::string url =
            Engine::PrefsStore::Default().GetString(LIBRARY_URL_PLAYER_PREFS_KEY, std::string_view());
        if (!url.empty() || recoveringWasMade) {
            std::shared_ptr<LibrariesData> document = TryGetLibrariesDataFromPersistentData();
            if (document || recoveringWasMade) {
                onDone(std::move(document), url, recoveringWasMade ? LibrarySource::Embed : LibrarySource::Cache);
                return;
            }
        }
        // Runs at most once: the next pass always ends above.
        recoveringWasMade = true;
        RecoverLibraryFileFromStreamingAssets();
    }
}

std::filesystem::path LocalLibraryProvider::PersistentCopyPath()
{
    return Engine::DataPaths::PersistentDataPath() / LIBRARY_PERSISTENT_FOLDER / LIBRARY_PERSISTENT_FILENAME;
}

void LocalLibraryProvider::SaveLibrariesData(const LibrariesData& document, const std::string& sourceUrl)
{
    const std::filesystem::path path = PersistentCopyPath();
    Core::UniversalFile::CreateDirectory(path.parent_path());
    // A failed write keeps the previous copy, whose URL must then stay too.
    if (!Core::UniversalFile::SaveReplacing(path, document.ToJson()))
        return;
    Engine::PrefsStore::Default().SetString(LIBRARY_URL_PLAYER_PREFS_KEY, sourceUrl);
}

std::shared_ptr<LibrariesData> LocalLibraryProvider::TryGetLibrariesDataFromPersistentData() const
{
    std::string text;
    try {
        text = Core::UniversalFile::LoadText(PersistentCopyPath());
    } catch (const std::exception&) {
        // A copy that cannot be read is normal on a first start, so it gives null without a log
        // entry; text that fails to parse is logged.
        return nullptr;
    }
    return TryGetLibrariesDataFromJsonString(text);
}

std::shared_ptr<LibrariesData> LocalLibraryProvider::TryGetLibrariesDataFromJsonString(std::string_view text)
{
    if (text.empty())
        return nullptr;
    try {
        return LibrariesData::FromJson(text);
    } catch (const Engine::Json::JsonException& error) {
        Core::Debug::LogError(std::string("failed to parse libraries data: ") + error.what());
        return nullptr;
    }
}

std::string LocalLibraryProvider::GetPreferredLocaleCode() const
{
    // The file list's locales are compared exactly, so a setting of "EN" has to become "en" to
    // match.
    return Core::ToLowerInvariant(_settings.Locale());
}

std::string LocalLibraryProvider::GetSourceUrlForLibraryFileFromStreamingAssets(const std::string& code) const
{
    if (!_fileList)
        return {};
    for (const auto& file : _fileList->response.files)
        if (file.locale == code)
            return file.fileName;
    return {};
}

// Suppose the list has files for "en" and "de", with "en" as default, and the stored URL is the
// "en" file. Choosing "de" gives true; choosing an unlisted "fr" falls back to "en" and gives
// false. A URL that is not in the list gives false whatever the language.
bool LocalLibraryProvider::HoldsAnotherLanguagesShippedCopy(const std::string& url)
{
    if (url.empty())
        return false;
    ReadFileList();
    if (!_fileList)
        return false;
    const auto& files = _fileList->response.files;
    const bool shipped
        = std::any_of(files.begin(), files.end(), [&](const auto& file) { return file.fileName == url; });
    return shipped && url != GetSourceUrlForLibraryFileFromStreamingAssets(ShippedLocaleCode());
}

std::string LocalLibraryProvider::ShippedLocaleCode() const
{
    const std::string code = GetPreferredLocaleCode();
    if (!_fileList)
        return code;
    const auto& files = _fileList->response.files;
    const bool listed = std::any_of(files.begin(), files.end(), [&](const auto& file) { return file.locale == code; });
    return listed ? code : _fileList->response.localeDefault;
}

// On failure _fileList stays as it was, normally empty, so callers test it afterwards instead of
// getting a result.
void LocalLibraryProvider::ReadFileList()
{
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = FetchShipped(ShippedFile(LIBRARY_LIST_STREAMING_ASSETS_FILENAME));
    } catch (const std::exception&) {
    }
    if (!bytes)
        return;
    try {
        _fileList = Engine::Json::FromJson<Core::LibraryGetFileListResponseData>(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const Engine::Json::JsonException& error) {
        Core::Debug::LogError(std::string("failed to parse the shipped library list: ") + error.what());
    }
}

std::optional<std::vector<std::uint8_t>> LocalLibraryProvider::FetchShipped(const std::filesystem::path& path) const
{
    try {
        return Core::UniversalFile::LoadBytes(path);
    } catch (const std::exception& error) {
        Core::Debug::LogError(std::string("shipped library file not read: ") + error.what());
        return std::nullopt;
    }
}

bool LocalLibraryProvider::RecoverLibraryFileFromStreamingAssets()
{
    const std::filesystem::path destination = PersistentCopyPath();

    // The shipped list is read once a start: the language check may have read it.
    if (!_fileList)
        ReadFileList();
    // Without the list there is no language file nor URL to choose: keep what the device has.
    if (!_fileList) {
        Core::Debug::LogError(std::string("library recovery failed: no '") + LIBRARY_LIST_STREAMING_ASSETS_FILENAME
                              + "' in the content folder");
        return false;
    }
    const std::string code = ShippedLocaleCode();
    // False means the list lacks the player's language and its default was taken instead.
    const bool listed = code == GetPreferredLocaleCode();

    // The code becomes a file name: one that is empty or not a plain name
    // fails before the player's language changes.
    std::filesystem::path source;
    try {
        if (code.empty())
            throw std::invalid_argument("no language file and no default language");
        if (!IsPlainCode(code))
            throw std::invalid_argument("language code '" + code + "' is not a plain name");
        const std::string extension = _fileType == LibraryFileType::Gz ? "bin" : "txt";
        source = ShippedFile("Library_" + code + "." + extension);
    } catch (const std::invalid_argument& error) {
        Core::Debug::LogError(std::string("library recovery failed: ") + error.what());
        return false;
    }
    // The restored text will be in the default language, so the player's setting is moved to match
    // it.
    if (!listed)
        _settings.SetLocale(code);
    const std::optional<std::vector<std::uint8_t>> shipped = FetchShipped(source);

    Core::UniversalFile::CreateDirectory(destination.parent_path());
    // From here until the new URL is stored, the copy has none. A start that finds no URL goes
    // straight to a restore, so a write that fails or is cut short is repeated.
    Engine::PrefsStore::Default().DeleteKey(LIBRARY_URL_PLAYER_PREFS_KEY);

    bool restored = false;
    if (shipped) {
        if (_fileType == LibraryFileType::Gz) {
            try {
                // Decompression finishes before saving begins, so damaged gzip data throws without
                // touching the copy already there.
                restored = Core::UniversalFile::SaveReplacing(destination, Engine::Gzip::Decompress(*shipped));
            } catch (const std::exception& error) {
                Core::Debug::LogError(std::string("shipped library not inflated: ") + error.what());
            }
        } else {
            restored = Core::UniversalFile::SaveReplacing(destination, *shipped);
        }
    }
    if (!restored)
        return false;

    // Reached only after a successful write: after a failure the old code stays below the build's,
    // which makes the next start restore again.
    _settings.SetLibVersionCode(GetAppVersionCode());
    // Looked up by the code just restored, so the later language check compares like with like. If
    // the default language has no entry in the list, no URL is stored and the next start restores
    // once more.
    const std::string url = GetSourceUrlForLibraryFileFromStreamingAssets(code);
    if (!url.empty())
        Engine::PrefsStore::Default().SetString(LIBRARY_URL_PLAYER_PREFS_KEY, url);
    return true;
}

} // namespace Norvellan::Game
