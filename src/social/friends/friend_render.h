#pragma once

#include "widgets/controls/button.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class FriendInfo;

/// One player in the list of friends.
class FriendRender final : public Fields {
public:
    /// With the player's name.
    Callback<void(const std::string&)> clickHandler;

    void SetData(const FriendInfo& info);
    /// Lets go of the portrait.
    void Reset();

private:
    void onBound() override;
    void updateInfoShow(bool isOnline, uint32_t level, int32_t intimacy);
    void showHead(uint32_t profession);

    Field<Button> cell{this, ""};
    Field<TextureWidget> iconHead{this, "playerlIcon"};
    Field<Label> txtName{this, "txtPlayerName"};
    Field<Label> txtLevel{this, "txtPlayerLevel"};
    Field<Label> txtState{this, "txtState"};
    Field<Label> txtIntimacy{this, "txtIntimacy"};
    Field<Button> btnOpenMenuList{this, "btnMenuList"};

    uint64_t id_ = 0;
    std::string roleName_;
    /// The portrait that was asked for last.
    std::string headRid_;
};

}  // namespace jade
