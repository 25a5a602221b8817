/*
 * Fills and redraws the rank page: rank numbers and a dressed model on one side, two lists of
 * experience sources on the other. Opening sends two queries and shows the dress of the current
 * level, while RefreshAttributePanel and OnTodayProgressUpdate copy fresh values out of
 * QuvardenbangLogic. OnTodayProgressUpdate splits the records by type, sorts both lists and
 * redraws the selected tab; that redraw ends by deciding on the red dot and the glow.
 * fashionShowIndex_ ties the dress, its title, the arrows and the preview together. Closing gives
 * back the model and the rolling number panel.
 */
#include "meta/rank_gods/quvardenbang_daily_panel.h"

#include "assets/data/my_json.h"
#include "assets/ui_resource.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "meta/rank_gods/quvarden_activity_item_render.h"
#include "meta/rank_gods/quvardenbang_dialog.h"
#include "meta/rank_gods/quvardenbang_logic.h"
#include "meta/rank_gods/quvardenbang_strings.h"
#include "meta/rank_gods/quvardenbang_tips.h"
#include "meta/rank_gods/quvardenbang_utils.h"
#include "scene/effects/effect_2d_utils.h"
#include "social/messages/message_logic.h"
#include "ui/controls/roll_number_panel.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/sprite.h"
#include "widgets/sprite_animation.h"
#include "widgets/widget.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using QuvardenbangStrings::QUVAR_DEN_STRINGS;
using Records = std::vector<Ref<QuvardenexpDailyData>>;

constexpr Vec2 PAGE_POSITION{180, -10};
constexpr float ROLL_SECONDS = 0.3F;
// Negative, so a drag of 100 pixels towards positive x turns the model by -50 degrees.
constexpr float DRAG_DEGREES_A_PIXEL = -0.5F;
/// Entries that fit without scrolling.
constexpr int VISIBLE_ENTRIES = 3;
// A level that divides evenly by this also lights the title of the range after the hero's realm,
// see setDressTitleImg.
constexpr int LEVELS_A_REALM = 10;
constexpr int LIMIT_GLOW_HEIGHT = 202;
// Together with STATE_DONE, these are the states for which sortdailyActivity has a group.
constexpr int STATE_WITH_TIMES_LEFT = 3;
constexpr int STATE_UNLIMITED = 2;

float modelScaleOf(uint32_t profession) {
    switch (profession) {
        case 2: return 1.3F;
        case 3: return 1.6F;
        case 4: return 1.3F;
        default: return 1.2F;
    }
}

// Ties on sort fall back to the id, so sort 5 with id 3 comes before sort 5 with id 9 whatever
// order the logic delivers.
bool bySort(const Ref<QuvardenexpDailyData>& a, const Ref<QuvardenexpDailyData>& b) {
    return std::tie(a->sort, a->id) < std::tie(b->sort, b->id);
}

/// Start hour, start minute, end hour, end minute; none for an empty or malformed range.
std::optional<std::pair<int, int>> rangeOf(const QuvardenexpDailyData& record) {
    // Looked up from the id at each call, so sortlimitActivity reads it once to filter and again
    // in its comparisons.
    return QuvardenbangUtils::rangeMinutes(QuvardenbangUtils::GetLimitActivityTime(record.id));
}

void append(Records& list, Records& group) {
    list.insert(list.end(), group.begin(), group.end());
}

}  // namespace

