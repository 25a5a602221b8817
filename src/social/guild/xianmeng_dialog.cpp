/*
 * Runs the full-screen guild dialog: a player without a guild gets the join panel, others one of
 * four tabs, each with its own panel. HideAllPanel runs before a panel is opened, so they replace
 * one another. Open sends the queries, and the Update methods pass news on to the panel it
 * concerns, mostly after asking whether that panel shows. The funID chooses the tab, and the id of
 * a building travels through openSubFunID to the map panel. The pictures load apart from the
 * layout and are painted by widget name once both are there.
 */
#include "social/guild/xianmeng_dialog.h"

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/menus/menu_list.h"
#include "social/guild/msg_xianmeng.h"
#include "social/guild/xianmeng_information_panel.h"
#include "social/guild/xianmeng_join_panel.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_map_panel.h"
#include "social/guild/xianmeng_record_panel.h"
#include "social/guild/xianmeng_strings.h"
#include "social/team/team_invite_player_panel.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/texture_widget.h"

namespace jade {

using namespace GameFunID;

namespace {

// False for an empty handle as well, so a panel that was never opened needs no test of its own. A
// handle may stay set after its panel has closed, hence the look at isOpened.
template <class T>
bool shows(const Handle<T>& panel) {
    return panel && panel->isOpened;
}

// "a/b/c" gives "c". Without a slash rfind returns npos, npos + 1 wraps to 0 and the whole path is
// returned.
std::string lastElement(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace

void XianmengDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
    // The ids must be registered before OpenPanel is called with them.
    DialogUtils::RegisterPanel<XianmengJoinPanel>(XIANMENG_JOIN);
    DialogUtils::RegisterPanel<XianmengInformationPanel>(XIANMENG_INFORMATION);
    DialogUtils::RegisterPanel<XianmengListPanel>(XIANMENG_LIST);
    DialogUtils::RegisterPanel<XianmengRecordPanel>(XIANMENG_RECORD);
    DialogUtils::RegisterPanel<XianmengMapPanel>(XIANMENG_MAP);
}

void XianmengDialog::Open(const Value& param, int id) {
    DialogBase::Open(param, id);
    XianmengLogic& guild = *XianmengLogic::instance;
    if (guild.myselfXianmeng) {
        guild.OnQueryXianmengInfomation(guild.myselfXianmeng->id);
        guild.OnQueryXianmengMemberList();
        guild.QueryXianmengFuli();
    }
    guild.ClearXianmengData();
    guild.XianmengBossState();
    // loads_ is filled as soon as loading starts and panelTextureList only as pictures arrive, so
    // testing both keeps a second opening from loading again while the first load is still under
    // way.
    if (panelTextureList.empty() && loads_.empty()) loadTextures();
}

void XianmengDialog::loadTextures() {
    for (const std::string_view path : needLoadTextureList) {
        // Each slot is held by pointer, so it keeps its address when loads_ grows while its load
        // is running.
        auto& slot = loads_.emplace_back(std::make_unique<TextureSlot>());
        // The key by which SetPanelTexture finds the picture. Two paths with the same last part
        // would share one entry, and the count compared in onUIReady would never be reached.
        const std::string name = lastElement(path);
        // Cuts off the first ten characters: "uitexture/guild/bg" is loaded as "guild/bg". Every
        // path in the list must therefore begin with "uitexture/".
        slot->load(std::string(path.substr(std::string_view("uitexture/").size())), TEXTURE_TYPE::NORMAL,
                   {this, [this, name](const Ref<Texture>& texture) {
                        if (!texture) return;
                        panelTextureList[name] = texture;
                        if (isOpened) SetPanelTexture();
                    }});
    }
}

void XianmengDialog::onUIReady() {
    // If some pictures are still missing, the load callback paints instead, as each arrives with
    // the dialog open.
    if (panelTextureList.size() == needLoadTextureList.size()) SetPanelTexture();
    fields->tabInfomation->setStartsActive(false);
    tabLeft_ = make<Tabbar>(
        std::vector<Ref<Toggle>>{fields->tabMap, fields->tabInfomation, fields->tabRecord, fields->tabXianMengList});
    useHeader(fields->dialogHeader);
    const std::array<Ref<Toggle>, 4> tabs{fields->tabMap, fields->tabInfomation, fields->tabRecord,
                                          fields->tabXianMengList};
    // Index i must mean the same tab here, in onSelectTabLeft and in TOGGLE_LEFT_NAME. A tab
    // without a TxtName child leaves its label null and is skipped when the labels are coloured.
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (const Ref<Node> label = tabs[i]->node()->find("TxtName")) tabLabels_[i] = label->get<Label>();
    }
    tabLeft_->selectHandler = {this, &XianmengDialog::onSelectTabLeft};
    UpdateBanknotesCount();
}

void XianmengDialog::SetPanelTexture() {
    if (!displayObject) return;
    // The texture widgets are named after their pictures.
    for (const Ref<TextureWidget>& widget : displayObject->getAllInChildren<TextureWidget>()) {
        // A widget whose name matches no loaded picture keeps the one it has.
        const auto found = panelTextureList.find(widget->node()->name());
        if (found != panelTextureList.end()) widget->setMainTexture(found->second);
    }
}

void XianmengDialog::onOpened() {
    HideAllPanel();
    if (!XianmengLogic::instance->hasXianmeng()) {
        fields->leftTabPanel->setActive(false);
        OpenJoinPanel();
    } else {
        OpenXianmengPanel();
    }
    if (header) header->Show();
    MsgXianmeng::QueryXianmengResource();
}

// Asked again while it shows, for one of its buildings or tabs (a way to gain that it holds itself), it turns there.
void XianmengDialog::reopen() {
    if (XianmengLogic::instance->hasXianmeng()) OpenXianmengPanel();
}

void XianmengDialog::HideAllPanel() {
    if (shows(infomationPanel)) infomationPanel->Close();
    if (shows(joinPanel)) joinPanel->Close();
    if (shows(listPanel)) listPanel->Close();
    if (shows(mapPanel)) mapPanel->Close();
    if (shows(recordPanel)) recordPanel->Close();
}

void XianmengDialog::OpenJoinPanel() {
    HideAllPanel();
    joinPanel = UIMgr::OpenPanel<XianmengJoinPanel>(XIANMENG_JOIN, fields->panelContainer, this);
}

void XianmengDialog::OpenXianmengPanel() {
    if (!fields) return;
    HideAllPanel();
    fields->leftTabPanel->setActive(true);
    Ref<Toggle> tab = fields->tabMap;
    switch (funID) {
        case XIANMENG_MAP:
        case XIANMENG_HALL:
        case XIANMENG_STORAGE:
        case XIANMENG_FIGHT_PALACE:
        case XIANMENG_SURRENDER_DEVIL:
        // A building lies behind the map tab, so tab stays tabMap and the id waits in openSubFunID
        // for onSelectTabLeft.
        case XIANMENG_TENT: openSubFunID = funID; break;
        case XIANMENG_INFORMATION: tab = fields->tabInfomation; break;
        case XIANMENG_RECORD: tab = fields->tabRecord; break;
        case XIANMENG_LIST: tab = fields->tabXianMengList; break;
        default: break;
    }
    // A tab already chosen may not report a new choice, so its handler is called directly;
    // HideAllPanel above has just closed its panel.
    if (tabLeft_->selectedItem == tab && tab->value()) {
        onSelectTabLeft(tab);
    } else {
        tabLeft_->SetSelectedItem(tab);
    }
    UpdateRedPoint();
}

void XianmengDialog::onSelectTabLeft(const Ref<Toggle>& toggle) {
    HideAllPanel();
    const std::array<Ref<Toggle>, 4> tabs{fields->tabMap, fields->tabInfomation, fields->tabRecord,
                                          fields->tabXianMengList};
    if (toggle == fields->tabMap) {
        mapPanel = UIMgr::OpenPanel<XianmengMapPanel>(XIANMENG_MAP, fields->panelContainer, this, openSubFunID);
        // Used once: a later click on the map tab opens the map without that building.
        openSubFunID = 0;
    } else if (toggle == fields->tabInfomation) {
        infomationPanel =
            UIMgr::OpenPanel<XianmengInformationPanel>(XIANMENG_INFORMATION, fields->panelContainer, this);
    } else if (toggle == fields->tabRecord) {
        recordPanel = UIMgr::OpenPanel<XianmengRecordPanel>(XIANMENG_RECORD, fields->panelContainer, this);
    } else if (toggle == fields->tabXianMengList) {
        listPanel = UIMgr::OpenPanel<XianmengListPanel>(XIANMENG_LIST, fields->panelContainer, this);
    } else {
        return;
    }
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabLabels_[i]) continue;
        const auto pattern = tabs[i] == toggle ? XianmengString::TAB_SELECTED : XianmengString::TAB_UNSELECTED;
        tabLabels_[i]->setText(formatText(pattern, XianmengString::TOGGLE_LEFT_NAME[i]));
    }
}

