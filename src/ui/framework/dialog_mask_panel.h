#pragma once

#include <set>

#include "widgets/fields.h"
#include "widgets/sprite.h"

namespace jade {

class Tween;

/// The backdrop of full-screen dialogs and loading screens, and the black fade between story scenes.
class DialogMaskPanel final : public Fields {
public:
    /// Null until `create`.
    static inline Handle<DialogMaskPanel> Instance;

    Field<Node> dialogMask{this, "dialogMask"};
    Field<Sprite> fullScreenBlackMask{this, "fullScreenBlackMask"};

    /// Makes the one mask from the template that ships in the app, under `GameMain::GameDialogMaskUI`.
    static Ref<DialogMaskPanel> create();
    /// Exactly this id will never show or hide the mask.
    static void AddMaskGameFunID(int gameFunID);

    /// The id's family asks for the backdrop, or stops asking; it shows while any does.
    void Open(int gameFunID);
    void Close(int gameFunID);
    /// Fades to black and back, in seconds. Ignored while a fade runs.
    void ShowFullScreenBlackMask(float fadeInTime, float fadeOutTime);

private:
    std::set<int> askingFamilies_;
    Handle<Tween> fade_;
};

}  // namespace jade
