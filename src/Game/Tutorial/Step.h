#pragma once

#include "Game/Library/Items/TutorialLibItem.h"
#include "Game/Tutorial/TutorialPointerType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game {

using TriggerType = TutorialLibItem::TriggerType;
using StepType = TutorialLibItem::StepType;
using InterfaceElementId = TutorialLibItem::InterfaceElementId;

// The situation that starts a step and its keys as decimal text.
class StepTrigger {
public:
    StepTrigger(TriggerType type, std::string id, std::string id2)
        : type(type), id(std::move(id)), id2(std::move(id2))
    {
    }

    TriggerType type;
    std::string id;
    std::string id2;
};

// One screen of guidance, made once from its library item and never changed.
class Step {
public:
    explicit Step(const TutorialLibItem& item);

    bool isM3Type;
    std::string bubbleText;
    TutorialLibItem::Position bubbleViewportPosition;
    // −1: no cutscene.
    int cutsceneIndex;
    std::vector<std::int32_t> interfaceElementIds;
    StepTrigger trigger;
    int id;
    int order;
    // 0 names no step.
    std::optional<int> nextStepId;
    std::vector<std::int32_t> nextStepIdArray;
    bool endByClick;
    bool hiderIsOn;

    bool ListsElement(std::int32_t elementId) const;
    // The number the library's "video" text names, minus one; −1 for text
    // that is not a decimal number.
    static int CutsceneIndexOf(const std::string& video);
};

} // namespace Norvellan::Game
