#pragma once

#include "CommonCore/Library/BaseLibrariesData.h"
#include "CommonCore/Library/BaseLibrary.h"

#include <memory>
#include <vector>

namespace Norvellan::Core {

// The ordered list of all libraries; loading, clearing and validating a
// document walk it in order.
class BaseLibraryList {
public:
    virtual ~BaseLibraryList() = default;
    BaseLibraryList(const BaseLibraryList&) = delete;
    BaseLibraryList& operator=(const BaseLibraryList&) = delete;

    const std::vector<std::unique_ptr<BaseLibrary>>& Items() const { return _items; }

    void LoadData(BaseLibrariesData& document);
    void ClearData();
    // Stops at the first library that answers false, then asks the list's
    // own check of the whole document. The second argument does not change
    // the answer.
    bool IsDataValid(BaseLibrariesData& document, bool allowInvalidLibraries);

protected:
    BaseLibraryList() = default;
    // What a document needs across its sections, beyond each library's own check.
    virtual bool TestDocument(BaseLibrariesData&) { return true; }
    // Call from the most derived constructor, with the libraries it creates.
    void Fill(std::vector<std::unique_ptr<BaseLibrary>> libraries) { _items = std::move(libraries); }

private:
    std::vector<std::unique_ptr<BaseLibrary>> _items;
};

} // namespace Norvellan::Core
