#pragma once

#include "CommonCore/Storage/ReadResult.h"

#include <functional>
#include <string_view>

namespace Norvellan::Core {

class ISerializableData;

// Text values under text keys, plain or encrypted ("secure"). The stored key is
// the caller's key followed directly by the user id (none: the key alone).
// Every operation completes before it returns; loads call onDone (when given)
// before returning. Saves and removals return whether they reached the store.
class IStorage {
public:
    using ReadCallback = std::function<void(ReadResult)>;

    virtual ~IStorage() = default;

    virtual bool Save(std::string_view key, std::string_view data, std::string_view userId = {}) = 0;
    virtual bool Save(std::string_view key, const ISerializableData& data, std::string_view userId = {}) = 0;
    virtual bool SaveSecure(std::string_view key, std::string_view data, std::string_view userId = {}) = 0;
    virtual bool SaveSecure(std::string_view key, const ISerializableData& data, std::string_view userId = {}) = 0;
    virtual bool Remove(std::string_view key, std::string_view userId = {}) = 0;
    virtual void Load(std::string_view key, const ReadCallback& onDone, std::string_view userId = {}) = 0;
    virtual void LoadSecure(std::string_view key, const ReadCallback& onDone, std::string_view userId = {}) = 0;
};

} // namespace Norvellan::Core
