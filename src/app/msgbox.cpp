#include "app/msgbox.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace Kestmar {

namespace {
MessageHandler& messageHandler()
{
    static MessageHandler handler;
    return handler;
}
ModalHandler& modalHandler()
{
    static ModalHandler handler;
    return handler;
}

MsgButton showReal(const MessageSpec& spec)
{
    QMessageBox box(QApplication::activeWindow());
    switch (spec.icon) {
    case MsgIcon::Note: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Caution: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    box.setWindowTitle(QApplication::applicationName());
    box.setText(spec.message);
    if (!spec.explanation.isEmpty())
        box.setInformativeText(spec.explanation);
    QAbstractButton* action = box.addButton(spec.actionButton, QMessageBox::AcceptRole);
    QAbstractButton* cancel = nullptr;
    QAbstractButton* alternate = nullptr;
    if (!spec.alternateButton.isEmpty())
        alternate = box.addButton(spec.alternateButton, QMessageBox::DestructiveRole);
    if (!spec.cancelButton.isEmpty()) {
        cancel = box.addButton(spec.cancelButton, QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
    }
    box.setDefaultButton(qobject_cast<QPushButton*>(action));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked && clicked == alternate)
        return MsgButton::Alternate;
    if (clicked && clicked == action)
        return MsgButton::Action;
    return cancel ? MsgButton::Cancel : MsgButton::Action;
}
} // namespace

MsgButton ShowMessage(const MessageSpec& spec)
{
    if (messageHandler())
        return messageHandler()(spec);
    if (spec.beep)
        QApplication::beep();
    return showReal(spec);
}

void MsgBox(const QString& message)
{
    MessageSpec spec;
    spec.message = message;
    ShowMessage(spec);
}

int runModal(QDialog& dialog)
{
    if (modalHandler())
        return modalHandler()(dialog);
    return dialog.exec();
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    return std::exchange(messageHandler(), std::move(handler));
}

ModalHandler setModalHandler(ModalHandler handler)
{
    return std::exchange(modalHandler(), std::move(handler));
}

MessageCapture::MessageCapture(MsgButton answer) : answer(answer)
{
    previousMessages_ = setMessageHandler([this](const MessageSpec& spec) {
        shown.append(spec);
        return answerWith ? answerWith(spec) : this->answer;
    });
    previousModal_ = setModalHandler([this](QDialog& dialog) {
        ++modalCount;
        return onModal ? onModal(dialog) : int(QDialog::Rejected);
    });
}

MessageCapture::~MessageCapture()
{
    setMessageHandler(std::move(previousMessages_));
    setModalHandler(std::move(previousModal_));
}

QStringList MessageCapture::messages() const
{
    QStringList texts;
    for (const MessageSpec& spec : shown)
        texts.append(spec.message);
    return texts;
}

} // namespace Kestmar
