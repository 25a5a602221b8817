#pragma once

#include <map>

#include "items/bag/paged_slots.h"
#include "ui/framework/core_ui.h"

namespace jade {

class EquipFlyEffect;

struct EquipPackagePanelFields : Fields {
    Field<PagedSlots> pages{this, "pages"};
    Field<Node> btnWildBoss{this, "btnWildBoss"};
    Field<Node> btnSelfBoss{this, "btnSelfBoss"};
    Field<Node> btnWorldBoss{this, "btnWorldBoss"};
};
JADE_FIELDS(EquipPackagePanelFields, "equipPackagePanel");

/// The left half of the extraction page: the bag's equipment on nine pages of thirty, which the player marks by hand
/// or the page marks by colour and kind. Each extracted piece flies to the essence. Three buttons lead to the bosses
/// whose drops feed it.
class EquipPackagePanel final : public PanelOf<EquipPackagePanelFields> {
public:
    static constexpr int PAGE_COUNT = 9;
    static constexpr int COUNT_ONE_ROW = 6;
    static constexpr int COUNT_ONE_COL = 6;
    static constexpr int COUNT_ONE_PAGE = 30;
    static constexpr int PAGE_PADDING_X = 20;
    /// What nine pages hold.
    static constexpr size_t MOST_SHOWN = PAGE_COUNT * COUNT_ONE_PAGE;

    /// By colour, the slot kinds to mark.
    using Marking = std::map<uint32_t, std::vector<uint32_t>>;

    void SetOnSelectEquipPositionCallBack(Callback<void(const std::vector<uint64_t>&)> callback);
    void UpdatePackageEquipSelectState(const Marking& marking);
    void OnExtractionSuccess(uint64_t itemID);
    /// Marks or unmarks the piece.
    void OnItemSelectState(uint64_t itemID, bool isSelected);
    /// Draws the pages anew, which clears the marks.
    void SetEquipInfo();

    /// The pieces that the pages show, in their order.
    static std::vector<Ref<ItemInfo>> equipList();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    std::vector<RenderData> describe(int first, int count) const;
    bool onClickSlot(const Ref<ItemRender>& slot);
    void mark(ItemRender& slot, bool isSelected);
    void report();
    void applyMarking(const Marking& marking);
    void openBoss(int funID);
    void playFly(Vec3 start);

    Callback<void(const std::vector<uint64_t>&)> onSelectEquipCallBack_;
    std::optional<Marking> selectEquipTypeDatas_;
    std::optional<Vec3> endPos_;
    std::vector<Ref<EquipFlyEffect>> flyEffects_;
    int wildbossViewLevel_ = 0;
    std::string error_;
};

}  // namespace jade
