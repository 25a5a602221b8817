#pragma once

#include <gtest/gtest.h>

#include <string_view>

namespace jade::test {

/// Whether a log line of this test case holds `text`.
testing::AssertionResult logged(std::string_view text);
/// Whether a fault since the last call holds `text`; takes those faults. A case that leaves a fault untaken fails.
testing::AssertionResult faulted(std::string_view text);

void startRecordingLog();

}  // namespace jade::test
