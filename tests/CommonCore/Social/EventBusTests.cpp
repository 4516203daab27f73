/*
 * Drives the EventBus, a queue that sends one request at a time and waits for the page's answer
 * before it sends the next. An answer arrives as a key and a "code#content" text, the running
 * request's ResponseHandler splits it, and the request then acts on it. Fake requests write each
 * send, answer and disposal into a FakePage, which the tests compare with the expected order. The
 * shared instance outlasts a single test, so tests that use it dispose it at the end.
 */
#include "CommonCore/Social/ApiListener.h"
#include "CommonCore/Social/EventBus.h"
#include "Scene/Scene.h"
#include "Scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace EventBusTests {

namespace {

using namespace Norvellan::Core::Social::RestApi;

// Supplies the code words that the base class leaves to its subclasses, and inherits its
// constructors, which take the request's key.
class PageResponseHandler final : public ResponseHandler {
public:
    using ResponseHandler::ResponseHandler;
    std::string SuccessCode() const override { return "success"; }
    std::string ErrorCode() const override { return "error"; }
    std::string NullCode() const override { return "null"; }
    std::string CancelCode() const override { return "cancel"; }
    std::string CloseCode() const override { return "close"; }
};

// What the fake page sees: each request it was sent, each answer a request
// acted on, each disposal.
struct FakePage {
    std::vector<std::string> sent;
    std::vector<std::string> answered;
    std::vector<std::string> disposed;
};

// Records what the bus does to it. The base is built before the members, so the handler gets its
// copy of key before key is moved into _key.
class PageRequest final : public Request {
public:
    // onAnswer runs after the request has acted on an answer.
    PageRequest(std::string key, FakePage& page, std::function<void()> onAnswer = {})
        : Request(std::make_unique<PageResponseHandler>(key)), _key(std::move(key)), _page(page),
          _onAnswer(std::move(onAnswer))
    {
    }
    std::string Key() const override { return _key; }

protected:
    void PerformSend() override { _page.sent.push_back(_key); }
    void PerformCheckListener() override
    {
        // By now the answer has been parsed, so the handler holds its code and content. They are
        // noted before _onAnswer runs, because that callback may dispose the bus.
        _page.answered.push_back(_key + ":" + ResponseHandler().Code + "|" + ResponseHandler().Content);
        if (_onAnswer)
            _onAnswer();
    }
    void PerformDispose() override { _page.disposed.push_back(_key); }

private:
    std::string _key;
    // Held by reference, so the page must outlive the request. The tests declare the page before
    // the bus, which means it is destroyed after it.
    FakePage& _page;
    std::function<void()> _onAnswer;
};

TEST(EventBusTest, RequestsRunOneAfterAnotherAndAStrayAnswerLeavesTheRunningOne)
{
    FakePage page;
    EventBus bus;
    bus.Add(std::make_shared<PageRequest>("showRewarded", page));
    bus.Add(std::make_shared<PageRequest>("getPlayer", page));
    // The first request is sent as soon as it is added, while the second waits its turn.
    EXPECT_EQ(page.sent, std::vector<std::string>{"showRewarded"});

    // An intermediate answer keeps the request running.
    bus.CheckListenerForYandexReward("showRewarded", "rewarded#1");
    EXPECT_EQ(page.answered, std::vector<std::string>{"showRewarded:rewarded|1"});
    EXPECT_EQ(page.sent.size(), 1u);

    // Written as a try block because the text matters too: it names the running request, not the
    // key that came with the answer.
    try {
        bus.CheckListener("getPlayer", "success#{}");
        FAIL() << "an answer for a request that is not running";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Callback got not for executing request. Key: showRewarded");
    }
    EXPECT_THROW(bus.CheckListenerForYandexReward("getPlayer", "x#y"), std::logic_error);
    ASSERT_EQ(bus.Requests().size(), 2u) << "the running request stays";
    // Both stray answers were thrown out without touching the queue, so the first request can
    // still be finished below.
    EXPECT_EQ(bus.Requests().front().State, EventBus::RequestState::Running);

    // A final answer takes the request off the queue and sends the next one within the same call.
    bus.CheckListener("showRewarded", "close#");
    EXPECT_EQ(page.sent, (std::vector<std::string>{"showRewarded", "getPlayer"}));
    bus.CheckListener("getPlayer", "success#{\"id\":\"p#1\"}");
    EXPECT_EQ(page.answered.back(), "getPlayer:success|{\"id\":\"p#1\"}");
    EXPECT_TRUE(bus.Requests().empty());
    EXPECT_THROW(bus.CheckListener("getPlayer", "success#"), std::logic_error) << "nothing runs";
}

// A page that answers while it is being sent to: the request finishes inside
// its own send, the next one runs, and the first is still whole when its send
// goes on (the caller kept no hold of it).
class AnsweredAtOnceRequest final : public Request {
public:
    AnsweredAtOnceRequest(std::string key, EventBus& bus, FakePage& page)
        : Request(std::make_unique<PageResponseHandler>(key)), _key(std::move(key)), _bus(bus), _page(page)
    {
    }
    ~AnsweredAtOnceRequest() override
    {
        // If the flag is still set here, the object was destroyed with its own PerformSend
        // unfinished. The note goes into the disposed list, which the test expects to be empty.
        if (_sending)
            _page.disposed.push_back(_key + " freed while it was sent");
    }
    std::string Key() const override { return _key; }

protected:
    void PerformSend() override
    {
        // The flag goes up before the answer, since CheckListener finishes this request and takes
        // it off the queue. The lines after that call still use members, so something must keep
        // the object alive until PerformSend returns.
        _sending = true;
        _bus.CheckListener(_key, "error#no page");
        _page.sent.push_back(_key);
        _sending = false;
    }
    void PerformCheckListener() override { _page.answered.push_back(_key + ":" + ResponseHandler().Code); }
    void PerformDispose() override { _page.disposed.push_back(_key); }

private:
    std::string _key;
    EventBus& _bus;
    FakePage& _page;
    bool _sending = false;
};

TEST(EventBusTest, ARequestAnsweredWhileItIsSentOutlivesItsSend)
{
    FakePage page;
    EventBus bus;
    bus.Add(std::make_shared<AnsweredAtOnceRequest>("first", bus, page));
    EXPECT_TRUE(bus.Requests().empty());
    bus.Add(std::make_shared<PageRequest>("running", page));
    bus.Add(std::make_shared<AnsweredAtOnceRequest>("queued", bus, page));
    // Answering "running" sends "queued" from inside this call, and that one answers itself at
    // once. This covers a send started by an answer, where "first" covers one started by Add.
    bus.CheckListener("running", "success#");
    EXPECT_EQ(page.sent, (std::vector<std::string>{"first", "running", "queued"}));
    EXPECT_EQ(page.answered, (std::vector<std::string>{"first:error", "running:success|", "queued:error"}));
    // Finishing normally does not dispose a request, so an entry here would come from a dispose or
    // from the destructor's check.
    EXPECT_EQ(page.disposed, std::vector<std::string>{});
    EXPECT_TRUE(bus.Requests().empty());
}

TEST(EventBusTest, DisposeDisposesEveryQueuedRequestWhichThenIgnoresAnswers)
{
    FakePage page;
    // The test keeps its own hold on this request so that it can question it after the bus has let
    // go.
    auto running = std::make_shared<PageRequest>("a", page);
    EventBus bus;
    bus.Add(running);
    bus.Add(std::make_shared<PageRequest>("b", page));
    bus.Dispose();
    EXPECT_EQ(page.disposed, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(bus.Requests().empty());
    EXPECT_TRUE(running->IsDisposed());
    // A late answer given straight to a disposed request is dropped without an exception and does
    // not reach PerformCheckListener.
    running->CheckListener("success#late");
    EXPECT_TRUE(page.answered.empty());
}

TEST(ResponseHandlerTest, AnAnswerSplitsAtItsFirstHashAndAnEmptyOneOnlySetsIsEmpty)
{
    struct Case {
        std::optional<std::string> answer;
        bool isEmpty;
        const char* code;
        const char* content;
    };
    // The split is at the first hash, so "error#one#two" gives the content "one#two". Without a
    // hash the whole text is the code. An empty or absent answer leaves the earlier code and
    // content alone, which the "kept" values make visible.
    const std::vector<Case> cases = {
        {"success#{\"a\":1}", false, "success", "{\"a\":1}"},
        {"error#one#two", false, "error", "one#two"},
        {"cancel#", false, "cancel", ""},
        {"#only content", false, "", "only content"},
        {"close", false, "close", ""},
        {"", true, "kept", "kept too"},
        {std::nullopt, true, "kept", "kept too"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("(none)"));
        PageResponseHandler handler("key");
        EXPECT_TRUE(handler.IsEmpty);
        EXPECT_FALSE(handler.Valid);
        handler.Code = "kept";
        handler.Content = "kept too";
        handler.Parse(c.answer ? std::optional<std::string_view>(*c.answer) : std::nullopt);
        // Valid means that Parse has run, not that there was anything in the answer.
        EXPECT_TRUE(handler.Valid);
        EXPECT_EQ(handler.IsEmpty, c.isEmpty);
        EXPECT_EQ(handler.Code, c.code);
        EXPECT_EQ(handler.Content, c.content);
    }
}

TEST(EventBusTest, TheInstanceIsMadeOnFirstUseAndForgottenByDispose)
{
    FakePage page;
    EventBus& first = EventBus::Instance();
    EXPECT_EQ(&EventBus::Instance(), &first);
    first.Add(std::make_shared<PageRequest>("a", page));
    first.Dispose();
    EventBus& second = EventBus::Instance();
    EXPECT_NE(&second, &first);
    EXPECT_TRUE(second.Requests().empty());
    EXPECT_EQ(page.disposed, std::vector<std::string>{"a"});
    // Leaves no instance behind for the tests that follow.
    second.Dispose();
}

TEST(EventBusTest, AnAnswerThatDisposesTheBusRepeatedlyLeavesAFreshBus)
{
    FakePage page;
    // Its answer makes the request reset the bus, more than once.
    EventBus::Instance().Add(std::make_shared<PageRequest>("reset", page, [] {
        // The first call disposes the bus that is still delivering this answer, and the instance
        // is forgotten. The second call therefore makes a new bus and disposes that one.
        EventBus::Instance().Dispose();
        EventBus::Instance().Dispose();
    }));
    EventBus::Instance().Add(std::make_shared<PageRequest>("queued", page));
    EventBus::Instance().CheckListener("reset", "success#");
    EXPECT_EQ(page.answered, std::vector<std::string>{"reset:success|"});
    // The request being answered is not disposed along with the bus; just the waiting one is. That
    // one was not sent either, as the list below shows.
    EXPECT_EQ(page.disposed, std::vector<std::string>{"queued"});
    EXPECT_EQ(page.sent, std::vector<std::string>{"reset"});
    // Instance makes another bus here, which is why one more Dispose follows.
    EXPECT_TRUE(EventBus::Instance().Requests().empty());
    EventBus::Instance().Dispose();
}

class PageListener final : public ApiListener {};

TEST(ApiListenerTest, OneListenerObjectCarriesOneListenerAcrossSceneLoads)
{
    PageListener* first = ApiListener::Create<PageListener>();
    PageListener* again = ApiListener::Create<PageListener>();
    // The second Create finds the existing listener instead of adding another component, and the
    // count of 1 below confirms it.
    EXPECT_EQ(first, again);
    Engine::GameObject& object = first->GetGameObject();
    EXPECT_EQ(object.Name(), "WebGLApiListener");
    EXPECT_EQ(object.GetComponents<PageListener>().size(), 1u);
    ASSERT_NE(object.GetScene(), nullptr);
    // Living in the persistent scene is what lets the object survive the loading of other scenes.
    EXPECT_EQ(object.GetScene()->Name(), Engine::SceneManager::PERSISTENT_SCENE_NAME);
    // Scene state is reached through static calls and would carry over into other tests. The reset
    // comes last because the checks above still use the object.
    Engine::SceneManager::Reset();
}

} // namespace

} // namespace EventBusTests
