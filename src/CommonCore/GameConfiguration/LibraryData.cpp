#include "CommonCore/GameConfiguration/LibraryData.h"

#include <stdexcept>

namespace Norvellan::Core {

namespace {

const std::string& Require(const LibraryData::Libver& libver)
{
    if (!libver)
        throw std::invalid_argument("invalid libver");
    return *libver;
}

} // namespace

LibraryData::LibraryData(std::string embeddedLibver, std::string mainLibver, std::string assetVariant)
    : _embeddedLibver(std::move(embeddedLibver)), _mainLibver(std::move(mainLibver)),
      _assetVariant(std::move(assetVariant))
{
}

std::string LibraryData::GetLibverForData(const Libver& libver)
{
    const std::string& text = Require(libver);
    return text == PRODUCTION_LIBVER_FOR_SHOW ? std::string(PRODUCTION_LIBVER) : text;
}

bool LibraryData::AreLibversEqual(const Libver& libver1, const Libver& libver2)
{
    Require(libver1);
    Require(libver2);
    return GetLibverForData(libver1) == GetLibverForData(libver2);
}

bool LibraryData::IsProductionLibver(const Libver& libver)
{
    return AreLibversEqual(libver, std::string(PRODUCTION_LIBVER));
}

bool LibraryData::IsTryLibver(const Libver& libver) { return libver && *libver == TRY_LIBVER; }
bool LibraryData::IsEmbeddedLibver(const Libver& libver) const { return libver && *libver == _embeddedLibver; }
bool LibraryData::IsMainLibver(const Libver& libver) const { return libver && *libver == _mainLibver; }

std::string LibraryData::GetLibverForShow(const Libver& libver)
{
    if (!libver)
        return "null";
    if (libver->empty())
        return PRODUCTION_LIBVER_FOR_SHOW;
    return *libver;
}

} // namespace Norvellan::Core
