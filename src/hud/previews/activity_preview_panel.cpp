/*
 * Shows a god weapon, mount, wing, pet, dress or hallow as a model, with its name picture and
 * fight power, and offers to share it. Show packs kind, id and fight power into the dialog's data;
 * onOpened reads them back by position, and updateInfo fills the texts and has showModel choose
 * the model. While SharePanel's screenshot mode is on, the buttons are hidden and another
 * background takes over. onClosed gives back the number roller and the model, and lets
 * DistributeLogic go on with its waiting list.
 */
#include "hud/previews/activity_preview_panel.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/mounts/ride_utils.h"
#include "growth/pets/pet_dialog.h"

#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/platform/preferences.h"
#include "growth/hallows/hallows_dresser.h"
#include "growth/hallows/hallows_utils.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/share_panel.h"
#include "hud/panels/hud_panel.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "quests/guides/guide_logic.h"
#include "ui/controls/roll_number_panel.h"
#include "ui/framework/dialog_mask_panel.h"
#include "widgets/panel.h"
#include "world/actors/gear/gear_rows.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int DEPTH = 1600;
constexpr float ROLL_SECONDS = 0.3f;
/// The close button's top-left corner, when it has no share button beside it.
constexpr Vec3 LONE_BUTTON{-120, -350, 0};
constexpr int WING_SKINS_A_STAGE = 100;
/// A hallows row's "heightui" counts hundredths.
constexpr float HEIGHT_SCALE = 100;

/// How a mount's or a pet's row wants it shown. Its height is in hundredths.
PreviewModel::Pose creaturePose(const Ref<Row>& row, float enlargement) {
    // The enlargement affects only the scale. With an enlargement of 2, a "scaleui" of 1.5 and a
    // "heightui" of 50 give a scale of 3 and a height of 0.5.
    return {enlargement * MyJson::GetFloat(row, "scaleui"), MyJson::GetFloat(row, "heightui") / 100,
            MyJson::GetFloat(row, "rotationui")};
}

}  // namespace

void ActivityPreviewPanel::Show(int kind, int id, int64_t fightPower) {
    // A call in the review build, or while a preview exists, is dropped and not queued.
    if (WebParam::isAppleReviewVersion || existing()) return;
    // onOpened reads these by index and type, so order and types must match there.
    instance()->Open(Value::list(kind, id, fightPower), GameFunID::ACTIVITY_PREVIEW_PANEL);
}

void ActivityPreviewPanel::init() {
    parentLayer = GAME_UILAYER::GameMessageUI;
    disposesOnClose = coversModels = true;
    model_.isCoverUI = true;
}

void ActivityPreviewPanel::onUIReady() {
    if (WebParam::shareAppURL.empty()) {
        fields->btnShare->setActive(false);
        fields->btnClose->setLocalPosition(LONE_BUTTON);
    }
    for (const Ref<TextureWidget>& widget : displayObject->getAllInChildren<TextureWidget>()) {
        // The layout gives only the picture's name; "bg" would be loaded from
        // "activityPreviewPanel/bg". Widgets without a name are left alone.
        if (!widget->textureName.empty()) showTexture(*widget, "activityPreviewPanel/" + widget->textureName);
    }
    onTap(fields->btnClose, {this, &ActivityPreviewPanel::Close});
    onTap(fields->btnShare, {this, &ActivityPreviewPanel::onShare});
    SharePanel::screenshotMode.connect(this, &ActivityPreviewPanel::ActivityScreenShortPanel);
    // updateInfo uses the roller without a test, so it must exist before the panel opens. onClosed
    // hands it back.
    fightPowerRender_ = RollNumberPanel::Request(fields->objectFightPower);
}

void ActivityPreviewPanel::onOpened() {
    listenWhileOpen(CommonEvent::DIALOG_ONE_OPENED, [this] { Close(); });
    fields->panel->at<Panel>("")->setDepth(DEPTH);
    updateInfo(data.at(0).as<int>(), data.at(1).as<int>(), data.at(2).as<int64_t>());
}

