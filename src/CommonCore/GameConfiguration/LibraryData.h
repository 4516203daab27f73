#pragma once

#include <optional>
#include <string>

namespace Norvellan::Core {

// The library versions ("libvers") a build plays and ships. The empty text is
// the production library; "production" is how it is shown and typed.
class LibraryData {
public:
    static constexpr const char* PRODUCTION_LIBVER = "";
    static constexpr const char* PREPROD_LIBVER = "preprod";
    static constexpr const char* TRY_LIBVER = "try";
    static constexpr const char* PRODUCTION_LIBVER_FOR_SHOW = "production";

    using Libver = std::optional<std::string>;

    LibraryData() = default;
    LibraryData(std::string embeddedLibver, std::string mainLibver, std::string assetVariant);

    const std::string& EmbeddedLibver() const { return _embeddedLibver; }
    const std::string& MainLibver() const { return _mainLibver; }
    const std::string& AssetVariant() const { return _assetVariant; }

    // Throws std::invalid_argument "invalid libver" when either is missing.
    static bool AreLibversEqual(const Libver& libver1, const Libver& libver2);
    static bool IsProductionLibver(const Libver& libver);
    static bool IsTryLibver(const Libver& libver);
    bool IsEmbeddedLibver(const Libver& libver) const;
    bool IsMainLibver(const Libver& libver) const;
    // "null", "production" for the empty text, else the libver.
    static std::string GetLibverForShow(const Libver& libver);
    // The empty text for "production", else the libver; missing throws "invalid libver".
    static std::string GetLibverForData(const Libver& libver);

private:
    std::string _embeddedLibver;
    std::string _mainLibver;
    std::string _assetVariant;
};

} // namespace Norvellan::Core