void QuvardenbangDailyPanel::onUIReady() {
    tabQuvarden_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->tabDaliyActivity, fields->tabLimitActivity}, 0);
    txtToggleDaily_ = fields->tabDaliyActivity->node()->at<Label>("txtName");
    txtToggleLimit_ = fields->tabLimitActivity->node()->at<Label>("txtName");
    QuvardenbangUtils::LoadTexture(*fields->imgTitle2, QuvardenbangStrings::QUVAR_DEN_DRESS_TITLE_BG,
                                   {this, [this] { fields->imgTitle2->node()->setActive(true); }});
    QuvardenbangUtils::LoadTexture(*fields->imgActivated, QuvardenbangStrings::QUVAR_DEN_ACTIVATED_BG);
    QuvardenbangUtils::LoadTexture(*fields->imgfullLevelBg, QuvardenbangStrings::QUVAR_DEN_FULL_LEVEL_BG);
    initQuvardenDressData();
    // Taken once, before rollFightPower first moves this node. Each later shift is measured from
    // here, so repeated updates do not add up.
    originalFightPowerPos_ = fields->goRollValues->parent()->localPosition();
    if (!mRollNumPanel_) mRollNumPanel_ = RollNumberPanel::Request(fields->goRollValues);

    fields->btnUpgrade->onClick.connect(this, &QuvardenbangDailyPanel::onClickUpgrade);
    fields->btnPreview->onClick.connect(this, &QuvardenbangDailyPanel::onClickPreview);
    fields->btnAttribibute->onClick.connect(this, &QuvardenbangDailyPanel::onClickAttribute);
    fields->btnLeft->onClick.connect(this, &QuvardenbangDailyPanel::onButtonLeft);
    fields->btnRight->onClick.connect(this, &QuvardenbangDailyPanel::onButtonRight);
    PointerListener::of(fields->slidingModelPart)->onDrag.connect(this, &QuvardenbangDailyPanel::onDragModel);
    tabQuvarden_->selectHandler = {this, &QuvardenbangDailyPanel::onSelectTabQuvarden};

    btnUpgradeEffect_ = Effect2DUtils::CreateUIEffect(fields->btnUpgrade->node(), UIResource::frameAnimation(),
                                                      "fx_qiandao", 206, 98, 0, 0);
    // Stays hidden until RefreshAttributePanel finds enough experience for the next level.
    if (btnUpgradeEffect_) btnUpgradeEffect_->node()->setActive(false);
    fields->limitActivityRedPoint->setActive(false);
}

void QuvardenbangDailyPanel::initQuvardenDressData() {
    // Each entry holds id, lowest level, highest level and dress id. Ids run from 1 in array
    // order, so an id sits at index id - 1, and the ranges join without a gap from level 1 to 100.
    // The lookups and the arrow buttons rely on both.
    QuvardenDressDatas = {{{1, 1, 9, 7}, {2, 10, 19, 8}, {3, 20, 29, 9}, {4, 30, 39, 10}, {5, 40, 100, 11}}};
}

void QuvardenbangDailyPanel::onOpened() {
    if (!data.isNull()) {
        // An argument that is not an integer becomes 0, which matches neither tab and leaves the
        // selection as it is.
        const int tab = data.isInteger() ? static_cast<int>(data.asInteger()) : 0;
        if (tab == OPEN_LIMIT) tabQuvarden_->SetSelectedItem(fields->tabLimitActivity);
        if (tab == OPEN_DAILY) tabQuvarden_->SetSelectedItem(fields->tabDaliyActivity);
    }
    // onClosed gives the number panel back, so a page that opens again has to request another.
    if (!mRollNumPanel_) mRollNumPanel_ = RollNumberPanel::Request(fields->goRollValues);
    // Allows the red dot once for this opening; setLimitActivityNotify takes the permission back
    // when it is used.
    limitNotifyFlag_ = true;
    QuvardenbangLogic::instance->Query();
    QuvardenbangLogic::instance->QueryTodayProgress();
    // Zero stands for the hero's own level as the logic holds it at this moment.
    setFashionShow(0);
    // The hero fights on behind the page: an activity whose level he reaches there comes up among the open, with
    // its way there.
    listenWhileOpen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, [this] { OnTodayProgressUpdate(); });
}

void QuvardenbangDailyPanel::delaySetPosition() {
    setPosition(PAGE_POSITION.x, PAGE_POSITION.y);
    // The model is placed after the page has moved to its final position.
    playerModel_.place();
}

void QuvardenbangDailyPanel::onClosed() {
    RollNumberPanel::Release(mRollNumPanel_);
    // Cleared so that the null checks before each use request a new panel instead of using the
    // released one.
    mRollNumPanel_ = nullptr;
    playerModel_.release();
    // Both tips are separate from the page and would otherwise stay on screen after it.
    if (const auto tip = QuvardenAwardPreviewTips::opened()) tip->Close();
    if (const auto tip = QuvardenbangAttributeTip::opened()) tip->Close();
}

