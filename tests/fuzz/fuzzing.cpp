#include "fuzz/fuzzing.h"

#include <algorithm>

#include "engine/base/log.h"

namespace jade::fuzz {
namespace {

/// What the game does by design with input that makes no sense, and reports as a fault.
constexpr std::string_view EXPECTED_FAULTS[] = {
    "ByteArray: cannot read",                 // a read past a packet's end
    "is not a number in the expected range",  // a text field that should hold a number
    "array::at: __n",                         // an index from outside, through at()
    "vector::_M_range_check: __n",
};

}  // namespace

const std::vector<const Target*>& targets() {
    static const std::vector<const Target*> all{&COMMANDS, &FRAMING, &MARKUP, &WEB_REPLIES, &BUNDLES};
    return all;
}

bool isExpected(std::string_view fault) {
    return std::any_of(std::begin(EXPECTED_FAULTS), std::end(EXPECTED_FAULTS),
                       [fault](std::string_view expected) { return fault.find(expected) != std::string_view::npos; });
}

std::vector<std::string> unexpectedFaults() {
    std::vector<std::string> faults = takeFaults();
    std::erase_if(faults, isExpected);
    return faults;
}

}  // namespace jade::fuzz
