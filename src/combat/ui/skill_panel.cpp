/*
 * Shows the skills of the hero's profession, performs the selected one on a model and asks for
 * upgrades. The cells get their types once, in `onUIReady`; each opening then requests a model,
 * and its ANIMATION_READY event selects the first cell. Both `select` and `Update` end in
 * `showSelected`, which redraws the description and the needs and performs the skill. An upgrade
 * is only requested here; the panel redraws when `SkillLogic::upgraded` reports it.
 */
#include "combat/ui/skill_panel.h"

#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "combat/skills/skill_const.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_strings.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_dialog.h"
#include "combat/ui/skill_display.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "scene/effects/effect.h"
#include "social/messages/message_logic.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/hero/player_looks.h"

namespace jade {
namespace {

constexpr Vec2 PANEL_POSITION{945, -534};
/// Half turned away, so that what the skill throws flies across the stage.
constexpr float MODEL_HEADING = 145;
constexpr int PHASE_MS = 1000;
constexpr int COMBO_MS = 2500;

/// What the next level asks of the hero; nothing where there is none.
struct Needs {
    // Takes the record one above the learned level: level 4 for a skill at 3, level 1 for one that
    // is not learned.
    explicit Needs(int32_t type) : row(SkillUtils::GetSkillRecord(type, SkillDisplay::learnedLevel(type) + 1)) {}

    // Has to stay the first member. Members are initialised in the order of their declaration, and
    // `level` and `money` read this row, as the two flags below read them.
    Ref<Row> row;
    int32_t level = MyJson::GetInt(row, "needlevel");
    int32_t money = MyJson::GetInt(row, "needmoney");
    bool levelEnough = GameMain::playerInfo->level() >= level;
    bool moneyEnough = GameMain::playerInfo->HasEnoughMoney(money);
};

std::string colored(int32_t need, bool isMet) {
    return formatText(SkillStrings::COLORED, isMet ? "6dff1b" : "ff0000", need);
}

}  // namespace

void SkillPanel::onUIReady() {
    initRenders();
    fields->btnUpgrade->onClick.connect(this, &SkillPanel::onSkillUpGrade);
    fields->btnAutoUpgrade->onClick.connect(this, [] { onSkillAutoUpGrade(); });
    HotspotMgr::Instance().RegisterHotspot(GuideConst::SKILL_AUTO_UPGRAND, GuideStrings::SKILL_AUTO_UPGRAND_STEP_2,
                                           fields->btnAutoUpgrade->node()->get<Widget>(),
                                           GuideConst::POS_SKILL_UPLEVEL_BTN, GuideConst::LAYER_TYPE_DIALOG,
                                           GuideConst::DIR_TYPE_BOTTOM_R, true);
}

void SkillPanel::initRenders() {
    const auto& types = SkillConst::SKILL_TYPES.at(static_cast<int32_t>(GameMain::playerInfo->profession));
    for (size_t i = 0; i < fields->leftTabSkills.size(); ++i) {
        SkillIconRender& cell = *fields->leftTabSkills[i];
        const int32_t type = types.at(i);
        cell.SetSkillIcon(type);
        // The type is captured by value, because the loop's variable is gone by the time of a tap.
        PointerListener::of(cell.clickArea)->onClick.connect(this, [this, type] { select(type); });
    }
}

void SkillPanel::onOpened() {
    SkillLogic::upgraded.connect(whileOpen(&SkillPanel::Update));
    // The hero fights on behind the dialog: a level reached there lets skills rise further.
    listenWhileOpen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, [this] {
        refreshSkillList();
        // Before the model is ready there is no selection whose needs could be shown. Only the
        // needs are redrawn, as `showSelected` would also make the model perform the skill again.
        if (selectedType_ != 0) refreshReqData();
    });
    refreshSkillList();
    ChangeModel();
}

void SkillPanel::delaySetPosition() {
    setPosition(PANEL_POSITION.x, PANEL_POSITION.y);
    playerModel_.place();
}

// The selection must go back to 0: `select` ignores a type that is already selected, so the next
// opening would otherwise show nothing for the first cell. A combo flag left standing would
// likewise keep `onPlayEffect` from performing.
void SkillPanel::onClosed() {
    selectedType_ = 0;
    isPlayQTE_ = false;
    Effect::Release(effect_);
    playerModel_.release();
}

// The selected skill is redrawn and performed again whichever skill was raised. The cell's effect
// goes by `skillType` instead, so it can play on a cell that is not selected.
void SkillPanel::Update(int32_t skillType) {
    refreshSkillList();
    if (selectedType_ != 0) showSelected();
    for (const Ref<SkillIconRender>& cell : fields->leftTabSkills) {
        if (cell->skillType() == skillType) cell->PlaySkillEffect();
    }
}

void SkillPanel::refreshSkillList() {
    for (const Ref<SkillIconRender>& cell : fields->leftTabSkills) cell->refresh();
    // The marker on the dialog's tab depends on the same skills as the cells' markers, so the two
    // are refreshed together.
    if (const auto dialog = UIMgr::GetOpenedDialog<SkillDialog>(GameFunID::SKILL_BASE)) dialog->CheckSkillNotice();
}

