#include "support/testsupport.h"

namespace testsupport {

QDateTime at(int y, int m, int d, int hh, int mm, int ss)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm, ss));
}

Dictionary record(std::initializer_list<std::pair<QString, CaseValue>> pairs)
{
    Dictionary r;
    for (const auto& [k, v] : pairs)
        r.SetValue(k, v);
    return r;
}

Dictionary make(const Pairs& base, const Pairs& extra)
{
    Dictionary d;
    for (const Pairs* pairs : {&base, &extra}) {
        for (const auto& [k, v] : *pairs) {
            if (v.isAbsent())
                d.Remove(k);
            else
                d.SetValue(k, v);
        }
    }
    return d;
}

QString resourcesDir() { return QStringLiteral(KESTMAR_RESOURCES_DIR); }

} // namespace testsupport
