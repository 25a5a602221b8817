#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"

namespace jade {

struct DailyDupCatePanelFields;
class DuplicateData;
class DuplicateDifficultyData;
class DuplicateTStarRender;
class SigleUIAnimation;
class TabAnimation;

struct DailyDuplicatePanelFields : Fields {
    Field<Node> traDailyDuplicate{this, "cards/traDailyDuplicate"};
    Field<Node> dailyDupCatePanel{this, "cards/traDailyDuplicate/dailyDupCatePanel"};
    Field<Button> btnLeft{this, "btnLeft"};
    Field<Button> btnRight{this, "btnRight"};
};
JADE_FIELDS(DailyDuplicatePanelFields, "DailyDuplicatePanel");

/// One card of the daily dungeon panel: a daily dungeon with its current and next difficulty, the stars won, the
/// entries left or the unlock condition, its rewards, and the challenge, sweep and unlock buttons.
class DailyDupCatePanel final : public Object {
public:
    DailyDupCatePanel(const Ref<Node>& displayObject, int duplicateID);

    const Ref<Node>& displayObject() const { return displayObject_; }
    int duplicateID() const { return duplicateID_; }
    int selectDifficulty() const { return mSelectDifficulty_; }
    int curDifficulty() const { return mCurDifficulty_; }
    int nextDifficulty() const { return mNextDifficulty_; }

    void OnUIReady();
    void Reset();
    void UpdateDailyDupCatePanel();
    void OnSweepDuplicateFinished() { refreshChallengeCountAndItems(); }
    /// 3 open, 1 level too low, 2 to be unlocked.
    int checkDupDifficultyState(const DuplicateDifficultyData& data) const;
    int checkDupDifficultyState(int difficulty) const;

private:
    void initAwardItems();
    void initBtnListen();
    void registerHotspots();
    void onBtnCurDifficultyClick();
    void onBtnNextDifficultyClick();
    void onBtnChallengeClick();
    void onBtnSweepClick();
    void updateActivePanel();
    void updateNotActivePanel(int openLevel);
    void resetCurAndNextDifficulty();
    void refreshDupStar();
    void refreshChallengeCountAndItems();
    void refreshCurAndNextDifficulty();
    void refreshAwardItems(const std::vector<std::string>& items);
    void setPictureGray(bool gray);
    void setButton(const Ref<Node>& button, bool usable);
    bool hasUnlockDungeon() const;
    Ref<DuplicateData> data() const;
    Ref<DuplicateDifficultyData> getDuplicateDifficultyDataBy(int difficulty) const;

    Ref<Node> displayObject_;
    Ref<DailyDupCatePanelFields> fields_;
    int duplicateID_;
    int mSelectDifficulty_ = 0;
    int mCurDifficulty_ = 1;
    int mNextDifficulty_ = 2;
    Ref<DuplicateTStarRender> mTStarRender_;
    ItemSlots listDropItem_;
};

/// The daily dungeons, three cards a page. It opens inside its host dialog under `DUPLICATE_SELF_DAILY`.
class DailyDuplicatePanel final : public PanelOf<DailyDuplicatePanelFields> {
public:
    static constexpr int ONE_PAGE_COUNT = 3;
    /// Between the cards, and from one page to the next.
    static constexpr float CARD_STEP = 528;
    static constexpr float PAGE_STEP = CARD_STEP * ONE_PAGE_COUNT;

    void UpdateDailyDuplicatePanel();
    /// A dungeon's entries have changed.
    void OnSweepDuplicateFinished(int duplicateID);

    int page() const { return page_; }
    int curPage() const { return curPage_; }
    const std::vector<int>& duplicateIDList() const { return duplicateIDList_; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;
    void onDisposed() override;

    void initDailyDupCatePanels();
    void onClickTurnPage(const Ref<Node>& button);
    void setCurrentTabs();
    void delayShowDupCateAnim();
    void delayMoveBtn();
    void finishGuide();

    std::unordered_map<int, Ref<DailyDupCatePanel>> dictDupCatePanels_;
    std::vector<int> duplicateIDList_;
    float startPos_ = 0;
    int page_ = 1;
    int curPage_ = 1;
    Ref<TabAnimation> tabAnimation_;
    Ref<SigleUIAnimation> btnLeftAnim_, btnRightAnim_;
    Vec3 dailyDupInitPos_{}, dailyDupHidePos_{};
    Timer delayShowDupTimer_, delayShowBtnTimer_;
};

}  // namespace jade
