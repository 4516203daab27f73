#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game {

class DialogLibItem;

enum class QuestStepType { dialog = 0, cutscene = 1 };

struct StepDialog {
    std::int32_t dialog = 0;
    bool closeDialog = false;
};
QM_JSON_RECORD(StepDialog)

// One step played around a quest: a dialogue or a cutscene.
class QuestStep {
public:
    struct DialogueInfo {
        DialogLibItem* dialog = nullptr; // null when the "dialog" section has no such dialogue
        bool closeDialog = false;
    };

    std::string type;
    std::vector<std::string> stepCutscene;
    StepDialog stepDialog;

    // Fails with "QuestStep -> GetQuestStepType: unknown step type!" for a type
    // that is neither "dialog" nor "cutscene"; decided on first use.
    QuestStepType StepType() const;
    // The dialogue, looked up on first use and kept.
    const DialogueInfo& GetDialogueInfo() const;
    const std::vector<std::string>& Replics() const { return stepCutscene; }

    static QuestStep CreateCutsceneStep(std::vector<std::string> replics);

private:
    mutable std::optional<QuestStepType> _stepType;
    mutable std::optional<DialogueInfo> _dialogueInfo;
};
QM_JSON_RECORD(QuestStep)

} // namespace Norvellan::Game
