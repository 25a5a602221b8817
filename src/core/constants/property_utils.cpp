/*
 * Translates between attribute types and display names through one list built from three groups,
 * and scales fight power.
 */
#include "core/constants/property_utils.h"

#include <utility>
#include <vector>

#include "core/constants/property_strings.h"
#include "core/numbers.h"

namespace jade::PropertyUtils {
namespace {

using NamedTypes = std::vector<std::pair<int, const char*>>;

template <size_t N>
void addGroup(NamedTypes& named, const std::array<int, N>& types, const std::array<const char*, N>& names) {
    // Both arrays share N, so unequal lengths fail to compile; a wrong order does not, and would
    // misname types.
    for (size_t i = 0; i < N; ++i) named.emplace_back(types[i], names[i]);
}

const NamedTypes& namedTypes() {
    // Built once, on the first call; later calls reuse it.
    static const NamedTypes named = [] {
        NamedTypes all;
        addGroup(all, PROPERTY_TWO, PropertyStrings::PROPERTY_TWO);
        addGroup(all, PROPERTY_THREE, PropertyStrings::PROPERTY_THREE);
        addGroup(all, PROPERTY_FOUR, PropertyStrings::PROPERTY_FOUR);
        return all;
    }();
    return named;
}

}  // namespace

std::string property(int64_t type) {
    for (const auto& [candidate, name] : namedTypes()) {
        if (candidate == type) return name;
    }
    return {};
}

std::optional<int> property(std::string_view name) {
    // Compares characters, because name is a string_view; the first match wins.
    for (const auto& [type, candidate] : namedTypes()) {
        if (candidate == name) return type;
    }
    return std::nullopt;
}

std::string formatPropName(int type) {
    return "【" + property(type) + "】";
}

// Scale becomes a float before the division: 7 / 2 gives 3.5, then 3.
uint32_t getUInt(float value, int scale) {
    return truncateTo<uint32_t>(value / static_cast<float>(scale));
}

}  // namespace jade::PropertyUtils
