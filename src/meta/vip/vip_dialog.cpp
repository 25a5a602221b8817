/*
 * Shows the rewards of one VIP level at a time and lets the player page through the levels.
 * onUIReady builds the award slots and text rows once; after that refreshAll fills them for
 * curShowVipLevel, which onOpened, onPrev and onNext set. The featured reward is either a model
 * held by preview_ or, for a title, a picture loaded in the background, with previewRound_ telling
 * a late picture from a current one. The progress bar and the head digits follow the player's own
 * level and are drawn apart from the paging.
 */
#include "meta/vip/vip_dialog.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/ui_resource.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/mounts/ride_utils.h"
#include "hud/gate/distribute_logic.h"
#include "items/slot/item_render.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "meta/recharge/award_cells.h"
#include "meta/titles/title_utils.h"
#include "meta/vip/vip_logic.h"
#include "meta/vip/vip_strings.h"
#include "scene/effects/effect.h"
#include "scene/effects/effect_2d_utils.h"
#include "ui/controls/render_data.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/sprite_animation.h"
#include "world/actors/gear/gear_rows.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr float AWARD_SLOT_SCALE = 0.967f;
constexpr float TITLE_DIGIT_SHIFT = 17, HEAD_DIGIT_SHIFT = 10;
constexpr auto TITLE_DIGITS = "gz", HEAD_DIGITS = "fight_power_";
constexpr auto FIRST_COLOUR = "[0ab7ff]", OTHER_COLOUR = "[bdd6ea]";
constexpr int FIRST_COLOURED_ROWS = 2;
constexpr auto ODD_ROW = "gztq_you_bg3", EVEN_ROW = "gztq_you_bg2";
constexpr int GLOW_WIDTH = 218, GLOW_HEIGHT = 90;

}  // namespace

void VipDialog::init() {
    DialogBase::init();
    // Set after the base's init, so this value is the one that stands.
    isNeedAtlas = true;
}

void VipDialog::onUIReady() {
    VIP_LEVEL_MIN = VipLogic::VIP_LEVEL_MIN;
    VIP_LEVEL_MAX = VipLogic::VIP_LEVEL_MAX;
    fields->btnClose->onClick.connect(this, [this] { DialogUtils::CloseDialog(this, true); });
    fields->btnToRecharge->onClick.connect(this, [] { DialogUtils::OpenDialog(GameFunID::SHOP_RECHARGE, {}, true); });
    fields->btnReceive->onClick.connect(this, &VipDialog::onReceive);
    fields->btnPrevLevel->onClick.connect(this, &VipDialog::onPrev);
    fields->btnNextLevel->onClick.connect(this, &VipDialog::onNext);
    fields->descScrollView->disableDragIfFits = true;
    fields->descScrollView->momentum = false;

    // Each anchor gets one slot, so the number of anchors limits how many awards a level can show.
    for (const Ref<Node>& anchor : fields->awardItemObjs) {
        const Ref<ItemRender> slot = ItemRender::Request();
        slot->SetParent(anchor);
        slot->SetScale(AWARD_SLOT_SCALE);
        slot->SetPosition(0, 0);
        slot->data.isOnlyTips = true;
        awardItemList.push_back(slot);
    }
    const Ref<Node>& model = fields->descItem;
    for (int row = 0; row < DESC_MAX_COUNT; ++row) {
        // The text rows are copies of one model row, made while it is still active; it is hidden
        // after the loop. Row 0 takes the even stripe and row 1 the odd one. The stripe may be
        // absent from the model, but "txtDes" must be there.
        const Ref<Node> copy = model->clone(model->parent());
        copy->setName("descItem" + toText(row));
        AddUISprites(copy);
        if (const Ref<Node> stripe = copy->findDescendant("tiaowen"))
            stripe->get<Sprite>()->setSpriteName(row % 2 == 1 ? ODD_ROW : EVEN_ROW);
        descTextList.push_back(copy->findDescendant("txtDes")->get<Label>());
        descItemObjList.push_back(copy);
    }
    model->setActive(false);

    // The places as laid out, taken before anything moves. Later shifts start from these, so they
    // do not add up from page to page.
    titlePosition_ = fields->imgTitle->node()->localPosition();
    titleLevelPosition_ = fields->titleLevelValue1->node()->localPosition();
    vipLevelPosition_ = fields->vipLevelValue1->node()->localPosition();
    // Attached to the receive button's node and hidden until RefreshButtonStatus finds a reward to
    // take.
    gainButtonEffect = Effect2DUtils::CreateUIEffect(fields->btnReceive->node(), UIResource::frameAnimation(),
                                                     "fx_qiandao", GLOW_WIDTH, GLOW_HEIGHT);
    gainButtonEffect->node()->setActive(false);
}

