#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The entries of the fuzzers in fuzz/, which the replay test of this folder shares.

namespace jade::fuzz {

/// What a fuzzer drives. `start` runs once in a process, `feed` for each input; the game's state carries over from
/// one input to the next, as it does in a client that is played. `feed` gives the faults of that input that bad
/// input does not explain: a fuzzer stops on them, and the replay fails.
struct Target {
    const char* name;
    void (*start)();
    std::vector<std::string> (*feed)(std::span<const uint8_t> input);
};

/// Packets of every registered command, with the input as their bodies, to a client that stands on the map.
extern const Target COMMANDS;
/// The input as the byte stream of a game connection.
extern const Target FRAMING;
/// The input as a chat text from another player, through the markup, the emoticons and the links.
extern const Target MARKUP;
/// The input as a reply of the web service to each of its requests.
extern const Target WEB_REPLIES;
/// The input as a downloaded file: checked by the version list, unpacked, stored and loaded as a bundle.
extern const Target BUNDLES;

/// All of them, by name.
const std::vector<const Target*>& targets();

/// Whether a fault is what the game does with bad input by design: a read past a packet's end, say.
bool isExpected(std::string_view fault);
/// The faults since the last call that are not expected.
std::vector<std::string> unexpectedFaults();

/// Reads an input from its start; what is missing reads as zero.
class Input {
public:
    explicit Input(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool empty() const { return bytes_.empty(); }
    uint8_t byte() {
        const auto taken = take(1);
        return taken.empty() ? 0 : taken[0];
    }
    uint16_t u16() {
        const uint8_t low = byte();
        return static_cast<uint16_t>(low | byte() << 8);
    }
    std::span<const uint8_t> take(size_t count) {
        const auto taken = bytes_.first(std::min(count, bytes_.size()));
        bytes_ = bytes_.subspan(taken.size());
        return taken;
    }
    std::string rest() {
        const auto taken = take(bytes_.size());
        return {taken.begin(), taken.end()};
    }

private:
    std::span<const uint8_t> bytes_;
};

}  // namespace jade::fuzz
