#pragma once

#include <QString>

// The program's version information. The version is the build's own (four parts, set by the build),
// in place of a version resource read from the program file.
class TCEVersionInfo
{
public:
    TCEVersionInfo(); // the running program's information

    QString CompanyName, FileDescription, FileVersion, Internalname, LegalCopyright, LegalTradeMarks,
        OriginalFilename, ProductName, ProductVersion, Comments;
    QString MajorVersion, MinorVersion, Release, Build;

    // Fills the four parts from a version text split at "." (or at "," when it holds no ".");
    // a text with neither, or an empty one, gives InfoIndisponibila for all four.
    void SeteazaFileVersion(const QString &versiune);

    static QString InfoIndisponibila() { return QStringLiteral("<info not available>"); }
};

// Major, minor, release and build joined by ".".
QString VersiuneProgram();