// Shows the dress whose range holds the given level, or the hero's level when the argument is zero
// or negative. Level 25 falls into 20 to 29, so range 3 with dress 9 is shown. A hero still at
// level 0 sees the first range.
void QuvardenbangDailyPanel::setFashionShow(int atLevel) {
    const QuvardenbangLogic& logic = *QuvardenbangLogic::instance;
    jingJie = logic.quvardenbangJingjie;
    if (atLevel <= 0) atLevel = std::max(logic.quvardenbangLevel, 1);
    const auto range = std::ranges::find_if(QuvardenDressDatas, [atLevel](const QuvardenDressData& dress) {
        return dress.min <= atLevel && atLevel <= dress.max;
    });
    // A level above 100 fits no range; the dress shown before then stays, along with its arrows.
    if (range == QuvardenDressDatas.end()) return;
    const Ref<Row> dress = FashionDressUtils::GetData(range->fashionid);
    if (!dress) return;
    // Has to be set before changeModel, which reads the dress id through this index.
    fashionShowIndex_ = range->id;
    changeModel(MyJson::GetString(dress, "rid"));
    linkDressId_ = range->fashionid;
    setDressTitleImg(range->id);
    // The arrows end at the first and last range, so the buttons cannot ask for a range beyond the
    // table.
    fields->btnLeft->node()->setActive(range->id > 1);
    fields->btnRight->node()->setActive(range->id < DRESS_RANGES);
}

void QuvardenbangDailyPanel::onButtonLeft() {
    // The index counts from 1, so the previous range is at index - 2. From range 3 this takes
    // entry 1, whose highest level 19 selects range 2.
    if (fashionShowIndex_ > 1) setFashionShow(QuvardenDressDatas.at(fashionShowIndex_ - 2).max);
}

void QuvardenbangDailyPanel::onButtonRight() {
    if (fashionShowIndex_ >= 1 && fashionShowIndex_ < DRESS_RANGES) {
        // Counting from 1 makes the index itself the array position of the next range: from range
        // 3 it takes entry 3, whose highest level 39 selects range 4.
        setFashionShow(QuvardenDressDatas.at(fashionShowIndex_).max);
    }
}

void QuvardenbangDailyPanel::setDressTitleImg(int range) {
    if (range < 1 || range > DRESS_RANGES) return;
    // An active dress shows the activated mark in place of the title, so no title texture is
    // loaded for it.
    if (FashionDressLogic::instance->getIsActiveById(QuvardenDressDatas.at(range - 1).fashionid)) {
        fields->imgActivated->node()->setActive(true);
        fields->imgTitle->node()->setActive(false);
        return;
    }
    fields->imgActivated->node()->setActive(false);
    // Hidden until the new texture is in, so that the title of the range shown before does not
    // appear beside the new dress.
    fields->imgTitle->node()->setActive(false);
    QuvardenbangUtils::LoadTexture(*fields->imgTitle, QuvardenbangStrings::QUVAR_DEN_TITLE_TEXTURE_NAMES.at(range - 1),
                                   {this, [this] { fields->imgTitle->node()->setActive(true); }});
    level = QuvardenbangLogic::instance->quvardenbangLevel;
    // The title of the hero's realm is lit, and at a level divisible by ten the next one as well.
    // With realm 2, level 15 lights range 2 only, while level 20 lights ranges 2 and 3. At level 0
    // the first range is lit.
    const bool isLit =
        level != 0 ? range == jingJie || (level % LEVELS_A_REALM == 0 && range == jingJie + 1) : range == 1;
    fields->imgTitle->setGray(!isLit);
    fields->imgTitle2->setGray(!isLit);
}

void QuvardenbangDailyPanel::changeModel(const std::string& rid) {
    const PlayerInfo& hero = *GameMain::playerInfo;
    const Ref<RolePlayer> model = RolePlayer::Request();
    model->profession = hero.profession;
    model->sex = hero.sex;
    model->suit = rid;
    // Relies on fashionShowIndex_ being at least 1, which setFashionShow ensures before it calls
    // here.
    model->fashionDressTypeID = std::to_string(QuvardenDressDatas.at(fashionShowIndex_ - 1).fashionid);
    // playerModel_ keeps the model from here on, and onClosed releases it through the same member.
    playerModel_.show(model, fields->rolePos, {.scale = modelScaleOf(hero.profession), .rotation = 0});
}

void QuvardenbangDailyPanel::onDragModel(Vec2 delta) {
    const Ref<Entity> model = playerModel_.entity();
    if (!model) return;
    const Ref<Node> mesh = model->GetMesh();
    // The new turn is multiplied onto the current rotation, so successive drags add up. Only the
    // horizontal part of the drag counts.
    mesh->setLocalRotation(fromEuler({0, DRAG_DEGREES_A_PIXEL * delta.x, 0}) * mesh->localRotation());
}

