/*
 * Wraps PCRE2 behind Pattern: the constructor compiles an expression once, and find() runs it from
 * a byte offset and copies the result into a PatternMatch. findAll() repeats find() from the end
 * of the previous match, and both replace() overloads build on findAll(). Bad expressions and
 * matching failures throw, while finding nothing is an ordinary result.
 */
#include "core/text/pattern.h"

#ifndef PCRE2_CODE_UNIT_WIDTH
// Must be set before pcre2.h is included, since it selects the 8-bit functions behind the plain
// names.
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
#include <pcre2.h>

#include <array>

#include "core/text/utf8.h"
#include "engine/base/log.h"

namespace jade {
namespace {

// The data pointer of an empty view may be null; PCRE2 then gets a valid address instead.
PCRE2_SPTR bytesOf(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string describe(int errorCode) {
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(errorCode, message.data(), message.size());
    return reinterpret_cast<const char*>(message.data());
}

}  // namespace

Pattern::Pattern(std::string_view expression) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    code_.reset(pcre2_compile(bytesOf(expression), expression.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF,
                              &errorCode, &errorOffset, nullptr),
                pcre2_code_free);
    if (!code_) {
        throw Error("bad pattern \"{}\" at byte {}: {}", expression, errorOffset, describe(errorCode));
    }
}

std::optional<PatternMatch> Pattern::find(std::string_view text, size_t from) const {
    // An offset equal to the size is allowed, because an empty match can still stand at the end.
    if (from > text.size()) return std::nullopt;
    const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
        pcre2_match_data_create_from_pattern(code_.get(), nullptr), pcre2_match_data_free);
    const int setGroups = pcre2_match(code_.get(), bytesOf(text), text.size(), from, 0, data.get(), nullptr);
    if (setGroups == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (setGroups < 0) throw Error("pattern matching failed: {}", describe(setGroups));

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    // One string for each group of the pattern, though setGroups stops after the last group that
    // matched: (a)|(b) on "a" gives 2 of 3, and groups[2] stays empty.
    PatternMatch match{bounds[0], bounds[1], std::vector<std::string>(pcre2_get_ovector_count(data.get()))};
    for (int group = 0; group < setGroups; ++group, bounds += 2) {
        if (bounds[0] != PCRE2_UNSET) match.groups[group] = text.substr(bounds[0], bounds[1] - bounds[0]);
    }
    return match;
}

std::vector<PatternMatch> Pattern::findAll(std::string_view text) const {
    std::vector<PatternMatch> matches;
    size_t from = 0;
    while (auto match = find(text, from)) {
        from = match->end;
        const bool empty = match->begin == match->end;
        matches.push_back(std::move(*match));
        if (!empty) continue;
        if (from == text.size()) break;
        // After an empty match the search must step over one character, or it would find the same
        // place forever. x* on "axb" matches at 0, 1 to 2, 2 and 3.
        Utf8::next(text, from);
    }
    return matches;
}

std::string Pattern::replace(std::string_view text, std::string_view replacement) const {
    return replace(text, [replacement](const PatternMatch&) { return std::string(replacement); });
}

std::string Pattern::replace(std::string_view text,
                             const std::function<std::string(const PatternMatch&)>& replacer) const {
    std::string result;
    size_t copied = 0;
    // Positions refer to the original text, so inserted text is never searched again.
    for (const PatternMatch& match : findAll(text)) {
        result += text.substr(copied, match.begin - copied);
        result += replacer(match);
        copied = match.end;
    }
    return result += text.substr(copied);
}

}  // namespace jade
