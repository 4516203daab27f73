/*
 * Works out lazily what a quest step plays. StepType turns the JSON text into an enum and
 * GetDialogueInfo resolves the dialogue id, each keeping its answer in a mutable optional. Later
 * edits to the public fields therefore do not reach an answer already kept.
 */
#include "Game/Library/Items/QuestStep.h"

#include "CommonCore/Library/LibraryException.h"
#include "Game/Library/Catalogues/DialogLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(StepDialog, dialog, closeDialog)
QM_JSON_RECORD_FIELDS(QuestStep, type, stepCutscene, stepDialog)

QuestStepType QuestStep::StepType() const
{
    if (!_stepType) {
        if (type == "dialog")
            _stepType = QuestStepType::dialog;
        else if (type == "cutscene")
            _stepType = QuestStepType::cutscene;
        else
            throw Core::LibraryException("QuestStep -> GetQuestStepType: unknown step type!");
    }
    return *_stepType;
}

const QuestStep::DialogueInfo& QuestStep::GetDialogueInfo() const
{
    if (!_dialogueInfo) {
        std::optional<DialogLibItem*> dialog;
        // A missing dialogue is kept as a null pointer too, so it is not looked up again.
        _dialogueInfo = DialogueInfo{ResolveOnce<DialogLibrary>(dialog, stepDialog.dialog), stepDialog.closeDialog};
    }
    return *_dialogueInfo;
}

QuestStep QuestStep::CreateCutsceneStep(std::vector<std::string> replics)
{
    QuestStep step;
    step.type = "cutscene";
    step.stepCutscene = std::move(replics);
    // Filled in beside the text so that both agree and StepType() has nothing left to compare.
    step._stepType = QuestStepType::cutscene;
    return step;
}

} // namespace Norvellan::Game
