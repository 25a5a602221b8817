/*
 * Builds the window's cells once in onUIReady and afterwards only refills them.
 * mSelectGemEquipPart is the state both halves share: a tap on a slot sets it, then refreshLeft
 * and refreshRightPanel look that slot up, write the flags of the cells and call their Update.
 * Taps on a hole go to GemLogic with the slot and hole number, and OnGemInlay and OnGemUpgrade
 * redraw afterwards. page_ ties the scroll view to the page toggles; dragging and tapping a toggle
 * both set it before they spring the view.
 */
#include "items/gems/gem_panel.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "items/gems/gem_dialog.h"
#include "items/gems/gem_info.h"
#include "items/gems/gem_logic.h"
#include "items/gems/gem_tips.h"
#include "social/messages/message_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/tabbar.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/controls/table.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr auto CENTRE_BACKGROUND = "bg/gem_center_bg";
constexpr int RECENTRE_MS = 200;
// A drag that moves the scroll value by less than STILL turns no page; the view springs back to
// the one it was on.
constexpr float PAGE_SPRING = 8, STILL = 0.01f;
constexpr auto SLOT_CELL = "GemEquipPosRender";
constexpr auto HOLE_CELL = "GemInlayRender";
constexpr auto GEM_CELL = "GemItemRender";

GemLogic& gems() {
    return *GemLogic::Instance;
}

}  // namespace

void GemPanel::onUIReady() {
    GemPanelFields& f = *fields;
    centre_ = make<GemEquipPosRender>(f.centreSlot, 0, nullptr);
    fightPower_ = make<ProfileImageNumRender>(f.fightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    // Set silently and before the handler is connected, so no refresh runs while the slots and bag
    // cells are still unbuilt.
    f.cbOnlyInlay->setValueSilently(false);
    f.cbOnlyInlay->onChange.connect(this, &GemPanel::refreshRightPanel);
    f.btnSuit->onClick.connect(this, [] { GemAllLevelTip::instance()->Open(); });

    // Pairs the children of a group with the slot numbers in order and stops at the shorter of the
    // two. The render is stored under its slot number, not its place in the group, since
    // refreshLeft looks the chosen slot up by that number.
    const auto makeSlots = [&](const Ref<Node>& group, std::span<const int> slots) {
        for (size_t i = 0; i < slots.size() && i < static_cast<size_t>(group->childCount()); ++i) {
            const Ref<Node> child = group->child(static_cast<int>(i));
            child->setName(SLOT_CELL + toText(slots[i]));
            slots_[slots[i]] =
                make<GemEquipPosRender>(child, slots[i], Callback<void(int)>{this, &GemPanel::SelectSlot});
        }
    };
    makeSlots(f.slotsLeft, GemConst::GEM_EQUIP_PART_LEFT);
    makeSlots(f.slotsRight, GemConst::GEM_EQUIP_PART_RIGHT);
    makeSlots(f.slotsBottom, GemConst::GEM_EQUIP_PART_BOTTOM);

    const GemInlayRender::Actions actions{{this, &GemPanel::onHoleClick},
                                          {this, &GemPanel::onHoleInlay},
                                          {this, &GemPanel::onHoleUpgrade},
                                          {this, &GemPanel::onHoleReplace}};
    // Holes count from 1 in node names and in calls to the logic, but from 0 in holes_: hole 1 is
    // the node GemInlayRender1 and sits in holes_[0].
    for (int hole = 1; hole <= GemConst::GEM_HOLE_COUNT; ++hole) {
        holes_[static_cast<size_t>(hole - 1)] =
            make<GemInlayRender>(f.centre->at(HOLE_CELL + toText(hole)), hole, actions);
    }
    buildPages();
}

// Clones the page pattern once per page and fills each clone with cells made from its first one.
// Keys run on across the pages from 1: page 2 starts at 1 * 30 + 1 = 31 and ends at 60, and the
// last page ends at 150. refreshGemPackage relies on this to turn a key into a list index.
void GemPanel::buildPages() {
    GemPanelFields& f = *fields;
    ScrollView& view = *f.scrollView;
    view.isCalcValue = true;
    // The spring alone brings the view to rest on a page; momentum would carry it on after the
    // finger lifts.
    view.momentum = false;
    const Ref<Node> pattern = f.gemPage->node();
    const Vec3 home = pattern->localPosition();
    const float width = static_cast<float>(f.gemPage->width());
    for (int p = 1; p <= GEM_PAGE_COUNT; ++p) {
        const Ref<Node> page = pattern->clone(pattern->parent());
        page->setName("gemPage" + toText(p));
        // Pages lie side by side, one pattern width apart, so page 3 stands two widths right of
        // the pattern. The springs in onDragFinished and onPageToggle count with the same width.
        page->setLocalPosition({home.x + width * static_cast<float>(p - 1), home.y, home.z});
        const Ref<Node> table = page->at("table");
        const int first = (p - 1) * GEM_EACH_PAGE_ITEM + 1;
        const auto cell = make<GemItemRender>(table->at(GEM_CELL));
        cell->node()->setName(GEM_CELL + toText(first));
        cells_[first] = cell;
        for (int key = first + 1; key < first + GEM_EACH_PAGE_ITEM; ++key)
            cells_[key] = cell->Clone(GEM_CELL + toText(key));
        // The table is laid out only once its thirty cells exist.
        table->get<Table>()->Reposition();
    }
    // Hidden after the loop, so that the clones are taken from an active node. Its own place is
    // covered by the first page, which has the same position.
    pattern->setActive(false);
    // Toggles are stored in page order, so an index in pageToggles_ is a value of page_.
    for (int p = 1; p <= GEM_PAGE_COUNT; ++p) pageToggles_.push_back(f.pages->at("page" + toText(p))->get<Toggle>());
    pageBar_ = make<Tabbar>(pageToggles_, 0);
    pageBar_->selectHandler = {this, &GemPanel::onPageToggle};
    view.onDragStarted.connect(this, &GemPanel::onDragStarted);
    view.onDragFinished.connect(this, &GemPanel::onDragFinished);
    view.ResetPosition();
}

void GemPanel::delaySetPosition() {
    if (parent)
        setPosition(GemDialog::PAGE_X, GemDialog::PAGE_Y);
    else
        setPosition();
}

void GemPanel::onOpened() {
    for (TextureWidget* ground : {fields->leftBg.get(), fields->rightBg.get()}) showTexture(*ground, CENTRE_BACKGROUND);
    UpdateGemPanel();
    // The hero fights on behind the window: a hole whose level he reaches there opens, and takes its gem.
    listenWhileOpen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, [this] { refreshLeft(); });
}

