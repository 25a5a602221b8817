#include "core/lua/lua_binder.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/sprite_animation.h"
#include "widgets/texture_widget.h"

namespace jade {

LUA_CLASS(Camera) {
    LUA_MEMBER(orthographicSize);
    LUA_MEMBER(worldToScreen);
    LUA_MEMBER(screenToWorld);
}

LUA_CLASS(Panel) {
    LUA_PROPERTY(depth, setDepth);
    LUA_READONLY(originDepth);
    LUA_PROPERTY(alpha, setAlpha);
    LUA_PROPERTY(clipOffset, setClipOffset);
}

LUA_CLASS(Widget) {
    LUA_PROPERTY(width, setWidth);
    LUA_PROPERTY(height, setHeight);
    LUA_PROPERTY(color, setColor);
    LUA_PROPERTY(alpha, setAlpha);
    LUA_PROPERTY(depth, setDepth);
    LUA_GETTER(worldCenter);
    LUA_MEMBER(makePixelPerfect);
}

LUA_CLASS(Label) {
    LUA_PROPERTY(text, setText);
    LUA_PROPERTY(fontSize, setFontSize);
    LUA_GETTER(printedSize);
    LUA_MEMBER(GetUrlAtPosition);
}

LUA_CLASS(Atlas) {
    LUA_GETTER(name);
    LUA_MEMBER(atlasScaleRate);
    LUA_MEMBER(spriteNames).defaults("");
}

LUA_CLASS(Sprite) {
    LUA_MEMBER(uiAtlasName);
    LUA_PROPERTY(atlas, setAtlas);
    LUA_PROPERTY(spriteName, setSpriteName);
    LUA_PROPERTY(fillAmount, setFillAmount);
    LUA_PROPERTY(isGray, setGray);
    LUA_MEMBER(SetGray);
    LUA_MEMBER(SetNormal);
}

LUA_CLASS(SpriteAnimation) {
    LUA_MEMBER(framesPerSecond);
    LUA_MEMBER(loop);
    LUA_PROPERTY(namePrefix, setNamePrefix);
    LUA_MEMBER(play);
    LUA_MEMBER(pause);
    LUA_MEMBER(resetToBeginning);
}

LUA_CLASS(TextureWidget) {
    LUA_MEMBER(textureName);
    LUA_PROPERTY(mainTexture, setMainTexture);
    LUA_PROPERTY(isGray, setGray);
}

}  // namespace jade
