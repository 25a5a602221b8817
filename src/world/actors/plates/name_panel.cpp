/*
 * Keeps plates over actors by projecting the target through the main camera to the screen and back
 * through the UI camera, and recycles the two kinds of name plates through separate pools. Setting
 * a target or showing a plate places it at once; after that `lateUpdate` follows the target.
 * Resetting a plate hides it and clears what the last actor left on it.
 */
#include "world/actors/plates/name_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "assets/ui_resource.h"
#include "core/game_main.h"
#include "core/pool/object_pool.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "meta/titles/title_utils.h"

namespace jade {
namespace {

ObjectPool<NamePanel> namePanels(100);
ObjectPool<PlayerNamePanel> playerPanels(100);

}  // namespace

Ref<Node> ActorPlate::instantiate(const Ref<Node>& layout) {
    const Ref<Node> node = layout->cloneDetached();
    // Hidden before it joins the UI, so that it is not seen before it has a target.
    node->setActive(false);
    node->setParent(GameMain::GameActorUI);
    node->setLocalScale(Vec3(1));
    node->setLayerRecursively(GameMain::GameActorUI->layer());
    return node;
}

void ActorPlate::setTargetTransform(const Ref<Node>& target) {
    target_ = target;
    lateUpdate();
}

void ActorPlate::setActive(bool active) {
    node()->setActive(active);
    if (active) lateUpdate();
}

void ActorPlate::lateUpdate() {
    if (!target_) return;
    // The height is added after the projection, so the gap in pixels does not depend on the
    // distance: a screen y of 300.4 rounds to 300 and a `nameHeight` of 20 makes it 320.
    const Vec3 screen = GameMain::mainCamera->worldToScreen(target_.get()->position());
    // On whole pixels, so that the letters do not shimmer as the actor breathes.
    const Vec3 point = GameMain::uiCamera->screenToWorld({std::round(screen.x), std::round(screen.y) + nameHeight, 0});
    const Vec3 place(point.x, point.y, 0);
    // `place_` starts as NAN, which differs from everything, so the first placing goes through.
    if (place != place_) node()->setPosition(place_ = place);
}

const std::string& NamePlate::roleName() const {
    return txtName->text();
}

void NamePlate::setRoleName(const std::string& name) {
    txtName->setText(name);
    nameChanged();
}

void NamePlate::clear() {
    // Hidden first, so that the changes below do not show. The empty name goes through
    // `setRoleName`, so `nameChanged` runs too.
    setActive(false);
    setTargetTransform(nullptr);
    node()->setLocalScale(Vec3(1));
    nameHeight = DEFAULT_HEIGHT;
    setRoleName({});
}

Ref<NamePanel> NamePanel::Request() {
    // Read before the request, which may take the last plate and leave the pool empty.
    const bool isReused = !namePanels.Empty();
    const Ref<NamePanel> panel =
        namePanels.request([] { return bindFields<NamePanel>(instantiate(UIResource::namePanel)); });
    panel->setActive(isReused);
    return panel;
}

void NamePanel::Release(const Ref<NamePanel>& panel) {
    namePanels.release(panel);
}

std::string NamePanel::EffectCount() {
    return namePanels.EffectCount();
}

void NamePanel::SetTxtFontSize(int fontSize) {
    txtName->setFontSize(fontSize);
}

void NamePanel::Reset() {
    clear();
    SetTxtFontSize(DEFAULT_FONT_SIZE);
}

Ref<PlayerNamePanel> PlayerNamePanel::Request() {
    return playerPanels.request([] { return bindFields<PlayerNamePanel>(instantiate(UIResource::playerNamePanel)); });
}

void PlayerNamePanel::Release(const Ref<PlayerNamePanel>& panel) {
    if (panel && playerPanels.release(panel) == PoolPushRet::STATUS_ERROR) logError("PlayerNamePanel归还错误！");
}

std::string PlayerNamePanel::EffectCount() {
    return playerPanels.EffectCount();
}

void PlayerNamePanel::SetTitle(int titleID) {
    // The old title is hidden at once; `show` reveals the widget only if it then has a texture. An
    // unknown title is treated like none and clears the texture.
    texTitle->node()->setActive(false);
    const Ref<Row> title = titleID < 1 ? nullptr : TitleUtils::GetTitleData(titleID);
    if (!title) return clearTexture(*texTitle);
    const auto show = [this] { texTitle->node()->setActive(static_cast<bool>(texTitle->mainTexture())); };
    showTexture(*texTitle, MyJson::GetString(title, "rid"), TEXTURE_TYPE::TITLE, {this, show});
}

void PlayerNamePanel::nameChanged() {
    Vec3 at = texTitle->node()->localPosition();
    // Measured from the text just set: a name at y 0 that prints 24 high puts the title at 0 + 24
    // + 8 = 32.
    at.y = txtName->node()->localPosition().y + txtName->printedSize().y + TITLE_GAP;
    texTitle->node()->setLocalPosition(at);
}

void PlayerNamePanel::Reset() {
    clear();
    SetTitle(0);
}

}  // namespace jade
