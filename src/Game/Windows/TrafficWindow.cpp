/*
 * Shows the traffic offer with its gift and passes Play on to the player's TrafficController. Load
 * binds the parts once, puts the gift into its view, fills the texts, reports the opening and
 * attaches the listeners last. The controller is looked up anew at each use, so without a player
 * the window still loads, with the gift hidden and no drop received on Play.
 */
#include "Game/Windows/TrafficWindow.h"

#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/TrafficController.h"
#include "Game/Player/Player.h"
#include "Game/Windows/SystemWindowParts.h"

#include <utility>

namespace Norvellan::Game {

namespace {

// Null without a player and also for a player with no traffic controller, so callers test the
// result once.
TrafficController* TrafficWindowController()
{
    Player* player = Player::Instance();
    return player ? player->Traffic.get() : nullptr;
}

} // namespace

void TrafficDropItem::Load(std::int32_t decorSkinId, Engine::GameObject* parent)
{
    _decorSkinId = decorSkinId;
    // A view made outside the window joins it.
    if (parent && !GetTransform().IsChildOf(parent->GetTransform()))
        GetTransform().SetParent(&parent->GetTransform(), false);
    // An id of 0 or below means no gift and hides the view; a later load with a real id shows it
    // again.
    GetGameObject().SetActive(decorSkinId > 0);
}

TrafficWindow::~TrafficWindow() = default;

void TrafficWindow::Bind()
{
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _title = SystemWindowParts::Find<Engine::Text>(root, "title");
    _description = SystemWindowParts::Find<Engine::Text>(root, "description");
    _playBtn = SystemWindowParts::Find<Engine::Button>(root, "playBtn");
    if (Engine::GameObject* item = SystemWindowParts::FindObject(root, "present/dropItem")) {
        _trafficDropItem = item->GetComponent<TrafficDropItem>();
        // A template that already carries the component keeps it; otherwise one is added, so that
        // there is a single view to load.
        if (!_trafficDropItem)
            _trafficDropItem = item->AddComponent<TrafficDropItem>();
    }
    SetCloseButton(SystemWindowParts::Find<Engine::Button>(root, "closeButton"));
}

Engine::Button* TrafficWindow::PlayButton()
{
    // Binding here lets a caller ask for the button before Load has run.
    Bind();
    return _playBtn;
}

TrafficDropItem* TrafficWindow::DropItem()
{
    Bind();
    return _trafficDropItem;
}

bool TrafficWindow::Load(std::function<void()> onClose)
{
    Bind();
    _onClose = std::move(onClose);
    _closedSubscription = OnClosed.Subscribe([this](BaseWindow*) {
        _closedSubscription = {};
        if (std::function<void()> onClose = std::exchange(_onClose, nullptr))
            onClose();
    });
    SetClosedByHiderClick(false);
    TrafficController* traffic = TrafficWindowController();
    const Drops* gift = traffic ? traffic->DropData() : nullptr;
    // Only the first decor skin of the drop is shown. No controller, no drop or an empty list
    // gives 0, which hides the view.
    if (_trafficDropItem)
        _trafficDropItem->Load(gift && !gift->decorSkins.empty() ? gift->decorSkins.front() : 0, &GetGameObject());
    // Without a locale the template's own texts stay.
    if (const Locale::WindowsLocale* texts = Locale()) {
        SystemWindowParts::SetText(_title, texts->traffic.title);
        SystemWindowParts::SetLabel(_playBtn, texts->traffic.playButton);
        SystemWindowParts::SetText(_description, texts->traffic.description);
    }
    if (traffic)
        traffic->OnTrafficWindowOpened();
    AttachListeners();
    return true;
}

void TrafficWindow::AttachListeners()
{
    // Binds the part found by Bind, which is why Load calls Bind before it attaches.
    ListenClick(_playBtn, [this] { OnPlay(); });
    Window::AttachListeners();
}

void TrafficWindow::OnPlay()
{
    ActAndClose([this] {
        if (TrafficController* traffic = TrafficWindowController())
            traffic->OnReceiveDrop(_onClose);
        LockInteraction();
        DetachListeners();
    });
}

} // namespace Norvellan::Game
