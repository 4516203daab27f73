#pragma once

#include "Storage/File.h"

#include <filesystem>
#include <string>

namespace TestSupport {

// The readable source of the shipped library of a language ("en", "de").
inline std::string ShippedLibrarySource(const std::string& code)
{
    return Engine::File::ReadAllText(std::filesystem::path(QM_SOURCE_DIR) / "content" / "library" / "src"
                                     / ("Library_" + code + ".json"));
}

} // namespace TestSupport
