#pragma once

#include "Support/JugglerFixture.h"
#include "Support/TempDir.h"
#include "TestServer.h"

#include "Net/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace TestSupport {

// A started frame driver and a loopback HTTPS server on a free 127.0.0.1 port,
// with an HTTP client whose completions reach the main thread through the
// driver's queue. PumpUntil waits for posted completions (never on a clock of
// its own) and steps frames of zero length to run them. Base is a fixture
// with a started driver and its app (JugglerFixture or one derived from it).
template <typename Base = JugglerFixture>
class LoopbackServerFixtureOn : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        QmTest::TestServer::Options options;
        options.dir = _dir.Path();
        options.serverTime = 1700000000123ULL;
        server = std::make_unique<QmTest::TestServer>(options);
        server->Start();
        client = MakeClient();
    }

    // A client of its own whose completions PumpUntil waits for, as it does for client's.
    std::shared_ptr<Engine::CurlHttpClient> MakeClient()
    {
        return std::make_shared<Engine::CurlHttpClient>([this](std::function<void()> action) {
            Norvellan::Core::Juggler::EnqueueInMainThread(std::move(action));
            std::lock_guard lock(_postLock);
            ++_posts;
            _posted.notify_all();
        });
    }

    void TearDown() override
    {
        server->Stop();
        client.reset();
        server.reset();
        Base::TearDown();
    }

    // Runs frames as completions arrive until done() holds. Fails when nothing
    // arrives for a long while: a hung transfer, not a slow one.
    bool PumpUntil(const std::function<bool()>& done)
    {
        int seen = 0;
        while (!done()) {
            {
                std::unique_lock lock(_postLock);
                if (!_posted.wait_for(lock, std::chrono::seconds(30), [&] { return _posts > seen; }))
                    return false;
                seen = _posts;
            }
            this->app->StepFrame(0.0f);
        }
        return true;
    }

    // As PumpUntil, for work that also moves on frames of its own (loads
    // from the content folder): a few frames, then the next completion.
    bool PumpFramesUntil(const std::function<bool()>& done, int framesPerWait = 10)
    {
        int seen = 0;
        {
            std::lock_guard lock(_postLock);
            seen = _posts;
        }
        while (!done()) {
            for (int frame = 0; frame < framesPerWait && !done(); ++frame)
                this->app->StepFrame(0.0f);
            if (done())
                break;
            std::unique_lock lock(_postLock);
            if (!_posted.wait_for(lock, std::chrono::seconds(30), [&] { return _posts > seen; }))
                return false;
            seen = _posts;
        }
        return true;
    }

    const TempDir& Dir() const { return _dir; }

    std::unique_ptr<QmTest::TestServer> server;
    std::shared_ptr<Engine::CurlHttpClient> client;

private:
    TempDir _dir;
    std::mutex _postLock;
    std::condition_variable _posted;
    int _posts = 0;
};

using LoopbackServerFixture = LoopbackServerFixtureOn<>;

} // namespace TestSupport
