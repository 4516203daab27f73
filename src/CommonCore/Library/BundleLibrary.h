#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "CommonCore/Library/BundleLibItem.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Norvellan::Core {

// The content-package section, "bundle".
class BundleLibrary : public BaseItemListLibrary<BundleLibrary, BundleLibItem> {
public:
    static constexpr const char* NAME = "bundle";

    BundleLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // By title, ignoring letter case; of two titles equal so, the later item.
    // An empty name fails; an unknown one gives null when allowed, else fails.
    BundleLibItem* GetBundleByName(std::string_view bundleName, bool nullAllowed = false);

    bool SupportsValidation() const override { return true; }

protected:
    void OnClear() override { _byName.reset(); }
    // Reports a missing file or checksum and still passes.
    bool TestItemIsValid(BundleLibItem& item) override;

private:
    std::optional<std::unordered_map<std::string, BundleLibItem*>> _byName;
};

} // namespace Norvellan::Core
