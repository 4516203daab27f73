#pragma once

#include "CommonCore/Storage/IStorage.h"

#include <map>
#include <string>
#include <string_view>

namespace Norvellan::Core {

// Base of a cloud key-value storage that answers loads through callbacks kept
// per key: a key is busy from AddHandler until its NotifySuccess or NotifyFail.
class BaseCloud {
public:
    using ReadCallback = IStorage::ReadCallback;

    BaseCloud() = default;
    virtual ~BaseCloud() = default;

    virtual void Save(std::string_view uniqueName, std::string_view savedData) = 0;
    virtual void Load(std::string_view uniqueName, ReadCallback onDone) = 0;
    virtual void Remove(std::string_view uniqueName) = 0;

protected:
    // A busy key keeps its handler; the new one is answered at once with a failure.
    // A null handler is dropped.
    void AddHandler(const std::string& key, ReadCallback handler);
    void RemoveHandler(const std::string& key);
    // The handler is forgotten before it is called, so it may load the same key again.
    void NotifySuccess(const std::string& key, std::string value);
    void NotifyFail(const std::string& key, std::string error);

private:
    // Removes and returns the key's handler; logs and gives null when there is none.
    ReadCallback TakeHandler(const std::string& key, const char* operation);

    std::map<std::string, ReadCallback, std::less<>> _handlers;
};

} // namespace Norvellan::Core