void QuvardenbangDailyPanel::RefreshAttributePanel() {
    using QuvardenbangStrings::CHONG_TIAN_NAMES;
    const QuvardenbangLogic& logic = *QuvardenbangLogic::instance;
    jingJie = logic.quvardenbangJingjie;
    fields->imgJingjie->node()->setActive(false);
    const auto showRealm = [this] { fields->imgJingjie->node()->setActive(true); };
    // Realm and step count from 1 and the name tables from 0. A realm outside the range takes the
    // first realm image and the last step name, which keeps the lookups inside the tables.
    if (jingJie >= 1 && jingJie <= QuvardenbangLogic::QUVARDENG_JINGJIE_MAX) {
        QuvardenbangUtils::LoadTexture(*fields->imgJingjie, QuvardenbangStrings::JING_JIE_NAMES_STRINGS.at(jingJie - 1),
                                       {this, showRealm});
        chongTian = logic.quvardenbangChongtian;
        fields->txtChongtian->setText(chongTian > 0 ? CHONG_TIAN_NAMES.at(chongTian - 1) : "");
    } else {
        QuvardenbangUtils::LoadTexture(*fields->imgJingjie, QuvardenbangStrings::JING_JIE_NAMES_STRINGS.front(),
                                       {this, showRealm});
        fields->txtChongtian->setText(CHONG_TIAN_NAMES.back());
    }
    // At the last step of a realm the lit state of the titles can change, so the title of the
    // range on show is worked out again.
    if (chongTian == QuvardenbangLogic::QUVARDENG_CHONGTIAN_MAX) setDressTitleImg(fashionShowIndex_);

    level = logic.quvardenbangLevel;
    if (!mRollNumPanel_) mRollNumPanel_ = RollNumberPanel::Request(fields->goRollValues);
    // The row of the next level holds the experience it costs. Without such a row there is nothing
    // to upgrade to, and at the top level the full-level picture replaces the bar and the button.
    const Ref<Row> next = QuvardenbangUtils::GetQuvardenData(level + 1);
    if (next) {
        showFullLevelPart(false);
        totalExp = logic.quvardenbangTotalExp;
        progressMaxValue = MyJson::GetInt(next, "exp");
        fields->txtSliderValue->setText(formatText("{0}/{1}", totalExp, progressMaxValue));
        if (btnUpgradeEffect_) btnUpgradeEffect_->node()->setActive(totalExp >= progressMaxValue);
        // The bar is capped at full because experience may exceed the cost: 150 of 200 gives 0.75,
        // 260 of 200 gives 1. A cost of zero also counts as full and avoids the division.
        fields->progressSlider->setValue(
            progressMaxValue > 0 ? std::min(static_cast<float>(totalExp) / static_cast<float>(progressMaxValue), 1.F)
                                 : 1.F);
        rollFightPower();
    } else if (level == QuvardenbangLogic::QUVARDENGBANG_MAX_LEVEL) {
        rollFightPower();
        fields->txtSliderValue->setText("");
        fields->progressSlider->setValue(1);
        showFullLevelPart(true);
    }
}

void QuvardenbangDailyPanel::rollFightPower() {
    const Ref<QuvardenbangAttribute> attribute = QuvardenbangLogic::instance->quvardengbangAtrribute;
    // Update comes before the width is read, since the shift below depends on the width for the
    // new number. Without an attribute the power rolls to 0.
    mRollNumPanel_->Update(attribute ? attribute->fightPower() : 0, ROLL_SECONDS);
    const Ref<Node> power = fields->goRollValues->parent();
    // Moves the number left by half its width to keep it centred: a width of 120 puts it 60 left
    // of the original position.
    power->setLocalPosition({originalFightPowerPos_.x - 0.5F * static_cast<float>(mRollNumPanel_->panelWidth()),
                             originalFightPowerPos_.y, originalFightPowerPos_.z});
}

void QuvardenbangDailyPanel::showFullLevelPart(bool show) {
    fields->btnUpgrade->node()->setActive(!show);
    fields->progressSlider->node()->setActive(!show);
    fields->imgfullLevelBg->node()->setActive(show);
}

void QuvardenbangDailyPanel::onClickUpgrade() {
    // Compares the values cached by the last RefreshAttributePanel, the same ones that the bar and
    // the button effect show.
    if (totalExp < progressMaxValue) return MessageLogic::ShowErrorMessage(QUVAR_DEN_STRINGS[1]);
    QuvardenbangLogic::instance->Uplevel();
}

