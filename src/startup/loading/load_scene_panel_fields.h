/*
 * Gives the loading screen access to its nodes by name: the plain picture with its progress part
 * and box, the dungeon gate, and the ripple's still. LoadScenePanel binds them once in awake, and
 * hides all three forms before it opens one.
 */
#pragma once

#include "startup/loading/update_box_fields.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/texture_widget.h"

namespace jade {

struct LoadScenePanelFields : Fields {
    Field<Node> normalPanel{this, "normalPanel"};
    Field<TextureWidget> texNormalBg{this, "texNormalBg"};
    Field<Node> goProgressPart{this, "goProgressPart"};
    Field<ProgressBar> pb{this, "pb"};
    Field<Label> txtProgress{this, "txtProgress"};
    Field<UpdateBoxFields> goMessageBox{this, "goMessageBox"};

    Field<Node> panelForDup{this, "panelForDup"};
    Field<TextureWidget> texLeftDup{this, "texLeftDup"};
    Field<TextureWidget> texRightDup{this, "texRightDup"};
    Field<TextureWidget> texCricle{this, "texCricle"};

    Field<Node> still{this, "still"};
    Field<TextureWidget> texWaterWaveBg{this, "texWaterWaveBg"};
};
JADE_FIELDS(LoadScenePanelFields, "LoadScenePanel");

}  // namespace jade
