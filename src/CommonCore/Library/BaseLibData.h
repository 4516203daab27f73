#pragma once

namespace Norvellan::Core {

// A record of a library section.
class BaseLibData {
public:
    virtual ~BaseLibData() = default;

    // Called once after the record has been taken into its library.
    virtual void PostLoad() {}
};

} // namespace Norvellan::Core
