/*
 * Runs the talent tab: it builds icons and connecting lines from table rows and named nodes, draws
 * levels and conditions out of PetLogic, and passes raises and resets back to it. onUIReady fills
 * the lists that the refresh methods later walk. A raise sets _upgrading and counts as finished
 * when OnUpTalentLevel is called, which redraws both halves and, in an automatic run, sets the
 * timer for the next step. mSelectType joins the halves: it picks the marked icon on the left and
 * the details on the right.
 */
#include "growth/pets/pet_talent_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/d.h"
#include "core/game_main.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "growth/common/talent_data.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_strings.h"
#include "growth/pets/pet_utils.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "social/messages/message_logic.h"
#include "social/messages/message_utils.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/arranger.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tweener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using PetStrings::PET_TALENT_STRINGS;

constexpr auto ICON_PREFIX = "PetTalentIconRender_";
constexpr auto BACKGROUND = "bg/pet_talent_bg";
/// Coins and essence in the conditions: shortened from ten thousand on, one decimal.
constexpr uint32_t COST_MEASUREMENT = 10000;
constexpr int COST_DECIMALS = 1;
constexpr int32_t TEN_THOUSAND = 10000;

PetLogic& logic() {
    return *PetLogic::instance;
}

std::string shortened(int64_t value) {
    return StringsCommonUtils::DigitToReferedMeasurement(static_cast<double>(value), COST_MEASUREMENT, COST_DECIMALS);
}

/// The talent type and level that a prerequisite id names.
std::pair<int32_t, int32_t> splitTalentId(int64_t id) {
    // An id is type * 1000 + level, so 3005 is talent 3 at level 5. Levels must stay below 1000,
    // or they would run into the type.
    return {static_cast<int32_t>(id / 1000), static_cast<int32_t>(id % 1000)};
}

}  // namespace

// The panel

Ref<PetTalentPanel> PetTalentPanel::opened() {
    const Ref<PetTalentPanel> panel = UIMgr::GetPanelByType<PetTalentPanel>(GameFunID::PET_TALENT_PANEL);
    return panel && panel->isOpened ? panel : nullptr;
}

void PetTalentPanel::onUIReady() {
    initPetTalentIconRender();
    initPetTalentLine();
    fields->btnResetTalent->onClick.connect(this, &PetTalentPanel::onBtnResetTalentClick);
    fields->btnUpAllTalent->onClick.connect(this, &PetTalentPanel::onBtnUpAllTalentClick);
    // This also writes the caption of the button for the automatic run, so the panel starts in the
    // same state that stopAuto leaves behind.
    addBtnUpTalentListen();
}

void PetTalentPanel::initPetTalentIconRender() {
    _DictPetTalentIcons.clear();
    for (const Ref<Row>& row : PetUtils::GetAllPetTalentPosDatas()) {
        const int32_t type = MyJson::GetInt(row, "id");
        // The table links to the layout by node name: the prefix plus the row's position must
        // equal the name of a child in one of the three groups. Renaming such a node drops its
        // talent from the tree with a logged error.
        const std::string name = ICON_PREFIX + MyJson::GetString(row, "position");
        Ref<Node> node;
        for (const Ref<Node>& group :
             std::initializer_list<Ref<Node>>{fields->talentBenMing, fields->talentNuQi, fields->talentYinJi}) {
            for (const Ref<Node>& child : group->children()) {
                // The loops run on after a match, but the test on node keeps the first one.
                if (!node && child->name() == name) node = child;
            }
        }
        if (!node) {
            logError("Error：神将天赋初始化数据异常，天赋对象名称 = {}, type = {}", name, type);
            continue;
        }
        // The first row of a type wins. A second icon would never be found by iconOf, which stops
        // at the first match.
        if (iconOf(type)) {
            logError("Error：神将天赋初始化数据重复，天赋对象名称 type = {}", type);
            continue;
        }
        const Ref<PetTalentIconRender> icon = make<PetTalentIconRender>(node, type);
        icon->CallBackIconClick = {this, &PetTalentPanel::onBtnPetTalentIconClick};
        icon->maxLevel = MyJson::GetInt(row, "maxlevel");
        _DictPetTalentIcons.emplace_back(type, icon);
    }
}

