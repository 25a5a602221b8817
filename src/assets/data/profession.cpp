/*
 * Gives per-profession constants, table rows and picture names, and tests profession masks.
 * Professions count from 1, so arrays and mask bits are reached through prof - 1.
 */
#include "assets/data/profession.h"

#include "assets/data/table_cache.h"
#include "assets/textures/texture_slot.h"
#include "core/text/text.h"

#include <array>

namespace jade::Profession {
namespace {

constexpr std::array<float, COUNT> PANEL_SCALES{1.4f, 1.5f, 1.6f, 1.5f};
constexpr std::array<float, COUNT> STORY_SCALES{1.9f, 1.7f, 1.9f, 1.9f};
// With four professions this is 16 - 1 = 15, the lowest four bits.
constexpr uint32_t EVERY_PROFESSION = (1u << COUNT) - 1;
constexpr uint32_t MASK_BITS = 32;

KeyedTable profDatas{"select * from client_zr_base_profession"};
constexpr auto HEAD_ICON = "role_head_icon_{0}";

}  // namespace

// For 0 the subtraction wraps to a huge index, which at() rejects like any other beyond the table.
float MODEL_SCALE(uint32_t prof) {
    return PANEL_SCALES.at(prof - 1);
}

float SITUATION_MODEL_SCALE(uint32_t prof) {
    return STORY_SCALES.at(prof - 1);
}

Ref<Row> GetProfData(uint32_t prof) {
    return profDatas.row(prof);
}

std::string headIconOf(int64_t prof) {
    return formatText(HEAD_ICON, prof);
}

void showHeadIcon(TextureWidget& widget, int64_t prof) {
    showTexture(widget, headIconOf(prof), TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
}

bool matchAll(uint32_t mask) {
    return matchProfmask(mask, EVERY_PROFESSION);
}

// The remainder keeps the shift below 32, beyond which it would be undefined. Profession 3 gives 1
// << 2 = 4.
bool matchProfession(uint32_t mask, uint32_t prof) {
    return matchProfmask(mask, 1u << ((prof - 1) % MASK_BITS));
}

// Mask 5 allows profmask 4, but not 6, as 5 & 6 is only 4. An empty profmask always matches.
bool matchProfmask(uint32_t mask, uint32_t profmask) {
    return (mask & profmask) == profmask;
}

// Any number other than the two named here, 0 included, gives FEMALE.
int getSex(int prof) {
    return prof == PROF_BULLY_KNIFE || prof == PROF_FEATHER_BOW ? MALE : FEMALE;
}

}  // namespace jade::Profession
