#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "core/time/timer_mgr.h"
#include "engine/base/object.h"
#include "items/slot/item_render.h"
#include "ui/controls/render_data.h"

namespace jade {

class Button;
class Effect;
class Label;
class Node;
class Sprite;
class TextureWidget;

/// The rewards that the dungeon panels show: entries of an item id, "*" and an amount.
namespace DuplicateAwards {
/// (item id, amount) of an entry of exactly two numbers; with `amountOptional`, a lone id counts one.
std::optional<std::pair<int, int>> parse(const std::string& entry, bool amountOptional = false);
/// One slot from the pool where each child of `places` stands; the children hide.
void placeSlots(ItemSlots& slots, const Ref<Node>& places, float scale);
/// Shows a slot for each entry and hides the rest; an entry that does not parse leaves its slot as it was.
void fill(const ItemSlots& slots, const std::vector<std::string>& entries, bool amountOptional = false);
/// Shows the first awards, item id -> amount, in as many slots as there are, and hides the slots left over.
void show(const ItemSlots& slots, const OrderedMap<int, int>& awards);
}  // namespace DuplicateAwards

/// A row of three stars, "lightStar1" to "lightStar3", lit up to a number, or one after another with a burst each.
class DuplicateTStarRender final : public Object {
public:
    static constexpr int STAR_ANIM_TIME = 130;
    static constexpr auto STAR_EFFECT = "fx_ui_fbjs_xingxing";

    explicit DuplicateTStarRender(const Ref<Node>& displayObject);
    ~DuplicateTStarRender() override;

    void Update(int star, bool isShowEffect);
    /// Stops the animation and releases its burst.
    void Reset();
    void Dispose();
    int star() const { return star_; }

private:
    void draw(int lit);
    void onAnimTick();

    Ref<Node> displayObject_;
    std::array<Ref<Node>, 3> stars_;
    int star_ = 0;
    int index_ = 0;
    Timer animTimer_;
    Handle<Effect> effect_;
    bool isDispose_ = false;
};

/// One boss of the trace's row: its monster's head, grey with a "killed" mark once it has fallen.
class BossHeadRender final : public Object {
public:
    explicit BossHeadRender(const Ref<Node>& displayObject);

    int monsterType = 0;
    bool isKilled = false;

    void Update();
    /// Hiding releases the head.
    void SetActive(bool isActive);

private:
    Ref<Node> displayObject_;
    Ref<TextureWidget> icon_;
    Ref<Node> labelKilled_;
    std::string shownIcon_;
};

/// A large icon of a dungeon or a challenge: open with a red point when there is something to do, or locked with the
/// text that says why. A click on an open one calls the handler with its id.
class DuplicateIconRender final : public Object {
public:
    DuplicateIconRender(const Ref<Node>& displayObject, int id, Callback<void(int)> handler);

    int id = 0;
    bool isOpen = false;
    bool isNotice = false;
    std::string error;

    void Update();
    /// The background picture of its id, if it has one.
    void LoadTextureBg();
    void Dispose();

private:
    void onClick();

    Ref<Node> displayObject_;
    Ref<TextureWidget> texBg_;
    Ref<Node> openNeedLevel_, imgLock_, imgNotice_, btnGo_;
    Ref<Label> txtNeedLevel_;
    Callback<void(int)> handler_;
};

/// A star box of god travel: locked, ready to open, or opened.
class DuplicateBoxRender final : public Object {
public:
    enum class BoxState { Lock = 0, CanOpen = 1, HasOpen = 2 };

    DuplicateBoxRender(const Ref<Node>& displayObject, int index, Callback<void(int, int)> handler);

    BoxState boxState = BoxState::Lock;
    int star = 0;
    int virtualID = 0;
    int index() const { return index_; }

    /// `str` is the stars that the box needs.
    void Update(const std::string& str);
    /// Releases the glow.
    void Close();
    void Dispose();

private:
    void onClick();

    Ref<Node> displayObject_;
    Ref<Label> txtStar_;
    Ref<Node> imgLock_, imgCanOpen_, imgHasOpen_;
    Ref<TextureWidget> lightBg_;
    int index_;
    Callback<void(int, int)> handler_;
    bool isDispose_ = false;
};

}  // namespace jade
