/*
 * Shows the totals of all held titles: their number, their fight power and the summed bonuses,
 * flat amounts in one column and percentages in the other. The rows are bound once when the layout
 * is ready and filled anew at each opening from ProfileTitleLogic and its TitleAttribute.
 */
#include "meta/titles/title_total_tip.h"

#include "core/constants/property_utils.h"
#include "core/text/text.h"
#include "meta/titles/profile_title_logic.h"
#include "meta/titles/title_attribute.h"
#include "ui/controls/profile_image_num_render.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

void TitleTotalTip::onUIReady() {
    mFightPowerRender =
        make<ProfileImageNumRender>(fields->objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    fields->btnCloe->onClick.connect(this, &TitleTotalTip::Close);
    PointerListener::of(fields->goCloseHandler)->onClick.connect(this, &TitleTotalTip::Close);
    // Rows are matched to PROPERTY_BASE_TYPES by position, so both columns need at least as many
    // children as that array has types; at() throws in onOpened if one is short.
    for (const Ref<Node>& row : fields->norAttrs->children())
        _ListNorProperty.push_back(bindFields<PropertyRender>(row));
    for (const Ref<Node>& row : fields->specAttrs->children())
        _ListSpecProperty.push_back(bindFields<PropertyRender>(row));
}

void TitleTotalTip::delaySetPosition() {
    setPosition();
}

void TitleTotalTip::onOpened() {
    closeWithTheDialogs();
    ProfileTitleLogic& logic = *ProfileTitleLogic::Instance;
    mFightPowerRender->Update(logic.titleAttribute->fightPower());
    fields->txtTitleCount->setText(
        formatText(TitleStrings::TITLE_TOTAL_TIP_STRINGS[1], logic.activeTitleInfos().size()));
    const std::map<int32_t, int64_t> sums = logic.titleAttribute->CalcActiveTitles();
    // A type that no held title grants counts as 0, so its row still shows a value.
    const auto sumOf = [&](int type) {
        const auto found = sums.find(type);
        return found == sums.end() ? int64_t{0} : found->second;
    };
    for (size_t i = 0; i < TitleConst::PROPERTY_BASE_TYPES.size(); ++i) {
        const int type = TitleConst::PROPERTY_BASE_TYPES[i];
        const std::string name = PropertyUtils::property(type) + ":";
        _ListNorProperty.at(i)->HideAddAttr(true);
        _ListSpecProperty.at(i)->HideAddAttr(true);
        _ListNorProperty.at(i)->SetAttrName(name);
        _ListNorProperty.at(i)->SetAttrValue(toText(sumOf(type)));
        _ListSpecProperty.at(i)->SetAttrName(name);
        // Percentages are summed under the base type plus the offset: two titles with 2 and 3 show
        // "5%".
        _ListSpecProperty.at(i)->SetAttrValue(toText(sumOf(type + PropertyUtils::PERCENT_PROPERTY_OFFSET)) + "%");
    }
}

}  // namespace jade
