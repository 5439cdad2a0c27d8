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

MsgButton showReal(const MessageInfo& desc)
{
    QMessageBox box(QApplication::activeWindow());
    switch (desc.icon) {
    case MsgIcon::Note: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Caution: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    box.setWindowTitle(QApplication::applicationName());
    box.setText(desc.message);
    if (!desc.explanation.isEmpty())
        box.setInformativeText(desc.explanation);
    QAbstractButton* action = box.addButton(desc.actionButton, QMessageBox::AcceptRole);
    QAbstractButton* cancel = nullptr;
    QAbstractButton* alternate = nullptr;
    if (!desc.alternateButton.isEmpty())
        alternate = box.addButton(desc.alternateButton, QMessageBox::DestructiveRole);
    if (!desc.cancelButton.isEmpty()) {
        cancel = box.addButton(desc.cancelButton, QMessageBox::RejectRole);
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

MsgButton ShowMessage(const MessageInfo& desc)
{
    if (messageHandler())
        return messageHandler()(desc);
    if (desc.beep)
        QApplication::beep();
    return showReal(desc);
}

void MsgBox(const QString& message)
{
    MessageInfo desc;
    desc.message = message;
    ShowMessage(desc);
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
    previousMessages_ = setMessageHandler([this](const MessageInfo& desc) {
        shown.append(desc);
        return answerWith ? answerWith(desc) : this->answer;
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
    for (const MessageInfo& desc : shown)
        texts.append(desc.message);
    return texts;
}

} // namespace Kestmar
