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
    isOtherPlayer = isOther;
    otherGodInfo = std::move(other);
    CoreUI::Open();
}

void RankGodWeaponPelletTips::onUIReady() {
    displayObject->setParent(GameMain::GameDialogUI);
    const Ref<GodWeaponPelletRender> first = make<GodWeaponPelletRender>();
    first->InitFields(fields->firstRow);
    rows_.push_back(first);
    fields->btnClose->onClick.connect(this, &RankGodWeaponPelletTips::Close);
    PointerListener::of(fields->closeHandler)->onClick.connect(this, &RankGodWeaponPelletTips::Close);
}

void RankGodWeaponPelletTips::onOpened() {
    fields->txtTitleName->setText(MyJson::GetString(ItemUtils::GetItemData(PILL_ITEM), "name"));
    isOtherPlayer ? refreshData() : refreshSelfData();
}

void RankGodWeaponPelletTips::refreshData() {
    data_.clear();
    if (!otherGodInfo) return;
    for (const int32_t key : otherGodInfo->weapons) {
        addRow(static_cast<int32_t>(GodWeaponLogic::GetGodWeaponId(key)),
               static_cast<int32_t>(GodWeaponLogic::GetGodWeaponPellet(key)));
    }
    show();
}

void RankGodWeaponPelletTips::refreshSelfData() {
    data_.clear();
    if (const Ref<GodWeaponLogic> logic = GodWeaponLogic::instance.lock()) {
        for (const auto& [id, weapon] : logic->godWeapons) addRow(static_cast<int32_t>(id), weapon->pillNum);
    }
    show();
}

void RankGodWeaponPelletTips::addRow(int32_t id, int32_t pills) {
    const std::string name = MyJson::GetString(GodWeaponUtils::GetGodWeaponData(int64_t{id}), "name");
    data_.push_back({.id = id, .name = name, .pillNum = pills, .eachPercent = EACH_PERCENT});
    if (data_.size() > rows_.size()) rows_.push_back(rows_.front()->Clone());
}

void RankGodWeaponPelletTips::show() {
    std::ranges::stable_sort(data_, {}, &PellRenderData::id);
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->root->setActive(i < data_.size());
        if (i < data_.size()) rows_[i]->SetData(data_[i]);
    }
    fields->alignLine->setSiblingIndex(fields->alignLine->parent()->childCount() - 1);
    if (const Ref<Arranger> table = fields->content->get<Arranger>()) table->repositionNow();
}

}  // namespace jade