// The choice is stored before the redraw, so it holds even when UpdateGemPanel returns early
// because the window is not built; the next opening then shows it. Choosing a slot also takes the
// bag back to its first page.
void GemPanel::SelectSlot(int slot) {
    if (slot == 0) return;
    mSelectGemEquipPart = slot;
    UpdateGemPanel();
}

void GemPanel::UpdateGemPanel() {
    if (!fields || !GemLogic::Instance) return;
    resetBagView();
    refreshLeft();
    refreshRightPanel();
}

// Jumps to the first page without a spring. The toggle is set silently, as onPageToggle would
// otherwise start a spring on a view that is already home.
void GemPanel::resetBagView() {
    fields->scrollView->ResetPosition();
    page_ = 0;
    lastViewValue = 0;
    if (pageBar_ && !pageToggles_.empty()) pageToggles_.front()->setValueSilently(true);
}

// Copies the logic's state into the slots, the centre and the holes. The hole renders are shared
// by all slots, so their flags are written anew for the chosen slot each time.
void GemPanel::refreshLeft() {
    const GemLogic& logic = gems();
    const int reached = std::max(logic.maxAllLevel(), logic.gemAllLevel());
    for (const auto& [slot, cell] : slots_) {
        const Ref<Row> inlay = GemUtils::GetGemInlayData(slot);
        if (!inlay) continue;
        cell->isActive = reached >= MyJson::GetInt(inlay, "needgemlevel");
        cell->isSelected = slot == mSelectGemEquipPart;
        cell->isNotice = logic.CheckEquipPosGemUpgrade(slot) || logic.CheckEquipPosGemInlay(slot) ||
                         logic.CheckEquipPosGemCanReplace(slot);
        cell->Update();
    }
    centre_->gemEquipPart = mSelectGemEquipPart;
    const auto chosen = slots_.find(mSelectGemEquipPart);
    centre_->isActive = chosen != slots_.end() && chosen->second->isActive;
    centre_->Update();

    const Ref<Row> inlay = GemUtils::GetGemInlayData(mSelectGemEquipPart);
    const bool open = logic.maxAllLevel() >= MyJson::GetInt(inlay, "needgemlevel");
    for (const Ref<GemInlayRender>& hole : holes_) {
        const int n = hole->equipPositionIndex;
        hole->gemEquipPart = mSelectGemEquipPart;
        hole->isActive = open;
        // Cleared first, because a closed slot or a hole above the hero's level skips the lines
        // that set them and would keep what the last slot showed.
        hole->isMeetLevel = false;
        hole->isInlay = false;
        if (open) {
            const int need = MyJson::GetInt(inlay, "needlevel" + toText(n));
            // The level needed is enough by itself: with needlevel3 at 40, hole 3 opens at level
            // 40, while at 39 it stays shut and 40 goes into openNeedLevel for its label.
            hole->isMeetLevel = PlayerInfo::heroLevel() >= need;
            if (!hole->isMeetLevel) {
                hole->openNeedLevel = need;
            } else {
                hole->isInlay = logic.CheckEquipPosIsInlayGem(mSelectGemEquipPart, n);
                hole->gemID = hole->isInlay ? logic.GetInlayEquipPosGemID(mSelectGemEquipPart, n) : 0;
                hole->gemLevel = hole->isInlay ? logic.GetInlayEquipPosGemLevel(mSelectGemEquipPart, n) : 0;
            }
        }
        hole->Update();
    }
    fightPower_->Update(logic.gemAttribute->fightPower());
    // Centring follows 200 ms after the number is updated, not at once, and onClosed clears the
    // timer.
    recentre_.setTimeout(whileOpen(&GemPanel::centreFightPower), RECENTRE_MS);
    fields->txtSuitLevel->setText(toText(logic.gemAllLevel()));
}

