/*
 * Pins down when two delegates count as equal, what calling a bound one does, and how a list
 * lookup built on that equality logs. A delegate on a method is identified by its object and
 * method, one on a free function by the function, and one on a lambda by the delegate it was
 * copied from.
 */
#include "platform/core/Delegate.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/DelegeteTool.h"
#include "platform/core/Log.h"

namespace {

using platform::Delegate;

struct Flags {
    bool isGame = false;
    bool IsGame() const { return isGame; }
    bool IsOver() const { return false; }
    // Returns the value just assigned, so the first call on fresh Flags gives true. Being
    // non-const, it also covers binding a method that changes its object.
    bool Toggle() { return isGame = !isGame; }
};

bool Always() { return true; }
bool Never() { return false; }

TEST(DelegateTest, SameFunctionOnTheSameObjectIsTheSameDelegate) {
    Flags a, b;
    const Delegate<bool()> aGame(&a, &Flags::IsGame);
    struct Case {
        const char* name;
        Delegate<bool()> other;
        bool same;
    };
    const Delegate<bool()> lambda([] { return true; });
    // All rows share the signature bool(), so the type system cannot tell them apart and the
    // comparison has to. The const-pointer row shows that the constness of the pointer used for
    // binding plays no part.
    const Case cases[] = {
        {"made again from the same method and object", Delegate<bool()>(&a, &Flags::IsGame), true},
        {"through a const pointer", Delegate<bool()>(static_cast<const Flags*>(&a), &Flags::IsGame), true},
        {"another object", Delegate<bool()>(&b, &Flags::IsGame), false},
        {"another method of the same type", Delegate<bool()>(&a, &Flags::IsOver), false},
        {"another method of another type", Delegate<bool()>(&a, &Flags::Toggle), false},
        {"a free function", Delegate<bool()>(&Always), false},
        {"a lambda", lambda, false},
    };
    for (const Case& c : cases) EXPECT_EQ(aGame == c.other, c.same) << c.name;
}

TEST(DelegateTest, FreeFunctionsAndLambdas) {
    EXPECT_TRUE(Delegate<bool()>(&Always) == Delegate<bool()>(Always));
    EXPECT_FALSE(Delegate<bool()>(&Always) == Delegate<bool()>(&Never));
    auto body = [] { return true; };
    const Delegate<bool()> first(body);
    const Delegate<bool()> copy = first;
    EXPECT_TRUE(first == copy);                     // a copy is the same listener
    EXPECT_FALSE(first == Delegate<bool()>(body));  // another delegate made from a lambda is not
    // Two empty delegates are equal, as neither holds a target.
    EXPECT_TRUE(Delegate<bool()>() == Delegate<bool()>());
}

TEST(DelegateTest, CallsTheBoundMethod) {
    Flags flags;
    const Delegate<bool()> toggle(&flags, &Flags::Toggle);
    EXPECT_TRUE(toggle());
    // The change shows in the original object, so the delegate refers to it and does not work on a
    // copy.
    EXPECT_TRUE(flags.isGame);
    const Delegate<bool()> game(&flags, &Flags::IsGame);
    EXPECT_TRUE(game());
}

TEST(DelegateTest, ContainsMethodWarnsOnlyWhenTheListenerIsThere) {
    Flags flags;
    const std::vector<Delegate<bool()>> list{Delegate<bool()>(&flags, &Flags::IsGame), Delegate<bool()>(&Always)};
    platform::LogCapture capture;
    EXPECT_TRUE(platform::DelegeteTool::DelegateContainsMethod(list, Delegate<bool()>(&flags, &Flags::IsGame)));
    EXPECT_FALSE(platform::DelegeteTool::DelegateContainsMethod(list, Delegate<bool()>(&flags, &Flags::IsOver)));
    // One record after two lookups: the hit logged its warning and the miss logged nothing.
    EXPECT_EQ(capture.Records().size(), 1u);
    EXPECT_EQ(capture.Count(platform::LogLevel::Warning, "委托中包含该方法..."), 1);
}

}  // namespace
