#pragma once

#include <map>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace jade {

class Node;
class ScrollView;

/// The header of one group of a folding list: a button whose children "btnUp" and "btnDown" show while the group is
/// open and shut. Its height is that of its sprite and a gap.
class FoldGroupRender final : public Object {
public:
    using SortHandler = Callback<void(int sort, bool open)>;

    static constexpr int GAP = 8;

    FoldGroupRender(const Ref<Node>& header, int sort, SortHandler onSort);

    void OnBtnUpOrDownClick();
    /// Shows the arrows of the present state.
    void Update();
    void ReducePositionY(float distance);
    void ResetPosition();

    Ref<Node> displayObject;
    Ref<Node> btnUp;
    Ref<Node> btnDown;
    Vec3 oriPosition;
    SortHandler callBackBtnSortClick;
    int sort;
    bool isActiveList = false;
    int height = 0;
};

/// The list of one group, a copy of a template with a grid, which the header above it folds open and shut.
class FoldListRender : public Object {
public:
    explicit FoldListRender(const Ref<Node>& list);

    float height() const { return mHeight; }
    void SetActive(bool shown);
    /// Only while it is shown.
    void ReducePositionY(float distance);
    void ResetPosition();

    Ref<Node> displayObject;
    Vec3 oriPosition;
    float mCellHeight = 0;
    float mHeight = 0;

protected:
    /// Makes one cell of the child "cellName" for each of `count`, then hides the template and fits the list.
    std::vector<Ref<Node>> makeCells(const std::string& cellName, size_t count);
};

/// The arrangement of headers and lists that one open group makes.
namespace FoldGroups {
/// Shuts every open group but `sort`, putting its list and all headers back.
void closeOthers(const std::vector<Ref<FoldGroupRender>>& headers, const std::map<int, FoldListRender*>& lists,
                 int sort);
/// Shows the list of `sort` under its header, moves the later headers below it and scrolls its header to the top.
void open(const std::vector<Ref<FoldGroupRender>>& headers, FoldListRender& list, int sort,
          const Ref<ScrollView>& scrolled);
/// Puts every header and the list back, and the scroll view to its top.
void shut(const std::vector<Ref<FoldGroupRender>>& headers, FoldListRender* list, const Ref<ScrollView>& scrolled);
}  // namespace FoldGroups

}  // namespace jade
