#include "ui/framework/ui_mgr.h"

#include <algorithm>
#include <optional>

#include "core/events/common_event.h"
#include "scene/camera/image_effects.h"
#include "ui/framework/dialog_header.h"

namespace jade {
namespace {

/// Pieces in the order they were entered, each under the key that it had then: its `funID` may change meanwhile.
template <class T>
class KeyedPieces {
public:
    struct Entry {
        int key;
        Ref<T> piece;
    };

    Ref<T> find(int key) const {
        for (const Entry& entry : entries_) {
            if (entry.key == key) return entry.piece;
        }
        return nullptr;
    }
    void add(int key, const Ref<T>& piece) { entries_.push_back({key, piece}); }
    /// False when the key is taken.
    bool claim(int key, const Ref<T>& piece) {
        if (find(key)) return false;
        add(key, piece);
        return true;
    }
    bool remove(const RefBase& piece) {
        return std::erase_if(entries_, [&](const Entry& entry) { return entry.piece == piece; }) > 0;
    }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

/// By `GAME_UILAYER`.
constexpr int LAYER_BASES[] = {0, 1000, 1, 500, 1000};

KeyedPieces<CoreUI> allPanels;
KeyedPieces<CoreUI> allOpenedUI;
KeyedPieces<DialogBase> allDialogUI;
KeyedPieces<DialogBase> dialogs;
/// Every laid-out piece, under its layer.
KeyedPieces<CoreUI> uiLayers;
std::vector<Ref<DialogBase>> stack;

bool masksClash(int a, int b) {
    return (a & b) != a && (a & b) != b;
}

bool excludes(const CoreUI& newcomer, const CoreUI& other, int otherID) {
    if (otherID == 0 || &newcomer == &other) return false;
    if (newcomer.flag1 != 0 && other.flag1 != 0) return masksClash(newcomer.flag1, other.flag1);
    if (newcomer.flag2 != 0 && other.flag2 != 0) return masksClash(newcomer.flag2, other.flag2);
    return UIMgr::familyOf(otherID) == UIMgr::familyOf(newcomer.funID) &&
           UIMgr::tabGroupOf(otherID) != UIMgr::tabGroupOf(newcomer.funID);
}

/// A copy, since a dialog that closes may dispose itself and so leave the stack.
std::vector<Ref<DialogBase>> stackFromTop() {
    return {stack.rbegin(), stack.rend()};
}

void announceAllClosed(int lastFunID) {
    GameMain::blurEffect->setEnabled(false);
    guarded("dialogAllClosed", [&] { GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ALL_CLOSED, lastFunID); });
}

/// The closing of the one above showed the scene, which this one, open all along, hides.
void uncover(const Ref<DialogBase>& top) {
    if (!top->isOpened) return;
    top->HideScene();
    top->onCovered(false);
}

void refreshModelCamera() {
    const bool covered = UIMgr::ModelsCovered();
    if (GameMain::ui3DCamera->enabled() == covered) GameMain::ui3DCamera->setEnabled(!covered);
    // The effects drawn over the widgets have a camera of their own, which the covering piece's effects share. Each
    // covering piece is told, not only the first: a tip over a result that covers the models stands over its effects.
    guarded("modelsCovered", [&] { GameMain::evtMgr->dispatch(CommonEvent::MODELS_COVERED, covered); });
}

/// Those that stay above the dialogs, over this piece on the dialogs' layer, which has just taken its depths. The
/// layers above keep their own order: a loading screen or a guide's hotspot goes over a question there.
void raiseQuestionsOver(const CoreUI& newcomer) {
    if (newcomer.staysAboveDialogs || newcomer.parentLayer != GAME_UILAYER::GameDialogUI) return;
    std::vector<Ref<CoreUI>> questions;
    for (const auto& entry : uiLayers.entries()) {
        const Ref<CoreUI>& piece = entry.piece;
        if (piece->staysAboveDialogs && piece->isOpened && piece->parentLayer == newcomer.parentLayer)
            questions.push_back(piece);
    }
    for (const Ref<CoreUI>& question : questions) question->raise();
}

/// The help buttons of the open dialogs show the help of the pieces open now, and so follow them.
void refreshHelpButtons() {
    for (const auto& entry : std::vector(dialogs.entries())) {
        if (entry.piece->header) entry.piece->header->RefreshBtnQuestion();
    }
}

}  // namespace

void UIMgr::stackAndOpen(const Ref<DialogBase>& dialog, int funID, const Value& param) {
    // The parameter may belong to a dialog that is about to close.
    const Value kept = param;
    for (const Ref<DialogBase>& below : stackFromTop()) {
        if (below == dialog) continue;
        if (!below->survivesOtherDialogs) {
            below->Close();
        } else if (below->isOpened) {
            below->onCovered(true);
        }
    }
    std::erase(stack, dialog);
    stack.push_back(dialog);
    const bool wasOpen = dialog->isOpened;
    wasOpen ? dialog->Reopen(kept, funID) : dialog->Open(kept, funID);
    // One that stayed open under those that have just closed.
    if (wasOpen && dialog->survivesOtherDialogs) uncover(dialog);
}

void UIMgr::initAndOpen(const Ref<CoreUI>& panel, int funID, const Ref<Node>& parent, const Ref<CoreUI>& parentUI,
                        const Value& param) {
    if (panel->isOpened) {
        // Asked again while it shows, it is still the one asked last: those asked before it that are on their way go,
        // and it opens again, as it would have had they come at once and closed it. One that is disposed on closing
        // could not, and stays as it is.
        if (!CloseMutexLoadingBy(panel) || panel->disposesOnClose) return;
        panel->Close();
    }
    panel->Init(funID, parent, parentUI);
    panel->Open(param, funID);
}

void UIMgr::CloseDialog(const Ref<DialogBase>& dialog, bool isAll) {
    const Ref<DialogBase> closing = dialog;
    if (!closing || !closing->isOpened) return;
    if (isAll) {
        // One that stays under every other until it goes by itself, as the login does, stays under this one too.
        const auto stays = [&](const Ref<DialogBase>& other) {
            return other != closing && other->survivesOtherDialogs && other->survivesCloseAll;
        };
        for (const Ref<DialogBase>& other : stackFromTop()) {
            if (other != closing && !stays(other)) other->Close();
        }
        std::erase_if(stack, [&](const Ref<DialogBase>& other) { return !stays(other); });
    }
    std::erase(stack, closing);
    const Ref<DialogBase> top = stack.empty() ? nullptr : stack.back();
    const bool wasOpen = top && top->isOpened;
    if (top) top->Open(Value(top->data), top->funID);
    closing->Close();
    if (wasOpen) uncover(top);
}

void UIMgr::toggleOff(const Ref<DialogBase>& dialog) {
    const Ref<DialogBase> closing = dialog;
    std::erase(stack, closing);
    closing->Close();
    if (!stack.empty()) uncover(stack.back());
}

void UIMgr::CloseAllDialog() {
    const auto open = dialogs.entries();
    stack.clear();
    for (const auto& [family, dialog] : open) {
        if (!dialogs.find(family)) continue;
        dialog->survivesCloseAll ? stack.push_back(dialog) : dialog->Close();
    }
    if (!stack.empty()) uncover(stack.back());
    // One still loading would open over whatever comes next, and close it.
    for (const auto& entry : std::vector(allDialogUI.entries())) {
        if (entry.piece->state == UIState::LOADING && !entry.piece->survivesCloseAll) entry.piece->Close();
    }
}

void UIMgr::CloseAllPanels(GAME_UILAYER layer) {
    for (const auto& entry : std::vector(allOpenedUI.entries())) {
        if (entry.piece->parentLayer == layer) entry.piece->Close();
    }
}

void UIMgr::ClosePanel(const Ref<CoreUI>& ui) {
    if (ui) ui->Close();
}

Ref<CoreUI> UIMgr::GetPanel(int funID) {
    const Ref<CoreUI> panel = allPanels.find(funID);
    // One whose layout went with its dialog's ends here, and the next opening makes a new one.
    return panel && !panel->endIfItLostItsPlace() ? panel : nullptr;
}

Ref<DialogBase> UIMgr::GetDialog(int funID) {
    return allDialogUI.find(familyOf(funID));
}

Ref<CoreUI> UIMgr::firstOpened(int funID) {
    return allOpenedUI.find(funID);
}

bool UIMgr::HasDialogOpened() {
    return !dialogs.entries().empty();
}

bool UIMgr::ModelsCovered() {
    const auto covers = [](const auto& entry) { return entry.piece->coversModels && entry.piece->alive(); };
    return std::any_of(uiLayers.entries().begin(), uiLayers.entries().end(), covers);
}

bool UIMgr::CoversFromAbove(const Node& node) {
    const auto& entries = uiLayers.entries();
    const auto holds = [&](const CoreUI& piece) {
        return piece.alive() && piece.displayObject && node.isInside(piece.displayObject.get());
    };
    // The innermost holder: a tip may hang inside the layout of the dialog that opened it.
    std::optional<size_t> holder;
    for (size_t i = 0; i < entries.size(); ++i) {
        const CoreUI& piece = *entries[i].piece;
        if (holds(piece) && (!holder || piece.displayObject->isInside(entries[*holder].piece->displayObject.get())))
            holder = i;
    }
    // Drawn over the holder: on a higher layer, or higher on the same one, or as high and entered after it.
    const auto isAbove = [&](size_t i) {
        if (!holder) return true;
        const CoreUI &piece = *entries[i].piece, &below = *entries[*holder].piece;
        if (piece.parentLayer != below.parentLayer) return piece.parentLayer > below.parentLayer;
        return piece.maxOriginLayer != below.maxOriginLayer ? piece.maxOriginLayer > below.maxOriginLayer : i > *holder;
    };
    // An outcome stands over the screen, dimmed behind it, until it is tapped away.
    for (size_t i = 0; i < entries.size(); ++i) {
        const CoreUI& piece = *entries[i].piece;
        if ((piece.coversModels || piece.isResult) && piece.alive() && !holds(piece) && isAbove(i)) return true;
    }
    return false;
}

bool UIMgr::HasResultOpened() {
    const auto isResult = [](const auto& entry) { return entry.piece->isResult && entry.piece->alive(); };
    return std::any_of(uiLayers.entries().begin(), uiLayers.entries().end(), isResult);
}

const std::vector<Ref<DialogBase>>& UIMgr::linkedDialog() {
    return stack;
}

std::vector<int> UIMgr::openedFunIDs() {
    std::vector<int> ids;
    for (const auto& entry : allOpenedUI.entries()) ids.push_back(entry.key);
    for (const auto& entry : dialogs.entries()) ids.push_back(entry.piece->funID);
    return ids;
}

int UIMgr::GetParentLayer(GAME_UILAYER layer, const CoreUI* except) {
    const int key = static_cast<int>(layer);
    std::optional<int> highest;
    for (const auto& entry : uiLayers.entries()) {
        if (entry.key == key && entry.piece.get() != except) {
            highest = std::max(highest.value_or(0), entry.piece->maxOriginLayer);
        }
    }
    return highest ? *highest : LAYER_BASES[std::min<size_t>(key, std::size(LAYER_BASES) - 1)];
}

void UIMgr::Regisiter(const Ref<CoreUI>& ui) {
    if (const Ref<DialogBase> dialog = ui.as<DialogBase>()) {
        allDialogUI.claim(familyOf(ui->funID), dialog);
    } else {
        allPanels.claim(ui->funID, ui);
    }
}

void UIMgr::CloseMutexUIBy(const Ref<CoreUI>& ui) {
    std::vector<Ref<CoreUI>> excluded;
    for (const auto& [funID, other] : allOpenedUI.entries()) {
        if (excludes(*ui, *other, funID)) excluded.push_back(other);
    }
    for (const Ref<CoreUI>& other : excluded) other->Close();
}

bool UIMgr::CloseMutexLoadingBy(const Ref<CoreUI>& ui) {
    std::vector<Ref<CoreUI>> excluded;
    for (const auto& [funID, other] : allPanels.entries()) {
        // One loaded and waiting out its staged opening is as much on its way: laid out later, it closes this one.
        if (other->opensOrIsOpen() && !other->isOpened && excludes(*ui, *other, funID)) excluded.push_back(other);
    }
    for (const Ref<CoreUI>& other : excluded) other->Close();
    return !excluded.empty();
}

void UIMgr::AddUI(const Ref<CoreUI>& ui) {
    uiLayers.add(static_cast<int>(ui->parentLayer), ui);
    if (ui->coversModels) refreshModelCamera();
    if (ui->isResult) guarded("resultOpened", [] { GameMain::evtMgr->dispatch(CommonEvent::RESULT_OPENED); });
    raiseQuestionsOver(*ui);
    if (const Ref<DialogBase> dialog = ui.as<DialogBase>()) {
        OnDialogOpened(dialog);
    } else {
        allOpenedUI.remove(ui);
        allOpenedUI.add(ui->funID, ui);
    }
    refreshHelpButtons();
}

void UIMgr::RemoveUI(const Ref<CoreUI>& ui) {
    const bool wasLaidOut = uiLayers.remove(ui);
    allOpenedUI.remove(ui);
    if (ui->coversModels) refreshModelCamera();
    if (ui->isResult && wasLaidOut) {
        guarded("resultClosed", [] { GameMain::evtMgr->dispatch(CommonEvent::RESULT_CLOSED); });
    }
    if (const Ref<DialogBase> dialog = ui.as<DialogBase>()) OnDialogClosed(dialog);
    refreshHelpButtons();
}

void UIMgr::OnDialogOpened(const Ref<DialogBase>& dialog) {
    const int family = familyOf(dialog->funID);
    if (dialogs.find(family)) return;
    if (stack.size() == 1) {
        if (dialog->dialogType != DialogBase::DIALOG_TYPE::SHOW_SCENE) GameMain::blurEffect->setEnabled(true);
        guarded("dialogOneOpened", [&] { GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ONE_OPENED, dialog->funID); });
    }
    // A listener may have closed it.
    if (dialog->state != UIState::CLOSED && dialog->alive()) dialogs.claim(family, dialog);
}

void UIMgr::OnDialogClosed(const Ref<DialogBase>& dialog) {
    if (dialogs.remove(dialog) && stack.empty()) announceAllClosed(dialog->funID);
}

void UIMgr::OnDialogDispose(const Ref<CoreUI>& ui) {
    allPanels.remove(ui);
    allDialogUI.remove(ui);
    const bool wasStacked = std::erase_if(stack, [&](const Ref<DialogBase>& dialog) { return dialog == ui; }) > 0;
    // A dialog that was closed without leaving the stack, as the login's is, has kept the main screen away until now.
    if (wasStacked && stack.empty()) announceAllClosed(ui->funID);
}

}  // namespace jade
