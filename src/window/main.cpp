#include "window/main.h"

#include "app/app.h"
#include "app/filetypes.h"
#include "app/toolbar.h"
#include "case/clock.h"

#include <QFileInfo>
#include <QLabel>

Main::Main(std::optional<Dictionary> record, const QString& file, QWidget* parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    KIMenuBar::instance().install(this);
    setFixedSize(799, 650);
    setWindowTitle(QStringLiteral("Untitled"));

    TextHasChanged = false;
    if (record) {
        immigrationinfo = std::move(*record);
        immigrationinfo.SetValue(QStringLiteral("DocType"), QStringLiteral("US Dovavezurov"));
    } else {
        immigrationinfo.SetValue(QStringLiteral("shortversion"), App::ShortVersion());
        immigrationinfo.SetValue(QStringLiteral("DocType"), QStringLiteral("US Dovavezurov"));
        immigrationinfo.SetValue(QStringLiteral("datecreated"), Kestmar::now());
        immigrationinfo.SetValue(QStringLiteral("CreationType"), QStringLiteral("Scratch"));
    }
    if (!file.isEmpty()) {
        Document = QFileInfo(file).absoluteFilePath();
        setWindowTitle(titleForFile(Document));
    }

    toolbar_ = new KIToolbar(this);
    addToolBar(toolbar_);
    auto* placeholder = new QLabel(this);
    placeholder->setObjectName(QStringLiteral("CasePlaceholder"));
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setText(Document.isEmpty() ? tr("New case") : QFileInfo(Document).fileName());
    setCentralWidget(placeholder);
    show();
}

QString Main::titleForFile(const QString& file)
{
    const QString name = QFileInfo(file).fileName();
    const QString ext = FileTypes::KestmarDovavezurovFile().extensions;
    if (name.endsWith(ext, Qt::CaseInsensitive))
        return name.left(name.size() - ext.size());
    return name;
}

MenuHandler Main::menuHandler(const QString& itemName) const
{
    if (itemName.compare(QLatin1String("FileClose"), Qt::CaseInsensitive) == 0) {
        return [this] {
            const_cast<Main*>(this)->close();
            return false;
        };
    }
    return {};
}
