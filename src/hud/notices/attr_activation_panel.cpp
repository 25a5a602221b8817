/*
 * Announces a reached level or a number of activated properties, with the gain in power. Show
 * stores the values and opens the panel, onOpened turns them into texts and digit sprites, and a
 * timer or a tap on the background closes it.
 */
#include "hud/notices/attr_activation_panel.h"

#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "hud/notices/notice_support.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

struct AttrActivationPanelFields : Fields {
    Field<TextureWidget> bg{this, "bg"};
    Field<Node> levelPart{this, "levelPart"};
    FieldList<Sprite> digits{this, "levelPart"};
    Field<Label> txtAttrLevelTip{this, "txtAttrLevelTip"};
    Field<Label> txtAttrLevel{this, "txtAttrLevel"};
    Field<Label> txtGainFightPower{this, "txtGainFightPower"};
};
JADE_FIELDS(AttrActivationPanelFields, "AttrActivationPanel");

namespace {

// Indexed by the value of AttrActivationPanel_TYPE, so the order must match. TYPE_PROPERTY is 4
// and has no name here; at() would throw for it, which is why onOpened takes another text in that
// case.
constexpr std::array ATTR_ACTIVATION_NAMES{"全强化", "全追加", "全祝福", "宝石"};
constexpr auto ATTR_ACTIVATION_LEVEL_TIP = "恭喜你{0}等级达到";
constexpr auto ATTR_ACTIVATION_LEVEL_TIP_LAST = "级";
constexpr auto ATTR_ACTIVATION_PROPERTY_TIP = "恭喜你激活";
constexpr auto ATTR_ACTIVATION_PROPERTY_TIP_LAST = "条附魔属性";
constexpr auto ATTR_ACTIVATION_MODEL = "{0} {1}";

constexpr int DIGIT_PLACES = 3;
constexpr int HALF_DIGIT_WIDTH = 21;

}  // namespace

void AttrActivationPanel::Show(AttrActivationPanel_TYPE type, int level, int gainPower) {
    const Ref<AttrActivationPanel> panel = instance();
    panel->type_ = type;
    panel->level_ = level;
    panel->gainPower_ = gainPower;
    panel->Open({}, GameFunID::ATTR_ACTIVATION_PANEL);
}

void AttrActivationPanel::onUIReady() {
    fields_ = bindFields<AttrActivationPanelFields>(displayObject);
    // Read once, before onOpened has moved the node.
    levelPartHome_ = fields_->levelPart->localPosition();
    showTexture(*fields_->bg, "attrActivation/" + fields_->bg->textureName);
    PointerListener::of(fields_->bg->node())->onClick.connect(this, &AttrActivationPanel::Close);
}

void AttrActivationPanel::onOpened() {
    const bool isProperty = type_ == AttrActivationPanel_TYPE::TYPE_PROPERTY;
    fields_->txtAttrLevelTip->setText(
        isProperty ? ATTR_ACTIVATION_PROPERTY_TIP
                   : formatText(ATTR_ACTIVATION_LEVEL_TIP, ATTR_ACTIVATION_NAMES.at(static_cast<size_t>(type_))));
    // Level 12 reads "12 级", and 12 properties read "12 条附魔属性".
    fields_->txtAttrLevel->setText(
        formatText(ATTR_ACTIVATION_MODEL, level_,
                   isProperty ? ATTR_ACTIVATION_PROPERTY_TIP_LAST : ATTR_ACTIVATION_LEVEL_TIP_LAST));
    fields_->txtGainFightPower->setText(toText(gainPower_));

    const std::string digits = toText(level_);
    showDigits(fields_->digits, digits, "fp_");
    // Each missing digit shifts the number by half a digit's width: 100 stays at home, 85 moves by
    // 21 and 7 by 42.
    const int emptyPlaces = DIGIT_PLACES - static_cast<int>(digits.size());
    // Counted from the stored home and not from the present position, so shifts don't add up over
    // several openings.
    fields_->levelPart->setLocalPosition(levelPartHome_ + Vec3(emptyPlaces * HALF_DIGIT_WIDTH, 0, 0));
    after(SystemConst::ATTR_ACTIVATION_PANEL_SHOW_TIME, &AttrActivationPanel::Close);
}

}  // namespace jade
