#pragma once

#include "core/value.h"

namespace jade {
class TextureWidget;
}

/// The four professions. A profession mask has bit (profession - 1) set for each one that it allows.
namespace jade::Profession {

inline constexpr uint32_t PROF_BULLY_KNIFE = 1;
inline constexpr uint32_t PROF_FEATHER_BOW = 2;
inline constexpr uint32_t PROF_SPIRIT_SWORD = 3;
inline constexpr uint32_t PROF_ANGER_SPELL = 4;
inline constexpr uint32_t COUNT = 4;

inline constexpr uint32_t DRAGONBALL_RANGE_WARRIOR = 1;
inline constexpr uint32_t DRAGONBALL_RANGE_KNIGHT = 2;
inline constexpr uint32_t DRAGONBALL_RANGE_ARCHER = 4;
inline constexpr uint32_t DRAGONBALL_RANGE_ASSASSIN = 8;

inline constexpr int MALE = 1;
inline constexpr int FEMALE = 2;

/// The scale of a player's model in panels, and in story dialogs. Both throw for an unknown profession.
float MODEL_SCALE(uint32_t prof);
float SITUATION_MODEL_SCALE(uint32_t prof);

/// The profession's row, or null.
Ref<Row> GetProfData(uint32_t prof);

/// The name of the profession's head picture, a main-UI icon. Any number makes a name; only a profession has a picture.
std::string headIconOf(int64_t prof);
void showHeadIcon(TextureWidget& widget, int64_t prof);

bool matchAll(uint32_t mask);
bool matchProfession(uint32_t mask, uint32_t prof);
/// Whether `mask` allows every profession of `profmask`.
bool matchProfmask(uint32_t mask, uint32_t profmask);

int getSex(int prof);

}  // namespace jade::Profession
