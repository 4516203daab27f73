#pragma once

#include <any>
#include <string>

namespace Norvellan::Core {

class BaseLibrariesData;

// The owner of one section of the library document: loads its records from
// the document, clears them and checks them before a new document is accepted.
class BaseLibrary {
public:
    virtual ~BaseLibrary() = default;
    BaseLibrary(const BaseLibrary&) = delete;
    BaseLibrary& operator=(const BaseLibrary&) = delete;

    // The section's member name in the document.
    const std::string& Name() const { return _name; }

    void Load(BaseLibrariesData& document);
    void Clear();
    bool TestDataValidity(BaseLibrariesData& document);
    std::any GetLibraryRawData(BaseLibrariesData& document) const;

    virtual bool SupportsValidation() const { return false; }

protected:
    explicit BaseLibrary(std::string name)
        : _name(std::move(name))
    {
    }

    virtual void PerformLoadRawData(const std::any& raw) = 0;
    virtual void OnLoaded() {}
    virtual void OnClear() {}
    virtual void PerformRawDataClear() = 0;
    virtual bool PerformTestDataValidity(const std::any& raw);

private:
    std::string _name;
};

// A library class with its one object: constructing a second fails.
template <typename TSelf>
class BaseLibraryOf : public BaseLibrary {
public:
    static TSelf* Instance() { return static_cast<TSelf*>(_instance); }

    ~BaseLibraryOf() override
    {
        if (_instance == this)
            _instance = nullptr;
    }

protected:
    explicit BaseLibraryOf(std::string name);

private:
    // Kept as the base: the derived object is not complete while it registers.
    static inline BaseLibraryOf* _instance = nullptr;
};

} // namespace Norvellan::Core

#include "CommonCore/Library/LibraryException.h"

namespace Norvellan::Core {

template <typename TSelf>
BaseLibraryOf<TSelf>::BaseLibraryOf(std::string name)
    : BaseLibrary(std::move(name))
{
    if (_instance)
        throw LibraryException("already instantiated!");
    _instance = this;
}

} // namespace Norvellan::Core
