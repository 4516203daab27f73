/*
 * Copies a library item into a step, turning its video text into a zero-based cutscene index on
 * the way.
 */
#include "Game/Tutorial/Step.h"

#include <algorithm>
#include <charconv>

namespace Norvellan::Game {

Step::Step(const TutorialLibItem& item)
    : isM3Type(item.type == StepType::Match3), bubbleText(item.text), bubbleViewportPosition(item.position),
      cutsceneIndex(CutsceneIndexOf(item.video)), interfaceElementIds(item.interfaces),
      trigger(static_cast<TriggerType>(item.triggerId), item.triggerValue, item.triggerValue2), id(item.id),
      order(item.order), nextStepId(item.nextStep), nextStepIdArray(item.nextStepArray), endByClick(item.endOnClick),
      hiderIsOn(item.needHider)
{
}

bool Step::ListsElement(std::int32_t elementId) const
{
    return std::find(interfaceElementIds.begin(), interfaceElementIds.end(), elementId) != interfaceElementIds.end();
}

int Step::CutsceneIndexOf(const std::string& video)
{
    int number = 0;
    const char* end = video.data() + video.size();
    const auto [last, error] = std::from_chars(video.data(), end, number);
    // Parsing "3a" has already stored 3 when the leftover text is noticed, hence the reset. That
    // text, empty text and "0" all end as −1, while "3" gives 2.
    if (error != std::errc() || last != end)
        number = 0;
    return number - 1;
}

} // namespace Norvellan::Game
