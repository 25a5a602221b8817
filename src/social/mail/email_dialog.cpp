/*
 * Runs a full-screen dialog whose two tabs host the mail page and the friends page. init registers
 * both pages, onUIReady builds the tab bar, and onOpened selects the tab that fits funID; the tab
 * handler then writes funID back and opens that page in the front panel. PAGES ties a tab's index
 * to its page, so its order has to match the toggles in the field list and the index picked in
 * onOpened.
 */
#include "social/mail/email_dialog.h"

#include "core/constants/game_fun_id.h"
#include "social/friends/friend_panel.h"
#include "social/mail/email_panel.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

/// By tab.
constexpr std::array PAGES{GameFunID::SOCIALITY_EMAIL, GameFunID::SOCIALITY_FRIEND};

}  // namespace

void EmailDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
    disposesOnClose = true;
    DialogUtils::RegisterPanel<EmailPanel>(GameFunID::SOCIALITY_EMAIL);
    DialogUtils::RegisterPanel<FriendPanel>(GameFunID::SOCIALITY_FRIEND);
}

void EmailDialog::onUIReady() {
    useHeader(fields->dialogHeader)->SetBtnQuestionActive(false);
    tabLeft_ = make<Tabbar>(fields->tabs);
    tabLeft_->selectHandler = {this, &EmailDialog::onSelectTabLeft};
}

void EmailDialog::onOpened() {
    // Every id but the friends page, the dialog's own included, leads to the mail tab.
    tabLeft_->SetSelectedIndex(funID == GameFunID::SOCIALITY_FRIEND ? 1 : 0);
}

void EmailDialog::reopen() {
    // The tab bar reports nothing for the tab that is on, so its page is told here.
    if (funID == GameFunID::SOCIALITY_FRIEND && PAGES.at(tabLeft_->selectedIndex) == funID) {
        return UIMgr::GetPanel(funID)->Reopen(data, funID);
    }
    onOpened();
}

void EmailDialog::onClosed() {
    for (const int page : PAGES) {
        if (const Ref<CoreUI> panel = UIMgr::GetPanel(page)) panel->CloseAndDispose();
    }
    tabLeft_->Dispose();
}

void EmailDialog::onSelectTabLeft() {
    funID = PAGES.at(tabLeft_->selectedIndex);
    DialogUtils::OpenPanel(funID, fields->frontPanel, this, funID == GameFunID::SOCIALITY_FRIEND ? data : Value());
}

}  // namespace jade
