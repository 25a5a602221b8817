/*
 * Runs the shop window: the function id it was opened with picks a tab, and each choice closes the
 * panel before it, resets the side panel and the header, and opens the next panel in the centre.
 * FUN_IDS, the TAB constants and the toggles under the grid share one order, and an index found in
 * one is used in the others, so a tab added or moved in one must change in all three. The panel
 * handles are filled on a choice and emptied by closeAll, which also runs on closing and disposal.
 */
#include "meta/shops/shop_dialog.h"

#include "assets/loading/load_mgr.h"
#include "assets/sound/sound_mgr.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/render/texture.h"
#include "hud/gate/distribute_utils.h"
#include "meta/shops/black_market_logic.h"
#include "meta/shops/msg_shop.h"
#include "meta/shops/shop_strings.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

JADE_FIELDS(ShopDialogFields, "ShopDialog");

namespace {

using namespace GameFunID;

/// By tab.
constexpr std::array<int, ShopDialog::TAB_COUNT> FUN_IDS{
    SHOP_SHOPPINGMALL, SHOP_BINDINGMONEY, SHOP_BLACKMARKET, SHOP_XIANMENG,    SHOP_MEDAL,
    SHOP_HONOR,        SHOP_BATTLE,       SHOP_EQUIPCHANGE, SHOP_CONQUEPOINT, SHOP_INTEGRAL};
/// Every exchange tab opens the one exchange panel.
int panelOf(int tab) {
    // Tabs 3 to 8 share one panel id, while the others answer with their own: tab 5 gives
    // SHOP_XIANMENG, tab 9 gives SHOP_INTEGRAL.
    return tab >= ShopDialog::TAB_XIANMENG && tab <= ShopDialog::TAB_CONQUEST ? SHOP_XIANMENG : FUN_IDS.at(tab);
}
/// The tabs that take no open check when they are chosen.
constexpr bool uncheckedTab(int tab) {
    return tab == ShopDialog::TAB_MEDAL || tab == ShopDialog::TAB_CONQUEST;
}
/// The VIP level whose offer the hint of an exchange tab names; 0 for the plain hint.
constexpr int offerLevelOf(int tab) {
    switch (tab) {
        case ShopDialog::TAB_XIANMENG: return 1;
        case ShopDialog::TAB_HONOR: return 2;
        case ShopDialog::TAB_BATTLE: return 3;
        case ShopDialog::TAB_CONQUEST: return 4;
        default: return 0;
    }
}
constexpr int OFFER_FONT_SIZE = 28, PLAIN_FONT_SIZE = 36;
constexpr std::array HEADER_MONEY{"emoneyBg", "emoney2Bg"};

}  // namespace

Ref<ShopDialog> ShopDialog::opened() {
    return UIMgr::GetOpenedDialog<ShopDialog>(SHOP_MALL);
}

void ShopDialog::init() {
    DialogBase::init();
    originalFunID = SHOP_MALL;
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
    disposesOnClose = true;
}

void ShopDialog::onUIReady() {
    itemPanel = fields->itemPanelFields;
    tabLeft = make<Tabbar>(fields->tabs, Tabbar::NO_SELECTION);
    tabLeft->selectHandler = {this, &ShopDialog::onSelectTabLeft};
    useHeader(fields->header);
    // The close button takes the shop away alone, leaving the dialogs below it.
    if (const Ref<Node> close = fields->header->findDescendant("btnClose"))
        PointerListener::of(close)->onClick.set(this, [this] { CloseShop(); });
}

void ShopDialog::beforeOnOpend() {
    // The shop's own sound in place of the common one.
    const bool sound = std::exchange(isNeedPlaySound, false);
    DialogBase::beforeOnOpend();
    // The flag is off just while the base class runs and gets its old value back here, so the next
    // opening plays the sound again.
    isNeedPlaySound = sound;
    if (sound) GameMain::soundMgr->Play("mall");
}

