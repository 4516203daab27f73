#pragma once

#include <string>

namespace Norvellan::Core {

// A value that can turn itself into the text the storage keeps.
class ISerializableData {
public:
    virtual ~ISerializableData() = default;
    virtual std::string Serialize() const = 0;
};

} // namespace Norvellan::Core