void ActivityPreviewPanel::updateInfo(int kind, int id, int64_t fightPower) {
    fightPowerRender_->Update(fightPower, ROLL_SECONDS);
    // Must follow the update, since the roller's width enters the calculation.
    centreFightPower();

    const Ref<Row> prize = SharePrizeUtils::GetSharePrizeData(kind, id);
    fields->txtShareTips->node()->parent()->setActive(static_cast<bool>(prize));
    // Without a prize the tip stays hidden and serverId_ keeps the value it had.
    if (prize) {
        serverId_ = MyJson::GetInt(prize, "id");
        fields->txtShareTips->setText(formatText(SystemStrings::SHARE_PRIZE_TIPS, MyJson::GetLong(prize, "emoney2")));
    }

    const auto& captions = SystemStrings::ACTIVITY_PREVIEW_BTN_TEXTS;
    // A kind outside the list of captions gets an empty caption instead of reading past its end.
    fields->txtCloseBtn->setText(kind >= 0 && kind < std::ssize(captions) ? captions[kind] : "");
    showModel(kind, id);
}

// The line is as wide as the number's offset within it plus the number's own width. An offset of
// 80 and a width of 120 make 200, so the line moves to x = -100 and its middle lies at 0. Its
// height on the screen stays.
void ActivityPreviewPanel::centreFightPower() {
    Node* const line = fields->objectFightPower->parent();
    const float lineWidth =
        fields->objectFightPower->localPosition().x + static_cast<float>(fightPowerRender_->panelWidth());
    line->setLocalPosition({-lineWidth / 2, line->localPosition().y, 0});
}

// Each kind has its own source of rows, its own anchor and its own folder for the name. The model
// is requested before showName, which shows nothing unless model_ holds an entity. A kind that
// matches no branch shows no model.
void ActivityPreviewPanel::showModel(int kind, int id) {
    if (kind == GOD_WEAPON) {
        const Ref<Row> row = GodWeaponUtils::GetGodWeaponData(id);
        model_.showGodWeapon(id, fields->godweaponModelRootPoint,
                             {MyJson::GetFloat(row, "scaleui"), MyJson::GetFloat(row, "heightoffset") / 2});
        showName(row, "godWeaponName/", TEXTURE_TYPE::GOD_WEAPON);
    } else if (kind == RIDE) {
        const Ref<Row> row = RideUtils::GetRideTypeData(id);
        model_.showMount(id, fields->traMountModelPos, creaturePose(row, 1));
        showName(row, "rideName/", TEXTURE_TYPE::RIDE);
        // Set only when the mount with id 1 really appeared; onClosed then records it and has the
        // guides checked.
        isFirstMount_ = id == 1 && model_.entity();
    } else if (kind == WING) {
        // The id counts stages, and the skin is looked up by stage times 100: id 3 shows skin 300.
        const Ref<Row> row = WingUtils::GetWingUnrealData(id * WING_SKINS_A_STAGE);
        model_.showWing(id * WING_SKINS_A_STAGE, fields->traWingModelPos, {MyJson::GetFloat(row, "scaleui")});
        showName(row, "wingName/", TEXTURE_TYPE::RIDE);
    } else if (kind == PET) {
        // A pet is shown from its tab alone, which also converts the anchor by its own camera rule.
        if (!PetDialog::opened()) return;
        const Ref<Row> row = PetUtils::GetPetTypeData(id);
        const PreviewModel::Pose pose = creaturePose(row, 2);
        model_.showPet(id, fields->traPetPos, pose);
        if (const Ref<Entity> pet = model_.entity()) {
            // The row's height is added to the anchor before the camera conversion, whereas the
            // drop of 1 is applied to the converted position. Swapping the two would place the pet
            // elsewhere.
            const Vec3 anchor = fields->traPetPos->position() + Vec3(0, pose.height, 0);
            pet->setPosition(PetDialog::GetCamera3DPositionNew(pet->position(), anchor) - Vec3(0, 1, 0));
        }
        showName(row, "petName/", TEXTURE_TYPE::GOD_WEAPON);
    } else if (kind == FASHION_DRESS) {
        showDress(id);
    } else if (kind == HALLOWS) {
        const Ref<Row> row = HallowsUtils::GetHallowsData(id);
        model_.showHallows(fields->hallowsModelPos,
                           {MyJson::GetFloat(row, "scale"), MyJson::GetFloat(row, "heightui") / HEIGHT_SCALE});
        showName(row, "hallowLevelName/", TEXTURE_TYPE::RIDE);
        if (!hallowsDresser_) hallowsDresser_ = make<HallowsDresser>();
        // The dresser works on the entity, so the model has to be shown first. One dresser serves
        // the panel and is made when the first hallow is shown.
        hallowsDresser_->dress(model_.entity(), id);
    }
}

