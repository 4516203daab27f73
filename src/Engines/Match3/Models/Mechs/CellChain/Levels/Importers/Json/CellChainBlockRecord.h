#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of a chain block: chains [{<links key>: [{p cell index, l
// value}], c (1: closed), v variation}] under the element's own keys.
struct CellChainBlockRecord {
    struct LinkData {
        int p = 0;
        int l = 0;
    };
    struct ChainData {
        std::vector<LinkData> links;
        int c = 0;
        int v = 0;
    };

    std::vector<ChainData> chains;

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, std::string_view chainsKey, std::string_view linksKey);
    // Every link inside the board area and no two on one cell; else loading
    // code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea, std::string_view linkKind) const;
};

} // namespace Norvellan::Match3
