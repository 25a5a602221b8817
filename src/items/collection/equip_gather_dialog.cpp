/*
 * Draws the equipment collection for the selected tab and turns clicks into requests to the
 * collection logic. onUIReady builds the tabs and cells once; onOpened gives the cells their
 * pooled items and runs RefreshAll, which redraws all that depends on the tab; onClosed gives back
 * the items and the model. The shared state is selected_, which counts from 0, while the data rows
 * and requests take a type counted from 1. The guide tips are a panel of their own, opened from a
 * cell that has no window to lead to.
 */
#include "items/collection/equip_gather_dialog.h"

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "items/collection/equip_gather_logic.h"
#include "items/collection/equip_gather_strings.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "meta/titles/title_utils.h"
#include "scene/effects/effect.h"
#include "scene/effects/effect_2d_utils.h"
#include "social/messages/message_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/sprite_animation.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/hero/player_looks.h"

namespace jade {

namespace {

using EquipGatherLogic = ::jade::EquipGatherLogic;
constexpr auto TAB_COLOR = "[5d6b9f]{0}[-]";
constexpr auto SELECTED_TAB_COLOR = "[f7fafb]{0}[-]";
constexpr auto PROGRESS = "{0}/{1}";
constexpr int CELLS_A_COLUMN = 6;
constexpr float CELL_PITCH = 124;
constexpr float CELL_ITEM_SCALE = 0.79f;
constexpr Vec2 AWARD_ITEM_AT{194, -170};
constexpr float TAB_SPRING = 10;
constexpr float MODEL_FACING = 180;

EquipGatherLogic& logic() {
    return *EquipGatherLogic::instance;
}

// The data marks a missing way or target either by an empty text or by "0", so both have to be
// tested.
bool isNoWay(const std::string& text) {
    return text.empty() || text == "0";
}

}  // namespace

// The dialog

Ref<EquipGatherDialog> EquipGatherDialog::opened() {
    return UIMgr::GetOpenedDialog<EquipGatherDialog>(GameFunID::EQUIPGATHER);
}

void EquipGatherDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
    coversModels = false;
}

void EquipGatherDialog::onUIReady() {
    EquipGatherDialogField& f = *fields;
    ScrollView& tabs = *f.tabScroll;
    // Kept before any drag can move the list, because onScrollEnd springs back to this place.
    scrollViewInitLocalPos_ = tabs.node()->localPosition();
    tabs.momentum = false;
    tabs.onDragFinished.connect(this, &EquipGatherDialog::onScrollEnd);
    tabs.onStoppedMoving.connect(this, &EquipGatherDialog::onScrollEnd);
    useHeader(f.dialogHeader);
    mFightPower_ = make<ProfileImageNumRender>(f.fightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);

    const auto& names = EquipGatherStrings::EQUIPGATHER_TAB_NAME;
    for (size_t i = 0; i < EquipGatherLogic::EquipGatherTypeList.size(); ++i) {
        const Ref<Node> tab = f.tabTemplate->clone(f.tabGrid->node());
        tab->setName("tab" + toText(i));
        // Types beyond the end of the name list share its last name: with three names, tab 4 would
        // show names[2].
        tab->at<Label>("txtName")->setText(formatText(TAB_COLOR, names[std::min(i, names.size() - 1)]));
        toggles_.push_back(tab->get<Toggle>());
    }
    f.tabTemplate->setActive(false);
    tabLeft_ = make<Tabbar>(toggles_, 0);
    tabLeft_->selectHandler = {this, &EquipGatherDialog::onTabChange};
    f.tabGrid->Reposition();

    gainButtonEffect_ = Effect2DUtils::CreateUIEffect(f.btnActive->node(), Effect2DName::fx_qiandao);
    gainButtonEffect_->node()->setActive(false);
    f.btnActive->onClick.connect(this, &EquipGatherDialog::onClickActiveSuit);

    for (int k = 0; k < EquipGatherLogic::EQUIP_POS_COUNT; ++k) {
        const Ref<Node> column = k < CELLS_A_COLUMN ? f.column1 : f.column2;
        const Ref<Node> cell = f.cellTemplate->clone(column);
        cell->setName(toText(k));
        // k % 6 restarts the height in the second column: cell 5 stands in column1 at -620, cell 8
        // in column2 at -248.
        cell->setLocalPosition({0, -CELL_PITCH * static_cast<float>(k % CELLS_A_COLUMN), 0});
        cell->setLocalScale(Vec3(1));
        const auto render = make<EquipGatherItemRender>();
        render->SetDisplayObject(cell);
        // The handler captures the cell's index, not a slot or an item. onClickItem looks up the
        // row for the tab selected at that moment, so one connection serves all tabs.
        render->fields().button->onClick.connect(this, [this, k] { onClickItem(k); });
        itemRenderList_[static_cast<size_t>(k)] = render;
    }
    f.cellTemplate->setActive(false);
    // The cells' frames stand over every window, so they hide under the tips that open over the dialog.
    GameMain::evtMgr->listen(CommonEvent::MODELS_COVERED, this, &EquipGatherDialog::HideCellEffects);
}

