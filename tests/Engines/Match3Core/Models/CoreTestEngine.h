/*
 * Gives the tests a concrete BaseM3 whose extra mech descriptors come from a caller's factory,
 * with fixed project data, two colors, no board mech and no round states. The registries are built
 * during construction, so a bad descriptor list surfaces as an exception from the constructor.
 */
#pragma once

// A minimal engine object for the engine-core tests: the board and the
// descriptors a test hands over, no project mechs.

#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"

#include <functional>

namespace Norvellan::Match3Core::Testing {

class CoreTestEngine final : public BaseM3 {
public:
    using DescriptorsFactory = std::function<std::vector<std::unique_ptr<BaseMechDescriptor>>()>;

    explicit CoreTestEngine(DescriptorsFactory descriptors = {}) : _descriptors(std::move(descriptors))
    {
        // Called here and not in the base constructor, where virtual calls would not yet reach the
        // overrides below and _descriptors would not be initialized.
        BuildRegistries();
    }

    std::string_view ProjectName() const override { return "core-test"; }
    std::string_view ProjectNameCode() const override { return "CTE"; }
    int Version() const override { return 10; }
    int MinorVersion() const override { return 0; }
    std::vector<ColorDescriptor> EnumerateColorDescriptors() const override { return {{1, "red"}, {2, "blue"}}; }
    std::vector<std::unique_ptr<BaseMechDescriptor>> EnumerateMechDescriptors() const override
    {
        // Calling an empty std::function would throw std::bad_function_call, so no factory means
        // no extra descriptors.
        return _descriptors ? _descriptors() : std::vector<std::unique_ptr<BaseMechDescriptor>>{};
    }
    std::unique_ptr<BaseMech> CreateBoardMech() const override { return nullptr; }
    bool RoundStatesSupported() const override { return false; }

private:
    DescriptorsFactory _descriptors;
};

} // namespace Norvellan::Match3Core::Testing
