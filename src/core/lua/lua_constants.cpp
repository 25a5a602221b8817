/*
 * Binds many constants at once, pairing each trimmed name with the value at the same position.
 */
#include "core/lua/lua_constants.h"

#include "core/text/text.h"

namespace jade {

void lua::addConstants(LuaType& type, std::string_view names, const ValueList& values) {
    size_t index = 0;
    for (const std::string& name : split(names, ',')) type.constant(trim(name).c_str(), values.at(index++));
}

}  // namespace jade
