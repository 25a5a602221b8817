#pragma once

#include <set>

#include "widgets/fields.h"

namespace jade {

class Sprite;
class Tween;

/// The backdrop of full-screen dialogs and loading screens, and the black fade between story scenes.
class DialogMaskPanel final : public Fields {
public:
    /// The template that ships in the app.
    static constexpr auto TEMPLATE_URL = "dialogMaskPanel/DialogMaskPanel";

    /// Null until `create`.
    static inline Handle<DialogMaskPanel> Instance;

    Field<Node> dialogMask{this, "dialogMask"};
    Field<Sprite> fullScreenBlackMask{this, "fullScreenBlackMask"};

    /// Makes the one mask from its template, under `GameMain::GameDialogMaskUI`.
    static Ref<DialogMaskPanel> create(const Ref<Node>& layout);
    /// Exactly this id will never show or hide the mask.
    static void AddMaskGameFunID(int gameFunID);

    DialogMaskPanel();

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
