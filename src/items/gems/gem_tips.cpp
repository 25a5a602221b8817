/*
 * Fills three small windows: the tip of one gem, the tip of the total gem level and the
 * confirmation of an upgrade. Each reads its input in onOpened, so whatever a caller passes has to
 * be in place before Open: the gem travels in data, the other inputs in members set just before.
 * Texts come from the gem and suit tables, and the buttons end in calls to GemLogic followed by
 * Close. Null checks on the gem and on GemLogic let a window open or take a tap without either.
 */
#include "items/gems/gem_tips.h"

#include "assets/data/my_json.h"
#include "core/constants/property_utils.h"
#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "items/gems/gem_attribute.h"
#include "items/gems/gem_info.h"
#include "items/gems/gem_logic.h"
#include "social/messages/message_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/property_render.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

/// The attribute columns of the tips in the order they show, with their attribute ids.
constexpr std::array<const char*, 8> PROPERTY_NAME{"atk",         "def", "life",  "crit",
                                                   "critenacity", "hit", "dodge", "critdmg"};
// Runs parallel to PROPERTY_NAME: the same index names a table column in one and an attribute id
// in the other, so both have to change together. CRIT_DAMAGE_ROW and ALWAYS_SHOWN_ROWS are
// positions in this order too.
constexpr std::array<int, 8> PROPERTY_ID{11, 13, 15, 23, 24, 21, 22, 28};
constexpr size_t CRIT_DAMAGE_ROW = 7;
/// Attack, defence and life show even at 0.
constexpr size_t ALWAYS_SHOWN_ROWS = 3;
constexpr int ROW_HEIGHT = 50;
constexpr auto NAME_COLOUR = "[{0}]{1}[-]";
constexpr auto POSITION_SEPARATOR = "、";

// Lifting a negative quality to 0 comes before the cast, which would turn it into a huge index. A
// quality past the end of the colour table gives white, ffffff.
std::string colourOf(const Ref<Row>& row) {
    const auto quality = static_cast<size_t>(std::max(0, MyJson::GetInt(row, "quality")));
    return quality < SystemConst::SYSTEM_COLOR_STRING.size() ? SystemConst::SYSTEM_COLOR_STRING[quality] : "ffffff";
}

// Rows are matched to attributes by their order under the table, so the first child shows atk and
// the eighth critdmg.
std::vector<Ref<PropertyRender>> rowsOf(const Node& table) {
    std::vector<Ref<PropertyRender>> rows;
    for (const Ref<Node>& child : table.children()) rows.push_back(bindFields<PropertyRender>(child));
    return rows;
}

void closeOn(CoreUI& ui, const Ref<Node>& node) {
    PointerListener::of(node)->onClick.connect(&ui, &CoreUI::Close);
}

}  // namespace

// The gem tip

void GemTip::Open(const Ref<GemInfo>& gem, bool isInlay) {
    const Ref<GemTip> tip = instance();
    // Set before the window opens, since onOpened picks the button by it. The base's Open is named
    // in full because the static Open here hides it.
    tip->isInlay = isInlay;
    tip->CoreUI::Open(Value(gem));
}

// Null when data holds no gem; the callers check for that.
Ref<GemInfo> GemTip::gem() const {
    return data.objectIf<GemInfo>();
}

void GemTip::onUIReady() {
    cell_ = make<GemItemRender>(fields->gemCell);
    cell_->isOnlyIcon = true;
    closeOn(*this, fields->btnClose->node());
    closeOn(*this, fields->lockScene);
    fields->btnInlay->onClick.connect(this, &GemTip::onClickInlay);
    fields->btnUnInlay->onClick.connect(this, &GemTip::onClickUnInlay);
}

