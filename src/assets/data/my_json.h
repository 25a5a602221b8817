#pragma once

#include "core/value.h"

/// Typed reads of a database row or a JSON object. Rows leave out empty texts and zero integers, so a null row and a
/// missing key both read as 0, "" or null. A value that cannot be converted throws.
namespace jade::MyJson {

/// A real goes to the nearest integer, halves to the even one; a text is parsed. The narrower forms keep the low bits.
int64_t GetLong(const Ref<Row>& row, std::string_view key);
uint64_t GetULong(const Ref<Row>& row, std::string_view key);
int32_t GetInt(const Ref<Row>& row, std::string_view key);
uint32_t GetUInt(const Ref<Row>& row, std::string_view key);
uint16_t GetUShort(const Ref<Row>& row, std::string_view key);

double GetDouble(const Ref<Row>& row, std::string_view key);
float GetFloat(const Ref<Row>& row, std::string_view key);

/// The value's text form, trimmed. An integer column that holds 0 reads as "", not "0".
std::string GetString(const Ref<Row>& row, std::string_view key);

/// A nested row.
Ref<Row> Get(const Ref<Row>& row, std::string_view key);

bool Contains(const Ref<Row>& row, std::string_view key);
/// Throws when the row has the key already.
void Add(const Ref<Row>& row, std::string key, Value value);

}  // namespace jade::MyJson
