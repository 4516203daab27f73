#pragma once

#include "Engines/Match3/Models/Mechs/Cookie/CookieMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTileMechDescriptor.h"

namespace Norvellan::Match3 {

// The "cookie" element: in a level with its block of version 20, 28, 44, 55.
class CookieMechDescriptor final : public LevelledTileMechDescriptor<CookieTraits> {
public:
    static constexpr int MAX_COOKIE_LEVEL = CookieTraits::MAX_LEVEL;

    // Null for a version not listed above.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
