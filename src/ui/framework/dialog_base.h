#pragma once

#include "ui/framework/core_ui.h"

namespace jade {

class DialogHeader;

/// A piece that covers the game. There is one for each family of function ids; it is opened through `DialogUtils`,
/// stacks on the dialog before it, and hides the scene behind it. Most derive from `DialogOf`.
class DialogBase : public CoreUI {
public:
    enum class DIALOG_TYPE {
        SHOW_SCENE,
        NON_FULL_SCREEN,  ///< Hides monsters, NPCs and names; the map and the players stay.
        FULL_SCREEN,      ///< Hides the whole scene behind the dialog mask.
    };

    DIALOG_TYPE dialogType = DIALOG_TYPE::NON_FULL_SCREEN;
    /// Is not closed by the opening of another dialog.
    bool survivesOtherDialogs = false;
    /// Is not closed by `CloseAllDialog`.
    bool survivesCloseAll = false;
    /// Null unless `useHeader` was called.
    Ref<DialogHeader> header;

    /// Leaves the stack as it is. For a button, use `back` or `closeAll`.
    void Close() override;
    void Dispose() override;
    bool isNeedMaskPanel() const override { return true; }

    /// Leaves the stack and closes, bringing back the dialog below; or closes along with all below.
    void back();
    void closeAll();

    /// Binds the standard title bar on that node of the layout, and shows, hides and disposes it with the dialog.
    const Ref<DialogHeader>& useHeader(const Ref<Node>& node);

    /// Shows all that any kind of dialog may have hidden.
    void ShowScene();
    void HideScene();
    /// Shows or hides the transports, NPCs, monsters and effects.
    static void isShowSceneObjects(bool value);
    /// For one that stays open under others (`survivesOtherDialogs`): another has opened over it, or it is on top
    /// again. What it draws outside its layout, such as effects, it hides while covered.
    virtual void onCovered(bool /*covered*/) {}

protected:
    /// Clears `isNeedDelayOpen`. A dialog that keeps it set also hides the scene a moment late.
    void init() override;
    void beforeOnOpend() override;
    void setLayer() override;
    void onAbandoned() override { ShowScene(); }
};

template <class F>
using DialogOf = PanelOf<F, DialogBase>;

}  // namespace jade
