/*
 * Names the JSON fields of a bundle record and derives two values from its file part: the numeric
 * checksum and the bare file name.
 */
#include "CommonCore/Library/BundleLibItem.h"

#include "CommonCore/Library/LibraryException.h"
#include "Json/JsonRecord.h"

#include <charconv>
#include <filesystem>

namespace Norvellan::Core {

QM_JSON_RECORD_FIELDS(BundleLibItemFile, version, crc, binary, dependencies, size)
QM_JSON_RECORD_FIELDS(BundleLibItem, id, title, file, crc, inBuild)

void BundleLibItem::PostLoad()
{
    // Without a usable text, crc keeps the number it already had.
    if (!HasCrcText())
        return;
    std::uint32_t value = 0;
    const char* begin = file.crc.data();
    const char* end = begin + file.crc.size();
    auto [last, error] = std::from_chars(begin, end, value, 16);
    // Parsing stops at the first non-hex character: "12G4" yields 0x12 with last at the G, so the
    // end check rejects it. Nine digits such as "1FFFFFFFF" fail with an out-of-range error.
    if (error != std::errc() || last != end)
        throw LibraryException("invalid crc '" + file.crc + "' of bundle id " + std::to_string(id));
    crc = value;
}

std::vector<std::string> BundleLibItem::GetDependencies(std::string_view filter) const
{
    std::vector<std::string> result;
    for (const std::string& name : file.dependencies)
        if (name.starts_with(filter))
            result.push_back(name);
    return result;
}

std::string BundleLibItem::FileNameFromUrl(const std::string& url)
{
    std::string path = url;
    // A URL may carry a query; the name ends before it.
    if (auto query = path.find_first_of("?#"); query != std::string::npos)
        path.resize(query);
    // Only the last extension goes: "packs/ui.v2.bundle?x=1" gives "ui.v2".
    return std::filesystem::path(path).stem().string();
}

const std::string& BundleLibItem::GetFileNameFromUrl()
{
    if (!_fileName)
        _fileName = FileNameFromUrl(file.binary);
    return *_fileName;
}

} // namespace Norvellan::Core
