/*
 * Fills the right half of the awake panel and carries out awakenings and breaches.
 * refreshRightPart picks the awake or the breach view from the pet's level and stars. A click
 * passes through upAwakeLevel or upBreach to raiseOnce, which pays or buys the cost before the
 * request is sent, and OnAwake or OnBreach redraws the panel on the reply. In an automatic run
 * each request restarts an interval timer, whose tick takes the next step until a condition fails
 * or the button calls it off. The flags for upgrading, running and buying keep these paths from
 * overlapping.
 */
#include "growth/pets/pet_awake_panel.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "growth/common/growth_cells.h"
#include "growth/pets/detail/awake_panel.h"
#include "growth/pets/draw_stars_line.h"
#include "growth/pets/head_scroll_view.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_dialog.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_property.h"
#include "growth/pets/pet_strings.h"
#include "growth/pets/pet_utils.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "ui/controls/profile_image_num_render.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace pet_awake_panel;

namespace {

using namespace PetStrings;
using PropertyUtils::PROPERTY_FIGHTPOWER;

/// A bag holds more than the slot can say.
constexpr uint32_t SHOWN_COUNT_LIMIT = 1000, SHOWN_COUNT_CAP = 999;

constexpr int POSITION_STEP = 100;

// An id of zero or below counts as none held, without asking the bag.
uint32_t held(int64_t item) {
    return item <= 0 ? 0 : ItemLogic::instance->CheckItemCountInPackage(static_cast<int>(item));
}

/// Breach mode: the level is below the pet's highest, and it has none yet or all its stars.
bool isBreachMode(const PetInfo& pet) {
    const int max = MyJson::GetInt(PetUtils::GetPetTypeData(pet.type), "awakemax");
    // With an awakemax of 5, a pet at level 0 breaches, one at level 2 awakens until its stars are
    // full and then breaches, and one at level 5 is past breaching whatever its stars.
    return pet.awakeLevel < max && (pet.awakeLevel < 1 || pet.awakeStar >= PetConst::AWAKE_MAX_STAR);
}

// Rows are keyed by level and star together, and the next star is asked for: level 3 with 4 stars
// gives 3 * 100 + 4 + 1 = 305.
Ref<Row> nextAwakenRow(const PetInfo& pet) {
    return PetUtils::GetPetAwakenData(int64_t{pet.awakeLevel} * POSITION_STEP + pet.awakeStar + 1);
}

Ref<Row> nextBreachRow(const PetInfo& pet) {
    return PetUtils::GetPetBreachData(pet.awakeLevel + 1);
}

const char* benefitName(int64_t type) {
    for (const auto& [kind, name] : PET_AWAKE_BENEFIT_STRINGS) {
        if (kind == type) return name;
    }
    // A kind missing from the table gives an empty name, so the caller can pass the result to
    // formatText without a null check.
    return "";
}

}  // namespace

// The right part

void PetAwakePanel::refreshRightPart() {
    // A selected type of 0 means no pet is chosen; then, as for a pet that is not found, both
    // views stay as they were.
    const Ref<PetInfo> pet = mSelectTypeId == 0 ? nullptr : petOf(mSelectTypeId);
    if (!pet) return;
    // The choice decides more than the look: upAwakeLevel and upBreach refuse to act while their
    // own view is inactive, so only the step that fits the pet's state can be requested.
    if (isBreachMode(*pet)) {
        fields->rightAwakePanel->setActive(false);
        fields->rightBreachPanel->setActive(true);
        return refreshBreachPanel(mSelectTypeId);
    }
    fields->rightBreachPanel->setActive(false);
    fields->rightAwakePanel->setActive(true);
    const int max = MyJson::GetInt(PetUtils::GetPetTypeData(pet->type), "awakemax");
    // A pet at its highest level is never in breach mode, so it lands here and gets the completed
    // view.
    refreshAwakePanel(mSelectTypeId, pet->awakeLevel >= max);
}

