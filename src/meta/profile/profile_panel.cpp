/*
 * Runs the profile page for the hero or for another player. The hero's lines and attributes are
 * read from local state on opening, while another player's wait for answers: opening clears the
 * stored record and sends two requests, and the record that arrives feeds the labels, the model
 * and the package part. At most one model is held, and it is given up when a button opens another
 * part. The button strip has its own flow, from a drag or a dot to turnTo, where the page number
 * changes. Two small tips at the end show fixed text and the world level bonus.
 */
#include "meta/profile/profile_panel.h"

#include <cmath>

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/sound/sound_mgr.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/profile/profile_detail_property_tip.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_package_panel.h"
#include "meta/profile/profile_parts.h"
#include "meta/profile/profile_strings.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_records.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/texture_widget.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/hero/player_logic.h"

namespace jade {
namespace {

using namespace ProfileStrings;

constexpr Vec2 PAGE_POSITION{180, -90};
/// A drag shorter than this keeps the page.
constexpr float MIN_PAGE_DRAG = 10;
constexpr float SPRING_STRENGTH = 8;
constexpr uint32_t HUNDRED_MILLION = 100'000'000;
constexpr auto ICON_FORMAT = "profilePanel/{0}";
constexpr auto LEVEL_FORMAT = "Lv.{0}";
/// The wing skins of the records are wing ids; their models go by skin type.
constexpr uint32_t WING_SKIN_UNIT = 100;
constexpr const char* VOICES[] = {"profiledialog_zhanshi", "profiledialog_gongshou", "profiledialog_luoli",
                                  "profiledialog_fashi"};

// Covers an empty name, such as that of a hero without a spouse or a guild.
std::string orNobody(const std::string& text) {
    return text.empty() ? std::string(PROFILE_PANEL_STRINGS[NOBODY]) : text;
}

std::string line(size_t entry, const std::string& value) {
    return formatText(PROFILE_PANEL_STRINGS[entry], value);
}

std::string amount(uint64_t value) {
    return StringsCommonUtils::DigitToReferedMeasurement(static_cast<double>(value), HUNDRED_MILLION, 1);
}

}  // namespace

void ProfilePanel::onUIReady() {
    // Only the first two children become page dots and further ones are ignored, so pageTogs can
    // be indexed by page number.
    for (const Ref<Node>& child : fields->pageNumTogs->children()) {
        if (pageTogs.size() < PAGE_COUNT) pageTogs.push_back(child->get<Toggle>());
    }
    pageNumTabbar = make<Tabbar>(pageTogs);
    // Selected before the handler is attached, so choosing the first dot does not reach
    // onPageTogSelected.
    pageNumTabbar->SetSelectedIndex(0);
    pageNumTabbar->selectHandler = {this, &ProfilePanel::onPageTogSelected};
    fields->btnExplain->onClick.connect(this, &ProfilePanel::onBtnExplainClick);
    fields->btnWorld->onClick.connect(this, &ProfilePanel::onBtnWorldClick);
    fields->btnMore->onClick.connect(this, &ProfilePanel::onBtnMorePropClick);
    fields->scOtherSystems->onDragStarted.connect(this, &ProfilePanel::onDragStarted);
    fields->scOtherSystems->onDragFinished.connect(this, &ProfilePanel::onScrollEnded);
    initListener();
}

void ProfilePanel::initListener() {
    for (const Ref<Node>& page : std::array<Ref<Node>, 2>{fields->traPage1, fields->traPage2}) {
        for (const Ref<Node>& button : page->children()) {
            // The node's name is the function id of the part it opens: a button named 12 opens
            // panel 12 and takes the icon profilePanel/12. A name that is no number gives 0, which
            // is not listed and which the click handler ignores.
            const int id = tryParseNumber(button->name()).value_or(0);
            // The list is static and shared by all page instances, so a second page with the same
            // buttons adds nothing to it.
            if (id != 0 && std::ranges::count(systemPanelFunIDs, id) == 0) systemPanelFunIDs.push_back(id);
            PointerListener::of(button)->onClick.connect(this, [this, button] { onBtnOtherSystemClick(button); });
            if (const Ref<Node> icon = button->find("icon")) {
                showTexture(*icon->get<TextureWidget>(), formatText(ICON_FORMAT, id));
            }
        }
    }
}

void ProfilePanel::delaySetPosition() {
    setPosition(PAGE_POSITION.x, PAGE_POSITION.y);
    showModel();
}

void ProfilePanel::onOpened() {
    // The first value of the list is not read here; the second is the cross-server flag and the
    // third the player's id. A list without a third value means the hero, and data that is no list
    // leaves the previous player in place.
    if (data.isList()) {
        if (data.asList().size() > 1) isCrossServer = data.at(1).as<bool>();
        otherPlayerID = data.asList().size() > 2 ? data.at(2).as<uint64_t>() : GameMain::heroId();
    }
    isOtherPlayer = otherPlayerID != GameMain::heroId();
    fields->objExpPart->setActive(!isOtherPlayer);
    fields->btnWorld->node()->setActive(!isOtherPlayer);
    // The camp line stays hidden until RefreshOtherPlayerInfo has a country to show; on the hero's
    // page nothing shows it again.
    fields->txtCamp->node()->setActive(false);
    openPackagePart();
    if (isOtherPlayer) {
        // Drops the record and the model of the player shown before, so that showModel cannot draw
        // them for the new one while the answers are on their way.
        info.reset();
        releaseModel();
        ProfileLogic& logic = *ProfileLogic::instance;
        logic.RequestOtherAllEquipInfo(otherPlayerID, 0, isCrossServer);
        logic.RequestOtherPlayerInfo(otherPlayerID, isCrossServer);
        return;
    }
    refreshLocalPlayerInfo();
    refreshLocalPlayerProperty();
}

// Redraws the page from what is held now. For another player it sends no request: the model comes
// from the stored record, if there is one, and the labels stay as they are.
void ProfilePanel::updateProfilePanel() {
    showModel();
    openPackagePart();
    if (isOtherPlayer) return;
    refreshLocalPlayerInfo();
    refreshLocalPlayerProperty();
}

void ProfilePanel::openPackagePart() {
    // The order of the two values matters: ProfilePackagePanel::onOpened reads the id at 0 and the
    // flag at 1.
    DialogUtils::OpenPanel(GameFunID::PROFILE_PACKAGE_PANEL, fields->traLeftOtherSystem, this,
                           Value::list(otherPlayerID, isCrossServer));
}

void ProfilePanel::onClosed() {
    releaseModel();
    info.reset();
    closeParts();
}

// Goes through the shared id list, then closes the package part by its own id, whether or not a
// button names it.
void ProfilePanel::closeParts() {
    // Also one still on its way, which would otherwise open after the page, even after a relogin.
    for (const int id : systemPanelFunIDs) {
        if (const Ref<CoreUI> part = UIMgr::GetPanel(id)) part->Close();
    }
    if (const Ref<CoreUI> package = UIMgr::GetPanel(GameFunID::PROFILE_PACKAGE_PANEL)) package->Close();
}

void ProfilePanel::onDisposed() {
    for (const int id : systemPanelFunIDs) {
        if (const Ref<CoreUI> part = UIMgr::GetPanel(id)) part->Dispose();
    }
    if (const Ref<CoreUI> package = UIMgr::GetPanel(GameFunID::PROFILE_PACKAGE_PANEL)) package->Dispose();
}

// The hero

void ProfilePanel::refreshLocalPlayerInfo() {
    const PlayerInfo& hero = *GameMain::playerInfo;
    fields->txtPlayerName->setText(line(NAME_LINE, orNobody(hero.name)));
    fields->txtSpouseName->setText(line(SPOUSE_LINE, orNobody(hero.mate)));
    // The guild logic is held weakly and may be gone. That case, a hero without a guild and guild
    // information that is not there yet all end in the same placeholder name.
    const Ref<XianmengLogic> guild = XianmengLogic::instance.lock();
    const bool hasGuild = guild && guild->hasXianmeng() && guild->mySelfXianmengInfomation;
    fields->txtXianmeng->setText(line(GUILD_LINE, orNobody(hasGuild ? guild->mySelfXianmengInfomation->name : "")));
    fields->txtPK->setText(line(PK_LINE, toText(hero.pkValue())));
    if (const Ref<Row> row = LevelExpUtils::GetLevelUpExpData(hero.level())) {
        const auto needed = MyJson::GetULong(row, "exp");
        // A row that needs no experience counts as a full bar, which also avoids a division by
        // zero. Otherwise 250 of 1000 gives 0.25.
        fields->pbExp->setValue(needed > 0 ? static_cast<float>(hero.exp()) / static_cast<float>(needed) : 1.0f);
        fields->txtExpValue->setText(formatText("{0}/{1}", amount(hero.exp()), amount(needed)));
    } else {
        // A level without a row is taken to be the highest one.
        fields->pbExp->setValue(1);
        fields->txtExpValue->setText(std::string(PROFILE_PANEL_STRINGS[FULL_LEVEL]));
    }
    fields->txtPLayerLevel->setText(formatText(LEVEL_FORMAT, hero.level()));
}

void ProfilePanel::refreshLocalPlayerProperty() {
    PlayerInfo& hero = *GameMain::playerInfo;
    showProperty(hero.life(), hero.atk(), hero.def(), hero.hit(), hero.dodge(), hero.crit(), hero.critenacity());
}

// Serves the hero's getters and another player's record alike. The seven arguments share one type,
// so a swapped pair would still compile; both callers must keep this order.
void ProfilePanel::showProperty(int64_t life, int64_t atk, int64_t def, int64_t hit, int64_t dodge, int64_t crit,
                                int64_t critenacity) {
    fields->txtLifeAttrValue->setText(toText(life));
    fields->txtAtkAttrValue->setText(toText(atk));
    fields->txtDefAttrValue->setText(toText(def));
    fields->txtHitAttrValue->setText(toText(hit));
    fields->txtDodgeAttrValue->setText(toText(dodge));
    fields->txtCritAttrValue->setText(toText(crit));
    fields->txtCritenacityAttrValue->setText(toText(critenacity));
}

// Another player, as the answers arrive

void ProfilePanel::RefreshOtherPlayerInfo(const OtherBaseInfoAction& record) {
    // An answer can arrive after the page was closed. It is dropped then, since onClosed has
    // already cleared the record and the model and nothing would release a new one.
    if (!isOpened) return;
    // Stored before the call below, which draws from info and does nothing while it is empty.
    info = record;
    showOtherModel();
    fields->txtPlayerName->setText(line(NAME_LINE, record.szName));
    fields->txtSpouseName->setText(line(SPOUSE_LINE, orNobody(record.mateName)));
    // Country 2 is tested first, then 1; any other value, 0 included, gives the text for no camp.
    const size_t camp = record.country == 2 ? CAMP_TWO : record.country == 1 ? CAMP_ONE : NO_CAMP;
    fields->txtCamp->setText(std::string(PROFILE_PANEL_STRINGS[camp]));
    fields->txtCamp->node()->setActive(true);
    fields->txtXianmeng->setText(line(GUILD_LINE, orNobody(record.gangName)));
    fields->txtPK->setText(line(PK_LINE, toText(record.pkValue)));
    fields->txtPLayerLevel->setText(formatText(LEVEL_FORMAT, record.level));
    const OtherAttributeInfo& a = record.playerAttrib;
    showProperty(a.life, a.atk, a.def, a.hit, a.dodge, a.crit, a.critenacity);
    // The equipment may have come first, before there was a fight power to show.
    if (const Ref<ProfilePackagePanel> package =
            UIMgr::GetOpenedUI<ProfilePackagePanel>(GameFunID::PROFILE_PACKAGE_PANEL)) {
        package->UpdatePackagePanel(otherPlayerID);
    }
}

void ProfilePanel::RefreshOtherPlayerEquipsInfo(uint64_t playerID) {
    if (const Ref<ProfilePackagePanel> package =
            UIMgr::GetOpenedUI<ProfilePackagePanel>(GameFunID::PROFILE_PACKAGE_PANEL)) {
        // An open package part is refreshed in place; otherwise it is opened with this player, and
        // its onOpened leads to the same update.
        return package->UpdatePackagePanel(playerID);
    }
    DialogUtils::OpenPanel(GameFunID::PROFILE_PACKAGE_PANEL, fields->traLeftOtherSystem, this,
                           Value::list(playerID, isCrossServer));
}

void ProfilePanel::RefreshOtherPlayerRides(const OtherRides& record) {
    // When the part is not open, the record goes no further from here. An open part gets a pointer
    // to the caller's record and not a copy, so how long it stays valid is up to the caller. The
    // five methods below work the same way.
    if (const auto part = UIMgr::GetOpenedUI<ProfileRidePanel>(GameFunID::PROFILE_RIDE_PANEL)) {
        part->UpdateOtherRidePart(&record);
    }
}

void ProfilePanel::RefreshOtherPlayerWings(const OtherWing& record) {
    if (const auto part = UIMgr::GetOpenedUI<ProfileWingPanel>(GameFunID::PROFILE_WING_PANEL)) {
        part->UpdateOtherWingPart(&record);
    }
}

void ProfilePanel::RefreshOtherPlayerGodWeaponsInfo(const OtherGodWeapons& record) {
    if (const auto part = UIMgr::GetOpenedUI<ProfileGodWeaponPanel>(GameFunID::PROFILE_GOD_WEAPON_PANEL)) {
        part->UpdateOtherGodWeaponPart(&record);
    }
}

void ProfilePanel::RefreshOtherPlayerHallows(const OtherHallows& record) {
    if (const auto part = UIMgr::GetOpenedUI<ProfileHallowPanel>(GameFunID::PROFILE_HALLOW_PANEL)) {
        part->UpdateOtherHallowPart(&record);
    }
}

void ProfilePanel::RefreshOtherPlayerFashionDress(const OtherFashionDress& record) {
    if (const auto part = UIMgr::GetOpenedUI<ProfileFashionPanel>(GameFunID::PROFILE_FAHSION_PANEL)) {
        part->UpdateOtherFashionPart(&record);
    }
}

void ProfilePanel::RefreshOtherPlayerPet(const OtherPet& record) {
    if (const auto part = UIMgr::GetOpenedUI<ProfilePetPanel>(GameFunID::PROFILE_PET_PANEL)) {
        part->UpdateOtherPetPart(&record);
    }
}

// Buttons

void ProfilePanel::onBtnOtherSystemCloseHandler() {
    DialogUtils::OpenPanel(GameFunID::PROFILE_PACKAGE_PANEL);
    // Needed because onBtnOtherSystemClick released the model when it opened the part.
    showModel();
}

void ProfilePanel::onBtnOtherSystemClick(const Ref<Node>& button) {
    const int id = tryParseNumber(button->name()).value_or(0);
    // The check comes before the release, so a refused click leaves the model standing.
    if (id == 0 || !ProfileLogic::instance->CheckOtherSystemOpenCondition(id, otherPlayerID)) return;
    releaseModel();
    // Looked up so that a second tap on the button of an open part leads back to the equipment
    // instead of opening the part again.
    const Ref<CoreUI> open = UIMgr::GetPanel(id);
    // The package part stands in front of the model: coming back to it, by its own button or again, brings the model.
    if (id == GameFunID::PROFILE_PACKAGE_PANEL || (open && open->isOpened)) return onBtnOtherSystemCloseHandler();
    DialogUtils::OpenPanel(id, fields->traLeftOtherSystem, this, Value::list(otherPlayerID, isCrossServer));
}

void ProfilePanel::onBtnMorePropClick() {
    if (!isOtherPlayer) return ProfileDetailPropertyTip::Instance()->Open();
    // Special attributes that are already held open the tip at once. Otherwise they are requested,
    // and this method opens no tip on that path.
    if (ProfileLogic::instance->GetOtherSpecial(otherPlayerID)) return ProfileDetailPropertyTip::Instance()->Open(true);
    ProfileLogic::instance->RequestOtherSpecial(otherPlayerID, false);
}

void ProfilePanel::onBtnExplainClick() {
    ProfilePKDescriptTip::Instance()->Open();
}

void ProfilePanel::onBtnWorldClick() {
    ProfileWorldLevelTip::Instance()->Open();
}

// Paging the part buttons

void ProfilePanel::onDragStarted() {
    const Ref<Node> strip = fields->scOtherSystems->node();
    // The x is what onScrollEnded compares; the full position is kept for the y and z of a spring
    // back.
    startDragViewValue = strip->localPosition().x;
    origionalPostion = strip->localPosition();
}

void ProfilePanel::onScrollEnded() {
    // Positive when the strip went left, towards the next page. On page 0, a drag from x = 0 to
    // -30 gives 30 and turns to page 1, while a drag to -6 gives 6 and springs back to page 0.
    const float moved = startDragViewValue - fields->scOtherSystems->node()->localPosition().x;
    if (std::abs(moved) < MIN_PAGE_DRAG) return turnTo(_showPage);
    // Clamped to the first and the last page, so a drag beyond either end becomes a turn to the
    // current page and springs back.
    turnTo(moved > 0 ? std::min(_showPage + 1, PAGE_COUNT - 1) : std::max(_showPage - 1, 0));
}

// A tapped dot turns to its page; the dot that a turn selects is on that page already.
void ProfilePanel::onPageTogSelected() {
    const int page = pageNumTabbar->selectedIndex;
    if (page != Tabbar::NO_SELECTION && page != _showPage) turnTo(page);
}

// Springs the strip to -pageWidth times the page, so page 0 rests at x = 0 and page 1 at -800. It
// does not check the range for the strip; the drag handler clamps before calling.
void ProfilePanel::turnTo(int page) {
    const Ref<Node> strip = fields->scOtherSystems->node();
    // The exchange stores the new page and yields the old one, so this asks whether the page stays
    // the same. Storing it before the dot is selected below matters: onPageTogSelected then finds
    // the page already current and does not call turnTo again.
    if (std::exchange(_showPage, page) == page) {
        // Back to the page, not to where the drag began: that may lie between pages while the last turn sprang.
        const Vec3 back{-pageWidth * static_cast<float>(page), origionalPostion.y, origionalPostion.z};
        SpringPanel::Begin(strip, back, SPRING_STRENGTH);
    } else {
        // The scroll view's own movement is ended before the spring takes over the strip.
        fields->scOtherSystems->stop();
        const Vec3 at = strip->localPosition();
        SpringPanel::Begin(strip, {-pageWidth * static_cast<float>(page), at.y, at.z}, SPRING_STRENGTH);
        fields->scOtherSystems->InvalidateBounds();
    }
    if (static_cast<size_t>(page) < pageTogs.size()) pageNumTabbar->SetSelectedItem(pageTogs[page]);
}

// The model

void ProfilePanel::showModel() {
    isOtherPlayer ? showOtherModel() : showMyModel();
    // While another player's record is missing there is no model, and so no voice.
    // RefreshOtherPlayerInfo calls showOtherModel directly, so the arrival of the record plays
    // none either.
    if (rolePlayer) playPlayerSound();
}

void ProfilePanel::showMyModel() {
    releaseModel();
    const PlayerInfo& hero = *GameMain::playerInfo;
    rolePlayer = RolePlayer::Request();
    rolePlayer->isUI = true;
    rolePlayer->profession = hero.profession;
    rolePlayer->sex = hero.sex;
    rolePlayer->suit = ProfileLogic::instance->GetPlayerClothRID(otherPlayerID);
    placeModel();
    rolePlayer->setScale(Profession::MODEL_SCALE(hero.profession));
    rolePlayer->fashionDressTypeID = FashionDressLogic::wornDressID();
    // Profession, sex, suit and fashion dress are set before the load; weapon and wing are changed
    // on the model after it. showOtherModel keeps the same order.
    rolePlayer->doLoad();
    rolePlayer->ChangeWeapon(ProfileLogic::instance->GetPlayerWeaponRID(otherPlayerID));
    // Wing type 0 means no wing, and without a player actor there is none to copy.
    if (GameMain::player && GameMain::player->wingTypeID() != 0) rolePlayer->ChangeWing(GameMain::player->wingTypeID());
}

void ProfilePanel::showOtherModel() {
    if (!info) return;
    releaseModel();
    rolePlayer = RolePlayer::Request();
    rolePlayer->isUI = true;
    rolePlayer->profession = info->prof;
    // The sex is derived from the profession: 1 and 2 give 1, all others give 2.
    rolePlayer->sex = info->prof == 1 || info->prof == 2 ? 1 : 2;
    rolePlayer->suit = ProfileLogic::instance->GetPlayerClothRID(info->playerID);
    // placeModel computes the new position from the current one, so the model starts from zero
    // here.
    rolePlayer->setPosition({});
    placeModel();
    rolePlayer->setScale(Profession::MODEL_SCALE(info->prof));
    rolePlayer->fashionDressTypeID = toText(info->fashionId);
    rolePlayer->doLoad();
    rolePlayer->ChangeWeapon(ProfileLogic::instance->GetPlayerWeaponRID(info->playerID));
    // A wing id of 7 becomes wing type 700; 0 leaves the model without a wing.
    if (info->wingId > 0) rolePlayer->ChangeWing(info->wingId * WING_SKIN_UNIT);
}

void ProfilePanel::placeModel() {
    // Expects rolePlayer to be set; both callers request a model first.
    rolePlayer->setPosition(GetCamera3DPosition(rolePlayer->position(), fields->playerModelPos->position()));
    rolePlayer->setActive(true);
}

void ProfilePanel::releaseModel() {
    // The member is emptied before Release runs and a null one is skipped, so repeated calls
    // release a model only once.
    if (rolePlayer) RolePlayer::Release(std::exchange(rolePlayer, nullptr));
}

void ProfilePanel::playPlayerSound() const {
    // Professions count from 1 and the array from 0, so profession 3 plays VOICES[2]. Profession 0
    // and those above 4 stay silent.
    const uint32_t prof = rolePlayer->profession;
    if (prof >= 1 && prof <= std::size(VOICES) && SoundMgr::instance) SoundMgr::instance->Play(VOICES[prof - 1]);
}

// The tips

void ProfilePKDescriptTip::onUIReady() {
    fields->btnClose->onClick.connect(this, &ProfilePKDescriptTip::Close);
    // A tap on the mask closes the tip just as the button does.
    PointerListener::of(fields->mask)->onClick.connect(this, &ProfilePKDescriptTip::Close);
}

void ProfilePKDescriptTip::onOpened() {
    fields->txtContent->setText(std::string(PK_DESCTIPE_STRINGS));
}

void ProfileWorldLevelTip::onUIReady() {
    fields->btnClose->onClick.connect(this, &ProfileWorldLevelTip::Close);
    PointerListener::of(fields->mask)->onClick.connect(this, &ProfileWorldLevelTip::Close);
}

void ProfileWorldLevelTip::onOpened() {
    // Without the player logic the world level reads 0, which leaves no bonus below.
    const int world = PlayerLogic::instance ? PlayerLogic::instance->WorldAverageLev() : 0;
    fields->txtDesc->setText(std::string(WORLD_LEVEL_STRINGS[0]));
    fields->txtWorldLevel->setText(formatText(WORLD_LEVEL_STRINGS[1], world));
    // A world level of 60 and a hero at 57 give 3 * 25 = 75 percent. A hero at 62 would give -50,
    // which is raised to 0.
    const int bonus = std::max((world - GameMain::playerInfo->level()) * EXP_BONUS_PER_LEVEL, 0);
    fields->txtExpAdd->setText(formatText(WORLD_LEVEL_STRINGS[2], bonus));
}

}  // namespace jade
