#pragma once

#include <string>

#include "assets/textures/texture_slot.h"
#include "engine/base/callback.h"

namespace jade {

class Label;
class Node;
class TextureWidget;

/// A skin in a list of the growth panels: icon, name, chosen and full-star marks, red point, and a mask while the skin
/// is not had. The owner sets the public state and calls Update.
class RideScrollCell final : public Object {
public:
    RideScrollCell(const Ref<Node>& displayObject, int32_t typeID, Callback<void(int32_t)> onScrollCellClickHandler);

    const Ref<Node>& displayObject() const { return displayObject_; }
    int32_t typeID = 0;
    bool isSelected = false;
    bool isFullStar = false;
    std::string strName;
    /// The icon's texture id; empty for none.
    std::string resID;
    bool isNotify = false;

    void Update();
    void UpdateSelected(bool selected);
    void UpdateUnrealState(bool isShow);
    /// Gives the icon back.
    void Reset();

private:
    void onScrollCellClick();

    Ref<Node> displayObject_;
    Ref<Node> imgSelected_;
    Ref<Node> objFullStar_;
    Ref<Label> txtName_;
    Ref<TextureWidget> texIcon_;
    Ref<Node> iconMask_;
    Ref<Node> txtUnreal_;
    Ref<Node> traRedPoint_;
    Callback<void(int32_t)> onScrollCellClickHandler_;
    bool isClicked_ = false;
};

}  // namespace jade
