#pragma once

#include <optional>
#include <string>

#include "core/value.h"

namespace jade {

/// One line of a situation.
struct SituationLine {
    /// With its markup expanded.
    std::string text;
    /// An NPC; 0 is the hero.
    uint32_t speaker = 0;
    /// Empty for silence.
    std::string sound;
};

/// The table client_situations. A lookup gives null when there is no such row.
namespace SituationUtils {

/// The two runs of lines of a row, by the start of their columns' names.
inline constexpr auto STORY = "story";
inline constexpr auto TALK = "talk";

/// Reads the table ahead of its use.
void InitSituation();
Ref<Row> GetSituationById(int id);
Ref<Row> GetSituationByTaskId(int taskID);

/// Lines count from 1. A run ends with "0", or where its columns do.
bool hasLine(const Ref<Row>& situation, std::string_view run, int number = 1);
std::optional<SituationLine> lineOf(const Ref<Row>& situation, std::string_view run, int number);

}  // namespace SituationUtils

}  // namespace jade