void GemTip::onOpened() {
    closeWithTheDialogs();
    GemTipFields& f = *fields;
    const Ref<GemInfo> shown = gem();
    f.btnInlay->node()->setActive(!isInlay);
    f.btnUnInlay->node()->setActive(isInlay);
    if (!shown) return;
    // For a bag gem the inlay button shows only if the logic finds that the chosen slot can take
    // one.
    if (!isInlay && GemLogic::Instance)
        f.btnInlay->node()->setActive(GemLogic::Instance->CheckEquipPosGemInlay(GemLogic::Instance->selectEquipPart()));
    const Ref<Row> row = shown->data();
    f.txtName->setText(formatText(NAME_COLOUR, colourOf(row), MyJson::GetString(row, "name")));
    cell_->gemInfo = shown;
    cell_->Update();
    f.txtLevel->setText(formatText(GemStrings::GEM_TIP_STRINGS[0], shown->level));
    std::vector<std::string> places;
    // Collects the names of the slots that take this kind of gem. Slots without a row and
    // positions without a name are left out, so the joined text has no empty entries.
    for (int slot = 1; slot <= GemConst::GEM_EQUIP_PART_COUNT; ++slot) {
        const Ref<Row> inlay = GemUtils::GetGemInlayData(slot);
        if (!inlay || MyJson::GetInt(inlay, "gemtype") != MyJson::GetInt(row, "type")) continue;
        const auto position = static_cast<size_t>(MyJson::GetInt(inlay, "type"));
        if (position < GemStrings::EQUIP_POSITION_NAME.size())
            places.emplace_back(GemStrings::EQUIP_POSITION_NAME[position]);
    }
    f.txtPositions->setText(join(places, POSITION_SEPARATOR));
    // Fills one attribute line from the numbered columns of the gem's row. With property1 at 11
    // and value1 at 120, the first line shows the name of attribute 11 and +120; a property of 0
    // hides the line.
    const auto line = [&](int n, const Ref<Node>& node, Label& name, Label& value) {
        const int type = MyJson::GetInt(row, "property" + toText(n));
        node->setActive(type > 0);
        if (type <= 0) return;
        name.setText(PropertyUtils::property(type));
        value.setText("+" + toText(MyJson::GetLong(row, "value" + toText(n))));
    };
    line(1, f.attr1, *f.attrName1, *f.attrValue1);
    line(2, f.attr2, *f.attrName2, *f.attrValue2);
}

void GemTip::onClickInlay() {
    GemLogic* logic = GemLogic::Instance.get();
    if (!logic) return;
    const int slot = logic->selectEquipPart();
    const Ref<GemInfo> shown = gem();
    // Asked again at the tap, because the button was shown by the answer at opening. On a refusal
    // the tip stays open behind the message.
    if (!shown || !logic->CheckEquipPosGemInlay(slot)) {
        return MessageLogic::ShowErrorMessage(
            formatText(GemStrings::GEM_ERROR_MESSAGE[3], GemLogic::getEquipPartCanInlayGemType(slot)));
    }
    logic->GemInlay(slot, shown);
    Close();
}

void GemTip::onClickUnInlay() {
    const Ref<GemInfo> shown = gem();
    if (!shown || !GemLogic::Instance) return;
    // The gem's own position says which one to take out, so the chosen slot does not matter here.
    GemLogic::Instance->GemUnInlay(shown->equipPosition);
    Close();
}

// The total-gem-level tip

