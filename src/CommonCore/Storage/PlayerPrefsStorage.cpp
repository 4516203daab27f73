/*
 * Keeps text values in an Engine::PrefsStore. The secure calls wrap the plain ones: SaveSecure
 * encrypts and then calls Save, while LoadSecure calls Load with a callback that decrypts. A
 * PrefsException from the store is logged and turned into false or a failed ReadResult, and
 * without a crypter the secure calls fail before they reach the store.
 */
#include "CommonCore/Storage/PlayerPrefsStorage.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Security/ICrypter.h"
#include "CommonCore/Storage/ISerializableData.h"
#include "Core/Log.h"
#include "Storage/PrefsStore.h"

#include <optional>

namespace Norvellan::Core {

namespace {

constexpr const char* NO_CRYPTER_SAVE = "Can't save secure, ICrypter is null";
constexpr const char* NO_CRYPTER_LOAD = "Can't load secure, ICrypter is null";
constexpr const char* CANT_DECRYPT = "PlayerPrefsStorage -> LoadSecure: can't decrypt: ";

// Key "save" with user "7" gives "save7", and without a user "save". Another format would no
// longer find the values already stored.
std::string StoredKey(std::string_view key, std::string_view userId)
{
    std::string stored(key);
    stored += userId;
    return stored;
}

} // namespace

PlayerPrefsStorage::PlayerPrefsStorage(std::unique_ptr<ICrypter> crypter, Engine::PrefsStore* store)
    : _crypter(std::move(crypter))
    , _store(store)
{
}

// Defined where ICrypter.h is included, because unique_ptr needs the complete type to delete the
// crypter.
PlayerPrefsStorage::~PlayerPrefsStorage() = default;

// Looked up at each use, inside the callers' try blocks, so a PrefsException from the lookup is
// handled like one from a read or write.
Engine::PrefsStore& PlayerPrefsStorage::Store() const { return _store ? *_store : Engine::PrefsStore::Default(); }

bool PlayerPrefsStorage::Save(std::string_view key, std::string_view data, std::string_view userId)
{
    try {
        Engine::PrefsStore& store = Store();
        store.SetString(StoredKey(key, userId), data);
        store.Save();
        return true;
    } catch (const Engine::PrefsException& error) {
        Engine::Log::Error(error.what());
        Engine::Log::Warning("PlayerPrefs with key : " + std::string(key) + "can't saved");
        return false;
    }
}

bool PlayerPrefsStorage::Save(std::string_view key, const ISerializableData& data, std::string_view userId)
{
    return Save(key, data.Serialize(), userId);
}

bool PlayerPrefsStorage::SaveSecure(std::string_view key, std::string_view data, std::string_view userId)
{
    if (!_crypter) {
        Engine::Log::Error(NO_CRYPTER_SAVE);
        return false;
    }
    // Only the value is encrypted. The key is built as for a plain save, so a plain Save under the
    // same key and user replaces the secure value.
    return Save(key, _crypter->Encrypt(data), userId);
}

bool PlayerPrefsStorage::SaveSecure(std::string_view key, const ISerializableData& data, std::string_view userId)
{
    return SaveSecure(key, data.Serialize(), userId);
}

bool PlayerPrefsStorage::Remove(std::string_view key, std::string_view userId)
{
    const std::string stored = StoredKey(key, userId);
    Engine::Log::Info("Clean PlayerPrefs with id : " + stored);
    try {
        // The key stays, holding the empty text: readers treat it as no value.
        Engine::PrefsStore& store = Store();
        store.SetString(stored, "");
        store.Save();
        return true;
    } catch (const Engine::PrefsException& error) {
        Engine::Log::Error(error.what());
        return false;
    }
}

void PlayerPrefsStorage::Load(std::string_view key, const ReadCallback& onDone, std::string_view userId)
{
    const std::string stored = StoredKey(key, userId);
    // Stays without a value when the key is missing, which Load still reports as a success; a
    // failure means the store itself threw.
    std::optional<std::string> value;
    try {
        Engine::PrefsStore& store = Store();
        if (store.HasKey(stored)) {
            // After Remove the key still exists, so this yields the empty text and not a missing
            // value.
            value = store.GetString(stored).value_or("");
        } else {
            std::string message = "Key with id " + stored + " not found";
            if (Debug::isDebugBuild())
                Engine::Log::Warning(message);
            else
                Engine::Log::Info(message);
        }
    } catch (const Engine::PrefsException& error) {
        Engine::Log::Error(error.what());
        if (onDone)
            onDone(ReadResult::Fail(error.what()));
        return;
    }
    // Called outside the try block, so a PrefsException thrown by the callback isn't taken for a
    // failed read and answered a second time.
    if (onDone)
        onDone(ReadResult::Success(std::move(value)));
}

void PlayerPrefsStorage::LoadSecure(std::string_view key, const ReadCallback& onDone, std::string_view userId)
{
    if (!_crypter) {
        Engine::Log::Error(NO_CRYPTER_LOAD);
        if (onDone)
            onDone(ReadResult::Fail(NO_CRYPTER_LOAD));
        return;
    }
    // Load runs its callback before it returns, so the lambda can hold onDone by reference.
    Load(
        key,
        [this, &onDone](ReadResult result) {
            if (!onDone)
                return;
            // A failed read is passed on unchanged, so the caller sees the store's error and not a
            // decryption error.
            if (!result.IsSuccess()) {
                onDone(std::move(result));
                return;
            }
            // The key was not found. Unlike Load, the secure load reports this as a failure, since
            // there is no text to decrypt.
            if (!result.Data()) {
                onDone(ReadResult::Fail(std::string(CANT_DECRYPT) + "null"));
                return;
            }
            std::string plain;
            try {
                plain = _crypter->Decrypt(*result.Data());
            } catch (const std::exception& error) {
                // The stored text stands for the whole save: name the failure and its size only.
                onDone(ReadResult::Fail(std::string(CANT_DECRYPT) + error.what() + " (stored text of "
                                        + std::to_string(result.Data()->size()) + " characters)"));
                return;
            }
            // Outside the guard: a callback that fails on the save it was given
            // must not be told the save is unreadable (it would start afresh and
            // overwrite it). Its failure goes to the caller.
            onDone(ReadResult::Success(std::move(plain)));
        },
        userId);
}

} // namespace Norvellan::Core
