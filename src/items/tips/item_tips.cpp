/*
 * Fills and runs the tip of an item: a card with its name, kind, level, price and description, and
 * a model beside it when the template's row asks for one. Opening puts the card out of sight and
 * calls Update, which finds the row, fills the card, starts a countdown for an item that expires
 * and sets a layout timer. When that timer fires, layOut fits the card to its text, which brings
 * it into view, then chooses its horizontal place and the preview. The delayed layout and the
 * buttons read item_ and itemData_, so these must match the record shown last.
 */
#include "items/tips/item_tips.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/mounts/ride_utils.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/sound/sound_mgr.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "growth/pets/pet_dialog.h"
#include "hud/previews/preview_model.h"
#include "items/equip/equip_string.h"
#include "items/logic/item_logic.h"
#include "items/model/item_positions.h"
#include "items/model/item_strings.h"
#include "items/model/item_utils.h"
#include "items/tips/equip_tips.h"
#include "items/tips/tip_card.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "scene/effects/effect.h"
#include "social/messages/message_utils.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/texture_widget.h"
#include "world/actors/gear/gear_rows.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int FUN_ID = 5390000;
// Limits of the body's height; text taller than the upper one has to be scrolled.
constexpr int MIN_CONTENT_HEIGHT = 335, MAX_CONTENT_HEIGHT = 595;
constexpr int SLOT_DEPTH = 30;
constexpr int COUNTDOWN_MS = 1000;
// The wait between filling the card and measuring its text in layOut.
constexpr int LAYOUT_DELAY_MS = 200;
/// The card's left edge: centred, or to the right of a preview.
constexpr float X_ALONE = -297, X_BESIDE_MODEL = 0;
constexpr auto TEXT_COLOR = "bdd6ea";

/// A template's "exhibition". The scripts show the kinds from the first up that are not named here.
enum Exhibition { WING = 10, MOUNT = 11, GOD_WEAPON = 12, PET = 13, EFFECT = 15, FASHION_DRESS = 16 };
// Rows with a lower "exhibition" get no model, and their card is centred.
constexpr int FIRST_EXHIBITION = WING;

constexpr float TIPS_MODEL_SCALE = 0.7f;
constexpr float PET_SCALE = 2.7f;
constexpr int WING_SKINS_A_STAGE = 100;
// Above the preview's spot, in the units of the model view
constexpr float WING_OFFSET = 1, GOD_WEAPON_OFFSET = -1, PET_OFFSET = -1, EFFECT_OFFSET = 1;
constexpr float FASHION_DRESS_OFFSET = -0.1f;
/// A pet's "heightui" counts hundredths.
constexpr float HEIGHT_UNIT = 0.01f;

// The most specific source wins: the item itself, then a row that came with the record, then the
// bare id, which may name a virtual item kept in a table of its own.
Ref<Row> rowOf(const RenderData& record) {
    if (record.info) return ItemUtils::GetItemData(record.info->itemTypeId());
    if (record.data) return record.data;
    return VirtualitemUtils::IsSpecialID(record.id) ? VirtualitemUtils::GetVirtualitemData(record.id)
                                                    : ItemUtils::GetItemData(record.id);
}

// The row's own scale is reduced for the tip: a "scaleui" of 1.5 gives 1.05.
float scaleOf(const Ref<Row>& row) {
    return MyJson::GetFloat(row, "scaleui") * TIPS_MODEL_SCALE;
}

void showMount(PreviewModel& preview, int typeID, const Ref<Node>& spot) {
    const Ref<Row> row = RideUtils::GetRideTypeData(typeID);
    preview.showMount(typeID, spot, {.scale = scaleOf(row), .rotation = MyJson::GetFloat(row, "rotationui")});
    const Ref<Entity> mount = preview.entity();
    if (!mount) return;
    // The callback takes a plain pointer, since a Ref stored in the mount's own listener would
    // make the mount hold itself.
    const auto idle = [model = mount.get()] { model->PlayAction(AnimationType::IDLE); };
    // A mount whose animations are not ready yet starts idling on the event instead of at once.
    mount->isReady() ? idle() : void(mount->AddListener(EntityEvent::ANIMATION_READY, {mount, idle}));
    if (const std::string sound = MyJson::GetString(row, "sound"); !sound.empty()) SoundMgr::instance->Play(sound);
}

