#include "Game/Windows/StartLevelWindow.h"

#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Scenes/Match3/StartLevelBoostInfo.h"
#include "Game/Tutorial/TutorialUiElement.h"
#include "Game/Windows/StartLevelEventData.h"
#include "Game/UI/LevelConditionItem.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <utility>

namespace Norvellan::Game {

namespace {

template <typename T>
T* StartLevelWindowPart(Engine::Transform& root, const char* path)
{
    Engine::Transform* found = root.Find(path);
    return found ? found->GetGameObject().GetComponent<T>() : nullptr;
}

} // namespace

StartLevelWindow::StartLevelWindow() = default;

StartLevelWindow::~StartLevelWindow() = default;

bool StartLevelWindow::DebugMode() const { return _data && _data->debugMode; }

Engine::Event<const StartLevelEventData&>& StartLevelWindow::OnLevelStart()
{
    static Engine::Event<const StartLevelEventData&> onLevelStart;
    return onLevelStart;
}

void StartLevelWindow::Bind()
{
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
            label->SetText("Play");
        _play->OnClick().Add([this] { OnPlay(); });
        auto* element = _play->GetGameObject().AddComponent<TutorialUiElement>();
        element->pointerType = TutorialPointerType::FingerTap;
        element->SetId(static_cast<int>(InterfaceElementId::PlayButtonOfStartLevelWindow));
    }
    SetCloseButton(StartLevelWindowPart<Engine::Button>(root, CLOSE_BUTTON));
}

void StartLevelWindow::SetLevel(LevelLibItem* level, std::vector<std::shared_ptr<const Engine::Sprite>> goalIcons,
                                bool debugMode, std::shared_ptr<const Match3Core::BaseReplay> replay)
{
    Bind();
    _data = std::make_unique<StartLevelEventData>();
    _data->level = level;
    _data->debugMode = debugMode;
    _data->replay = std::move(replay);
    _data->startButton = _play ? &_play->GetGameObject() : nullptr;
    _started = false;
    if (_title)
        _title->SetText(level ? "Level " + std::to_string(level->order) : std::string("Level"));
    if (_goalsCaption)
        _goalsCaption->SetText(goalIcons.empty() ? std::string() : std::string("Goals"));
    if (!_goals)
        return;
    _goals->GetGameObject().SetActive(!goalIcons.empty());
    // The last opening's icons go; the new ones stand in a row, centred.
    std::vector<Engine::GameObject*> old;
    for (int i = 0; i < _goals->ChildCount(); ++i)
        old.push_back(&_goals->GetChild(i)->GetGameObject());
    for (Engine::GameObject* icon : old) {
        icon->SetActive(false);
        Engine::Object::Destroy(icon);
    }
    _goalIconCount = static_cast<int>(goalIcons.size());
    const float step = GOAL_ICON_SIZE + 16.0f;
    float x = -step * static_cast<float>(_goalIconCount - 1) * 0.5f;
    for (std::shared_ptr<const Engine::Sprite>& sprite : goalIcons) {
        Engine::RectTransform* rect = LevelConditionItem::MakeRect("goal", *_goals, {x, 0.0f},
                                                                   {GOAL_ICON_SIZE, GOAL_ICON_SIZE});
        auto* image = rect->GetGameObject().AddComponent<Engine::Image>();
        image->SetSprite(std::move(sprite));
        image->SetRaycastTarget(false);
        x += step;
    }
}

std::string StartLevelWindow::TitleText() const { return _title ? _title->GetText() : std::string(); }

void StartLevelWindow::OnPlay()
{
    // One start an opening: the button stays pressable while it hides.
    if (_started || !_data)
        return;
    _started = true;
    const StartLevelEventData data = *_data;
    Close();
    OnLevelStart().Raise(data);
}

} // namespace Norvellan::Game
