#include "Game/Ads/TestAdNetwork.h"

#include <memory>
#include <utility>

namespace Norvellan::Game {

namespace {

struct TestAdNetworkStatics {
    bool enabled = false;
    TestAdNetwork* current = nullptr;
};

TestAdNetworkStatics& Statics()
{
    static TestAdNetworkStatics statics;
    return statics;
}

} // namespace

TestAdNetwork::TestAdNetwork() { Statics().current = this; }

TestAdNetwork::~TestAdNetwork()
{
    if (Statics().current == this)
        Statics().current = nullptr;
}

void TestAdNetwork::SetEnabled(bool enabled) { Statics().enabled = enabled; }

bool TestAdNetwork::IsEnabled() { return Statics().enabled; }

TestAdNetwork* TestAdNetwork::Current() { return Statics().current; }

void TestAdNetwork::Initialize(const std::string&, const std::string&, IAdNetworkListener& listener)
{
    _listener = &listener;
}

void TestAdNetwork::Show(const std::string& key, EAdType adType)
{
    if (!_listener)
        return;
    // One screen: an advert still on it ends as failed and hidden before the
    // new one takes it, so its caller is not left waiting and its place can
    // show again. The same key is the new showing, registered already.
    if (_showing && *_showing != key) {
        const std::string previous = *std::exchange(_showing, std::nullopt);
        const std::weak_ptr<bool> alive = _alive;
        _listener->OnAdResult(previous, {_showingType, EAdStatus::Failed});
        if (alive.expired())
            return;
        _listener->OnAdHidden(previous);
        if (alive.expired())
            return;
    }
    _showing = key;
    _showingType = adType;
    _listener->OnAdResult(key, {adType, EAdStatus::Started});
}

bool TestAdNetwork::Finish(EAdStatus status)
{
    if (!_showing || !_listener)
        return false;
    const std::string key = *_showing;
    _showing.reset();
    const std::weak_ptr<bool> alive = _alive;
    _listener->OnAdResult(key, {_showingType, status});
    if (!alive.expired())
        _listener->OnAdHidden(key);
    return true;
}

} // namespace Norvellan::Game
