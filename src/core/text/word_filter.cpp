/*
 * Masks or detects forbidden words in a text. addWord() files each word under its first character
 * in one shared map, and both Filter() and HasDirtyWord() move through the text with
 * skipWordOrCharacter(), which looks up the current character and compares the stored tails with
 * what follows.
 */
#include "core/text/word_filter.h"

#include <unordered_map>
#include <vector>

#include "core/text/string_utils.h"
#include "core/text/utf8.h"

namespace jade::WordFilter {
namespace {

/// The tails of the forbidden words, by first character.
std::unordered_map<char32_t, std::vector<std::string>> dirtyWordDatas;

/// Moves `at` behind the forbidden word that starts there, or else behind one character.
bool skipWordOrCharacter(std::string_view text, size_t& at) {
    // next() has already moved `at` by one character, which is the step wanted when nothing
    // matches.
    const auto tails = dirtyWordDatas.find(Utf8::next(text, at));
    if (tails == dirtyWordDatas.end()) return false;
    for (const std::string& tail : tails->second) {
        // Compares bytes, so case matters. An empty tail fits anywhere and forbids the single
        // character.
        if (text.substr(at).starts_with(tail)) {
            at += tail.size();
            return true;
        }
    }
    return false;
}

}  // namespace

void addWord(std::string_view prename, std::string_view tail) {
    const std::u32string first = Utf8::decode(prename);
    // A `prename` that is empty or longer than one character adds nothing, and no error is
    // reported.
    if (first.size() == 1) dirtyWordDatas[first.front()].emplace_back(tail);
}

std::string Filter(std::string_view inp) {
    std::string result;
    for (size_t at = 0; at < inp.size();) {
        const size_t start = at;
        // `at` moves on by at least one byte, so the loop ends. After a match the search resumes
        // behind the word, not inside it.
        const bool forbidden = skipWordOrCharacter(inp, at);
        const std::string_view piece = inp.substr(start, at - start);
        if (forbidden) {
            // Counts characters, not bytes: a word of two Chinese characters takes six bytes but
            // gives "**".
            result.append(Utf8::length(piece), '*');
        } else {
            result += piece;
        }
    }
    return result;
}

bool HasDirtyWord(std::string_view inp) {
    for (size_t at = 0; at < inp.size();) {
        if (skipWordOrCharacter(inp, at)) return true;
    }
    return false;
}

bool CheckDirtyWord(std::string_view inp) {
    return HasDirtyWord(inp) || StringUtils::CheckSpecialWord(inp);
}

}  // namespace jade::WordFilter
