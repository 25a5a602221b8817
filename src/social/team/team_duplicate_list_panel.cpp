/*
 * Builds a column of icons from the hall's team dungeons and tells the hall dialog which one is
 * chosen. The icons are made once, when the UI is ready, and kept by dungeon id; each opening then
 * refreshes their lock, pictures and notice mark before it selects one. A choice goes through
 * onSelectDuplicate, whether it comes from an icon or from the opening. The refresh walks only the
 * icons already made, so it has nothing to do if they could not be built.
 */
#include "social/team/team_duplicate_list_panel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "hud/gate/distribute_utils.h"
#include "modes/challenges/seal_monster_logic.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/dungeons/duplicate_const.h"
#include "modes/dungeons/duplicate_data.h"
#include "modes/dungeons/duplicate_dialog.h"
#include "modes/dungeons/duplicate_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/toggle.h"
#include "widgets/input/hit_area.h"
#include "widgets/sprite.h"
#include "world/hero/player_info.h"

namespace jade {

namespace {

struct IconPictures {
    std::string_view name, imgName, imgIcon;
};

// The key is the exact display name of the dungeon. A name that changes in the data no longer
// finds its row here, and the icon then keeps the sprites it already has.
constexpr std::array ICON_PICTURES{IconPictures{"封魔副本", "fmfb_zi", "fmfb"},
                                   IconPictures{"组队封妖", "fyfb_zi", "fyfb"},
                                   IconPictures{"太极岭", "tjl_zi", "tjl"}};

}  // namespace

void TeamDuplicateListPanel::init() {
    isNeedAtlas = true;
    duplicateTabbar_ = make<Tabbar>();
}

void TeamDuplicateListPanel::onUIReady() {
    initDuplicateRenders();
}

void TeamDuplicateListPanel::initDuplicateRenders() {
    const Ref<DuplicateLogic> hall = DuplicateLogic::instance;
    if (!hall) return;
    std::vector<Ref<DuplicateData>> dungeons = hall->teamDuplicateDatas();
    // A stable sort keeps dungeons that open at the same level in the order the logic lists them.
    std::ranges::stable_sort(dungeons, {}, &DuplicateData::openLevel);
    const Ref<Node> table = fields->duplicateList->node();
    // The template also serves as the first icon. With one child and three dungeons, index 0 takes
    // the child itself and indexes 1 and 2 get clones of it.
    const Ref<Node> prefab = table->child(0);
    // The text of a locked icon comes from the gate row of its dungeon's feature; a dungeon without one keeps the
    // feature of the icon before it.
    int errorFunID = 0;
    for (size_t i = 0; i < dungeons.size(); ++i) {
        const int id = dungeons[i]->duplicateID();
        Ref<Node> node = static_cast<int>(i) < table->childCount() ? table->child(static_cast<int>(i)) : Ref<Node>{};
        if (!node) {
            node = prefab->clone(table);
            node->setLocalScale({1, 1, 1});
            AddUISprites(node);
        }
        if (id == DuplicateConst::TEAM_DUPLICATE_SHALL_ID) errorFunID = GameFunID::DUPLICATE_SEAL_EVIL;
        if (id == DuplicateConst::SEAL_DUPLICATE_SHALL_ID) errorFunID = GameFunID::DUPLICATE_SEAL_MONSTER;
        const Ref<DuplicateIconRender> render =
            make<DuplicateIconRender>(node, id, Callback<void(int)>{this, &TeamDuplicateListPanel::onSelectDuplicate});
        render->error = MyJson::GetString(DistributeUtils::GetDistributeData(errorFunID), "error");
        // The map runs by ascending id while the table runs by opening level, so a place in one
        // says nothing about a place in the other.
        duplicateRenderList_[id] = Icon{node, render};
    }
    fields->duplicateList->repositionNow();
}

void TeamDuplicateListPanel::onOpened() {
    updateDuplicateList();
    // The opener may pass the dungeon to preselect; no data and 0 both fall back to the default
    // dungeon.
    const int asked = data.isNull() ? 0 : static_cast<int>(data.asInteger());
    const int duplicateID = asked != 0 ? asked : DuplicateConst::TEAM_DUPLICATE_SHALL_ID;
    const auto icon = duplicateRenderList_.find(duplicateID);
    if (icon == duplicateRenderList_.end()) return;
    icon->second.node->get<Toggle>()->setValue(true);
    onSelectDuplicate(duplicateID);
}

void TeamDuplicateListPanel::updateDuplicateList() {
    // Emptied first, because the loop adds the toggle of each open dungeon again at every opening.
    duplicateTabbar_->ClearTab();
    const Ref<DuplicateLogic> hall = DuplicateLogic::instance;
    if (!hall) return;
    for (const auto& [id, icon] : duplicateRenderList_) {
        const auto known = hall->duplicateDatas().find(id);
        // A dungeon no longer in the logic's data keeps its last look and stays out of the tab
        // bar.
        if (known == hall->duplicateDatas().end()) continue;
        const DuplicateData& dungeon = *known->second;
        // The opening level itself counts as open: with 40 needed, level 39 is locked and 40 is
        // not.
        const bool open = PlayerInfo::heroLevel() >= dungeon.openLevel();
        if (open) duplicateTabbar_->AddTab(icon.node->get<Toggle>());
        // A locked icon outside the tab bar would light up under a tap beside the chosen one.
        if (const Ref<HitArea> collider = icon.node->get<HitArea>()) collider->setEnabled(open);
        icon.render->isOpen = open;
        const auto pictures =
            std::ranges::find(ICON_PICTURES, std::string_view{dungeon.duplicateName()}, &IconPictures::name);
        if (pictures != ICON_PICTURES.end()) {
            icon.node->at<Sprite>("imgName")->setSpriteName(pictures->imgName);
            icon.node->at<Sprite>("imgIcon")->setSpriteName(pictures->imgIcon);
        }
        // Both flags are set before Update, so that it draws from the current state.
        icon.render->isNotice = checkDupPanelNotice(id);
        icon.render->Update();
    }
    fields->duplicateList->repositionNow();
}

// The id is recorded even when no icon carries it. The toggle is set here too, so that a caller
// other than the icon also moves the highlight, and the dialog hears of the choice only while it
// is open.
void TeamDuplicateListPanel::onSelectDuplicate(int duplicateID) {
    currentDuplicateID_ = duplicateID;
    if (const auto icon = duplicateRenderList_.find(duplicateID); icon != duplicateRenderList_.end()) {
        icon->second.node->get<Toggle>()->setValue(true);
    }
    const Ref<DuplicateDialog> hall = UIMgr::GetDialogByType<DuplicateDialog>(GameFunID::DUPLICATE_BASE);
    if (hall && hall->isOpened) hall->OnSelectDuplicate(duplicateID);
}

// Only two dungeons can show a notice, each asked of its own logic. A logic that does not exist
// yet counts as nothing to notify.
bool TeamDuplicateListPanel::checkDupPanelNotice(int duplicateID) {
    if (duplicateID == DuplicateConst::TEAM_DUPLICATE_SHALL_ID) {
        const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance;
        return steps && steps->IsShowTeamDupNotify();
    }
    if (duplicateID == DuplicateConst::SEAL_DUPLICATE_SHALL_ID) {
        const Ref<SealMonsterLogic> seal = SealMonsterLogic::instance;
        return seal && seal->IsShowSealMonsterNotify();
    }
    return false;
}

void TeamDuplicateListPanel::onDisposed() {
    duplicateTabbar_->Dispose();
    duplicateRenderList_.clear();
}

}  // namespace jade
