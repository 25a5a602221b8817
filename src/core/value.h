#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"

namespace jade {

class Value;
class Row;
class Function;
using ValueList = std::vector<Value>;

template <class T>
Value toValue(const T& value);
template <class T>
T fromValue(const Value& value);

/// Whatever really varies: table cells, dialog parameters, and all that crosses to and from scripts. Lists, rows and
/// records are shared between copies. Reading one as something that it is not throws.
class Value {
public:
    enum class Kind : uint8_t { Null, Bool, Int, UInt, Real, Text, List, Row, Object, Record, Function };

    Value() = default;
    Value(std::nullptr_t) {}
    template <class T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, int> = 0>
    Value(T number) {
        if constexpr (std::is_same_v<T, bool>) {
            kind_ = Kind::Bool, integer_ = number;
        } else if constexpr (std::is_floating_point_v<T>) {
            kind_ = Kind::Real, real_ = number;
        } else {
            kind_ = std::is_same_v<T, uint64_t> ? Kind::UInt : Kind::Int, integer_ = static_cast<int64_t>(number);
        }
    }
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(ValueList list);
    /// Of the kind `Row`, `Function` or `Object`, whichever it is; null for a null reference or a dead handle.
    Value(const Object* object);
    template <class T>
    Value(const Ref<T>& ref) : Value(ref.object()) {}
    template <class T>
    Value(const Handle<T>& handle) : Value(handle.object()) {}

    /// Boxes a copy of a plain value, such as a wire record or a vector.
    template <class T>
    static Value record(T value) {
        return Value(Kind::Record, make<Box<T>>(std::move(value)));
    }
    /// A list of these: `Value::list(id, "name", item)`.
    template <class... Items>
    static Value list(const Items&... items);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isInteger() const { return kind_ == Kind::Int || kind_ == Kind::UInt; }
    bool isNumber() const { return isInteger() || kind_ == Kind::Real; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    /// As scripts see it: all but null and false.
    bool truthy() const { return kind_ == Kind::Bool ? integer_ != 0 : !isNull(); }

    /// As any type that `fromValue` knows: `value.as<int>()`, `value.as<Ref<ItemInfo>>()`.
    template <class T>
    T as() const {
        return fromValue<T>(*this);
    }
    bool asBool() const;
    /// Also takes a real that is a whole number.
    int64_t asInteger() const;
    double asReal() const;
    const std::string& asText() const;
    /// An empty row passes for an empty list, since scripts cannot tell them apart.
    const ValueList& asList() const;
    /// An element of a list; throws when there is none.
    const Value& at(size_t index) const;

    /// The object when it is a `T`, else null.
    template <class T>
    Ref<T> objectIf() const {
        return dynamic_cast<T*>(held_.object());
    }
    /// The boxed record when it is a `T`, else null.
    template <class T>
    T* recordIf() const {
        return recordType() == typeid(T) ? static_cast<T*>(recordData()) : nullptr;
    }
    /// `void` unless this is a record.
    const std::type_info& recordType() const;
    void* recordData() const;

    /// For logs and formatting. Null is the empty text.
    std::string toString() const;
    /// Numbers, texts and lists compare by value, all else by identity.
    bool operator==(const Value& other) const;

    [[noreturn]] void throwNot(const std::type_info& wanted) const;

private:
    struct BoxBase : Object {
        BoxBase(const std::type_info& type, void* data) : type(type), data(data) {}
        const std::type_info& type;
        void* data;
    };
    template <class T>
    struct Box final : BoxBase {
        explicit Box(T boxed) : BoxBase(typeid(T), &value), value(std::move(boxed)) {}
        T value;
    };

    Value(Kind kind, const RefBase& held) : kind_(kind), held_(held) {}

    Kind kind_ = Kind::Null;
    union {
        int64_t integer_ = 0;
        double real_;
    };
    std::string text_;
    RefBase held_;
};

/// Values by name, in insertion order: a database row, a JSON object, a script's table.
class Row final : public Object {
public:
    using Entry = std::pair<std::string, Value>;

    /// `Row::of({{"id", 1}, {"name", "剑"}})`
    static Ref<Row> of(std::initializer_list<Entry> entries);