void VipDialog::onOpened() {
    VipLogic::instance->QueryVipInfo();
    // A function id above VIP names the level to open in steps of 100: VIP + 300 opens level 3.
    // With any other id the dialog opens at the player's own level.
    curShowVipLevel = funID > GameFunID::VIP && funID <= GameFunID::VIP_12 ? (funID - GameFunID::VIP) / 100
                                                                           : VipLogic::instance->VipLevel();
    refreshAll();
    // Paging does not change the player's own level or progress, so this is not part of
    // refreshAll.
    RefreshProgress();
}

void VipDialog::refreshAll() {
    // A player below the first level sees the first level's page.
    if (curShowVipLevel < VIP_LEVEL_MIN) curShowVipLevel = VIP_LEVEL_MIN;
    if (curShowVipLevel > VIP_LEVEL_MAX) curShowVipLevel = VIP_LEVEL_MAX;
    const VipPrizeData* row = VipLogic::instance->prizeOf(curShowVipLevel);
    // Without a row for the level, the page drawn before stays as it is.
    if (!row) return;
    showDescription(*row);
    showAwardItems(*row);
    showFeaturedReward(*row);
    RefreshButtonStatus(curShowVipLevel);
    refreshArrows();
}

// Fills a fixed number of rows: the first two lines in one colour, the rest in another. Lines
// beyond DESC_MAX_COUNT are not shown.
void VipDialog::showDescription(const VipPrizeData& row) {
    curDescCount = static_cast<int>(row.desc.size());
    for (int i = 0; i < DESC_MAX_COUNT; ++i) {
        const auto at = static_cast<size_t>(i);
        const bool hasLine = i < curDescCount;
        descTextList[at]->setText(hasLine ? (i < FIRST_COLOURED_ROWS ? FIRST_COLOUR : OTHER_COLOUR) + row.desc[at]
                                          : std::string());
        // Rows without a line stay visible with empty text, so the striped background keeps its
        // full length.
        descItemObjList[at]->setActive(true);
    }
    showLevelDigits(curShowVipLevel, fields->titleLevelValue1, fields->titleLevelValue2, TITLE_DIGITS,
                    TITLE_DIGIT_SHIFT, titleLevelPosition_);
}

void VipDialog::showAwardItems(const VipPrizeData& row) {
    for (size_t i = 0; i < awardItemList.size(); ++i) {
        const Ref<ItemRender>& slot = awardItemList[i];
        const bool shown = i < row.prizeIdList.size();
        slot->displayObject()->setActive(shown);
        // The amount is read by the same index, so prizeAmountList must be at least as long as
        // prizeIdList.
        if (shown) slot->setData(ItemRender::awardOf(row.prizeIdList[i], row.prizeAmountList[i]));
    }
}

void VipDialog::showFeaturedReward(const VipPrizeData& row) {
    // The level names a virtual item, whose "ridtype" says what kind of thing to preview and whose
    // "rid" says which one.
    const Ref<Row> virtualItem = VirtualitemUtils::GetVirtualitemData(row.sp_prizeId);
    showByType(MyJson::GetInt(virtualItem, "ridtype"), MyJson::GetString(virtualItem, "rid"), row.sp_prizeScale,
               row.sp_prizeHeight);
    fields->txtLeftZoneTitle->setText(row.title);
}

