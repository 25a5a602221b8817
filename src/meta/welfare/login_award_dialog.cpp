/*
 * Shows the days of the login award as a strip of cells, with the rewards and a model for the
 * chosen day. onUIReady makes one cell per day, and a click on a cell leads to updateDialogInfo,
 * which stores the day in `index`, the value that receiveAward later sends. What is claimed or
 * claimable is read from LoginAwardLogic at each redraw, and that logic calls refresh after a
 * reply. The model is released before another is shown and again on closing.
 */
#include "meta/welfare/login_award_dialog.h"

#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "meta/welfare/login_award_logic.h"
#include "meta/welfare/login_award_strings.h"
#include "meta/welfare/login_award_utils.h"
#include "meta/welfare/welfare_support.h"
#include "scene/effects/effect.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/gear/gear_rows.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {

JADE_FIELDS(LoginAwardDialogFields, "LoginAwardDialog");

namespace {

// Number of entries that a day's award column must have for showAwards to use it.
constexpr int AWARD_SLOTS = 6;
constexpr auto DAY_BANNER = "scdl_{0}";
constexpr auto DAY_ICON = "loginawardicon/award-icon-{0}";
constexpr auto UNREACHED_NAME = "[ff8916]{0}[-]", CLAIMED_NAME = "[0ab7ff]{0}[-]", CLAIMABLE_NAME = "[fff22a]{0}[-]";
/// Kinds of a day's showpiece.
enum ModelKind { NONE, EFFECT, PET, MOUNT, WING, GOD_WEAPON, FASHION, HALLOWS };
/// The list's clip offset for the days that it shows first; with the scroll view's x it always makes this.
constexpr float CLIP_AND_X = 675;
// Clip offsets for days up to 6, for 7 and 8, and for later ones; scrollToDay caps them to the
// real length of the strip.
constexpr float CLIP_START = 605, CLIP_END = 1726, CLIP_BEYOND = 2001;
/// The model stands raised by this many thousandths of a world unit.
constexpr float RAISE_UNIT = 1000;

const LoginAwardLogic& logic() {
    return *LoginAwardLogic::instance;
}

// Days count from 1 and the array from 0; a day outside it gets an empty name.
std::string awardName(int day) {
    return day >= 1 && day <= static_cast<int>(LoginAwardStrings::STRINGS_AWARDS_NAME.size())
               ? LoginAwardStrings::STRINGS_AWARDS_NAME[day - 1]
               : "";
}

// Rewards and models have one column per profession: for profession 2, "award" becomes "award2".
std::string professionColumn(std::string_view column) {
    return std::string(column) + toText(GameMain::playerInfo->profession);
}

}  // namespace

LoginAwardRender::LoginAwardRender(const Ref<Node>& cell, int day, Callback<void(int)> onSelect)
    : txtDays_(cell->at<Label>("txtDays")),
      txtAwardName_(cell->at<Label>("txtAwardName")),
      imgHasAward_(cell->at("imgHasAward")),
      imgReceive_(cell->at("imgReceive")),
      imgLineLight_(cell->at("imgLineLight")),
      imgLineSecret_(cell->at("imgLineSecret")),
      texIcon_(cell->at<TextureWidget>("texIcon")),
      index_(day) {
    // Passes the cell's day back to the dialog, so the cell need not know what a choice does.
    PointerListener::of(cell)->onClick.connect(this, [this, onSelect] { onSelect(index_); });
    if (day == LoginAwardLogic::MAXDYAS) {
        imgLineLight_->setActive(false);
        // The last day has no next one to join. This line image is not touched again, whereas
        // UpdateRenderStatus sets the lit one anew each time.
        imgLineSecret_->setActive(false);
    }
    txtDays_->setText(formatText(LoginAwardStrings::STRING_NUMBER_DAYS, day));
    UpdateRenderStatus();
}

