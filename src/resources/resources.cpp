#include "resources/resources.h"

#include "resources/itemlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace Resources {
namespace {

struct Cache {
    QMutex mutex;
    QString folderOverride;
    QHash<QString, QImage> pictures;     // only pictures that were found
    QHash<QString, QByteArray> documents; // every document item asked for once
};

Cache& cache()
{
    static Cache c;
    return c;
}

QString folderLocked(const Cache& c)
{
    if (!c.folderOverride.isEmpty())
        return c.folderOverride;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
}

QImage picture(const QString& file)
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    if (auto it = c.pictures.constFind(file); it != c.pictures.constEnd())
        return *it;
    QImage image;
    if (!image.load(folderLocked(c) + QLatin1Char('/') + file))
        return {}; // not kept: the next call looks again
    c.pictures.insert(file, image);
    return image;
}

QByteArray document(const QString& file)
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    if (auto it = c.documents.constFind(file); it != c.documents.constEnd())
        return *it;
    // Marked loaded before the read: a missing file stays empty for the run.
    QByteArray& kept = c.documents[file];
    QFile f(folderLocked(c) + QLatin1Char('/') + file);
    if (f.open(QIODevice::ReadOnly)) {
        QByteArray bytes = f.readAll();
        if (f.error() == QFileDevice::NoError)
            kept = bytes;
    }
    return kept;
}

} // namespace

QString folder()
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    return folderLocked(c);
}

void setFolder(const QString& path)
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    c.folderOverride = path.isEmpty() ? QString() : QDir::cleanPath(path);
    c.pictures.clear();
    c.documents.clear();
}

std::vector<std::pair<QString, QString>> itemFiles()
{
    std::vector<std::pair<QString, QString>> items;
#define KESTMAR_LIST_ITEM(name, file) items.emplace_back(QStringLiteral(#name), QStringLiteral(file));
    KESTMAR_PICTURE_ITEMS(KESTMAR_LIST_ITEM)
    KESTMAR_DOCUMENT_ITEMS(KESTMAR_LIST_ITEM)
#undef KESTMAR_LIST_ITEM
    return items;
}

#define KESTMAR_PICTURE_ACCESSOR(name, file) \
    QImage name() { return picture(QStringLiteral(file)); }
#define KESTMAR_DOCUMENT_ACCESSOR(name, file) \
    QByteArray name() { return document(QStringLiteral(file)); }
KESTMAR_PICTURE_ITEMS(KESTMAR_PICTURE_ACCESSOR)
KESTMAR_DOCUMENT_ITEMS(KESTMAR_DOCUMENT_ACCESSOR)
#undef KESTMAR_PICTURE_ACCESSOR
#undef KESTMAR_DOCUMENT_ACCESSOR

} // namespace Resources
