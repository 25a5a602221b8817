#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/data/xml.h"
#include "engine/particles/particle_settings.h"

// The kinds of attribute that only object templates have. Values are `float`, `Vec3` or `Color`. Whatever is malformed
// throws an `Error` with file and line.

namespace jade {

/// Refuses any other attribute, which would be a slip of the pen that changes nothing.
void allowAttributes(const XmlNode& element, std::initializer_list<std::string_view> names);

int toLayer(const XmlNode& element, float number);
/// The mask of the layers that "layers" lists; all of them when it is absent.
uint32_t readLayers(const XmlNode& element);

/// "a" or "a~b".
template <class T>
Between<T> readBetween(const XmlNode& element, std::string_view name, Between<T> fallback);

/// "time:value time:value", or with semicolons between the keys. Empty when absent.
template <class T>
Curve<T> readCurve(const XmlNode& element, std::string_view name);

/// "x y z; x y z".
std::vector<Vec3> readPoints(const XmlNode& element, std::string_view name);

}  // namespace jade
