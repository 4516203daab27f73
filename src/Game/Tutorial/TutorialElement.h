#pragma once

#include "Game/Tutorial/ITutorialElement.h"
#include "Game/Tutorial/Step.h"
#include "Game/Tutorial/TutorialPointerType.h"
#include "Scene/Component.h"

#include <string>

namespace Norvellan::Game {

// An interface object (or a decor) a tutorial step can point at: its
// interface id, the mask and margin of its cut-out, the pointer drawn at it.
// It registers with the tutorial controller once it has an id and stays
// registered until it is destroyed.
class TutorialElement : public Engine::Component, public ITutorialElement {
public:
    ~TutorialElement() override;

    // Empty: not numbered yet.
    std::string id;
    // The mask sprite of the cut-out.
    std::string texture;
    // Margin of the cut-out in canvas units.
    float expand = 0.0f;
    TutorialPointerType pointerType = TutorialPointerType::None;

    // 0 while the id is empty or not a decimal number.
    InterfaceElementId InterfaceId() const;
    // Throws "id already defined!" when already numbered otherwise.
    void SetId(int newId);
    bool IsRegistered() const { return _isRegistered; }

    virtual void Init();
    virtual void Dispose();
    void OnShownHandler() { OnShown.Raise(); }
    void OnUsingHandler() { OnUsing.Raise(); }

    // ITutorialElement.
    std::string Id() const override { return id; }

protected:
    TutorialElement() = default;

    void TryRegister();

    void OnEnable() override { Init(); }
    void OnDestroy() override;

private:
    bool _isRegistered = false;
};

} // namespace Norvellan::Game
