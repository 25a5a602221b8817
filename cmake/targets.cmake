# Sources are found by folder. Layers are object libraries, so that files which only register themselves
# (script bindings, layout tags) are always linked.

set(JADE_PRECOMPILED
    <algorithm> <array> <cmath> <cstdint> <cstring> <deque> <functional> <limits> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <tuple> <typeinfo> <unordered_map> <unordered_set> <utility> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h>)

file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE ${JADE_PRECOMPILED})

# jade_sources(VARIABLE FOLDER...): every source file below the folders, except the game's main.
function(jade_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# jade_layer(NAME FOLDER...): sets JADE_LINK_<NAME> to this layer and all declared before it.
macro(jade_layer name)
    jade_sources(layer_sources ${ARGN})
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp ${layer_sources})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    list(APPEND JADE_LAYERS ${name})
    set(JADE_LINK_${name} ${JADE_LAYERS} ${JADE_LIBRARIES})
endmacro()

# jade_program(NAME LAYER SOURCE...)
function(jade_program name layer)
    add_executable(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PRIVATE ${JADE_LINK_${layer}})
endfunction()