void XianmengDialog::UpdateRedPoint() {
    if (!fields) return;
    fields->tabMapRedPoint->setActive(XianmengLogic::instance->CheckMapRedPoint());
    if (const Ref<XianmengMapPanel> map = openedMapPanel()) map->UpdateRedPoint();
}

Ref<XianmengMapPanel> XianmengDialog::openedMapPanel() const {
    return shows(mapPanel) ? Ref<XianmengMapPanel>(mapPanel) : nullptr;
}

// Only the first panel found showing is refreshed, while the invite list outside the chain is
// refreshed whatever this dialog shows.
void XianmengDialog::UpdateXianmengInfomation() {
    if (shows(infomationPanel)) {
        infomationPanel->UpdateXianmengInfomation();
        infomationPanel->UpdateMemberList();
    } else if (shows(listPanel)) {
        listPanel->UpdateList();
    } else if (const Ref<XianmengMapPanel> map = openedMapPanel()) {
        map->UpdateGodAnimalPanel();
        map->UpdateSkillPanel();
    }
    if (const auto invite = UIMgr::GetOpenedUI<TeamInvitePlayerPanel>(GameFunID::TEAM_INVITE_FRIEND))
        invite->UpdateGangMemberList();
}

void XianmengDialog::UpdateList() {
    if (infomationPanel) infomationPanel->UpdateMemberList();
}

