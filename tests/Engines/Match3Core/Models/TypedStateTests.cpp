/*
 * Checks that TypedState hands a general mech state back as the concrete type its owner asks for.
 * The result refers to the same record and is const when the input is const, and a record of
 * another type raises an M3Exception that names the owner.
 */
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace TypedStateTests {

namespace {

using namespace Norvellan::Match3Core;
using ::testing::HasSubstr;

struct CounterState final : BaseMechState {
    int count = 0;
};
struct OtherState final : BaseMechState {};

TEST(TypedStateTest, GivesTheRecordAsItsOwnKindAndKeepsItsConstness)
{
    const std::string owner = "m:counter";
    CounterState record;
    BaseMechState& saved = record;
    // The write goes through the returned reference into record itself, which is why the const
    // read below sees 7.
    TypedState<CounterState>(owner, saved).count = 7;
    const BaseMechState& loaded = record;
    const CounterState& typed = TypedState<CounterState>(owner, loaded);
    EXPECT_EQ(&typed, &record);
    EXPECT_EQ(typed.count, 7);
}

TEST(TypedStateTest, ARecordOfAnotherKindIsAnEngineFaultNamingOwnerAndKind)
{
    const std::string owner = "m:counter";
    OtherState record;
    const BaseMechState& loaded = record;
    try {
        TypedState<CounterState>(owner, loaded);
        FAIL() << "a record of another kind must be refused";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "state record of another kind!");
        EXPECT_THAT(fault.what(), HasSubstr("[m:counter]"));
        // CounterState is the type asked for; the record passed in is an OtherState.
        EXPECT_THAT(fault.Details(), HasSubstr("CounterState"));
    }
}

} // namespace

} // namespace TypedStateTests
