#pragma once

#include "CommonCore/Library/BaseLibData.h"
#include "Json/Json.h"
#include "Json/RawValue.h"

namespace Norvellan::Game {

// The "locale" section: the texts of one language in five trees. The trees
// are carried as they stand until the text records read them.
class LocaleLibData : public Core::BaseLibData {
public:
    Engine::Json::RawValue windows;
    Engine::Json::RawValue panels;
    Engine::Json::RawValue overlays;
    Engine::Json::RawValue popup;
    Engine::Json::RawValue shared;
};
QM_JSON_RECORD(LocaleLibData)

} // namespace Norvellan::Game
