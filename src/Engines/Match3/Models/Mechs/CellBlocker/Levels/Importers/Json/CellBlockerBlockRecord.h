#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of a single-cell element's block (ice, chains, ice blocks,
// popcorn, cameras and the like); each version reads the ones it has.
struct CellBlockerBlockRecord {
    // p the cell index, l the level, f the chain's orientation (1 mirrored),
    // v a sculpture's look.
    struct Entry {
        int p = 0;
        int l = 0;
        int f = 0;
        int v = 0;
    };
    std::vector<Entry> elems;
    int goalId = 0;
    int goal = 0;
    int altMode = 0;

    struct Fields {
        // The kind of cell named by a refusal ("Ice").
        std::string_view cellKind;
        std::string_view listKey = "elems";
        // The list holds bare cell indices (level 0), not records.
        bool cellsOnly = false;
        bool hasGoalId = false;
        bool hasGoal = false;
        bool hasAltMode = false;
        // A level below it is refused: no hit could remove the element.
        int minLevel = INT_MIN;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every cell inside the board area and no level below the minimum, else
    // loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    // One goal over every listed element in all mode, when declared.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;

private:
    std::string_view _cellKind;
    int _minLevel = INT_MIN;
};

// The record of one version of the block of the blocker MECH_ID.
template <int VERSION, int MECH_ID>
struct CellBlockerBlockData : Match3Core::IBlockData, CellBlockerBlockRecord {
    static constexpr int RELATED_MECH_ID = MECH_ID;
    int Version() const override { return VERSION; }
};

// "IceMechBlockImporter": the importers' name before their version.
std::string_view CellBlockerImporterName(int mechId);

struct IceMechBlockDataV31 final : CellBlockerBlockData<31, MechId::ICE> {
    int GetMinRequiredVersion() const override { return 31; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {.cellKind = "Ice", .hasGoalId = true}); }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
};
struct IceMechBlockDataV44 final : CellBlockerBlockData<44, MechId::ICE> {
    int GetMinRequiredVersion() const override { return goal != 0 ? 44 : 31; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {.cellKind = "Ice", .hasGoal = true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};
struct IceMechBlockDataV55 final : CellBlockerBlockData<55, MechId::ICE> {
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {.cellKind = "Ice"}); }
};
struct IceMechBlockDataV73 final : CellBlockerBlockData<73, MechId::ICE> {
    int GetMinRequiredVersion() const override { return altMode != 0 ? 73 : 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {.cellKind = "Ice", .hasAltMode = true}); }
};
// The ice's old block id "mech:chain": its list is under "chains".
struct IceMechLegacyChainBlockDataV20 final : CellBlockerBlockData<20, MechId::ICE> {
    int GetMinRequiredVersion() const override { return 20; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {.cellKind = "Ice", .listKey = "chains"}); }
};
struct IceMechLegacyChainBlockDataV30 final : CellBlockerBlockData<30, MechId::ICE> {
    int GetMinRequiredVersion() const override { return goalId > 0 ? 30 : 20; }
    void ReadJsonText(std::string_view text)
    {
        ReadFields(text, {.cellKind = "Ice", .listKey = "chains", .hasGoalId = true});
    }
    bool DeclaresLegacyGoal() const { return goalId > 0; }
};

struct ChainMechBlockDataV45 final : CellBlockerBlockData<45, MechId::CHAIN> {
    int GetMinRequiredVersion() const override { return 45; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {.cellKind = "Chain", .minLevel = 1}); }
    // A goal provider that never declares one.
    bool DeclaresLegacyGoal() const { return false; }
};
struct ChainMechBlockDataV47 final : CellBlockerBlockData<47, MechId::CHAIN> {
    int GetMinRequiredVersion() const override { return goal != 0 ? 47 : 45; }
    void ReadJsonText(std::string_view text)
    {
        ReadFields(text, {.cellKind = "Chain", .hasGoal = true, .minLevel = 1});
    }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};
struct ChainMechBlockDataV55 final : CellBlockerBlockData<55, MechId::CHAIN> {
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {.cellKind = "Chain", .minLevel = 1}); }
};

struct IceBlockMechBlockDataV74 final : CellBlockerBlockData<74, MechId::ICE_BLOCK> {
    int GetMinRequiredVersion() const override { return 74; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {.cellKind = "Ice block"}); }
};

struct CameraMechBlockDataV58 final : CellBlockerBlockData<58, MechId::CAMERA> {
    int GetMinRequiredVersion() const override { return 58; }
    void ReadJsonText(std::string_view text)
    {
        ReadFields(text, {.cellKind = "Camera", .listKey = "cameras", .cellsOnly = true});
    }
};

struct GrassSackMechBlockDataV72 final : CellBlockerBlockData<72, MechId::GRASS_SACK> {
    int GetMinRequiredVersion() const override { return 72; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {.cellKind = "Grass sack", .listKey = "sacks"}); }
};

struct PopcornMechBlockDataV56 final : CellBlockerBlockData<56, MechId::POPCORN> {
    int GetMinRequiredVersion() const override { return 56; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {.cellKind = "Popcorn", .listKey = "popcorns"}); }
};

struct SculptMechBlockDataV66 final : CellBlockerBlockData<66, MechId::SCULPT> {
    int GetMinRequiredVersion() const override { return 66; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {.cellKind = "Sculpture", .listKey = "sculpts"}); }
};

} // namespace Norvellan::Match3
