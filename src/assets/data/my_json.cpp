/*
 * Reads values out of a row and converts them to the type that the caller asks for. The getters
 * other than Get() rest on GetLong(), GetDouble() or GetString(), and these, like Get(), look the
 * key up through find(), so a null row, a missing key and a null value are treated alike. Add() is
 * the one function that changes a row.
 */
#include "assets/data/my_json.h"

#include "core/numbers.h"
#include "core/text/text.h"
#include "engine/base/log.h"

namespace jade::MyJson {
namespace {

/// Null for a missing or null value.
const Value* find(const Ref<Row>& row, std::string_view key) {
    const Value* value = row ? row->find(key) : nullptr;
    return value && !value->isNull() ? value : nullptr;
}

template <class Number>
Number parse(const std::string& text, std::string_view key) {
    // The key goes into the message because the text alone would not show which column is wrong.
    if (const auto number = tryParseNumber<Number>(text)) return *number;
    throw Error("\"{}\" holds \"{}\", which is not a number", key, text);
}

}  // namespace

int64_t GetLong(const Ref<Row>& row, std::string_view key) {
    const Value* value = find(row, key);
    if (!value) return 0;
    switch (value->kind()) {
        case Value::Kind::Bool: return value->asBool();
        case Value::Kind::Real: return roundTo<int64_t>(value->asReal());
        case Value::Kind::Text: return parse<int64_t>(value->asText(), key);
        // Nulls were sorted out by find(), so an integer is what remains.
        default: return value->asInteger();
    }
}

// A negative number wraps around: -1 becomes 18446744073709551615.
uint64_t GetULong(const Ref<Row>& row, std::string_view key) {
    return static_cast<uint64_t>(GetLong(row, key));
}

// Does not fail on a number that is too large: 4294967301, which is 2^32 + 5, reads as 5.
int32_t GetInt(const Ref<Row>& row, std::string_view key) {
    return static_cast<int32_t>(GetLong(row, key));
}

uint32_t GetUInt(const Ref<Row>& row, std::string_view key) {
    return static_cast<uint32_t>(GetLong(row, key));
}

// Keeps 16 bits, so 65537 reads as 1 and -1 as 65535.
uint16_t GetUShort(const Ref<Row>& row, std::string_view key) {
    return static_cast<uint16_t>(GetLong(row, key));
}

double GetDouble(const Ref<Row>& row, std::string_view key) {
    const Value* value = find(row, key);
    if (!value) return 0;
    switch (value->kind()) {
        case Value::Kind::Bool: return value->asBool();
        case Value::Kind::Text: return parse<double>(value->asText(), key);
        default: return value->asReal();
    }
}

// A float holds whole numbers exactly only up to 2^24, so 16777217 reads as 16777216; use
// GetDouble() for larger ones.
float GetFloat(const Ref<Row>& row, std::string_view key) {
    return static_cast<float>(GetDouble(row, key));
}

std::string GetString(const Ref<Row>& row, std::string_view key) {
    const Value* value = find(row, key);
    if (!value) return {};
    return value->isText() ? trim(value->asText()) : toText(*value);
}

Ref<Row> Get(const Ref<Row>& row, std::string_view key) {
    const Value* value = find(row, key);
    return value ? value->as<Ref<Row>>() : nullptr;
}

// Asks for the key alone, so a key that holds null counts, although the getters treat it as
// missing.
bool Contains(const Ref<Row>& row, std::string_view key) {
    return row && row->contains(key);
}

// Unlike the getters it needs a row that is not null. The test for the key comes before the moves,
// as the message still uses the key.
void Add(const Ref<Row>& row, std::string key, Value value) {
    if (row->contains(key)) throw Error("the key \"{}\" occurs twice", key);
    row->set(std::move(key), std::move(value));
}

}  // namespace jade::MyJson