    Row();
    Row(const Row& other);
    ~Row() override;

    /// Null when the name is missing.
    const Value* find(std::string_view name) const;
    /// A null value when the name is missing.
    const Value& get(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    void set(std::string name, Value value);
    void erase(std::string_view name);

    size_t size() const;
    bool empty() const { return size() == 0; }
    const Entry* begin() const;
    const Entry* end() const { return begin() + size(); }

private:
    struct Entries;
    std::unique_ptr<Entries> entries_;
};

/// Something that can be called with values: a script's function, as the rest of the client sees it.
class Function : public Object {
public:
    virtual ValueList invoke(const ValueList& arguments) = 0;
    /// Two objects may stand for one function.
    virtual bool sameAs(const Function& other) const { return this == &other; }

    /// Gives the first result, or null.
    template <class... Args>
    Value call(const Args&... args) {
        const ValueList results = invoke({toValue(args)...});
        return results.empty() ? Value() : results.front();
    }
};

/// Specialise with static `to` and `from` to let another type cross as something other than a boxed record.
template <class T, class = void>
struct ValueTraits {
    static Value to(const T& value) { return Value::record(value); }
    static T from(const Value& value) {
        const T* record = value.recordIf<T>();
        if (!record) value.throwNot(typeid(T));
        return *record;
    }
};

template <class T>
Value toValue(const T& value) {
    if constexpr (std::is_convertible_v<const T&, Value>) {
        return value;
    } else if constexpr (std::is_convertible_v<const T*, const Object*>) {
        return &value;
    } else {
        return ValueTraits<T>::to(value);
    }
}

template <class T>
T fromValue(const Value& value) {
    if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.asBool();
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value.asReal());
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(value.asInteger());
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return value.asText();
    } else {
        return ValueTraits<T>::from(value);
    }
}

template <class... Items>
Value Value::list(const Items&... items) {
    return ValueList{toValue(items)...};
}

template <class T>
struct ValueTraits<T*> {
    static T* from(const Value& value) {
        T* object = value.objectIf<T>().get();
        if (!object && !value.isNull()) value.throwNot(typeid(T));
        return object;
    }
};

template <class T>
struct ValueTraits<Ref<T>> : ValueTraits<T*> {};

template <class T>
struct ValueTraits<Handle<T>> : ValueTraits<T*> {};

template <class T>
struct ValueTraits<std::optional<T>> {
    static Value to(const std::optional<T>& value) { return value ? toValue(*value) : Value(); }
    static std::optional<T> from(const Value& value) {
        if (value.isNull()) return std::nullopt;
        return fromValue<T>(value);
    }
};

/// Null passes for an empty list.
template <class T>
struct ValueTraits<std::vector<T>> {
    static Value to(const std::vector<T>& items) {
        ValueList list;
        for (const T& item : items) list.push_back(toValue(item));
        return list;
    }
    static std::vector<T> from(const Value& value) {
        std::vector<T> items;
        if (value.isNull()) return items;
        for (const Value& item : value.asList()) items.push_back(fromValue<T>(item));
        return items;
    }
};

template <class T, size_t N>
struct ValueTraits<std::array<T, N>> {
    static Value to(const std::array<T, N>& items) { return toValue(std::vector<T>(items.begin(), items.end())); }
    static std::array<T, N> from(const Value& value) {
        std::array<T, N> items{};
        for (size_t i = 0; i < N; ++i) items[i] = fromValue<T>(value.at(i));
        return items;
    }
};

/// A script's function becomes a callback that holds it. Scripts do not see the client's callbacks.
template <class R, class... Args>
struct ValueTraits<Callback<R(Args...)>> {
    static Value to(const Callback<R(Args...)>&) { return {}; }
    static Callback<R(Args...)> from(const Value& value) {
        const auto function = fromValue<Ref<Function>>(value);
        if (!function) return {};
        return unowned([function](Args... args) {
            [[maybe_unused]] const Value result = function->call(args...);
            if constexpr (!std::is_void_v<R>) return result.isNull() ? R() : fromValue<R>(result);
        });
    }
};

}  // namespace jade
