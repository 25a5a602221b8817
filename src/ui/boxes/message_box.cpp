#include "ui/boxes/message_box.h"

#include <algorithm>

#include "core/constants/system_strings.h"
#include "widgets/controls/toggle.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

struct QuestionFields : Fields {
    Field<Label> txtContent{this, "Panel/content/txtContent"};
    Field<Node> btnConfirm{this, "Panel/btnConfirm"};
    Field<Node> btnClose{this, "Panel/btnClose"};
    Field<Node> maskbg{this, "Panel/maskbg"};
};

struct MessageBoxFields : QuestionFields {
    Field<Toggle> cbNoNotice{this, "Panel/cbNoNotice"};
};
JADE_FIELDS(MessageBoxFields, "MessageBox");

struct MessageBox3Fields : MessageBoxFields {
    Field<Node> btnCancel{this, "Panel/btnCancel"};
};
JADE_FIELDS(MessageBox3Fields, "MessageBox3");

struct MessageBox4Fields : QuestionFields {
    Field<Node> btnCancel{this, "Panel/btnCancel"};
    Field<Label> txtLeftName{this, "Panel/btnConfirm/txtName"};
    Field<Label> txtRightName{this, "Panel/btnCancel/txtName"};
};
JADE_FIELDS(MessageBox4Fields, "MessageBox4");

struct MessageBox5Fields : MessageBox3Fields {
    Field<Sprite> bg{this, "Panel/bg"};
    Field<Node> btnMiddle{this, "Panel/btnMiddle"};
    Field<Label> txtTitle{this, "Panel/txtTitle"};
    Field<Label> txtRightName{this, "Panel/btnConfirm/txtName"};
    Field<Label> txtLeftName{this, "Panel/btnCancel/txtName"};
    Field<Label> txtMiddleName{this, "Panel/btnMiddle/txtName"};
    Field<Label> txtLeftCornerTips{this, "Panel/txtLeftCornerTips"};
};
JADE_FIELDS(MessageBox5Fields, "MessageBox5");

/// How often an open box looks whether the owner of its answer is still there.
constexpr int ASKER_CHECK_MS = 50;

void QuestionBox::init() {
    disposesOnClose = true;
    coversModels = true;
    staysAboveDialogs = true;
}

void QuestionBox::Open(const Value& param, int id) {
    ++questions_;
    owned_.clear();
    for (const CallbackBase& answer : answers()) {
        if (answer.hasOwner() && answer) owned_.push_back(answer);
    }
    CoreUI::Open(param, id);
    if (isOpened) onOpened();
    // Its asker can go at any time: a dialog is closed by a reconnect, a guide, a flight or a death.
    if (!watching_ && opensOrIsOpen()) {
        watching_ = true;
        every(ASKER_CHECK_MS, &QuestionBox::withdrawIfAskerIsGone);
    }
}

void QuestionBox::withdrawIfAskerIsGone() {
    // Its buttons would answer no one, and a purchase confirmed there would buy nothing and say nothing.
    if (std::ranges::any_of(owned_, [](const CallbackBase& answer) { return !answer; })) Close();
}

void QuestionBox::answersWith(const Ref<Node>& node, const Action& answer) {
    PointerListener::of(node)->onClick.set(this, [this, answer] {
        const int answered = questions_;
        guarded(getUIResource(), answer);
        if (questions_ == answered) Close();
    });
}

void MessageBox::Show(const std::string& message, Answer onConfirm, Action onClose) {
    onConfirm_ = std::move(onConfirm);
    onClose_ = std::move(onClose);
    Open(message);
}

void MessageBox::onUIReady() {
    fields_ = bindFields<MessageBoxFields>(displayObject);
    answersWith(fields_->btnConfirm, {this, [this] { onConfirm_(!fields_->cbNoNotice->value()); }});
    answersWith(fields_->btnClose, {this, [this] { onClose_(); }});
    answersWith(fields_->maskbg, {this, [this] { onClose_(); }});
}