void QuvardenbangDailyPanel::onClickPreview() {
    // The argument joins a fixed 2 and the range on show, so browsing to range 4 opens the dress
    // dialog with "2-4".
    DialogUtils::OpenDialog(GameFunID::FASHION_DRESS, "2-" + std::to_string(fashionShowIndex_), true);
}

void QuvardenbangDailyPanel::onClickAttribute() {
    QuvardenbangAttributeTip::Instance()->Open({}, 0);
}

// Rebuilds both lists from the logic's records. The lists hold references, so a state written
// while sorting is seen by every holder of the record.
void QuvardenbangDailyPanel::OnTodayProgressUpdate() {
    dailyActivityDatas_.clear();
    limitActivityDatas_.clear();
    for (const Ref<QuvardenexpDailyData>& record : QuvardenbangLogic::instance->getDailyDatas()) {
        if (record->type == QuvardenexpDailyData::TYPE_DAILY) dailyActivityDatas_.push_back(record);
        if (record->type == QuvardenexpDailyData::TYPE_LIMIT) limitActivityDatas_.push_back(record);
    }
    sortdailyActivity();
    sortlimitActivity();
    // Goes through the tab handler to redraw the list on show; with no tab selected the everyday
    // one is drawn.
    onSelectTabQuvarden(tabQuvarden_->selectedItem ? tabQuvarden_->selectedItem : fields->tabDaliyActivity);
}

void QuvardenbangDailyPanel::sortdailyActivity() {
    const int heroLevel = GameMain::playerInfo->level();
    Records withTimes, unlimited, locked, done;
    for (const Ref<QuvardenexpDailyData>& record : dailyActivityDatas_) {
        // The level is tested before the state, so a source above the hero's level is listed as
        // locked whatever its state says.
        if (record->level > heroLevel) {
            locked.push_back(record);
        } else if (record->state == STATE_WITH_TIMES_LEFT) {
            withTimes.push_back(record);
        } else if (record->state == STATE_UNLIMITED) {
            unlimited.push_back(record);
        } else if (record->state == QuvardenexpDailyData::STATE_DONE) {
            done.push_back(record);
        }
    }
    dailyActivityDatas_.clear();
    // Pointers let the loop sort the groups themselves. The order here is the order on screen:
    // completions left, unlimited, locked, done.
    for (Records* group : {&withTimes, &unlimited, &locked, &done}) {
        std::ranges::stable_sort(*group, &bySort);
        append(dailyActivityDatas_, *group);
    }
}

void QuvardenbangDailyPanel::sortlimitActivity() {
    const int now = QuvardenbangUtils::minutesNow();
    Records running, ended, closed;
    for (const Ref<QuvardenexpDailyData>& record : limitActivityDatas_) {
        const auto range = rangeOf(*record);
        // A record without a readable time range leaves the list here, which is what allows byTime
        // to dereference rangeOf unchecked.
        if (!range) continue;
        if (!QuvardenbangUtils::IsOpenDay(record->id)) {
            closed.push_back(record);
        } else if (now < range->second) {
            // Only the end is compared, so a source that starts later today belongs here too. For
            // a range of 1140 to 1170, minute 1100 and minute 1169 both land here and minute 1170
            // counts as ended.
            running.push_back(record);
        } else {
            ended.push_back(record);
        }
    }
    const auto byTime = [](const Ref<QuvardenexpDailyData>& a, const Ref<QuvardenexpDailyData>& b) {
        // Pairs compare by start first and by end when the starts are equal.
        return *rangeOf(*a) < *rangeOf(*b);
    };
    limitActivityDatas_.clear();
    for (Records* group : {&running, &ended, &closed}) {
        std::ranges::stable_sort(*group, byTime);
        // A source that has ended or stays closed today is drawn as done; one that runs again is not.
        for (const Ref<QuvardenexpDailyData>& record : *group) {
            // The 0 matters as much as the done state: the record is shared and kept between
            // updates, so an earlier done mark has to be taken off.
            record->state = group == &running ? 0 : QuvardenexpDailyData::STATE_DONE;
        }
        append(limitActivityDatas_, *group);
    }
}

