#pragma once

#include "casemodel/UAsistentaInput_StareLinie.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace db {
class Query;
}

namespace UAsistentaInput {

enum TTipDocument { tdocCerere, tdocAncheta, tdocFisaCalcul };

// The rows of DOCUMENTE_SCANATE hold the encoded picture in pieces of this length.
constexpr int LungimeBucataScanare = 3200;

// The file the clerk picks in the scan dialog, or nothing when the dialog was
// not confirmed. The window library installs the dialog; tests install their own.
using AlegereFisierScanat =
    std::function<std::optional<QString>(bool Scanez, const QString &TipDocument, const QString &InfoDocument)>;

// The scanned image of one application, inquiry or calculation sheet.
class TDocumentScanat
{
public:
    TDocumentScanat(TTipDocument TipDocument, const QString &InfoDocument);

    // Read once per object; a new scan answers without reading.
    bool AmDocumentScanat(int id);
    void ScaneazaDocument();
    void RescaneazaDocument();
    void SalveazaScanareainDB(db::Query &Q, int id, int id_persoana);
    // The stored or scanned picture; a white 30 x 40 picture when it cannot be decoded.
    QImage GetImage_Raport() const;
    // The same, telling whether the picture was decoded.
    QImage GetImage_Raport(bool &Decodat) const;

    // The encoded text cut into pieces of LungimeBucataScanare characters.
    static QStringList ImparteInBucati(const QString &text);

    static void InstaleazaAlegereFisier(AlegereFisierScanat alegere);

    bool ffAmValidatScanareaDocumentului = false;
    bool fAmDocumentScanat = false;
    TStareLinie fStareLinie = slVechi;
    TTipDocument fTipDocument;
    QString fTipDocument_str;
    QString fInfoDocument;
    QStringList Inregistrari;

private:
    // False when the clerk did not confirm; raises when the file is not a readable JPEG.
    bool Scaneaza(bool Scanez);
    QString ColoanaDocument() const;
};

} // namespace UAsistentaInput
