#include "meta/welfare/offline_award_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "items/model/item_utils.h"
#include "meta/welfare/offline_award_logic.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/sprite.h"
#include "widgets/tween/tween.h"

namespace jade {

JADE_FIELDS(OfflineAwardPanelField, "offlineAwardPanel");
JADE_FIELDS(OfflineAwardTipsPanelField, "offlineAwardTipsPanel");

namespace {

constexpr auto ENABLE_BUTTON_SPRITE = "btn_01";
constexpr auto DISABLE_BUTTON_SPRITE = "btn_gray";
constexpr auto TAB_FULL_YIELD = "{0}[c][6bff1b] (满收益12小时)[-]";
constexpr auto TIP_FULL_YIELD = " (满收益12小时)";
constexpr auto TAB_EQUIP = "装备精华珠x{0}";
constexpr auto TIP_EQUIP = "[{0}]{1}x{2}[-]";
/// Of the tip's scale tween, in milliseconds.
constexpr int UNFOLD_TIME = 500;

OfflineAwardLogic& logic() {
    return *OfflineAwardLogic::instance;
}

/// The parts that the tab and the tip draw alike; the duration and the essence pearls each write their own way.
void refreshShared(OfflineAwardFields& f) {
    f.txtAwardExp->setText(toText(logic().GetExp()));
    f.txtAwardMoney->setText(toText(logic().GetMoney()));
    for (size_t i = 1; i < f.txtAwardEquip.size(); ++i) f.txtAwardEquip[i]->setText("");
    const bool can = logic().NeedNotice();
    f.btnReceive->setInteractable(can);
    if (const Ref<Sprite> face = f.btnReceive->node()->get<Sprite>()) {
        face->setSpriteName(can ? ENABLE_BUTTON_SPRITE : DISABLE_BUTTON_SPRITE);
    }
}

void openSettings() {
    DialogUtils::OpenDialog(GameFunID::SYSTEMSET_BASE, {}, true);
}

}  // namespace

void OfflineAwardPanel::onUIReady() {
    fields->btnAutoFightSet->onClick.connect(this, &openSettings);
    fields->btnReceive->onClick.connect(this, [] { logic().GainExp(0); });
}

void OfflineAwardPanel::onOpened() {
    if (!fields->imgTitleBg->mainTexture()) showTexture(*fields->imgTitleBg, formatText(TEXTURE_ROOT_PATH, TITLE_BG));
    RefreshAll();
}

void OfflineAwardPanel::RefreshAll() {
    OfflineAwardPanelField& f = *fields;
    // The duration is the reply's seconds away, as the tip shows it; the experience is a value of its own.
    const int64_t seconds = logic().offlineSeconds();
    const std::string duration = TimeUtils::TimeSecToString(seconds);
    f.txtOfflineTime->setText(seconds == OfflineAwardLogic::MAX_OUTLINE_TIME ? formatText(TAB_FULL_YIELD, duration)
                                                                             : duration);
    const uint64_t pearls = logic().GetEquipCount();
    f.txtAwardEquip[0]->setText(pearls > 0 ? formatText(TAB_EQUIP, pearls) : "");
    refreshShared(f);
}

void OfflineAwardTipsPanel::init() {
    parentLayer = GAME_UILAYER::GameMessageUI;
    // The goods of the time away, over the main screen until taken: the fight power's banner and the corner's cards
    // wait for it, and the models among the widgets, as the first recharge's weapon, would shine through its veil.
    disposesOnClose = isResult = coversModels = true;
}

void OfflineAwardTipsPanel::ShowPanel() {
    if (!offlineTipsCanOpen_ || offlineTipsCanOpen_().truthy()) Open({}, FUN_ID);
}

void OfflineAwardTipsPanel::TryCloseAndDispose() {
    if (const Ref<OfflineAwardTipsPanel> tip = opened()) tip->Close();
}

void OfflineAwardTipsPanel::onUIReady() {
    fields->btnAutoFightSet->onClick.connect(this, [this] {
        openSettings();
        Close();
    });
    fields->btnReceive->onClick.connect(this, &OfflineAwardTipsPanel::receive);
    PointerListener::of(fields->bgMask)->onClick.connect(this, [this] {
        if (bgMaskClickable_) receive();
    });
}

void OfflineAwardTipsPanel::onOpened() {
    bgMaskClickable_ = false;
    after(BG_CLICK_DELAY, &OfflineAwardTipsPanel::setBgMaskClick);
    RefreshAll();
}

void OfflineAwardTipsPanel::delaySetPosition() {
    effects_.playOpenShow(fields->effectShowPos);
    // The light comes once the tip has unfolded.
    after(UNFOLD_TIME, [this] { effects_.playLight(fields->effectLightPos); });
}

void OfflineAwardTipsPanel::setBgMaskClick() {
    bgMaskClickable_ = true;
}

void OfflineAwardTipsPanel::receive() {
    logic().GainExp(0);
    Close();
}

void OfflineAwardTipsPanel::onClosed() {
    effects_.release();
}

void OfflineAwardTipsPanel::RefreshAll() {
    OfflineAwardTipsPanelField& f = *fields;
    const int64_t seconds = logic().offlineSeconds();
    const std::string duration = TimeUtils::TimeSecToString(seconds);
    f.txtOfflineTime->setText(seconds == OfflineAwardLogic::MAX_OUTLINE_TIME ? duration + TIP_FULL_YIELD : duration);
    const uint64_t pearls = logic().GetEquipCount();
    const Ref<Row> pearl = ItemUtils::GetItemData(awardItemId);
    const uint32_t color = MyJson::GetUInt(pearl, "color");
    f.txtAwardEquip[0]->setText(pearls > 0 ? formatText(TIP_EQUIP,
                                                        SystemConst::SYSTEM_COLOR_STRING.at(std::min<size_t>(
                                                            color, SystemConst::SYSTEM_COLOR_STRING.size() - 1)),
                                                        MyJson::GetString(pearl, "name"), pearls)
                                           : "");
    refreshShared(f);
}

}  // namespace jade
