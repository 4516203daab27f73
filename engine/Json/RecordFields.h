#pragma once

// A record's fields described once, from which each of its mappings is made:
// the library's JSON (QM_JSON_MAPPING, Json/JsonRecord.h) and the ordered one
// of saves and reports (QM_ORDERED_MAPPING, Json/OrderedRecord.h).
//
//   QM_RECORD_DESCRIPTION(Type, entries...)
//
// lists the fields in document order. An entry is
//   member          the member, under its own name;
//   (key, member)   the member under another key (a C++ keyword, a leading
//                   underscore, a document's older name);
//   (Part)          the fields of the base record Part, in place, as Part's own
//                   description lists them: keys that two records share are
//                   declared and listed once, in Part.
// It defines VisitFields(visit, record) in the record's namespace, calling
// visit(key, member) for each field in that order; code with a mapping of its
// own (a lookup by key, a custom writer) visits the fields through it too.
//
// A description belongs in the record's .cpp, beside its mappings; one that
// records in other files embed as their (Part) stands in the part's header,
// which this keeps free of JSON. The usual spellings define the description
// and the mappings the header declared (Json/Json.h) in one line:
// QM_JSON_RECORD_FIELDS, QM_ORDERED_RECORD_FIELDS, and QM_RECORD_FIELDS for both.

#include <array>
#include <concepts>
#include <cstddef>
#include <type_traits>

namespace Engine::Json {

// The record as its base Part, const when the record is.
template <typename Part, typename Record>
requires std::derived_from<std::remove_const_t<Record>, Part>
auto& AsPart(Record& record)
{
    if constexpr (std::is_const_v<Record>)
        return static_cast<const Part&>(record);
    else
        return static_cast<Part&>(record);
}

// A type's spelling as error texts name records: "DropData::Data" becomes
// "DropData.Data".
template <std::size_t N>
constexpr std::array<char, N> RecordName(const char (&spelling)[N])
{
    std::array<char, N> name{};
    std::size_t length = 0;
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (spelling[i] == ' ')
            continue;
        if (spelling[i] == ':' && spelling[i + 1] == ':') {
            name[length++] = '.';
            ++i;
        } else {
            name[length++] = spelling[i];
        }
    }
    return name;
}

} // namespace Engine::Json

// Each argument handed to macro in turn, 512 of them at least (a record may
// have more members than the JSON library's own field-list macros take):
// eight a step, each further step deferred to another scan of QM_PP_EXPAND.
#define QM_PP_FOR_EACH(macro, ...) __VA_OPT__(QM_PP_EXPAND(QM_PP_STEP1(macro, __VA_ARGS__)))
#define QM_PP_STEP1(m, a, ...) m(a) __VA_OPT__(QM_PP_STEP2(m, __VA_ARGS__))
#define QM_PP_STEP2(m, a, ...) m(a) __VA_OPT__(QM_PP_STEP3(m, __VA_ARGS__))
#define QM_PP_STEP3(m, a, ...) m(a) __VA_OPT__(QM_PP_STEP4(m, __VA_ARGS__))
#define QM_PP_STEP4(m, a, ...) m(a) __VA_OPT__(QM_PP_STEP5(m, __VA_ARGS__))
#define QM_PP_STEP5(m, a, ...) m(a) __VA_OPT__(QM_PP_STEP6(m, __VA_ARGS__))
#define QM_PP_STEP6(m, a, ...) m(a) __VA_OPT__(QM_PP_STEP7(m, __VA_ARGS__))
#define QM_PP_STEP7(m, a, ...) m(a) __VA_OPT__(QM_PP_STEP8(m, __VA_ARGS__))
#define QM_PP_STEP8(m, a, ...) m(a) __VA_OPT__(QM_PP_AGAIN QM_PP_PARENS(m, __VA_ARGS__))
#define QM_PP_AGAIN() QM_PP_STEP1
#define QM_PP_PARENS ()
#define QM_PP_EXPAND(...) QM_PP_EXPAND3(QM_PP_EXPAND3(QM_PP_EXPAND3(QM_PP_EXPAND3(__VA_ARGS__))))
#define QM_PP_EXPAND3(...) QM_PP_EXPAND2(QM_PP_EXPAND2(QM_PP_EXPAND2(QM_PP_EXPAND2(__VA_ARGS__))))
#define QM_PP_EXPAND2(...) QM_PP_EXPAND1(QM_PP_EXPAND1(QM_PP_EXPAND1(QM_PP_EXPAND1(__VA_ARGS__))))
#define QM_PP_EXPAND1(...) __VA_ARGS__

#define QM_PP_CAT(a, b) QM_PP_CAT_I(a, b)
#define QM_PP_CAT_I(a, b) a##b
// 1 for an argument in parentheses, else 0.
#define QM_PP_IS_TUPLE(x) QM_PP_IS_TUPLE_I(QM_PP_IS_TUPLE_PROBE x, 0, ~)
#define QM_PP_IS_TUPLE_I(...) QM_PP_SECOND(__VA_ARGS__)
#define QM_PP_IS_TUPLE_PROBE(...) ~, 1
#define QM_PP_SECOND(a, b, ...) b
// The number of elements of a tuple of one or two.
#define QM_PP_TUPLE_SIZE(...) QM_PP_TUPLE_SIZE_I(__VA_ARGS__, 2, 1, ~)
#define QM_PP_TUPLE_SIZE_I(a, b, n, ...) n

// One entry of a description (see above).
#define QM_RECORD_ENTRY(entry) QM_PP_CAT(QM_RECORD_ENTRY_, QM_PP_IS_TUPLE(entry))(entry)
#define QM_RECORD_ENTRY_0(member) visit(#member, record.member);
#define QM_RECORD_ENTRY_1(tuple) QM_PP_CAT(QM_RECORD_TUPLE_, QM_PP_TUPLE_SIZE tuple) tuple
#define QM_RECORD_TUPLE_2(key, member) visit(#key, record.member);
#define QM_RECORD_TUPLE_1(Part) VisitFields(visit, ::Engine::Json::AsPart<Part>(record));

// Only Type matches: a record derived from a described one has a description
// of its own rather than being mapped as its base.
#define QM_RECORD_DESCRIPTION(Type, ...)                                                                               \
    template <typename Visit, typename Record>                                                                         \
    requires std::same_as<std::remove_const_t<Record>, Type>                                                           \
    void VisitFields([[maybe_unused]] const Visit& visit, [[maybe_unused]] Record& record)                             \
    {                                                                                                                  \
        QM_PP_FOR_EACH(QM_RECORD_ENTRY, __VA_ARGS__)                                                                   \
    }

// The description and both mappings, for a record declared with QM_RECORD;
// the .cpp includes Json/JsonRecord.h and Json/OrderedRecord.h.
#define QM_RECORD_FIELDS(Type, ...)                                                                                    \
    QM_RECORD_DESCRIPTION(Type, __VA_ARGS__) QM_JSON_MAPPING(Type) QM_ORDERED_MAPPING(Type)
