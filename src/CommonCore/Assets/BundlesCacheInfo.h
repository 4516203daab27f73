#pragma once

#include "Json/Json.h"

#include <string>
#include <vector>

namespace Norvellan::Core {

// The description of the content packages the build ships,
// "BundlesCacheInfo.txt" in the content folder: {"bundles":[{"id":1,"fileName":"..."}]}.
class BundlesCacheInfo {
public:
    static constexpr const char* FILE_NAME = "BundlesCacheInfo.txt";

    struct BundleInfo {
        int id = 0;
        // The package's shipped file name, also what a package address is compared with.
        std::string fileName;
    };

    std::vector<BundleInfo> bundles;
};

QM_JSON_RECORD(BundlesCacheInfo::BundleInfo)
QM_JSON_RECORD(BundlesCacheInfo)

} // namespace Norvellan::Core
