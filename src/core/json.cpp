/*
 * Converts between JSON text and Value trees, with an ordered_json tree as the step between.
 * parseJson limits the nesting while it parses, so valueOf can recurse without a check of its own,
 * whereas jsonOf counts its depth as it walks.
 */
#include "core/json.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace jade {
namespace {

using Json = nlohmann::ordered_json;

/// Both conversions recurse, so a hostile reply or a table that holds itself must not go on for ever.
void checkDepth(int depth) {
    // Depth 64 passes and 65 throws.
    constexpr int MAX_DEPTH = 64;
    if (depth > MAX_DEPTH) throw Error("JSON is nested more than {} levels deep", MAX_DEPTH);
}

Value valueOf(const Json& json) {
    if (json.is_object()) {
        const auto row = make<Row>();
        for (const auto& member : json.items()) row->set(member.key(), valueOf(member.value()));
        return row;
    }
    if (json.is_array()) {
        ValueList list;
        for (const Json& element : json) list.push_back(valueOf(element));
        return list;
    }
    // Must come before the is_number_integer test, which holds for unsigned numbers too:
    // 9223372036854775808 would turn negative as an int64_t. A small one such as 5 falls through
    // and becomes an int64_t.
    if (json.is_number_unsigned() && json.get<uint64_t>() > uint64_t{std::numeric_limits<int64_t>::max()}) {
        return json.get<uint64_t>();
    }
    if (json.is_number_integer()) return json.get<int64_t>();
    if (json.is_number_float()) return json.get<double>();
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    return {};
}

Json jsonOf(const Value& value, int depth) {
    checkDepth(depth);
    switch (value.kind()) {
        case Value::Kind::Null: return nullptr;
        case Value::Kind::Bool: return value.asBool();
        case Value::Kind::Int: return value.asInteger();
        case Value::Kind::UInt: return value.as<uint64_t>();
        // JSON has no NaN or infinity; the library writes them as null.
        case Value::Kind::Real: return value.asReal();
        case Value::Kind::Text: return value.asText();
        case Value::Kind::List: {
            Json array = Json::array();
            for (const Value& element : value.asList()) array.push_back(jsonOf(element, depth + 1));
            return array;
        }
        case Value::Kind::Row: {
            // Made an object at once, because a default Json is null and an empty row would then
            // be written as null, not {}.
            Json object = Json::object();
            for (const auto& [name, member] : *value.objectIf<Row>()) object[name] = jsonOf(member, depth + 1);
            return object;
        }
        default: throw Error("JSON cannot hold a {}", value.toString());
    }
}

}  // namespace

Value parseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // An Error thrown here still leaves parse: allow_exceptions=false silences only the
        // parser's own errors.
        checkDepth(depth);
        return true;
    };
    const Json json = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
    if (json.is_discarded()) throw Error("the text is not valid JSON");
    return valueOf(json);
}

std::string toJson(const Value& value) {
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw.
    return jsonOf(value, 0).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace jade
