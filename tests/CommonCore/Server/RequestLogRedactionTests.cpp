#include "CommonCore/Server/RequestLogRedaction.h"

#include <gtest/gtest.h>

namespace RequestLogRedactionTests {

namespace {

using Norvellan::Core::RequestLogRedaction;

TEST(RequestLogRedactionTest, SecretQueryPartsLoseTheirValues)
{
    struct Case {
        const char* url;
        const char* expected;
    };
    for (const Case& c : {
             Case{"https://h/p?format%3D%7B%7D&a=1&origin=q&authvars%3D%7B%22x%22%7D&sig=abcd",
                  "https://h/p?format%3D%7B%7D&a=1&origin=q&authvars%3D<redacted 13 bytes>&sig=<redacted 4 bytes>"},
             Case{"https://h/p?viewer_id=42&deviceHash=ff&x=a%3Db", "https://h/p?viewer_id=<redacted 2 bytes>&deviceHash=<redacted 2 bytes>&x=a%3Db"},
             Case{"https://h/no-query", "https://h/no-query"},
             Case{"https://h/p?", "https://h/p?"},
             Case{"https://h/p?sig", "https://h/p?sig"},
         })
        EXPECT_EQ(RequestLogRedaction::Url(c.url), c.expected);
}

TEST(RequestLogRedactionTest, PrivateFormFieldsAreReplacedAndBodiesCut)
{
    const RequestLogRedaction::Fields fields{{"game", "save!"}, {"doc", ""}, {"count", "3"}};
    EXPECT_EQ(RequestLogRedaction::FormFields(fields),
              (RequestLogRedaction::Fields{{"game", "<redacted 5 bytes>"}, {"doc", "<redacted 0 bytes>"}, {"count", "3"}}));
    EXPECT_EQ(RequestLogRedaction::Body("abc", 3), "abc");
    EXPECT_EQ(RequestLogRedaction::Body("abcdef", 3), "abc... <cut 3 bytes>");
}

} // namespace

} // namespace RequestLogRedactionTests
