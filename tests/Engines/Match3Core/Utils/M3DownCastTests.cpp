#include "Engines/Match3Core/Utils/M3DownCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

namespace M3DownCastTests {

namespace {

using namespace Norvellan::Match3Core;

struct Base {
    virtual ~Base() = default;
};
struct Other {
    virtual ~Other() = default;
};
struct Final final : Base {};
struct Sibling final : Base {};
struct Middle : Base {};
struct Leaf final : Middle {};
struct VirtualLeaf final : virtual Base {};
struct Both final : Base, Other {};

// The fast path must give dynamic_cast's answer for every object: its own
// class, a sibling, a class below or above the target, a virtual base (no
// static cast exists) and a second base (the target is reached across).
template <class T>
void ExpectAsDynamicCast(const std::vector<std::unique_ptr<Base>>& objects)
{
    for (const auto& object : objects) {
        Base* base = object.get();
        const Base* constBase = object.get();
        EXPECT_EQ(M3DownCast<T>(base), dynamic_cast<T*>(base)) << typeid(*base).name() << " as " << typeid(T).name();
        EXPECT_EQ(M3DownCast<const T>(constBase), dynamic_cast<const T*>(constBase)) << typeid(*base).name();
    }
    EXPECT_EQ(M3DownCast<T>(static_cast<Base*>(nullptr)), nullptr);
}

TEST(M3DownCastTest, AnswersAsDynamicCastForFinalAndOtherTargets)
{
    std::vector<std::unique_ptr<Base>> objects;
    objects.push_back(std::make_unique<Base>());
    objects.push_back(std::make_unique<Final>());
    objects.push_back(std::make_unique<Sibling>());
    objects.push_back(std::make_unique<Middle>());
    objects.push_back(std::make_unique<Leaf>());
    objects.push_back(std::make_unique<VirtualLeaf>());
    objects.push_back(std::make_unique<Both>());
    ExpectAsDynamicCast<Final>(objects);
    ExpectAsDynamicCast<Sibling>(objects);
    ExpectAsDynamicCast<Middle>(objects);
    ExpectAsDynamicCast<Leaf>(objects);
    ExpectAsDynamicCast<VirtualLeaf>(objects);
    ExpectAsDynamicCast<Both>(objects);

    // From the second base of a final class the cast still lands on the
    // whole object, whose address differs from the base's.
    Both both;
    Other* other = &both;
    EXPECT_EQ(M3DownCast<Both>(other), &both);
    Other plain;
    EXPECT_EQ(M3DownCast<Both>(&plain), nullptr);
}

} // namespace

} // namespace M3DownCastTests
