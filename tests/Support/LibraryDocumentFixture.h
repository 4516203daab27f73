#pragma once

#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TestSupport {

// Every section of the library list loaded from a document text; the
// sections are cleared when the test ends.
class LibraryDocumentFixture : public ::testing::Test {
protected:
    LibraryDocumentFixture() { Norvellan::Game::LibraryList::Instance(); }
    ~LibraryDocumentFixture() override { Norvellan::Game::LibraryList::Instance().ClearData(); }

    void Load(const std::string& text)
    {
        _document = Norvellan::Game::LibrariesData::FromJson(text);
        for (const auto& library : Norvellan::Game::LibraryList::Instance().Items())
            library->Load(*_document);
    }

    std::shared_ptr<Norvellan::Game::LibrariesData> _document;
};

} // namespace TestSupport