// The dress is worn by a role player with the hero's own profession and sex, and the scale follows
// that profession. The wearer is fully described before it is handed to model_. An id without a
// row shows nothing.
void ActivityPreviewPanel::showDress(int id) {
    const Ref<Row> row = FashionDressUtils::GetData(id);
    if (!row) return;
    const Ref<RolePlayer> wearer = RolePlayer::Request();
    wearer->profession = GameMain::playerInfo->profession;
    wearer->sex = GameMain::playerInfo->sex;
    wearer->suit = MyJson::GetString(row, "rid");
    wearer->fashionDressTypeID = toText(id);
    model_.show(wearer, fields->dressModelPos,
                {.scale = Profession::MODEL_SCALE(wearer->profession), .rotation = UI_ROTATION.y});
    showName(row, "dressName/", TEXTURE_TYPE::FASHION_DRESS);
}

void ActivityPreviewPanel::showName(const Ref<Row>& row, const std::string& folder, TEXTURE_TYPE type) {
    const std::string picture = MyJson::GetString(row, "imgname");
    // A name is not shown without its model, nor when the row names no picture. The widget takes
    // its size from the picture, so the fitting waits for the load to finish.
    if (!model_.entity() || picture.empty()) return;
    showTexture(*fields->texModelName, folder + picture, type,
                {this, [this] { fields->texModelName->makePixelPerfect(); }});
}

void ActivityPreviewPanel::onShare() {
    // The tip stays hidden after sharing, as the end of screenshot mode does not bring it back.
    fields->txtShareTips->node()->parent()->setActive(false);
    SharePanel::Show(SHARE_TYPE::ACTIVITY_PREVIEW, serverId_);
}

void ActivityPreviewPanel::ActivityScreenShortPanel(bool isOn) {
    fields->screenShortBg->setActive(isOn);
    fields->texModelbgPart->setActive(!isOn);
    fields->btnClose->setActive(!isOn);
    // The share button returns only if there is an address to share, in keeping with onUIReady.
    fields->btnShare->setActive(!isOn && !WebParam::shareAppURL.empty());

    const Ref<Node> mask = DialogMaskPanel::Instance->dialogMask;
    // Once the mask is off, its own state no longer tells whether it was on before, so that is
    // remembered here. A mask that was never seen on is left alone and not switched on when
    // screenshot mode ends.
    hasDialogMask_ |= mask->activeSelf();
    if (hasDialogMask_) mask->setActive(!isOn);
}

void ActivityPreviewPanel::onClosed() {
    // The announcements of functions opened meanwhile waited for the show to end.
    if (DistributeLogic::instance) {
        // The zero timeout leaves the check to the timer manager instead of calling it directly
        // from this close.
        GameMain::timerMgr->setTimeout({DistributeLogic::instance.get(), &DistributeLogic::checkWaittingList}, 0);
    }
    // Undressing comes before the model's release, because the dresser was given that model's
    // entity.
    if (hallowsDresser_) hallowsDresser_->undress();
    RollNumberPanel::Release(fightPowerRender_);
    model_.release();
    if (!isFirstMount_) return;
    // The mark is kept for each hero: id 42 gives the key "GuideMount42". It is written before the
    // guides are checked, so a check that reads it finds it set.
    Preferences::setInt(formatText("GuideMount{0}", GameMain::heroId()), 1);
    GuideLogic::CheckAllGuide();
}

}  // namespace jade