// Draws the item and amount the next step takes, from the same needitem and needitemcount that
// raiseOnce pays with, next to the number held. Does nothing when the slot is null.
void PetAwakePanel::showCost(ItemRender* slot, const Ref<Row>& row) {
    if (!slot) return;
    RenderData& data = slot->data;
    data.id = MyJson::GetInt(row, "needitem");
    data.data = ItemUtils::GetItemData(data.id);
    const uint32_t count = held(data.id);
    data.amount = static_cast<int32_t>(count > SHOWN_COUNT_LIMIT ? SHOWN_COUNT_CAP : count);
    data.costAmount = MyJson::GetInt(row, "needitemcount");
    data.isOnlyTips = true;
    slot->Update();
}

void PetAwakePanel::refreshAwakePanel(int32_t typeID, bool isMaxAwake) {
    const Ref<PetInfo> pet = petOf(typeID);
    if (!pet) return;
    refreshProperty(typeID);
    fields->awakeNotComplete->setActive(!isMaxAwake);
    fields->awakeComplete->setActive(isMaxAwake);
    // The attributes above are drawn for a finished pet too; benefit, cost and rate belong to a
    // next step, which it does not have.
    if (isMaxAwake) return;
    const Ref<Row> next = nextAwakenRow(*pet);
    fields->txtAwakeBenefit->setText(formatText(PET_AWAKE_STRINGS[10], benefitName(MyJson::GetLong(next, "attribtype")),
                                                MyJson::GetLong(next, "attribvalue")));
    showCost(mAwakeCostRender.get(), next);
    fields->txtPersent->setText(successRateText(MyJson::GetInt(next, "probability")));
}

void PetAwakePanel::refreshBreachPanel(int32_t typeID) {
    refreshBreachProperty(typeID);
    const Ref<PetInfo> pet = petOf(typeID);
    if (!pet) return;
    // The cast comes before the division, so a half-filled bless gives 0.5.
    fields->sliderBreachProgress->setValue(static_cast<float>(pet->awakeBless) / PetConst::BREACH_MAX_BLESS);
    fields->txtBreachProgressValue->setText(formatText("{0}/{1}", pet->awakeBless, PetConst::BREACH_MAX_BLESS));
    showCost(mBreachCostRender.get(), nextBreachRow(*pet));
}

void PetAwakePanel::refreshProperty(int32_t typeID) {
    drawAwakeAttributes(awakeRows_, typeID);
}

void PetAwakePanel::refreshBreachProperty(int32_t typeID) {
    drawAwakeAttributes(breachRows_, typeID);
}

void PetAwakePanel::drawAwakeAttributes(const std::vector<Ref<AttributeCell>>& rows, int32_t typeID) {
    const std::map<int, int32_t> awake = PetProperty::GetAwakeAttr(typeID);
    // An attribute the awakening does not give is missing from the map and reads as 0, so its row
    // is still rewritten and keeps no number from the pet shown before.
    const auto valueOf = [&](int kind) {
        const auto found = awake.find(kind);
        return found == awake.end() ? 0 : found->second;
    };
    // Row i shows the attribute ROW_TYPES[i], so the cells must be in that order. The second bound
    // allows for fewer cells than types.
    for (size_t i = 0; i < ROW_TYPES.size() && i < rows.size(); ++i)
        rows[i]->SetAttrValue(toText(valueOf(ROW_TYPES[i])));
    // Both views share this one fight power display.
    mFightPower->Update(valueOf(PROPERTY_FIGHTPOWER));
}

// Red points

void PetAwakePanel::refreshSelectHeadRedPoint() {
    // Redraws only the list that holds the selected pet, since a reply changes the mark of no head
    // in the other.
    const bool special = isSpecial(mSelectTypeId);
    refreshScrollView(special ? *mSpecHeadScrollView : *mNorHeadScrollView, mSelectTypeId,
                      special ? GetOwnerSpecPetTypeIDs() : GetOwnerNorPetTypeIDs(),
                      PetUtils::GET_PET_ARRAY(special ? PetConst::PET_ARRAY_SPECIAL : PetConst::PET_ARRAY_NORMAL));
}

