/*
 * Fills and wires the widgets that the pill tips have in common; it keeps no state, so everything
 * comes from the Counts, Gains and Limit values passed in. connectButtons belongs to the time when
 * the widgets are ready. After that, fill writes the whole tip except the limit rows, which
 * fillLimits adds for tips that have them. fillHeld is the last step of fill and is also called
 * alone when the bag changes. usePill is the default action of the use button.
 */
#include "growth/pills/medicine_tip_fields.h"
#include "assets/data/my_json.h"

#include "core/constants/system_strings.h"
#include "core/d.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/mounts/ride_strings.h"
#include "growth/pills/pill_strings.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "social/messages/message_logic.h"
#include "widgets/input/pointer_listener.h"

namespace jade::MedicineTipFill {
namespace {

/// The seven attributes of the percentage tips, in the order of their labels; the god tips have the first three.
constexpr std::array PERCENT_ATTRS{"atkAttr",   "defAttr",  "lifeAttr",     "hitAttr",
                                   "dodgeAttr", "critAttr", "critienalAttr"};

Ref<Label> valueOf(const Ref<Node>& group, const char* attr) {
    return group->at<Label>(std::string(attr) + "/txtValue");
}

// Writes the gain of `times` pills: the total passes the number used, the line for a single pill
// passes 1. A percent gain goes to all seven attributes alike, so 5 percent times 3 writes 15
// seven times.
void fillGains(const Ref<Node>& group, const Gains& gains, int times) {
    if (gains.isPercent()) {
        for (const char* attr : PERCENT_ATTRS) {
            valueOf(group, attr)->setText(formatText(PillStrings::STR_PERCENT_GAIN, gains.percent * times));
        }
        return;
    }
    // The order must match the first three names of PERCENT_ATTRS, as the same index picks the
    // value and its label.
    const std::array<int, 3> values{gains.atk, gains.def, gains.life};
    for (size_t i = 0; i < values.size(); ++i) {
        // Widened to 64 bits before multiplying, so that a large gain times many pills can't
        // overflow an int.
        valueOf(group, PERCENT_ATTRS[i])->setText(formatText(PillStrings::STR_FLAT_GAIN, int64_t{values[i]} * times));
    }
}

}  // namespace

void connectButtons(MedicineTipFields& fields, CoreUI& tip, Action onUse) {
    // Close is virtual, so this runs the tip's own override, which also resets its options.
    const auto close = [&tip] { tip.Close(); };
    PointerListener::of(fields.btnClose)->onClick.connect(&tip, close);
    for (Node* catcher : {fields.closeHandler.get(), fields.lockScene.get()}) {
        // Both catchers are optional widgets, and one that the layout lacks is skipped.
        if (catcher) PointerListener::of(Ref<Node>(catcher))->onClick.connect(&tip, close);
    }
    fields.btnItemUse->onClick.connect(&tip, [onUse = std::move(onUse)] { onUse(); });
}

void fill(MedicineTipFields& fields, const Counts& counts, const Gains& gains, bool coloured) {
    const Ref<Row> item = ItemUtils::GetItemData(counts.itemTypeId);
    const std::string name = MyJson::GetString(item, "name");
    const uint32_t color = MyJson::GetUInt(item, "color");
    fields.txtPillName->setText(coloured ? formatText(PillStrings::STR_NAME_IN_COLOR, ItemUtils::colorCode(color), name)
                                         : name);
    ItemUtils::SetTipsItemBg(fields.itemBg, static_cast<int>(color));

    ItemRender& slot = *fields.itemRender->itemRender;
    slot.data.id = counts.itemTypeId;
    // The slot shows the pill's type, not one of the bag: the tip's own button uses it.
    slot.data.isOnlyTips = true;
    // The info is created once and reused at later fills, which is why the next line sets the type
    // again: the same tip may now show another pill. Update comes last, when the slot's data is
    // complete.
    if (!slot.data.info) slot.data.info = ItemInfo::FromTypeID(counts.itemTypeId);
    slot.data.info->setItemTypeId(counts.itemTypeId);
    slot.Update();

    fields.txtPillUseCount->setText(
        formatText(RideStrings::STR_PILL_USE_COUNT, counts.hasUseCount, counts.maxUseCount));
    fillGains(fields.addAttrs, gains, counts.hasUseCount);
    fields.txtEachPillUseTitle->setText(formatText(RideStrings::STR_EACH_PILL_USE_TITLE, name));
    fillGains(fields.eachAddAttrs, gains, 1);
    fillHeld(fields, counts);
}

void fillHeld(MedicineTipFields& fields, const Counts& counts) {
    // Another player's bag is not shown, so the label is emptied and hidden. The other path has to
    // switch it on again, since the same tip may next open for the hero.
    if (counts.isOtherPlayer) {
        fields.txtPillInPackCount->setText("");
        fields.txtPillInPackCount->node()->setActive(false);
        return;
    }
    const std::string name = MyJson::GetString(ItemUtils::GetItemData(counts.itemTypeId), "name");
    const uint32_t held = ItemLogic::instance->CheckItemCountInPackage(counts.itemTypeId);
    fields.txtPillInPackCount->setText(formatText(RideStrings::STR_PILL_IN_PACK_COUNT, name, held));
    fields.txtPillInPackCount->node()->setActive(true);
}

void fillLimits(MedicineTipFields& fields, const std::string& systemName, const char* rowFormat, int first,
                std::span<const Limit> limits, int shownRows) {
    // Tips without limit rows lack these optional widgets, and nothing is written for them.
    if (!fields.pillRelation || !fields.txtPillRelationTitle) return;
    fields.txtPillRelationTitle->setText(formatText(RideStrings::STR_PILL_RELATION_TITLE, systemName));
    // Row i is the node numbered first + i. With first 6, eight rows and seven limits, i = 0 to 6
    // fill txtLevel6 to txtLevel12, and i = 7 hides txtLevel13.
    for (int i = 0; i < shownRows; ++i) {
        const Ref<Node> row = fields.pillRelation->findDescendant("txtLevel" + std::to_string(first + i));
        if (!row) continue;
        const bool has = i < std::ssize(limits);
        // Set in both directions, because a row hidden for one system may be needed when the tip
        // next shows another with more limits.
        row->setActive(has);
        if (has) row->get<Label>()->setText(formatText(rowFormat, systemName, limits[i].stage, limits[i].pills));
    }
}

void usePill(const Counts& counts, bool checksMaximum) {
    // Equal counts refuse the pill, 0 of 0 included, and this comes before the look into the bag:
    // at the limit that message appears even if no pill is held.
    if (checksMaximum && counts.hasUseCount == counts.maxUseCount) {
        return MessageLogic::ShowErrorMessage(PillStrings::STR_NO_MORE_PILLS);
    }
    const Ref<ItemInfo> pill = ItemLogic::instance->GetItemByType(static_cast<uint32_t>(counts.itemTypeId));
    // With no such pill in the bag, the message names it in its quality's colour, taken from the
    // item table as there is no item to ask.
    if (!pill) {
        const Ref<Row> item = ItemUtils::GetItemData(counts.itemTypeId);
        const std::string coloured =
            formatText(SystemStrings::COLOR_STRING_MODEL, ItemUtils::colorCode(MyJson::GetUInt(item, "color")),
                       MyJson::GetString(item, "name"));
        return MessageLogic::ShowErrorMessage(formatText(SystemStrings::ITEM_NOT_ENOUGH, coloured));
    }
    // Counts is not changed here; the open tips refresh their held line when ITEM_COUNT_CHANGE
    // arrives.
    ItemLogic::instance->UseItem(pill, GameMain::heroId(), 1);
}

}  // namespace jade::MedicineTipFill
