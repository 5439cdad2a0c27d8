#include "forms/formwriters.h"

#include "forms/mydynapdfmbs.h"
#include "resources/decrypt.h"
#include "resources/resources.h"

namespace Forms {

FormWriter blankFormWriter(QByteArray (*templateItem)())
{
    return [templateItem](MyDynapdfMBS& document, int page, const QString&, const QString&, const FormContext&) {
        if (document.OpenImportBuffer(Kestmar::Decrypt(templateItem()), 0, QString()) != 0)
            return 0;
        const int last = document.ImportPDFFile(page, 1.0, 1.0);
        return last > 0 ? last + 1 : 0;
    };
}

namespace {

// The cover letter until its writer exists: it adds nothing and passes the
// page on, as the letter does when it has no forms to list.
int coverLetterPending(MyDynapdfMBS&, int page, const QString&, const QString&, const FormContext&)
{
    return page;
}

} // namespace

bool isBareFormCode(const QString& code)
{
    return code.compare(QLatin1String("DS2029"), Qt::CaseInsensitive) == 0
           || code.compare(QLatin1String("I9"), Qt::CaseInsensitive) == 0;
}

std::vector<std::pair<QString, FormWriter>> defaultFormWriters()
{
    // The fillers replace the blank templates one by one.
    return {
        {QStringLiteral("DS11"), blankFormWriter(Resources::DS11)},
        {QStringLiteral("DS2029"), blankFormWriter(Resources::DS2029)},
        {QStringLiteral("DS230"), blankFormWriter(Resources::DS230)},
        {QStringLiteral("DS3032"), blankFormWriter(Resources::DS3032)},
        {QStringLiteral("G1145"), blankFormWriter(Resources::G1145)},
        {QStringLiteral("G325A"), blankFormWriter(Resources::G325A)},
        {QStringLiteral("I130"), blankFormWriter(Resources::I130)},
        {QStringLiteral("I131"), blankFormWriter(Resources::I131)},
        {QStringLiteral("I485"), blankFormWriter(Resources::I485)},
        {QStringLiteral("I751"), blankFormWriter(Resources::I751)},
        {QStringLiteral("I765"), blankFormWriter(Resources::I765)},
        {QStringLiteral("I864"), blankFormWriter(Resources::I864)},
        {QStringLiteral("I864A"), blankFormWriter(Resources::I864A)},
        {QStringLiteral("I864EZ"), blankFormWriter(Resources::I864EZ)},
        {QStringLiteral("I864W"), blankFormWriter(Resources::I864W)},
        {QStringLiteral("I9"), blankFormWriter(Resources::I9)},
        {QStringLiteral("N400"), blankFormWriter(Resources::N400)},
        {QStringLiteral("COVER"), coverLetterPending},
    };
}

} // namespace Forms
