#pragma once

#include "ui/framework/ui_mgr.h"

/// Opens and closes UI by function id alone. A feature registers its classes in its logic's `init`; the first
/// registration of a family or id stays, and an id without one does nothing.
namespace jade::DialogUtils {

using DialogHandler = Callback<void(int funID, const Value& param, bool isToggle)>;
using PanelHandler =
    Callback<void(int funID, const Ref<Node>& parent, const Ref<CoreUI>& parentUI, const Value& param)>;

/// With `isToggle`, a dialog that is open closes instead.
void OpenDialog(int funID, const Value& param = {}, bool isToggle = false);
void OpenPanel(int funID, const Ref<Node>& parent = nullptr, const Ref<CoreUI>& parentUI = nullptr,
               const Value& param = {});

/// Brings back the dialog below, or with `isCloseAll` closes the whole stack.
void CloseDialog(int funID, bool isCloseAll = false);
void CloseDialog(const Ref<DialogBase>& dialog, bool isAll = false);
void CloseAllDialog();
void ClosePanel(int funID);
void ClosePanel(const Ref<CoreUI>& ui);

/// Whether something would open: a dialog of the family of `funID`, a panel of exactly that id.
bool HasDialog(int funID);
bool HasPanel(int funID);

/// For a feature that decides for itself whether, or what, to open; it may end in `OpenDialogHandler`.
void Register(int funID, DialogHandler handler);
void RegisterPanel(int funID, PanelHandler handler);
/// The id with which each family was first registered, in the order of registration.
const std::vector<int>& RegisteredDialogs();

template <class T>
void OpenDialogHandler(int funID, const Value& param, bool isToggle) {
    if (isToggle && UIMgr::GetOpenedDialog(funID)) return UIMgr::toggleOff(UIMgr::GetDialog(funID));
    UIMgr::OpenDialog<T>(funID, param);
}

template <class T>
void OpenPanelHandler(int funID, const Ref<Node>& parent, const Ref<CoreUI>& parentUI, const Value& param) {
    UIMgr::OpenPanel<T>(funID, parent, parentUI, param);
}

/// For every id of the family of `funID`.
template <class T>
void Register(int funID) {
    Register(funID, &OpenDialogHandler<T>);
}

/// For exactly this id.
template <class T>
void RegisterPanel(int funID) {
    RegisterPanel(funID, &OpenPanelHandler<T>);
}

/// Answers the events by which scripts open and close UI. Once, when the bus exists.
void listenToScripts();

}  // namespace jade::DialogUtils
