#pragma once

#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"
#include "Engines/Match3Core/Replays/BaseLevelReplay.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3FoundByType.h"
#include "Engines/Match3Core/Utils/M3TypeName.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Norvellan::Match3Core {

class BaseMechDescriptor;
class BoardLevelMech;
class IBaseLevelImporter;

// A level after import: the level data of every included mech in registry
// order, the round's random seed and the replay binding. Use it as
// Clear(), Import(importer), then the importer may go; the level keeps no
// reference to it.
class BaseLevel {
public:
    BaseLevel();
    BaseLevel(const BaseLevel&) = delete;
    BaseLevel& operator=(const BaseLevel&) = delete;
    virtual ~BaseLevel();

    // For every registered descriptor with level data that the level includes,
    // in registry order: create its level data, then Import it when its data is
    // always imported or the file has its block, else LoadDefault. Call on a
    // cleared level; a failing Import leaves the data made so far until Clear.
    void Import(IBaseLevelImporter& importer);

    // Always-included mechs, and optional ones the level lists.
    bool IncludesMech(const BaseMechDescriptor& mechDescriptor) const;
    bool HasOptionalMech(int mechId) const;

    // The first level data that is a T; none is null when allowed, else a fault.
    // The answer is kept until the list changes: a level kept for many rounds
    // is asked the same questions on every load, each a scan of casts.
    template <class T>
    T* GetMech(bool nullAllowed) const
    {
        T* result = nullptr;
        if (!_foundMechs.TryGet(result)) {
            for (const auto& mech : _mechs)
                if ((result = dynamic_cast<T*>(mech.get())) != nullptr)
                    break;
            _foundMechs.Add(result);
        }
        if (!result && !nullAllowed)
            ThrowNotFound(FullTypeName<T>());
        return result;
    }

    // The first level data with that id, as a T; none, or another kind, is a fault.
    template <class T>
    T& GetMech(int mechId) const
    {
        for (const auto& mech : _mechs) {
            if (mech->id != mechId)
                continue;
            if (auto* typed = dynamic_cast<T*>(mech.get()))
                return *typed;
            throw M3Exception(*this, "level mech " + std::to_string(mechId) + " is not a " + FullTypeName<T>());
        }
        ThrowNotFound(FullTypeName<T>());
    }

    // The level data in registry order.
    const std::vector<std::unique_ptr<BaseLevelMech>>& Mechs() const { return _mechs; }
    // The board's level data; valid from an import until the next Clear.
    BoardLevelMech* BoardMech() const { return _boardMech; }

    int RandomSeed() const { return _randomSeed; }
    void LoadRandomSeed(int randomSeed) { _randomSeed = randomSeed; }

    BaseLevelReplay& Replay() { return _replay; }
    const BaseLevelReplay& Replay() const { return _replay; }

    // Seed 0, replay binding reset, no extra mechs, every level data disposed
    // in list order and dropped.
    virtual void Clear();

    std::string GetM3SenderTitle() const { return "BaseLevel"; }

private:
    [[noreturn]] void ThrowNotFound(const std::string& typeName) const;

    int _randomSeed = 0;
    BaseLevelReplay _replay;
    std::vector<std::unique_ptr<BaseLevelMech>> _mechs;
    // GetMech's answers for the current list; emptied whenever _mechs changes.
    mutable M3FoundByType _foundMechs;
    BoardLevelMech* _boardMech = nullptr;
    std::set<int> _extraMechIds;
};

} // namespace Norvellan::Match3Core