void MessageBox::onOpened() {
    fields_->txtContent->setText(data.toString());
    fields_->cbNoNotice->setValue(false);
}

void MessageBox3::Show3(const std::string& message, Answer onCheck, Answer onClick) {
    onCheck_ = std::move(onCheck);
    onClick_ = std::move(onClick);
    Open(message);
}

void MessageBox3::onUIReady() {
    fields_ = bindFields<MessageBox3Fields>(displayObject);
    answersWith(fields_->btnConfirm, {this, &MessageBox3::confirm});
    answersWith(fields_->btnCancel, {this, [this] { onClick_(false); }});
    answersWith(fields_->btnClose);
    answersWith(fields_->maskbg);
}

void MessageBox3::onOpened() {
    fields_->txtContent->setText(data.toString());
    fields_->cbNoNotice->setValue(false);
}

void MessageBox3::confirm() {
    // The first answer may put the next question.
    const Answer onClick = onClick_;
    onCheck_(!fields_->cbNoNotice->value());
    onClick(true);
}

void MessageBox4::Show(std::string message, Answer onClick, std::string leftText, std::string rightText,
                       Action onClose) {
    message_ = std::move(message);
    leftText_ = std::move(leftText);
    rightText_ = std::move(rightText);
    onClick_ = std::move(onClick);
    onClose_ = std::move(onClose);
    Open();
}

void MessageBox4::onUIReady() {
    fields_ = bindFields<MessageBox4Fields>(displayObject);
    answersWith(fields_->btnConfirm, {this, [this] { onClick_(true); }});
    answersWith(fields_->btnCancel, {this, [this] { onClick_(false); }});
    answersWith(fields_->btnClose, {this, [this] { onClose_(); }});
    answersWith(fields_->maskbg, {this, [this] { onClose_(); }});
}

void MessageBox4::onOpened() {
    fields_->txtContent->setText(message_);
    fields_->txtLeftName->setText(leftText_);
    fields_->txtRightName->setText(rightText_);
}

namespace {

/// The places in `MessageBox5::Texts`. A box's only button takes its text from CONFIRM_TEXT.
enum TextIndex : size_t { MESSAGE, CONFIRM_TEXT, CANCEL_TEXT, TIP_TEXT, MOST_TEXTS };

/// The box grows downwards by a line for the tip and the check box.
constexpr int PLAIN_HEIGHT = 477, HEIGHT_WITH_FOOTER = 528;

}  // namespace

void MessageBox5::init() {
    QuestionBox::init();
    parentLayer = GAME_UILAYER::GameMessageUI;
}

void MessageBox5::ask(Question question) {
    const size_t count = question.texts.size();
    if (count <= CONFIRM_TEXT || count > MOST_TEXTS) return;
    if (count > CANCEL_TEXT) question.tip = count > TIP_TEXT ? question.texts[TIP_TEXT] : "";
    question_ = std::move(question);
    Open();
}

void MessageBox5::Show(std::string title, Texts texts, Answer onClick, bool closeAnswers) {
    ShowExtractionTips(std::move(title), std::move(texts), std::move(onClick), closeAnswers, {});
}

void MessageBox5::Show(std::string title, Texts texts, Answer onClick, Answer onCheck, bool isCheckBoxTrue) {
    ask({.title = title, .texts = texts, .onClick = onClick, .onCheck = onCheck, .isCheckBoxTrue = isCheckBoxTrue});
}

void MessageBox5::ShowRechargeConfirm(std::string message, Answer onClick) {
    ShowRechargeConfirm(SystemStrings::TITLE_TIPS, std::move(message), std::move(onClick));
}

void MessageBox5::ShowRechargeConfirm(std::string title, std::string message, Answer onClick) {
    Show(std::move(title), {message, SystemStrings::CONFIRM_STRING, SystemStrings::CANCLE_STRING}, std::move(onClick));
}

