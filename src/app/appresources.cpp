#include "app/appresources.h"

#include "resources/resources.h"

#include <QPixmap>

namespace Kestmar {

QString appResourcesFolder()
{
    return Resources::folder();
}

QIcon toolbarPicture(const QString& name)
{
    static const QHash<QString, QImage (*)()> pictures{
        {QStringLiteral("BWEdit24"), &Resources::BWEdit24},
        {QStringLiteral("BWVerify24"), &Resources::BWVerify24},
        {QStringLiteral("BWAdvice24"), &Resources::BWAdvice24},
        {QStringLiteral("BWForms24"), &Resources::BWForms24},
        {QStringLiteral("BWHelp24"), &Resources::BWHelp24},
        {QStringLiteral("BWFamily24"), &Resources::BWFamily24},
    };
    const auto accessor = pictures.value(name);
    const QImage picture = accessor ? accessor() : QImage();
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

QString agreementText()
{
    return QString::fromUtf8(Resources::LicenseAgreement());
}

} // namespace Kestmar
