#pragma once

#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

#include <string_view>

namespace Norvellan::Match3Core {

// What the JSON and the backup importers share: the file name and tag, the
// owned block importers, the board area step and the extra mech ids.
class BaseLevelImporter : public IBaseLevelImporter {
public:
    BaseLevelImporter(const BaseLevelImporter&) = delete;
    BaseLevelImporter& operator=(const BaseLevelImporter&) = delete;
    ~BaseLevelImporter() override;

    const std::string& GetFileName() const override { return _fileName; }
    int GetLevelPreprod() const override { return _levelPreprod; }
    const std::vector<int>& EnumerateExtraMechIds() const override { return _extraMechIds; }
    bool HasMech(int mechId) const override;
    // Disposes every block importer in list order, then drops them.
    void Dispose() override;
    std::span<const std::unique_ptr<IBlockImporter>> BlockImporters() const override { return _blockImporters; }
    // The class and the file name, e.g. "JsonLevelImporter(level_12.json)".
    std::string ToString() const override;

    // The largest side of a board area that a level may declare.
    static constexpr int MAX_BOARD_SIDE = 256;

protected:
    BaseLevelImporter(std::string fileName, int levelPreprod, std::string_view className);

    void AppendBlockImporter(std::unique_ptr<IBlockImporter> importer);
    // Takes the board importer's area, refuses one with a negative count or a
    // side above MAX_BOARD_SIDE (code 2), and hands it to every importer in
    // list order; an importer that refuses it (an index outside the area)
    // raises its own coded fault, as a BlockImportFault naming its block.
    void InitBoardArea();
    // The block an importer reads, by its element's name ("coffee").
    static std::string BlockName(const IBlockImporter& importer);
    // The ids of the registered optional mechs that have a block, once per block.
    void DefineExtraMechIds();

private:
    std::string _fileName;
    int _levelPreprod;
    std::string_view _className;
    std::vector<std::unique_ptr<IBlockImporter>> _blockImporters;
    std::vector<int> _extraMechIds;
};

} // namespace Norvellan::Match3Core
