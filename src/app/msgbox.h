#pragma once
// Message dialogs and modal windows. Every message the program shows goes
// through ShowMessage (or its short form MsgBox), and every modal window
// through runModal, so that a test can install a handler that records what
// would have been shown and answers it, instead of waiting for a click.
#include <QList>
#include <QString>
#include <functional>

class QDialog;

namespace Kestmar {

enum class MsgIcon { Note, Caution, Stop };
// The button that closed a message: the default (action) button, the cancel
// button or the alternate button.
enum class MsgButton { Action, Cancel, Alternate };

struct MessageInfo {
    QString message;
    QString explanation;
    MsgIcon icon = MsgIcon::Note;
    QString actionButton = QStringLiteral("OK");
    QString cancelButton;    // none when empty
    QString alternateButton; // none when empty
    bool beep = false;       // sound the system beep just before showing
};

// Shows the message modally and returns the button chosen.
MsgButton ShowMessage(const MessageInfo& desc);
// A plain message with the button "OK".
void MsgBox(const QString& message);

// Runs the dialog modally and returns its result code (QDialog::exec()).
int runModal(QDialog& dialog);

using MessageHandler = std::function<MsgButton(const MessageInfo&)>;
using ModalHandler = std::function<int(QDialog&)>;
// Replace how messages and modal windows are shown; an empty handler restores
// the real dialogs. Each returns the handler it replaces.
MessageHandler setMessageHandler(MessageHandler handler);
ModalHandler setModalHandler(ModalHandler handler);

// For tests: while it lives, every message is recorded and answered with
// `answer` (or by `answerWith` when set), and every modal window is handed to
// `onModal` (rejected when that is not set). Nothing is shown.
class MessageCapture {
public:
    explicit MessageCapture(MsgButton answer = MsgButton::Action);
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QList<MessageInfo> shown;
    MsgButton answer;
    std::function<MsgButton(const MessageInfo&)> answerWith;
    std::function<int(QDialog&)> onModal;
    int modalCount = 0;

    QStringList messages() const;

private:
    MessageHandler previousMessages_;
    ModalHandler previousModal_;
};

} // namespace Kestmar
