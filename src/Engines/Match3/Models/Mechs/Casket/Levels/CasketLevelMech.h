/*
 * Defines a level's casket entries and the interface through which an importer supplies them;
 * Import fills the list and Dispose empties it.
 */
#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The casket element's level data: its caskets and how each gets its ring.
class CasketLevelMech final : public Match3Core::BaseLevelMech {
public:
    // The block's r value is cast straight to this enum, so renumbering it would change what
    // existing level files mean.
    enum class CasketRingMode { Off = 0, On = 1, Random = 2 };

    struct Casket {
        Match3Core::GridCell Pos;
        int Level = 0;
        CasketRingMode RingMode = CasketRingMode::Off;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Caskets.clear(); }

    std::vector<Casket> Caskets;
};

class ICasketLevelMechImporter {
public:
    virtual ~ICasketLevelMechImporter() = default;
    virtual std::vector<CasketLevelMech::Casket> EnumerateCaskets() const = 0;
};

} // namespace Norvellan::Match3
