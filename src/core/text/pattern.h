#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace jade {

/// One match of a Pattern. Positions count bytes.
struct PatternMatch {
    size_t begin = 0;
    size_t end = 0;
    /// [0] is the whole match; a group that took no part in it is empty.
    std::vector<std::string> groups;

    const std::string& text() const { return groups.front(); }
};

/// A compiled regular expression (PCRE2 syntax) over UTF-8 text, in which \w, \d and \s know every script. Bytes
/// that are not valid UTF-8 match nothing. Compiling is the slow part: keep a pattern in a `static const`.
class Pattern {
public:
    /// Throws for an expression that does not compile.
    explicit Pattern(std::string_view expression);

    /// Whether the pattern matches anywhere in `text`.
    bool isFoundIn(std::string_view text) const { return find(text).has_value(); }
    /// The first match that starts at or after byte `from`.
    std::optional<PatternMatch> find(std::string_view text, size_t from = 0) const;
    /// The matches from left to right, without overlap.
    std::vector<PatternMatch> findAll(std::string_view text) const;

    /// Replaces every match by `replacement`, in which no character is special.
    std::string replace(std::string_view text, std::string_view replacement) const;
    std::string replace(std::string_view text, const std::function<std::string(const PatternMatch&)>& replacer) const;

private:
    std::shared_ptr<pcre2_real_code_8> code_;
};

}  // namespace jade