void showPet(PreviewModel& preview, int typeID, const Ref<Node>& spot) {
    const Ref<Row> row = PetUtils::GetPetTypeData(typeID);
    // A "heightui" of 50 gives 0.5 - 1 = -0.5, so the pet stands half a unit below the spot.
    const float lift = MyJson::GetFloat(row, "heightui") * HEIGHT_UNIT + PET_OFFSET;
    preview.showPet(typeID, spot, {scaleOf(row) * PET_SCALE, lift});
    // The pet tab moves the camera while it is open, and converts by its own rule.
    if (const Ref<Entity> pet = preview.entity(); pet && PetDialog::opened()) {
        // This replaces the position that showPet has just set, so the lift has to be added again.
        pet->setPosition(PetDialog::GetCamera3DPositionNew(pet->position(), spot->position()) + Vec3(0, lift, 0));
    }
}

// Dresses a new model with the hero's profession and sex, so the preview shows the dress as the
// hero would wear it. An id without a row shows nothing.
void showFashionDress(PreviewModel& preview, int dressID, const Ref<Node>& spot) {
    const Ref<Row> row = FashionDressUtils::GetData(dressID);
    if (!row) return;
    const Ref<RolePlayer> model = RolePlayer::Request();
    model->profession = GameMain::playerInfo->profession;
    model->sex = GameMain::playerInfo->sex;
    model->suit = MyJson::GetString(row, "rid");
    model->fashionDressTypeID = MyJson::GetString(row, "id");
    preview.show(model, spot, {Profession::MODEL_SCALE(model->profession), FASHION_DRESS_OFFSET});
}

}  // namespace

// The card of this tip. Show only fills in texts and buttons; fitText must follow to size the card
// and bring it into view.
class ItemTipsCard final : public TipCard {
public:
    Field<Button> btnUse{this, "btnUse"};
    Field<Label> txtLimiteTime{this, "txtLimiteTime"};

    void show(const RenderData& record, const Ref<Row>& row) {
        showSlot(record, SLOT_DEPTH);
        showName(row);
        showKindOf(row);
        showProfession(MyJson::GetUInt(row, "profmask"), false);
        showLevelOf(row);
        showSellingPrice(row);
        const std::string description = ItemUtils::forReview(MyJson::GetString(row, "desc"));
        txtDesc->setText(
            formatText(SystemStrings::COLOR_STRING_MODEL, TEXT_COLOR, MessageUtils::FormatString(description)));

        // Either the use flag or a "linktype" in the row makes an item usable.
        const bool isUsable = (MyJson::GetUInt(row, "flag") & ItemInfo::ITEMTYPEFLAG_USE_ABLE) ||
                              !MyJson::GetString(row, "linktype").empty();
        // A stored item is used from the bag only: the server takes no use of one in the storage.
        const bool isStored = record.info && record.info->position == ItemPositions::ITEMPOSITION_STORAGE;
        // A record marked as tips only gets neither button, whatever the item allows.
        btnDrop->node()->setActive(!record.isOnlyTips);
        btnUse->node()->setActive(!record.isOnlyTips && isUsable && !isStored);
    }
    // Adds the mark to the name already shown, so a second call without a new show would add it
    // twice; onTimeUpdate stops the countdown before calling this.
    void showExpired() const {
        txtLimiteTime->setText(ItemStrings::ITEM_TIPS_DISABLE_LIMIT_TIME);
        txtName->setText(formatText(SystemStrings::COMBIN_MODEL, txtName->text(), ItemStrings::ITEM_TIPS_NAME_DISABLE));
    }
    // A text 200 high still gets a body of 335, and one 700 high gets 595 and scrolls.
    void fitText() { place(std::clamp(txtDesc->height(), MIN_CONTENT_HEIGHT, MAX_CONTENT_HEIGHT)); }

private:
    void showKindOf(const Ref<Row>& row) const {
        const uint32_t slot = MyJson::GetUInt(row, "equipposition");
        const uint32_t sort = MyJson::GetUInt(row, "sort");
        // Slot 0 means that the item is not worn, so its sort names the kind; a sort beyond the
        // table gives an empty kind rather than a read past its end.
        if (slot == 0) {
            showKind(sort < ItemStrings::ITEM_SORT_STRINGS.size() ? ItemStrings::ITEM_SORT_STRINGS[sort] : "");
        } else {
            showKind(EquipString::positionName(slot));
        }
    }
    void showLevelOf(const Ref<Row>& row) const {
        const int level = MyJson::GetInt(row, "reqlevel");
        // Levels below 1 stand for no requirement and get a fixed text in white.
        if (level >= 1) return showLevel(level);
        txtLevel->setText(formatText(ItemStrings::ITEM_TIPS_REQLEVEL, "ffffff", ItemStrings::ITEM_TIPS_NO_REQ));
    }