void PetTalentPanel::initPetTalentLine() {
    _DictPetTalentLine.clear();
    for (const Ref<Node>& group :
         std::initializer_list<Ref<Node>>{fields->lineBenMing, fields->lineNuQi, fields->lineYinJi}) {
        for (const Ref<Node>& line : group->children()) {
            // The key is the part after the first underscore: a node named "line_A-B" is stored
            // under "A-B", the form that refreshTalentLine builds from two positions. Names
            // without an underscore are passed over, and of equal keys the first node is kept.
            const std::vector<std::string> pieces = split(line->name(), '_');
            if (pieces.size() < 2) continue;
            const bool known =
                std::ranges::any_of(_DictPetTalentLine, [&](const auto& entry) { return entry.first == pieces[1]; });
            if (!known) _DictPetTalentLine.emplace_back(pieces[1], line->at("imgLighting"));
        }
    }
}

void PetTalentPanel::onOpened() {
    showTexture(*fields->texBG, BACKGROUND);
    UpdatePetTalentPanel();
    // A talent's material may come while the panel stands: the fight behind it picks it up.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] { UpdatePetTalentPanel(); });
}

void PetTalentPanel::Close() {
    if (fields) {
        clearTexture(*fields->imgIcon);
        clearTexture(*fields->texBG);
        // stopAuto writes to the button caption through fields, so it has to stay inside this
        // check and ahead of the base Close. It also clears the step timer, so that no automatic
        // raise follows after closing.
        stopAuto();
        for (const auto& [type, icon] : _DictPetTalentIcons) icon->Reset();
    }
    PanelOf<PetTalentPanelFields, PetSubPanel>::Close();
}

Ref<PetTalentIconRender> PetTalentPanel::iconOf(int32_t talentType) const {
    for (const auto& [type, icon] : _DictPetTalentIcons) {
        if (type == talentType) return icon;
    }
    return nullptr;
}

int32_t PetTalentPanel::levelOf(int32_t talentType) const {
    // A talent without an entry counts as level 0, so callers can add 1 and get the row of its
    // first level.
    const auto found = logic().petTalents.find(talentType);
    return found == logic().petTalents.end() ? 0 : found->second->level;
}

// The rules

bool PetTalentPanel::checkCanUpLevel(int32_t talentType, bool isNeedTip) const {
    // The feature gate comes first; while it is shut, PetLogic is not asked and gives no tip.
    // Drawing and searching pass isNeedTip as false, and only a real attempt in upTalent passes
    // true.
    if (!DistributeLogic::IsOpen(GameFunID::PET_TALENT_PANEL, true)) return false;
    return logic().CheckCanUpTalent(talentType, isNeedTip);
}

int32_t PetTalentPanel::getCanUpTalentType() const {
    for (const Ref<Row>& row : PetUtils::GetAllPetTalentPosDatas()) {
        const int32_t type = MyJson::GetInt(row, "id");
        if (checkCanUpLevel(type, false)) return type;
    }
    return 0;
}

std::string PetTalentPanel::formatCostStr(int32_t cost) {
    // 9999 stays as it is, while 25000 is divided to 2.5 and gets the unit text appended. The
    // division is done in double to keep the fraction.
    if (cost < TEN_THOUSAND) return toText(cost);
    return toText(static_cast<double>(cost) / TEN_THOUSAND) + PET_TALENT_STRINGS[17];
}

// Drawing

void PetTalentPanel::UpdatePetTalentPanel() {
    // Item events and outside callers can arrive at a time when there is nothing to draw on.
    if (!isOpened || !fields) return;
    refreshLeftPanel();
    refreshRightPanel(mSelectType);
}

void PetTalentPanel::refreshLeftPanel() {
    fields->txtTotalLevel->setText(formatText(PET_TALENT_STRINGS[0], logic().GetAllTalentLevel()));
    for (const auto& [type, icon] : _DictPetTalentIcons) {
        const int32_t level = levelOf(type);
        icon->isActive = level > 0;
        // At level 0 the icon keeps its former talentLevel, which does not show because Update
        // writes the level only for an active icon.
        if (level > 0) icon->talentLevel = level;
        icon->isCanUpLevel = checkCanUpLevel(type, false);
        icon->isSelected = type == mSelectType;
        icon->Update();
        refreshTalentLine(type);
    }
    // Refreshes that come while the timer is pending share one restart. The arrows were switched
    // on by Update at different moments, and the restart brings their blinking back in step.
    if (!_alphaTimer.pending()) _alphaTimer.setTimeout({this, &PetTalentPanel::onAlphaTimer}, BLINK_RESTART_MS);
}

