#include "ComparareRomana.h"

#include <QCollator>
#include <QLocale>

namespace UStructuriDate {

int ComparaText(const QString &a, const QString &b)
{
    return ComparaText(QStringView(a), QStringView(b));
}

int ComparaText(QStringView a, QStringView b)
{
    static const QCollator colator = [] {
        QCollator c(QLocale(QLocale::Romanian, QLocale::Romania));
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    const int r = colator.compare(a, b);
    if (r != 0)
        return r;
    // a collator may still call distinct texts equal (ignorable characters); keep the order total
    return a.compare(b, Qt::CaseSensitive);
}

} // namespace UStructuriDate
