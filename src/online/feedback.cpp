#include "online/feedback.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Feedback::Feedback(const QString& text, QWidget* parent) : QWidget(parent, Qt::Window), TheFeedback(text)
{
    setObjectName(QStringLiteral("Feedback"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text.startsWith(QLatin1String("ERROR")) ? tr("Error Report") : tr("Feedback"));
    auto* layout = new QVBoxLayout(this);
    view_ = new QPlainTextEdit(this);
    view_->setObjectName(QStringLiteral("TheFeedback"));
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    view_->setPlainText(shown);
    layout->addWidget(view_);
    auto* close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(500, 400);
    show();
}
