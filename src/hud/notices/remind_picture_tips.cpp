/*
 * Shows a card with a title, a named picture and a button, in one form for a given image and one
 * for a monster. Each Open checks whether it may show, stores its arguments and opens the dialog;
 * onOpened then hands them to the shared show, since the fields are bound only once the layout is
 * ready. The button closes the tip and calls go, which runs the stored handler.
 */
#include "hud/notices/remind_picture_tips.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/lua/lua_hook.h"
#include "core/map/map_id_const.h"
#include "core/web_param.h"
#include "hud/notices/remind_data.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "social/messages/message_logic.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"
#include "world/actors/monster_utils.h"
#include "world/map/map_logic.h"

namespace jade {

struct RemindPictureFields : Fields {
    Field<Label> txtTitle{this, "txtTitle"};
    Field<Label> txtName{this, "txtName"};
    Field<TextureWidget> texBg{this, "texBg"};
    Field<TextureWidget> texImage{this, "texImage"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Button> btnGo{this, "btnGo"};
};
// Both layouts use the same node names, so one set of fields serves them.
JADE_FIELDS(RemindPictureFields, "RemindImageTip");
JADE_FIELDS(RemindPictureFields, "RemindMonsterTip");

namespace {

// A logic that does not exist yet forbids nothing: with both null, only the remote check counts.
bool canLeaveForBoss() {
    const Ref<MapLogic> map = MapLogic::instance;
    const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance;
    return !WebParam::isRemoted() &&
           !(map && (map->pMapID() == MapIDConst::SINGLE_CROSSBATTLE_MAP || map->IsDuplicate())) &&
           !(steps && steps->IsInDuplicateMap(0));
}

}  // namespace

void RemindPictureTip::onUIReady() {
    fields_ = bindFields<RemindPictureFields>(displayObject);
    showTexture(*fields_->texBg, "monster_icon_bg", TEXTURE_TYPE::MONSTER_ICON);
    fields_->btnClose->onClick.connect(this, &RemindPictureTip::Close);
    fields_->btnGo->onClick.connect(this, [this] {
        Close();
        go();
    });
}

void RemindPictureTip::show(const std::string& title, const std::string& name, const std::string& picture,
                            TEXTURE_TYPE type) {
    // An empty title leaves the label's present text standing.
    if (!title.empty()) fields_->txtTitle->setText(title);
    fields_->txtName->setText(name);
    showTexture(*fields_->texImage, picture, type);
}

void RemindImageTip::Open(std::string strTitle, std::string imgUrl, std::string imgName,
                          Callback<void(const ValueList&)> onGo, ValueList callbackParams) {
    static const LuaHook remindImageTipCanShow{"remindImageTipCanShow"};
    // Checked before anything is stored, so a refused request cannot swap the handler or picture
    // of the tip already up.
    if (!isAllowedBy(remindImageTipCanShow) || isBusy()) return;
    title_ = std::move(strTitle);
    imgUrl_ = std::move(imgUrl);
    imgName_ = std::move(imgName);
    onBtnGoHandler_ = std::move(onGo);
    callbackParams_ = std::move(callbackParams);
    Open();
}

void RemindImageTip::LuaOpen(std::string strTitle, std::string imgUrl, std::string imgName, Action onGo) {
    // The script's action takes no arguments, so the parameter list stays at its empty default and
    // is not passed on.
    Open(std::move(strTitle), std::move(imgUrl), std::move(imgName), unowned([onGo] { onGo(); }));
}

void RemindImageTip::onOpened() {
    show(title_, imgName_, imgUrl_, TEXTURE_TYPE::NORMAL);
}

void RemindMonsterTip::Open(std::string strTitle, int monsterType, Callback<void(int)> onGo) {
    static const LuaHook remindMonsterTipCanShow{"remindMonsterTipCanShow"};
    if (!isAllowedBy(remindMonsterTipCanShow) || !canLeaveForBoss() || isBusy()) return;
    title_ = std::move(strTitle);
    monsterType_ = monsterType;
    onBtnGoHandler_ = std::move(onGo);
    Open();
}

void RemindMonsterTip::onOpened() {
    const Ref<Row> monster = MonsterUtils::getMonsterData(monsterType_);
    show(title_, MyJson::GetString(monster, "name"), MyJson::GetString(monster, "icon"), TEXTURE_TYPE::MONSTER_ICON);
}

void RemindMonsterTip::go() {
    // Asked again, because the hero may have entered a dungeon while the tip stood open. Open
    // refuses silently, but a tap gets a message.
    if (!canLeaveForBoss()) return MessageLogic::ShowErrorMessage(RemindStrings::CANNOT_TRANSFER);
    // Type 0 stands for no monster and leads nowhere.
    if (monsterType_ != 0) onBtnGoHandler_(monsterType_);
}

}  // namespace jade
