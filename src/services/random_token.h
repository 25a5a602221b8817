#pragma once

#include <string>

namespace jade {

/// 32 hexadecimal digits that cannot be guessed.
std::string randomToken();

}  // namespace jade
