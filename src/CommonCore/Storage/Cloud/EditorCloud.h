#pragma once

#include "CommonCore/Storage/Cloud/BaseCloud.h"

namespace Norvellan::Core {

// A stand-alone fake cloud: keeps nothing, and answers every load with an
// empty text before Load returns.
class EditorCloud : public BaseCloud {
public:
    void Save(std::string_view uniqueName, std::string_view savedData) override;
    void Load(std::string_view uniqueName, ReadCallback onDone) override;
    void Remove(std::string_view uniqueName) override;
};

} // namespace Norvellan::Core
