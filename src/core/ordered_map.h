#pragma once

#include <tsl/ordered_map.h>

#include <vector>

namespace jade {

/// A hash map that is walked in insertion order. Change a value through `[]`, `at` or an iterator's `value()`.
template <class Key, class T>
using OrderedMap = tsl::ordered_map<Key, T, std::hash<Key>, std::equal_to<Key>, std::allocator<std::pair<Key, T>>,
                                    std::vector<std::pair<Key, T>>>;

}  // namespace jade
