#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"
#include "Engines/Match3Core/Models/Levels/IBlockImporter.h"

#include <string>

namespace Norvellan::Match3 {

// The record of a block whose mech has no record classes yet: the version it
// was stored under and its data text.
struct PendingBlockData final : Match3Core::IBlockData {
    int version = 0;
    std::string jsonText;

    int Version() const override { return version; }
    int GetMinRequiredVersion() const override { return version; }
};

// Imports a block of a pending mech (see PendingMechDescriptor): the text must
// be a JSON object, as every block record is, and is kept as it stands for the
// mech's level data. A missing-block importer of this kind holds no text.
class PendingBlockImporter final : public Match3Core::IBlockImporter {
public:
    PendingBlockImporter(int relatedMechId, int blockVersion);

    int RelatedMechId() const override { return _relatedMechId; }
    void LoadSourceJsonText(std::string_view sourceJsonText) override;
    void LoadSourceBackup(const Match3Core::IBlockData* sourceBackup) override;
    void LoadBoardArea(const Match3Core::GridRect& boardArea) override { _boardArea = boardArea; }
    std::vector<std::unique_ptr<Match3Core::IBlockImporter>> EnumerateAdditionalImporters(
        Match3Core::IBaseLevelImporter& levelImporter) override;
    void Dispose() override;

    int BlockVersion() const { return _data.version; }
    const std::string& JsonText() const { return _data.jsonText; }
    const Match3Core::GridRect& BoardArea() const { return _boardArea; }

    std::string GetM3SenderTitle() const;

private:
    int _relatedMechId;
    PendingBlockData _data;
    Match3Core::GridRect _boardArea = Match3Core::GridRect::ZERO;
};

} // namespace Norvellan::Match3
