#pragma once

#include "core/time/timer_mgr.h"
#include "social/friends/friend_info.h"
#include "social/friends/friend_render.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"

namespace jade {

/// The players of one relation: a header, and below it a list that folds away.
class FriendGroupRender final : public Fields {
public:
    static constexpr int LIST_PANEL_MAX_HEIGHT = 492;

    /// With the group's id, when it has been unfolded or folded.
    Callback<void(int)> onClickGroupRenderHandler;
    /// With the player's name.
    Callback<void(const std::string&)> onClickFriendHandler;

    void SetGroupID(int id);
    void SetFriendList(FriendList list);
    bool isUnfolded() const { return btnToggle->value(); }
    void setUnfolded(bool unfolded) { btnToggle->setValue(unfolded); }
    int renderHeight() const;
    /// Lets go of the portraits.
    void Reset();

private:
    void onBound() override;
    void onStateChanged();
    void UpdateFriendList(bool countChanged);
    const Ref<FriendRender>& renderAt(size_t index);
    void updatePanelSize();
    void resetPosToTop();

    Field<Toggle> btnToggle{this, "btnToggle"};
    Field<Widget> btnWidget{this, "btnToggle"};
    Field<Label> txtName{this, "txtName"};
    Field<Node> imgUp{this, "imgUp"};
    Field<Node> imgDown{this, "imgDown"};
    Field<Widget> listPanelwidget{this, "FreindListRender"};
    /// Its first child is the pattern of a cell.
    Field<ScrollView> listPanelScrollView{this, "FreindListRender/ScrollView"};

    int groupID_ = 0;
    int itemHeight_ = 0;
    FriendList infoList_;
    std::vector<Ref<FriendRender>> friendRenders_;
    Timer scrollReset_;
};

}  // namespace jade
