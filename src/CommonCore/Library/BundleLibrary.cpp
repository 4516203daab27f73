/*
 * Finds bundles by title through a lower-case index that the first lookup builds, and logs defects
 * of bundle records. The index points at the library's items, so OnClear must drop it before they
 * are replaced.
 */
#include "CommonCore/Library/BundleLibrary.h"

#include "CommonCore/Debugging/Debug.h"

#include <algorithm>
#include <cctype>

namespace Norvellan::Core {

namespace {

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

BundleLibItem* BundleLibrary::GetBundleByName(std::string_view bundleName, bool nullAllowed)
{
    if (bundleName.empty())
        throw LibraryException("bundleName is not defined");
    if (!_byName) {
        _byName.emplace();
        // Assignment overwrites, so of "Map" and "map" the later item wins.
        for (BundleLibItem* item : EnumerateItems())
            (*_byName)[ToLower(item->title)] = item;
    }
    auto found = _byName->find(ToLower(bundleName));
    if (found != _byName->end())
        return found->second;
    if (nullAllowed)
        return nullptr;
    throw LibraryException("Bundle lib item with name '" + std::string(bundleName) + "' not found!");
}

bool BundleLibrary::TestItemIsValid(BundleLibItem& item)
{
    // An "undefined" checksum triggers both messages below, even when the record has a URL.
    const bool undefinedCrc = item.file.crc == BundleLibItem::UNDEFINED_CRC;
    if (item.file.binary.empty() || undefinedCrc)
        Debug::LogErrorFormat("Бандл id: {0} - нет файла!", item.id);
    if (item.file.crc.empty() || undefinedCrc)
        Debug::LogErrorFormat("Бандл id: {0} - неверный CRC!", item.id);
    return true;
}

} // namespace Norvellan::Core