void PetAwakePanel::refreshToggleRedPoint() {
    if (!fields) return;
    fields->goRedPointNormal->setActive(checkToggleRedPoint(PetUtils::GET_PET_ARRAY(PetConst::PET_ARRAY_NORMAL)));
    fields->goRedPointSpec->setActive(checkToggleRedPoint(PetUtils::GET_PET_ARRAY(PetConst::PET_ARRAY_SPECIAL)));
}

bool PetAwakePanel::checkToggleRedPoint(const std::vector<int32_t>* arrTypes) {
    if (!arrTypes) return false;
    // A type whose pet is not found counts as unmarked; one marked pet is enough to light the
    // toggle.
    return std::ranges::any_of(*arrTypes, [](int32_t type) {
        const Ref<PetInfo> pet = petOf(type);
        return pet && pet->needAwakeMark();
    });
}

// Replies

void PetAwakePanel::OnAwake(int32_t) {
    // A reply to a closed panel is dropped. Otherwise only _upgrading is cleared: _isAutoing and
    // the timer stay, so a run goes on after each reply.
    if (!isOpened) return;
    _upgrading = false;
    refreshListAwakeStarData(mSelectTypeId, true);
    refreshRightPart();
    refreshSelectHeadRedPoint();
    refreshToggleRedPoint();
}

void PetAwakePanel::OnBreach(int32_t) {
    if (!isOpened) return;
    _upgradingBreach = false;
    refreshListAwakeStarData(mSelectTypeId, false);
    // Chooses the view again, so a breach that succeeded hands over to the awake view. A breach
    // run still going then ends at its next tick, as upBreach finds its view inactive.
    refreshRightPart();
    refreshSelectHeadRedPoint();
    refreshToggleRedPoint();
}

// Requests

bool PetAwakePanel::upAwakeLevel(int32_t typeID, bool isAutoBuy) {
    const Ref<PetInfo> pet = petOf(typeID);
    if (!fields->rightAwakePanel->activeInHierarchy() || !pet) return false;
    // Looked up anew for each step, so cost and chance follow the star the pet has now. False
    // tells the caller that nothing was started and that it must lower its own flags.
    const Ref<Row> next = nextAwakenRow(*pet);
    if (!next) return false;
    return raiseOnce(next, GameFunID::PET_PANEL_AWAKE_AUTO_BUY, _buyingAwake, isAutoBuy,
                     {this, [this, typeID, isAutoBuy] { sendAwake(typeID, isAutoBuy); }},
                     {this, &PetAwakePanel::stopAwake});
}

bool PetAwakePanel::upBreach(int32_t petTypeID, bool isAutoBuy) {
    const Ref<PetInfo> pet = petOf(petTypeID);
    if (!fields->rightBreachPanel->activeInHierarchy() || !pet) return false;
    const Ref<Row> next = nextBreachRow(*pet);
    if (!next) return false;
    return raiseOnce(next, GameFunID::PET_PANEL_BREACH_AUTO_BUY, _buyingBreach, isAutoBuy,
                     {this, [this, petTypeID, isAutoBuy] { sendBreach(petTypeID, isAutoBuy); }},
                     {this, &PetAwakePanel::stopBreach});
}

