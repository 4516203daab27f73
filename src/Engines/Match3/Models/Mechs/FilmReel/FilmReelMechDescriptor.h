#pragma once

#include "Engines/Match3/Models/Mechs/FilmReel/FilmReelMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTileMechDescriptor.h"

namespace Norvellan::Match3 {

// The "film-reel" element: in a level with its block of version 54, 55, 73.
class FilmReelMechDescriptor final : public LevelledTileMechDescriptor<FilmReelTraits> {
public:
    static constexpr int MAX_FILM_REEL_LEVEL = FilmReelTraits::MAX_LEVEL;

    // Null for a version not listed above.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
