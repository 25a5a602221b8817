/*
 * Binds the widgets of the vipDialog layout to typed fields and declares the dialog that draws one
 * VIP level from them. While the dialog is open, VipLogic calls into it: a changed level or growth
 * value leads to RefreshProgress, and a changed reward mask leads to RefreshButtonStatus for the
 * level on screen. The table rows it draws belong to VipLogic and come in by reference.
 */
#pragma once

#include <array>

#include "core/lua/lua_hook.h"
#include "hud/previews/preview_model.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

// Declared only, because this header names them just through Ref or by reference; code that looks
// inside them needs their own headers.
class ItemRender;
class SpriteAnimation;
struct VipPrizeData;

// Each string is the lookup key of a node, so renaming a node in the layout means changing the
// string here as well.
struct VipDialogField : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Button> btnToRecharge{this, "btnToRecharge"};
    Field<Sprite> titleLevelValue1{this, "titleLevelValue1"};
    Field<Sprite> titleLevelValue2{this, "titleLevelValue2"};
    Field<Sprite> vipLevelValue1{this, "vipLevelValue1"};
    Field<Sprite> vipLevelValue2{this, "vipLevelValue2"};
    Field<Label> txtLeftZoneTitle{this, "txtLeftZoneTitle"};
    Field<ProgressBar> progressBar{this, "progressBar"};
    Field<Label> txtProgress{this, "txtProgress"};
    Field<Label> txtNotice{this, "txtNotice"};
    Field<Button> btnReceive{this, "btnReceive"};
    Field<Button> btnReceiveGray{this, "btnReceiveGray"};
    Field<Button> btnCannotReceiveGray{this, "btnCannotReceiveGray"};
    Field<Button> btnPrevLevel{this, "btnPrevLevel"};
    Field<Button> btnNextLevel{this, "btnNextLevel"};
    Field<Node> leftRedPoint{this, "leftRedPoint"};
    // The capital R is part of the key too, unlike leftRedPoint, so the two cannot be renamed by
    // one pattern.
    Field<Node> RightRedPoint{this, "RightRedPoint"};
    // The range 1 to 6 fills the braces, giving award1 to award6. It has to agree with
    // AWARDITEM_MAX_COUNT and with the six prize columns a table row is read from.
    FieldList<Node> awardItemObjs{this, "award{}", 1, 6};
    Field<ScrollView> descScrollView{this, "descScrollView"};
    Field<Node> descItemGrid{this, "descItemGrid"};
    // This key is a path: descItem is looked up below descItemGrid, so moving or renaming the grid
    // affects both fields.
    Field<Node> descItem{this, "descItemGrid/descItem"};
    Field<Node> modelPoint{this, "modelPoint"};
    Field<TextureWidget> imgTitle{this, "imgTitle"};
};
JADE_FIELDS(VipDialogField, "vipDialog");

/// The VIP table one level at a time: the level's privileges, its reward with a preview of the featured part, the
/// button that takes it, arrows that browse with red points where rewards wait, and the player's own level and
/// growth.
class VipDialog final : public DialogOf<VipDialogField> {
public:
    static constexpr int AWARDITEM_MAX_COUNT = 6;
    static constexpr int DESC_MAX_COUNT = 10;

    // Counted from 1, like the levels of the table. It is public because VipLogic reads it to
    // refresh the buttons of the level being viewed, which need not be the player's own.
    int curShowVipLevel = 1;
    // These two are members of the dialog, separate from the statics of the same names in
    // VipLogic; setting one pair does not change the other.
    int VIP_LEVEL_MIN = 1;
    int VIP_LEVEL_MAX = 0;

    void RefreshProgress();
    void RefreshButtonStatus(int vipLevel);
    void RefreshButtonStatus() { RefreshButtonStatus(curShowVipLevel); }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void onDisposed() override;

    void refreshAll();
    // A row found through VipLogic::prizeOf lives in a table that a relogin drops and a login
    // replaces, so the reference must not be kept after the call.
    void showDescription(const VipPrizeData& row);
    void showAwardItems(const VipPrizeData& row);
    void showFeaturedReward(const VipPrizeData& row);
    void showByType(int ridtype, const std::string& rid, float scale, float height);
    void showTitle(int titleID, float scale, float height);
    void refreshArrows();
    void showLevelDigits(int level, const Ref<Sprite>& first, const Ref<Sprite>& second, const char* prefix,
                         float leftShift, Vec3 place);
    void onReceive();
    void onPrev();
    void onNext();
    void releaseModels();

    std::vector<Ref<ItemRender>> awardItemList;
    std::vector<Ref<Label>> descTextList;
    std::vector<Ref<Node>> descItemObjList;
    int curDescCount = 0;
    PreviewModel preview_;
    Vec3 titlePosition_;
    Vec3 titleLevelPosition_;
    Vec3 vipLevelPosition_;
    /// Counts the previews asked for, so that a title picture that comes late for an earlier level is dropped.
    int previewRound_ = 0;
    Ref<SpriteAnimation> gainButtonEffect;
    LuaHook luaVipEffectShow{"luaVipEffectShow"};
};

}  // namespace jade