void SkillPanel::select(int32_t skillType) {
    // The exchange stores the new type and hands back the old one, so a tap on the selected skill
    // neither redraws nor performs it.
    if (std::exchange(selectedType_, skillType) == skillType) return;
    for (const Ref<SkillIconRender>& cell : fields->leftTabSkills) {
        cell->selectedImg->setActive(cell->skillType() == skillType);
    }
    fields->skillClickIcon->SetSkillIcon(skillType);
    showSelected();
}

void SkillPanel::showSelected() {
    fields->detail->refreshDescData(selectedType_);
    refreshReqData();
    onPlayEffect(selectedType_);
}

void SkillPanel::refreshReqData() {
    const Needs needs(selectedType_);
    // With no next level there is nothing to meet, and a plain uncoloured 0 stands in both places.
    fields->txtNeedLevel->setText(needs.row ? colored(needs.level, needs.levelEnough) : "0");
    fields->txtNeedMoney->setText(needs.row ? colored(needs.money, needs.moneyEnough) : "0");
}

// The first check that fails gives the only message. The highest level is tested before the needs
// are looked up, because they are those of a level above it. The request leaves the panel as it is
// until the upgrade is reported.
void SkillPanel::onSkillUpGrade() {
    if (selectedType_ == 0) return MessageLogic::ShowErrorMessage(SkillStrings::NOTHING_SELECTED);
    if (SkillDisplay::learnedLevel(selectedType_) >= SkillConst::SKILL_MAX_LEVEL) {
        return MessageLogic::ShowErrorMessage(SkillStrings::AT_LAST_LEVEL);
    }
    const Needs needs(selectedType_);
    if (!needs.levelEnough) return MessageLogic::ShowErrorMessage(SkillStrings::LEVEL_TOO_LOW);
    if (!needs.moneyEnough) return SkillLogic::reportNoCopper();
    SkillLogic::LearnSkill(static_cast<uint16_t>(selectedType_), 0);
}

void SkillPanel::onSkillAutoUpGrade() {
    if (GuideLogic::isRunning(GuideConst::GUIDE_TYPE_SKILL_AUTO_UPGRAND)) {
        GuideLogic::FinishStep(GuideConst::SKILL_AUTO_UPGRAND, true, true);
    }
    SkillLogic::instance->AutoUpSkill();
}

void SkillPanel::ChangeModel() {
    const PlayerInfo& hero = *GameMain::playerInfo;
    const Ref<RolePlayer> model = RolePlayer::Request();
    model->profession = hero.profession;
    model->sex = hero.sex;
    model->suit = PlayerLooks::GetPlayerClothRID(GameMain::heroId());
    model->fashionDressTypeID = FashionDressLogic::wornDressID();
    // The first selection waits for this event because selecting also performs the skill, which
    // takes a model that can be animated. The listener is added before the model is shown, so that
    // the event cannot come too early for it.
    model->AddListener(EntityEvent::ANIMATION_READY,
                       whileOpen([this] { select(fields->leftTabSkills.front()->skillType()); }));
    playerModel_.show(model, fields->modPos,
                      {.scale = Profession::MODEL_SCALE(hero.profession), .rotation = MODEL_HEADING});
    model->ChangeWeapon(PlayerLooks::GetPlayerWeaponRID(GameMain::heroId()));
}

// Performs a skill, and the normal attack phase by phase. From type 1301, that one plays at once,
// 1302 after 1000 ms and 1303 after 2000 ms, as far as SKILL_PHASE_COUNT reaches; at 2500 ms the
// flag falls. Until then, selecting another skill changes the texts but does not break into the
// combo.
void SkillPanel::onPlayEffect(int32_t skillType) {
    if (isPlayQTE_) return;
    playEffect(skillType);
    if (!SkillDisplay::isNormalAttack(skillType)) return;

    isPlayQTE_ = true;
    for (int32_t phase = 1; phase < SkillUtils::SKILL_PHASE_COUNT; ++phase) {
        after(phase * PHASE_MS, [this, type = skillType + phase] { playEffect(type); });
    }
    after(COMBO_MS, [this] { isPlayQTE_ = false; });
}

// Plays the action of one type together with its effect. The effect before it is released first,
// so the panel holds one at a time. Where the row names no valid effect, or the model has no root
// spot, the action plays alone.
void SkillPanel::playEffect(int32_t skillType) {
    const Ref<Row> looks = SkillUtils::GetSkillEffectData(skillType);
    const Ref<Entity> model = playerModel_.entity();
    if (!looks || !model) return;
    Effect::Release(effect_);
    model->PlayAction(MyJson::GetString(looks, "action"));

    const std::string name = MyJson::GetString(looks, "effect");
    const Ref<Node> feet = model->GetSpot(SpotName::SPOT_ROOT);
    if (!Effect::isEffectID(name) || !feet) return;
    const Ref<Effect> effect = Effect::Request(name);
    effect_ = effect;
    effect->isUI = true;
    effect->AddTo(model, feet);
    effect->doLoad();
}

}  // namespace jade