bool PetAwakePanel::raiseOnce(const Ref<Row>& next, int autoBuyFunID, bool& buying, bool isAutoBuy, Action send,
                              Action stop) {
    // One purchase at a time: a tick that finds one pending waits for it.
    if (buying) return true;
    // These answers may come after this method has returned, yet they hold buying by reference. It
    // must therefore be a member of the panel, as _buyingAwake and _buyingBreach are, and never a
    // local of the caller.
    const auto bought = [&buying, send] {
        buying = false;
        send();
    };
    const auto failed = [&buying, stop] {
        buying = false;
        stop();
    };
    // Set before the purchase, whose answer may come at once.
    buying = true;
    const GrowthCells::CostAnswer cost =
        GrowthCells::spendOrBuy(MyJson::GetInt(next, "needitem"), MyJson::GetLong(next, "needitemcount"), isAutoBuy,
                                autoBuyFunID, {this, bought}, {this, failed}, false);
    // With BUYING the flag is left to the two answers. If one has already run inside the call, it
    // has lowered the flag, and raising it again here would block every later step.
    if (cost != GrowthCells::CostAnswer::BUYING) buying = false;
    // BUYING counts as started, since the purchase sends the request when it succeeds. Any answer
    // but SPEND and BUYING means the cost can't be met.
    if (cost != GrowthCells::CostAnswer::SPEND) return cost == GrowthCells::CostAnswer::BUYING;
    send();
    return true;
}

// A run of auto steps goes on from each request, the button showing that it can be called off.

void PetAwakePanel::sendAwake(int32_t typeID, bool isAutoBuy) {
    // Looked up again, because a purchase may have come between the click and this call.
    const Ref<PetInfo> pet = petOf(typeID);
    if (!pet) return;
    if (_isAutoing) {
        RemoveBtnUpAwakeListen();
        // Restarting the interval makes the next tick fall AUTO_STEP_MS after this request, even
        // when a purchase delayed it.
        startAwakeAutoTimer(typeID, isAutoBuy);
    }
    // Taken before the request goes out, while awakeStar still holds the count from before this
    // attempt.
    _beforeAwakeStar = pet->awakeStar;
    PetLogic::instance->QueryAwake(pet->id, isAutoBuy);
}

void PetAwakePanel::sendBreach(int32_t typeID, bool isAutoBuy) {
    const Ref<PetInfo> pet = petOf(typeID);
    if (!pet) return;
    if (_isAutoBreach) {
        RemoveBtnBreachListen();
        startBreachAutoTimer(typeID, isAutoBuy);
    }
    PetLogic::instance->QueryBreach(pet->id, isAutoBuy);
}

void PetAwakePanel::onBtnAwakeClick() {
    if (_upgrading) return;
    // Raised before the attempt and left up until the reply, so a second click sends nothing. It
    // comes down here only when nothing was started.
    _upgrading = true;
    if (!upAwakeLevel(mSelectTypeId, fields->cbAwakeAutoBuy->value())) _upgrading = false;
}

void PetAwakePanel::onBtnAutoAwakeClick() {
    // The one button starts and stops: pressed during a run, or while a single awakening awaits
    // its reply, it falls through to stopAwake. A first step that can't start ends there too.
    if (!_upgrading && !_isAutoing) {
        _upgrading = _isAutoing = true;
        if (upAwakeLevel(mSelectTypeId, fields->cbAwakeAutoBuy->value())) return;
    }
    stopAwake();
}

void PetAwakePanel::onBtnBreachClick() {
    if (_upgradingBreach) return;
    _upgradingBreach = true;
    if (!upBreach(mSelectTypeId, fields->cbBreachAutoBuy->value())) _upgradingBreach = false;
}

void PetAwakePanel::onBtnAutoBreachClick() {
    if (!_upgradingBreach && !_isAutoBreach) {
        _upgradingBreach = _isAutoBreach = true;
        if (upBreach(mSelectTypeId, fields->cbBreachAutoBuy->value())) return;
    }
    stopBreach();
}

// The automatic runs

void PetAwakePanel::startAwakeAutoTimer(int32_t typeID, bool isAutoBuy) {
    // The old interval goes first, so one run never ticks twice. isAutoBuy is captured, so a run
    // keeps the checkbox value it began with.
    closeAwakeAutoTimer();
    _autoAwakeTimer.setInterval({this, [this, typeID, isAutoBuy] { onAutoTimer(typeID, isAutoBuy); }}, AUTO_STEP_MS);
}

