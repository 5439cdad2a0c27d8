#include "pages/toolbar/advice.h"

#include "case/fixedstrings.h"
#include "pages/toolbar/pageanalysis.h"
#include "pages/toolbar/rtftext.h"
#include "resources/resources.h"
#include "rules/advicepdf.h"
#include "window/main.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextEdit>

namespace {

const QSize kAdvicePageSize{760, 500};

} // namespace

Advice::Advice() : ContainerControl(kAdvicePageSize)
{
    setFocusPolicy(Qt::NoFocus);
    QFont main(fixedstrings::MainTextFont());
    main.setPixelSize(fixedstrings::MainTextSize());
    setFont(main);
    buildControls({
        {"gAdviceBrief", "SpecialGroupBox", 20, 14, 570, 150, {.caption = "How Does ^0^'s Case Look?"}},
        {"ShortAdvice", "StaticText", 40, 46, 530, 103, {.multiline = true, .group = "gAdviceBrief"}},
        {"gAdviceDetails", "SpecialGroupBox", 20, 171, 720, 260, {.caption = "The Next Step For ^0^"}},
        {"PrintAdvice", "Canvas", 649, 432, 65, 65, {}},
        {"AdviceCheckbox", "Canvas", 619, 36, 95, 113, {}},
        {"SaveAsPDF", "PushButton", 40, 454, 141, 21, {.caption = "Save as PDF"}},
        {"sHelpAdvice", "StaticText", 201, 441, 436, 46,
         {.caption = "This above text is not legal advice but general computer-generated information that may or "
                     "may not apply in your case. If you need legal advice, you should contact an attorney.",
          .multiline = true}},
    });

    // The advice text area: styled, read-only, selectable text inside its group.
    auto* details = findChild<QGroupBox*>(QStringLiteral("gAdviceDetails"));
    advice_ = new QTextEdit(details);
    advice_->setObjectName(QStringLiteral("Advice"));
    advice_->setGeometry(40 - details->x(), 211 - details->y(), 680, 200);
    advice_->setReadOnly(true);
    advice_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    advice_->setTabChangesFocus(true);
    advice_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    advice_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    advice_->setStyleSheet(QStringLiteral("QTextEdit { background: white; color: black; }"));
    advice_->viewport()->installEventFilter(this);
    connect(advice_, &QTextEdit::cursorPositionChanged, this, &Advice::Advice_SelChange);

    auto* notice = findChild<QLabel*>(QStringLiteral("sHelpAdvice"));
    notice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont small(fixedstrings::SmallTextFont());
    small.setPixelSize(fixedstrings::SmallTextSize());
    notice->setFont(small);

    printAdvice_ = findChild<QLabel*>(QStringLiteral("PrintAdvice"));
    printAdvice_->setPixmap(QPixmap::fromImage(Resources::documentprint()));
    printAdvice_->setCursor(Qt::PointingHandCursor);
    printAdvice_->installEventFilter(this);

    connect(findChild<QPushButton*>(QStringLiteral("SaveAsPDF")), &QPushButton::clicked, this,
            &Advice::SaveAsPDF_Action);
}

std::function<void(const QUrl&)>& Advice::urlOpener()
{
    static std::function<void(const QUrl&)> opener = [](const QUrl& address) { QDesktopServices::openUrl(address); };
    return opener;
}

bool Advice::openable(const QUrl& address)
{
    if (!address.isValid())
        return false;
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !address.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !address.host().isEmpty();
}

void Advice::Event_Open()
{
    Main* window = qobject_cast<Main*>(this->window());
    const ToolbarPages::PageAnalysis result = window ? ToolbarPages::CaseType(*window) : ToolbarPages::PageAnalysis();

    auto* verdict = findChild<QLabel*>(QStringLiteral("AdviceCheckbox"));
    const QImage picture = result.AllGood == 1 ? Resources::BWbluegreencheck() : Resources::BWblueredcross();
    verdict->setPixmap(QPixmap::fromImage(picture));

    findChild<QLabel*>(QStringLiteral("ShortAdvice"))->setText(result.ShortAdvice);

    if (result.LongAdvice.contains(u'{'))
        RtfText::load(*advice_->document(), result.LongAdvice);
    else
        advice_->setPlainText(result.LongAdvice);
    // The advice reads in the page's own font, whatever fonts the text names.
    QTextCursor all(advice_->document());
    all.select(QTextCursor::Document);
    QTextCharFormat font;
    font.setFontFamilies({advice_->font().family()});
    all.mergeCharFormat(font);

    RTFAdvice = result.LongAdvice;
    styleLinks();
    setVisible(true);
}

void Advice::styleLinks()
{
    const QString plain = advice_->document()->toPlainText();
    static const QRegularExpression link(QStringLiteral("((ht|f)tps?://|mailto:)[\\S]+"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList addresses;
    QSet<QString> seen;
    for (auto it = link.globalMatch(plain); it.hasNext();) {
        const QString text = it.next().captured(0);
        if (!seen.contains(text.toLower())) {
            seen.insert(text.toLower());
            addresses << text;
        }
    }
    QTextCharFormat style;
    style.setFontUnderline(true);
    style.setForeground(QColor(0, 0, kLinkColour));
    const QSignalBlocker quiet(advice_);
    for (const QString& address : addresses) {
        // Every occurrence, also one inside a longer address.
        for (int at = plain.indexOf(address, 0, Qt::CaseInsensitive); at >= 0;
             at = plain.indexOf(address, at + 1, Qt::CaseInsensitive)) {
            QTextCursor range(advice_->document());
            range.setPosition(at);
            range.setPosition(at + int(address.size()), QTextCursor::KeepAnchor);
            range.mergeCharFormat(style);
        }
    }
    QTextCursor start(advice_->document());
    start.setPosition(0);
    advice_->setTextCursor(start);
}

void Advice::Advice_SelChange()
{
    if (!clicked)
        return;
    clicked = false;
    const int position = advice_->textCursor().position();
    // The style run under the insertion point: one that begins there is
    // under it, one that ends there is not.
    QTextFragment run;
    for (QTextBlock block = advice_->document()->begin(); block.isValid() && !run.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() <= position && position < fragment.position() + fragment.length()) {
                run = fragment;
                break;
            }
        }
    }
    if (!run.isValid())
        return;
    const QTextCharFormat format = run.charFormat();
    if (!format.fontUnderline() || format.foreground().color() != QColor(0, 0, kLinkColour))
        return;
    const QUrl address(run.text().trimmed(), QUrl::StrictMode);
    if (openable(address))
        urlOpener()(address);
}

bool Advice::Advice_MouseDown(int, int)
{
    clicked = true;
    return false;
}

void Advice::Advice_MouseUp(int, int)
{
    clicked = false;
}

bool Advice::PrintAdvice_MouseDown(int, int)
{
    Kestmar::SaveOrPrint(QString(), RTFAdvice);
    return false;
}

void Advice::SaveAsPDF_Action()
{
    Kestmar::SaveOrPrint(QStringLiteral("Kestmar Dovavezurov Advice"), RTFAdvice);
}

bool Advice::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const bool press = event->type() == QEvent::MouseButtonPress;
        if (watched == advice_->viewport()) {
            if (press)
                Advice_MouseDown(at.x(), at.y());
            else
                Advice_MouseUp(at.x(), at.y());
        } else if (watched == printAdvice_ && press) {
            return PrintAdvice_MouseDown(at.x(), at.y()) || true;
        }
    }
    return ContainerControl::eventFilter(watched, event);
}
