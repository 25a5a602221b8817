#pragma once

#include "ui/framework/core_ui.h"

// The four modal questions. Each is raised in one call, as in
//
//     MessageBox4::instance()->Show(text, {this, &Foo::onAnswer}, "确定", "取消");
//
// and is gone after its answer. A question put to a box that is open replaces the one that it shows. A question whose
// answer loses its owner, as a shop's tab does when a reconnect or a guide closes the shop under it, is withdrawn: the
// box closes without answering. So a panel that closes as it asks must not own the answer.

namespace jade {

struct MessageBoxFields;
struct MessageBox3Fields;
struct MessageBox4Fields;
struct MessageBox5Fields;

/// What the boxes share: being redrawn for a later question, and closing after the answer.
class QuestionBox : public CoreUI {
public:
    using Answer = Callback<void(bool)>;

    void Open(const Value& param = {}, int id = 0) override;

protected:
    void init() override;
    /// A tap on `node` runs `answer` and closes the box, unless the answer has put the next question to it.
    void answersWith(const Ref<Node>& node, const Action& answer = {});
    /// The callbacks of the question being put.
    virtual std::vector<CallbackBase> answers() const = 0;
    /// Its layout failed to load: a later question watches again.
    void onAbandoned() override { watching_ = false; }

private:
    void withdrawIfAskerIsGone();

    int questions_ = 0;
    /// The answers that had a living owner when the question was put.
    std::vector<CallbackBase> owned_;
    bool watching_ = false;
};

/// A confirm button and a "do not remind me" check box.
class MessageBox final : public QuestionBox, public SingleUI<MessageBox> {
public:
    /// `onConfirm` is told whether to remind again. `onClose` answers the close button and the mask.
    void Show(const std::string& message, Answer onConfirm, Action onClose = {});

private:
    std::string getUIResource() override { return "MessageBox"; }
    std::vector<CallbackBase> answers() const override { return {onConfirm_, onClose_}; }
    void onUIReady() override;
    void onOpened() override;

    Ref<MessageBoxFields> fields_;
    Answer onConfirm_;
    Action onClose_;
};

/// Confirm, cancel and a "do not remind me" check box. The close button and the mask give no answer.
class MessageBox3 final : public QuestionBox, public SingleUI<MessageBox3> {
public:
    /// `onClick` is told whether the player confirmed; `onCheck`, only on confirm, whether to remind again.
    void Show(const std::string& message, Answer onClick) { Show3(message, {}, std::move(onClick)); }
    void Show2(const std::string& message, Answer onCheck) { Show3(message, std::move(onCheck), {}); }
    void Show3(const std::string& message, Answer onCheck, Answer onClick);

private:
    std::string getUIResource() override { return "MessageBox3"; }
    std::vector<CallbackBase> answers() const override { return {onCheck_, onClick_}; }
    void onUIReady() override;
    void onOpened() override;
    void confirm();

    Ref<MessageBox3Fields> fields_;
    Answer onCheck_;
    Answer onClick_;
};

/// Two buttons with the caller's texts: the left answers true, the right false; the close button and the mask give no
/// answer, and run `onClose`.
class MessageBox4 final : public QuestionBox, public SingleUI<MessageBox4> {
public:
    void Show(std::string message, Answer onClick, std::string leftText, std::string rightText, Action onClose = {});

private:
    std::string getUIResource() override { return "MessageBox4"; }
    std::vector<CallbackBase> answers() const override { return {onClick_, onClose_}; }
    void onUIReady() override;
    void onOpened() override;

    Ref<MessageBox4Fields> fields_;
    std::string message_;
    std::string leftText_;
    std::string rightText_;
    Answer onClick_;
    Action onClose_;
};

/// The general box, above all dialogs.
class MessageBox5 final : public QuestionBox, public SingleUI<MessageBox5> {
public:
    /// The message and one button's text; or the message, the confirm and cancel texts, and perhaps a tip.
    using Texts = std::vector<std::string>;

    struct Question {
        std::string title;
        /// With fewer than two or more than four, nothing is asked.
        Texts texts;
        /// Whether the player confirmed.
        Answer onClick;
        /// Brings the check box. On confirm and on cancel it is told whether that is ticked: "do not remind me".
        Answer onCheck;
        bool isCheckBoxTrue = false;
        /// For the left corner of a box with one button.
        std::string tip;
        /// Only its buttons lead out.
        bool isCloseOff = false;
        /// The close button and the mask run `onCloseButton` and then, if this is set, answer false.
        bool isNotifyCallBackByCloseBtnOrMaskBg = true;
        Action onCloseButton;
    };

    void ask(Question question);

    void Show(std::string title, Texts texts, Answer onClick, bool closeAnswers = true);
    void Show(std::string title, Texts texts, Answer onClick, Answer onCheck, bool isCheckBoxTrue);
    /// Confirm and cancel.
    void ShowRechargeConfirm(std::string message, Answer onClick);
    void ShowRechargeConfirm(std::string title, std::string message, Answer onClick);
    /// One button, the advice to spend wisely, and a check box when there is an `onCheck`.
    void ShowConsumeConfirm(std::string message, Answer onClick, Answer onCheck, bool isCheckBoxTrue);
    void ShowConsumeConfirm(std::string title, std::string message, Answer onClick, Answer onCheck,
                            bool isCheckBoxTrue);
    /// One button.
    void ShowInfoConfirm(std::string message, Answer onClick = {});
    void ShowInfoConfirm(std::string title, std::string message, Answer onClick);
    void ShowReloginConfirm(std::string message, std::string buttonText, Answer onClick, bool isCloseOff);
    void ShowExtractionTips(std::string title, Texts texts, Answer onClick, bool closeAnswers, Action onCloseButton);

private:
    void init() override;
    std::string getUIResource() override { return "MessageBox5"; }
    std::vector<CallbackBase> answers() const override {
        return {question_.onClick, question_.onCheck, question_.onCloseButton};
    }
    void onUIReady() override;
    void onOpened() override;
    void answer(bool confirmed);
    void dismiss();

    Ref<MessageBox5Fields> fields_;
    Question question_;
};

}  // namespace jade
