#pragma once

#include "Json/OrderedRecord.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Core {

// The stored form of a queue of records: {"messageList":[...]}, each record
// written by its fields. T has an ordered mapping.
template <typename T>
class MessageList {
public:
    static constexpr const char* FIELD = "messageList";

    MessageList() = default;
    explicit MessageList(const std::deque<T>& queue) : messageList(queue.begin(), queue.end()) {}

    std::vector<T> messageList;

    std::string ToJson() const
    {
        Engine::Json::Ordered tree = Engine::Json::Ordered::object();
        Engine::Json::WriteValue(tree[FIELD], messageList);
        return Engine::Json::WriteOrderedText(tree);
    }

    // None when the document holds no such list (not an object, or no array
    // under the key); a text that is not JSON, or a record that does not
    // read, throws Engine::Json::JsonException.
    static std::optional<MessageList> FromJson(std::string_view text)
    {
        std::optional<MessageList> list;
        Engine::Json::ReadOrderedText(text, [&list](const Engine::Json::Ordered& tree) {
            if (!tree.is_object())
                return;
            const auto found = tree.find(FIELD);
            if (found == tree.end() || !found->is_array())
                return;
            MessageList read;
            Engine::Json::ReadValue(*found, read.messageList, Engine::Json::FieldPath{"MessageList", FIELD});
            list = std::move(read);
        });
        return list;
    }
};

} // namespace Norvellan::Core