void QuvardenbangDailyPanel::onSelectTabQuvarden(const Ref<Toggle>& toggle) {
    using QuvardenbangStrings::TOGGLE_TOP_NAME;
    const bool isDaily = toggle == fields->tabDaliyActivity;
    // A toggle that is neither of the two tabs changes nothing.
    if (!isDaily && toggle != fields->tabLimitActivity) return;
    RefreshQuvardenActivityPanel(isDaily ? dailyActivityDatas_ : limitActivityDatas_);
    QuvardenbangUtils::changeTogLabelColor(*txtToggleDaily_, TOGGLE_TOP_NAME[0], isDaily);
    QuvardenbangUtils::changeTogLabelColor(*txtToggleLimit_, TOGGLE_TOP_NAME[1], !isDaily);
}

void QuvardenbangDailyPanel::RefreshQuvardenActivityPanel(const Records& list) {
    const Ref<Node> grid = fields->grid->node();
    // The entries are dropped first, so that setLimitActivityNotify sees no entry when the list
    // turns out empty.
    activityItemRenders_.clear();
    // An empty list shows no rows, rather than those of the other tab.
    for (const Ref<Node>& row : grid->children()) row->setActive(false);
    // The notify step still runs for an empty list, to hide a glow left from an earlier draw.
    if (list.empty()) return setLimitActivityNotify();

    fields->grid->setEnabled(true);
    const auto n = static_cast<int>(list.size());
    fields->scrollView->ResetPosition();
    fields->scrollView->setEnabled(n > VISIBLE_ENTRIES);
    fields->scrollView->node()->setLocalPosition({fields->scrollView->home(), 0});
    for (int i = 0; i < n; ++i) {
        Ref<Node> row;
        // Rows are kept and filled again, and clones are made only when the list is longer than
        // ever before. After 4 rows, a list of 6 clones 2 more.
        if (i < grid->childCount()) {
            row = grid->child(i);
        } else {
            row = fields->quvardenActivityItemObj->clone(grid);
            AddUISprites(row);
            row->setLocalScale(Vec3(1));
        }
        // Reused rows were switched off above, so each one in use is switched on again.
        row->setActive(true);
        const Ref<QuvardenActivityItemRender> entry = bindFields<QuvardenActivityItemRender>(row);
        entry->SetData(list.at(i));
        activityItemRenders_.push_back(entry);
    }
    fields->grid->Reposition();
    fields->scrollView->InvalidateBounds();
    // The template is hidden only after the cloning and is never a row itself.
    fields->quvardenActivityItemObj->setActive(false);
    setLimitActivityNotify();
}

// Decides between two hints for a running limited activity: a red dot on the tab while the
// everyday list is on show, or a glow round the first entry once the limited list is.
void QuvardenbangDailyPanel::setLimitActivityNotify() {
    const bool isRunning = DistributeLogic::instance && DistributeLogic::instance->currentActivityTimeData &&
                           DistributeLogic::instance->currentActivityTimeData->isActive;
    if (tabQuvarden_->selectedItem == fields->tabLimitActivity) {
        // Seeing the limited tab uses up the hint, so switching back to the everyday tab does not
        // bring the dot out.
        limitNotifyFlag_ = false;
        fields->limitActivityRedPoint->setActive(false);
        if (isRunning && !activityItemRenders_.empty()) {
            const auto dialog = UIMgr::GetDialogByType<QuvardenbangDialog>(GameFunID::QUVAR_DEN_BASE);
            // Created at most once and attached to the first row. That row is reused by later
            // draws, so the glow keeps its place there.
            if (!limitActivityEffect_ && dialog) {
                // The lights run round the entry's own frame, however wide the list draws it.
                const Ref<Node> entry = activityItemRenders_.front()->node();
                const int width = entry->get<Widget>()->size().x;
                limitActivityEffect_ =
                    Effect2DUtils::CreateUIEffect(entry, dialog->GetUIAtlas(), "zz", width, LIMIT_GLOW_HEIGHT, 0, 2);
            }
            if (limitActivityEffect_) {
                if (dialog) limitActivityEffect_->node()->get<Sprite>()->setAtlas(dialog->GetUIAtlas());
                limitActivityEffect_->node()->setActive(true);
            }
            return;
        }
    } else if (isRunning && limitNotifyFlag_) {
        // Once shown, the dot stays until the limited tab is selected, and the cleared flag keeps
        // later redraws from setting it again.
        fields->limitActivityRedPoint->setActive(true);
        limitNotifyFlag_ = false;
    }
    // Both tabs draw into the same rows, so the glow has to be hidden or it would surround the
    // first everyday entry.
    if (limitActivityEffect_) limitActivityEffect_->node()->setActive(false);
}

}  // namespace jade