void EquipGatherDialog::onOpened() {
    if (header) header->Show();
    // Must precede RefreshAll, which calls SetData on the cells. onClosed releases their items, so
    // each opening takes new ones.
    for (const Ref<EquipGatherItemRender>& cell : itemRenderList_) cell->InitItemRender();
    RefreshAll();
    RefreshTabOpenStatus();
    UpdateTabNotice();
}

void EquipGatherDialog::onTabChange(const Ref<Toggle>& toggle) {
    const auto found = std::ranges::find(toggles_, toggle);
    // A toggle that is not in the list leaves the selection as it was.
    if (found != toggles_.end()) selected_ = static_cast<int>(found - toggles_.begin());
    RefreshAll();
    EquipGatherItemGuideTips::TryClose();
}

void EquipGatherDialog::RefreshAll() {
    // Scripts can call this at any time, so it does nothing before the widgets are bound or while
    // there is no logic.
    if (!fields || !EquipGatherLogic::instance) return;
    EquipGatherDialogField& f = *fields;
    const auto& names = EquipGatherStrings::EQUIPGATHER_TAB_NAME;
    // Every label is written, not just the new tab's, so that the tab selected before loses its
    // highlight.
    for (size_t i = 0; i < toggles_.size(); ++i) {
        const char* name = names[std::min(i, names.size() - 1)];
        toggles_[i]->node()->at<Label>("txtName")->setText(
            formatText(static_cast<int>(i) == selected_ ? SELECTED_TAB_COLOR : TAB_COLOR, name));
    }
    // The same selection in two forms: type counts from 1 for the data rows and requests, tab
    // counts from 0 and is clamped to index the arrays. Selection 2 gives type 3 and tab 2.
    const int type = selected_ + 1;
    const auto tab = static_cast<size_t>(std::clamp(selected_, 0, EquipGatherLogic::EQUIP_TYPE_COUNT - 1));
    // The type's first row also carries what belongs to the type as a whole: its title, its dress
    // and its award item.
    const Ref<Row> first = EquipGatherLogic::GetSqlData(type, 1);
    const int titleID = MyJson::GetInt(first, "titleid");
    f.txtSuitHint->setActive(titleID == 0);

    // The text holds a sprite suffix and a number, parted by '='. "abc=1200" gives the sprite
    // "fpt_abc" and the number 1200. Without '=', the one part serves as both, and a part that is
    // no number shows 0.
    const std::vector<std::string> power = split(EquipGatherStrings::EQUIPGATHER_POWER_UP_TITLE[tab], '=');
    const std::string sprite = power.empty() ? "" : power[0];
    f.imgPowerTitle->setSpriteName("fpt_" + sprite);
    mFightPower_->Update(tryParseNumber<int64_t>(power.size() > 1 ? power[1] : sprite).value_or(0));
    f.txtTips->setText(EquipGatherStrings::EQUIPGATHER_TOP_TIPS_STRING[tab]);

    // GetFinishCount takes the tab from 0, not the type. With twelve positions, 9 finished pieces
    // fill the bar to 0.75 and read "9/12".
    const int finished = logic().GetFinishCount(selected_);
    f.progress->setValue(static_cast<float>(finished) / EquipGatherLogic::EQUIP_POS_COUNT);
    f.txtProgress->setText(formatText(PROGRESS, finished, EquipGatherLogic::EQUIP_POS_COUNT));
    refreshButton(finished, titleID != 0);
    ChangeModel(MyJson::GetInt(first, "dressid"));
    // Has to run before the cells and the award are drawn, or each would already have read its
    // template alone. The award item is included only when titleID is below 1, the same test by
    // which refreshAward decides to draw an item.
    prefetchItems(type, titleID < 1 ? MyJson::GetInt(first, "awarditemid") : 0);
    refreshCells();
    refreshAward(titleID, MyJson::GetInt(first, "awarditemid"));
}

