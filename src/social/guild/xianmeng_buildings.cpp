#include "social/guild/xianmeng_buildings.h"

#include <algorithm>

#include "assets/data/common_tables.h"
#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "engine/platform/preferences.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "items/tips/equip_tips.h"
#include "scene/animation_type.h"
#include "scene/entity.h"
#include "social/guild/msg_xianmeng.h"
#include "social/guild/xianmeng_const.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_strings.h"
#include "social/messages/message_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/core_ui.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/role_npc.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace XianmengConst;

namespace {

void show(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

/// The cell of a table that a slot stands in: the slot itself, or the cell that holds it beside its price.
Ref<Node> cellOf(const ItemRender& slot) {
    const Ref<Node>& node = slot.displayObject();
    return node->name() == "slot" && node->parent() ? Ref<Node>(node->parent()) : node;
}

Ref<Label> priceOf(const ItemRender& slot) {
    const Ref<Node> price = cellOf(slot)->find("txtPrice");
    return price ? price->get<Label>() : nullptr;
}

Ref<ItemRender> slotOver(const Ref<Node>& node) {
    const Ref<ItemRender> slot = make<ItemRender>();
    slot->setDisplayObject(node);
    return slot;
}

}  // namespace

void XianmengViews::colourTabs(const Ref<Toggle>& selected, const std::vector<Ref<Toggle>>& tabs) {
    constexpr Color SELECTED{1, 0.9490196f, 0.92156863f, 1}, UNSELECTED{0.7411765f, 0.8392157f, 0.91764706f, 1};
    for (const Ref<Toggle>& tab : tabs) {
        if (const Ref<Node> label = tab->node()->find("TxtName")) {
            if (const Ref<Label> text = label->get<Label>()) text->setColor(tab == selected ? SELECTED : UNSELECTED);
        }
    }
}

void XianmengViews::fillAwardSlot(ItemRender& slot, std::string_view entry, int64_t factor) {
    const std::vector<std::string> parts = split(entry, '*');
    if (parts.size() != 2) return;
    const std::optional<int32_t> type = tryParseNumber<int32_t>(parts[0]);
    const std::optional<int64_t> amount = tryParseNumber<int64_t>(parts[1]);
    if (!type || !amount) return;
    slot.data = RenderData{.id = *type};
    slot.data.amount = static_cast<int32_t>(*amount * factor);
    if (VirtualitemUtils::IsSpecialID(*type)) {
        slot.data.data = VirtualitemUtils::GetVirtualitemData(*type);
    } else {
        slot.data.info = ItemInfo::FromTypeID(*type);
        slot.data.info->amount = static_cast<uint32_t>(slot.data.amount);
    }
    slot.data.isOnlyTips = true;
    slot.Update();
}

// Models

XianmengModel::~XianmengModel() {
    Dispose();
}

void XianmengModel::load(int typeID, const std::string& resourceID, float scale) {
    Dispose();
    actor_ = RoleNPC::Request();
    actor_->typeID = static_cast<uint32_t>(typeID);
    actor_->resourceID = resourceID;
    actor_->isUI = true;
    actor_->parent = GameMain::RootUIActor;
    actor_->setScale(scale);
    actor_->setRotation(CoreUI::UI_ROTATION);
    actor_->setActive(false);
    actor_->doLoad();
    actor_->PlayAction(AnimationType::STAND);
}

void XianmengModel::place(const Ref<Node>& anchor) {
    if (!actor_ || !anchor) return;
    actor_->setPosition(CoreUI::GetCamera3DPosition(actor_->GetRoot()->position(), anchor->position()));
}

void XianmengModel::setShown(bool shown) {
    if (!actor_) return;
    actor_->setActive(shown);
    if (shown) actor_->PlayAction(AnimationType::STAND);
}

void XianmengModel::Dispose() {
    if (actor_) RoleNPC::Release(std::exchange(actor_, nullptr));
}

// Donations

XianmengDonateBuildPanel::XianmengDonateBuildPanel(const Ref<XianmengDonateBuildPanelFields>& fields)
    : viewData(fields) {
    struct Offer {
        Ref<XianmengDonateBuildRender> row;
        int kind;
        int amount;
        int gain;
        size_t word;
    };
    const std::array<Offer, 3> offers{{
        {viewData->elementaryBuildRender, DONATE_TYPE_MONEY, DONATE_MONEY_COUNT, DONATE_MONEY_GAIN_CON, 1},
        {viewData->intermediateBuildRender, DONATE_TYPE_EMONEY2, DONATE_EMONEY2_COUNT, DONATE_EMONEY2_GAIN_CON, 4},
        {viewData->advancedBuildRender, DONATE_TYPE_EMONEY, DONATE_EMONEY_COUNT, DONATE_EMONEY_GAIN_CON, 3},
    }};
    for (const Offer& offer : offers) {
        offer.row->txtCostlMoney->setText(
            formatText(XianmengString::DONATE_COST, SystemStrings::SYS_RESOURCE_TEXT[offer.word], offer.amount));
        offer.row->txtGainCon->setText(formatText(XianmengString::DONATE_GAIN_CON, offer.gain));
        offer.row->btnDonate->onClick.connect(
            this, [kind = offer.kind, amount = offer.amount] { XianmengLogic::instance->Donate(kind, amount); });
    }
}

void XianmengDonateBuildPanel::Open() {
    viewData->node()->setActive(true);
    XianmengLogic::instance->QueryXianmengDonateState();
    UpdateState();
}

void XianmengDonateBuildPanel::Close() {
    viewData->node()->setActive(false);
}

bool XianmengDonateBuildPanel::isOpen() const {
    return viewData->node()->activeSelf();
}

void XianmengDonateBuildPanel::UpdateState() {
    const bool may = XianmengLogic::instance->canDonate;
    for (const Ref<XianmengDonateBuildRender>& row : std::array<Ref<XianmengDonateBuildRender>, 3>{
             viewData->elementaryBuildRender, viewData->intermediateBuildRender, viewData->advancedBuildRender}) {
        row->btnDonate->setInteractable(may);
    }
}

// The hall

XianmengHallPanel::XianmengHallPanel(const Ref<XianmengHallPanelFields>& fields) : viewData(fields) {
    tabLeft = make<Tabbar>(std::vector<Ref<Toggle>>{viewData->tabWelfare, viewData->tabBuild}, 0);
    tabLeft->selectHandler = {this, &XianmengHallPanel::onSelectTab};
    for (const Ref<Node>& child : viewData->objBoxItems->children()) boxItemRenders.push_back(slotOver(child));
    const std::vector<std::string> entries = split(HALL_BOX_REWARD, '|');
    for (size_t i = 0; i < boxItemRenders.size(); ++i) {
        show(boxItemRenders[i]->displayObject(), i < entries.size());
        if (i < entries.size() && !entries[i].empty()) XianmengViews::fillAwardSlot(*boxItemRenders[i], entries[i]);
    }
    const auto openTip = [this] { viewData->objBoxItemTip->setActive(true); };
    viewData->tipsLockScreen->node()->getOrAdd<PointerListener>()->onClick.connect(
        this, [this] { viewData->objBoxItemTip->setActive(false); });
    viewData->calimBox->node()->getOrAdd<PointerListener>()->onClick.connect(this, openTip);
    for (const Ref<Sprite>& box : viewData->boxes)
        box->node()->getOrAdd<PointerListener>()->onClick.connect(this, openTip);
    viewData->btnClaimBox->onClick.connect(this, [this] { onClickClaimWelfare(); });
    viewData->btnClose->onClick.connect(this, [this] { Close(); });
    viewData->lockScreen->node()->getOrAdd<PointerListener>()->onClick.connect(this, [this] { Close(); });
}

void XianmengHallPanel::Open() {
    viewData->node()->setActive(true);
    viewData->objBoxItemTip->setActive(false);
    XianmengLogic::instance->QueryXianmengFuli();
    tabLeft->SetSelectedItem(viewData->tabWelfare);
    if (donateBuildPanel) donateBuildPanel->Close();
    viewData->welfarePanel->setActive(true);
    XianmengViews::colourTabs(viewData->tabWelfare, {viewData->tabWelfare, viewData->tabBuild});
    UpdateRedPoint();
    UpdateWelfarePanel(XianmengLogic::instance->xianmengTodayCon, XianmengLogic::instance->xianmengFuli());
    glow_.load("mainui/kaifang_guang", TEXTURE_TYPE::NORMAL,
               {this, [this](const Ref<Texture>& texture) {
                    if (!texture) return;
                    for (const Ref<TextureWidget>& glow : viewData->boxEffects) glow->setMainTexture(texture);
                }});
}

void XianmengHallPanel::Close() {
    glow_.clear();
    for (const Ref<TextureWidget>& glow : viewData->boxEffects) glow->setMainTexture(nullptr);
    viewData->node()->setActive(false);
}

bool XianmengHallPanel::isOpened() const {
    return viewData->node()->activeSelf();
}

void XianmengHallPanel::onSelectTab(const Ref<Toggle>& toggle) {
    const bool welfare = toggle == viewData->tabWelfare;
    XianmengViews::colourTabs(toggle, {viewData->tabWelfare, viewData->tabBuild});
    if (welfare) {
        if (donateBuildPanel) donateBuildPanel->Close();
        viewData->welfarePanel->setActive(true);
        return;
    }
    viewData->welfarePanel->setActive(false);
    if (!donateBuildPanel) donateBuildPanel = make<XianmengDonateBuildPanel>(viewData->buildPanel);
    donateBuildPanel->Open();
}

float XianmengHallPanel::progressOf(uint32_t contribution) {
    constexpr float SEGMENT = 0.091f;
    constexpr std::array<float, 4> STARTS{0, 0.303f, 0.606f, 0.909f};
    const auto c = static_cast<float>(contribution);
    for (size_t i = 0; i + 1 < fuliConditions.size(); ++i) {
        if (contribution <= fuliConditions[i]) return SEGMENT / static_cast<float>(fuliConditions[i]) * c + STARTS[i];
    }
    return SEGMENT / static_cast<float>(fuliConditions.back()) * c + STARTS.back();
}

void XianmengHallPanel::UpdateWelfarePanel(int32_t todayCon, int32_t packs) {
    const auto contribution = static_cast<uint32_t>(std::max(todayCon, 0));
    viewData->txtTodayCon->setText(toText(contribution));
    const auto reached = static_cast<size_t>(std::ranges::count_if(
        fuliConditions, [contribution](uint32_t threshold) { return contribution >= threshold; }));
    for (size_t box = 0; box < fuliConditions.size(); ++box) setBoxState(box, contribution, reached, packs);
    viewData->boxProgressSlider->setValue(std::min(progressOf(contribution), 1.0f));
    viewData->txtClaimBoxCount->setText(formatText(XianmengString::XIANMENG_HALL_BOX_COUNT, packs));
    viewData->btnClaimBox->node()->setActive(packs > 0);
    viewData->claimEffect->setActive(packs > 0);
}

void XianmengHallPanel::setBoxState(size_t box, uint32_t /*contribution*/, size_t reached, int32_t packs) {
    const Ref<TextureWidget>& glow = viewData->boxEffects[box];
    glow->node()->setActive(false);
    std::string sprite = "qvb_bx2", format = "[5d6b9f]{0}[-]";
    if (box<reached&& static_cast<int64_t>(reached - box)> packs) {
        sprite = "qvb_bx1";
        format = "[6bff1b]{0}[-]";
    } else if (box < reached) {
        sprite = "qvb_bx3";
        format = "[ff8916]{0}[-]";
        glow->node()->setActive(true);
    }
    viewData->boxConNums[box]->setText(formatText(format, fuliConditions[box]));
    viewData->boxes[box]->setSpriteName(sprite);
    viewData->boxes[box]->makePixelPerfect();
}

void XianmengHallPanel::onClickClaimWelfare() {
    if (!ItemLogic::instance->CheckPackageCount(1, true, 1)) return;
    XianmengLogic::instance->AwardWelfare();
    viewData->btnClaimBox->node()->setActive(false);
}

void XianmengHallPanel::UpdateRedPoint() {
    viewData->tabWelfareRedPoint->setActive(XianmengLogic::instance->CheckWelfareRedPoint());
    viewData->tabBuildRedPoint->setActive(XianmengLogic::instance->canDonate);
}

void XianmengHallPanel::UpdateDonateBuildPanel() {
    if (donateBuildPanel && donateBuildPanel->isOpen()) donateBuildPanel->UpdateState();
    UpdateRedPoint();
}

// The exchange depot

XianmengExchargePanel::XianmengExchargePanel(const Ref<XianmengExchargePanelFields>& fields) : viewData(fields) {
    const auto fill = [](PopupList& list, auto texts) { list.items.assign(texts.begin(), texts.end()); };
    fill(*viewData->popupListProfession, XianmengString::EXCHARGE_PROFESSION);
    fill(*viewData->popupListLevel, XianmengString::EXCHARGE_LEVEL);
    fill(*viewData->popupListColor, XianmengString::EXCHARGE_COLOR);
    fill(*viewData->popupListSortTime, XianmengString::EXCHARGE_SORT_TIME);
    GameMain::evtMgr->listen(ItemEvents::ITEM_CLIENT_DROPED, this, &XianmengExchargePanel::onDropPackageItem);
    const auto watch = [this](const Ref<PopupList>& list, std::string& field, const char* key) {
        list->onChange.connect(this, [this, list, &field, key] { onFilterChanged(list, field, key); });
    };
    watch(viewData->popupListProfession, currentFilterProfession, SAVE_KEY_FILTER_PROFESSION);
    watch(viewData->popupListLevel, currentFilterLevel, SAVE_KEY_FILTER_LEVEL);
    watch(viewData->popupListColor, currentFilterColor, SAVE_KEY_FILTER_COLOR);
    watch(viewData->popupListSortTime, currentFilterSortTime, SAVE_KEY_FILTER_SORT_TIME);
}

void XianmengExchargePanel::Open() {
    viewData->node()->setActive(true);
    XianmengLogic::instance->RequestExchangeItems();
    MsgXianmeng::QueryExchangeCount();
    setExchargeFilterInfo();
    updatePackageEquipList();
}

void XianmengExchargePanel::Close() {
    viewData->node()->setActive(false);
}

bool XianmengExchargePanel::isOpen() const {
    return viewData->node()->activeInHierarchy();
}

void XianmengExchargePanel::setExchargeFilterInfo() {
    const auto restore = [](PopupList& list, const char* key, auto entries, size_t firstKey) {
        const std::string saved = Preferences::getString(key);
        const bool known = std::find(entries.begin() + firstKey, entries.end(), saved) != entries.end();
        list.setValue(known ? saved : std::string(entries[0]));
    };
    restore(*viewData->popupListProfession, SAVE_KEY_FILTER_PROFESSION, XianmengString::EXCHARGE_PROFESSION, 1);
    restore(*viewData->popupListLevel, SAVE_KEY_FILTER_LEVEL, XianmengString::EXCHARGE_LEVEL, 1);
    restore(*viewData->popupListColor, SAVE_KEY_FILTER_COLOR, XianmengString::EXCHARGE_COLOR, 1);
    restore(*viewData->popupListSortTime, SAVE_KEY_FILTER_SORT_TIME, XianmengString::EXCHARGE_SORT_TIME, 0);
}

void XianmengExchargePanel::onFilterChanged(const Ref<PopupList>& list, std::string& field, const char* key) {
    field = list->value();
    Preferences::setString(key, field);
    UpdateExcahgeList();
}

std::vector<Ref<ItemInfo>> XianmengExchargePanel::getExchangeList() const {
    static constexpr std::array<uint32_t, 4> PROFESSIONS{Profession::PROF_BULLY_KNIFE, Profession::PROF_FEATHER_BOW,
                                                         Profession::PROF_SPIRIT_SWORD, Profession::PROF_ANGER_SPELL};
    static constexpr std::array<uint32_t, 5> LEVELS{40, 60, 80, 100, 120};
    static constexpr std::array<uint32_t, 2> COLOURS{3, 4};
    const auto indexOf = [](auto texts, const std::string& value) -> std::optional<size_t> {
        for (size_t i = 1; i < texts.size(); ++i) {
            if (texts[i] == value) return i - 1;
        }
        return std::nullopt;
    };
    std::vector<Ref<ItemInfo>> items;
    for (const auto& [id, item] : ItemLogic::instance->xianmengExchangeItems) {
        if (id != 0 && item) items.push_back(item);
    }
    if (const auto profession = indexOf(XianmengString::EXCHARGE_PROFESSION, currentFilterProfession)) {
        uint32_t others = 0;
        for (size_t i = 0; i < PROFESSIONS.size(); ++i) {
            if (i != *profession) others |= 1u << (PROFESSIONS[i] - 1);
        }
        std::erase_if(items, [others](const Ref<ItemInfo>& item) { return (item->profmask() & others) != 0; });
    }
    if (const auto level = indexOf(XianmengString::EXCHARGE_LEVEL, currentFilterLevel)) {
        std::erase_if(items, [want = LEVELS[*level]](const Ref<ItemInfo>& item) { return item->reqLevel() != want; });
    }
    if (const auto colour = indexOf(XianmengString::EXCHARGE_COLOR, currentFilterColor)) {
        std::erase_if(items, [want = COLOURS[*colour]](const Ref<ItemInfo>& item) { return item->color() != want; });
    }
    if (currentFilterSortTime != XianmengString::EXCHARGE_SORT_TIME[0]) {
        const bool oldestFirst = currentFilterSortTime == XianmengString::EXCHARGE_SORT_TIME[1];
        std::ranges::stable_sort(items, [oldestFirst](const Ref<ItemInfo>& a, const Ref<ItemInfo>& b) {
            return oldestFirst ? a->time < b->time : a->time > b->time;
        });
    }
    return items;
}

std::vector<Ref<ItemInfo>> XianmengExchargePanel::getPackageEquipList() const {
    std::vector<Ref<ItemInfo>> items;
    for (const auto& [id, item] : ItemLogic::instance->itemPack) {
        const uint32_t colour = item->color();
        if (item->equipposition() != 0 && !item->isBound() && (colour == 3 || colour == 4)) items.push_back(item);
    }
    return items;
}

size_t XianmengExchargePanel::cellCount(size_t items, size_t rowSize, size_t pageSize, size_t existing) {
    const size_t wanted = items > pageSize ? (items + rowSize - 1) / rowSize * rowSize : pageSize;
    return std::max(wanted, existing);
}

void XianmengExchargePanel::updateItemRenderList(Table& table, std::vector<Ref<ItemRender>>& renders, size_t count,
                                                 size_t rowSize, size_t pageSize) {
    const Ref<Node> node = table.node();
    const size_t cells = cellCount(count, rowSize, pageSize, renders.size());
    while (renders.size() < cells) {
        const size_t index = renders.size();
        Ref<Node> cell =
            index < node->children().size() ? node->children()[index] : node->children().front()->clone(node);
        cell->setLocalScale(Vec3(1));
        // A depot cell holds its slot and, beside it, the price.
        const Ref<Node> slot = cell->find("slot");
        renders.push_back(slotOver(slot ? slot : cell));
    }
    for (const Ref<ItemRender>& render : renders) {
        show(cellOf(*render), true);
        render->data = RenderData{};
        render->clickHandler = {};
        render->Update();
        if (const Ref<Label> price = priceOf(*render)) price->setText("");
    }
    table.Reposition();
}

void XianmengExchargePanel::UpdateExcahgeList() {
    const std::vector<Ref<ItemInfo>> items = getExchangeList();
    updateItemRenderList(*viewData->exchargeList, exchargeEquipRenders, items.size(), COUNT_EXCHARGE_ONE_ROW,
                         COUNT_EXCHARGE_ONE_PAGE);
    for (size_t i = 0; i < items.size(); ++i) {
        ItemRender& cell = *exchargeEquipRenders[i];
        cell.data = RenderData{.id = items[i]->itemTypeId(), .info = items[i]};
        cell.Update();
        if (const Ref<Label> price = priceOf(cell)) {
            price->setText(formatText(XianmengString::EXCHARGE_EQUIP_PRICE, items[i]->param2));
        }
        if (const Ref<Node> amount = cell.displayObject()->find("txtAmount")) {
            if (const Ref<Label> label = amount->get<Label>()) {
                label->node()->setActive(true);
                label->setText(formatText(XianmengString::STORAGE_EQUIP_DAY, items[i]->param1));
            }
        }
        cell.clickHandler = {this, [this](const Ref<ItemRender>& render) {
                                 onSelectExchargeEquip(render);
                                 return false;
                             }};
    }
}

void XianmengExchargePanel::updatePackageEquipList() {
    const std::vector<Ref<ItemInfo>> items = getPackageEquipList();
    updateItemRenderList(*viewData->packageEquipList, packageEquipRenders, items.size(), COUNT_PACKAGE_ONE_ROW,
                         COUNT_PACKAGE_ONE_PAGE);
    for (size_t i = 0; i < items.size(); ++i) {
        ItemRender& cell = *packageEquipRenders[i];
        cell.data = RenderData{.id = items[i]->itemTypeId(), .info = items[i]};
        cell.Update();
        cell.clickHandler = {this, [this](const Ref<ItemRender>& render) {
                                 onSelectPackageEquip(render);
                                 return false;
                             }};
    }
}

void XianmengExchargePanel::onSelectPackageEquip(const Ref<ItemRender>& render) {
    EquipTips::ShowEquipTips(render->data, OPERATION_TYPE::EXCHARGE_SELL_EQUIP);
    EquipTips::instance()->onSellHandler = {this, &XianmengExchargePanel::onSellEquip};
}

void XianmengExchargePanel::onSelectExchargeEquip(const Ref<ItemRender>& render) {
    EquipTips::ShowEquipTips(render->data, OPERATION_TYPE::EXCHARGE_BUY_EQUIP);
    EquipTips::instance()->onBuyHandler = {this, &XianmengExchargePanel::onExchargeEquip};
}

void XianmengExchargePanel::onSellEquip(const Ref<ItemInfo>& item) {
    selling = item->id;
    MsgXianmeng::SellToExchangeDepot(static_cast<int64_t>(item->id));
}

void XianmengExchargePanel::onDropPackageItem(const Ref<ItemInfo>& item) {
    // Only the piece that was given: any other removal from the bag is no donation.
    if (selling == 0 || item->id != selling) return;
    selling = 0;
    const std::array<int, 2>* costs = exchangeCostInfo.find(item->reqLevel());
    if (costs) {
        MessageLogic::ShowErrorMessage(
            formatText(XianmengString::XIANMENG_EXCHANGE_STRINGS[0], exchangeCost(item->reqLevel(), item->color())));
    }
    if (isOpen()) updatePackageEquipList();
}

void XianmengExchargePanel::SellResponse(int64_t result, int64_t /*count*/, int64_t /*itemID*/) {
    if (result != 0) {
        UpdateExcahgeList();
        return updatePackageEquipList();
    }
    selling = 0;
    MessageLogic::ShowErrorMessage(std::string(XianmengString::XIANMENG_EXCHANGE_STRINGS[1]));
}

void XianmengExchargePanel::onExchargeEquip(const Ref<ItemInfo>& item) {
    const int32_t notes = XianmengLogic::instance->banknotes;
    if (notes < 0 || static_cast<uint32_t>(notes) < item->param2) {
        return MessageLogic::ShowErrorMessage(std::string(XianmengString::XIANMENG_EXCHANGE_STRINGS[4]));
    }
    if (!ItemLogic::instance->CheckPackageCount(1, true, 1)) return;
    MsgXianmeng::BuyFromExchangeStorage(static_cast<int64_t>(item->id));
}

void XianmengExchargePanel::BuyResponse(int64_t result, int64_t /*count*/, int64_t /*itemID*/) {
    if (result != 0) return UpdateExcahgeList();
    MessageLogic::ShowErrorMessage(std::string(XianmengString::XIANMENG_EXCHANGE_STRINGS[3]));
}

// The storage

XianmengStoragePanel::XianmengStoragePanel(const Ref<XianmengStoragePanelFields>& fields) : viewData(fields) {
    tabLeft = make<Tabbar>(std::vector<Ref<Toggle>>{viewData->tabExcharge, viewData->tabGift, viewData->tabEquip}, 0);
    tabLeft->selectHandler = {this, &XianmengStoragePanel::onSelectTab};
    exchargePanel = make<XianmengExchargePanel>(viewData->exchargePanel);
    viewData->btnClose->onClick.connect(this, [this] { Close(); });
    viewData->lockScreen->node()->getOrAdd<PointerListener>()->onClick.connect(this, [this] { Close(); });
}

void XianmengStoragePanel::Open() {
    viewData->node()->setActive(true);
    tabLeft->SetSelectedItem(viewData->tabExcharge);
    onSelectTab(viewData->tabExcharge);
}

void XianmengStoragePanel::Close() {
    viewData->node()->setActive(false);
}

bool XianmengStoragePanel::isOpen() const {
    return viewData->node()->activeSelf();
}

void XianmengStoragePanel::onSelectTab(const Ref<Toggle>& toggle) {
    exchargePanel->Close();
    viewData->giftPanel->setActive(false);
    viewData->equipPanel->setActive(false);
    const std::array<Ref<Toggle>, 3> tabs{viewData->tabExcharge, viewData->tabGift, viewData->tabEquip};
    if (std::ranges::find(tabs, toggle) == tabs.end()) return;
    XianmengViews::colourTabs(toggle, {tabs.begin(), tabs.end()});
    if (toggle == viewData->tabExcharge) return exchargePanel->Open();
    (toggle == viewData->tabGift ? viewData->giftPanel : viewData->equipPanel)->setActive(true);
}

}  // namespace jade
