#pragma once

#include "Engines/Match3Core/Models/Levels/IBlockImporter.h"
#include "Engines/Match3Core/Utils/M3TypeName.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Norvellan::Match3Core {

// A level importer: the block importers of one level, in import order, and the
// optional mechs the level includes. Level data finds its block through the
// typed lookups; the importer owns its block importers.
class IBaseLevelImporter {
public:
    virtual ~IBaseLevelImporter() = default;

    virtual const std::string& GetFileName() const = 0;
    // 1 for level files shipped with the build, 0 for stored or downloaded ones.
    virtual int GetLevelPreprod() const = 0;
    virtual const std::vector<int>& EnumerateExtraMechIds() const = 0;
    virtual bool HasMech(int mechId) const = 0;
    virtual void Dispose() = 0;
    // What the typed lookups below walk, in list order.
    virtual std::span<const std::unique_ptr<IBlockImporter>> BlockImporters() const = 0;
    virtual std::string ToString() const = 0;

    // The first block importer with that related mech id, as a T; none, or an
    // importer of another kind, is a fault.
    template <class T>
    T& GetMech(int mechId) const
    {
        for (const auto& importer : BlockImporters()) {
            if (importer->RelatedMechId() != mechId)
                continue;
            if (auto* typed = dynamic_cast<T*>(importer.get()))
                return *typed;
            ThrowWrongKind(mechId, FullTypeName<T>());
        }
        ThrowNotFound(FullTypeName<T>());
    }

    // The first block importer that is a T; none is a fault.
    template <class T>
    T& GetMech() const
    {
        for (const auto& importer : BlockImporters())
            if (auto* typed = dynamic_cast<T*>(importer.get()))
                return *typed;
        ThrowNotFound(FullTypeName<T>());
    }

    // The block importers that are a T, in list order.
    template <class T>
    std::vector<T*> EnumerateMechsOfType() const
    {
        std::vector<T*> result;
        for (const auto& importer : BlockImporters())
            if (auto* typed = dynamic_cast<T*>(importer.get()))
                result.push_back(typed);
        return result;
    }

    std::string GetM3SenderTitle() const { return ToString(); }

private:
    [[noreturn]] void ThrowNotFound(const std::string& typeName) const;
    [[noreturn]] void ThrowWrongKind(int mechId, const std::string& typeName) const;
};

} // namespace Norvellan::Match3Core
