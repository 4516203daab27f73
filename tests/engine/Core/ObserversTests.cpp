#include "Core/Observers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ObserversTests {

using Engine::EventSubscription;

class IProbeListener {
public:
    virtual ~IProbeListener() = default;
    virtual void OnStep(int step) = 0;
    virtual void OnEnd(const std::string& why) = 0;
};

// The observed side: its end is announced before it goes.
class Probe {
public:
    ~Probe() { listeners.End(&IProbeListener::OnEnd, std::string("gone")); }
    void Step(int step) { listeners.Notify(&IProbeListener::OnStep, step); }
    Engine::Observers<IProbeListener> listeners;
};

// Writes what it hears into a shared log; onStep runs after the entry.
class Recorder final : public IProbeListener {
public:
    Recorder(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void OnStep(int step) override
    {
        _log.push_back(_name + std::to_string(step));
        if (onStep)
            onStep(step);
    }
    void OnEnd(const std::string& why) override
    {
        _log.push_back(_name + ":" + why);
        // The end notice is where an observer drops what it keeps of the probe.
        probe = nullptr;
    }

    Probe* probe = nullptr;
    EventSubscription subscription;
    std::function<void(int)> onStep;

private:
    std::string _name;
    std::vector<std::string>& _log;
};

TEST(ObserversTest, EveryObserverHearsEveryNoticeInSubscriptionOrder)
{
    std::vector<std::string> log;
    Probe probe;
    Recorder a("a", log), b("b", log), c("c", log);
    c.subscription = probe.listeners.Subscribe(c);
    a.subscription = probe.listeners.Subscribe(a);
    // A view holds its model const and still joins.
    const Probe& watched = probe;
    b.subscription = watched.listeners.Subscribe(b);
    probe.Step(1);
    probe.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"c1", "a1", "b1", "c2", "a2", "b2"}));
    EXPECT_EQ(probe.listeners.Count(), 3u);
}

TEST(ObserversTest, EitherSideMayGoFirst)
{
    std::vector<std::string> log;
    {
        // The observer first: its subscription takes it off the list.
        Probe probe;
        auto first = std::make_unique<Recorder>("a", log);
        Recorder second("b", log);
        first->subscription = probe.listeners.Subscribe(*first);
        second.subscription = probe.listeners.Subscribe(second);
        first.reset();
        probe.Step(1);
        EXPECT_EQ(probe.listeners.Count(), 1u);
        second.subscription.Reset();
        EXPECT_TRUE(probe.listeners.Empty());
    }
    {
        // The observed side first: the observers hear its end, then their
        // subscriptions are released and go without touching it.
        auto probe = std::make_unique<Probe>();
        Recorder a("a", log), b("b", log);
        a.probe = b.probe = probe.get();
        a.subscription = probe->listeners.Subscribe(a);
        b.subscription = probe->listeners.Subscribe(b);
        probe.reset();
        EXPECT_FALSE(a.subscription.IsSubscribed());
        EXPECT_FALSE(b.subscription.IsSubscribed());
        EXPECT_EQ(a.probe, nullptr);
        a.subscription.Reset();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "a:gone", "b:gone"}));
}

TEST(ObserversTest, ChangesDuringANoticeTakeEffectAsPromised)
{
    std::vector<std::string> log;
    Probe probe;
    Recorder a("a", log), b("b", log), c("c", log), late("n", log);
    a.subscription = probe.listeners.Subscribe(a);
    b.subscription = probe.listeners.Subscribe(b);
    c.subscription = probe.listeners.Subscribe(c);
    // At step 1, a drops itself and c (whose turn has not come) and brings
    // in a newcomer, which first hears step 2; b raises a nested notice.
    a.onStep = [&](int step) {
        if (step != 1)
            return;
        a.subscription.Reset();
        c.subscription.Reset();
        late.subscription = probe.listeners.Subscribe(late);
    };
    b.onStep = [&](int step) {
        if (step == 1)
            probe.Step(10);
    };
    probe.Step(1);
    probe.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b10", "n10", "b2", "n2"}));
    EXPECT_EQ(probe.listeners.Count(), 2u);
}

TEST(ObserversTest, AnObserverMayEndTheListDuringANotice)
{
    std::vector<std::string> log;
    Probe probe;
    Recorder a("a", log), b("b", log);
    a.subscription = probe.listeners.Subscribe(a);
    b.subscription = probe.listeners.Subscribe(b);
    a.onStep = [&](int) { probe.listeners.End(&IProbeListener::OnEnd, std::string("ended")); };
    probe.Step(1);
    probe.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a:ended", "b:ended"}));
    EXPECT_TRUE(probe.listeners.Empty());
    EXPECT_FALSE(b.subscription.IsSubscribed());
}

TEST(ObserversTest, AnObserverMayDestroyTheObservedObjectDuringANotice)
{
    // Directly or in a notice nested in its own: the rest hear the end, not the step.
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "nested" : "direct");
        std::vector<std::string> log;
        auto* probe = new Probe;
        Recorder a("a", log), b("b", log);
        a.subscription = probe->listeners.Subscribe(a);
        b.subscription = probe->listeners.Subscribe(b);
        a.onStep = [&probe, nested](int step) {
            if (nested && step == 1)
                probe->Step(2);
            else
                delete probe;
        };
        probe->Step(1);
        const std::vector<std::string> expected = nested ? std::vector<std::string>{"a1", "a2", "a:gone", "b:gone"}
                                                         : std::vector<std::string>{"a1", "a:gone", "b:gone"};
        EXPECT_EQ(log, expected);
        EXPECT_FALSE(a.subscription.IsSubscribed());
        EXPECT_FALSE(b.subscription.IsSubscribed());
    }
}

TEST(ObserversTest, AnyAsksTheObserversStillSubscribed)
{
    std::vector<std::string> log;
    Probe probe;
    Recorder a("a", log), b("b", log);
    const auto isB = [&b](const IProbeListener& listener) { return &listener == &b; };
    EXPECT_FALSE(probe.listeners.Any(isB));
    a.subscription = probe.listeners.Subscribe(a);
    b.subscription = probe.listeners.Subscribe(b);
    EXPECT_TRUE(probe.listeners.Any(isB));
    b.subscription = EventSubscription();
    EXPECT_FALSE(probe.listeners.Any(isB));
}

} // namespace ObserversTests
