#pragma once

#include "Engines/Match3/Models/Mechs/Portal/Levels/IPortalLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Portal/Levels/Importers/Json/PortalMechBlockDataV26.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>

namespace Norvellan::Match3 {

// The portal block's importer (version 26). Gateway cells come from the
// board area; an index outside the area, or a side outside 0 to 8, is refused
// with loading code 2 when the area is handed over, so no portal ever leads
// off the board.
class PortalMechBlockImporterV26 final : public Match3Core::BlockImporter<PortalMechBlockDataV26>,
                                         public IPortalLevelMechImporter {
public:
    PortalMechBlockImporterV26();

    void LoadBoardArea(const Match3Core::GridRect& boardArea) override;

    std::vector<PortalLevelMech::Portal> EnumeratePortals() const override;

    std::string GetM3SenderTitle() const { return "PortalMechBlockImporterV26"; }

private:
    PortalGatewayLayout GetPortalGatewayLayout(const PortalMechBlockDataV26::GatewayData& gateway) const;
    void CheckGateways(const Match3Core::GridRect& boardArea) const;
    const PortalMechBlockDataV26& Data() const;
};

} // namespace Norvellan::Match3