void XianmengDialog::UpdateBanknotesCount() {
    if (header) header->SetModuleIdealItemCount(XianmengLogic::instance->banknotes);
}

void XianmengDialog::UpdateBossBtnState() {
    // A reply may name another boss than the one the open panel lists, as after the guild's level rose.
    if (const Ref<XianmengMapPanel> map = openedMapPanel()) map->UpdateBossPanel();
}

void XianmengDialog::RefreshBossOverTime() {
    if (const Ref<XianmengMapPanel> map = openedMapPanel()) {
        // Touches just the button and the clock; the dialog's own UpdateBossBtnState goes through
        // UpdateBossPanel instead.
        map->UpdateBossBtnState();
        map->RefreshBossOverTime();
    }
}

void XianmengDialog::UpdateStorageItemList() {
    if (const Ref<XianmengMapPanel> map = openedMapPanel()) map->UpdateStorageItemList();
}

// The information panel comes first; UpdateHallWelfare leaves it out and reaches the map panel
// alone.
void XianmengDialog::UpdateWelfare(int32_t todayCon, int32_t packs) {
    if (shows(infomationPanel)) {
        UpdateXianmengInfomation();
    } else if (const Ref<XianmengMapPanel> map = openedMapPanel()) {
        map->UpdateWelfarePanel(todayCon, packs);
    }
}

void XianmengDialog::UpdateHallWelfare(int32_t todayCon, int32_t packs) {
    if (const Ref<XianmengMapPanel> map = openedMapPanel()) map->UpdateWelfarePanel(todayCon, packs);
}

void XianmengDialog::UpdateDonateBuildPanel() {
    if (const Ref<XianmengMapPanel> map = openedMapPanel()) map->UpdateDonateBuildPanel();
}

void XianmengDialog::UpdateGuildList() {
    if (shows(joinPanel)) {
        joinPanel->UpdateList();
    } else if (shows(listPanel)) {
        listPanel->UpdateList();
    } else if (infomationPanel) {
        infomationPanel->UpdateMemberList();
    }
}

void XianmengDialog::UpdateRecordList() {
    if (shows(recordPanel)) recordPanel->UpdateList();
}

void XianmengDialog::ReciveExchargeSellResult(int64_t result, int64_t count, int64_t itemID) {
    if (const Ref<XianmengMapPanel> map = openedMapPanel()) map->ReciveExchargeSellResult(result, count, itemID);
}

void XianmengDialog::ReciveExchargebuyResult(int64_t result, int64_t count, int64_t itemID) {
    if (mapPanel) mapPanel->ReciveExchargebuyResult(result, count, itemID);
}

void XianmengDialog::Close() {
    if (header) header->Hide();
    // The panels are closed while the dialog is still open, so each runs its own Close before the
    // base class ends the dialog.
    HideAllPanel();
    DialogBase::Close();
    if (const Ref<MenuList> menu = MenuList::opened()) menu->Close();
}

}  // namespace jade
