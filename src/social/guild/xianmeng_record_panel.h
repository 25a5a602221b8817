#pragma once

#include "ui/controls/page_turn_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/table.h"
#include "widgets/controls/toggle.h"

namespace jade {

class Tabbar;
struct XianmengDonateRecord;
struct XianmengFightRecord;
struct XianmengMemberRecord;

struct XianmengRecordPanelFields : Fields {
    Field<Table> list{this, "list"};
    Field<PageTurnRender> pageTurnRender{this, "pageTurn"};
    Field<Toggle> checkBoxFightRecord{this, "checkBoxFightRecord"};
    Field<Toggle> checkBoxSetMemberRecord{this, "checkBoxSetMemberRecord"};
    Field<Toggle> checkBoxDonateRecord{this, "checkBoxDonateRecord"};
};
JADE_FIELDS(XianmengRecordPanelFields, "xianmengRecordPanel");

/// The guild's records of one kind, nine lines a page, asked page by page.
class XianmengRecordPanel final : public PanelOf<XianmengRecordPanelFields> {
public:
    static constexpr int MAXITEMRENDER = 9;

    void UpdateList();
    void onPageChange();
    void onSelectRecordType();

    /// The lines, as they show. The fight records carry no time: they show `now`.
    static std::string fightLine(const XianmengFightRecord& record, const std::string& now);
    static std::string memberLine(const XianmengMemberRecord& record);
    static std::string donateLine(const XianmengDonateRecord& record);
    static std::string dateOf(uint32_t time);

private:
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    int currentKind() const;
    void hideLines();
    Ref<Label> lineAt(size_t index);

    Ref<Tabbar> recordTypeTab;
};

}  // namespace jade