// Goes back to the look of an unreached day and then raises it to claimed or claimable, so it can
// be called again after any change of state.
void LoginAwardRender::UpdateRenderStatus() {
    const bool last = index_ == LoginAwardLogic::MAXDYAS;
    imgLineLight_->setActive(!last);
    imgReceive_->setActive(false);
    imgHasAward_->setActive(false);
    const std::string name = awardName(index_);
    txtAwardName_->setText(formatText(UNREACHED_NAME, name));
    // The lit line joins a day to the next one, so it shows only when that next day is reached
    // too: with three login days it is lit on days 1 and 2, not on 3.
    if (index_ >= std::min(logic().LoginDays(), LoginAwardLogic::MAXDYAS)) imgLineLight_->setActive(false);
    if (logic().GetReceiveAwardStatus(index_)) {
        imgReceive_->setActive(true);
        txtAwardName_->setText(formatText(CLAIMED_NAME, name));
    } else if (logic().hasAwardDay(index_)) {
        imgHasAward_->setActive(true);
        txtAwardName_->setText(formatText(CLAIMABLE_NAME, name));
    }
}

void LoginAwardRender::loadIcon() {
    showTexture(*texIcon_, formatText(DAY_ICON, index_));
}

void LoginAwardDialog::init() {
    DialogBase::init();
    originalFunID = GameFunID::LOGIN_AWARD;
    isNeedAtlas = true;
}

void LoginAwardDialog::onUIReady() {
    LoginAwardDialogFields& f = *fields;
    f.btnClose->onClick.connect(this, &LoginAwardDialog::closeAll);
    f.btnReceive->onClick.connect(this, &LoginAwardDialog::receiveAward);
    f.btnLeft->node()->setActive(false);
    f.btnRight->node()->setActive(false);
    for (int day = 1; day <= LoginAwardLogic::MAXDYAS; ++day) {
        const Ref<Node> cell = f.cellModel->clone(f.grid->node());
        cell->setLocalScale(Vec3(1));
        cell->setActive(true);
        loginAwardRender.push_back(make<LoginAwardRender>(
            cell, day, Callback<void(int)>{this, [this](int shown) { updateDialogInfo(shown); }}));
        AddUISprites(cell);
    }
    // Hidden before Reposition, once the clones are made; the clones are switched on one by one in
    // the loop.
    f.cellModel->setActive(false);
    f.grid->Reposition();
}

// Opens on the first day that can be claimed, or on the one GetMinAwardDay falls back to, and
// scrolls there. Icons are loaded here and not in refresh, as they depend on the day alone.
void LoginAwardDialog::onOpened() {
    const int first = logic().GetMinAwardDay();
    updateDialogInfo(first);
    scrollToDay(first);
    for (const Ref<LoginAwardRender>& cell : loginAwardRender) {
        cell->UpdateRenderStatus();
        cell->loadIcon();
    }
}

// Does not scroll, so the strip stays where the player left it even though the day shown may
// change.
void LoginAwardDialog::refresh() {
    for (const Ref<LoginAwardRender>& cell : loginAwardRender) cell->UpdateRenderStatus();
    updateDialogInfo(logic().GetMinAwardDay());
}

// Moves the clip offset and the scroll view against each other, so that their sum stays CLIP_AND_X
// and the clipped window keeps its place on the screen.
void LoginAwardDialog::scrollToDay(int day) {
    // The steps were made for a longer list than ours: scrolled no further than its last day, the strip stays full.
    const float beyondTheView =
        static_cast<float>(loginAwardRender.size()) * fields->grid->cellWidth - fields->panel->width();
    const float step = day <= 6 ? CLIP_START : day <= 8 ? CLIP_END : CLIP_BEYOND;
    // If the strip were 400 units wider than the panel, day 7 would ask for 1726 but get 605 + 400
    // = 1005, and the view's x would be 675 − 1005 = −330. A strip narrower than the panel stays
    // at CLIP_START.
    const float clip = std::min(step, CLIP_START + std::max(beyondTheView, 0.0f));
    const Vec2 offset = fields->panel->clipOffset();
    fields->panel->setClipOffset({clip, offset.y});
    const Vec3 position = fields->scrollView->localPosition();
    fields->scrollView->setLocalPosition({CLIP_AND_X - clip, position.y, position.z});
}

