/*
 * Fills the rank detail panels for equipment, gems, fashion dresses and wings with the data of one
 * selected player. QueryOtherPlayerInfo notes the player in shownPlayer_, blanks the display and
 * sends requests through ProfileLogic. OnOtherInfoReceived then takes the kind of reply and fills
 * the part that belongs to it from the stored records, so a panel can fill in several steps. The
 * equipment and gem panels share RankEquipCells, which borrows item cells on opening and gives
 * them back on closing. Each onClosed frees what its own panel holds before it calls
 * RankDetailPanel::onClosed.
 */
#include "meta/rankings/rank_panels.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/ui/skill_render.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_medicine_tip.h"
#include "growth/wings/wing_logic.h"
#include "hud/menus/menu_list.h"
#include "items/gems/gem_tips.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_parts.h"
#include "meta/profile/profile_strings.h"
#include "meta/rankings/rank_const.h"
#include "meta/rankings/rank_equip_tips.h"
#include "meta/rankings/rank_logic.h"
#include "modes/treasure_cave/treasure_cave_logic.h"
#include "net/messages/util_records.h"
#include "ui/controls/roll_number_panel.h"
#include "ui/controls/star_cell.h"
#include "world/actors/role_player.h"

namespace jade {
namespace {

// Each number is both the equipment slot and the end of a node name in the layout, such as
// ItemRender1, so a new slot needs a node of that name.
constexpr std::array<uint32_t, 12> EQUIP_SLOTS{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// The same twelve slots and then 16 to 19; there is no cell for 13 to 15, and fill passes over
// items worn there.
constexpr std::array<uint32_t, 16> GEM_SLOTS{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19};
constexpr float EQUIP_ROLL_DURATION = 0.3f;
constexpr float ROLL_DURATION = 0.3f;
/// "时装" among the profile's texts.
constexpr size_t FASHION_TITLE = 7;

// Asks for the player's own rank and the list's data only if the panel was opened with this list's
// id as its data. Other open data, or none, sends nothing.
void askOwnList(const Value& data, int listID) {
    if (data.isInteger() && data.asInteger() == listID) {
        RankLogic& logic = *RankLogic::instance;
        logic.QueryMyRank(listID, logic.CrossServerAct);
        logic.QueryRankDialogData(listID);
    }
}

}  // namespace

// Puts a requested cell where each placeholder node stands, with its position and its horizontal
// scale, and then hides the placeholder. A second call without release would overwrite the map's
// entries and lose the first cells, which is why onOpened asks made() first.
void RankEquipCells::make(const Ref<Node>& root, std::span<const uint32_t> slots) {
    for (const uint32_t slot : slots) {
        const Ref<Node> place = root->at(fmt::format("ItemRender{}", slot));
        const Ref<ItemRender> cell = ItemRender::Request();
        cell->data.equipPlaceIndex = slot;
        cell->SetParent(place->parent());
        cell->SetPosition(place->localPosition().x, place->localPosition().y);
        cell->SetScale(place->localScale().x);
        cell->Update();
        place->setActive(false);
        cells_[slot] = cell;
    }
}

// Empties the cells but keeps them and their slot index, so that the next player can be filled in
// without new requests to ItemRender.
void RankEquipCells::clear() {
    for (const auto& [slot, cell] : cells_) {
        cell->data.id = RenderData::STATE_NONE_DATA;
        cell->data.info = nullptr;
        cell->data.isOnlyTips = false;
        cell->Update();
    }
}

// Touches only the slots in which the player wears something. Cells of bare slots keep their
// content, so clear must run first when the player changes.
void RankEquipCells::fill(uint64_t playerID) {
    for (const auto& [slot, item] : ItemLogic::instance->wornBy(playerID)) {
        const auto cell = cells_.find(static_cast<uint32_t>(slot));
        if (cell == cells_.end() || !item) continue;
        cell->second->data.id = item->itemTypeId();
        cell->second->data.info = item;
        // Set only on filled cells; clear takes it back together with the item.
        cell->second->data.isOnlyTips = true;
        cell->second->Update();
    }
}

void RankEquipCells::release() {
    for (const auto& [slot, cell] : cells_) ItemRender::Release(cell);
    // The map is emptied as well, so that clear and fill cannot reach cells that have already been
    // given back.
    cells_.clear();
}

void RankEquipPanel::onUIReady() {
    fields->btnGodPill->onClick.connect(this, [this] { onBtnGodPill(); });
    fields->btnSuitAttribute->onClick.connect(this, [this] { onBtnSuitAttribute(); });
    fields->btnEnhanceAttribute->onClick.connect(this, [this] { onBtnEnhanceAttribute(); });
    updateFightPower(0, EQUIP_ROLL_DURATION);
}

void RankEquipPanel::onOpened() {
    // Cells are made on opening rather than in onUIReady, because onClosed gives them back each
    // time.
    if (!cells_.made()) cells_.make(displayObject, EQUIP_SLOTS);
    askOwnList(data, RankConst::RANK_EQUIP_ID);
}

void RankEquipPanel::onClosed() {
    cells_.release();
    RankDetailPanel::onClosed();
}

// Everything that the replies will fill is blanked before the requests go out, so the last
// player's model and items do not stand under the new selection while the answers are on their
// way.
void RankEquipPanel::QueryOtherPlayerInfo(uint64_t playerID) {
    shownPlayer_ = playerID;
    releaseModel();
    updateFightPower(0, EQUIP_ROLL_DURATION);
    cells_.clear();
    fields->txtEnhanceAttributeCount->setText("");
    // A nonzero CrossServerAct marks both requests as cross-server.
    const bool cross = RankLogic::instance->CrossServerAct != 0;
    ProfileLogic::instance->RequestOtherPlayerInfo(playerID, cross);
    ProfileLogic::instance->RequestOtherAllEquipInfo(playerID, 0, cross);
}

void RankEquipPanel::OnOtherInfoReceived(int infoType) {
    // Both branches need the base record, since the equipment branch takes the player's id from
    // it. Without one the reply is left unused.
    const OtherBaseInfoAction* base = shownBase();
    if (!base) return;
    if (infoType == OtherAction::QUERYOTHER_BY_ID) {
        // A copy is kept because the three buttons read it later, at the time of the tap.
        otherPlayerInfo = *base;
        setModel(*base, false);
        fields->txtEnhanceAttributeCount->setText(std::to_string(base->randAttributeSuit));
    } else if (infoType == OtherAction::QUERYOTHER_EQUIP) {
        // The equipment reply refreshes the model as well as the cells.
        refreshModel(base->playerID);
        cells_.fill(base->playerID);
    }
}

// The tip takes addition before strength; both are counts of god stones used.
void RankEquipPanel::onBtnGodPill() {
    if (otherPlayerInfo) {
        RankGodStoneTips::Instance()->Open(otherPlayerInfo->useAdditionGodStone, otherPlayerInfo->useStrengthGodStone,
                                           otherPlayerInfo->playerID);
    }
}

// The order is addition, strength, bless, as RankEquipSuitTips::Open expects it.
void RankEquipPanel::onBtnSuitAttribute() {
    if (otherPlayerInfo) {
        RankEquipSuitTips::Instance()->Open(otherPlayerInfo->additionSuit, otherPlayerInfo->strengthSuit,
                                            otherPlayerInfo->blessSuit, otherPlayerInfo->playerID);
    }
}

void RankEquipPanel::onBtnEnhanceAttribute() {
    // The suit count travels as integer open data, because the tip reads anything else as 0.
    if (otherPlayerInfo) RankEnhanceAttrTips::Instance()->Open(Value(int32_t{otherPlayerInfo->randAttributeSuit}));
}

void RankGemPanel::onUIReady() {
    showData(false);
    updateFightPower(0, EQUIP_ROLL_DURATION);
    fields->btnGemSuit->onClick.connect(this, [this] { onBtnGemSuit(); });
}

void RankGemPanel::onOpened() {
    if (!cells_.made()) cells_.make(displayObject, GEM_SLOTS);
    askOwnList(data, RankConst::RANK_GEM_ID);
}

void RankGemPanel::onClosed() {
    cells_.release();
    RankDetailPanel::onClosed();
}

// The total level is blanked in both cases, even when showing, so a caller must write it after
// this call.
void RankGemPanel::showData(bool isShow) {
    fields->btnGemSuit->node()->setActive(isShow);
    fields->txtGemTotalLevel->setText("");
}

void RankGemPanel::QueryOtherPlayerInfo(uint64_t playerID) {
    shownPlayer_ = playerID;
    releaseModel();
    showData(false);
    updateFightPower(0, EQUIP_ROLL_DURATION);
    cells_.clear();
    ProfileLogic::instance->RequestOtherPlayerInfo(playerID);
    ProfileLogic::instance->RequestOtherAllEquipInfo(playerID, 0);
}

void RankGemPanel::OnOtherInfoReceived(int infoType) {
    const OtherBaseInfoAction* base = shownBase();
    if (!base) return;
    if (infoType == OtherAction::QUERYOTHER_BY_ID) {
        otherPlayerInfo = *base;
        // Must come before the total level is written below, since showData blanks that label.
        showData(true);
        setModel(*base, false);
        fields->txtGemTotalLevel->setText(std::to_string(base->gemAllLevel));
        updateFightPower(base->gemAttrib.fightPower, EQUIP_ROLL_DURATION);
    } else if (infoType == OtherAction::QUERYOTHER_EQUIP) {
        refreshModel(base->playerID);
        cells_.fill(base->playerID);
    }
}

void RankGemPanel::onBtnGemSuit() {
    if (!otherPlayerInfo) return;
    const OtherAttributeInfo& gems = otherPlayerInfo->gemAttrib;
    // The tip receives the attributes by position, so this order of atk, def, life, crit,
    // critenacity, hit, dodge matters; a swap would compile and show values under the wrong names.
    GemAllLevelTip::Instance()->ShowData(
        gems.fightPower, {gems.atk, gems.def, gems.life, gems.crit, gems.critenacity, gems.hit, gems.dodge},
        otherPlayerInfo->gemAllLevel);
}

void RankFashionDressPanel::onUIReady() {
    fields->btnOverview->node()->setActive(false);
    updateFightPower(0, EQUIP_ROLL_DURATION);
    fields->btnOverview->onClick.connect(this, [this] { onBtnOverviewClick(); });
}

void RankFashionDressPanel::onOpened() {
    askOwnList(data, RankConst::RANK_FASHION_DRESS_ID);
}

void RankFashionDressPanel::onClosed() {
    // The name image belongs to this panel and is cleared here, before the shared closing.
    clearTexture(*fields->dressName);
    RankDetailPanel::onClosed();
}

void RankFashionDressPanel::QueryOtherPlayerInfo(uint64_t playerID) {
    shownPlayer_ = playerID;
    releaseModel();
    fields->btnOverview->node()->setActive(false);
    // The name image stays hidden until the fashion reply has brought the new one, or the last
    // player's dress name would remain on view.
    fields->dressName->node()->setActive(false);
    updateFightPower(0, EQUIP_ROLL_DURATION);
    ProfileLogic& profiles = *ProfileLogic::instance;
    profiles.RequestOtherPlayerInfo(playerID, false);
    profiles.RequestOtherAllEquipInfo(playerID, 0, false);
    profiles.RequestOtherFashionDressInfo(playerID, false);
}

void RankFashionDressPanel::OnOtherInfoReceived(int infoType) {
    // Handled ahead of the base record check because the dress name comes from the fashion record
    // alone; this reply can be shown while the base record is still absent.
    if (infoType == OtherAction::QUERYOTHER_FLASHION) {
        fields->btnOverview->node()->setActive(true);
        const OtherFashionDress* record = ProfileLogic::instance->GetOtherFashionDress(shownPlayer_);
        if (!record) return;
        // The worn dress goes first, and an id below 1 falls back to rankShowId: dressId 0 with
        // rankShowId 12 shows 12, while dressId 5 shows 5.
        const int shown = record->dressId < 1 ? record->rankShowId : record->dressId;
        const Ref<Row> row = FashionDressUtils::GetData(shown);
        std::string name = MyJson::GetString(row, "imgname");
        // A dress without an image name of its own uses the general fashion title as the image
        // name.
        if (name.empty()) name = ProfileStrings::PROFILE_PANEL_STRINGS[FASHION_TITLE];
        // Hidden again before the load, and shown only by the callback, so the previous image does
        // not appear under the new dress.
        fields->dressName->node()->setActive(false);
        showTexture(*fields->dressName, "dressName/" + name, TEXTURE_TYPE::FASHION_DRESS,
                    {this, [this] { fields->dressName->node()->setActive(true); }});
        return;
    }
    const OtherBaseInfoAction* base = shownBase();
    if (!base) return;
    if (infoType == OtherAction::QUERYOTHER_BY_ID) {
        updateFightPower(base->fashionPower, EQUIP_ROLL_DURATION);
        setModel(*base, true, fields->traModelPos);
    } else if (infoType == OtherAction::QUERYOTHER_EQUIP) {
        refreshModel(base->playerID);
    }
}

// The record holds its dresses as text. Entries that do not parse as a number are skipped, so
// "12", "x", "7" gives 12 and 7.
std::vector<int> RankFashionDressPanel::getAllActiveDressID(const OtherFashionDress& record) {
    std::vector<int> owned;
    for (const std::string& text : record.dresses) {
        if (const auto id = tryParseNumber(text)) owned.push_back(*id);
    }
    return owned;
}

void RankFashionDressPanel::onBtnOverviewClick() {
    const OtherFashionDress* record = ProfileLogic::instance->GetOtherFashionDress(shownPlayer_);
    if (!record) return;
    // The overview lists the whole catalogue, not just the owned dresses: each name is mapped to
    // whether its id is among these.
    const std::vector<int> owned = getAllActiveDressID(*record);
    ActivationMap dresses;
    for (const Ref<Row>& row : FashionDressUtils::GetAllActivityFashionData()) {
        // A name that comes twice keeps its first flag.
        dresses.try_emplace(MyJson::GetString(row, "name"), std::ranges::count(owned, MyJson::GetInt(row, "id")) > 0);
    }
    ProfileFashionOverviewTip::Instance()->Open(std::string(ProfileStrings::PROFILE_PANEL_STRINGS[FASHION_TITLE]),
                                                record->dressId, record->dressCount, record->attribute,
                                                std::move(dresses));
}

// The stars and skill cells are looked up once and reused for every player; later calls only
// change their content.
void RankWingPanel::onUIReady() {
    _ListStar10 = starsOf(fields->traStarPart10);
    bindSkillCells(mSkillRenders, fields->traSkillPart, FIRST_SKILL);
    showData(false);
    fields->btnOverview->onClick.connect(this, [this] { onBtnOverviewClick(); });
    fields->btnGodPill->onClick.connect(
        this, [] { GodMedicineTip::Instance()->Open(GodMedicineTip::TYPE_WING_GOD, true, true); });
    fields->btnDemonPill->onClick.connect(
        this, [] { DemonMedicineTip::Instance()->Open(DemonMedicineTip::TYPE_WING_DEMON, nullptr, true, true); });
}

void RankWingPanel::onOpened() {
    askOwnList(data, RankConst::RANK_WING_ID);
}

void RankWingPanel::onClosed() {
    // An entry may be null, so each one is checked before its reset.
    for (const Ref<SkillRender>& cell : mSkillRenders) {
        if (cell) cell->Reset();
    }
    clearTexture(*fields->wingLevel);
    clearTexture(*fields->wingName);
    RankDetailPanel::onClosed();
}

void RankWingPanel::showData(bool isShow) {
    fields->traStarPart10->setActive(isShow);
    fields->btnOverview->node()->setActive(isShow);
    fields->btnGodPill->node()->setActive(isShow);
    fields->btnDemonPill->node()->setActive(isShow);
    fields->traSkillPart->setActive(isShow);
}

// The wing parts stay hidden from here until a wing record with a wing in it arrives.
void RankWingPanel::QueryOtherPlayerInfo(uint64_t playerID) {
    shownPlayer_ = playerID;
    releaseModel();
    showData(false);
    updateFightPower(0, ROLL_DURATION);
    const bool crossServer = RankLogic::instance->CrossServerAct != 0;
    ProfileLogic::instance->RequestOtherPlayerInfo(playerID, crossServer);
    ProfileLogic::instance->RequestOtherWingInfo(playerID, crossServer);
}

void RankWingPanel::OnOtherInfoReceived(int infoType) {
    // The wing record alone fills this panel, model included, so other kinds of reply are ignored.
    if (infoType != OtherAction::QUERYOTHER_WING) return;
    const OtherWing* record = ProfileLogic::instance->GetOtherWing(shownPlayer_);
    if (!record) return;
    // Cleared before the update, which returns early for a player without a wing; the previous
    // player's skills would otherwise stay in the cells.
    clearSkillCells(mSkillRenders);
    UpdateOtherWingPart(record);
}

void RankWingPanel::UpdateOtherWingPart(const OtherWing* info) {
    // A player without a wing keeps the panel empty.
    if (!info || info->unrealType <= 0) return;
    showData(true);
    showWingModel(previewModel(), info->unrealType, fields->traModelPos);
    // The name of the skin worn, over its model; the level image tells the order.
    showWingNames(*fields->wingName, *fields->wingLevel, WingLogic::GetTragetOrder(info->level), info->unrealType);
    refreshPellets(*fields->btnGodPill, *fields->txtGodPillUse, *fields->btnDemonPill, *fields->txtDemonPillUse,
                   info->level, info->gods, info->evil);
    // The level is one number from which WingLogic derives both the order, used for the level
    // image above, and the star count passed here.
    refreshOrderStars(*fields->traStarPart10, _ListStar10, info->level, WingLogic::GetTargetStar(info->level));
    showOtherSkills(mSkillRenders, info->skillLevels);
    updateFightPower(info->attribute.fightPower, ROLL_DURATION);
}

// The record is looked up again at the tap rather than kept, and without one the tap does nothing.
void RankWingPanel::onBtnOverviewClick() {
    if (const OtherWing* record = ProfileLogic::instance->GetOtherWing(shownPlayer_)) openWingOverview(record);
}

}  // namespace jade
