/*
 * Fills one cell of the equipment collection and shows its slot as not reached, claimable or
 * claimed. SetDisplayObject must come first, since InitItemRender and SetData use the fields it
 * binds. InitItemRender then adds the item picture, SetData fills it and decides on the frame
 * effect, and ReleaseItemRender drops both.
 */
#include "items/collection/equip_gather_dialog.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "hud/notices/notice_support.h"
#include "items/model/item_utils.h"
#include "scene/effects/effect.h"
#include "scene/effects/effect_2d_utils.h"
#include "social/messages/message_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/ui_mgr.h"
#include "world/actors/role_player.h"

namespace jade {

namespace {

constexpr auto NAME_COLOR = "[{0}]{1}[-]";

constexpr float CELL_ITEM_SCALE = 0.79f;

constexpr Vec2 CELL_ITEM_AT{11, -8};

constexpr auto FRAME_EFFECT = "fx_ui_tongyongkuang";
constexpr Vec3 FRAME_EFFECT_SCALE{1.44f, 1.4f, 1.4f};

}  // namespace

// A cell

void EquipGatherItemRender::SetDisplayObject(const Ref<Node>& cell) {
    node_ = cell;
    fields_ = bindFields<EquipGatherItemRenderFields>(cell);
}

// A repeated call adds nothing until ReleaseItemRender has emptied the list.
void EquipGatherItemRender::InitItemRender() {
    if (item_.size() != 0) return;
    const Ref<ItemRender> render = item_.add(fields_->item, {}, CELL_ITEM_SCALE);
    render->SetPosition(CELL_ITEM_AT.x, CELL_ITEM_AT.y);
}

void EquipGatherItemRender::SetData(const std::string& way, const std::string& itemName, int itemID, bool reached,
                                    bool claimed) {
    EquipGatherItemRenderFields& f = *fields_;
    f.txtLevelName->setText(way);
    // Without a picture from InitItemRender the texts and states below are still set.
    if (item_.size() != 0) {
        item_.at(0)->data = {.id = itemID, .amount = 1, .isOnlyTips = true};
        item_.at(0)->Update();
    }
    f.iconCollected->setActive(false);
    // A negative colour becomes 0 and one past the table falls back to ffffff, so the table is not
    // read out of range.
    const auto color = static_cast<size_t>(std::max(0, MyJson::GetInt(ItemUtils::GetItemData(itemID), "color")));
    const char* tint =
        color < SystemConst::SYSTEM_COLOR_STRING.size() ? SystemConst::SYSTEM_COLOR_STRING[color] : "ffffff";
    f.txtEquipName->setText(formatText(NAME_COLOR, tint, itemName));
    // A claimable cell hides both texts and shows ClickForGet with the frame effect. A claimed one
    // keeps the texts and adds the collected icon, which needs reached as well as claimed.
    const bool claimable = reached && !claimed;
    f.txtLevelName->node()->setActive(!claimable);
    f.txtEquipName->node()->setActive(!claimable);
    f.ClickForGet->setActive(claimable);
    f.iconCollected->setActive(reached && claimed);
    showFrameEffect(claimable);
}

void EquipGatherItemRender::showFrameEffect(bool shown) {
    if (!shown) {
        Effect::Release(effect_.lock());
        effect_ = nullptr;
        return;
    }
    // A running effect is kept, so filling the cell again does not restart it.
    if (effect_) return;
    const Ref<Effect> effect = playEffectOver(fields_->imgEffect, FRAME_EFFECT, FRAME_EFFECT_SCALE);
    effect->setActive(!UIMgr::ModelsCovered());
    effect_ = effect;
}

// Switches an existing effect on or off; unlike showFrameEffect it neither creates nor releases
// one.
void EquipGatherItemRender::ShowFrameEffect(bool shown) {
    if (const Ref<Effect> effect = effect_.lock()) effect->setActive(shown);
}

bool EquipGatherItemRender::ShowsFrameEffect() const {
    const Ref<Effect> effect = effect_.lock();
    return effect && effect->Active();
}

void EquipGatherItemRender::ReleaseItemRender() {
    showFrameEffect(false);
    item_.clear();
}

}  // namespace jade
