/*
 * Works out what titles grant, from the title table and the set of held titles in
 * ProfileTitleLogic. Each table row becomes one cached layer with its bonuses by type; the layers
 * are built on first use and serve both the hero's total and the figures for a single title.
 * Whether a title is held is asked anew at each calculation, so the layers do not change when
 * titles come or go.
 */
#include "meta/titles/title_attribute.h"
#include "assets/data/my_json.h"

#include "core/constants/property_utils.h"
#include "engine/base/log.h"
#include "items/attributes/fight_power_const.h"
#include "meta/titles/profile_title_logic.h"
#include "meta/titles/title_info.h"
#include "meta/titles/title_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// A percentage amount of 1 is one hundredth.
constexpr int64_t PERCENT_SCALE = 100;
/// The hero's percent bonuses count hundredths of a percent: a title's "+2%" is 200 of them.
constexpr int64_t HERO_PERCENT_UNITS = 100;
// Factors are in ten-thousandths: 10000 counts as one point of power for each point of an
// attribute.
constexpr int64_t FACTOR_SCALE = 10000;

}  // namespace

// A title without a row gets no bonuses. Pairs of type 0 are skipped, and if a type occurs twice
// the first amount is kept and the second logged.
TitleSingleAttrubute::TitleSingleAttrubute(int32_t titleID) : BaseAttribute(true), _titleID(titleID) {
    const Ref<Row> row = TitleUtils::GetTitleData(titleID);
    for (int i = 1; row && i <= TitleConst::TITLE_PROP_COUNT; ++i) {
        const int32_t type = MyJson::GetInt(row, "attribtype" + std::to_string(i));
        if (type == 0) continue;
        if (!_DictAttrs.try_emplace(type, MyJson::GetInt(row, "attribvalue" + std::to_string(i))).second)
            logError("Error:相同的属性类型，attribtype = {}，titleID = {}", i, titleID);
    }
}

void TitleSingleAttrubute::calcAttribute() {
    for (const auto& [type, amount] : _DictAttrs) addValue(type, amount);
}

// Turns each percentage into the flat gain it brings now, then weighs that gain. With an attribute
// of 5000, an amount of 2 and a factor of 15000, the gain is 100 and the power 150. Without a hero
// the result is 0.
int32_t TitleSingleAttrubute::PersentFightPower() const {
    if (!GameMain::playerInfo) return 0;
    int64_t power = 0;
    for (const auto& [type, amount] : _DictAttrs) {
        if (type < PropertyUtils::PERCENT_PROPERTY_OFFSET) continue;
        const int flat = type - PropertyUtils::PERCENT_PROPERTY_OFFSET;
        const int64_t gained = GameMain::playerInfo->GetAttribute(flat) * amount / PERCENT_SCALE;
        power += gained * FightPowerConst::GetFactor(flat);
    }
    // Divided once, after the sum, so that the fractions of several bonuses add up before they are
    // cut off.
    return static_cast<int32_t>(power / FACTOR_SCALE);
}

void TitleAttribute::buildLayers() {
    // An empty map means not built yet, so a table that gave no rows is read again at the next
    // call.
    if (!_DictAllAttrs.empty()) return;
    for (const Ref<Row>& row : TitleUtils::GetAllTitleData()) {
        const int32_t id = MyJson::GetInt(row, "id");
        _DictAllAttrs.try_emplace(id, make<TitleSingleAttrubute>(id));
    }
}

TitleSingleAttrubute* TitleAttribute::layerOf(int32_t titleID) {
    buildLayers();
    const auto found = _DictAllAttrs.find(titleID);
    return found == _DictAllAttrs.end() ? nullptr : found->second.get();
}

void TitleAttribute::calcAttribute() {
    buildLayers();
    const Ref<ProfileTitleLogic> logic = ProfileTitleLogic::Instance.get();
    if (!logic) return;
    for (const auto& [id, layer] : _DictAllAttrs) {
        // Walks the layers rather than the held titles, so a held title without a row in the table
        // adds nothing.
        if (logic->activeTitleInfos().contains(id))
            layer->ForEach([this](int type, int64_t value) {
                addValue(type, type > PropertyUtils::PERCENT_PROPERTY_OFFSET ? value * HERO_PERCENT_UNITS : value);
            });
    }
}

// Keeps the amounts as the table has them, without the scaling of calcAttribute, because the total
// tip prints them with a "%".
std::map<int32_t, int64_t> TitleAttribute::CalcActiveTitles() {
    std::map<int32_t, int64_t> sums;
    const Ref<ProfileTitleLogic> logic = ProfileTitleLogic::Instance.get();
    if (!logic) return sums;
    for (const auto& [id, title] : logic->activeTitleInfos()) {
        if (const TitleSingleAttrubute* layer = layerOf(id)) {
            for (const auto& [type, amount] : layer->singleAttrs()) sums[type] += amount;
        }
    }
    return sums;
}

const std::map<int32_t, int32_t>* TitleAttribute::CalcSingleTitle(int32_t titleID) {
    const TitleSingleAttrubute* layer = layerOf(titleID);
    return layer ? &layer->singleAttrs() : nullptr;
}

// The layer's own power plus the share from percentages. That share is computed at each call, so
// the result follows the hero's present attributes.
int32_t TitleAttribute::GetSingleFightPower(int32_t titleID) {
    TitleSingleAttrubute* layer = layerOf(titleID);
    if (!layer) return 0;
    return static_cast<int32_t>(layer->fightPower()) + layer->PersentFightPower();
}

}  // namespace jade