void EquipGatherDialog::refreshButton(int finished, bool titled) {
    EquipGatherDialogField& f = *fields;
    const bool claimed = logic().equipTitleState[static_cast<size_t>(std::clamp(selected_, 0, 7))];
    // With twelve positions, 11 finished leave the button gray and dead, and 12 make it clickable
    // and light the effect. Once claimed, it keeps the bright sprite but takes no clicks and shows
    // the awarded text.
    const bool claimable = !claimed && finished >= EquipGatherLogic::EQUIP_POS_COUNT;
    const size_t which = titled ? 1 : 0;
    f.btnActive->setInteractable(claimable);
    f.btnActiveFace->setSpriteName(claimed || claimable ? ENABLE_BUTTON_SPRITE : DISABLE_BUTTON_SPRITE);
    f.txtActive->setText(claimed ? EquipGatherStrings::EQUIPGATHER_AWARDED_BUTTON_TEXT[which]
                                 : EquipGatherStrings::EQUIPGATHER_ACTIVE_AWARD_BUTTON_TEXT[which]);
    gainButtonEffect_->node()->setActive(claimable);
}

void EquipGatherDialog::prefetchItems(int type, int awardItemID) {
    // Each cell, and the award, would read its item's template by itself: one query for the page instead.
    std::vector<int64_t> items;
    if (awardItemID != 0) items.push_back(awardItemID);
    for (int k = 1; k <= EquipGatherLogic::EQUIP_POS_COUNT; ++k) {
        if (const int item = MyJson::GetInt(EquipGatherLogic::GetSqlData(type, k), "itemid")) items.push_back(item);
    }
    ItemUtils::PrefetchItemData(items);
}

void EquipGatherDialog::refreshCells() {
    const int type = selected_ + 1;
    const auto tab = static_cast<size_t>(std::clamp(selected_, 0, EquipGatherLogic::EQUIP_TYPE_COUNT - 1));
    for (int k = 0; k < EquipGatherLogic::EQUIP_POS_COUNT; ++k) {
        EquipGatherItemRender& cell = *itemRenderList_[static_cast<size_t>(k)];
        const Ref<Row> row = EquipGatherLogic::GetSqlData(type, k + 1);
        // A type may have fewer rows than there are cells; the cells left over are hidden, and
        // come back when a tab with a row for them is drawn.
        cell.node()->setActive(row != nullptr);
        if (!row) continue;
        // The state is found by the row's equipposition, not by the cell's place: position 7 reads
        // index 6, whichever cell shows it. A position out of range gets a default state instead
        // of an index outside the array.
        const int slot = MyJson::GetInt(row, "equipposition");
        const bool inRange = slot >= 1 && slot <= EquipGatherLogic::EQUIP_POS_COUNT;
        const GatherItemInfo state =
            inRange ? logic().equipGatherDatas[tab][static_cast<size_t>(slot - 1)] : GatherItemInfo{};
        // A piece that is both reached and claimed has nothing left to do, so its button goes
        // dead; in the other states a click claims or leads on.
        cell.fields().button->setInteractable(!(state.equipedState && state.gainState));
        cell.SetData(MyJson::GetString(row, "getway"), MyJson::GetString(row, "note"), MyJson::GetInt(row, "itemid"),
                     state.equipedState, state.gainState);
    }
}

