/*
 * Lists how many pills each god weapon has taken, either from a stored copy of another player's
 * record or from the hero's logic. Open stores the source, onUIReady takes the layout's row as the
 * pattern, and onOpened picks the matching refresh. Both refreshes empty the value list and fill
 * it through addRow, and PelletRows then sorts the values and binds them to reusable widgets.
 */
#include "meta/profile/profile_pellet_tips.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "items/model/item_utils.h"
#include "widgets/controls/arranger.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

void RankGodWeaponPelletTips::Open(bool isOther, std::optional<OtherGodWeapons> other) {
    // onOpened reads both members, so they are stored before the base opens the panel.
    isOtherPlayer = isOther;
    otherGodInfo = std::move(other);
    CoreUI::Open();
}

void RankGodWeaponPelletTips::onUIReady() {
    displayObject->setParent(GameMain::GameDialogUI);
    rows_.init(*fields);
    fields->btnClose->onClick.connect(this, &RankGodWeaponPelletTips::Close);
    PointerListener::of(fields->closeHandler)->onClick.connect(this, &RankGodWeaponPelletTips::Close);
}

void RankGodWeaponPelletTips::onOpened() {
    fields->txtTitleName->setText(MyJson::GetString(ItemUtils::GetItemData(PILL_ITEM), "name"));
    isOtherPlayer ? refreshData() : refreshSelfData();
}

void RankGodWeaponPelletTips::refreshData() {
    rows_.data.clear();
    if (!otherGodInfo) return;
    for (const int32_t key : otherGodInfo->weapons) {
        // One integer of the record carries both the weapon's id and its pill count; the two calls
        // take it apart.
        addRow(static_cast<int32_t>(GodWeaponLogic::GetGodWeaponId(key)),
               static_cast<int32_t>(GodWeaponLogic::GetGodWeaponPellet(key)));
    }
    rows_.show(*fields);
}

void RankGodWeaponPelletTips::refreshSelfData() {
    rows_.data.clear();
    if (const Ref<GodWeaponLogic> logic = GodWeaponLogic::instance.lock()) {
        for (const auto& [id, weapon] : logic->godWeapons) addRow(static_cast<int32_t>(id), weapon->pillNum);
    }
    rows_.show(*fields);
}

void RankGodWeaponPelletTips::addRow(int32_t id, int32_t pills) {
    const std::string name = MyJson::GetString(GodWeaponUtils::GetGodWeaponData(int64_t{id}), "name");
    rows_.add({.id = id, .name = name, .pillNum = pills, .eachPercent = EACH_PERCENT});
}

// The rows

void PelletRows::init(const RankGodWeaponPelletTipsFields& fields) {
    const Ref<GodWeaponPelletRender> first = make<GodWeaponPelletRender>();
    first->InitFields(fields.firstRow);
    rows.push_back(first);
}

void PelletRows::add(PellRenderData value) {
    data.push_back(std::move(value));
    // Values come one at a time, so one clone is enough to keep up: the second value finds a
    // single row and adds another. After a clear the existing widgets serve again.
    if (data.size() > rows.size()) rows.push_back(rows.front()->Clone());
}

void PelletRows::show(const RankGodWeaponPelletTipsFields& fields) {
    std::ranges::stable_sort(data, {}, &PellRenderData::id);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->root->setActive(i < data.size());
        if (i < data.size()) rows[i]->SetData(data[i]);
    }
    fields.alignLine->setSiblingIndex(fields.alignLine->parent()->childCount() - 1);
    // Runs after the rows have been shown or hidden, so the table is laid out for the final set.
    if (const Ref<Arranger> table = fields.content->get<Arranger>()) table->repositionNow();
}

}  // namespace jade
