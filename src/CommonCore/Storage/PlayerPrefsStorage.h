#pragma once

#include "CommonCore/Storage/IStorage.h"

#include <memory>
#include <string>

namespace Engine {
class PrefsStore;
}

namespace Norvellan::Core {

class ICrypter;

// IStorage over the engine's preferences store, with an optional crypter for
// the secure operations. Every save and removal is written out at once.
class PlayerPrefsStorage : public IStorage {
public:
    // A null store means the default store of the persistent data folder.
    explicit PlayerPrefsStorage(std::unique_ptr<ICrypter> crypter = nullptr, Engine::PrefsStore* store = nullptr);
    ~PlayerPrefsStorage() override;

    bool Save(std::string_view key, std::string_view data, std::string_view userId = {}) override;
    bool Save(std::string_view key, const ISerializableData& data, std::string_view userId = {}) override;
    bool SaveSecure(std::string_view key, std::string_view data, std::string_view userId = {}) override;
    bool SaveSecure(std::string_view key, const ISerializableData& data, std::string_view userId = {}) override;
    bool Remove(std::string_view key, std::string_view userId = {}) override;
    void Load(std::string_view key, const ReadCallback& onDone, std::string_view userId = {}) override;
    void LoadSecure(std::string_view key, const ReadCallback& onDone, std::string_view userId = {}) override;

private:
    Engine::PrefsStore& Store() const;

    std::unique_ptr<ICrypter> _crypter;
    Engine::PrefsStore* _store;
};

} // namespace Norvellan::Core
