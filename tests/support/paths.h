#pragma once

#include <string>

namespace jade::test {

/// The checkout.
std::string sourceDir();
/// What the packer wrote; build the target `content` first.
std::string contentDir();
/// An empty folder for this test case, removed when the case ends.
std::string scratchDir();
void removeScratchDir();

}  // namespace jade::test
