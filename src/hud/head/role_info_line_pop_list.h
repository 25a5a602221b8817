#pragma once

#include "widgets/controls/scroll_view.h"
#include "widgets/fields.h"
#include "widgets/label.h"

namespace jade {

/// One entry of the list of a map's lines.
class LineBtnRender final : public Object {
public:
    using Handler = Callback<void(int line)>;

    LineBtnRender(const Ref<Node>& goBtnLine, Handler onSelectLineHandler);

    const Ref<Node> goBtnLine;

    void Update(int line);
    void ShowSplitLine(bool isShow) const;
    void SetActive(bool isActive) const { goBtnLine->setActive(isActive); }
    Ref<LineBtnRender> Clone() const;

private:
    void constructed() override;
    void write(const char* format) const;

    Handler onSelectLineHandler_;
    int line_ = 1;
};

/// The widgets of the theme's component "line-list".
struct RoleInfoLinePopListFields : Fields {
    Field<Label> txtCurLine{this, "txtValue"};
    Field<Node> goSCLinePart{this, "scLinePart"};
    Field<ScrollView> scrollView{this, "scLinePart/Panel"};
    Field<Widget> btnLine{this, "btnLine"};
    Field<Widget> popListBg{this, "scLinePart/bgPanel/bg"};
    Field<Node> closeHandler{this, "scLinePart/bgPanel/closeHandler"};
};
JADE_FIELDS(RoleInfoLinePopListFields, "RoleInfoPanel", "goLinePopList");

/// Shows which line of the map the hero is on, and drops down a list from which to choose another.
class RoleInfoLinePopList final : public Object {
public:
    RoleInfoLinePopList(const Ref<Node>& displayObject, int lineHeight);

    /// Digit by digit: 3 is "三线", 10 "一十线" and 12 "一二线".
    static std::string GetLineContent(int line);

    void UpdatePopList(int curLine, int maxLine);
    void SetActive(bool isActive) const { fields_->node()->setActive(isActive); }
    void Reset();

private:
    void constructed() override;
    void onBtnLineClick();
    void onSelectLineClick(int line);
    void onCloseHandlerClick() const { fields_->goSCLinePart->setActive(false); }
    void DynaScrollToPos(int line) const;

    Ref<RoleInfoLinePopListFields> fields_;
    Ref<LineBtnRender> pattern_;
    std::vector<Ref<LineBtnRender>> renders_;
    int lineHeight_;
    int curLine_ = 0;
    int maxLine_ = 0;
};

}  // namespace jade
