#pragma once

#include <array>
#include <map>
#include <memory>

#include "assets/textures/texture_slot.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"

namespace jade {

class Tabbar;
class Texture;
class XianmengInformationPanel;
class XianmengJoinPanel;
class XianmengListPanel;
class XianmengMapPanel;
class XianmengRecordPanel;

struct XianmengDialogFields : Fields {
    Field<Node> dialogHeader{this, "header"};
    Field<Node> leftTabPanel{this, "leftTabPanel"};
    Field<Toggle> tabMap{this, "tabMap"};
    Field<Toggle> tabInfomation{this, "tabInfomation"};
    Field<Toggle> tabRecord{this, "tabRecord"};
    Field<Toggle> tabXianMengList{this, "tabXianMengList"};
    Field<Node> panelContainer{this, "panelContainer"};
    Field<Node> tabMapRedPoint{this, "tabMapRedPoint"};
    Field<Node> tabInfomationRedPoint{this, "tabInfomationRedPoint"};
    Field<Node> tabRecordRedPoint{this, "tabRecordRedPoint"};
    Field<Node> tabXianMengListRedPoint{this, "tabXianMengListRedPoint"};
};
JADE_FIELDS(XianmengDialogFields, "xianmengDialog");

/// The guild's dialog. Without a guild it shows the join side; with one, four tabs: the territory, the information, the
/// records and the list of guilds. The guild logic redraws it by calling the operations below when replies arrive.
class XianmengDialog final : public DialogOf<XianmengDialogFields> {
public:
    /// The pictures of the territory, loaded with the dialog's first opening and kept.
    static constexpr std::array<std::string_view, 9> needLoadTextureList{"uitexture/xianmeng/build_fight_palace",
                                                                         "uitexture/xianmeng/build_hall",
                                                                         "uitexture/xianmeng/build_shop",
                                                                         "uitexture/xianmeng/build_storage",
                                                                         "uitexture/xianmeng/build_surrender_devil",
                                                                         "uitexture/xianmeng/build_tent",
                                                                         "uitexture/xianmeng/map_back_ground",
                                                                         "uitexture/xianmeng/model_bg",
                                                                         "uitexture/mainui/kaifang_guang"};

    void UpdateXianmengInfomation();
    void OpenXianmengPanel();
    void UpdateList();
    void UpdateRedPoint();
    void UpdateBanknotesCount();
    void UpdateBossBtnState();
    void RefreshBossOverTime();
    void UpdateStorageItemList();
    void SetPanelTexture();
    /// The welfare reply: the information tab when it shows, else the territory's hall.
    void UpdateWelfare(int32_t todayCon, int32_t packs);
    void UpdateHallWelfare(int32_t todayCon, int32_t packs);
    void UpdateDonateBuildPanel();
    /// The guild list has settled: the join panel, else the list, else the information's members.
    void UpdateGuildList();
    void UpdateRecordList();
    void ReciveExchargeSellResult(int64_t result, int64_t count, int64_t itemID);
    void ReciveExchargebuyResult(int64_t result, int64_t count, int64_t itemID);

    Handle<XianmengJoinPanel> joinPanel;
    Handle<XianmengInformationPanel> infomationPanel;
    Handle<XianmengListPanel> listPanel;
    Handle<XianmengRecordPanel> recordPanel;
    Handle<XianmengMapPanel> mapPanel;
    int openSubFunID = 0;

private:
    void init() override;
    void Open(const Value& param = {}, int id = 0) override;
    void Close() override;
    void onUIReady() override;
    void onOpened() override;
    void reopen() override;

    void HideAllPanel();
    void OpenJoinPanel();
    void onSelectTabLeft(const Ref<Toggle>& toggle);
    void loadTextures();
    Ref<XianmengMapPanel> openedMapPanel() const;

    Ref<Tabbar> tabLeft_;
    std::array<Ref<Label>, 4> tabLabels_;
    std::map<std::string, Ref<Texture>> panelTextureList;
    std::vector<std::unique_ptr<TextureSlot>> loads_;
};

}  // namespace jade
