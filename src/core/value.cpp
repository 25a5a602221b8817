/*
 * Implements the variant that carries script and table data, and the ordered name-to-value row. A
 * Value keeps numbers and texts in itself, while a list or record sits in a reference-counted box
 * in held_, so copies of the Value share it. The kind_ tag decides which storage is meaningful;
 * the readers check it first and end in throwNot on a mismatch. Row passes its work to a hash map
 * that remembers insertion order, and its entries are Values again, so data can nest.
 */
#include "core/value.h"

#include <tsl/ordered_map.h>

#include <cmath>

#include "engine/base/log.h"

namespace jade {
namespace {

// Takes a view, so that a lookup by string_view hashes without building a std::string. It needs
// the transparent std::equal_to<> beside it in Row::Entries.
struct TextHash {
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// Tells whether the cast to int64_t is exact. The range is half open because -2^63 fits and 2^63
// does not. NaN and the infinities fail the range test, so they never reach the cast, which would
// be undefined for them.
bool isWhole(double real) {
    constexpr double LIMIT = 0x1p63;
    return real >= -LIMIT && real < LIMIT && real == std::floor(real);
}

}  // namespace

Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}

Value::Value(std::string_view text) : Value(std::string(text)) {}

Value::Value(const char* text) : Value(std::string(text)) {}

Value::Value(ValueList list) : Value(Kind::List, make<Box<ValueList>>(std::move(list))) {}

// Row and Function are Objects too, so they are tested before the general case. A null pointer
// fails every test and leaves kind_ at Null.
Value::Value(const Object* object) : held_(object) {
    if (dynamic_cast<const Row*>(object)) {
        kind_ = Kind::Row;
    } else if (dynamic_cast<const Function*>(object)) {
        kind_ = Kind::Function;
    } else if (object) {
        kind_ = Kind::Object;
    }
}

bool Value::asBool() const {
    if (kind_ != Kind::Bool) throwNot(typeid(bool));
    return integer_ != 0;
}

// A UInt comes back as its bit pattern: 2^64-1 is stored as -1 and returned as -1, and a cast to
// uint64_t restores it. The real 3.0 gives 3, while 3.5 throws.
int64_t Value::asInteger() const {
    if (isInteger()) return integer_;
    if (kind_ != Kind::Real || !isWhole(real_)) throwNot(typeid(int64_t));
    return static_cast<int64_t>(real_);
}

double Value::asReal() const {
    switch (kind_) {
        case Kind::Real: return real_;
        case Kind::Int: return static_cast<double>(integer_);
        // Goes back to unsigned first; otherwise 2^64-1 would turn into -1.0.
        case Kind::UInt: return static_cast<double>(static_cast<uint64_t>(integer_));
        default: throwNot(typeid(double));
    }
}

const std::string& Value::asText() const {
    if (!isText()) throwNot(typeid(std::string));
    return text_;
}

const ValueList& Value::asList() const {
    // Static because the function returns a reference, which must outlive the call.
    static const ValueList EMPTY;
    if (isList()) return static_cast<Box<ValueList>*>(held_.object())->value;
    if (kind_ != Kind::Row || !objectIf<Row>()->empty()) throwNot(typeid(ValueList));
    return EMPTY;
}

const Value& Value::at(size_t index) const {
    const ValueList& items = asList();
    if (index >= items.size()) throw Error("a list of {} values has no element {}", items.size(), index);
    return items[index];
}

const std::type_info& Value::recordType() const {
    return kind_ == Kind::Record ? static_cast<BoxBase*>(held_.object())->type : typeid(void);
}

void* Value::recordData() const {
    return kind_ == Kind::Record ? static_cast<BoxBase*>(held_.object())->data : nullptr;
}

std::string Value::toString() const {
    switch (kind_) {
        case Kind::Null: return "";
        case Kind::Bool: return integer_ ? "True" : "False";
        case Kind::Int: return std::to_string(integer_);
        case Kind::UInt: return std::to_string(static_cast<uint64_t>(integer_));
        case Kind::Real: return fmt::format("{}", real_);
        case Kind::Text: return text_;
        case Kind::List: return fmt::format("list of {}", asList().size());
        case Kind::Record: return typeName(recordType());
        // Rows, objects and functions show their dynamic type, which typeid finds through the
        // reference.
        default: const Object& object = *held_.object(); return typeName(typeid(object));
    }
}

bool Value::operator==(const Value& other) const {
    // Integers are compared before the general number case, since as doubles 2^53 and 2^53+1 would
    // be equal. An integer against a real does go through double, so 1 equals 1.0.
    if (isInteger() && other.isInteger()) return integer_ == other.integer_;
    if (isNumber() && other.isNumber()) return asReal() == other.asReal();
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Bool: return integer_ == other.integer_;
        case Kind::Text: return text_ == other.text_;
        case Kind::List: return asList() == other.asList();
        case Kind::Function: return objectIf<Function>()->sameAs(*other.objectIf<Function>());
        default: return held_ == other.held_;
    }
}

// Null is named because its toString() is empty, and a text is reported only as "text", so its
// content stays out of the message. Other values show themselves, as in "expected text, got 5".
void Value::throwNot(const std::type_info& wanted) const {
    const std::string name = wanted == typeid(std::string) ? "text"
                             : wanted == typeid(ValueList) ? "a list"
                             : wanted == typeid(int64_t)   ? "an integer"
                                                           : typeName(wanted);
    throw Error("expected {}, got {}", name, isNull() ? "null" : isText() ? "text" : toString());
}

// Defined here so that the header does not need the map library. The std::vector as last argument
// keeps the entries contiguous, which begin() and end() rely on to hand out plain pointers.
struct Row::Entries {
    tsl::ordered_map<std::string, Value, TextHash, std::equal_to<>, std::allocator<Entry>, std::vector<Entry>> map;
};

Ref<Row> Row::of(std::initializer_list<Entry> entries) {
    Ref<Row> row = make<Row>();
    // A name given twice keeps its first position and takes the later value.
    for (const Entry& entry : entries) row->set(entry.first, entry.second);
    return row;
}

Row::Row() : entries_(std::make_unique<Entries>()) {}

// Copies the map, so adding or replacing entries in one row leaves the other alone. Lists and
// nested rows inside the values are still shared.
Row::Row(const Row& other) : Object(other), entries_(std::make_unique<Entries>(*other.entries_)) {}

// Must stand after Entries is complete, because the unique_ptr deletes it here.
Row::~Row() = default;

// The pointer leads into the map's own storage, so it must not be kept across a set() or erase()
// on this row.
const Value* Row::find(std::string_view name) const {
    const auto found = entries_->map.find(name);
    return found == entries_->map.end() ? nullptr : &found->second;
}

const Value& Row::get(std::string_view name) const {
    static const Value MISSING{};
    const Value* found = find(name);
    return found ? *found : MISSING;
}

// Replacing the value of an existing name keeps its place in the order; a new name goes to the
// end.
void Row::set(std::string name, Value value) {
    entries_->map.insert_or_assign(std::move(name), std::move(value));
}

void Row::erase(std::string_view name) {
    entries_->map.erase(name);
}

size_t Row::size() const {
    return entries_->map.size();
}

// Adding or erasing entries can move the storage, so a loop over a row must not change it.
const Row::Entry* Row::begin() const {
    return entries_->map.data();
}

}  // namespace jade
