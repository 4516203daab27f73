#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "CommonCore/Library/BundleLibItemFile.h"

#include <optional>

namespace Norvellan::Core {

// The library record of one content package; title is the package's name.
class BundleLibItem : public BaseLibItem {
public:
    static constexpr const char* UNDEFINED_CRC = "undefined";

    BundleLibItemFile file;
    // The checksum as a number: file.crc when that is given, else as stored.
    std::uint32_t crc = 0;
    // The package also ships inside the build.
    bool inBuild = false;
    // Working mark of the bundle-marking passes; never in the document.
    bool isMarked = false;

    // Fails with LibraryException when file.crc is not a hexadecimal number of at most 32 bits.
    void PostLoad() override;

    const std::vector<std::string>& GetDependencies() const { return file.dependencies; }
    // The dependency names that begin with the filter.
    std::vector<std::string> GetDependencies(std::string_view filter) const;
    // The file name of file.binary without folder and extension, cached on first use.
    const std::string& GetFileNameFromUrl();
    // The file name of an address without folder, query and extension.
    static std::string FileNameFromUrl(const std::string& url);

    bool HasCrcText() const { return !file.crc.empty() && file.crc != UNDEFINED_CRC; }

private:
    std::optional<std::string> _fileName;
};
QM_JSON_RECORD(BundleLibItem)

} // namespace Norvellan::Core