void VipDialog::showByType(int ridtype, const std::string& rid, float scale, float height) {
    // Clears the last preview first, so a type that ends early or is unknown leaves the place
    // empty rather than showing the previous level's reward.
    releaseModels();
    // Makes title pictures still on their way count as outdated.
    ++previewRound_;
    luaVipEffectShow(ridtype, rid, scale, height);
    const PreviewModel::Pose pose{.scale = scale, .height = height, .rotation = CoreUI::UI_ROTATION.y};
    // A "rid" that is not a number becomes 0. An effect is requested by the text itself and does
    // not use this id.
    const int id = tryParseNumber(rid).value_or(0);
    switch (ridtype) {
        case DistributeLogic::RESTYPE_EFFECT:
            return preview_.show(Effect::Request(rid, true, false), fields->modelPoint, pose);
        case DistributeLogic::RESTYPE_PET: return preview_.showPet(id, fields->modelPoint, pose);
        case DistributeLogic::RESTYPE_RIDE: {
            // Mount types are skins of their own; a skin row may name the type that it dresses.
            const int rideID = MyJson::GetInt(RideUtils::GetRideUnrealData(id), "rideid");
            // A "rideid" of 0 means the id is already a mount type: 25 stays 25, while a skin row
            // with "rideid" 7 turns it into 7.
            const int type = rideID != 0 ? rideID : id;
            const Ref<Row> ride = RideUtils::GetRideTypeData(type);
            if (MyJson::GetString(ride, "rid3d").empty())
                return logWarning("Error：改变模型的资源id异常,typeid = {}", type);
            // A mount is turned by its own row's "rotationui", where the other models take the
            // common rotation.
            return preview_.showMount(
                type, fields->modelPoint,
                {.scale = scale, .height = height, .rotation = MyJson::GetFloat(ride, "rotationui")});
        }
        case DistributeLogic::RESTYPE_WING: {
            if (MyJson::GetString(WingUtils::GetWingUnrealData(id), "rid3d").empty())
                return logWarning("Error：改变模型的资源id异常,typeid = {}", id);
            return preview_.showWing(id, fields->modelPoint, pose);
        }
        case DistributeLogic::RESTYPE_GODWEAPON: {
            // The id belongs to a star row of a god weapon, so the weapon itself has to be looked
            // up through it.
            const int weapon = MyJson::GetInt(GodWeaponUtils::GetGodWeaponStar(int64_t{id}), "godweaponid");
            if (MyJson::GetString(GodWeaponUtils::GetGodWeaponData(int64_t{weapon}), "rid").empty())
                return logWarning("Error：改变模型的资源id异常,typeid = {}", weapon);
            return preview_.showGodWeapon(weapon, fields->modelPoint, pose);
        }
        case DistributeLogic::RESTYPE_FASHIONDRESS: {
            const Ref<Row> dress = FashionDressUtils::GetData(id);
            // An id without a dress row leaves the preview empty, without a warning.
            if (!dress) return;
            // The hero must exist by now: the dress is shown on a figure with the hero's
            // profession and sex.
            const PlayerInfo& hero = *GameMain::playerInfo;
            const Ref<RolePlayer> wearer = RolePlayer::Request();
            wearer->profession = hero.profession;
            wearer->sex = hero.sex;
            wearer->suit = MyJson::GetString(dress, "rid");
            wearer->fashionDressTypeID = MyJson::GetString(dress, "id");
            return preview_.show(wearer, fields->modelPoint,
                                 {.scale = Profession::MODEL_SCALE(hero.profession) * scale,
                                  .height = height,
                                  .rotation = CoreUI::UI_ROTATION.y});
        }
        case DistributeLogic::RESTYPE_TITLE: return showTitle(id, scale, height);
        default: return;
    }
}

void VipDialog::showTitle(int titleID, float scale, float height) {
    // Only the picture of the level still shown may appear: the player may have browsed on before it came.
    TitleUtils::LoadTitleIconTexture(
        titleID, whileOpen([this, round = previewRound_, scale, height](const Ref<MyTexture>& texture) {
            // If the load began in round 5 and the player has paged on, previewRound_ is at least
            // 6 and the picture is dropped. A null from a failed load ends here too, leaving the
            // image hidden as releaseModels left it.
            if (round != previewRound_ || !texture || !texture->texture()) return;
            const Ref<Node> node = fields->imgTitle->node();
            fields->imgTitle->setMainTexture(texture->texture());
            fields->imgTitle->makePixelPerfect();
            node->setLocalScale(Vec3(scale));
            // Height is added to the stored place and not to the current one, so showing titles
            // repeatedly does not move the image further.
            node->setLocalPosition(titlePosition_ + Vec3(0, height, 0));
            node->setActive(true);
        }));
}

void VipDialog::RefreshButtonStatus(int vipLevel) {
    gainButtonEffect->node()->setActive(false);
    const bool taken = VipLogic::instance->hasGainVipReward(vipLevel);
    // A reward already taken wins over the level check, so exactly one of the three buttons is
    // visible.
    const bool above = !taken && vipLevel > VipLogic::instance->VipLevel();
    fields->btnReceive->node()->setActive(!taken && !above);
    fields->btnReceiveGray->node()->setActive(taken);
    fields->btnCannotReceiveGray->node()->setActive(above);
    if (!taken && !above) gainButtonEffect->node()->setActive(true);
}

