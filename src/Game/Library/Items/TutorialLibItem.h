/*
 * Describes one tutorial step as plain data: what starts it, what it shows and which step or steps
 * follow. The two larger enums name numbers that the record itself carries as plain integers, so
 * code comparing them has to cast. There is no logic here, and fields absent from a fresh object's
 * input start from the defaults below.
 */
#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// A tutorial step.
class TutorialLibItem : public Core::BaseLibItem {
public:
    enum class StepType : std::int32_t { Match3 = 0, NotMatch3 = 1 };
    // The numbers are written out, so a name can be added anywhere without shifting the others, as
    // long as its number is unused.
    enum class InterfaceElementId : std::int32_t {
        QuestWindowButton = 1,
        StartLevelButton = 2,
        FinishQuestButton = 3,
        Decor1SelectButton = 4,
        Decor2SelectButton = 5,
        Decor3SelectButton = 6,
        DecorConfirmButton = 7,
        M3GoalPanel = 8,
        M3Goal1 = 9,
        M3Goal2 = 10,
        M3Goal3 = 11,
        M3StartBoost1Button = 12,
        M3StartBoost2Button = 13,
        M3StartBoost3Button = 14,
        M3Boost1Button = 15,
        M3Boost2Button = 16,
        M3Boost3Button = 17,
        BedDecor = 18,
        M3TurnPanel = 19,
        PlayButtonOfStartLevelWindow = 20,
        QuestPanel = 21,
        QuestButtonWithoutNotification = 22,
        M3Goal3Counter = 23,
        ShowroomTab = 24,
        GoToShowroomButton = 25,
        TakeDailyBonusButton = 26,
        DailyBonusWindowFirstCell = 27,
        TakeDailyBonusWithAdvButton = 28,
        ShowroomProgressPanel = 29,
        ShowroomHomeButton = 30,
        DecorReminder = 31,
        // The numbering jumps from 31 to 41. With a fixed underlying type a cast from 35 is still
        // well defined, but it equals none of these names.
        HardcoreStartLevelButton = 41,
    };
    // Starts at 1, so the default triggerId of 0 matches no trigger.
    enum class TriggerType : std::int32_t {
        LevelStart = 1,
        LevelWin = 2,
        LevelLose = 3,
        PreviousStepEnd = 4,
        LevelStartWindowOpened = 5,
        SelectVariant = 6,
        During = 7,
        Before = 8,
        PreAfter = 9,
        SetVariant = 10,
        After = 11,
        LevelPass = 12,
        LevelStartWithHasNoUsedOnceBoost = 13,
        LevelStartWindowOpenedWithHasNoUsedOnceBoost = 14,
        PreviousStepEndAndEnableElement = 15,
        PreviousStepEndAndDisableElement = 16,
        LastLevelWin = 17,
        FirstLevelWinEvent = 18,
        FirstEventRewardGiven = 19,
        FirstLevelLoseEvent = 20,
        FirstEnterEvent = 21,
        MysteryCaseMainWindowOpened = 22,
        BattlePassFirstEventEnter = 23,
        LastCompletedLevel = 24,
        BattlePassShortFirstEventEnter = 25,
        BattlePassShortQuestFirstEventEnter = 26,
    };
    struct Position {
        float x = 0.0f;
        float y = 0.0f;
    };

    StepType type = StepType::Match3;
    std::string text;
    Position position;
    // Plain integers and not InterfaceElementId, so a number without a name can be carried too.
    std::vector<std::int32_t> interfaces;
    std::int32_t triggerId = 0;
    std::string triggerValue;
    std::string triggerValue2;
    std::int32_t order = 0;
    std::int32_t nextStep = 0;
    // Separate from nextStep: the record can carry a single follower, a list, or both.
    std::vector<std::int32_t> nextStepArray;
    bool endOnClick = false;
    bool needHider = false;
    std::string video;
};
QM_JSON_RECORD(TutorialLibItem::Position)
QM_JSON_RECORD(TutorialLibItem)

} // namespace Norvellan::Game
