#pragma once

#include <string>

namespace jade {

/// Four sparks of this effect gather from the lower right of the screen, and end in a flash. It plays by itself.
void yuanBaoEffect(const std::string& effectID);

}  // namespace jade