void ShopDialog::onOpened() {
    setShopOpenStatus();
    LoadMgr::instance->LoadResource(formatText(TEXTURE_ROOT_PATH, PIC_GIRL), LoadType::TEXTURE,
                                    whileOpen(&ShopDialog::onPicLoad));
    MsgShop::QueryExchangeInfo();
    UpdateRedNotice();
    if (const auto tab = firstTab()) {
        const Ref<Toggle>& toggle = fields->tabs.at(*tab);
        // Selecting the tab that is on already reports nothing, and the dialog shows it all the same.
        toggle->value() ? onSelectTabLeft(toggle) : tabLeft->SetSelectedItem(toggle);
    } else {
        // No tab could be taken from the id, so the current selection is shown again. If there is
        // none, the index comes out as -1 and just the plain hint appears.
        onSelectTabLeft(tabLeft->selectedItem);
    }
}

void ShopDialog::onPicLoad(LoadTask& task) {
    // A picture that failed to load leaves the widget as it is.
    if (const Ref<Texture> picture = task.getResource<Texture>()) fields->texGirlPic->setMainTexture(picture);
}

void ShopDialog::onClosed() {
    closeAll();
    fields->texGirlPic->setMainTexture(nullptr);
    if (BlackMarketLogic::instance) BlackMarketLogic::instance->UpdateIconNotice();
}

void ShopDialog::onDisposed() {
    // After a normal close the handles are already empty and this pass finds nothing; it matters
    // when the dialog is disposed while panels are still held.
    closeAll();
    if (tabLeft) tabLeft->Dispose();
    // selectedTab tests this pointer and answers -1 once it is null.
    tabLeft = nullptr;
    itemPanel = nullptr;
}

bool ShopDialog::tabShown(int tab) const {
    const int id = FUN_IDS.at(tab);
    // A tab whose shop is not in the game would stand empty.
    return DistributeUtils::CheckOpenTagByFunID(id, false) && DialogUtils::HasPanel(panelOf(tab));
}

void ShopDialog::setShopOpenStatus() {
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        const Ref<Node> toggle = fields->tabs.at(tab)->node();
        // The medal and conquest tabs keep the state they already have as long as their panel
        // exists. Without the panel tabShown is false, and they are hidden like the rest.
        if (!uncheckedTab(tab) || !DialogUtils::HasPanel(panelOf(tab))) toggle->setActive(tabShown(tab));
    }
    // The grid is laid out after the loop because the set of visible tabs is final only then; the
    // scroll position follows the new layout.
    fields->tabbarGrid->Reposition();
    fields->tabbarScrollView->ResetPosition();
}

std::optional<int> ShopDialog::firstTab() const {
    const auto open = [](int id) { return DistributeUtils::CheckOpenTagByFunID(id, true); };
    // SHOP_MALL names the whole dialog and is not among FUN_IDS, so the search below would miss
    // it; it stands for the first tab.
    if (funID == SHOP_MALL || funID == SHOP_SHOPPINGMALL) {
        if (open(SHOP_SHOPPINGMALL)) return TAB_MALL;
        return std::nullopt;
    }
    const auto found = std::ranges::find(FUN_IDS, funID);
    if (found == FUN_IDS.end()) return std::nullopt;
    // The position in FUN_IDS is the tab index: SHOP_HONOR stands sixth, which gives 5, TAB_HONOR.
    const int tab = static_cast<int>(found - FUN_IDS.begin());
    // This test comes before the open check because the unchecked tabs skip that one, and they too
    // need a panel to show.
    if (!DialogUtils::HasPanel(panelOf(tab))) return std::nullopt;
    if (uncheckedTab(tab) || open(funID)) return tab;
    return std::nullopt;
}

int ShopDialog::selectedTab() const {
    if (!tabLeft || !tabLeft->selectedItem) return -1;
    const auto found = std::ranges::find(fields->tabs, tabLeft->selectedItem);
    return found == fields->tabs.end() ? -1 : static_cast<int>(found - fields->tabs.begin());
}