// Places the number in the middle of its parent by the width it has now, so it has to run again
// when the number changes. In a frame 300 wide, a number 180 wide gets x = (300 - 180) / 2 = 60.
// Without a widget on the parent there is no width to centre in, and the number stays put.
void GemPanel::centreFightPower() {
    const Ref<Node> display = fields->fightPower;
    const Node* holder = display->parent();
    const Widget* frame = holder ? holder->get<Widget>().get() : nullptr;
    if (!frame) return;
    const Vec3 at = display->localPosition();
    const float own = static_cast<float>(fightPower_->FightPowerWidth());
    display->setLocalPosition({(static_cast<float>(frame->width()) - own) * 0.5f, at.y, at.z});
}

// Shows either the bag or the notice that the slot is closed. With a best total of 12 and 20
// needed, the bag is hidden and the notice is given 12 and 20. It also serves the checkbox and
// OnGemDrop, and keeps the current page, unlike UpdateGemPanel.
void GemPanel::refreshRightPanel() {
    if (!fields || !GemLogic::Instance) return;
    const Ref<Row> inlay = GemUtils::GetGemInlayData(mSelectGemEquipPart);
    const int need = MyJson::GetInt(inlay, "needgemlevel");
    const bool open = gems().maxAllLevel() >= need;
    fields->bagArea->setActive(open);
    fields->notOpenArea->setActive(!open);
    if (open)
        refreshGemPackage();
    else
        fields->txtNotOpen->setText(formatText(GemStrings::GEM_UI_TEXT[1], gems().maxAllLevel(), need));
}

// Lists the gems of the slot's kind first, then the others, each group by falling id. Fitting gems
// 101 and 103 with another gem 205 show as 103, 101, 205, or as 103, 101 while the checkbox is on.
void GemPanel::refreshGemPackage() {
    const int kind = MyJson::GetInt(GemUtils::GetGemInlayData(mSelectGemEquipPart), "gemtype");
    std::vector<Ref<GemInfo>> inlayable, others;
    for (const Ref<GemInfo>& gem : gems().packageGemsList()) (gem->sort == kind ? inlayable : others).push_back(gem);
    const auto byFallingID = [](const Ref<GemInfo>& a, const Ref<GemInfo>& b) { return a->id > b->id; };
    std::ranges::stable_sort(inlayable, byFallingID);
    std::ranges::stable_sort(others, byFallingID);
    std::vector<Ref<GemInfo>> shown = inlayable;
    if (!fields->cbOnlyInlay->value()) shown.insert(shown.end(), others.begin(), others.end());
    // Cells beyond the end of the list get null, which empties what they showed before. A list
    // longer than the cells shows its first 150 gems.
    for (const auto& [key, cell] : cells_) {
        const size_t index = static_cast<size_t>(key - 1);
        cell->gemInfo = index < shown.size() ? shown[index] : nullptr;
        cell->isCanInlay = cell->gemInfo && cell->gemInfo->sort == kind;
        cell->Update();
    }
}

// Keys count through the holes in groups of five from 1, so key 7 gives (7 - 1) % 5 = 1, which is
// hole 2. A key below 1 would index outside holes_. The bag and its page are left alone here.
void GemPanel::OnGemInlay(int key) {
    holes_[static_cast<size_t>((key - 1) % GemConst::GEM_HOLE_COUNT)]->PlayEffect();
    refreshLeft();
}

void GemPanel::OnGemUpgrade(int key) {
    holes_[static_cast<size_t>((key - 1) % GemConst::GEM_HOLE_COUNT)]->PlayEffect();
    UpdateGemPanel();
}