void MessageBox5::ShowConsumeConfirm(std::string message, Answer onClick, Answer onCheck, bool isCheckBoxTrue) {
    ShowConsumeConfirm(SystemStrings::TITLE_TIPS, std::move(message), onClick, onCheck, isCheckBoxTrue);
}

void MessageBox5::ShowConsumeConfirm(std::string title, std::string message, Answer onClick, Answer onCheck,
                                     bool isCheckBoxTrue) {
    ask({.title = title,
         .texts = {message, SystemStrings::CONFIRM_STRING},
         .onClick = onClick,
         .onCheck = onCheck,
         .isCheckBoxTrue = isCheckBoxTrue,
         .tip = SystemStrings::LEFTCORNER_TIPS});
}

void MessageBox5::ShowInfoConfirm(std::string message, Answer onClick) {
    ShowInfoConfirm(SystemStrings::TITLE_TIPS, std::move(message), std::move(onClick));
}

void MessageBox5::ShowInfoConfirm(std::string title, std::string message, Answer onClick) {
    Show(std::move(title), {message, SystemStrings::CONFIRM_STRING}, std::move(onClick));
}

void MessageBox5::ShowReloginConfirm(std::string message, std::string buttonText, Answer onClick, bool isCloseOff) {
    ask({.title = SystemStrings::TITLE_TISHI,
         .texts = {message, buttonText},
         .onClick = onClick,
         .isCloseOff = isCloseOff});
}

void MessageBox5::ShowExtractionTips(std::string title, Texts texts, Answer onClick, bool closeAnswers,
                                     Action onCloseButton) {
    ask({.title = title,
         .texts = texts,
         .onClick = onClick,
         .isNotifyCallBackByCloseBtnOrMaskBg = closeAnswers,
         .onCloseButton = onCloseButton});
}

void MessageBox5::onUIReady() {
    fields_ = bindFields<MessageBox5Fields>(displayObject);
    answersWith(fields_->btnConfirm, {this, [this] { answer(true); }});
    answersWith(fields_->btnMiddle, {this, [this] { answer(true); }});
    answersWith(fields_->btnCancel, {this, [this] { answer(false); }});
    answersWith(fields_->btnClose, {this, &MessageBox5::dismiss});
    answersWith(fields_->maskbg, {this, &MessageBox5::dismiss});
}

void MessageBox5::onOpened() {
    const Texts& texts = question_.texts;
    const bool twoButtons = texts.size() > CANCEL_TEXT;
    fields_->txtTitle->setText(question_.title);
    fields_->txtContent->setText(texts.at(MESSAGE));
    fields_->txtMiddleName->setText(texts.at(CONFIRM_TEXT));
    fields_->txtRightName->setText(texts.at(CONFIRM_TEXT));
    fields_->txtLeftName->setText(twoButtons ? texts[CANCEL_TEXT] : "");
    fields_->txtLeftCornerTips->setText(question_.tip);

    fields_->btnMiddle->setActive(!twoButtons);
    fields_->btnConfirm->setActive(twoButtons);
    fields_->btnCancel->setActive(twoButtons);
    fields_->btnClose->setActive(!question_.isCloseOff);
    PointerListener::of(fields_->maskbg)->setEnabled(!question_.isCloseOff);

    fields_->cbNoNotice->node()->setActive(bool(question_.onCheck));
    fields_->cbNoNotice->setValue(question_.isCheckBoxTrue);
    fields_->bg->setHeight(question_.onCheck || !question_.tip.empty() ? HEIGHT_WITH_FOOTER : PLAIN_HEIGHT);
}

// Both work on a copy of the question, since its first callback may put the next one.

void MessageBox5::answer(bool confirmed) {
    const Question answered = question_;
    const bool noNotice = fields_->cbNoNotice->value();
    answered.onClick(confirmed);
    answered.onCheck(noNotice);
}

void MessageBox5::dismiss() {
    const Question dismissed = question_;
    dismissed.onCloseButton();
    if (dismissed.isNotifyCallBackByCloseBtnOrMaskBg) dismissed.onClick(false);
}

}  // namespace jade
