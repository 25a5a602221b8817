#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace jade {

/// A small constant table, searched by key and walked in the order in which it was written.
template <class Key, class Mapped, size_t N>
struct ConstMap {
    using mapped_type = Mapped;

    std::array<std::pair<Key, Mapped>, N> entries;

    /// Null for a key that is not in the table.
    constexpr const Mapped* find(const Key& key) const {
        for (const auto& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    constexpr bool contains(const Key& key) const { return find(key) != nullptr; }
    constexpr const Mapped& at(const Key& key) const {
        if (const Mapped* found = find(key)) return *found;
        throw std::out_of_range("no such key in a table of constants");
    }

    constexpr size_t size() const { return N; }
    constexpr auto begin() const { return entries.begin(); }
    constexpr auto end() const { return entries.end(); }

    template <class NewKey = Mapped>
    constexpr ConstMap<NewKey, Key, N> inverted() const {
        ConstMap<NewKey, Key, N> result{};
        for (size_t i = 0; i < N; ++i) result.entries[i] = {entries[i].second, entries[i].first};
        return result;
    }
};

template <class Key, class Mapped, size_t N>
constexpr ConstMap<Key, Mapped, N> constMap(const std::pair<Key, Mapped> (&entries)[N]) {
    return {std::to_array(entries)};
}

}  // namespace jade