void EquipGatherDialog::refreshAward(int titleID, int awardItemID) {
    EquipGatherDialogField& f = *fields;
    // Both forms of the award are hidden first, since the tab drawn before may have used the other
    // one.
    f.imgTitle->node()->setActive(false);
    f.imgAwardBg->setActive(false);
    if (titleID < 1) {
        f.imgAwardBg->setActive(true);
        // The slot is made at the first item award after an opening and reused from then on;
        // onClosed clears it, which makes the size 0 again.
        if (dressIconRender_.size() == 0) {
            dressIconRender_.add(f.content, {}, CELL_ITEM_SCALE)->SetPosition(AWARD_ITEM_AT.x, AWARD_ITEM_AT.y);
        }
        const Ref<ItemRender>& award = dressIconRender_.at(0);
        award->displayObject()->setActive(true);
        award->data = {.id = awardItemID, .amount = 1, .isOnlyTips = true};
        award->Update();
        return;
    }
    // The item slot outlives a tab change, so it must be hidden when a title takes its place.
    if (dressIconRender_.size() != 0) dressIconRender_.at(0)->displayObject()->setActive(false);
    const std::string rid = MyJson::GetString(TitleUtils::GetTitleData(titleID), "rid");
    // The title stays hidden until the callback finds a texture, so no empty or earlier picture
    // shows in the meantime.
    showTexture(*f.imgTitle, rid, TEXTURE_TYPE::TITLE, {this, [this] {
                                                            if (fields->imgTitle->mainTexture())
                                                                fields->imgTitle->node()->setActive(true);
                                                        }});
}

void EquipGatherDialog::ChangeModel(int dressID) {
    releaseModel();
    const PlayerInfo& hero = *GameMain::playerInfo;
    std::string suit = MyJson::GetString(FashionDressUtils::GetData(dressID), "rid");
    // Without a dress of its own, the type shows the hero in the clothes the hero wears.
    if (suit.empty() || suit == "0") suit = PlayerLooks::GetPlayerClothRID(hero.id);
    playerModel_ = RolePlayer::Request();
    RolePlayer& model = *playerModel_;
    model.isUI = true;
    model.profession = hero.profession;
    model.sex = hero.sex;
    model.suit = suit;
    model.fashionDressTypeID = toText(dressID);
    model.setScale(Profession::MODEL_SCALE(model.profession) * MODEL_SCALE_FACTOR);
    model.setRotationY(MODEL_FACING);
    // Profession, sex, suit and scale are set before the load starts, so that it works from the
    // complete look.
    model.doLoad();
    model.setPosition(GetCamera3DPosition(model.position(), fields->roleRoot->position()));
    model.ChangeWeapon(PlayerLooks::GetPlayerWeaponRID(hero.id));
}

void EquipGatherDialog::releaseModel() {
    // The member is emptied as the model is handed back, so a second call does nothing.
    // ChangeModel and onClosed can therefore both call this without releasing a model twice.
    if (playerModel_) RolePlayer::Release(std::exchange(playerModel_, nullptr));
}

