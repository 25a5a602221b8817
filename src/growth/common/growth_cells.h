#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "core/time/timer_mgr.h"
#include "engine/base/callback.h"
#include "ui/controls/attribute_cell.h"
#include "ui/controls/star_cell.h"

namespace jade {

class CoreUI;
class Row;
class ItemRender;
class Label;
class MagicInfo;
class ProgressBar;
class SigleUIAnimation;
class SkillRender;

/// What the growth panels of the mount, the wings and the hallows share.
namespace GrowthCells {

/// Rows below one another, by this step.
inline constexpr float ATTRIBUTE_ROW_STEP = 52;
/// The star glows are brought into step this long after a change.
inline constexpr int STAR_RESYNC_MS = 600;

/// The attribute rows: the layout's own, then copies below it captioned by `names`.
std::vector<Ref<AttributeCell>> makeAttributeRows(const Ref<Node>& first, std::span<const char* const> names,
                                                  float step = ATTRIBUTE_ROW_STEP);

/// The first child of the grid, copied to `count` cells; the template is hidden and the grid placed again.
std::vector<Ref<Node>> cloneCells(const Ref<Node>& grid, int count, CoreUI* host);

/// Springs a skin list so that the cell at the 1-based `place` shows, the first `maxShow` cells needing no scroll.
void scrollToPlace(const Ref<Node>& grid, int cellWidth, int place, int maxShow);

/// The fight power of a mount's or wing's table row: the sum over its seven columns, each truncated on its own; 0
/// without a row.
int64_t rowFightPower(const Ref<Row>& row);

/// A pooled item slot under `parent`: the cell of what a step costs. Given back with `ItemRender::Release`.
Ref<ItemRender> costSlot(const Ref<Node>& parent, Vec2 at, float scale);
/// Shows the item `type` in a cost slot, for its tips alone.
void showCost(ItemRender& slot, int32_t type);
/// The same with the bag's `held` of the `need`.
void showCost(ItemRender& slot, int32_t type, int32_t held, int32_t need);
/// A cost bar and its "held/need" text.
void showProgress(ProgressBar& bar, Label& text, int64_t held, int64_t need);

/// What a step that costs `need` of `item` does about the bag.
enum class CostAnswer { SPEND, BUYING, SHORT };
/// SPEND when the bag holds the cost. Else, with `autoBuy`, BUYING the rest under the screen `buyFunID`, which calls
/// `bought` or `failed` (the question names bound ingots first with `boundFirst`); without it SHORT, and the item's
/// sources are shown.
CostAnswer spendOrBuy(int item, int64_t need, bool autoBuy, int buyFunID, Action bought, Action failed,
                      bool boundFirst = true);

/// A pill button of a growth panel: shown once the pill opens, with the pills used and a red point while `usable`.
void showPillButton(Node& button, Label& used, Node& redPoint, bool open, int32_t count,
                    const std::function<bool()>& usable);

/// Offers the skill book `bookType` as a reminder that opens the screen `funID` by `open`; the player may ask not to
/// see it again.
void remindSkillBook(int funID, int32_t bookType, void (*open)());

/// Tells the player how far a step of growth rose when it rose by `multi` times: the texts of twice, three times and
/// five times, of a plain step, then `tenfold`, the text of ten times, which the mount and the wings word apart.
void sayStepMultiple(int multi, std::span<const char* const> texts, const char* tenfold);

/// Slides a part from `offset` away into its place from the layout; its hit areas are off while it moves.
Ref<SigleUIAnimation> slideIn(const Ref<Node>& part, Vec3 offset, float seconds);

}  // namespace GrowthCells

/// A row of stars, lit from the left, whose glows pulse together.
class GrowthStarRow final : public Object {
public:
    GrowthStarRow(const Ref<Node>& grid, int count, CoreUI* host);

    /// With `isSuccess` the last lit star bursts.
    void show(int lit, bool isSuccess);
    void hideAll();
    void releaseEffects();
    /// Moves each glow back over its star.
    void placeEffects();
    void clearTimer() { resync_.clear(); }
    int size() const { return static_cast<int>(cells_.size()); }

private:
    void resync();

    std::vector<Ref<StarCell>> cells_;
    int lit_ = 0;
    Timer resync_;
};

/// The six skill cells of a growth system, copied from the layout's one.
class GrowthSkillCells final : public Object {
public:
    GrowthSkillCells(const Ref<Node>& grid, std::span<const int32_t> types, CoreUI* host);

    const std::vector<Ref<SkillRender>>& cells() const { return cells_; }
    /// Null for a type that is not one of them.
    Ref<SkillRender> cellOf(int32_t type) const;
    /// Gives a cell its learned skill (or none) and redraws it; it can be raised below `maxLevel` once the system
    /// has `needLevel` and the bag holds the next level's books.
    void refresh(int32_t type, const Ref<MagicInfo>& info, int ownerLevel, int needLevel, int maxLevel);
    void reset();

private:
    std::vector<Ref<SkillRender>> cells_;
};

}  // namespace jade
