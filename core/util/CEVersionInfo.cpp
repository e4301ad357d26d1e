/*
 * Fills the program's version data from a compile-time text and splits that text into four parts,
 * which VersiuneProgram joins again.
 */
#include "CEVersionInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

TCEVersionInfo::TCEVersionInfo()
{
    CompanyName = QStringLiteral("Vexo");
    FileDescription = QStringLiteral("Velor");
    Internalname = QStringLiteral("Velor");
    ProductName = QStringLiteral("Velor");
    // The path is known only once the QCoreApplication object exists, so this constructor must run
    // after it.
    OriginalFilename = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    ProductVersion = QStringLiteral(VELOR_VERSION_TEXT);
    SeteazaFileVersion(QStringLiteral(VELOR_VERSION_TEXT));
}

void TCEVersionInfo::SeteazaFileVersion(const QString &versiune)
{
    FileVersion = versiune;
    const QChar separator = versiune.contains(u'.') ? u'.' : u',';
    if (!versiune.contains(separator)) {
        MajorVersion = MinorVersion = Release = Build = InfoIndisponibila();
        return;
    }
    const QStringList parti = versiune.split(separator);
    // Missing parts read as empty text: "1.2" leaves Release and Build empty, while "1.2.3.4.5"
    // puts "4.5" in Build.
    auto parte = [&](int i) { return i < parti.size() ? parti[i] : QString(); };
    MajorVersion = parte(0);
    MinorVersion = parte(1);
    Release = parte(2);
    // everything after the third separator
    Build = parti.size() > 3 ? QStringList(parti.mid(3)).join(separator) : QString();
}

QString VersiuneProgram()
{
    const TCEVersionInfo info;
    return info.MajorVersion + u'.' + info.MinorVersion + u'.' + info.Release + u'.' + info.Build;
}
