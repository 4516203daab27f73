#pragma once

namespace Norvellan::Match3Core {

class IBaseLevelImporter;

// A mech's part of an imported level. The level creates one per included mech
// that has level data and sets its id; Import reads the mech's block through
// the level importer, as a rule by asking importer.GetMech<T>() for the mech's
// own importer interface.
class BaseLevelMech {
public:
    BaseLevelMech() = default;
    BaseLevelMech(const BaseLevelMech&) = delete;
    BaseLevelMech& operator=(const BaseLevelMech&) = delete;
    virtual ~BaseLevelMech() = default;

    // Fills the defaults of optional level data when the level has no block for the mech.
    virtual void LoadDefault() {}
    virtual void Import(IBaseLevelImporter& importer) = 0;
    virtual void Dispose() {}

    int id = 0;
};

} // namespace Norvellan::Match3Core