void PetTalentPanel::onAlphaTimer() {
    for (const auto& [type, icon] : _DictPetTalentIcons) {
        if (icon->showsArrow()) icon->ResetAlphaToBeginning();
    }
}

void PetTalentPanel::refreshTalentLine(int32_t talentType) {
    // The line into a talent is found through its next level: for talent 3 at level 0 this reads
    // row 3001, whose "proid" names the talent before it. Without a next row or a prerequisite
    // there is no key, and the line stays as it is.
    const Ref<Row> next = PetUtils::GetPetTalentData(int64_t{talentType} * 1000 + levelOf(talentType) + 1);
    if (!next) return;
    const int64_t prerequisite = MyJson::GetLong(next, "proid");
    if (prerequisite < 1) return;
    const int32_t before = splitTalentId(prerequisite).first;
    const std::string key =
        formatText("{0}-{1}", PetUtils::GetPetTalentPos(before), PetUtils::GetPetTalentPos(talentType));
    const auto found = std::ranges::find_if(_DictPetTalentLine, [&](const auto& entry) { return entry.first == key; });
    if (found == _DictPetTalentLine.end()) return logError("Error：设置天赋线异常，key = {}", key);
    // A line lights up only when the talents at both its ends have at least one level.
    found->second->setActive(levelOf(before) > 0 && levelOf(talentType) > 0);
}

void PetTalentPanel::refreshRightPanel(int32_t talentType) {
    showTexture(*fields->imgIcon, formatText(PetTalentIconRender::ICON, talentType));
    const int32_t level = levelOf(talentType);
    const int32_t max = MyJson::GetInt(PetUtils::GetPetTalentPosiData(talentType), "maxlevel");
    // Rows are keyed by type * 1000 + level. Talent 3 at level 4 takes its name and conditions
    // from row 3005, the level to be reached; at the maximum there is no level to reach, so the
    // name comes from its own row.
    const int64_t base = int64_t{talentType} * 1000;
    Ref<Row> next;
    if (level == max) {
        fields->txtTalentName->setText(MyJson::GetString(PetUtils::GetPetTalentData(base + level), "name"));
    } else {
        next = PetUtils::GetPetTalentData(base + level + 1);
        if (next) fields->txtTalentName->setText(MyJson::GetString(next, "name"));
    }
    fields->txtCurTalentLevel->setText(formatText(PET_TALENT_STRINGS[level > 0 ? 1 : 2], level));
    fields->txtMaxTalentLevel->setText(formatText(PET_TALENT_STRINGS[3], max));
    fields->txtEffectDesc->setText(MessageUtils::FormatString(logic().GetTalentDescByType(talentType)));
    fields->txtNextEffectDesc->setText(MessageUtils::FormatString(logic().GetNextTalentDescByType(talentType)));
    if (level == max) {
        for (const Ref<Node>& part : std::initializer_list<Ref<Node>>{
                 fields->btnUpTalent->node(), fields->btnUpAllTalent->node(), fields->needMoney.get(),
                 fields->needShenYuan.get(), fields->needPropLevel.get(), fields->needTotalLevel.get(),
                 fields->needItem.get()}) {
            part->setActive(false);
        }
        // At the maximum the buttons and all condition rows are hidden, and next is still null, so
        // the conditions must not be drawn.
        return;
    }
    if (!next) return;
    fields->btnUpTalent->node()->setActive(true);
    fields->btnUpAllTalent->node()->setActive(false);
    refreshTalentUpCondition(next);
}