void EquipGatherDialog::RefreshTabOpenStatus() {
    if (!fields || !EquipGatherLogic::instance) return;
    const Ref<Node> grid = fields->tabGrid->node();
    const Ref<Node> aside = grid->parent();
    for (size_t i = 0; i < toggles_.size() && i < EquipGatherLogic::EquipGatherTypeList.size(); ++i) {
        const int type = EquipGatherLogic::EquipGatherTypeList[i];
        // With no Lua check set, every tab shows.
        const bool shown = !luaCheckEquipGatherIsOpen_ || luaCheckEquipGatherIsOpen_(type).asBool();
        const Ref<Node> tab = toggles_[i]->node();
        // A hidden tab leaves the grid, so that the grid's layout closes the gap.
        tab->setParent(shown ? grid : aside);
        // The change of parent can disturb the order, so each tab is put back at its own index.
        tab->setSiblingIndex(static_cast<int>(i));
        tab->setActive(shown);
    }
    fields->tabGrid->Reposition();
}

void EquipGatherDialog::UpdateTabNotice() {
    if (!fields || !EquipGatherLogic::instance) return;
    for (size_t i = 0; i < toggles_.size(); ++i) {
        toggles_[i]
            ->node()
            ->at("imgredPoint")
            ->setActive(logic().GetNoticeStatus(static_cast<int>(i)) == EquipGatherLogic::STATUS_CLAIMABLE);
    }
}

void EquipGatherDialog::HideCellEffects(bool hidden) {
    for (const Ref<EquipGatherItemRender>& cell : itemRenderList_) cell->ShowFrameEffect(!hidden);
}

void EquipGatherDialog::onClickItem(int cell) {
    const int type = selected_ + 1;
    const Ref<Row> row = EquipGatherLogic::GetSqlData(type, cell + 1);
    if (!row) return;
    const int slot = MyJson::GetInt(row, "equipposition");
    const auto tab = static_cast<size_t>(std::clamp(selected_, 0, EquipGatherLogic::EQUIP_TYPE_COUNT - 1));
    // A piece that is reached but not yet claimed takes precedence: the click asks for its gift
    // and opens nothing. Cell 4 reads row 5; if that row's position is 7, the state comes from
    // index 6 and the request names slot 7.
    if (slot >= 1 && slot <= EquipGatherLogic::EQUIP_POS_COUNT) {
        const GatherItemInfo& state = logic().equipGatherDatas[tab][static_cast<size_t>(slot - 1)];
        if (state.equipedState && !state.gainState) return logic().equipGatherGetGift(type, slot);
    }
    const std::string funID = MyJson::GetString(row, "funid");
    // A row without a target of its own lists its ways in the tips; otherwise the click goes
    // straight to that window.
    if (isNoWay(funID))
        EquipGatherItemGuideTips::instance()->Show(row);
    else
        EquipGatherLogic::TryOpenOtherUI(funID);
}

void EquipGatherDialog::onClickActiveSuit() {
    // The award is requested only if the bag passes the check for one place; if not, the player
    // sees a message and nothing is sent.
    if (!ItemLogic::instance->CheckPackageCount(1, false, 1))
        return MessageLogic::ShowErrorMessage(formatText(EquipGatherStrings::NOT_ENOUGH_SPACE_FORMAT, 1));
    logic().equipGatherGetTitle(selected_ + 1);
}

void EquipGatherDialog::onScrollEnd() {
    curTabCount_ = logic().GetOpenedTypeCount();
    // With 5 open tabs the list springs back to its first place after a drag; with 8 or more it
    // stays where it was left.
    if (curTabCount_ < TAB_SHOW_MAX_COUNT)
        SpringPanel::Begin(fields->tabScroll->node(), scrollViewInitLocalPos_, TAB_SPRING);
}

void EquipGatherDialog::onClosed() {
    for (const Ref<EquipGatherItemRender>& cell : itemRenderList_) cell->ReleaseItemRender();
    clearTexture(*fields->imgTitle);
    // Emptying the slots, rather than hiding them, is what makes refreshAward build a new one at
    // the next opening.
    dressIconRender_.clear();
    releaseModel();
    if (header) header->Hide();
    EquipGatherItemGuideTips::TryClose();
}

// The guide tips