void VipDialog::refreshArrows() {
    const int shown = curShowVipLevel;
    fields->btnPrevLevel->node()->setActive(shown > VIP_LEVEL_MIN);
    fields->btnNextLevel->node()->setActive(shown <= VIP_LEVEL_MIN || shown < VIP_LEVEL_MAX);
    // The red points cover all the pages on each side, not just the next one. On the first page
    // the left range runs from VIP_LEVEL_MIN to one below it and so holds no level.
    fields->leftRedPoint->setActive(VipLogic::instance->hasRewardInLevels(VIP_LEVEL_MIN, shown - 1));
    fields->RightRedPoint->setActive(VipLogic::instance->hasRewardInLevels(shown + 1, VipLogic::VIP_LEVEL_MAX));
}

void VipDialog::RefreshProgress() {
    const int level = VipLogic::instance->VipLevel();
    const int progress = VipLogic::instance->VipProgress();
    // The target is the level after the player's, held inside the valid range: at the top it stays
    // VIP_LEVEL_MAX, so the text and bar then measure against the top level's own figure.
    const int next = std::min(std::max(level + 1, VIP_LEVEL_MIN), VIP_LEVEL_MAX);
    const VipPrizeData* target = VipLogic::instance->prizeOf(next);
    const int need = target ? target->vipProgressMax : 0;
    fields->txtProgress->setText(formatText("{0}/{1}", progress, need));
    // With progress 150 and need 200 the bar stands at 0.75 and the notice below asks for 50 more.
    // A need of 0 gives an empty bar instead of a division by zero.
    fields->progressBar->setValue(need > 0 ? static_cast<float>(progress) / static_cast<float>(need) : 0);
    showLevelDigits(level, fields->vipLevelValue1, fields->vipLevelValue2, HEAD_DIGITS, HEAD_DIGIT_SHIFT,
                    vipLevelPosition_);
    // The top level has no level after it, and no sum of ingots that would reach one.
    const bool isTop = VipLogic::IsCurrentVipLevelMax();
    fields->txtNotice->node()->setActive(!isTop);
    if (!isTop) {
        // Progress above the need would give a negative sum, so it is held at 0.
        fields->txtNotice->setText(formatText(VipStrings::NEXT_LEVEL_NEED_NOTICE, std::max(0, need - progress)));
    }
}

// Builds the number from one or two sprites named prefix + digit. Level 12 with "gz" shows "gz1"
// and "gz2", the first moved left by leftShift to make room; level 7 shows "gz7" alone at its own
// place.
void VipDialog::showLevelDigits(int level, const Ref<Sprite>& first, const Ref<Sprite>& second, const char* prefix,
                                float leftShift, Vec3 place) {
    const std::string digits = prefix;
    const bool twoDigits = level >= 10;
    second->node()->setActive(twoDigits);
    first->node()->setLocalPosition(twoDigits ? place - Vec3(leftShift, 0, 0) : place);
    first->setSpriteName(digits + toText(twoDigits ? level / 10 : level));
    if (twoDigits) second->setSpriteName(digits + toText(level % 10));
}

void VipDialog::onReceive() {
    // Claims the level on the page, which may be lower than the player's own.
    VipLogic::instance->QueryGainVipReward(curShowVipLevel);
}

void VipDialog::onPrev() {
    --curShowVipLevel;
    fields->btnNextLevel->node()->setActive(true);
    if (curShowVipLevel <= VIP_LEVEL_MIN) {
        curShowVipLevel = VIP_LEVEL_MIN;
        fields->btnPrevLevel->node()->setActive(false);
    }
    // Redraws the whole page and ends in refreshArrows, which has the last word on both arrows.
    refreshAll();
}

void VipDialog::onNext() {
    ++curShowVipLevel;
    fields->btnPrevLevel->node()->setActive(true);
    if (curShowVipLevel >= VIP_LEVEL_MAX) {
        curShowVipLevel = VIP_LEVEL_MAX;
        fields->btnNextLevel->node()->setActive(false);
    }
    refreshAll();
}

// Covers both kinds of preview, the model and the title's image, since the next reward may be of
// the other kind.
void VipDialog::releaseModels() {
    preview_.release();
    fields->imgTitle->node()->setActive(false);
}

// Closing gives up only the preview; the slots and rows stay for the next opening and go in
// onDisposed.
void VipDialog::onClosed() {
    releaseModels();
}

void VipDialog::onDisposed() {
    // Slots came from ItemRender::Request and are handed back through its counterpart before the
    // list lets go of them.
    for (const Ref<ItemRender>& slot : awardItemList) ItemRender::Release(slot);
    awardItemList.clear();
    descTextList.clear();
    descItemObjList.clear();
}

}  // namespace jade
