/*
 * Holds a notification as plain data: one item carries a list of texts, each with its own id,
 * title and message.
 */
#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// A local notification and its texts.
class NotificationLibItem : public Core::BaseLibItem {
public:
    // Its title is separate from the item's own.
    struct Text {
        std::int32_t uniqId = 0;
        std::string title;
        std::string message;
    };

    std::string name;
    std::vector<Text> text;
    std::int32_t priority = 0;
    bool clearFlag = false;
};
QM_JSON_RECORD(NotificationLibItem::Text)
QM_JSON_RECORD(NotificationLibItem)

} // namespace Norvellan::Game