void EquipGatherItemGuideRender::InitFields(const Ref<Node>& root, Action onGone) {
    root_ = root;
    txtName_ = root->at<Label>("txtName");
    onGone_ = std::move(onGone);
    root->at<Button>("btnGo")->onClick.connect(this, &EquipGatherItemGuideRender::onClickGo);
}

void EquipGatherItemGuideRender::SetData(const std::string& way, const std::string& funID) {
    way_ = way;
    funID_ = funID;
    // An entry without a way is hidden and keeps its old text, which is replaced before it shows
    // again.
    root_->setActive(!isNoWay(way));
    if (!isNoWay(way)) txtName_->setText(way);
}

void EquipGatherItemGuideRender::onClickGo() {
    if (isNoWay(way_)) return root_->setActive(false);
    // onGone_ closes the tips, and runs only when the other window did open; after a refusal the
    // tips stay, so that another way can be tried.
    if (EquipGatherLogic::TryOpenOtherUI(funID_)) onGone_();
}

std::string EquipGatherItemGuideTips::getUIResource() {
    constexpr auto LAYOUT = "equipGatherItemGuideTips";
    // The layout "equipGatherItemGuideTips_new" is preferred where the resources have it, and the
    // plain name is the fallback.
    const std::string renewed = fmt::format("{}_new", LAYOUT);
    return DBUtils::HasUIRes(renewed) ? renewed : LAYOUT;
}

void EquipGatherItemGuideTips::Show(const Ref<Row>& row) {
    // Stored before Open, because onOpened builds the content from it. If the tips are already
    // open, only the content is drawn anew for the new row.
    itemData = row;
    if (!row) return;
    if (isOpened) return buildContent();
    Open();
}

void EquipGatherItemGuideTips::TryClose() {
    if (const Ref<EquipGatherItemGuideTips> tips = opened()) tips->Close();
}

void EquipGatherItemGuideTips::onUIReady() {
    scrollHome_ = fields->scrollView->node()->localPosition();
    PointerListener::of(fields->btnClose->node())->onClick.connect(this, &EquipGatherItemGuideTips::Close);
    PointerListener::of(fields->lockScene)->onClick.connect(this, &EquipGatherItemGuideTips::Close);
}

void EquipGatherItemGuideTips::onOpened() {
    buildContent();
}

void EquipGatherItemGuideTips::buildContent() {
    if (!itemData || !fields) return;
    EquipGatherItemGuideTipsFields& f = *fields;
    f.txtItemName->setText(MyJson::GetString(ItemUtils::GetItemData(MyJson::GetInt(itemData, "itemid")), "name"));
    ScrollView& view = *f.scrollView;
    // The list may stand where the last piece left it, so it is reset and its node put back at the
    // position saved in onUIReady.
    view.ResetPosition();
    view.setEnabled(false);
    view.node()->setLocalPosition(scrollHome_);
    for (int i = 0; i < WAY_COUNT; ++i) {
        // Entries are made on the first build and reused afterwards. Entry 0 is the template
        // itself, so three ways need only two clones, and SetData decides for each whether it
        // shows.
        if (static_cast<size_t>(i) >= ways_.size()) {
            const Ref<Node> root = i == 0 ? f.wayTemplate : f.wayTemplate->clone(f.grid->node());
            root->setName("way" + toText(i));
            const auto way = make<EquipGatherItemGuideRender>();
            way->InitFields(root, {this, &EquipGatherItemGuideTips::Close});
            ways_.push_back(way);
        }
        // The columns count from 1: entry 0 reads "getway1" and "funid1". The cells read "getway"
        // and "funid" without a number, which are separate columns.
        const std::string n = toText(i + 1);
        ways_[static_cast<size_t>(i)]->SetData(MyJson::GetString(itemData, "getway" + n),
                                               MyJson::GetString(itemData, "funid" + n));
    }
    // Comes after the loop, once it is settled which entries are shown.
    f.grid->Reposition();
}

}  // namespace jade
