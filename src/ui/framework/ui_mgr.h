#pragma once

#include "ui/framework/dialog_base.h"

namespace jade {

/// Knows every piece of UI that was made by function id, and every one that is open. A dialog is kept by its id's
/// family; any other piece by its exact id. The getters make nothing, and give null for a piece of another class.
class UIMgr {
public:
    static constexpr int GameFunIDSplit = 10000;

    static constexpr int familyOf(int funID) { return funID / GameFunIDSplit; }
    /// The panels of one tab group stay open together; those of a family's other groups close.
    static constexpr int tabGroupOf(int funID) { return funID % GameFunIDSplit / 100; }

    /// Puts the family's dialog on top of the stack, closing those below it. One that is open is reopened.
    template <class T>
    static Ref<T> OpenDialog(int funID, const Value& param = {}) {
        const Ref<T> known = GetDialogByType<T>(funID);
        const Ref<T> dialog = known ? known : make<T>();
        if (!known) dialog->Init(funID, nullptr, nullptr);
        stackAndOpen(dialog, funID, param);
        return dialog;
    }
    /// A panel that is open is left as it is, without the new parameter.
    template <class T>
    static Ref<T> OpenPanel(int funID, const Ref<Node>& parent = nullptr, const Ref<CoreUI>& parentUI = nullptr,
                            const Value& param = {}) {
        const Ref<T> known = GetPanelByType<T>(funID);
        const Ref<T> panel = known ? known : make<T>();
        initAndOpen(panel, funID, parent, parentUI, param);
        return panel;
    }

    /// Takes an open dialog off the stack and brings back the one below; with `isAll`, closes the whole stack but
    /// for those that survive both other dialogs and `CloseAllDialog`.
    static void CloseDialog(const Ref<DialogBase>& dialog, bool isAll = false);
    /// Takes it off the stack and closes it; the one below stays closed.
    static void toggleOff(const Ref<DialogBase>& dialog);
    static void CloseAllDialog();
    /// Closes the open pieces of that layer that are not dialogs: on the dialogs' layer, the tips that they left.
    static void CloseAllPanels(GAME_UILAYER layer);
    static void ClosePanel(const Ref<CoreUI>& ui);

    // Open or not.
    static Ref<CoreUI> GetPanel(int funID);
    static Ref<DialogBase> GetDialog(int funID);
    template <class T>
    static Ref<T> GetPanelByType(int funID) {
        return GetPanel(funID).as<T>();
    }
    template <class T>
    static Ref<T> GetDialogByType(int funID) {
        return GetDialog(funID).as<T>();
    }

    /// The first panel that is open under this id. Never a dialog.
    template <class T = CoreUI>
    static Ref<T> GetOpenedUI(int funID) {
        return firstOpened(funID).as<T>();
    }
    /// The family's dialog while it is open.
    template <class T = DialogBase>
    static Ref<T> GetOpenedDialog(int funID) {
        const Ref<T> dialog = GetDialogByType<T>(funID);
        return dialog && dialog->isOpened ? dialog : nullptr;
    }
    static bool HasDialogOpened();
    /// Whether a piece that `coversModels` is open: the models among the widgets are hidden, and the effects that
    /// stand over the widgets of the pieces below hide on `CommonEvent::MODELS_COVERED`.
    static bool ModelsCovered();
    /// Whether a piece that `coversModels`, or a run's outcome, stands over `node`: open on a higher layer, or later on
    /// the same one, than the piece whose layout holds the node, or anywhere when no open piece holds it.
    static bool CoversFromAbove(const Node& node);
    /// Whether a piece that `isResult` is open.
    static bool HasResultOpened();
    /// The stack, oldest first. The dialogs below the top are closed.
    static const std::vector<Ref<DialogBase>>& linkedDialog();
    /// The ids of the open panels, oldest first, and then those of the open dialogs.
    static std::vector<int> openedFunIDs();

    /// The depth from which the next piece on that layer starts; `except`, when it is on the layer already, does not
    /// count.
    static int GetParentLayer(GAME_UILAYER layer, const CoreUI* except = nullptr);

private:
    friend class CoreUI;

    static void stackAndOpen(const Ref<DialogBase>& dialog, int funID, const Value& param);
    static void initAndOpen(const Ref<CoreUI>& panel, int funID, const Ref<Node>& parent, const Ref<CoreUI>& parentUI,
                            const Value& param);
    static Ref<CoreUI> firstOpened(int funID);

    static void Regisiter(const Ref<CoreUI>& ui);
    static void CloseMutexUIBy(const Ref<CoreUI>& ui);
    /// Those on their way that this one excludes, loading or waiting to be laid out: asked before it, they would land
    /// over it and close it. Whether there were any.
    static bool CloseMutexLoadingBy(const Ref<CoreUI>& ui);
    static void AddUI(const Ref<CoreUI>& ui);
    static void RemoveUI(const Ref<CoreUI>& ui);
    static void OnDialogOpened(const Ref<DialogBase>& dialog);
    static void OnDialogClosed(const Ref<DialogBase>& dialog);
    static void OnDialogDispose(const Ref<CoreUI>& ui);
};

}  // namespace jade