void PetAwakePanel::startBreachAutoTimer(int32_t typeID, bool isAutoBuy) {
    closeBreachAutoTimer();
    _autoBreachTimer.setInterval({this, [this, typeID, isAutoBuy] { onBreachAutoTimer(typeID, isAutoBuy); }},
                                 AUTO_STEP_MS);
}

void PetAwakePanel::onAutoTimer(int32_t typeID, bool isAutoBuy) {
    // A purchase on its way sends the next request itself.
    if (_buyingAwake) return;
    // Raised again on each tick because the last reply lowered _upgrading.
    _upgrading = _isAutoing = true;
    const Ref<PetInfo> pet = petOf(typeID);
    // The request comes last in the chain, so it is sent only when the pet exists, lacks stars, is
    // still the selected one and the panel is open.
    if (!pet || pet->awakeStar >= PetConst::AWAKE_MAX_STAR || typeID != mSelectTypeId || !isOpened ||
        !upAwakeLevel(typeID, isAutoBuy)) {
        stopAwake();
    }
}

void PetAwakePanel::onBreachAutoTimer(int32_t typeID, bool isAutoBuy) {
    if (_buyingBreach) return;
    _upgradingBreach = _isAutoBreach = true;
    const Ref<PetInfo> pet = petOf(typeID);
    // At level 1 or above with stars still to gain, the breach is done: level 2 with 3 stars ends
    // the run, while level 0 or level 2 with full stars goes on.
    const bool breached = pet && pet->awakeLevel >= 1 && pet->awakeStar < PetConst::AWAKE_MAX_STAR;
    if (!pet || breached || !isOpened || !upBreach(typeID, isAutoBuy)) stopBreach();
}

void PetAwakePanel::stopAwake() {
    // A purchase on its way is not withdrawn: its answer still sends one request, but with
    // _isAutoing down that request starts no timer.
    _upgrading = _isAutoing = false;
    closeAwakeAutoTimer();
    addBtnAwakeListen();
}

void PetAwakePanel::stopBreach() {
    _upgradingBreach = _isAutoBreach = false;
    closeBreachAutoTimer();
    addBtnBreachListen();
}

void PetAwakePanel::clearAuto() {
    // Both stops write to the buttons, so the fields must still exist when this is called.
    stopAwake();
    stopBreach();
}

void PetAwakePanel::addBtnAwakeListen() {
    fields->txtAutoAwakeBtn->setText(PET_AWAKE_STRINGS[5]);
    // Disconnected first because stopAwake also runs while the handler is still connected, and a
    // second connection would call it twice for a click.
    fields->btnAwake->onClick.disconnect(this, &PetAwakePanel::onBtnAwakeClick);
    fields->btnAwake->onClick.connect(this, &PetAwakePanel::onBtnAwakeClick);
}

void PetAwakePanel::RemoveBtnUpAwakeListen() {
    fields->txtAutoAwakeBtn->setText(PET_AWAKE_STRINGS[6]);
    // Single awakenings are off during a run; the automatic button stays connected, as it is the
    // way to stop.
    fields->btnAwake->onClick.disconnect(this, &PetAwakePanel::onBtnAwakeClick);
}

void PetAwakePanel::addBtnBreachListen() {
    fields->txtAutoBreachBtn->setText(PET_BREACH_STRINGS[0]);
    fields->btnBreach->onClick.disconnect(this, &PetAwakePanel::onBtnBreachClick);
    fields->btnBreach->onClick.connect(this, &PetAwakePanel::onBtnBreachClick);
}

void PetAwakePanel::RemoveBtnBreachListen() {
    fields->txtAutoBreachBtn->setText(PET_BREACH_STRINGS[1]);
    fields->btnBreach->onClick.disconnect(this, &PetAwakePanel::onBtnBreachClick);
}

}  // namespace jade