void GemAllLevelTip::onUIReady() {
    GemAllLevelTipFields& f = *fields;
    fightPower_ = make<ProfileImageNumRender>(f.fightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    // The heights are taken once, before onOpened first changes them. Each opening subtracts from
    // these, so the window does not shrink further from one opening to the next.
    tipHeight_ = f.background->height();
    currentHeight_ = f.current->height();
    nextHeight_ = f.next->height();
    overallRows_ = rowsOf(*f.overall->node());
    currentRows_ = rowsOf(*f.currentRows->node());
    nextRows_ = rowsOf(*f.nextRows->node());
    closeOn(*this, f.btnClose->node());
    closeOn(*this, f.lockScene);
}

// Shows figures handed in instead of those of GemLogic. They are stored before Open because
// onOpened reads them, and values has to follow the order of PROPERTY_NAME.
void GemAllLevelTip::ShowData(int64_t fightPower, const Values& values, int level) {
    isOther_ = true;
    otherFightPower_ = fightPower;
    otherValues_ = values;
    otherLevel_ = level;
    Open();
}

void GemAllLevelTip::onOpened() {
    GemAllLevelTipFields& f = *fields;
    f.background->setHeight(tipHeight_);
    f.current->setHeight(currentHeight_);
    f.next->setHeight(nextHeight_);
    GemLogic* logic = GemLogic::Instance.get();
    const int total = isOther_ ? otherLevel_ : (logic ? logic->gemAllLevel() : 0);
    const Ref<Row> active = GemSuitAttribute::GetActiveSuitData(total);
    const Ref<Row> next = GemSuitAttribute::GetNextSuitData(total);
    fightPower_->Update(isOther_ ? otherFightPower_ : (logic ? logic->gemAttribute->fightPower() : 0));

    for (size_t k = 0; k < overallRows_.size() && k < PROPERTY_ID.size(); ++k) {
        PropertyRender& row = *overallRows_[k];
        row.SetAttrName(PropertyUtils::property(PROPERTY_ID[k]));
        int64_t value = 0;
        // Critical damage comes from the active suit step in both cases, not from the values
        // handed in or the gem attribute. It is also the one row of this block that hides at 0.
        if (k == CRIT_DAMAGE_ROW)
            value = MyJson::GetLong(active, PROPERTY_NAME[k]);
        else if (isOther_)
            value = otherValues_[k];
        else if (logic)
            value = logic->gemAttribute->GetAttribute(PROPERTY_ID[k]);
        row.SetAttrValue(toText(value));
        row.node()->setActive(k != CRIT_DAMAGE_ROW || value != 0);
    }
    f.overall->Reposition();

    const int reached = GemSuitAttribute::GetActiveSuitLevel(total);
    f.txtCurrent->setText(formatText(GemStrings::GEM_ALL_LEVEL_TIP[1], reached, reached));
    const int c = showStep(currentRows_, active);
    f.currentRows->Reposition();
    // A next level of 0 means there is no further step; the lower block is then hidden.
    const int wanted = GemSuitAttribute::GetNextSuitLevel(total);
    f.txtNext->setText(formatText(GemStrings::GEM_ALL_LEVEL_TIP[2], total, wanted != 0 ? wanted : total));
    const int d = showStep(nextRows_, next);
    f.nextRows->Reposition();

    f.current->setHeight(currentHeight_ - c);
    f.next->setHeight(nextHeight_ - d);
    f.next->node()->setActive(wanted != 0);
    // Without a next step the ground ends below the current one.
    f.background->setHeight(tipHeight_ - (c + d) / 2 - (wanted != 0 ? 0 : nextHeight_ - d));
    f.content->Reposition();
}

// Fills the rows of one step and returns how much height the hidden ones free. Two hidden rows
// count as one line of 50: with atk, def, life and crit shown, four are hidden and 100 comes back.
// An odd one frees nothing, as with 5 / 2 = 2 lines for five hidden rows.
int GemAllLevelTip::showStep(const std::vector<Ref<PropertyRender>>& rows, const Ref<Row>& step) {
    int hidden = 0;
    for (size_t k = 0; k < rows.size() && k < PROPERTY_NAME.size(); ++k) {
        PropertyRender& row = *rows[k];
        const int64_t value = MyJson::GetLong(step, PROPERTY_NAME[k]);
        const bool shown = value != 0 || k < ALWAYS_SHOWN_ROWS;
        row.node()->setActive(shown);
        if (!shown) {
            ++hidden;
            continue;
        }
        row.SetAttrName(PropertyUtils::property(PROPERTY_ID[k]));
        row.SetAttrValue(toText(value));
    }
    return hidden / 2 * ROW_HEIGHT;
}

// Drops the figures handed in, so that a plain Open afterwards shows those of GemLogic again.
void GemAllLevelTip::onClosed() {
    isOther_ = false;
    otherFightPower_ = 0;
    otherLevel_ = 0;
    otherValues_ = {};
}

// The upgrade confirmation

void GemUpgradeConfirmDialog::onUIReady() {
    GemUpgradeConfirmDialogFields& f = *fields;
    closeOn(*this, f.btnClose->node());
    closeOn(*this, f.btnCancel->node());
    closeOn(*this, f.lockScene);
    f.btnConfirm->onClick.connect(this, &GemUpgradeConfirmDialog::onConfirm);
    f.cbNoNotice->setValueSilently(false);
}

void GemUpgradeConfirmDialog::onOpened() {
    const Ref<GemInfo> gem = data.objectIf<GemInfo>();
    if (!gem || !GemLogic::Instance) return;
    // The upgraded gem is looked up at the next id, so gem 1204 would be set against 1205. The gem
    // table has to keep the levels of a kind on consecutive ids.
    const Ref<Row> from = GemUtils::GetGemData(gem->id), to = GemUtils::GetGemData(gem->id + 1);
    if (from && to) {
        fields->txtDesc->setText(formatText(GemStrings::GEM_UPGRADE_CONFIRM_DIALOG[0], colourOf(from),
                                            MyJson::GetString(from, "name"), MyJson::GetInt(from, "level"),
                                            colourOf(to), MyJson::GetString(to, "name"), MyJson::GetInt(to, "level")));
    }
    // Adds one piece of text per kind of gem used up, and passes over ids that have no row. With
    // no cost the label is emptied, which also removes the text of the gem shown before.
    std::string cost;
    for (const auto& [id, count] : GemLogic::Instance->GetGemUpgradeCost(gem->equipPosition)) {
        const Ref<Row> row = GemUtils::GetGemData(id);
        if (!row) continue;
        cost += formatText(GemStrings::GEM_UPGRADE_CONFIRM_DIALOG[1], colourOf(row), MyJson::GetString(row, "name"),
                           MyJson::GetInt(row, "level"), count);
    }
    fields->txtCost->setText(cost);
}

void GemUpgradeConfirmDialog::onConfirm() {
    const Ref<GemInfo> gem = data.objectIf<GemInfo>();
    if (!gem || !GemLogic::Instance) return;
    // The checkbox counts only on confirming; cancelling leaves the setting as it was. The flag
    // lies in GemLogic, where GemPanel::onHoleUpgrade reads it, so later upgrades skip this
    // dialog.
    if (fields->cbNoNotice->value()) GemLogic::Instance->isShowUpgradeConfirm = false;
    GemLogic::Instance->GemUpgrade(gem);
    Close();
}

}  // namespace jade