void ShopDialog::onSelectTabLeft(const Ref<Toggle>& toggle) {
    // The old panel goes first, before any of the early returns below. A tab that fails its checks
    // therefore leaves an empty centre with the hint, not the previous shop under a new selection.
    closeAll();
    SetItemPanelShow(true);
    // The money widgets start hidden and are shown again further down, once one of the first three
    // tabs has really opened.
    setHeaderShowMoney(false);
    const auto found = std::ranges::find(fields->tabs, toggle);
    const int tab = found == fields->tabs.end() ? -1 : static_cast<int>(found - fields->tabs.begin());
    setNotice(tab);
    if (tab < 0) return;
    const int id = FUN_IDS.at(tab);
    if (!uncheckedTab(tab) && !DistributeUtils::CheckOpenTagByFunID(id, true)) return;
    if (!DialogUtils::HasPanel(panelOf(tab))) return;
    const auto open = [&](Handle<CoreUI>& slot) {
        // The panel receives its tab index as its argument, unlike the exchange panel, which
        // receives a shop type. The handle is fetched after the opening, when the manager can know
        // the panel.
        DialogUtils::OpenPanel(id, fields->centerPanel, this, Value::list(tab));
        slot = UIMgr::GetPanel(id);
    };
    switch (tab) {
        case TAB_MALL: open(shoppingMallPanel); break;
        case TAB_BINDING: open(bindingMoneyPanel); break;
        case TAB_BLACK_MARKET: open(blackMarketPanel); break;
        case TAB_INTEGRAL: open(integralShopPanel); break;
        // Exchange types count from 1 at TAB_XIANMENG: the honor tab, 5, gives type 3, and the
        // conquest tab, 8, gives type 6. The divination tab has its own case above, so it never
        // reaches this sum.
        default: openExchangePanel(tab - TAB_XIANMENG + 1); break;
    }
    // Negative indexes have returned already, so this covers exactly tabs 0 to 2.
    if (tab <= TAB_BLACK_MARKET) setHeaderShowMoney(true);
    if (tab == TAB_BLACK_MARKET && BlackMarketLogic::instance) {
        // Visiting the black market uses up its notice. The flag must drop before UpdateRedNotice,
        // which works the red point out from it.
        BlackMarketLogic::instance->setIsNeedNotice(false);
        fields->imgRedPoint->node()->setActive(false);
        UpdateRedNotice();
    }
}

void ShopDialog::openExchangePanel(int type) {
    DialogUtils::OpenPanel(SHOP_XIANMENG, fields->centerPanel, this, Value::list(type));
    exchangePanel = UIMgr::GetPanel(SHOP_XIANMENG);
}

void ShopDialog::closeAll() {
    for (Handle<CoreUI>* slot :
         {&shoppingMallPanel, &bindingMoneyPanel, &blackMarketPanel, &exchangePanel, &integralShopPanel}) {
        // One that is still loading would open over the next tab.
        const Ref<CoreUI> panel = slot->lock();
        // Closing covers opened and loading panels alike, and the handle is emptied in either
        // case, so closeAll can be called repeatedly.
        if (panel && (panel->isOpened || panel->state == UIState::LOADING)) DialogUtils::ClosePanel(panel);
        *slot = nullptr;
    }
}

void ShopDialog::setNotice(int tab) {
    // Index -1, the three malls, and the medal, equipment and divination tabs have level 0 and get
    // the plain hint in size 36. The honor tab gives level 2, which is put into the offer text in
    // size 28.
    const int level = offerLevelOf(tab);
    fields->txtNotice->setText(level > 0 ? formatText(ShopStrings::SHOP_STRS[5], level) : ShopStrings::SHOP_STRS[4]);
    fields->txtNotice->setFontSize(level > 0 ? OFFER_FONT_SIZE : PLAIN_FONT_SIZE);
}

void ShopDialog::SetItemPanelShow(bool isShow, std::initializer_list<Ref<Node>> objects) {
    fields->noticeInfoPanel->setActive(isShow);
    fields->itemInfoPanel->setActive(!isShow);
    // The given objects follow the chosen good: they are shown with it and hidden with the hint.
    // Null entries are skipped.
    for (const Ref<Node>& object : objects) {
        if (object) object->setActive(!isShow);
    }
}

void ShopDialog::setHeaderShowMoney(bool isShow) {
    for (const char* name : HEADER_MONEY) {
        if (const Ref<Node> widget = fields->header->findDescendant(name)) widget->setActive(isShow);
    }
}

void ShopDialog::UpdateRedNotice() {
    // Before the black market's logic exists there is no notice; with it, the function must be
    // open too, or the point would mark a closed shop.
    const bool notice = BlackMarketLogic::instance && BlackMarketLogic::instance->IsNeedNotice();
    fields->imgRedPoint->node()->setActive(notice && DistributeUtils::CheckOpenTagByFunID(SHOP_BLACKMARKET, false));
}

void ShopDialog::CloseShop() {
    UIMgr::CloseDialog(this);
}

}  // namespace jade
