#pragma once

#include "CommonCore/Storage/IStorage.h"

#include <memory>

namespace Norvellan::Core {
class ICrypter;
}

namespace Norvellan::Game {

// The game's storage facade: every operation goes unchanged to the
// implementation that the two factories build. A subclass calls Build at the
// end of its constructor, once what its factories need is in place (a base
// constructor cannot reach the subclass's overrides).
class GameStorage : public Core::IStorage {
public:
    ~GameStorage() override;

    bool Save(std::string_view key, std::string_view data, std::string_view userId = {}) override;
    bool Save(std::string_view key, const Core::ISerializableData& data, std::string_view userId = {}) override;
    bool SaveSecure(std::string_view key, std::string_view data, std::string_view userId = {}) override;
    bool SaveSecure(std::string_view key, const Core::ISerializableData& data, std::string_view userId = {}) override;
    bool Remove(std::string_view key, std::string_view userId = {}) override;
    void Load(std::string_view key, const ReadCallback& onDone, std::string_view userId = {}) override;
    void LoadSecure(std::string_view key, const ReadCallback& onDone, std::string_view userId = {}) override;

protected:
    GameStorage();

    // CreateCrypter, then CreateStorageImplementation with that crypter.
    void Build();

    virtual std::unique_ptr<Core::ICrypter> CreateCrypter() = 0;
    virtual std::unique_ptr<Core::IStorage> CreateStorageImplementation(std::unique_ptr<Core::ICrypter> crypter) = 0;

private:
    Core::IStorage& Storage() const;

    std::unique_ptr<Core::IStorage> _storage;
};

} // namespace Norvellan::Game
