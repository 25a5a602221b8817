#pragma once

#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/panel.h"
#include "widgets/texture_widget.h"
#include "widgets/tween/tweener.h"

namespace jade {

class Effect;

struct FirstChangeMapDialogFields : Fields {
    /// Two windows on the same caption: the column that is being written, and those that have been.
    Field<Panel> panel{this, "labelPanel/Panel1"};
    Field<Panel> panel2{this, "labelPanel/Panel2"};
    Field<TextureWidget> imgLabel{this, "labelPanel/Panel1/imgLabel"};
    Field<TextureWidget> imgLabel2{this, "labelPanel/Panel2/imgLabel2"};
    Field<AlphaTween> tweenAlphaLabel{this, "labelPanel"};
    Field<AlphaTween> tweenAlphaBlackBg{this, "Panel/blackBg"};
    Field<Node> showWidget{this, "Panel/showWidget"};
    Field<AlphaTween> tweenAlphaShowWidget{this, "Panel/showWidget"};
    Field<TextureWidget> imgArt{this, "Panel/showWidget/imgArt"};
    Field<PositionTween> tweenPlayerPos{this, "Panel/showWidget/imgRole"};
    Field<AlphaTween> tweenPlayerAlpha{this, "Panel/showWidget/imgRole"};
    Field<Button> btnEndSituation{this, "Panel/showWidget/btnEndSituation"};
    Field<Node> effectPos{this, "Panel/effectPos"};
};
JADE_FIELDS(FirstChangeMapDialogFields, "FirstChangeMapDialog");

/// The hero's fall from the first map: a picture whose caption is written column by column, while behind it the hero
/// is taken to the second map.
class FirstChangeMapDialog final : public DialogOf<FirstChangeMapDialogFields> {
public:
    void Close() override;

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void onAbandoned() override;

    void showPicture();
    void writeCaption();
    void fadePicture();
    void skip();
    void walkToTransport();
    void transport();
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID);

    /// The column that is being written, from 0.
    size_t line_ = 0;
    Timer panelTimer_;
    Handle<Effect> effect_;
    bool isWalking_ = false;
};

}  // namespace jade
