/*
 * Shows the guild's records as lines of text under three tabs. Choosing a tab or turning a page
 * hides the lines and sends a query through XianmengLogic. The answer is drawn when UpdateList is
 * called: it sorts the stored list of the current kind, formats it with the static line functions
 * and fills the rows. The tab is read again at that moment, so the drawing follows the toggles and
 * not the query that was sent.
 */
#include "social/guild/xianmeng_record_panel.h"

#include <algorithm>
#include <cmath>

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "core/time/date_time.h"
#include "core/time/time_utils.h"
#include "items/model/item_utils.h"
#include "social/guild/xianmeng_const.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_strings.h"
#include "social/guild/xianmeng_utils.h"
#include "ui/controls/tabbar.h"
#include "widgets/label.h"

namespace jade {

using R = XianmengRecordInfomation;
using XianmengString::postName;
using XianmengString::XIANMENG_RECORD;

namespace {

/// The line of each kind of record in XIANMENG_RECORD.
enum Line : size_t {
    // The values are positions in the text table, so they must move with it. The jump from 4 to 7
    // passes over two entries that have no name here.
    JOIN = 0,
    LEAVE = 1,
    KICKED = 2,
    POST = 3,
    IMPEACH = 4,
    SUPPLIES = 7,
    COPPER = 8,
    INGOTS = 9,
    GOD_ANIMAL = 10,
    NOTICE = 11,
    EQUIPMENT = 12,
    SCORE = 13,
    BOUND_INGOTS = 14,
    EXPERIENCE = 15,
};
/// A page travels as its number in the thousands and its lines in the units.
constexpr int64_t PAGE_FACTOR = 1000;

std::string shown(std::string_view name) {
    return XianmengUtils::shownText(name);
}

}  // namespace

// The time is a number whose decimal digits are year, month, day, hour and minute, two each.
// Padding to ten restores a leading zero lost in the number: 901011230 becomes 0901011230, the
// first of January of year 09 at 12:30. Digits that make no date give an empty string, and the
// line goes on without one.
std::string XianmengRecordPanel::dateOf(uint32_t time) {
    // The server's digits, which a broken record may not make.
    const std::optional<DateTime> date = DateTime::tryParse(zeroPadded(time, 10), TimeUtils::FORMAT_YYMMDDHHmm);
    return date ? date->format(SystemStrings::SYS_DATE_FORMAT_YYYYMMDDHHMMSS) : std::string();
}

std::string XianmengRecordPanel::fightLine(const XianmengFightRecord& record, const std::string& now) {
    return formatText(XIANMENG_RECORD[SCORE], now, shown(record.name), record.score);
}

// Formats by event type; an unknown type gives an empty string. The target is the member the event
// is about, and the source, where used, is the one who acted.
std::string XianmengRecordPanel::memberLine(const XianmengMemberRecord& record) {
    const std::string date = dateOf(record.time), target = shown(record.targetName);
    switch (record.type) {
        case R::EVENT_TYPE_JOININ: return formatText(XIANMENG_RECORD[JOIN], date, target);
        case R::EVENT_TYPE_LEAVE: return formatText(XIANMENG_RECORD[LEAVE], date, target);
        case R::EVENT_TYPE_KICKOUT:
            return formatText(XIANMENG_RECORD[KICKED], date, shown(record.sourceName), postName(record.targetPost),
                              target);
        case R::EVENT_TYPE_CHANGEPOST:
            return formatText(XIANMENG_RECORD[POST], date, target, postName(record.sourcePost),
                              shown(record.sourceName), postName(record.targetPost));
        case R::EVENT_TYPE_IMPEACH_BOSS: return formatText(XIANMENG_RECORD[IMPEACH], date, target);
        case R::EVENT_TYPE_GODANIMAL_UPLEV:
        case R::EVENT_TYPE_GODANIMAL_KIMLEV:
        case R::EVENT_TYPE_GODANIMAL_WOODLEV:
        case R::EVENT_TYPE_GODANIMAL_WATERLEV:
        case R::EVENT_TYPE_GODANIMAL_FIRELEV:
        case R::EVENT_TYPE_GODANIMAL_EARTHLEV: {
            std::string what(XianmengString::XIANMENG_TOTEM_TYPE[0]);
            if (record.type != R::EVENT_TYPE_GODANIMAL_UPLEV) {
                // The distance from EVENT_TYPE_GODANIMAL_UPLEV is the index of the element's name,
                // added after entry 0. The element events must therefore follow that constant in
                // the order of the table: the one 2 above it takes entry 2.
                what += XianmengString::XIANMENG_TOTEM_TYPE[record.type - R::EVENT_TYPE_GODANIMAL_UPLEV];
            }
            return formatText(XIANMENG_RECORD[GOD_ANIMAL], date, postName(record.targetPost), target, what, record.exp);
        }
        case R::EVENT_TYPE_CHANGE_NOTICE:
            return formatText(XIANMENG_RECORD[NOTICE], date, postName(record.targetPost), target);
        case R::EVENT_TYPE_GAIN_EQUIP: {
            // For this event exp carries an item type, not experience.
            const Ref<Row> item = ItemUtils::GetItemData(record.exp);
            if (!item) return {};
            // Clamped to the last colour: with six entries, a colour of 9 uses index 5.
            const size_t colour =
                std::min<size_t>(MyJson::GetUInt(item, "color"), SystemConst::SYSTEM_COLOR_STRING.size() - 1);
            return formatText(XIANMENG_RECORD[EQUIPMENT], date, target, SystemConst::SYSTEM_COLOR_STRING[colour],
                              MyJson::GetString(item, "name"));
        }
        default: return {};
    }
}

std::string XianmengRecordPanel::donateLine(const XianmengDonateRecord& record) {
    const std::string date = dateOf(record.time), name = shown(record.name);
    switch (record.type) {
        case R::GANGDONATE_EVENT_SUPPLIES:
            return formatText(XIANMENG_RECORD[SUPPLIES], date, name, record.supplies, record.con);
        case R::GANGDONATE_EVENT_MONEY:
            // One event covers three currencies, and the first amount that isn't zero picks the
            // line. The figure shown is the fixed donation constant, not the amount in the record.
            if (record.money != 0) {
                return formatText(XIANMENG_RECORD[COPPER], date, name, XianmengConst::DONATE_MONEY_COUNT, record.con);
            }
            if (record.emoney != 0) {
                return formatText(XIANMENG_RECORD[INGOTS], date, name, XianmengConst::DONATE_EMONEY_COUNT, record.con);
            }
            if (record.emoney2 != 0) {
                return formatText(XIANMENG_RECORD[BOUND_INGOTS], date, name, XianmengConst::DONATE_EMONEY2_COUNT,
                                  record.con);
            }
            return {};
        case R::GANGDONATE_EVENT_EXP:
            return formatText(XIANMENG_RECORD[EXPERIENCE], date, name, record.exp, record.con);
        default: return {};
    }
}

std::string XianmengRecordPanel::getUIResource() {
    // The newer layout is used only where the UI resource table has it.
    return DBUtils::HasUIRes("xianmengRecordPanel_new") ? "xianmengRecordPanel_new" : "xianmengRecordPanel";
}

void XianmengRecordPanel::onUIReady() {
    recordTypeTab = make<Tabbar>(std::vector<Ref<Toggle>>{fields->checkBoxFightRecord, fields->checkBoxSetMemberRecord,
                                                          fields->checkBoxDonateRecord},
                                 0);
    hideLines();
    fields->pageTurnRender->onClickPrevHandler = {this, [this] { onPageChange(); }};
    fields->pageTurnRender->onClickNextHandler = {this, [this] { onPageChange(); }};
    recordTypeTab->selectHandler = {this, [this] { onSelectRecordType(); }};
}

void XianmengRecordPanel::onOpened() {
    // One page of one until an answer brings the real count.
    fields->pageTurnRender->SetPageInfo(1, 1);
    hideLines();
    recordTypeTab->SetSelectedItem(recordTypeTab->selectedItem);
    // Called outright, so that opening sends a query even when the selected tab has not changed.
    onSelectRecordType();
}

void XianmengRecordPanel::onSelectRecordType() {
    fields->pageTurnRender->setCurrentPage(1);
    onPageChange();
}

int XianmengRecordPanel::currentKind() const {
    if (fields->checkBoxFightRecord->value()) return R::XIANMENG_RECORD_TYPE_ONE;
    if (fields->checkBoxSetMemberRecord->value()) return R::XIANMENG_RECORD_TYPE_TWO;
    if (fields->checkBoxDonateRecord->value()) return R::XIANMENG_RECORD_TYPE_THREE;
    // With no box checked, the fight records are the default.
    return R::XIANMENG_RECORD_TYPE_ONE;
}

void XianmengRecordPanel::onPageChange() {
    hideLines();
    // Page and line count share one number: page 3 is sent as 3 * 1000 + 9 = 3009. The line count
    // must stay below PAGE_FACTOR, or it would run into the page.
    XianmengLogic::instance->onQueryXianmengRecord(currentKind(),
                                                   fields->pageTurnRender->currentPage() * PAGE_FACTOR + MAXITEMRENDER);
}

void XianmengRecordPanel::hideLines() {
    for (const Ref<Node>& line : fields->list->node()->children()) line->setActive(false);
}

// Gives an existing row or clones the first one, so the table needs at least one child. UpdateList
// asks for rows in rising order, so a call adds one clone at most.
Ref<Label> XianmengRecordPanel::lineAt(size_t index) {
    const Ref<Node> table = fields->list->node();
    if (index < table->children().size()) return table->children()[index]->get<Label>();
    const Ref<Node> copy = table->children().front()->clone(table);
    copy->setLocalScale(Vec3(1));
    return copy->get<Label>();
}

void XianmengRecordPanel::UpdateList() {
    // An answer may come before the panel has its fields.
    if (!fields) return;
    // A reference to the shared records: the sorts below reorder the lists held by XianmengLogic
    // itself.
    R& records = XianmengLogic::instance->xianmengRecord;
    std::vector<std::string> lines;
    switch (currentKind()) {
        case R::XIANMENG_RECORD_TYPE_ONE: {
            auto& list = records.xianmengFightRecordList;
            // Lowest score first; the stable sort keeps equal scores in the order they had.
            std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return a.score < b.score; });
            const std::string now = DateTime::now().format(SystemStrings::SYS_DATE_FORMAT_YYYYMMDDHHMMSS);
            for (const XianmengFightRecord& record : list) {
                // Members without a score are left out, so a page may show fewer than nine lines.
                if (record.score != 0) lines.push_back(fightLine(record, now));
            }
            break;
        }
        case R::XIANMENG_RECORD_TYPE_TWO: {
            auto& list = records.xianmengMemberRecordList;
            std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return a.time < b.time; });
            for (const XianmengMemberRecord& record : list) lines.push_back(memberLine(record));
            break;
        }
        default: {
            auto& list = records.xianmengDonateRecordList;
            std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return a.time < b.time; });
            for (const XianmengDonateRecord& record : list) lines.push_back(donateLine(record));
            break;
        }
    }
    // Rounded up from the total: 19 records make 3 pages, where whole division would give 2. No
    // records still give 1 page.
    const int pages =
        std::max(1, static_cast<int>(std::ceil(records.recordnumber / static_cast<double>(MAXITEMRENDER))));
    fields->pageTurnRender->SetPageInfo(fields->pageTurnRender->currentPage(), pages);
    hideLines();
    // Caps the drawing at nine rows, whatever the stored list holds.
    for (size_t i = 0; i < lines.size() && i < MAXITEMRENDER; ++i) {
        const Ref<Label> line = lineAt(i);
        line->setText(lines[i]);
        line->node()->setActive(true);
        AddUISprites(line->node());
    }
    fields->list->Reposition();
}

}  // namespace jade
