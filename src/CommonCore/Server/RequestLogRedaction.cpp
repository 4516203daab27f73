/*
 * Replaces secret values in URLs, form fields and JSON text by their byte counts before they are
 * logged. One list of names drives all three paths, and names stay readable while values go. The
 * JSON path is a light scanner, not a parser, so it also copes with text that is malformed or cut
 * short. Body redacts first and applies its length limit to the result.
 */
#include "CommonCore/Server/RequestLogRedaction.h"

#include <algorithm>
#include <array>

namespace Norvellan::Core {

namespace {

// Names match exactly, case included, for query keys, form fields and JSON members alike.
constexpr std::array<std::string_view, 6> SECRET_NAMES{"sig", "authvars", "viewer_id", "deviceHash", "game", "doc"};
// The authorisation variables travel escaped as a whole, "=" included.
constexpr std::string_view ESCAPED_EQUALS = "%3D";

bool IsJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The end of the string whose opening quote is at start, or npos when the text
// ends inside it.
std::size_t StringEnd(std::string_view text, std::size_t start)
{
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        // A backslash skips the next character, so an escaped quote does not end the string: for
        // "a\"b" starting at 0 the result is 6, one past the closing quote.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return std::string_view::npos;
}

// The end of the JSON value starting at start; npos when the text ends inside
// it (a reply cut short still loses the secret's value).
std::size_t ValueEnd(std::string_view text, std::size_t start)
{
    if (text[start] == '"')
        return StringEnd(text, start);
    // A number or literal runs to the next comma, closing bracket or space. If the text ends
    // first, the result is the text's length, not npos.
    if (text[start] != '{' && text[start] != '[') {
        std::size_t i = start;
        while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && !IsJsonSpace(text[i]))
            ++i;
        return i;
    }
    int depth = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] == '"') {
            // Strings are jumped over whole, so brackets inside them do not change depth.
            // StringEnd points past the quote, and the --i below offsets the loop's own ++i.
            i = StringEnd(text, i);
            if (i == std::string_view::npos)
                return i;
            --i;
        } else if (text[i] == '{' || text[i] == '[') {
            ++depth;
        } else if ((text[i] == '}' || text[i] == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

} // namespace

std::string RequestLogRedaction::Redacted(std::size_t bytes) { return "<redacted " + std::to_string(bytes) + " bytes>"; }

bool RequestLogRedaction::IsSecret(std::string_view name)
{
    for (std::string_view secret : SECRET_NAMES)
        if (name == secret)
            return true;
    return false;
}

std::string RequestLogRedaction::Url(std::string_view url)
{
    const auto query = url.find('?');
    if (query == std::string_view::npos)
        return std::string(url);
    std::string out(url.substr(0, query + 1));
    std::string_view rest = url.substr(query + 1);
    bool first = true;
    while (true) {
        const auto amp = rest.find('&');
        std::string_view part = rest.substr(0, amp);
        if (!first)
            out += "&";
        first = false;
        auto eq = part.find('=');
        std::size_t sepLength = 1;
        const auto escapedEq = part.find(ESCAPED_EQUALS);
        // The earlier separator wins. In sig%3Da=b the escaped one at 3 comes before the plain one
        // at 7, so the name is sig and the value a=b gives 3 bytes; splitting at 7 would miss the
        // name.
        if (escapedEq != std::string_view::npos && (eq == std::string_view::npos || escapedEq < eq)) {
            eq = escapedEq;
            sepLength = ESCAPED_EQUALS.size();
        }
        if (eq != std::string_view::npos && IsSecret(part.substr(0, eq))) {
            out += part.substr(0, eq + sepLength);
            out += Redacted(part.size() - eq - sepLength);
        } else {
            out += part;
        }
        if (amp == std::string_view::npos)
            break;
        rest = rest.substr(amp + 1);
    }
    return out;
}

// Order and repeated keys are kept; only the values of secret keys change.
RequestLogRedaction::Fields RequestLogRedaction::FormFields(const Fields& fields)
{
    Fields out;
    out.reserve(fields.size());
    for (const auto& [key, value] : fields)
        out.emplace_back(key, IsSecret(key) ? Redacted(value.size()) : value);
    return out;
}

std::string RequestLogRedaction::JsonMembers(std::string_view body)
{
    std::string out;
    out.reserve(body.size());
    std::size_t i = 0;
    while (i < body.size()) {
        if (body[i] != '"') {
            out += body[i++];
            continue;
        }
        const std::size_t end = StringEnd(body, i);
        if (end == std::string_view::npos) {
            out += body.substr(i);
            break;
        }
        out += body.substr(i, end - i);
        // Drops both quotes: "sig" spans 5 characters, so the name is the 3 after the first.
        const std::string_view name = body.substr(i + 1, end - i - 2);
        i = end;
        std::size_t colon = i;
        while (colon < body.size() && IsJsonSpace(body[colon]))
            ++colon;
        // A string with no colon after it is a value, not a name. Scanning resumes right behind
        // it, so secrets nested in the values of other members are still found.
        if (colon >= body.size() || body[colon] != ':' || !IsSecret(name))
            continue;
        std::size_t value = colon + 1;
        while (value < body.size() && IsJsonSpace(body[value]))
            ++value;
        out += body.substr(i, value - i);
        if (value >= body.size())
            break;
        // An unfinished value gives npos, which is clamped to the end so the remainder is hidden.
        // The count includes a string's quotes: {"sig":"abc"} becomes {"sig":"<redacted 5
        // bytes>"}.
        const std::size_t valueEnd = std::min(ValueEnd(body, value), body.size());
        out += "\"" + Redacted(valueEnd - value) + "\"";
        i = valueEnd;
    }
    return out;
}

std::string RequestLogRedaction::Body(std::string_view body, std::size_t limit)
{
    const std::string shown = JsonMembers(body);
    if (shown.size() <= limit)
        return shown;
    // The count refers to redacted text: 120 bytes with a limit of 100 give the first 100 and
    // "<cut 20 bytes>". The note itself comes on top of the limit.
    return shown.substr(0, limit) + "... <cut " + std::to_string(shown.size() - limit) + " bytes>";
}

} // namespace Norvellan::Core
