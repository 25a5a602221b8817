// What every fuzzer of this folder is: one target of tests/support/fuzzing.h under libFuzzer.
//
//     JADE_FUZZER(COMMANDS)

#pragma once

#include <gtest/gtest.h>
#include <sanitizer/common_interface_defs.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/loop/clock.h"
#include "fuzz/fuzzing.h"
#include "support/paths.h"

namespace jade::fuzz {

/// Monday 2025-06-02, 04:00 UTC, as in the tests.
inline constexpr int64_t START_TIME_MS = 1'748'836'800'000;

inline void startFuzzer(const Target& target) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("TZ", "CST-8", true);
    Clock::setVirtual(START_TIME_MS);
    target.start();
    // As the game does, the process ends without static destructors, which would pull the scene from under the
    // threads that still run. libFuzzer has checked every input for leaks already.
    std::atexit([] {
        test::removeScratchDir();
        std::fflush(nullptr);
        _exit(EXIT_SUCCESS);
    });
}

/// A fault that bad input does not explain, or a failed expectation of a fake, ends the run as a crash would, and
/// libFuzzer keeps the input.
inline void feedFuzzer(const Target& target, const uint8_t* data, size_t size) {
    const testing::TestResult& expectations = testing::UnitTest::GetInstance()->ad_hoc_test_result();
    const int expected = expectations.total_part_count();
    std::vector<std::string> faults = target.feed({data, size});
    for (int i = expected; i < expectations.total_part_count(); ++i) {
        faults.emplace_back(expectations.GetTestPartResult(i).message());
    }
    if (faults.empty()) return;
    // Also to a file, since a fork's log goes with it.
    const char* path = std::getenv("JADE_FUZZ_FAULTS");
    FILE* file = path ? std::fopen(path, "a") : nullptr;
    for (const std::string& fault : faults) {
        __sanitizer_report_error_summary(("fault: " + fault).c_str());
        if (file) std::fprintf(file, "%s\n", fault.c_str());
    }
    if (file) std::fclose(file);
    std::abort();
}

}  // namespace jade::fuzz

#define JADE_FUZZER(TARGET)                                                   \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                      \
        jade::fuzz::startFuzzer(jade::fuzz::TARGET);                          \
        return 0;                                                             \
    }                                                                         \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        jade::fuzz::feedFuzzer(jade::fuzz::TARGET, data, size);               \
        return 0;                                                             \
    }
