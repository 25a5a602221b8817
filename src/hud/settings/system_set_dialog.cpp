#include "hud/settings/system_set_dialog.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/json.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "hud/settings/system_set_strings.h"
#include "items/logic/item_logic.h"
#include "net/http/http_request.h"
#include "social/messages/message_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/button.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"
#include "widgets/panel.h"

namespace jade {

struct SystemSetDialogFields : Fields {
    Field<Node> header{this, "header"};
    Field<Node> frontPanel{this, "Panel/frontpanel"};
    FieldList<Toggle> tabToggles{this, {"tabAutoFight", "tabSystem", "tabLocalNotify"}};
    Field<Node> giftCodeBox{this, "giftCodeBox"};
    Field<TextInput> inputCode{this, "inputCode"};
    Field<Button> btnExchange{this, "btnExchange"};
    Field<Button> btnCloseBox{this, "btnCloseBox"};
};
JADE_FIELDS(SystemSetDialogFields, "systemSetDialog");

namespace {

/// By tab. The layout hides the last tab, whose page shows only when it is asked for by its id.
constexpr std::array PAGES{GameFunID::SYSTEMSET_HOOKSET, GameFunID::SYSTEMSET_SYSTEMSET,
                           GameFunID::SYSTEMSET_LOCALNOTIFY};

/// Null unless the reply is a JSON object.
Ref<Row> objectIn(const std::string& reply) {
    try {
        return parseJson(reply).objectIf<Row>();
    } catch (const std::exception&) {
        logWarning("The reply to a gift code is not JSON");
        return nullptr;
    }
}

}  // namespace

void SystemSetDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    originalFunID = GameFunID::SYSTEMSET_BASE;
    isNeedAtlas = true;
    disposesOnClose = true;
}

void SystemSetDialog::onUIReady() {
    fields_ = bindFields<SystemSetDialogFields>(displayObject);
    useHeader(fields_->header)->SetBtnQuestionActive(false);
    tabLeft_ = make<Tabbar>(fields_->tabToggles);
    tabLeft_->selectHandler = {this, &SystemSetDialog::onTabChange};
    fields_->btnExchange->onClick.connect(this, &SystemSetDialog::onClickConfirmExchange);
    fields_->btnCloseBox->onClick.connect(this, &SystemSetDialog::onClickCloseMessageBox);
}

void SystemSetDialog::onOpened() {
    const auto page = std::ranges::find(PAGES, funID);
    tabLeft_->SetSelectedIndex(page == PAGES.end() ? 0 : static_cast<int>(page - PAGES.begin()));
}

void SystemSetDialog::onTabChange() {
    closeAllPanel();
    DialogUtils::OpenPanel(PAGES.at(tabLeft_->selectedIndex), fields_->frontPanel, this);
}

void SystemSetDialog::closeAllPanel() {
    for (const int page : PAGES) {
        // A page's layout hangs in this dialog's, so none may outlive it.
        if (const Ref<CoreUI> panel = UIMgr::GetPanel(page)) panel->CloseAndDispose();
    }
}

void SystemSetDialog::ShowMessageBox() {
    // Above the page, which took its depths after the dialog.
    fields_->giftCodeBox->at<Panel>("")->setDepth(UIMgr::GetParentLayer(parentLayer) + 1);
    fields_->giftCodeBox->setActive(true);
}

void SystemSetDialog::onClickCloseMessageBox() {
    fields_->giftCodeBox->setActive(false);
}

void SystemSetDialog::onClickConfirmExchange() {
    const std::string code = fields_->inputCode->value();
    fields_->inputCode->setValue("");
    const ValueList verdict = enterCDKeyLua_.results(code);
    if (!verdict.empty() && toLower(trim(verdict.front().toString())) != "true") return;
    // Told at every press: auto fight's pick-up may have just shown the same tip, which would hold back a quiet one.
    if (!ItemLogic::instance->CheckPackageCount(1, true, ItemLogic::TIPS_ALWAYS)) return;
    if (code.empty()) return MessageLogic::ShowErrorMessage(SystemSetStrings::INVALID_CODE);

    // The service unescapes each value once more than the form itself calls for.
    GameMain::http->post(WebParam::CDKeyURL, &onExchangeResult,
                         {{"platform", escapeUrl(toText(WebParam::platform))},
                          {"server", escapeUrl(toText(WebParam::serverInfo.serverID))},
                          {"userid", toText(GameMain::heroId())},
                          {"cdkey", escapeUrl(code)}});
}

void SystemSetDialog::onExchangeResult(const std::string& reply) {
    const Ref<Row> answer = objectIn(reply);
    if (!answer || answer->empty()) return MessageLogic::ShowErrorMessage(SystemSetStrings::INVALID_CODE);
    const bool succeeded = MyJson::GetString(answer, "errno") == "0";
    MessageLogic::ShowErrorMessage(succeeded ? SystemSetStrings::ACTIVATION_SUCCESS
                                             : MyJson::GetString(answer, "error"));
}

}  // namespace jade
