#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Core {

// The file of a content package.
struct BundleLibItemFile {
    std::uint32_t version = 0;
    // The checksum in hexadecimal, or "undefined".
    std::string crc;
    // URL of the package file.
    std::string binary;
    // Names of the packages this one needs.
    std::vector<std::string> dependencies;
    std::uint32_t size = 0;
};
QM_JSON_RECORD(BundleLibItemFile)

} // namespace Norvellan::Core