    Field<Label> txtDesc{this, "txtDesc"};
};

struct ItemTipsFields : Fields {
    Field<Node> lockScene{this, "lockScene"};
    Field<ItemTipsCard> card{this, "card"};
    Field<Node> modelPanel{this, "modelPanel"};
    Field<Node> modelPos{this, "modelPos"};
    Field<TextureWidget> ModelBG{this, "ModelBG"};
};
JADE_FIELDS(ItemTipsFields, "ItemTips");

// Defined here, like the destructor, because the header only declares PreviewModel and unique_ptr
// needs the full type to delete it.
ItemTips::ItemTips() : preview_(std::make_unique<PreviewModel>()) {}

ItemTips::~ItemTips() = default;

void ItemTips::CloseWithEquipTips() {
    DialogUtils::ClosePanel(EquipTips::existing());
    DialogUtils::ClosePanel(existing());
}

void ItemTips::CloseWithEquipTipsOf(const Node& window) {
    // The handle does not keep the slot alive; once the slot is gone, nothing is closed.
    const Ref<Node> slot = opener.lock();
    if (slot && slot->isInside(&window)) CloseWithEquipTips();
}

void ItemTips::init() {
    originalFunID = FUN_ID;
    parentLayer = GAME_UILAYER::GameMessageUI;
    coversModels = preview_->isCoverUI = true;
}

void ItemTips::onUIReady() {
    fields_ = bindFields<ItemTipsFields>(displayObject);
    PointerListener::of(fields_->lockScene)->onClick.connect(this, &ItemTips::Close);
    fields_->card->btnClose->onClick.connect(this, &ItemTips::Close);
    fields_->card->btnDrop->onClick.connect(this, &ItemTips::onClickDrop);
    fields_->card->btnUse->onClick.connect(this, &ItemTips::onClickUse);
}

void ItemTips::onOpened() {
    // Must come before Update: the card stays out of sight until layOut places it, so it is not
    // seen with the height and place of the item before.
    fields_->card->putAway();
    listenWhileOpen(CommonEvent::DIALOG_ONE_OPENED, [this] { Close(); });
    closeWithTheDialogs();
    Update(data.as<RenderData>());
}

void ItemTips::onClosed() {
    preview_->release();
    fields_->card->clear();
    item_.reset();
}

// Also runs on a tip that is already open. Until the layout timer fires, the card then keeps its
// old place and height, and the old model stays beside it.
void ItemTips::Update(const RenderData& record) {
    item_ = record.info;
    itemData_ = rowOf(record);
    fields_->card->show(record, itemData_);

    limiteTime_ = item_ ? item_->time : 0;
    // Stops the countdown of the item before, which would otherwise go on ticking for an item
    // without a time limit.
    limiteTimer_.clear();
    fields_->card->txtLimiteTime->node()->setActive(limiteTime_ != 0);
    if (limiteTime_ != 0) {
        // Started before the first onTimeUpdate, because that call clears the timer when the item
        // has already expired. The other way round, the interval would keep running and mark the
        // name again every second.
        limiteTimer_.setInterval(whileOpen(&ItemTips::onTimeUpdate), COUNTDOWN_MS);
        onTimeUpdate();
    }
    setPositionTimer_.setTimeout(whileOpen(&ItemTips::layOut), LAYOUT_DELAY_MS);
    data = toValue(record);
}