// The checks go from the outside in: closed slot, hero level too low, gem present, no gem that
// fits. When a gem could be inlaid nothing happens here, since the green plus has its own tap in
// onHoleInlay.
void GemPanel::onHoleClick(int hole) {
    const GemLogic& logic = gems();
    const GemInlayRender& cell = *holes_[static_cast<size_t>(hole - 1)];
    if (!cell.isActive) return MessageLogic::ShowErrorMessage(GemStrings::GEM_ERROR_MESSAGE[0]);
    if (!cell.isMeetLevel)
        return MessageLogic::ShowErrorMessage(formatText(GemStrings::GEM_ERROR_MESSAGE[1], cell.openNeedLevel));
    if (const Ref<GemInfo> gem = logic.GetInlayGemInfo(mSelectGemEquipPart, hole)) return GemTip::Open(gem, true);
    if (!logic.CheckEquipPosGemInlay(mSelectGemEquipPart, hole)) {
        MessageLogic::ShowErrorMessage(
            formatText(GemStrings::GEM_ERROR_MESSAGE[2], GemLogic::getEquipPartCanInlayGemType(mSelectGemEquipPart)));
    }
}

void GemPanel::onHoleInlay(int hole) {
    gems().GemInlay(mSelectGemEquipPart, hole);
}

// A hole without a gem ignores the tap. The confirmation can be switched off in its own dialog,
// and the upgrade then goes straight to the logic.
void GemPanel::onHoleUpgrade(int hole) {
    GemLogic& logic = gems();
    const Ref<GemInfo> gem = logic.GetInlayGemInfo(mSelectGemEquipPart, hole);
    if (!gem) return;
    if (logic.isShowUpgradeConfirm)
        GemUpgradeConfirmDialog::instance()->Open(gem);
    else
        logic.GemUpgrade(gem);
}

void GemPanel::onHoleReplace(int hole) {
    if (gems().GetInlayGemInfo(mSelectGemEquipPart, hole)) gems().GemReplace(mSelectGemEquipPart, hole);
}

void GemPanel::onDragStarted() {
    dragStartValue_ = fields->scrollView->valueX;
}

// Turns at most one page per drag, however far it went. From 0.25 to 0.30 delta is -0.05, so page_
// goes up by one; the clamp holds it at the first and last page.
void GemPanel::onDragFinished() {
    if (dragStartValue_ < 0) return;
    ScrollView& view = *fields->scrollView;
    const float delta = dragStartValue_ - view.valueX;
    // Back to the mark for no drag, so a second finish without a start returns above.
    dragStartValue_ = -1;
    if (std::abs(delta) >= STILL) page_ = std::clamp(page_ + (delta < 0 ? 1 : -1), 0, GEM_PAGE_COUNT - 1);
    const float width = static_cast<float>(fields->gemPage->width());
    const Vec3 at = view.node()->localPosition();
    // The view moves against the pages: for page_ 2 and a width of 600 it springs to 1200 left of
    // home. Height and depth stay as they are.
    SpringPanel::Begin(view.node(), {view.home().x - width * static_cast<float>(page_), at.y, at.z}, PAGE_SPRING);
    lastViewValue = view.valueX;
    // Silent, since onPageToggle would begin the same spring again.
    pageToggles_[static_cast<size_t>(page_)]->setValueSilently(true);
}

void GemPanel::onPageToggle(const Ref<Toggle>& toggle) {
    const auto found = std::ranges::find(pageToggles_, toggle);
    if (found == pageToggles_.end()) return;
    page_ = static_cast<int>(found - pageToggles_.begin());
    ScrollView& view = *fields->scrollView;
    const float width = static_cast<float>(fields->gemPage->width());
    const Vec3 at = view.node()->localPosition();
    SpringPanel::Begin(view.node(), {view.home().x - width * static_cast<float>(page_), at.y, at.z}, PAGE_SPRING);
}

// Releases the textures and closes the small windows opened from here, which would otherwise stay
// up without the panel. The chosen slot is kept, so the next opening returns to it, and
// UpdateGemPanel then loads the icons again.
void GemPanel::onClosed() {
    for (const Ref<GemInlayRender>& hole : holes_) hole->Reset();
    for (const auto& [key, cell] : cells_) cell->Reset();
    resetBagView();
    clearTexture(*fields->leftBg);
    clearTexture(*fields->rightBg);
    recentre_.clear();
    if (const auto tip = GemAllLevelTip::opened()) tip->Close();
    if (const auto tip = GemTip::opened()) tip->Close();
    if (const auto box = GemUpgradeConfirmDialog::opened()) box->Close();
}

}  // namespace jade
