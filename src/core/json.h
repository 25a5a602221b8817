#pragma once

#include <string>
#include <string_view>

#include "core/value.h"

namespace jade {

/// An object becomes a `Row` in the order of its members, and an array a list. Throws for a text that is not JSON
/// or is nested absurdly deep.
Value parseJson(std::string_view text);

/// On one line, without blanks. Throws for a value that JSON cannot hold, such as an object or a function.
std::string toJson(const Value& value);

/// A list in the form in which the channel SDKs expect one: {"target":[...]}.
inline std::string Serialization(ValueList target) {
    return toJson(Row::of({{"target", std::move(target)}}));
}

}  // namespace jade
