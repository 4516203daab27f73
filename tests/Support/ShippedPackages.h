#pragma once

#include "Storage/DataPaths.h"

#include <filesystem>

namespace TestSupport {

// The packages the build ships, with their list, into the content folder in use.
inline void CopyShippedPackages()
{
    const std::filesystem::path built = QM_BUILD_CONTENT_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(built))
        if (entry.path().filename().string().rfind("bundles_", 0) == 0)
            std::filesystem::copy(entry.path(), Engine::DataPaths::ContentPath() / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(built / "BundlesCacheInfo.txt",
                               Engine::DataPaths::ContentPath() / "BundlesCacheInfo.txt");
}

} // namespace TestSupport
