#pragma once

#include <string>
#include <string_view>

/// The forbidden words, against which everything a player writes is tested. The list is empty until start-up calls
/// WordFilterUtils::ReadAllDirtyWordData().
namespace jade::WordFilter {

/// Forbids the word made of the one character `prename` and the possibly empty `tail`. Where several words start at
/// the same place, the one added first wins, not the longest.
void addWord(std::string_view prename, std::string_view tail);

/// With one "*" for each character of a forbidden word.
std::string Filter(std::string_view inp);

bool HasDirtyWord(std::string_view inp);

/// Whether `inp` is unfit for a name: it holds a forbidden word or fails StringUtils::CheckSpecialWord().
bool CheckDirtyWord(std::string_view inp);

}  // namespace jade::WordFilter
