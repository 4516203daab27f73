/*
 * Pins how addresses, form fields and reply bodies are prepared for the log: a secret value gives
 * way to a note of its byte length, while names, order and the other parts stay as sent. Url works
 * on query strings, FormFields on key and value pairs, JsonMembers on raw JSON text, and Body
 * combines that redaction with a length limit. The expected strings are exact, so rewording the
 * note breaks these tests.
 */
#include "CommonCore/Server/RequestLogRedaction.h"

#include <gtest/gtest.h>

#include <string>

namespace RequestLogRedactionTests {

namespace {

using Norvellan::Core::RequestLogRedaction;

TEST(RequestLogRedactionTest, SecretQueryPartsLoseTheirValues)
{
    struct Case {
        const char* url;
        const char* expected;
    };
    // Lengths count the text as it stands in the address: %7B%22x%22%7D is 13 bytes though it
    // decodes to 5. A secret name is found before = or %3D, and one with no value stays.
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

TEST(RequestLogRedactionTest, ReplyBodiesLoseSecretMembers)
{
    struct Case {
        const char* body;
        const char* expected;
    };
    // A length includes quotes and brackets, so "c2F2ZQ==" counts 10. Names match as keys, not as
    // values, list items or escaped text. A brace inside a string does not close its object, and a
    // value broken off by the end of the text is redacted up to that end.
    for (
        const Case& c : {
            Case{R"({"response":{"game":{"apiUrl":"a","authvars":{"platformId":"p1"}},"pid":7}})",
                 R"({"response":{"game":"<redacted 45 bytes>","pid":7}})"},
            Case{R"({"response":{"authvars" : {"s":"}\""}, "count":3}})",
                 R"({"response":{"authvars" : "<redacted 11 bytes>", "count":3}})"},
            Case{
                R"({"user":{"game":"c2F2ZQ==","type":1},"doc":[1,[2]],"sig":-4.5e2})",
                R"({"user":{"game":"<redacted 10 bytes>","type":1},"doc":"<redacted 7 bytes>","sig":"<redacted 6 bytes>"})"},
            Case{R"({"type":"game","list":["doc","sig"],"note":"x\"game\":1"})",
                 R"({"type":"game","list":["doc","sig"],"note":"x\"game\":1"})"},
            Case{R"({"game":{"v":"cut sho)", R"({"game":"<redacted 13 bytes>")"},
            Case{R"({"game": )", R"({"game": )"},
            Case{R"({"viewer_id)", R"({"viewer_id)"},
            Case{"<html>bad gateway</html>", "<html>bad gateway</html>"},
        })
        EXPECT_EQ(RequestLogRedaction::JsonMembers(c.body), c.expected) << c.body;
}

TEST(RequestLogRedactionTest, ReplyBodiesAreRedactedBeforeTheyAreCut)
{
    const std::string save(2000, 'x');
    const std::string body = R"({"game":")" + save + R"(","a":1})";
    const std::string shown = RequestLogRedaction::Body(body, 1024);
    // The 2000 letters and their two quotes give 2002. Once they are replaced the text fits in
    // 1024 bytes, so no cut note follows.
    EXPECT_EQ(shown, R"({"game":"<redacted 2002 bytes>","a":1})");
    EXPECT_EQ(shown.find("xx"), std::string::npos);
}

} // namespace

} // namespace RequestLogRedactionTests