void PetTalentPanel::refreshTalentUpCondition(const Ref<Row>& next) {
    const Ref<Arranger> grid = fields->talentUpNeed->get<Arranger>();
    if (grid) grid->setEnabled(true);
    const PlayerInfo& hero = *GameMain::playerInfo;
    // Shows or hides one condition row. The text is an argument and is therefore built even for a
    // row that stays hidden, so the lookups below also run with an id of 0.
    const auto draw = [](const Ref<Node>& row, const Ref<Label>& label, bool shown, const std::string& text) {
        row->setActive(shown);
        if (shown) label->setText(text);
    };
    const int64_t essence = MyJson::GetLong(next, "costsy");
    draw(fields->needShenYuan, fields->txtNeedShenYuan, essence >= 1,
         formatText(PET_TALENT_STRINGS[hero.essence() >= essence ? 4 : 5], shortened(hero.essence()),
                    shortened(essence)));
    const int64_t copper = MyJson::GetLong(next, "costtb");
    draw(fields->needMoney, fields->txtNeedMoney, copper >= 1,
         formatText(PET_TALENT_STRINGS[hero.money2() >= copper ? 6 : 7], shortened(hero.money2()), shortened(copper)));
    const int64_t prerequisite = MyJson::GetLong(next, "proid");
    // A prerequisite of 2003 asks for talent 2 at level 3 or higher.
    const auto [before, needLevel] = splitTalentId(prerequisite);
    draw(fields->needPropLevel, fields->txtNeedPropLevel, prerequisite >= 1,
         formatText(PET_TALENT_STRINGS[levelOf(before) >= needLevel ? 12 : 13],
                    MyJson::GetString(PetUtils::GetPetTalentData(prerequisite), "name"), needLevel));
    const int64_t total = MyJson::GetLong(next, "totallevel");
    draw(fields->needTotalLevel, fields->txtNeedTotalLevel, total >= 1,
         formatText(PET_TALENT_STRINGS[logic().GetAllTalentLevel() >= total ? 8 : 9], total));
    const int32_t item = MyJson::GetInt(next, "costitem");
    const int64_t count = MyJson::GetLong(next, "costnum");
    const int64_t inBag = item > 0 ? ItemLogic::instance->CheckItemCountInPackage(item) : 0;
    draw(fields->needItem, fields->txtNeedItem, item >= 1,
         formatText(PET_TALENT_STRINGS[inBag >= count ? 10 : 11],
                    MyJson::GetString(ItemUtils::GetItemData(item), "name"), inBag, count));
    // The layout comes last, since the rows switched on or off above decide what has to be
    // arranged.
    if (grid) grid->repositionNow();
}

// Choosing and raising

void PetTalentPanel::onBtnPetTalentIconClick(int32_t talentType) {
    // Choosing another talent ends an automatic run, while a tap on the one already selected lets
    // it go on. The test must come before mSelectType is overwritten.
    if (talentType != mSelectType) stopAuto();
    mSelectType = talentType;
    for (const auto& [type, icon] : _DictPetTalentIcons) icon->UpdateSelected(type == mSelectType);
    refreshRightPanel(talentType);
}

void PetTalentPanel::onBtnUpTalentClick() {
    if (_upgrading) return;
    // The flag blocks further taps until OnUpTalentLevel clears it. It is set before the call, so
    // that an answer arriving within upTalent is not overwritten; a refused raise takes it back at
    // once.
    _upgrading = true;
    if (!upTalent(mSelectType)) _upgrading = false;
}

bool PetTalentPanel::upTalent(int32_t talentType) {
    // In an automatic run the single raise button is disconnected and the other caption turns to
    // cancel even if the check below fails. The callers then use stopAuto, which undoes both. A
    // result of true means only that the raise was handed to PetLogic.
    if (_isAutoing) RemoveBtnUpTalentListen();
    if (!checkCanUpLevel(talentType, true)) return false;
    logic().UpTalentLevel(talentType);
    return true;
}

void PetTalentPanel::OnUpTalentLevel(int32_t talentType) {
    if (!isOpened || !fields) return;
    // The raised talent becomes the selected one before drawing, so during an automatic run the
    // selection follows from talent to talent.
    mSelectType = talentType;
    _upgrading = false;
    refreshLeftPanel();
    refreshRightPanel(talentType);
    // The run continues only from here: each finished raise starts the wait for the next, so two
    // steps never overlap.
    if (_isAutoing) mAutoUpTalentTimerID.setTimeout({this, &PetTalentPanel::onAutoUpTalent}, AUTO_STEP_MS);
}

