/*
 * Draws one function's icon and passes its taps on while the function is open. setData keeps the
 * picture id and calls loadIcon, which chooses between a picture shipped with the review build, a
 * texture and a sprite. Textures come back through OnTexture, which reveals the texture widget
 * only once there is a picture to show. FunctionIcon holds the choice between sprite and texture,
 * so other widgets can use it too.
 */
#include "hud/panels/module_icon_render.h"

#include <algorithm>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/textures/shipped_picture.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/render/texture.h"
#include "hud/gate/distribute_logic.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

constexpr int MAX_SHOWN_COUNT = 99;

}  // namespace

// "@boss" is a texture with the path "mainuiIcon/boss", while "boss" is a sprite of that name. An
// empty id stands for the texture "1".
FunctionIcon::FunctionIcon(const std::string& iconID)
    : isTexture(iconID.empty() || contains(iconID, "@")), name(iconID.empty() ? "1" : replaceAll(iconID, "@", "")) {}

void FunctionIcon::showOn(Sprite& sprite, TextureWidget& texture, Action onLoaded) const {
    sprite.node()->setActive(!isTexture);
    texture.node()->setActive(isTexture);
    // The widget that is not chosen is emptied as well as hidden, so a pair that is used again
    // keeps no earlier picture.
    sprite.setSpriteName(isTexture ? "" : name);
    isTexture ? showTexture(texture, texturePath(), TEXTURE_TYPE::NORMAL, std::move(onLoaded)) : clearTexture(texture);
}

void ModuleIconRender::setData(int id, const std::string& iconRid, const std::string& name, Handler onClickHandler) {
    funID = id;
    iconRid_ = iconRid;
    // Names carry line breaks as a backslash and an "n", sometimes with the backslash doubled. The
    // doubled form must go first, or the shorter match would leave a stray backslash before the
    // break.
    txtName->setText(replaceAll(replaceAll(name, "\\\\n", "\n"), "\\n", "\n"));
    // The tap is connected only together with a handler, so onClick can call onClickHandler_
    // without a test.
    if (onClickHandler) {
        onClickHandler_ = std::move(onClickHandler);
        PointerListener::of(node())->onClick.connect(this, &ModuleIconRender::onClick);
    }
    loadIcon();
}

void ModuleIconRender::onClick() {
    if (DistributeLogic::IsOpen(funID, true)) onClickHandler_(funID);
}

void ModuleIconRender::setState(int state) {
    const bool isGray = state == DistributeLogic::VISIBLE;
    spriteIcon->setGray(isGray);
    if (texIcon) texIcon->setGray(isGray);
}

void ModuleIconRender::RefreshRedPointCount(int count) {
    // 150 is written as 99, and 0 as nothing. Whether the red point shows is left to ShowRedPoint.
    if (txtRedPonitCount) txtRedPonitCount->setText(count == 0 ? "" : toText(std::min(count, MAX_SHOWN_COUNT)));
}

void ModuleIconRender::ShowEffect(bool isShow) {
    if (effect) effect->setActive(isShow);
}

void ModuleIconRender::ShowImgEffect(bool isShow) {
    if (imgEffect) imgEffect->setActive(isShow);
}

// Leaves iconRid_ as setData stored it. The review build's replacement is used only if the
// server's version data lists its path; otherwise the picture comes from "mainuiIcon/".
void ModuleIconRender::ChangeIocn(const std::string& iconRid) {
    if (iconRid.empty()) return;
    const std::string replacement = formatText("iOSReplaceIcon/{0}/ios{1}", WebParam::channel, iconRid);
    const bool isReplaced = hasReviewIcon() && MyJson::Contains(GameDB::ServerVersionData, "uitexture/" + replacement);
    loadTexture(isReplaced ? replacement : "mainuiIcon/" + iconRid);
}

void ModuleIconRender::ChangeName(const std::string& name) {
    if (!name.empty()) txtName->setText(name);
}

void ModuleIconRender::OnModuleIconDisable() {
    texture_.clear();
    if (texIcon) texIcon->setMainTexture(nullptr);
}

bool ModuleIconRender::hasReviewIcon() const {
    return WebParam::isAppleReviewVersion && std::ranges::count(iOSIcon, funID) != 0;
}

void ModuleIconRender::loadIcon() {
    // A shipped picture that failed to load sets the error flag, and the icon then takes the
    // ordinary route below.
    if (hasReviewIcon() && !loadAppleReviewIconError_) return loadStreamingTexture();
    const FunctionIcon icon(iconRid_);
    spriteIcon->node()->setActive(!icon.isTexture);
    if (icon.isTexture) return loadTexture(icon.texturePath());

    texture_.clear();
    if (texIcon) texIcon->node()->setActive(false);
    spriteIcon->setSpriteName(icon.name);
}

void ModuleIconRender::loadStreamingTexture() {
    spriteIcon->node()->setActive(false);
    const auto arrive = [this](const Ref<Texture>& picture) {
        // The flag has to be set before loadIcon runs again, or a missing picture would be
        // requested over and over.
        loadAppleReviewIconError_ = !picture;
        picture ? OnTexture(picture) : loadIcon();
    };
    loadShippedPicture(iconRid_ + ".png", {this, arrive});
}

void ModuleIconRender::loadTexture(const std::string& path) {
    texture_.load(path, TEXTURE_TYPE::NORMAL, {this, &ModuleIconRender::OnTexture});
}

void ModuleIconRender::OnTexture(const Ref<Texture>& texture) {
    // A failed load leaves the widget as it is, and a layout without a texture widget ignores the
    // picture.
    if (!texture || !texIcon) return;
    texIcon->setMainTexture(texture);
    texIcon->node()->setActive(true);
}

}  // namespace jade
