#include "app/windows.h"

#include "app/app.h"
#include "app/appresources.h"
#include "app/prefsfile.h"
#include "case/prefs.h"
#include "online/updatecheck.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
const char* const fallbackAgreement =
    "Dovavezurov helps you prepare the paperwork of family-based immigration and "
    "citizenship in the United States. It is not a law firm and gives no legal advice. "
    "Its analysis follows from your answers and from the rules it knows; check every "
    "form before you sign it, and see a lawyer where your case needs one.";
}

License::License(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("License"));
    setWindowTitle(tr("Dovavezurov Agreement"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Please read the agreement before you use the program."), this));
    text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("LicenseText"));
    QString agreement = Kestmar::agreementText();
    if (agreement.trimmed().isEmpty())
        agreement = QString::fromUtf8(fallbackAgreement);
    text->setPlainText(agreement);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(this);
    agree = buttons->addButton(tr("I Agree"), QDialogButtonBox::AcceptRole);
    agree->setObjectName(QStringLiteral("Agree"));
    decline = buttons->addButton(tr("Quit"), QDialogButtonBox::RejectRole);
    decline->setObjectName(QStringLiteral("Decline"));
    agree->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 460);
}

About::About(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About Dovavezurov"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("<h2>Dovavezurov</h2>"), this);
    layout->addWidget(title);
    auto* version = new QLabel(tr("Version %1").arg(App::ShortVersion()), this);
    version->setObjectName(QStringLiteral("Version"));
    layout->addWidget(version);
    auto* blurb = new QLabel(tr("Guides a family through the paperwork of US family-based "
                                "immigration and citizenship. It gives no legal advice."),
                             this);
    blurb->setWordWrap(true);
    layout->addWidget(blurb);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

Preferences::Preferences(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Preferences"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Preferences"));
    auto* layout = new QVBoxLayout(this);

    auto box = [this, layout](const char* key, const QString& caption) {
        auto* check = new QCheckBox(caption, this);
        check->setObjectName(QString::fromLatin1(key));
        check->setChecked(Kestmar::kprefs().Value(QString::fromLatin1(key)).is(QStringLiteral("1")));
        connect(check, &QCheckBox::toggled, this, [key](bool on) {
            Kestmar::kprefs().SetValue(QString::fromLatin1(key),
                                       on ? QStringLiteral("1") : QStringLiteral("0"));
        });
        layout->addWidget(check);
        return check;
    };
    DownloadOrNot = box("DownloadOrNot", tr("Do not check for updates when the program starts"));
    DontAutoCap = box("DontAutoCap", tr("Do not capitalise names and places automatically"));

    UpdateNow = new QPushButton(tr("Check for Updates Now"), this);
    UpdateNow->setObjectName(QStringLiteral("UpdateNow"));
    connect(UpdateNow, &QPushButton::clicked, this, &Preferences::UpdateNow_Action);
    layout->addWidget(UpdateNow, 0, Qt::AlignLeft);
    show();
}

void Preferences::UpdateNow_Action()
{
    Kestmar::Update(true);
}

void Preferences::closeEvent(QCloseEvent* event)
{
    Kestmar::saveprefs();
    QWidget::closeEvent(event);
}
