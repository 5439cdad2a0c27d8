#pragma once
// The feedback window: shows a text (an error report, or a case file to
// attach) that the user can send to the maker. Sending is not built yet; the
// window shows the text so that it can be copied.
#include <QWidget>

class QPlainTextEdit;

class Feedback : public QWidget {
    Q_OBJECT
public:
    // Makes the window with the text and shows it.
    explicit Feedback(const QString& text, QWidget* parent = nullptr);
    QString TheFeedback;

private:
    QPlainTextEdit* view_ = nullptr;
};
