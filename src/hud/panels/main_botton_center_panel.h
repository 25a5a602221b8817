#pragma once

#include "hud/panels/hud_panel.h"
#include "hud/panels/main_chat_panel.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "world/walk/auto_transfer_button.h"

namespace jade {

struct MainBottonCenterPanelFields : Fields {
    Field<MainChatPanel> mainChatPanel{this, "mainChatPanel"};
    Field<Node> imgAutoRun{this, "imgAutoRun"};
    Field<Node> imgAutoFight{this, "imgAutoFight"};
    Field<AutoTransferButton> autoTransferButton{this, "autoTransferButton"};
    Field<Node> btnUsePill{this, "btnUsePill"};
    Field<TextureWidget> iconPill{this, "iconPill"};
    Field<Label> txtPillCount{this, "txtPillCount"};
    Field<Sprite> usePillCDMask{this, "usePillCDMask"};
    Field<Label> txtUsePillCD{this, "txtUsePillCD"};
};
JADE_FIELDS(MainBottonCenterPanelFields, "MainBottomCentertPanel");

/// The chat strip, the medicine button, and the marks that say what the hero is doing by itself.
class MainBottonCenterPanel final : public HudPanel<MainBottonCenterPanelFields> {
public:
    /// Showing either mark hides the other.
    void SetAutoRunTextActive(bool isShow);
    void SetAutoFightTextActive(bool isShow);
    /// Where the transfer button flies to; null for nowhere.
    void SetAutoFlyInfo(const Ref<AutoTransferInfo>& info);
    void UpdateUsePillCdUI();

    void AppendMessage(const Ref<ChatMessageData>& message);
    void HideChatPanel(bool isHide);
    /// Redraws the chat and the pill, for a hero who has just logged in.
    void refreshAll();

    /// The row of the strongest pill that the hero may use: of those in the bag, or of all. Null when there is none.
    static Ref<Row> GetBestPillDataBy(bool isInPackage);

private:
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { placeSliding(Pivot::Bottom); }

    void onCheckPill();
    void onClickUsePill() const;

    /// The type of pill that the button stands for.
    int targetPillItemID_ = 0;
};

}  // namespace jade
