/*
 * Fills the shared notice for one opening: the texts change only when a locale is present, while
 * the close action is replaced and the advert event logged either way.
 */
#include "Game/Windows/NoAdsWindow.h"

#include "Game/Ads/AdTypes.h"
#include "Game/Analytics/GameAnalyticsController.h"

#include <utility>

namespace Norvellan::Game {

void NoAdsWindow::Load(std::function<void()> onClose, EAdsPlace adsPlace)
{
    Bind();
    if (const Game::Locale::WindowsLocale* texts = Locale())
        SetTexts(texts->noAds.title, texts->noAds.description, &texts->noAds.okBtn);
    _onClose = std::move(onClose);
    GameAnalyticsController::LogAdsEvent(adsPlace, EAdType::Rewarded, NOT_ADS_STATUS);
}

} // namespace Norvellan::Game
