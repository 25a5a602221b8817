#pragma once

#include <span>

#include "assets/textures/texture_slot.h"
#include "core/time/timer_mgr.h"
#include "ui/controls/render_data.h"
#include "widgets/fields.h"

namespace jade {

class Tween;
struct ItemRenderFields;

/// The square, 124 units wide and centred on its node, that shows one item, one empty place or one locked place. A tap
/// or a long press opens the item's tip. There are three ways to get one:
///
///     Field<ItemRenderObject> slot{this, "slot"};    // <use component="item-slot" name="slot"/> in the layout
///     ItemSlots rewards_;                            // any number from the pool, given back by themselves
///     ItemRender::Request(), ItemRender::Release()
class ItemRender final : public Object {
public:
    static constexpr int DEFALUT_EFFECT_WIDTH = 154;

    static Ref<ItemRender> Request();
    static void Release(const Ref<ItemRender>& render);
    static std::string EffectCount();
    /// The record of a reward, a price or a prize, whose tip is for reading: `amount` of a virtual item (copper, gold,
    /// ...) by its row, or a new item of any other type; nothing for the empty state.
    static RenderData awardOf(int typeID, int64_t amount);

    ItemRender();
    ~ItemRender() override;

    /// After changing it in place, call `Update`.
    RenderData data;
    /// True lets the default click go on.
    Callback<bool(const Ref<ItemRender>&)> clickHandler;
    /// For scripts; false stops the click or the long press. `luaOnClick` takes the place of `clickHandler`.
    Ref<Function> luaOnClick;
    Ref<Function> luaOnPress;
    bool isShowAmount = true;
    /// Shows the phase of every item that has a level, not only of the kinds that are ranked by it.
    bool isShowPhase = false;
    /// Set before `setDisplayObject`; otherwise the icon is fitted to the frame.
    bool isUseIconSourceSize = false;
    bool canLongPress = true;

    /// Null once disposed.
    const Ref<Node>& displayObject() const { return displayObject_; }
    const Ref<ItemRenderFields>& fields() const { return fields_; }
    void setDisplayObject(const Ref<Node>& go);

    void setData(RenderData record);
    void Update();

    void SetParent(const Ref<Node>& parent);
    void SetPosition(float x, float y);
    /// The amount keeps its size.
    void SetScale(float scale);
    void AddBaseLayers(int offset);
    void ShowEffect(bool shown);
    void SetEffectWidth(int width);
    bool isShowUpTag() const;
    void setShowUpTag(bool shown);
    /// The frame of a chosen slot; the next redraw takes it away.
    void setSelected(bool selected);

    /// An unpooled slot beside this one.
    Ref<ItemRender> Clone() const;
    void Reset();
    void Dispose();

private:
    struct Shown;

    // item_render_drawing.cpp
    void clearMarks();
    void drawPlaceMark();
    void drawLocked();
    void startBlinking();
    std::optional<Shown> describeItem();
    void drawOwnedMarks(const ItemInfo& item);
    void drawItem(const Shown& item);
    void setItemIcon(int typeID);
    void clearIcon();
    void setColorBgBy(uint32_t color);
    void setEquipColorTagBy(uint32_t color);
    void setCompareEquipArrowhead(const Shown& item);

    // item_render.cpp
    void listenToPointer();
    void onPress(bool down);
    void onLongPress();
    void onClick();
    bool holdsItem() const { return data.id != RenderData::STATE_NONE_DATA && data.id != RenderData::STATE_LOCKED; }
    void showTips();

    Ref<Node> displayObject_;
    Ref<ItemRenderFields> fields_;
    int addLayer_ = 0;
    int amountWidth_ = 0;
    /// The type whose icon is shown or on its way.
    int currentItemTypeId_ = 0;
    TextureSlot iconTexture_;
    Handle<Tween> cdTween_;
    Timer lockTimeLoop_;
    Timer showTipsTimer_;
    /// A long press has fired, so the click of its release is swallowed.
    bool isTipsShowing_ = false;
};

/// A slot that is part of a layout.
class ItemRenderObject final : public Fields {
public:
    const Ref<ItemRender> itemRender = make<ItemRender>();

private:
    void onBound() override { itemRender->setDisplayObject(node()); }
    void onDestroy() override { itemRender->Dispose(); }
};

/// Slots from the pool, which go back when this is cleared or destroyed.
class ItemSlots {
public:
    ItemSlots() = default;
    ItemSlots(const ItemSlots&) = delete;
    ItemSlots& operator=(const ItemSlots&) = delete;
    ~ItemSlots() { clear(); }

    /// One more, at the origin of `parent`.
    Ref<ItemRender> add(const Ref<Node>& parent, RenderData record = {}, float scale = 1);
    /// Replaces all by one for each record. A grid or table on `parent` then arranges them.
    void show(const Ref<Node>& parent, std::span<const RenderData> records, float scale = 1);
    void clear();

    size_t size() const { return slots_.size(); }
    const Ref<ItemRender>& at(size_t index) const { return slots_.at(index); }
    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }

private:
    std::vector<Ref<ItemRender>> slots_;
};

}  // namespace jade
