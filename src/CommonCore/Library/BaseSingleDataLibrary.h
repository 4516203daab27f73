/*
 * Turns the std::any of a one-record section into a typed pointer and keeps only that pointer, so
 * the document must outlive its use. Loading and validation both unwrap through AsData.
 */
#pragma once

#include "CommonCore/Library/BaseLibrary.h"
#include "CommonCore/Library/LibraryException.h"

namespace Norvellan::Core {

// A section of one record, owned by the document.
template <typename TSelf, typename TLibData>
class BaseSingleDataLibrary : public BaseLibraryOf<TSelf> {
public:
    using Record = TLibData;

    // Null before the first load and after a clear.
    TLibData* Data() const { return _data; }

protected:
    explicit BaseSingleDataLibrary(std::string name)
        : BaseLibraryOf<TSelf>(std::move(name))
    {
    }

    void PerformLoadRawData(const std::any& raw) override
    {
        // Set before PostLoad runs, so Data() already answers the record inside it.
        _data = AsData(raw);
        _data->PostLoad();
    }

    void PerformRawDataClear() override { _data = nullptr; }

    bool PerformTestDataValidity(const std::any& raw) override { return TestDataIsValid(*AsData(raw)); }

    virtual bool TestDataIsValid(TLibData&)
    {
        throw LibraryException("TestDataIsValid is not implemented in library '" + this->Name() + "'");
    }

private:
    static TLibData* AsData(const std::any& raw)
    {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
        // wrong type and a stored null end in the same exception.
        TLibData* const* data = std::any_cast<TLibData*>(&raw);
        if (!data || !*data)
            throw LibraryException("invalid data type!");
        return *data;
    }

    TLibData* _data = nullptr;
};

} // namespace Norvellan::Core
