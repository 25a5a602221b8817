#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/callback.h"

namespace jade {

class CoreUI;
class Grid;
class Label;
class Node;
class ScrollView;
class TextureWidget;

/// One pet head of a head list: picture (grey while the pet is not owned), name, selection frame, full-star and
/// in-fight marks, red point. The owner sets the flags and calls `Update`.
class HeadScrollCell final : public Object {
public:
    static constexpr auto NAME_SELECTED = "[00eaff]{0}[-]";
    static constexpr auto NAME_UNSELECTED = "[bdd6ea]{0}[-]";

    HeadScrollCell(const Ref<Node>& displayObject, int32_t typeID, Callback<void(int32_t)> onScrollCellHandler);

    const Ref<Node>& displayObject() const { return displayObject_; }
    /// 0 hides the cell.
    int32_t typeID = 0;
    /// The pet type row's name; empty without a row.
    std::string name;
    bool isActive = true;
    bool isFullStar = false;
    bool isFight = false;
    bool isSelected = false;
    bool isNotify = false;
    /// The head picture; empty for none.
    std::string resID;

    void Update();
    /// The frame and the name's colour, leaving `isSelected` as it is.
    void UpdateSelected(bool selected);
    /// Gives the head picture back.
    void Reset();

private:
    void OnTexture();
    void onClick();

    Ref<Node> displayObject_;
    Ref<Node> objSelectImg;
    Ref<Node> objFullStar;
    Ref<Node> objFightTag;
    Ref<TextureWidget> icon;
    Ref<Label> txtName;
    Ref<Node> goRedPoint;
    Callback<void(int32_t)> onScrollCellHandler;
};

/// A row of pet heads over a scroll view and its grid, one cell a pet type, built from the child "HeadScrollCell".
class HeadScrollView final : public Object {
public:
    /// The row scrolls only when it holds more heads than this.
    static constexpr int SCROLL_FROM = 5;

    /// Without `typeIDs` the whole row is hidden. `petDialog` (may be null) binds the cells' sprites.
    HeadScrollView(const Ref<Node>& displayObject, const std::vector<int32_t>* typeIDs,
                   Callback<void(int32_t)> onScrollCellClickHandler, CoreUI* petDialog);

    const Ref<Node>& displayObject() const { return displayObject_; }
    /// Null for a type that has none.
    Ref<HeadScrollCell> GetHeadScrollCell(int32_t typeID) const;
    /// In the order of creation.
    const std::vector<std::pair<int32_t, Ref<HeadScrollCell>>>& cells() const { return _DictScrollCells; }
    int cellWidth() const { return cellWidth_; }
    int maxShowCell() const { return maxShowCell_; }

    void SetActive(bool isActive);
    /// Lays the cells out again.
    void Update();
    /// Springs the row so that the head of that type shows; an absent type counts as the last.
    void DynaScrollToPos(int32_t typeID);
    /// Where `DynaScrollToPos` moves the row, for the 1-based place of a head.
    int scrollTargetX(int place) const;
    void EnableScrollView(int count);
    void Reset();

private:
    void onScrollCellClick(int32_t typeID);

    Ref<Node> displayObject_;
    Ref<ScrollView> sc;
    Ref<Grid> grid;
    Callback<void(int32_t)> onScrollCellClickHandler;
    std::vector<std::pair<int32_t, Ref<HeadScrollCell>>> _DictScrollCells;
    int cellWidth_ = 0;
    int maxShowCell_ = 0;
};

}  // namespace jade
