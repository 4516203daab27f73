/*
 * Fills the start-level window for one level at a time and turns a press of Play into a single
 * start event. SetLevel binds the parts on its first call, then replaces the start record, the
 * boost row, the title and the goal slots. _chosenBoosts holds the choice until OnPlay copies it
 * into the event's data, spends it through the player's BoostsController, raises OnLevelStart and
 * closes. Parts the template lacks stay null, so code that uses one has to test it first.
 */
#include "Game/Windows/StartLevelWindow.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Core/Color.h"
#include "Engines/Match3/Models/MechId.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/BoostLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/StartLevelBoostInfo.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalPanelSprites.h"
#include "Game/Tutorial/TutorialUiElement.h"
#include "Game/UI/Buttons/BoostProgressGate.h"
#include "Game/UI/Buttons/ChooseBoostButton.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/Panels/ChooseBoostPanel.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Game/Windows/StartLevelEventData.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <utility>

namespace Norvellan::Game {

namespace {

// Gives null both when the path is missing and when the object there has no such component, so one
// test covers the two cases.
template <typename T>
T* StartLevelWindowPart(Engine::Transform& root, const char* path)
{
    Engine::Transform* found = root.Find(path);
    return found ? found->GetGameObject().GetComponent<T>() : nullptr;
}

} // namespace

StartLevelWindow::StartLevelWindow() = default;

StartLevelWindow::~StartLevelWindow() = default;

// False until the first SetLevel has made the record.
bool StartLevelWindow::DebugMode() const { return _data && _data->debugMode; }

Engine::Event<const StartLevelEventData&>& StartLevelWindow::OnLevelStart()
{
    // One event for all windows, made on the first call, so subscribers can attach before a window
    // exists.
    static Engine::Event<const StartLevelEventData&> onLevelStart;
    return onLevelStart;
}

void StartLevelWindow::Bind()
{
    // A second pass would add another click handler and another tutorial element to the same Play
    // button.
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _title = StartLevelWindowPart<Engine::Text>(root, "title");
    _goalsCaption = StartLevelWindowPart<Engine::Text>(root, "goalsCaption");
    _goals = root.Find("goals");
    _play = StartLevelWindowPart<Engine::Button>(root, PLAY_BUTTON);
    if (_play) {
        if (Engine::Text* label = StartLevelWindowPart<Engine::Text>(_play->GetTransform(), "label"))
            label->SetText(LocaleLibrary::Or(LocaleLibrary::Texts().windows.startLevel.startButton, "Play"));
        _play->OnClick().Add([this] { OnPlay(); });
        auto* element = _play->GetGameObject().AddComponent<TutorialUiElement>();
        element->pointerType = TutorialPointerType::FingerTap;
        element->SetId(static_cast<int>(InterfaceElementId::PlayButtonOfStartLevelWindow));
    }
    SetCloseButton(StartLevelWindowPart<Engine::Button>(root, CLOSE_BUTTON));
    if (Engine::Transform* boosts = root.Find("boosts")) {
        const GameAssetsController* assets = GameAssetsController::Instance();
        // A package given through SetAssets wins over the main UI package. The pointer stays null
        // when neither is there, and the panel is made all the same.
        Core::IAssetFactory* ui = _assets ? _assets : assets ? assets->MainUi().get() : nullptr;
        _boostPanel = std::make_unique<ChooseBoostPanel>(*boosts, ui);
    }
}

namespace {

std::vector<BoostLibItem> StartLevelWindowBoosts()
{
    std::vector<BoostLibItem> boosts;
    BoostLibrary* library = BoostLibrary::Instance();
    for (const int id : StartLevelWindow::START_BOOST_IDS) {
        const BoostLibItem* item = library ? library->GetFirstItemById(id) : nullptr;
        BoostLibItem boost = item ? *item : BoostLibItem{};
        // The id is set even when the library has no such item, so the row keeps its three places
        // in the order 1, 3, 2.
        boost.id = id;
        boosts.push_back(std::move(boost));
    }
    return boosts;
}

} // namespace

void StartLevelWindow::SetLevel(LevelLibItem* level, const std::vector<Match3::GoalLevelMech::Goal>& goals,
                                bool debugMode, std::shared_ptr<const Match3Core::BaseReplay> replay)
{
    Bind();
    // A fresh record for each opening, so nothing of the last level or replay is carried over.
    // Together with the two resets below it makes Play usable again.
    _data = std::make_unique<StartLevelEventData>();
    _data->level = level;
    _data->debugMode = debugMode;
    _data->replay = std::move(replay);
    _data->startButton = _play ? &_play->GetGameObject() : nullptr;
    _started = false;
    _chosenBoosts.clear();
    if (_boostPanel) {
        const Player* player = Player::Instance();
        const LevelType type = player && player->Levels ? player->Levels->LevelType() : LevelType::Usual;
        _boostPanel->Load(StartLevelWindowBoosts(), this, type, debugMode, _data->replay);
        for (ChooseBoostButton* button : _boostPanel->Buttons())
            button->Show();
    }
    const Locale::StartLevel& texts = LocaleLibrary::Texts().windows.startLevel;
    const std::string title = LocaleLibrary::Or(texts.title, "Level");
    // A level of order 12 gives "Level 12" with the fallback text; without a level the bare word
    // is shown.
    if (_title)
        _title->SetText(level ? title + " " + std::to_string(level->order) : title);
    // These point into the caller's goals and are used only during this call, so nothing is
    // copied.
    std::vector<const Match3::GoalLevelMech::Goal*> shown;
    for (const Match3::GoalLevelMech::Goal& goal : goals)
        if (goal.DestMechId == Match3::MechId::GOAL)
            shown.push_back(&goal);
    if (_goalsCaption)
        _goalsCaption->SetText(shown.empty() ? std::string() : LocaleLibrary::Or(texts.description, "Goals"));
    if (!_goals)
        return;
    _goals->GetGameObject().SetActive(!shown.empty());
    // The last opening's slots go; the new ones stand in a row, centred.
    std::vector<Engine::GameObject*> old;
    // The slots are gathered first, so that removing them cannot disturb the walk over the
    // children.
    for (int i = 0; i < _goals->ChildCount(); ++i)
        old.push_back(&_goals->GetChild(i)->GetGameObject());
    for (Engine::GameObject* slot : old) {
        // Hidden first, so an old slot does not show beside the new ones even if its destruction
        // takes effect later.
        slot->SetActive(false);
        Engine::Object::Destroy(slot);
    }
    _goalIconCount = static_cast<int>(shown.size());
    // The centre of the first slot, with the whole row centred on 0. Three goals stand at -112, 0
    // and 112, two at -56 and 56, and a single one at 0. With no goals the loop below does not use
    // the value.
    float x = -GOAL_SLOT_WIDTH * static_cast<float>(_goalIconCount - 1) * 0.5f;
    for (const Match3::GoalLevelMech::Goal* goal : shown) {
        Engine::RectTransform* slot = LevelConditionItem::MakeRect("goal", *_goals, {x, 0.0f}, {GOAL_SLOT_WIDTH, 110.0f});
        x += GOAL_SLOT_WIDTH;
        auto* image = LevelConditionItem::MakeRect("icon", *slot, {0.0f, 14.0f}, {GOAL_ICON_SIZE, GOAL_ICON_SIZE})
                          ->GetGameObject()
                          .AddComponent<Engine::Image>();
        // The icon is only a picture and must not catch presses meant for something else.
        image->SetRaycastTarget(false);
        // A goal without a picture keeps its slot and its count, and is still part of
        // _goalIconCount; the warning names the ids to look up.
        if (auto sprite = GoalPanelSprites::Find(goal->SrcMechId, goal->SubId))
            image->SetSprite(std::move(sprite));
        else
            Core::Debug::LogWarning("StartLevelWindow: no picture for the goal of mech " + std::to_string(goal->SrcMechId)
                                    + " sub id " + std::to_string(goal->SubId));
        auto* count = LevelConditionItem::MakeLabel("count", *slot, {0.0f, -38.0f}, {GOAL_SLOT_WIDTH, 34.0f}, 28,
                                                    LevelConditionItem::INK);
        // A collect goal takes every element there is: no number to reach.
        count->SetText(goal->Mode == Match3::GoalMode::Collect ? std::string() : std::to_string(goal->Count));
    }
}

// Goes through the chosen boosts and skips those given for free. For the others it counts the use,
// lowers the stock unless the boost is unlimited just now, and reports what left the stock in one
// analytics record. The returned ids let the level start give the boosts back.
std::vector<int> StartLevelWindow::SpendChosenBoosts() const
{
    std::vector<int> taken;
    const Player* player = Player::Instance();
    BoostsController* boosts = player ? player->Boosts.get() : nullptr;
    // A debug round and a replayed one start with their boosts for free.
    if (!boosts || !_data || _data->debugMode || _data->replay)
        return taken;
    const LevelType type = _data->level ? _data->level->Type() : LevelType::Usual;
    for (const StartLevelBoostInfo& info : _chosenBoosts) {
        // LastGotBoostAfterAdv is 0 in this class, which matches none of the row's ids, so here
        // the tutorial gate is what decides.
        const int id = info.Id();
        // On its tutorial level a boost is given; an advert's is paid for.
        if (id == LastGotBoostAfterAdv() || BoostProgressGate::Of(id).tutorForThisLevel)
            continue;
        // A running win streak gives the jet.
        const auto& doubleJet = ChooseBoostButton::DoubleJetSource();
        // The jet is free only when all of these hold: the level is not a hardcore one, there is a
        // connection, and a source is set and answers true. Otherwise it is spent like the other
        // boosts. The source is tested before it is called, as it may be empty.
        if (id == ChooseBoostButton::DOUBLE_JET_BOOST_ID && type != LevelType::Hardcore
            && Core::InternetChecker::IsConnectionAvailable() && doubleJet && doubleJet())
            continue;
        // The use is counted for an unlimited boost too; only the stock is spared below.
        boosts->AddBoostUsed(id);
        const BoostData::BoostItem* unlimited = boosts->GetUnlimitedBoost(id);
        // The end must lie strictly after the present time: an unlimited boost ending at 1000 is
        // taken from the stock again when the clock reads 1000.
        if (!(unlimited && unlimited->unlimited && unlimited->endTimestamp > TimeUtil::GetTimestamp())) {
            boosts->ChangeBoostData(id, -1, false);
            taken.push_back(id);
        }
    }
    // Only what left the stock: a given, an advert's or an unlimited boost is no spend.
    if (!taken.empty()) {
        const char* place = type == LevelType::AutoEvent  ? "exhibition_start_level"
                            : type == LevelType::Hardcore ? "snowboard_start_level"
                                                          : "start_level";
        // The ids and the amounts run in parallel, so taking boosts 1 and 3 is reported as {1, 3}
        // with {-1, -1}.
        DropChangedMetaData record(place, EBroadcastChannel::Default, 0, 0, taken,
                                   std::vector<std::int32_t>(taken.size(), -1), {}, {}, 0, 0, 0, 0, "boost_use");
        GameAnalyticsController::LogEvent(record);
    }
    return taken;
}

std::string StartLevelWindow::TitleText() const { return _title ? _title->GetText() : std::string(); }

void StartLevelWindow::Close()
{
    // Offers held back while a quest was paid for show again once a level is chosen or left.
    GameUIController::LetHeldBackOffersShow();
    Window::Close();
}

void StartLevelWindow::OnPlay()
{
    // One start an opening: the button stays pressable while it hides.
    if (_started || !_data)
        return;
    // Set before the boosts are spent and the event raised, so a press arriving meanwhile cannot
    // spend them twice. The next SetLevel clears it.
    _started = true;
    // Subscribers work on this copy, which stays whole even if one of them calls SetLevel and so
    // replaces _data.
    StartLevelEventData data = *_data;
    data.startBoosts = _chosenBoosts;
    // Spent before the event is raised, because subscribers need the taken ids in the data they
    // receive.
    data.takenBoosts = SpendChosenBoosts();
    // The start first: the location leaves its idle state with it, so this
    // last window's closing does not run the location's window chain again
    // over the level being entered.
    OnLevelStart().Raise(data);
    Close();
}

} // namespace Norvellan::Game
