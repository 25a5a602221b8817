/*
 * Draws the title tab and turns clicks into calls on the title logic, which owns the held titles
 * and the worn one. Groups fold open to lists of cells; a cell click goes through its list to the
 * panel, which keeps the chosen title in mSelectTitleID and redraws from it. The left side shows
 * that title's picture, remaining time and wear buttons, the right side its bonuses and fight
 * power. Headers and lists are made once in onUIReady, and a list is rebuilt only when its group's
 * number of titles changes.
 */
#include "meta/titles/profile_title_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/property_utils.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/base/log.h"
#include "meta/titles/msg_title.h"
#include "meta/titles/profile_title_logic.h"
#include "meta/titles/title_attribute.h"
#include "meta/titles/title_total_tip.h"
#include "meta/titles/title_utils.h"
#include "ui/controls/profile_image_num_render.h"

namespace jade {
namespace {

/// Below the bag's header, like its other pages.
constexpr Vec2 PAGE_POSITION{177, -112};
constexpr int COUNTDOWN_MS = 1000;
constexpr int FIRST_GROUP = 1;

// Needs the logic to exist already, because Instance is dereferenced without a test.
ProfileTitleLogic& logic() {
    return *ProfileTitleLogic::Instance;
}

// Null when the logic has no entry for the group, which differs from an entry with no titles. The
// pointer leads into the logic's own map, so use it at once and copy the ids to keep them, as
// TitleListRender does.
const std::vector<int32_t>* titlesOf(int sort) {
    const auto list = logic().titleForDialog().find(sort);
    return list == logic().titleForDialog().end() ? nullptr : &list->second;
}

std::string pictureOf(int32_t titleID) {
    return MyJson::GetString(TitleUtils::GetTitleData(titleID), "rid");
}

}  // namespace

// The click handler reads titleID when the click comes, not when it is connected, so a cell that
// Update has given another title reports the new one.
TitleCellRender::TitleCellRender(const Ref<Node>& cell, Callback<void(int32_t)> onClick)
    : displayObject(cell),
      imgSelected(cell->find("imgSelected")),
      imgTitle(cell->find("imgTitle")->get<TextureWidget>()),
      callBackBtnTitleClick(std::move(onClick)) {
    if (const Ref<Button> button = cell->get<Button>())
        button->onClick.connect(this, [this] { callBackBtnTitleClick(titleID); });
}

// A new cell has title 0 until its list's first Update, and is left untouched until then.
void TitleCellRender::Update() {
    if (titleID == 0) return;
    imgSelected->setActive(isSelected);
    imgTitle->setGray(!logic().CheckIsActiveTitle(titleID));
    showTexture(*imgTitle, pictureOf(titleID), TEXTURE_TYPE::TITLE);
}

void TitleCellRender::Reset() {
    clearTexture(*imgTitle);
}

// Makes one cell for each id, or none for a null list. The cells carry no title yet;
// TitleListRender::Update hands the ids out.
TitleListRender::TitleListRender(const Ref<Node>& list, int sort, const std::vector<int32_t>* titleIDs,
                                 TitleHandler onClick)
    : FoldListRender(list), mSort(sort), callBackBtnTitleClick(std::move(onClick)) {
    if (titleIDs) mTitleIDs = *titleIDs;
    for (const Ref<Node>& cell : makeCells("btnTitle", mTitleIDs.size())) {
        _ListCellRenders.push_back(
            make<TitleCellRender>(cell, Callback<void(int32_t)>{this, &TitleListRender::onBtnTitleClick}));
    }
}

bool TitleListRender::Update(const std::vector<int32_t>& titleIDs) {
    // Tested before anything is changed: with 4 cells and 5 ids the list stays as it was, and
    // false tells refreshTitleSelect to build a new one.
    if (titleIDs.size() != _ListCellRenders.size()) {
        logError("Error:更新称号链表异常，长度不一致！");
        return false;
    }
    mTitleIDs = titleIDs;
    for (size_t i = 0; i < _ListCellRenders.size(); ++i) {
        _ListCellRenders[i]->titleID = mTitleIDs[i];
        // Each update puts the highlight on the first cell, the title that
        // GetSortDefalutShowTitileID picks when a group is opened.
        _ListCellRenders[i]->isSelected = i == 0;
        _ListCellRenders[i]->Update();
    }
    return true;
}

// Moves the highlight by redrawing the whole list, then passes the click on with the group's
// number.
void TitleListRender::onBtnTitleClick(int32_t titleID) {
    for (const Ref<TitleCellRender>& cell : _ListCellRenders) {
        cell->isSelected = cell->titleID == titleID;
        cell->Update();
    }
    callBackBtnTitleClick(mSort, titleID);
}

void TitleListRender::Reset() {
    for (const Ref<TitleCellRender>& cell : _ListCellRenders) cell->Reset();
}

void ProfileTitlePanel::init() {
    isNeedAtlas = true;
}

void ProfileTitlePanel::onUIReady() {
    fields->btnEquipTitle->onClick.connect(this, [this] { logic().EquipTitle(mSelectTitleID); });
    fields->btnUnequipTitle->onClick.connect(this, [this] { logic().UnEquipTtile(mSelectTitleID); });
    fields->btnTitleTip->onClick.connect(this, [] { TitleTotalTip::instance()->Open(); });
    mFightPowerRender =
        make<ProfileImageNumRender>(fields->objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    for (const int sort : TitleConst::TITLE_SORTS) {
        const Ref<Node> header = fields->scrollView->node()->find("btnSort" + toText(sort));
        // A group without a header in the layout gets no list either, so each header in
        // _ListGroupRenders has its entry in _DictListRenders.
        if (!header) continue;
        _ListGroupRenders.push_back(make<TitleGroupRender>(
            header, sort, TitleGroupRender::SortHandler{this, &ProfileTitlePanel::onBtnSortClick}));
        const Ref<Node> list = fields->titles->clone(fields->scrollView->node());
        list->setName("titles" + toText(sort));
        list->setLocalScale(Vec3(1));
        list->setLocalPosition(fields->titles->localPosition());
        // The ids may be null or out of date here; refreshTitleSelect compares the counts at each
        // redraw and replaces the list if they differ.
        _DictListRenders[sort] = make<TitleListRender>(
            list, sort, titlesOf(sort), TitleListRender::TitleHandler{this, &ProfileTitlePanel::onBtnTitleClick});
        _DictListRenders[sort]->SetActive(false);
        AddUISprites(list);
    }
    // The template is hidden only after the lists have been cloned from it, and stays in place for
    // later clones.
    fields->titles->setActive(false);
}

// The query goes out first, but the drawing does not wait for its reply: it uses what the logic
// holds now. The selection starts at the worn title, or 0 when none is worn.
void ProfileTitlePanel::onOpened() {
    MsgTitle::QueryTitleInfo();
    mSelectTitleID = logic().equipedTitleID();
    UpdateTitlePanel();
}

void ProfileTitlePanel::delaySetPosition() {
    setPosition(PAGE_POSITION.x, PAGE_POSITION.y);
}

// Lets go of the cells' pictures and both large ones and stops the countdown. The lists themselves
// stay, and the next opening fills them again through UpdateTitlePanel.
void ProfileTitlePanel::onClosed() {
    for (const auto& [sort, list] : _DictListRenders) list->Reset();
    fields->txtLeftTime->node()->parent()->setActive(false);
    leftTimer_.clear();
    clearTexture(*fields->imgSelectTitle);
    clearTexture(*fields->imgTitle);
}

// Zero means that nothing is chosen; the first title of group 1 then takes its place. Both halves
// of the panel call this before reading the selection, so either can be refreshed alone.
void ProfileTitlePanel::resolveSelection() {
    if (mSelectTitleID == 0) mSelectTitleID = logic().GetSortDefalutShowTitileID(FIRST_GROUP);
}

void ProfileTitlePanel::UpdateTitlePanel() {
    refreshLeftPanel();
    refreshTitleAttrDesc();
    refreshTitleSelect();
}

void ProfileTitlePanel::refreshRightPanel() {
    refreshTitleAttrDesc();
    refreshTitleSelect();
}

void ProfileTitlePanel::OnTitleEquiped(int32_t /*titleID*/) {
    refreshLeftPanel();
    refreshTitleSelect();
}

void ProfileTitlePanel::OnTitleUnequiped(int32_t /*titleID*/) {
    refreshLeftPanel();
    refreshTitleSelect();
}

// A title not held shows the "not active" mark and neither button; a held one shows exactly one
// button, unequip if it is worn and equip otherwise.
void ProfileTitlePanel::refreshLeftPanel() {
    resolveSelection();
    // Hidden until showTexture calls back, so that the previous title's picture is not taken for
    // the new one's.
    fields->imgSelectTitle->node()->setActive(false);
    if (TitleUtils::GetTitleData(mSelectTitleID)) {
        showTexture(*fields->imgSelectTitle, pictureOf(mSelectTitleID), TEXTURE_TYPE::TITLE,
                    whileOpen([this] { fields->imgSelectTitle->node()->setActive(true); }));
    }
    const bool held = logic().CheckIsActiveTitle(mSelectTitleID);
    const bool worn = logic().CheckIsEquipTitle(mSelectTitleID);
    fields->titleNotActive->setActive(!held);
    fields->btnEquipTitle->node()->setActive(held && !worn);
    fields->btnUnequipTitle->node()->setActive(held && worn);
    if (held) return refreshLeftTime();
    fields->txtLeftTime->node()->parent()->setActive(false);
}

// Only a title with a time limit starts the countdown. The row with the time is switched on by
// leftTimeTimer, once its text is set.
void ProfileTitlePanel::refreshLeftTime() {
    const TitleInfo* title = logic().titleInfo(mSelectTitleID);
    if (!title || title->remainTime <= 0) return fields->txtLeftTime->node()->parent()->setActive(false);
    leftTimer_.setInterval(whileOpen(&ProfileTitlePanel::leftTimeTimer), COUNTDOWN_MS);
}

/// Counts from when the reply was read, so that a fresh reply or another title shows its own time.
void ProfileTitlePanel::leftTimeTimer() {
    // Looked up again at each tick, since the selection may have moved or the title may have gone
    // from the logic; in that case the row is hidden and the timer stops itself.
    const TitleInfo* title = logic().titleInfo(mSelectTitleID);
    const Ref<Node> ground = fields->txtLeftTime->node()->parent();
    if (!title) {
        ground->setActive(false);
        return leftTimer_.clear();
    }
    if (title->remainTime <= 0) return;
    fields->txtLeftTime->setText(formatText(TitleStrings::LEFT_TIME, TimeUtils::TimeSecToString(title->secondsLeft())));
    ground->setActive(true);
}

void ProfileTitlePanel::refreshTitleAttrDesc() {
    resolveSelection();
    fields->imgTitle->node()->setActive(false);
    const Ref<Row> row = TitleUtils::GetTitleData(mSelectTitleID);
    if (!row) return;
    showTexture(*fields->imgTitle, pictureOf(mSelectTitleID), TEXTURE_TYPE::TITLE,
                whileOpen([this] { fields->imgTitle->node()->setActive(true); }));
    refreshProperty(row);
    mFightPowerRender->Update(logic().titleAttribute->GetSingleFightPower(mSelectTitleID));
    fields->txtAwardPathDesc->setText(MyJson::GetString(row, "condition"));
}

// Reads the numbered column pairs of the row and puts flat bonuses before percentages, whatever
// their order in the row. Type 11 with amount 50 gives a flat line ending in "50"; type 11 plus
// PERCENT_PROPERTY_OFFSET with amount 2 gives a line ending in "+2%", named after property 11.
// Type 0 marks an unused pair and adds nothing.
void ProfileTitlePanel::refreshProperty(const Ref<Row>& row) {
    std::string flat, percent;
    for (int i = 1; i <= TitleConst::TITLE_PROP_COUNT; ++i) {
        const int type = MyJson::GetInt(row, "attribtype" + toText(i));
        const int amount = MyJson::GetInt(row, "attribvalue" + toText(i));
        if (type >= 1 && type < PropertyUtils::PERCENT_PROPERTY_OFFSET) {
            flat += formatText("{0}: {1}\n", PropertyUtils::property(type), amount);
        } else if (type >= PropertyUtils::PERCENT_PROPERTY_OFFSET) {
            percent += formatText(TitleStrings::TITLE_STRINGS[0],
                                  PropertyUtils::property(type - PropertyUtils::PERCENT_PROPERTY_OFFSET), amount);
        }
    }
    fields->txtAttrDesc->setText(flat + percent);
}

/// A group whose number of titles changed since the lists were built gets new cells, so that a title just granted
/// can be chosen.
void ProfileTitlePanel::refreshTitleSelect() {
    for (const Ref<TitleGroupRender>& header : _ListGroupRenders) {
        header->Update();
        const std::vector<int32_t>* titles = titlesOf(header->sort);
        Ref<TitleListRender>& list = _DictListRenders[header->sort];
        // Update does the usual work here; the block runs only when it refuses the new count.
        if (titles && !list->Update(*titles)) {
            const Ref<Node> old = list->displayObject;
            const Ref<Node> copy = fields->titles->clone(fields->scrollView->node());
            copy->setName(old->name());
            copy->setLocalScale(Vec3(1));
            copy->setLocalPosition(fields->titles->localPosition());
            // The template has been hidden since onUIReady, so the copy is switched on explicitly.
            copy->setActive(true);
            // The pictures are cleared while the old cells still have their nodes, so this must
            // come before destroy.
            list->Reset();
            old->destroy();
            list = make<TitleListRender>(copy, header->sort, titles,
                                         TitleListRender::TitleHandler{this, &ProfileTitlePanel::onBtnTitleClick});
            AddUISprites(copy);
            list->Update(*titles);
            if (header->isActiveList) {
                // An open group has to be laid out again around the new node. Null is passed
                // because the old list's node is already destroyed.
                FoldGroups::shut(_ListGroupRenders, nullptr, fields->scrollView);
                FoldGroups::open(_ListGroupRenders, *list, header->sort, fields->scrollView);
            }
        }
        list->SetActive(header->isActiveList);
    }
}

// The plain pointers are good only while _DictListRenders keeps its lists; build the map for one
// call and do not store it.
std::map<int, FoldListRender*> ProfileTitlePanel::lists() const {
    std::map<int, FoldListRender*> all;
    for (const auto& [sort, list] : _DictListRenders) all[sort] = list.get();
    return all;
}

// Leaves refreshTitleSelect out on purpose: it would move the highlight from the clicked cell back
// to the first.
void ProfileTitlePanel::onBtnTitleClick(int /*sort*/, int32_t titleID) {
    mSelectTitleID = titleID;
    refreshTitleAttrDesc();
    refreshLeftPanel();
}

void ProfileTitlePanel::onBtnSortClick(int sort, bool open) {
    const Ref<TitleListRender> list = _DictListRenders[sort];
    if (open) {
        FoldGroups::closeOthers(_ListGroupRenders, lists(), sort);
        // Opening an empty group folds the others but keeps the selection and the rest of the
        // panel as they are.
        if (!list || list->count() == 0) return;
        FoldGroups::open(_ListGroupRenders, *list, sort, fields->scrollView);
        mSelectTitleID = logic().GetSortDefalutShowTitileID(sort);
    } else {
        FoldGroups::shut(_ListGroupRenders, list.get(), fields->scrollView);
        // Folding a group returns to the worn title; if none is worn, the 0 is resolved to group
        // 1's first title during the redraw.
        mSelectTitleID = logic().equipedTitleID();
    }
    UpdateTitlePanel();
}

}  // namespace jade
