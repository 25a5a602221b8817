#pragma once

#include <vector>

#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

struct AnswerPanelField : Fields {
    FieldList<Node> phaseRoots{this, "question/phase{}", 0, 1};
    Field<Button> btnClose{this, "question/btnClose"};
    Field<Button> btnStartAnswer{this, "question/phase0/btnStartAnswer"};
    Field<Label> question{this, "question/phase1/question"};
    FieldList<Button> btnAnswerSelect{this, "question/phase1/btnAnswerSelect{}", 1, 4};
    FieldList<Label> txtAnswer{this, "question/phase1/btnAnswerSelect{}/txtAnswer", 1, 4};
    Field<Node> answerWrong{this, "question/phase1/answerWrong"};
    Field<Node> answerRight{this, "question/phase1/answerRight"};
    Field<Label> totalUseTime{this, "question/phase1/totalUseTime"};
    Field<Label> answeredCount{this, "question/phase1/answeredCount"};
    Field<Label> accuration{this, "question/phase1/accuration"};
    Field<Label> remainingTime{this, "question/phase1/remainingTime"};
};
JADE_FIELDS(AnswerPanelField, "answerDialog", "Panel/frontpanel");

struct AnswerRankPanelField : Fields {
    Field<Button> btnClose{this, "rank/btnClose"};
    Field<Node> rankItemContainer{this, "rank/rankItemContainer"};
    Field<Label> rankResult{this, "rank/rankResult"};
    Field<Label> scoreResult{this, "rank/scoreResult"};
    Field<Label> totalUseTimeResult{this, "rank/totalUseTimeResult"};
};
JADE_FIELDS(AnswerRankPanelField, "answerDialog", "Panel/frontpanel");

struct AnswerDialogFields : Fields {
    Field<Node> frontpanel{this, "Panel/frontpanel"};
};
JADE_FIELDS(AnswerDialogFields, "answerDialog");

class AnswerDialog;

/// The question, its two answers as buttons, the marks over the answer given, the counts and the clocks.
class AnswerPanel final : public Object {
public:
    static constexpr int MARK_MS = 3000;
    static constexpr float MARK_GROWTH = 1.3f;
    static constexpr int QUESTIONS = 10;

    Ref<AnswerPanelField> field;
    AnswerDialog* parentDialog = nullptr;
    bool isShow = true;

    void InitUIField(const Ref<Node>& root, AnswerDialog* dialog);
    /// Adds its handlers once, however often the dialog opens.
    void onOpened();
    void UpdateShow();
    void ShowAnswerRightAt(int32_t index) { showMarkAt(field->answerRight, index); }
    void ShowAnswerWrongAt(int32_t index) { showMarkAt(field->answerWrong, index); }
    void SetPhase(int32_t index);
    void ChangePhaseTo(int32_t index);
    Vec2 GetAnswerPosAt(int32_t index) const;
    void SetAllSelectBtnEnable(bool enabled);
    void SetAnswer(int32_t index);
    void resetAnswerMark();
    void onToggleShow() { isShow = !isShow; }
    void onSecondClock();

private:
    void showMarkAt(const Ref<Node>& mark, int32_t index);
    void onClickClose();
};

/// The hero's rank, score and time, and the first ten of the ranking.
class AnswerRankPanel final : public Object {
public:
    static constexpr int rankItemCountMax = 10;

    struct Row {
        Ref<Node> root;
        Ref<Label> rankOrder, playerName, score, useTime;
    };

    Ref<AnswerRankPanelField> field;
    AnswerDialog* parentDialog = nullptr;
    std::vector<Row> rankItems;
    bool isShow = true;

    void InitUIField(const Ref<Node>& root, AnswerDialog* dialog);
    void onOpened();
    void UpdateShow();
    void onClickHideShow();
    void onToggleShow() { isShow = !isShow; }
    void onSecondClock();
};

/// The quiz on its map: the question panel and the rank panel side by side, the map free between them.
class AnswerDialog final : public DialogOf<AnswerDialogFields> {
public:
    Ref<AnswerPanel> answerPanel;
    Ref<AnswerRankPanel> answerRankPanel;
    std::vector<Callback<void()>> toggleShowHandler;

    bool isNeedMaskPanel() const override { return false; }

    // What the quiz logic asks; each is skipped before the panels exist.
    void updateQuestion();
    void updateRank();
    void showMark(bool right, int32_t choice);
    void setPhase(int32_t phase);

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(); }
};

}  // namespace jade
