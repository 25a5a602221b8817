/*
 * Keeps the process-wide list of bindings and works out which members a class offers to scripts.
 * LuaRegistration adds an entry with a describe function, which runs only when membersOf first
 * needs those members. The lists returned hold pointers into the entries, so neither entries nor
 * their members may move once handed out.
 */
#include "core/lua/lua_registry.h"

#include <cxxabi.h>

#include <deque>

#include "engine/base/log.h"

namespace jade {
namespace {

struct Binding {
    void appendTo(lua::MemberList& list) {
        if (members.empty()) members = describe();
        for (const LuaMember& member : members) list.push_back(&member);
    }

    std::string_view name;
    const std::type_info& type;
    LuaRegistration::Members (*describe)();
    LuaRegistration::Members members;
};

// Being a local static, the list exists before the first registration, in whatever order global
// objects are constructed. A deque keeps its elements in place as it grows at the end.
std::deque<Binding>& bindings() {
    static std::deque<Binding> all;
    return all;
}

/// The class and its bases, nearest first. They are read from the compiler's own type information, so that a binding
/// need not repeat them and an unbound subclass passes for its nearest bound base.
std::vector<const std::type_info*> lineageOf(const std::type_info& type) {
    std::vector<const std::type_info*> lineage{&type};
    // The vector grows during the walk, hence the index instead of iterators. If D has bases B and
    // C, and B has base A, the order is D, B, C, A.
    for (size_t i = 0; i < lineage.size(); ++i) {
        if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(lineage[i])) {
            lineage.push_back(single->__base_type);
        } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(lineage[i])) {
            const abi::__base_class_type_info* bases = multiple->__base_info;
            for (const auto& base : std::span(bases, multiple->__base_count)) lineage.push_back(base.__base_type);
        }
    }
    return lineage;
}

}  // namespace

LuaRegistration::LuaRegistration(const char* name, const std::type_info& type, Members (*describe)()) {
    bindings().push_back({name, type, describe});
}

void LuaType::constant(const char* name, Value value) {
    members.push_back({.name = name, .values = {std::move(value)}});
}

void LuaType::variadic(const char* name, size_t arity, Value (*function)(std::span<const Value>)) {
    const auto thunk = [](const LuaCall& call, std::span<const Value> args) {
        return call.stored<decltype(function)>()(args);
    };
    addFunction(name, {thunk, arity, &function, sizeof(function)});
}

LuaMember& LuaType::addFunction(const char* name, const LuaCall& call) {
    return members.emplace_back(LuaMember{.name = name, .call = call});
}

LuaMember& LuaType::addVariable(const char* name, const LuaCall& get, const LuaCall& set) {
    return members.emplace_back(LuaMember{.name = name, .get = get, .set = set});
}

bool isOfClass(const Object& object, std::string_view className) {
    for (const std::type_info* type : lineageOf(typeid(object))) {
        if (typeName(*type) == className) return true;
    }
    return false;
}

lua::MemberList lua::membersOf(std::string_view name) {
    MemberList list;
    for (Binding& binding : bindings()) {
        if (binding.name != name) continue;
        // A typed entry is answered through its type, which brings in the bases. Entries of type
        // void have only a name, and those that share it are joined into one list.
        if (binding.type != typeid(void)) return membersOf(binding.type);
        binding.appendTo(list);
    }
    return list;
}

lua::MemberList lua::membersOf(const std::type_info& type) {
    MemberList list;
    for (const std::type_info* ancestor : lineageOf(type)) {
        for (Binding& binding : bindings()) {
            if (binding.type == *ancestor) binding.appendTo(list);
        }
    }
    return list;
}

}  // namespace jade
