/*
 * Shows what fashion adds to the hero: a fight power number, a list of base attributes, and one or
 * two blocks for the suit steps. The widgets are bound to row objects once when the UI is ready,
 * and each opening fills them again from FashionDressLogic. Base attributes pass through a
 * dictionary that is used up while the rows are filled, so it must be collected anew before each
 * fill.
 */
#include "meta/fashion/fashion_dress_attribute_tip.h"

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "core/constants/property_utils.h"
#include "core/text/text.h"
#include "meta/fashion/fashion_dress_info.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/fashion/fashion_dress_strings.h"
#include "ui/controls/profile_image_num_render.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

using namespace FashionDressStrings;

constexpr auto TIP_TEXT = "[bdd6ea]{0}[-]";
// Runs in step with FASHION_DRESS_ATTRIBUTE_NAMES: setSuitAttribute takes the label and the column
// by the same index, so a change of order here must be made there too.
constexpr std::array SUIT_COLUMNS{PropertyUtils::PROPERTY_FIELD_LIFE,        PropertyUtils::PROPERTY_FIELD_ATK,
                                  PropertyUtils::PROPERTY_FIELD_DEF,         PropertyUtils::PROPERTY_FIELD_HIT,
                                  PropertyUtils::PROPERTY_FIELD_DODGE,       PropertyUtils::PROPERTY_FIELD_CRIT,
                                  PropertyUtils::PROPERTY_FIELD_CRITTENACITY};

// Keeps the order of the nodes, which decides the line that each attribute lands on.
std::vector<Ref<FashionDressAttributeRender>> rowsOf(const std::vector<Ref<Node>>& nodes) {
    std::vector<Ref<FashionDressAttributeRender>> rows;
    for (const Ref<Node>& node : nodes) rows.push_back(bindFields<FashionDressAttributeRender>(node));
    return rows;
}

}  // namespace

void FashionDressAttributeRender::SetAttribute(const std::string& name, int64_t value) {
    txtAttrName->setText(formatText(TIP_TEXT, name) + ":  ");
    txtBaseValue->setText(formatText(TIP_TEXT, value));
}

void FashionDressAttributeRender::Clear() {
    txtAttrName->setText("");
    txtBaseValue->setText("");
}

std::string FashionDressAttributeTip::getUIResource() {
    return DBUtils::HasUIRes("FashionDressAttributeTip_new") ? "FashionDressAttributeTip_new"
                                                             : PanelOf::getUIResource();
}

void FashionDressAttributeTip::onUIReady() {
    currentRows_ = rowsOf(fields->currentSuitAttributeRenders);
    nextRows_ = rowsOf(fields->nextSuitAttributeRenders);
    baseRows_ = rowsOf(fields->property->children());
    mFightPowerRender =
        make<ProfileImageNumRender>(fields->objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    fields->btnClose->onClick.connect(this, &FashionDressAttributeTip::Close);
    PointerListener::of(fields->closeHandler)->onClick.connect(this, &FashionDressAttributeTip::Close);
}

void FashionDressAttributeTip::onOpened() {
    closeWithTheDialogs();
    updateFashionDressAttribute();
}

void FashionDressAttributeTip::updateFashionDressAttribute() {
    FashionDressLogic& logic = *FashionDressLogic::instance;
    BaseAttribute& layer = *logic.dressAttribute;
    // Also drops names that the last fill found no row for.
    dictBaseAttributes.clear();
    mFightPowerRender->Update(layer.fightPower());
    layer.ForEach([this](int type, int64_t value) {
        const std::string name = PropertyUtils::property(type);
        // Keyed by the display name, since setBaseAttribute looks names up in display order. Zero
        // values and types without a name get no row.
        if (value != 0 && !name.empty()) dictBaseAttributes[name] = value;
    });
    setBaseAttribute(baseRows_);

    const std::map<int, Ref<Row>> suits = logic.getDressSuit();
    const Ref<Row> current = suits.contains(1) ? suits.at(1) : nullptr;
    const Ref<Row> next = suits.contains(2) ? suits.at(2) : nullptr;
    // Key 1 holds the suit reached and key 2 the next. Two blocks appear only for two different
    // rows; with one of them missing, or the same row under both keys, the single suit goes into
    // the first block and the second is hidden.
    if (current && next && current != next) {
        setSuitAttribute(current, currentRows_, *fields->txtCurrentSuitCount);
        setSuitAttribute(next, nextRows_, *fields->txtNextSuitCount);
        fields->nextAtr->setActive(true);
        return;
    }
    setSuitAttribute(current ? current : next, currentRows_, *fields->txtCurrentSuitCount);
    fields->nextAtr->setActive(false);
}

void FashionDressAttributeTip::setBaseAttribute(std::vector<Ref<FashionDressAttributeRender>>& rows) {
    // Taken before the loop, because each filled row erases its entry and shrinks the dictionary.
    const size_t collected = dictBaseAttributes.size();
    for (size_t r = 0; r < rows.size(); ++r) {
        rows[r]->Clear();
        if (r >= collected) continue;
        // Starting at r skips nothing: each earlier row took the first name still present, so the
        // names before r are used up or absent. With only names 1 and 3 collected, row 0 takes
        // name 1, row 1 passes over 1 and 2 and takes 3, and row 2 stays blank.
        for (size_t k = r; k < FASHION_DRESS_ATTRIBUTE_NAMES.size(); ++k) {
            const auto found = dictBaseAttributes.find(FASHION_DRESS_ATTRIBUTE_NAMES[k]);
            if (found == dictBaseAttributes.end() || found->second == 0) continue;
            rows[r]->SetAttribute(found->first, found->second);
            dictBaseAttributes.erase(found);
            break;
        }
    }
}

void FashionDressAttributeTip::setSuitAttribute(const Ref<Row>& suit,
                                                std::vector<Ref<FashionDressAttributeRender>>& rows, Label& count) {
    const int have = FashionDressLogic::instance->getDressCount();
    // The suit row's id doubles as the number of dresses it needs.
    const int need = MyJson::GetInt(suit, "id");
    // Having 3 of 5 gives red with 3 and 5; having 7 gives green with 5 and 5, as the shown count
    // is capped at the need.
    suitCount = formatText(DRESS_SUIT, have < need ? "FF0000" : "00FF00", std::min(have, need), need);
    count.setText(suitCount);
    for (size_t k = 0; k < rows.size() && k < SUIT_COLUMNS.size(); ++k)
        rows[k]->SetAttribute(FASHION_DRESS_ATTRIBUTE_NAMES[k], MyJson::GetInt(suit, SUIT_COLUMNS[k]));
}

}  // namespace jade