void ItemTips::onTimeUpdate() {
    // The expiry is in UTC, so the zone is added to compare it with the server's clock. The sum is
    // a double because an unsigned difference could not go below zero, which is how expiry is
    // recognised.
    const double left =
        static_cast<double>(limiteTime_) + GameMain::timerMgr->serverZone() - GameMain::timerMgr->serverTime();
    if (left < 0) {
        limiteTimer_.clear();
        return fields_->card->showExpired();
    }
    // With 3,725,000 ms left this is 3725 seconds, shown as 01, 02 and 05. Hours are not cut at a
    // day, so 100 hours show as 100.
    const int64_t seconds = static_cast<int64_t>(left) / 1000;
    const auto twoDigits = [](int64_t number) { return fmt::format("{:02}", number); };
    fields_->card->txtLimiteTime->setText(formatText(ItemStrings::ITEM_TIPS_LIMIT_TIME, twoDigits(seconds / 3600),
                                                     twoDigits(seconds / 60 % 60), twoDigits(seconds % 60)));
}

// Sets the height and vertical place first; showItemModel then changes only the horizontal one.
void ItemTips::layOut() {
    fields_->card->fitText();
    showItemModel();
}

void ItemTips::showItemModel() {
    showTexture(*fields_->ModelBG, ItemStrings::ModelBG, TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
    const int exhibition = MyJson::GetInt(itemData_, "exhibition");
    const bool hasModel = exhibition >= FIRST_EXHIBITION;
    fields_->card->moveTo(hasModel ? X_BESIDE_MODEL : X_ALONE);
    fields_->modelPanel->setActive(hasModel);
    // Gives up the earlier model even when the new item has none.
    preview_->release();
    // A "rid3d" that is not a number becomes 0.
    if (hasModel) showPreview(exhibition, tryParseNumber(MyJson::GetString(itemData_, "rid3d")).value_or(0));
}

void ItemTips::showPreview(int exhibition, int target) {
    const Ref<Node>& spot = fields_->modelPos;
    switch (exhibition) {
        case WING: {
            // The row names a stage, while the wing table is keyed by skin: stage 3 becomes skin
            // 300.
            const int skin = target * WING_SKINS_A_STAGE;
            return preview_->showWing(skin, spot, {scaleOf(WingUtils::GetWingUnrealData(skin)), WING_OFFSET});
        }
        case MOUNT: return showMount(*preview_, target, spot);
        case GOD_WEAPON:
            return preview_->showGodWeapon(target, spot,
                                           {scaleOf(GodWeaponUtils::GetGodWeaponData(target)), GOD_WEAPON_OFFSET});
        case PET: return showPet(*preview_, target, spot);
        case EFFECT:
            // Effects are requested by the name in the "effect" column; the numeric target is not
            // used.
            return preview_->show(Effect::Request(MyJson::GetString(itemData_, "effect")), spot, {1, EFFECT_OFFSET});
        case FASHION_DRESS: return showFashionDress(*preview_, target, spot);
        // Kinds from 10 up without a case here, such as 14 or 17, go to the script hook.
        default: luaShowModel_(exhibition, target);
    }
}

void ItemTips::onClickDrop() {
    // Asked before Close, because onClosed resets item_; the question keeps its own reference.
    fields_->card->askToDrop(item_);
    Close();
}

// The local reference keeps the item alive through UseItem even if the tip closes meanwhile and
// resets item_. Without an item, the button only closes the tip.
void ItemTips::onClickUse() {
    // The use may open a dialog, which closes this tip.
    if (const Ref<ItemInfo> item = item_) ItemLogic::instance->UseItem(item, GameMain::playerInfo->id);
    Close();
}

}  // namespace jade