void PetTalentPanel::onBtnUpAllTalentClick() {
    // With a raise or a run under way, the press skips this block and reaches stopAuto, which
    // makes the same button the cancel button. A refused first raise ends there too.
    if (!_upgrading && !_isAutoing) {
        const int32_t type = getCanUpTalentType();
        if (type == 0) return D::L("tips:没有可以升级的天赋");
        _upgrading = _isAutoing = true;
        if (upTalent(type)) return;
    }
    stopAuto();
}

void PetTalentPanel::onAutoUpTalent() {
    if (!_isAutoing) return;
    // The search starts over at each step, because the last raise may have used up materials or
    // met another talent's condition.
    const int32_t type = getCanUpTalentType();
    if (type == 0) {
        D::L("tips:没有可以升级的天赋");
        return stopAuto();
    }
    _upgrading = _isAutoing = true;
    if (!upTalent(type)) stopAuto();
}

void PetTalentPanel::stopAuto() {
    _upgrading = _isAutoing = false;
    mAutoUpTalentTimerID.clear();
    addBtnUpTalentListen();
}

void PetTalentPanel::RemoveBtnUpTalentListen() {
    fields->txtUpAllTalent->setText(SystemStrings::CANCEL);
    fields->btnUpTalent->onClick.disconnect(this, &PetTalentPanel::onBtnUpTalentClick);
}

void PetTalentPanel::addBtnUpTalentListen() {
    fields->txtUpAllTalent->setText(SystemStrings::UPGRADE_DIRECT);
    // Disconnecting first keeps a single connection however often this runs; with two, one tap
    // would call the handler twice.
    fields->btnUpTalent->onClick.disconnect(this, &PetTalentPanel::onBtnUpTalentClick);
    fields->btnUpTalent->onClick.connect(this, &PetTalentPanel::onBtnUpTalentClick);
}

// The reset

void PetTalentPanel::onBtnResetTalentClick() {
    const int total = logic().GetAllTalentLevel();
    if (total < 1) return MessageLogic::ShowErrorMessage(PET_TALENT_STRINGS[14]);
    // The price is kept in a member because the message box answers later, through toResetTalent.
    // With 30 levels in total it is 60.
    _resetTalentNeedMoney = RESET_PRICE_PER_LEVEL * total;
    // Once the hero has turned the question off, the reset goes straight to the payment check.
    if (!logic().isShowResetTalentMB) return toResetTalent();
    const PlayerInfo& hero = *GameMain::playerInfo;
    // Ingots pay what the bound ones lack, so only the two together can fall short.
    if (int64_t{hero.emoney2()} + hero.emoney() < _resetTalentNeedMoney) return;
    MessageBox::instance()->Show(formatText(PET_TALENT_STRINGS[15], _resetTalentNeedMoney),
                                 {this, &PetTalentPanel::onMessageBoxCallBack});
}

void PetTalentPanel::onMessageBoxCallBack(bool isShowAgain) {
    logic().isShowResetTalentMB = isShowAgain;
    toResetTalent();
}

void PetTalentPanel::toResetTalent() {
    const PlayerInfo& hero = *GameMain::playerInfo;
    const int64_t price = _resetTalentNeedMoney, bound = hero.emoney2();
    // The balance is read again here, since it may have changed while the box was open. The sum is
    // made in 64 bits and cannot overflow.
    if (bound + hero.emoney() < price) return MessageLogic::ShowErrorMessage(PET_TALENT_STRINGS[16]);
    if (bound >= price) return logic().ResetTalent();
    // Bound ingots are used first, and only the rest needs this second consent: at a price of 60
    // with 45 bound, the box names 15. Declining leaves the talents untouched.
    MessageBox5::instance()->ShowConsumeConfirm(formatText(PET_TALENT_STRINGS[19], price - bound),
                                                {this,
                                                 [](bool confirmed) {
                                                     PetLogic& pets = logic();
                                                     pets.isShowResetTalentEmony = confirmed;
                                                     if (confirmed) pets.ResetTalent();
                                                 }},
                                                {}, false);
}

}  // namespace jade
