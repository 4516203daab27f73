/*
 * Builds a level's list of mech data from the engine's registry and an importer, and owns that
 * list until it is cleared or destroyed. Import gathers the optional ids first, because
 * IncludesMech consults them for each descriptor, then creates and fills the level data one by
 * one. The cached lookups and the board pointer refer into the same list, so they are reset along
 * with it.
 */
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"

#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/BaseMechId.h"
#include "Engines/Match3Core/Models/Levels/BlockImportFault.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/BoardLevelMech.h"

namespace Norvellan::Match3Core {

BaseLevel::BaseLevel() = default;

BaseLevel::~BaseLevel()
{
    for (const auto& mech : _mechs)
        mech->Dispose();
}

void BaseLevel::Import(IBaseLevelImporter& importer)
{
    // An id repeated by the importer, as when two blocks belong to one optional mech, collapses in
    // the set.
    for (const int mechId : importer.EnumerateExtraMechIds())
        _extraMechIds.insert(mechId);

    for (const BaseMechDescriptor* descriptor : BaseM3::Get().Mechs()) {
        const LevelDataImportingPolicy policy = descriptor->LevelDataImportingPolicy();
        if (policy == LevelDataImportingPolicy::Never || !IncludesMech(*descriptor))
            continue;
        auto levelMech = descriptor->CreateLevelMech();
        if (!levelMech)
            throw M3Exception(*descriptor, "CreateLevelMech answered none");
        levelMech->id = descriptor->Id();
        BaseLevelMech& mech = *levelMech;
        // The list takes ownership before any data is read, so when Import throws, Clear or the
        // destructor still disposes this entry. The reference taken above stays good, since the
        // move hands over the pointer and not the object.
        _mechs.push_back(std::move(levelMech));
        // A null cached for a type before this entry was added would otherwise keep hiding it.
        _foundMechs.Clear();
        if (mech.id == BaseMechId::BOARD)
            _boardMech = dynamic_cast<BoardLevelMech*>(&mech);
        if (policy == LevelDataImportingPolicy::Always || importer.HasMech(mech.id))
            BlockImportFault::Reading(descriptor->Name(), [&] { mech.Import(importer); });
        else
            mech.LoadDefault();
    }
}

bool BaseLevel::IncludesMech(const BaseMechDescriptor& mechDescriptor) const
{
    if (mechDescriptor.InLevelIncludingPolicy() == InLevelIncludingPolicy::Always)
        return true;
    return HasOptionalMech(mechDescriptor.Id());
}

bool BaseLevel::HasOptionalMech(int mechId) const
{
    return _extraMechIds.contains(mechId);
}

void BaseLevel::Clear()
{
    _randomSeed = 0;
    _replay.Clear();
    _extraMechIds.clear();
    for (const auto& mech : _mechs)
        mech->Dispose();
    _mechs.clear();
    _foundMechs.Clear();
    _boardMech = nullptr;
}

void BaseLevel::ThrowNotFound(const std::string& typeName) const
{
    throw M3Exception(*this, "cant get mech item for: " + typeName);
}

} // namespace Norvellan::Match3Core
