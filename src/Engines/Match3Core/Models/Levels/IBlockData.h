#pragma once

namespace Norvellan::Match3Core {

// A level block's record. Version is the format version the record class
// reads (the reqVer under which such a block is stored); the backup importer
// picks the block importer by it.
class IBlockData {
public:
    virtual ~IBlockData() = default;
    virtual int Version() const = 0;
    virtual int GetMinRequiredVersion() const = 0;
};

} // namespace Norvellan::Match3Core
