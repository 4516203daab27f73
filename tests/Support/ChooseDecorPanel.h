#pragma once

#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/UI/Buttons/ChooseDecorButton.h"

#include <functional>
#include <vector>

namespace TestSupport {

// The decor choice strip, as far as its variant buttons ask of it: one
// button per skin of the decor, each delayed by its index, the advert-paid
// ones following the advert controller while the chosen one is not owned.
class ChooseDecorPanel {
public:
    using Button = Norvellan::Game::ChooseDecorButton;
    using MakeButton = std::function<Button*(int index)>;

    void Load(const Norvellan::Game::SceneDecor& decor,
              const std::vector<Norvellan::Game::DecorSkinLibItem*>& skins, const MakeButton& make,
              Norvellan::Game::GameAdsController* ads)
    {
        buttons.clear();
        for (int index = 0; index < static_cast<int>(skins.size()); ++index) {
            Button* button = make(index);
            button->Load(decor, skins[index], index);
            button->PrepareForAnimation(static_cast<float>(index));
            buttons.push_back(button);
        }
        Choose(0, ads);
    }
    void Choose(int index, Norvellan::Game::GameAdsController* ads)
    {
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
            if (i == index)
                buttons[i]->SetChosen();
            else
                buttons[i]->SetNormal();
        }
        if (!ads || buttons[index]->IsReceived())
            return;
        for (Button* button : buttons)
            if (button->SkinType == Button::ESkinType::Ads)
                button->SubscribeAdLoaded(*ads);
    }

    std::vector<Button*> buttons;
};

} // namespace TestSupport