void LoginAwardDialog::updateDialogInfo(int day) {
    LoginAwardDialogFields& f = *fields;
    index = day;
    f.imgLoginDays->setSpriteName(formatText(DAY_BANNER, day));
    f.txtAwardName->setText(awardName(day));
    const bool reachable = std::min(logic().LoginDays(), LoginAwardLogic::MAXDYAS) >= day;
    // The button needs a day that has been reached and not yet claimed; days to come can be looked
    // at but not claimed.
    f.btnReceive->setInteractable(reachable && !logic().GetReceiveAwardStatus(day));
    showAwards(day);
    intiModelAndEffect(day);
}

// The column holds entries parted by '|'. Unless there are exactly six, the slots are left
// untouched, and an entry that does not parse leaves its own slot as it was.
void LoginAwardDialog::showAwards(int day) {
    const Ref<Row> row = LoginAwardUtils::GetAwardInfo(day);
    const std::vector<std::string> entries = split(MyJson::GetString(row, professionColumn("award")), '|');
    if (entries.size() != AWARD_SLOTS) return;
    for (size_t i = 0; i < entries.size() && i < fields->awardItem.size(); ++i) {
        if (const std::optional<RenderData> reward = WelfareSupport::rewardOf(entries[i])) {
            fields->awardItem[i]->itemRender->setData(*reward);
        }
    }
}

void LoginAwardDialog::intiModelAndEffect(int day) {
    // Comes first, so a day without a usable model leaves the spot empty instead of keeping the
    // previous day's.
    awardModel_.release();
    const Ref<Row> row = LoginAwardUtils::GetAwardInfo(day);
    // Holds the kind and the resource: "3|1201" is the mount 1201. A kind that is not a number
    // counts as NONE and shows nothing.
    const std::vector<std::string> rid = split(MyJson::GetString(row, professionColumn("rid")), '|');
    if (rid.size() < 2) return;
    const int kind = tryParseNumber<int>(rid[0]).value_or(NONE);
    const std::string& resource = rid[1];
    // Effects and the fashion type take the resource as text; the other kinds that need it take
    // this number, 0 if it does not parse.
    const int resId = tryParseNumber<int>(resource).value_or(0);
    // A posy of 250 raises the model by 0.25 world units.
    const PreviewModel::Pose pose{.scale = MyJson::GetFloat(row, "scale"),
                                  .height = MyJson::GetFloat(row, "posy") / RAISE_UNIT};
    const Ref<Node>& spot = fields->modelPos;
    switch (kind) {
        case EFFECT: return awardModel_.show(Effect::Request(resource, true, false), spot, pose);
        case PET: return awardModel_.showPet(resId, spot, pose);
        case MOUNT: return awardModel_.showMount(resId, spot, pose);
        case WING: return awardModel_.showWing(resId, spot, pose);
        case GOD_WEAPON: return awardModel_.showGodWeapon(resId, spot, pose);
        case HALLOWS: return awardModel_.showHallows(spot, pose);
        case FASHION: {
            const Ref<Row> dress = FashionDressUtils::GetData(resId);
            if (!dress) return;
            const Ref<RolePlayer> player = RolePlayer::Request();
            // The dress is shown on a figure with the player's own profession and sex.
            player->profession = GameMain::playerInfo->profession;
            player->sex = GameMain::playerInfo->sex;
            player->suit = MyJson::GetString(dress, "rid");
            player->fashionDressTypeID = resource;
            // Set just for this show call and cleared right after, because the same preview object
            // serves the other kinds too.
            awardModel_.isCoverUI = true;
            // Uses the profession's scale in place of the row's pose.
            awardModel_.show(player, spot, {.scale = Profession::MODEL_SCALE(player->profession)});
            awardModel_.isCoverUI = false;
            return;
        }
        default: return;
    }
}

void LoginAwardDialog::receiveAward() {
    LoginAwardLogic::instance->ReceiveAwards(index);
}

void LoginAwardDialog::onClosed() {
    // Whatever closes the dialog, its model must not stay on the screen.
    awardModel_.release();
}

}  // namespace jade
