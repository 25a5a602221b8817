#pragma once

#include "core/value.h"

// Small tables that many features read. Each lookup gives null when there is no such row.

namespace jade {

/// Virtual items are amounts, such as money or experience, that are shown like items.
namespace VirtualitemUtils {

bool IsSpecialID(int id);
Ref<Row> GetVirtualitemData(int id);
/// 9999 stays as it is; 12345 gives "1.2万".
std::string FormatAmount(int amount);

}  // namespace VirtualitemUtils

namespace UnitValueUtils {
Ref<Row> GetUnitValeData(int level);
}

namespace LevelExpUtils {
Ref<Row> GetLevelUpExpData(int level);
}

namespace HelpNoticeUtils {
/// The id is a number or its text.
Ref<Row> GetData(const Value& id);
}  // namespace HelpNoticeUtils

namespace VersionNoticeUtils {
std::vector<Ref<Row>> GetVersionNoticeDatas();
}

namespace WordFilterUtils {
/// Fills the `WordFilter`. Start-up calls it once.
void ReadAllDirtyWordData();
}  // namespace WordFilterUtils

/// Links an effect to the "sound" that plays with it, "delay" milliseconds after its start.
namespace EffectSoundUtils {

Ref<Row> GetDataByEffectName(const std::string& effect);
bool CheckEffectSound(const std::string& effect);
bool CheckSoundUrlIsEffectSound(const std::string& sound);

}  // namespace EffectSoundUtils

}  // namespace jade
