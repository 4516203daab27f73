#pragma once

namespace Norvellan::Helpers {

// An item of a weighted random choice (NVExtension::GetRandomElementByWeight).
class IElementWithWeight {
public:
    virtual ~IElementWithWeight() = default;
    virtual float Weight() const = 0;
};

} // namespace Norvellan::Helpers
