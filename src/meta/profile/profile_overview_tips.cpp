/*
 * Fills the overview tips that list a system's attributes and fight power, with cells for what the
 * player has. Open stores its arguments and then calls CoreUI::Open; onUIReady prepares the
 * widgets, and onOpened draws from the stored values. The common and fashion tips share the
 * helpers that fill the cells and shrink the background to the lines in use, and each remembers
 * its current shrinkage for the next opening. The hallows tip has no cells and hands its content
 * to a script hook.
 */
#include "meta/profile/profile_overview_tips.h"

#include <algorithm>
#include <cmath>

#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "meta/profile/profile_strings.h"
#include "ui/controls/profile_image_num_render.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/widget.h"

namespace jade {
namespace {

using ProfileStrings::COMMON_OVERVIEW_TIP_STRINGS;
using ProfileStrings::FASHION_OVERVIEW_TIP_STRINGS;

/// Two cells stand side by side.
constexpr int CELLS_A_LINE = 2;

// Rounds up, so an odd last entry gets a line of its own: 5 entries give (5 + 1) / 2 = 3 lines, 4
// give 2, and none give 0.
int linesOf(const ActivationMap& entries) {
    return (static_cast<int>(entries.size()) + CELLS_A_LINE - 1) / CELLS_A_LINE;
}

void connectClosers(CoreUI* tip, const ProfileOverviewFields& fields) {
    // Close is virtual, so both the button and the area behind it run the tip's own Close, which
    // drops its stored data before the base closes it.
    fields.btnClose->onClick.connect(tip, [tip] { tip->Close(); });
    PointerListener::of(fields.closeHandler)->onClick.connect(tip, [tip] { tip->Close(); });
}

Ref<ProfileImageNumRender> fightPowerOf(const ProfileOverviewFields& fields) {
    return make<ProfileImageNumRender>(fields.objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
}

void refreshProperty(const ProfileOverviewFields& fields, ProfileImageNumRender& power,
                     const std::optional<OtherAttributeInfo>& info) {
    // Without attributes the labels keep the text they had.
    if (!info) return;
    power.Update(info->fightPower);
    fields.txtLifeAttr->setText(toText(info->life));
    fields.txtAtkAttr->setText(toText(info->atk));
    fields.txtDefAttr->setText(toText(info->def));
    fields.txtHitAttr->setText(toText(info->hit));
    fields.txtDodgeAttr->setText(toText(info->dodge));
    fields.txtCritAttr->setText(toText(info->crit));
    fields.txtCritenacityAttr->setText(toText(info->critenacity));
}

std::vector<Ref<ProfileCellIsActiveRender>> cellsOf(const Ref<Node>& container, int& cellHeight) {
    std::vector<Ref<ProfileCellIsActiveRender>> cells;
    for (const Ref<Node>& child : container->children()) cells.push_back(make<ProfileCellIsActiveRender>(child));
    // The first cell's height stands for all of them; it is 0 when the container is empty or its
    // first child has no Widget.
    const Ref<Widget> first = container->childCount() > 0 ? container->child(0)->get<Widget>() : nullptr;
    cellHeight = first ? first->height() : 0;
    return cells;
}

/// Fills the cells in the map's order and hides the rest; gives how many of the shown entries are activated.
int refreshCells(const std::vector<Ref<ProfileCellIsActiveRender>>& cells, const Ref<Node>& container, int cellHeight,
                 const ActivationMap& entries) {
    int activated = 0;
    auto entry = entries.begin();
    for (const Ref<ProfileCellIsActiveRender>& cell : cells) {
        // A cell may have been hidden by an earlier opening with fewer entries, so it is shown
        // again before it is filled.
        cell->SetActive(true);
        if (entry == entries.end()) {
            cell->SetActive(false);
            continue;
        }
        cell->Update(entry->first, entry->second);
        // Only entries that got a cell are counted; those beyond the last cell are neither shown
        // nor counted.
        activated += entry->second ? 1 : 0;
        ++entry;
    }
    // The box is sized by the entries, not by the template's cells: 3 entries at a cell height of
    // 40 make it 80 high.
    if (const Ref<Widget> box = container->get<Widget>()) box->setHeight(cellHeight * linesOf(entries));
    return activated;
}

/// A tip whose template has room for every cell ends under the `lines` shown, and stays centred where it stands; what
/// stands `below` the cells keeps its place at the end. Gives how much shorter than its template the tip now stands,
/// given how much it was.
float fitToLines(const Ref<Node>& container, Sprite& ground, const Ref<Node>& closer, const Ref<Node>& below, int lines,
                 float shortened) {
    // With a single line of cells there is no second line to measure the pitch from, and
    // child(CELLS_A_LINE) would not exist.
    if (container->childCount() <= CELLS_A_LINE) return shortened;
    // The first cell of the second line sits straight below the first cell, so the difference in y
    // is the height of one line including its gap.
    const float pitch = container->child(0)->localPosition().y - container->child(CELLS_A_LINE)->localPosition().y;
    const int room = (container->childCount() + CELLS_A_LINE - 1) / CELLS_A_LINE;
    const float wanted = pitch * static_cast<float>(std::max(room - std::min(lines, room), 0));
    // Only the difference from the present state is applied, because the nodes keep their moved
    // positions between openings. With room for 5 lines at a pitch of 40, 3 lines want 80; from 0
    // the change is 80. Opening again with 3 lines changes nothing, and with 5 lines the change is
    // -80, which restores the template.
    const float change = wanted - shortened;
    if (change == 0) return shortened;
    const Ref<Node> base = ground.node();
    for (const Ref<Node>& part : base->parent()->children()) {
        // The ground shrinks by half the change at each end, so its siblings go down by that half
        // to stay with the upper edge. The ground itself and the closing area stay put.
        if (part != closer && part != base) part->setLocalPosition(part->localPosition() - Vec3(0, change / 2, 0));
    }
    // Raises the node by the full change. If it was among the siblings just lowered, it ends half
    // the change higher, in step with the lower edge: for 80, down 40 and up 80 is up 40.
    if (below) below->setLocalPosition(below->localPosition() + Vec3(0, change, 0));
    ground.setHeight(ground.height() - static_cast<int>(change));
    return wanted;
}

}  // namespace

// A cell

ProfileCellIsActiveRender::ProfileCellIsActiveRender(const Ref<Node>& cell) : displayObject(cell) {
    txtName = cell->at("txtName")->get<Label>();
    txtValue = cell->at("txtValue")->get<Label>();
}

void ProfileCellIsActiveRender::Update(const std::string& name, bool isActive) {
    // Entries 1 and 2 of the strings are the name and state of an activated cell, 3 and 4 those of
    // one that is not; entry 0 is the total line of the common tip.
    txtName->setText(formatText(COMMON_OVERVIEW_TIP_STRINGS[isActive ? 1 : 3], name));
    txtValue->setText(std::string(COMMON_OVERVIEW_TIP_STRINGS[isActive ? 2 : 4]));
}

void ProfileCellIsActiveRender::SetActive(bool isActive) {
    displayObject->setActive(isActive);
}

// The common overview

void ProfileCommonOverviewTip::Open(std::string name, OtherAttributeInfo info, ActivationMap activations) {
    // The values are stored before CoreUI::Open because onOpened draws from them.
    title = std::move(name);
    attrInfo = info;
    DictActive = std::move(activations);
    CoreUI::Open();
}

void ProfileCommonOverviewTip::onUIReady() {
    connectClosers(this, *fields);
    fightPower_ = fightPowerOf(*fields);
    cells_ = cellsOf(fields->traAllCells, cellHeight_);
}

void ProfileCommonOverviewTip::onOpened() {
    closeWithTheDialogs();
    fields->txtTitle->setText(title);
    refreshProperty(*fields, *fightPower_, attrInfo);
    if (!DictActive) return;
    const int activated = refreshCells(cells_, fields->traAllCells, cellHeight_, *DictActive);
    fields->txtTotalActiveCount->setText(
        formatText(COMMON_OVERVIEW_TIP_STRINGS[0], title, activated, DictActive->size()));
    // The result has to be stored back, or the next opening would measure its change from the
    // wrong height. The total line is passed as the node that stays at the lower end.
    shortened_ = fitToLines(fields->traAllCells, *fields->ground, fields->closeHandler,
                            fields->txtTotalActiveCount->node(), linesOf(*DictActive), shortened_);
}

void ProfileCommonOverviewTip::Close() {
    title.clear();
    attrInfo.reset();
    // An empty optional means that there is nothing to list, and onOpened then leaves the cells
    // alone; an empty map would hide them all.
    if (DictActive) DictActive->clear();
    DictActive.reset();
    CoreUI::Close();
}

// The fashion overview

void ProfileFashionOverviewTip::Open(std::string name, int dress, int count, OtherAttributeInfo info,
                                     ActivationMap activations) {
    title = std::move(name);
    curDressID = dress;
    hasDressCount = count;
    attrInfo = info;
    DictActive = std::move(activations);
    CoreUI::Open();
}

void ProfileFashionOverviewTip::onUIReady() {
    connectClosers(this, *fields);
    fightPower_ = fightPowerOf(*fields);
    cells_ = cellsOf(fields->traAllCells, cellHeight_);
}

void ProfileFashionOverviewTip::onOpened() {
    closeWithTheDialogs();
    fields->txtTitle->setText(title);
    // With 0 for no dress worn, the default dress is looked up instead. If the dress has no row,
    // the label keeps its earlier text.
    if (curDressID == 0) curDressID = DEFAULT_DRESS;
    if (const Ref<Row> dress = FashionDressUtils::GetData(curDressID)) {
        fields->txtCurSkin->setText(formatText(FASHION_OVERVIEW_TIP_STRINGS[2], MyJson::GetString(dress, "name")));
    }
    const uint32_t collection = FashionDressLogic::instance ? FashionDressLogic::instance->maxFahsionCount : 0;
    fields->txtCollect->setText(formatText(FASHION_OVERVIEW_TIP_STRINGS[1], hasDressCount, collection));
    refreshProperty(*fields, *fightPower_, attrInfo);
    if (!DictActive) return;
    // The count is not used here, since the collection line takes hasDressCount from the caller.
    // No node is passed as standing below the cells either, so all moved siblings follow the upper
    // edge.
    refreshCells(cells_, fields->traAllCells, cellHeight_, *DictActive);
    shortened_ = fitToLines(fields->traAllCells, *fields->ground, fields->closeHandler, nullptr, linesOf(*DictActive),
                            shortened_);
}

void ProfileFashionOverviewTip::Close() {
    title.clear();
    attrInfo.reset();
    if (DictActive) DictActive->clear();
    DictActive.reset();
    CoreUI::Close();
}

// The hallows overview

void ProfileHallowOverviewTip::Open(std::string name, OtherAttributeInfo info, std::optional<OtherHallows> oth) {
    title = std::move(name);
    attrInfo = info;
    otherHallows = std::move(oth);
    CoreUI::Open();
}

void ProfileHallowOverviewTip::onUIReady() {
    connectClosers(this, *fields);
    fightPower_ = fightPowerOf(*fields);
}

void ProfileHallowOverviewTip::onOpened() {
    closeWithTheDialogs();
    fields->txtTitle->setText(title);
    refreshProperty(*fields, *fightPower_, attrInfo);
    // The hook is called in both cases: with the other player's hallows, or with null when the tip
    // is about the hero's own.
    otherHallows ? luaOpenHallowTips(*otherHallows) : luaOpenHallowTips(nullptr);
}

void ProfileHallowOverviewTip::Close() {
    attrInfo.reset();
    CoreUI::Close();
}

}  // namespace jade
