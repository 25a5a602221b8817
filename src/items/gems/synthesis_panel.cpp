/*
 * Runs the synthesis page: groups of recipes on the left, and the chosen recipe with its
 * materials, price and number of copies on the right. onUIReady builds the left side once from the
 * recipes of SynthesisLogic, while onOpened requests the item cells and textures that onClosed
 * gives back. The group, index and copies chosen by clicks are the shared state, and the refresh
 * methods redraw from them. A change of selection therefore has to set the copies before it
 * redraws. Making an item only sends a request; the display changes when the answer or a bag
 * change arrives.
 */
#include "items/gems/synthesis_panel.h"

#include "assets/data/my_json.h"
#include "core/d.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/gems/gem_dialog.h"
#include "items/gems/synthesis_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "ui/controls/flowing_texture.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tweener.h"
#include "world/hero/player_info.h"

namespace jade {

JADE_FIELDS(SynthesisPanelFields, "SynthesisPanel");

namespace {

using namespace SysthesisStrings;

constexpr const char* FLOW_TEXTURE = "equip/fire_60";
constexpr const char* FLOW_MASK = "equip/moveUVMask1";
constexpr const char* TOP_BACKGROUND = "gem/synthesis_item_bg";
constexpr const char* ENOUGH_MONEY = "[6bff1b]{0}[-]";
constexpr const char* SHORT_OF_MONEY = "[f53914]{0}[-]";

// Needs a living SynthesisLogic, since the handle is dereferenced without a test.
const SynthesisLogic& logic() {
    return *SynthesisLogic::Instance.lock();
}

std::string column(const char* name, int n) {
    return std::string(name) + std::to_string(n);
}

// Without the item logic the bag counts as empty.
uint32_t inBag(int itemType) {
    return ItemLogic::instance ? ItemLogic::instance->CheckItemCountInPackage(itemType) : 0;
}

}  // namespace

// The panel

void SynthesisPanel::onUIReady() {
    SynthesisPanelFields& f = *fields;
    // Taken before any scrolling, as resetDrag and the opening of a group measure from this
    // position.
    contentHome_ = f.content->localPosition();
    buildGroups();
    // The templates are hidden only after buildGroups has cloned them.
    f.groupRender->setActive(false);
    f.listRender->setActive(false);
    // The number of copies never falls below 1, even for a recipe that cannot be made.
    f.btnReduce->onClick.connect(this, [this] {
        mCopies = std::max(mCopies - 1, 1);
        refreshCopies();
    });
    // Steps up by one within what can be made and the limit of 10. From 4 copies with 3 possible
    // it drops to 3, from 10 with 50 possible it stays at 10, and with none possible it shows 1.
    f.btnAdd->onClick.connect(this, [this] {
        const int possible = logic().GetCanSynthesisCount(mSelectGroup, mSelectIndex, false);
        mCopies = std::min(mCopies + 1, possible);
        mCopies = mCopies > SynthesisLogic::MAX_SYNTHESIS_COUNT ? SynthesisLogic::MAX_SYNTHESIS_COUNT
                  : mCopies == 0                                ? 1
                                                                : mCopies;
        refreshCopies();
    });
    f.btnMax->onClick.connect(this, [this] {
        mCopies = clampedCopies();
        refreshCopies();
    });
    f.btnSynt->onClick.connect(this, &SynthesisPanel::synthesise);
    syntTween_ = f.btnSynt->node()->get<ScaleTween>();
    const Ref<PointerListener> pointer = PointerListener::of(f.btnSynt->node());
    // Hover and press drive the same scale animation, and neither plays it while the recipe cannot
    // be made.
    for (Signal<bool>* signal : {&pointer->onHover, &pointer->onPress}) {
        signal->connect(this, [this](bool forward) {
            if (const Ref<ScaleTween> tween = syntTween_.lock(); tween && canSynthesise_) tween->play(forward);
        });
    }
    // Set silently and before the handler is connected, so building the panel does not run
    // onToggle; onOpened calls it once the cells exist.
    f.cbOnlyShowCanSynt->setValueSilently(false);
    f.cbOnlyShowCanSynt->onChange.connect(this, &SynthesisPanel::onToggle);
}

// Clones one header and one list for each group, in rising group order. The maps are keyed by
// group, so that clicks and refreshes can find both parts again.
void SynthesisPanel::buildGroups() {
    SynthesisPanelFields& f = *fields;
    const std::map<int, RowList>& groups = logic().synthesisDataByGroupDict();
    if (groups.empty()) {
        logError("Error:初始化合成栏异常！");
        return;
    }
    // The step from one header to the next, gap included. With a step of 60 the headers stand at
    // 0, -60 and -120 from the template.
    const float h = static_cast<float>(f.groupRender->get<Widget>()->height()) + GROUP_INTERVAL;
    const Vec3 template_ = f.groupRender->localPosition();
    float y = 0;
    for (const auto& [group, rows] : groups) {
        const Ref<Node> header = f.groupRender->clone(f.content);
        header->setName("SyntGroupRender-" + std::to_string(group));
        header->setLocalScale(Vec3(1));
        header->setLocalPosition({template_.x, template_.y + y, template_.z});
        header->setActive(true);
        headers_[group] = make<SynthesisGroupRender>(header, group, h,
                                                     Callback<void(int, bool)>{this, &SynthesisPanel::onGroupClicked});
        const Ref<Node> list = f.listRender->clone(f.content);
        list->setName("SyntListRender-" + std::to_string(group));
        list->setLocalScale(Vec3(1));
        // Products are gathered in recipe order, so a line's index is also the recipe's index in
        // SynthesisLogic.
        std::vector<int> products;
        for (const Ref<Row>& row : rows) products.push_back(MyJson::GetInt(row, "itemtype"));
        lists_[group] = make<SynthesisListRender>(list, group, products,
                                                  Callback<void(int, int)>{this, &SynthesisPanel::onLineClicked});
        AddUISprites(list);
        AddUISprites(header);
        y -= h;
    }
}

// Inside a parent dialog the page takes the fixed place that GemDialog gives its pages; standing
// alone it uses the default position.
void SynthesisPanel::delaySetPosition() {
    if (parent)
        setPosition(GemDialog::PAGE_X, GemDialog::PAGE_Y);
    else
        setPosition();
}

void SynthesisPanel::onOpened() {
    startFlow();
    // Has to come before the refreshes, because refreshCopies uses the product cell without a null
    // test.
    makeCells();
    showTexture(*fields->imgTopBg, TOP_BACKGROUND);
    refreshLeft();
    refreshRight();
    // Runs last, so the panel opens with every group closed, the list heights matching the
    // checkbox, and the right side blank.
    onToggle();
    // Auto fight goes on behind the window and picks up materials: the count the player chose stays.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] { UpdateSynthesisPanel(); });
}

// Places an item cell over each placeholder of the layout and hides the placeholder. Both parts
// are skipped if their cells exist already; onClosed drops them, so the next opening requests new
// ones.
void SynthesisPanel::makeCells() {
    SynthesisPanelFields& f = *fields;
    if (!mSyntItemRender) {
        mSyntItemRender = ItemRender::Request();
        mSyntItemRender->SetParent(f.productCell->parent());
        mSyntItemRender->SetScale(1);
        const Vec3 at = f.productCell->localPosition();
        mSyntItemRender->SetPosition(at.x, at.y);
        mSyntItemRender->data.isOnlyTips = true;
        f.productCell->setActive(false);
    }
    if (!_ListItemRender.empty()) return;
    // The cells go under the marks' parent, so the marks are taken first.
    std::vector<Ref<Node>> marks;
    for (const Ref<Node>& mark : f.centerPart->children()) marks.push_back(mark);
    for (const Ref<Node>& mark : marks) {
        const Ref<ItemRender> cell = ItemRender::Request();
        cell->SetParent(f.centerPart);
        cell->SetScale(1);
        const Vec3 at = mark->localPosition();
        cell->SetPosition(at.x, at.y);
        cell->data.isOnlyTips = true;
        mark->setActive(false);
        _ListItemRender.push_back(cell);
    }
}

// Gives 1 for a recipe that cannot be made, 3 when 3 are possible and 10 when 25 are. The 1 keeps
// price and product readable, and the grey button tells that it is out of reach.
int SynthesisPanel::clampedCopies() const {
    const int possible = logic().GetCanSynthesisCount(mSelectGroup, mSelectIndex, false);
    return possible == 0 ? 1 : std::min(possible, SynthesisLogic::MAX_SYNTHESIS_COUNT);
}

void SynthesisPanel::refreshLeft() {
    for (const auto& [group, header] : headers_) {
        const auto list = lists_.find(group);
        if (list == lists_.end()) continue;
        // at() throws on an absent key, so the groups held by SynthesisLogic must still include
        // each group that has a header.
        const RowList& rows = logic().synthesisDataByGroupDict().at(group);
        header->isNeedNotice = false;
        // Stops at the first recipe that can be made. The forging recipes left out by the flag do
        // not raise the notice.
        for (int i = 0; i < static_cast<int>(rows.size()) && !header->isNeedNotice; ++i)
            header->isNeedNotice = logic().GetCanSynthesisCount(group, i, true) != 0;
        // The group's title is read from its first recipe. A group always has one, since the logic
        // creates it by adding a row.
        header->name = MyJson::GetString(rows.front(), "rid");
        header->Update();
        list->second->SetActive(header->isActiveList);
        // Only an open list is redrawn, with the selected line marked by its index.
        if (header->isActiveList) list->second->Update(mSelectIndex);
    }
}

// Fills the material cells and the success rate, and leaves product, price and button to
// refreshCopies. Without a valid selection the right side is blanked instead.
void SynthesisPanel::refreshRight() {
    const Ref<Row> row = logic().GetSynthesisData(mSelectGroup, mSelectIndex);
    if (!row) return emptyRight();
    for (size_t n = 1; n <= _ListItemRender.size(); ++n) {
        // A layout may hold more cells than a recipe has material places; a fifth cell gets 0 and
        // shows as locked, like an unused place.
        const int material = n <= SynthesisLogic::SYNTHESIS_NEED_MOST_ITEMTYPE
                                 ? MyJson::GetInt(row, column("needitem", static_cast<int>(n)))
                                 : 0;
        // The try sits inside the loop, so a material whose data fails is logged and the other
        // cells are still filled.
        try {
            const Ref<ItemRender>& cell = _ListItemRender.at(n - 1);
            if (material != 0) {
                cell->setData({.id = material,
                               .data = ItemUtils::GetItemData(material),
                               .amount = static_cast<int32_t>(inBag(material)),
                               .costAmount = MyJson::GetInt(row, column("needcount", static_cast<int>(n))),
                               .isOnlyTips = true});
            } else {
                cell->setData({.id = RenderData::STATE_LOCKED, .isOnlyTips = true});
            }
        } catch (const std::exception& error) {
            logError("Error:设置合成需求的物品异常，needItemType = {}: {}", material, error.what());
        }
    }
    refreshCopies();
    fields->txtPercent->setText(MyJson::GetString(row, "percent") + "%");
}

// Redraws what depends on the number of copies. A recipe that yields 2 items for 500 money shows 6
// items and a price of 1500 at 3 copies.
void SynthesisPanel::refreshCopies() {
    const Ref<Row> row = logic().GetSynthesisData(mSelectGroup, mSelectIndex);
    if (!row) return emptyRight();
    const int product = MyJson::GetInt(row, "itemtype");
    mSyntItemRender->setData({.id = product,
                              .data = ItemUtils::GetItemData(product),
                              .amount = MyJson::GetInt(row, "itemcount") * mCopies,
                              .isOnlyTips = true});
    fields->txtCopies->setText(toText(mCopies));
    // The price is multiplied in 64 bits, so a high price times the copies does not overflow an
    // int.
    const int64_t cost = MyJson::GetLong(row, "money") * mCopies;
    const int64_t money = GameMain::playerInfo ? GameMain::playerInfo->money2() : 0;
    fields->txtMoney->setText(formatText(money >= cost ? ENOUGH_MONEY : SHORT_OF_MONEY, cost));
    // Compares with the chosen copies, not with 1: if the bag shrinks to 2 possible while 3 are
    // chosen, the button turns grey until the number is lowered.
    showButton(logic().GetCanSynthesisCount(mSelectGroup, mSelectIndex, false) >= mCopies);
}

// Keeps the flag and the two buttons in step. The flag also gates the button animation and
// synthesise.
void SynthesisPanel::showButton(bool canMake) {
    canSynthesise_ = canMake;
    fields->btnSyntGray->node()->setActive(!canMake);
    fields->btnSynt->node()->setActive(canMake);
}

// Selection and copies stay as they were; clearing the flag through showButton keeps synthesise
// from sending that old selection.
void SynthesisPanel::emptyRight() {
    if (mSyntItemRender) mSyntItemRender->setData({.isOnlyTips = true});
    for (const Ref<ItemRender>& cell : _ListItemRender) cell->setData({.isOnlyTips = true});
    fields->txtMoney->setText(formatText(ENOUGH_MONEY, 0));
    showButton(false);
}

// Opening a group closes the others, moves the headers below it to make room and selects its first
// visible recipe that can be made, or index 0 if there is none. Closing puts the headers back and
// blanks the right side.
void SynthesisPanel::onGroupClicked(int group, bool open) {
    SynthesisPanelFields& f = *fields;
    if (!open) {
        if (const auto list = lists_.find(group); list != lists_.end()) {
            list->second->SetActive(false);
            list->second->ResetPosition();
        }
        for (const auto& [key, header] : headers_) header->ResetPosition();
        resetDrag();
        return emptyRight();
    }
    // Closing the others first returns the headers to their home positions, from which the shifts
    // below are counted.
    closeOtherGroups(group, false);
    resetDrag();
    const auto found = lists_.find(group);
    // A group without lines stops here, with the earlier selection untouched.
    if (found == lists_.end() || found->second->count() == 0) return;
    const Ref<SynthesisListRender>& list = found->second;
    list->SetActive(true);
    float scrollOffset = 0, listOffset = 0;
    // With three headers of height 60 and the second one clicked, the content scrolls by 60 to
    // bring that header to the top, the list is placed 120 down, and only the third header moves
    // by the list's height.
    for (const auto& [key, header] : headers_) {
        if (key < group) scrollOffset += header->height();
        if (key <= group) listOffset += header->height();
        if (key > group) header->ReducePositionY(list->height());
    }
    list->ReducePositionY(listOffset);
    f.content->setLocalPosition(contentHome_ + Vec3(0, scrollOffset, 0));
    mSelectGroup = group;
    mSelectIndex = 0;
    if (list->height() > 0) {
        const int lines = list->count();
        // Only among the lines shown: a recipe above the hero's level is never offered.
        for (int i = 0; i < lines; ++i) {
            if (list->isVisible(i) && logic().GetCanSynthesisCount(group, i, false) > 0) {
                mSelectIndex = i;
                break;
            }
        }
    }
    // Depends on the group and index just set, so it must follow the search.
    mCopies = clampedCopies();
    refreshLeft();
    // A height of 0 means that no line is shown, so index 0 must not appear as a chosen recipe.
    if (list->height() != 0)
        refreshRight();
    else
        emptyRight();
}

void SynthesisPanel::resetDrag() {
    fields->scrollView->ResetPosition();
    fields->content->setLocalPosition(contentHome_);
}

// Closes the open groups, sparing the given one unless `all` is set. The group argument has no
// effect when `all` is true.
void SynthesisPanel::closeOtherGroups(int group, bool all) {
    for (const auto& [key, header] : headers_) {
        const auto list = lists_.find(key);
        if (!header->isActiveList || (!all && key == group) || list == lists_.end()) continue;
        list->second->SetActive(false);
        list->second->ResetPosition();
        // All headers go back, because opening a list had pushed down the ones below it.
        for (const auto& [other, each] : headers_) each->ResetPosition();
        // refreshLeft reads this flag to show or hide the list, so it has to change together with
        // the list.
        header->isActiveList = false;
        header->Update();
    }
}

// The copies are set anew for each line, so a number chosen for one recipe does not carry over to
// the next.
void SynthesisPanel::onLineClicked(int group, int index) {
    mSelectGroup = group;
    mSelectIndex = index;
    mCopies = clampedCopies();
    refreshRight();
}

// Groups are closed before the list heights change, since an open group has already shifted
// headers by the old height.
void SynthesisPanel::onToggle() {
    closeOtherGroups(0, true);
    fields->content->setLocalPosition(contentHome_);
    // The checkbox asks for makeable recipes only, so its value is inverted: ticked gives false.
    const bool showAll = !fields->cbOnlyShowCanSynt->value();
    for (const auto& [group, list] : lists_) list->ResetHeight(showAll);
    emptyRight();
}

// Checks the count again, because the bag or the money may have changed since the button was
// drawn. It then wants one free bag place and sends the request; nothing is taken from the bag
// here.
void SynthesisPanel::synthesise() {
    const Ref<Row> row = logic().GetSynthesisData(mSelectGroup, mSelectIndex);
    if (!canSynthesise_ || !row || logic().GetCanSynthesisCount(mSelectGroup, mSelectIndex, false) < mCopies) return;
    if (!ItemLogic::instance->CheckPackageCount(1, true, ItemLogic::TIPS_ALWAYS))
        return D::L("无法合成物品，背包空间不足1个！");
    SynthesisLogic::Instance.lock()->Synthesis(MyJson::GetInt(row, "id"), MyJson::GetInt(row, "itemtype"), mCopies);
}

// After an answer the copies are set to the most that can still be made, up to 10. With materials
// for 2 left after making 3, the panel shows 2.
void SynthesisPanel::onSynthesis() {
    mCopies = clampedCopies();
    refreshLeft();
    refreshRight();
}

// Leaves the chosen copies alone, unlike onSynthesis; if they have become too many, the button
// turns grey.
void SynthesisPanel::UpdateSynthesisPanel() {
    refreshLeft();
    refreshRight();
}

// The two textures load separately and may finish in either order, so both callbacks lead to
// showFlow.
void SynthesisPanel::startFlow() {
    flowTextureName_ = FLOW_TEXTURE;
    flowMaskName_ = FLOW_MASK;
    flowTexture_.load(FLOW_TEXTURE, TEXTURE_TYPE::NORMAL, {this, [this](const Ref<Texture>&) { showFlow(); }});
    flowMask_.load(FLOW_MASK, TEXTURE_TYPE::NORMAL, {this, [this](const Ref<Texture>&) { showFlow(); }});
}

void SynthesisPanel::showFlow() {
    const Ref<Texture> texture = flowTexture_.texture(), mask = flowMask_.texture();
    // The first callback ends here because the other texture is still absent; the second one
    // starts the effect. The test of fields covers a callback that comes when the panel has no
    // widgets.
    if (!texture || !mask || !fields) return;
    showFlowingTexture(*fields->imgEffect, texture, mask);
}

// Gives back what onOpened took: textures, effect material and item cells.
void SynthesisPanel::onClosed() {
    clearTexture(*fields->imgTopBg);
    flowTextureName_.clear();
    flowMaskName_.clear();
    flowTexture_.clear();
    flowMask_.clear();
    fields->imgEffect->setMaterial(nullptr);
    if (mSyntItemRender) ItemRender::Release(mSyntItemRender);
    // Null and the empty list below are what makeCells tests to request cells again, and
    // emptyRight skips a missing product cell.
    mSyntItemRender = nullptr;
    for (const Ref<ItemRender>& cell : _ListItemRender) ItemRender::Release(cell);
    _ListItemRender.clear();
}

}  // namespace jade
