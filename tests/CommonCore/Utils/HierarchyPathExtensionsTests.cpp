/*
 * Checks that the text behind the last separator is returned, and that the result is empty both
 * without a separator and with nothing behind it, so the two look alike to a caller.
 */
#include "CommonCore/Utils/HierarchyExtensions/HierarchyPath/Extensions.h"

#include <gtest/gtest.h>

namespace HierarchyPathExtensionsTests {

namespace {

TEST(HierarchyPathExtensionsTests, AfterTakesTheTextBehindTheLastOccurrence)
{
    using Norvellan::Core::Extensions;
    EXPECT_EQ(Extensions::After("Root/Panel/*Item", "*"), "Item");
    EXPECT_EQ(Extensions::After("a*b*c", "*"), "c");
    EXPECT_EQ(Extensions::After("Root/Panel", "*"), "");
    EXPECT_EQ(Extensions::After("Root/Panel*", "*"), "");
    EXPECT_EQ(Extensions::After("x::y::z", "::"), "z");
}

} // namespace

} // namespace HierarchyPathExtensionsTests
