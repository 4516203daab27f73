#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockImporter.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3TypeName.h"

#include <memory>

namespace Norvellan::Match3Core {

// The base of every block importer over its record class TSourceBlockData.
// The record reads itself from the block's data text with a member
//   void ReadJsonText(std::string_view text);   // raises LevelFormatError
// defined in the record's .cpp, so JSON stays out of the headers. Importers
// that turn indexes or counts of the record into board cells must range-check
// them against the board area (a level file comes from outside).
template <class TSourceBlockData>
class BlockImporter : public IBlockImporter {
public:
    int RelatedMechId() const override { return _relatedMechId; }

    void LoadSourceJsonText(std::string_view sourceJsonText) override
    {
        auto data = std::make_unique<TSourceBlockData>();
        data->ReadJsonText(sourceJsonText);
        _sourceData = std::move(data);
    }

    void LoadSourceBackup(const IBlockData* sourceBackup) override
    {
        if (sourceBackup == nullptr) {
            _sourceData.reset();
            return;
        }
        const auto* typed = dynamic_cast<const TSourceBlockData*>(sourceBackup);
        if (typed == nullptr)
            throw M3Exception(FullTypeName<BlockImporter>(), "backup record is not a " + FullTypeName<TSourceBlockData>());
        _sourceData = std::make_unique<TSourceBlockData>(*typed);
    }

    void LoadBoardArea(const GridRect& boardArea) override { _boardArea = boardArea; }

    std::vector<std::unique_ptr<IBlockImporter>> EnumerateAdditionalImporters(IBaseLevelImporter& /*levelImporter*/) override
    {
        return {};
    }

    void Dispose() override
    {
        _sourceData.reset();
        _boardArea = GridRect::ZERO;
    }

protected:
    explicit BlockImporter(int relatedMechId) : _relatedMechId(relatedMechId) {}

    // The parsed record, or null before loading, after Dispose or for a null backup.
    const TSourceBlockData* SourceData() const { return _sourceData.get(); }
    const GridRect& BoardArea() const { return _boardArea; }

private:
    std::unique_ptr<TSourceBlockData> _sourceData;
    GridRect _boardArea = GridRect::ZERO;
    int _relatedMechId;
};

} // namespace Norvellan::Match3Core
