#pragma once

#include <string_view>
#include <vector>

#include "engine/data/xml.h"
#include "widgets/pivot.h"

namespace jade {

/// The words of an attribute; none when it is absent.
std::vector<std::string_view> readWords(const XmlNode& xml, std::string_view name);
/// One word of an attribute as a number. Throws with file and line when it is none.
float toNumber(const XmlNode& xml, std::string_view word);
/// "center", "top-left" and so on.
Pivot readPivot(const XmlNode& xml, std::string_view name, Pivot fallback);

}  // namespace jade
