#pragma once

#include <array>

#include "assets/textures/texture_slot.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

/// The picture of a function, as a gate row's "iconid" names it: a sprite, or with an "@" a texture of its own.
struct FunctionIcon {
    explicit FunctionIcon(const std::string& iconID);

    std::string texturePath() const { return "mainuiIcon/" + name; }
    /// Shows it on whichever of the two widgets suits it, and hides the other. `onLoaded` is for a texture.
    void showOn(Sprite& sprite, TextureWidget& texture, Action onLoaded = {}) const;

    bool isTexture;
    /// Without the "@".
    std::string name;
};

/// One function's icon on the main screen, with its name, red point and glow: the theme's component "module-icon".
class ModuleIconRender final : public Fields {
public:
    using Handler = Callback<void(int funID)>;

    /// The functions that have other icons in the review build.
    static constexpr std::array iOSIcon{30000,  50000,  60000,  130000, 140000, 160000,
                                        170000, 200000, 260100, 330000, 400000};

    static Ref<ModuleIconRender> InitFields(const Ref<Node>& root) { return bindFields<ModuleIconRender>(root); }

    OptionalField<TextureWidget> texIcon{this, "iconTexture"};
    Field<Sprite> spriteIcon{this, "iconSprite"};
    Field<Label> txtName{this, "tempTxtName"};
    Field<Node> imgRedPoint{this, "redPoint"};
    OptionalField<Label> txtRedPonitCount{this, "redPoint/txtRedPonitCount"};
    OptionalField<Node> imgEffect{this, "imgEffect"};
    OptionalField<Node> effect{this, "effect"};

    int funID = 0;

    /// A tap reaches `onClickHandler` only while the function is open; otherwise the gate says why not.
    void setData(int id, const std::string& iconRid, const std::string& name, Handler onClickHandler = {});
    /// A function that is visible but not open is gray.
    void setState(int state);
    void ShowRedPoint(bool isShow) { imgRedPoint->setActive(isShow); }
    void RefreshRedPointCount(int count);
    void ShowEffect(bool isShow);
    void ShowImgEffect(bool isShow);

    /// An empty texture id, or name, changes nothing.
    void ChangeIocn(const std::string& iconRid);
    void ChangeName(const std::string& name);
    void OnModuleIconDisable();

private:
    void onClick();
    bool hasReviewIcon() const;
    void loadIcon();
    void loadStreamingTexture();
    void loadTexture(const std::string& path);
    void OnTexture(const Ref<Texture>& texture);

    std::string iconRid_;
    Handler onClickHandler_;
    TextureSlot texture_;
    bool loadAppleReviewIconError_ = false;
};
JADE_FIELDS(ModuleIconRender, "MainBottomRightPanel", "moduleIconObject");
JADE_FIELDS(ModuleIconRender, "MainTopRightPanel", "activityIconObject");

}  // namespace jade
