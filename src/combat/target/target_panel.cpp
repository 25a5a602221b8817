/*
 * Carries a target frame from opening to closing. Show stores the role and opens or reopens the
 * frame, and both ways end in reopen, which wipes what the last target left and fills everything
 * from the new one. Later life changes glide the bar from where it stands. Subclasses supply the
 * place and the number format, and may replace the identity and the way life is drawn.
 */
#include "combat/target/target_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/status/buff_icon_container.h"
#include "core/constants/system_strings.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "widgets/tween/tween.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role.h"

namespace jade {
namespace {

constexpr float GLIDE_SECONDS = 0.5f;

}  // namespace

TargetPanel::TargetPanel() = default;
TargetPanel::~TargetPanel() = default;

void TargetPanel::init() {
    parentLayer = GAME_UILAYER::GameFixedUI;
    parent = GameMain::GameFixedUI;
    isNeedDelayOpen = false;
}

void TargetPanel::Show(const Ref<Role>& role) {
    // Set before the frame opens, because reopen reads it and closes the frame if it is null.
    target_ = role;
    isOpened ? Reopen({}, funID) : Open();
}

void TargetPanel::onUIReady() {
    // The children of the row serve as the icon slots. Without a row buffs_ stays null, and the
    // buff methods do nothing.
    if (const Ref<Node> row = fields->goBuffPart) {
        buffs_ = make<BuffIconContainer>(row, std::vector<Ref<Node>>(row->children().begin(), row->children().end()));
    }
}

void TargetPanel::reopen() {
    if (!target_ || (target_->life() <= 0 && closesAtDeath())) return Close();
    // Must precede the filling: a glide left running would go on writing the former target's life
    // over the new one's.
    clear();
    place();
    showIdentity(*target_);
    showLife(std::min(target_->life(), target_->maxLife()), target_->maxLife());
    if (buffs_) buffs_->SetTimer();
}

void TargetPanel::onClosed() {
    target_.reset();
    clear();
}

void TargetPanel::clear() {
    Tween::stop(glide_);
    if (fields->icon) clearTexture(*fields->icon);
    if (!buffs_) return;
    buffs_->ClearData();
    buffs_->RemoveTimer();
}

void TargetPanel::showIdentity(const Role& role) {
    const Ref<Row> monster = MonsterUtils::getMonsterData(role.typeID);
    fields->txtName->setText(MyJson::GetString(monster, "name"));
    fields->txtLevel->setText(formatText(SystemStrings::TARGET_MONSTER_LEVEL, MyJson::GetInt(monster, "level")));
    if (fields->icon) showTexture(*fields->icon, MyJson::GetString(monster, "icon"), TEXTURE_TYPE::MONSTER_ICON);
}

void TargetPanel::UpdateCurLife(int life) {
    if (!target_ || (life <= 0 && closesAtDeath())) return Close();
    // Keeps the glide's goal within 0 and the maximum: with a maximum of 1000, 1200 becomes 1000,
    // and -50 becomes 0 in a frame that stays open at death.
    animateLife(std::max(std::min(life, target_->maxLife()), 0), target_->maxLife());
}

void TargetPanel::showLife(double life, int maxLife) {
    // The divisor is at least 1, so a maximum of 0 causes no division by zero.
    fields->bars.at(0)->setValue(static_cast<float>(life / std::max(maxLife, 1)));
    showLifeText(life, maxLife);
}

void TargetPanel::animateLife(int life, int maxLife) {
    // Starts from what the bar shows, not from the last life received, so a hit during a glide
    // causes no jump. A bar at 0.8 of 1000 that is given 500 runs from 800 to 500.
    glide(double{fields->bars.at(0)->value()} * maxLife, life,
          {this, [this, maxLife](double shown) { showLife(shown, maxLife); }});
}

void TargetPanel::showLifeText(double life, int maxLife) {
    // A glide passes through fractions, so the life is rounded for the text: 799.6 shows as 800.
    fields->txtLifeValue->setText(formatText("{0}/{1}", formatCostStr(roundTo<int64_t>(life)), formatCostStr(maxLife)));
}

Ref<Tween> TargetPanel::glide(double from, double to, Callback<void(double)> show) {
    Tween::stop(glide_);
    glide_ = Tween::value({this, [from] { return from; }}, std::move(show), to, GLIDE_SECONDS);
    return glide_;
}

void TargetPanel::UpdateBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell) {
    if (buffs_) buffs_->UpdateBuff(roleID, cell);
}

void TargetPanel::DeleteBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell) {
    if (buffs_) buffs_->DeleteBuff(roleID, cell);
}

}  // namespace jade
