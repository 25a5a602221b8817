#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "items/slot/item_render.h"
#include "scene/effects/effect_2d_utils.h"
#include "ui/controls/sorted_arrangers.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/sprite_animation.h"

namespace jade {

/// A claim of the investment's tiers and of the daily investment's days: its three rewards in tips-only cells, and its
/// button, greyed with the reason, glowing while it may be claimed, or replaced by the claimed mark. Claimed rows sort
/// after the others, in their own order.
class InvestmentClaimRow {
public:
    static constexpr size_t REWARD_CELLS = 3;
    static constexpr float REWARD_SCALE = 0.758f;

    /// `claimedMark` stands in the button's place once the row is claimed.
    InvestmentClaimRow(const Ref<Node>& row, int index, const std::array<Vec3, REWARD_CELLS>& places, Effect2DName glow,
                       Ref<Node> claimedMark)
        : button(row->at<Button>("btnReceive")),
          row_(row),
          index_(index),
          caption_(row->at<Label>("btnReceive/txtBtnLabel")),
          claimedMark_(std::move(claimedMark)) {
        const Ref<Node> itemList = row->at("itemList");
        for (const Vec3& place : places) {
            rewards.add(itemList, {.isOnlyTips = true}, REWARD_SCALE)->displayObject()->setLocalPosition(place);
        }
        glow_ = Effect2DUtils::CreateUIEffect(button->node(), glow);
        glow_->node()->setActive(false);
        row_->getOrAdd<MyGridSortFields>()->id = index;
    }

    int sortKey() const { return row_->getOrAdd<MyGridSortFields>()->id; }

    /// Shown as a claim that waits, with `caption`, in its own place.
    void reset(std::string_view caption) {
        glow_->node()->setActive(false);
        row_->getOrAdd<MyGridSortFields>()->id = index_;
        button->node()->setActive(true);
        button->setInteractable(true);
        caption_->setText(std::string(caption));
        claimedMark_->setActive(false);
    }
    void refuse(std::string_view reason) {
        caption_->setText(std::string(reason));
        button->setInteractable(false);
    }
    /// After all `rows`.
    void claimed(int rows) {
        button->node()->setActive(false);
        claimedMark_->setActive(true);
        int& key = row_->getOrAdd<MyGridSortFields>()->id;
        if (key <= rows) key += rows;
    }
    void claimable() { glow_->node()->setActive(true); }

    Ref<Button> button;
    ItemSlots rewards;

private:
    Ref<Node> row_;
    int index_;
    Ref<Label> caption_;
    Ref<Node> claimedMark_;
    Ref<SpriteAnimation> glow_;
};

}  // namespace jade
