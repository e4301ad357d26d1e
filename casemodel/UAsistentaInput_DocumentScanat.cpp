/*
 * Holds the scanned picture of one document as encoded text cut into pieces, and moves it between
 * a JPEG file, the database and a report. AmDocumentScanat loads the stored pieces, a scan or
 * rescan takes new ones from the file picked in the installed dialog, and fStareLinie records what
 * SalveazaScanareainDB has to do with them. GetImage_Raport reads only the pieces in memory, so
 * one of the first two must have run before it, or it gives the white picture.
 */
#include "casemodel/UAsistentaInput_DocumentScanat.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/UKebBase64.h"
#include "platform/db/DataModule.h"

#include <QBuffer>
#include <QFile>

namespace UAsistentaInput {

namespace {

AlegereFisierScanat &Alegere()
{
    static AlegereFisierScanat alegere;
    return alegere;
}

QImage PozaAlba()
{
    QImage img(30, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

} // namespace

TDocumentScanat::TDocumentScanat(TTipDocument TipDocument, const QString &InfoDocument)
    : fTipDocument(TipDocument), fInfoDocument(InfoDocument)
{
    switch (TipDocument) {
    case tdocCerere: fTipDocument_str = QStringLiteral("cerere"); break;
    case tdocAncheta: fTipDocument_str = QStringLiteral("ancheta"); break;
    case tdocFisaCalcul: fTipDocument_str = QStringLiteral("fisa calcul"); break;
    }
}

void TDocumentScanat::InstaleazaAlegereFisier(AlegereFisierScanat alegere)
{
    Alegere() = std::move(alegere);
}

QString TDocumentScanat::ColoanaDocument() const
{
    switch (fTipDocument) {
    case tdocCerere: return QStringLiteral("id_cerere");
    case tdocAncheta: return QStringLiteral("id_ancheta");
    case tdocFisaCalcul: return QStringLiteral("id_fisa_calcul");
    }
    return QString();
}

bool TDocumentScanat::AmDocumentScanat(int id)
{
    // The first answer holds for the object's life, whatever id is passed later. A scan sets the
    // flag as well, otherwise the read below would replace its pieces and put fStareLinie back to
    // slVechi.
    if (ffAmValidatScanareaDocumentului)
        return fAmDocumentScanat;
    QStringList citite;
    if (id != -1) {   // a document never stored has no scan
        db::Transaction &tr = *GlobalTR;
        // Only a transaction begun here is ended here; one already active may carry the caller's
        // unsaved work. Rollback is enough, since nothing is written.
        const bool pornita = !tr.Active();
        if (pornita)
            tr.StartTransaction();
        db::Query &q = *GlobalQ11;
        try {
            // The order matters: the pieces are joined as read, and they were inserted in sequence
            // with rising generator ids.
            q.SetSQL(QStringLiteral("select document from documente_scanate where %1 = :id order  by id_documente_scanate")
                         .arg(ColoanaDocument()));
            q.ParamByName(QStringLiteral("id")).SetAsInteger(id);
            for (q.Open(); !q.Eof(); q.Next())
                citite << q.FieldByName(QStringLiteral("document")).AsString();
            q.Close();
        } catch (...) {
            // The validated flag is still false on this path, so the next call reads again.
            q.Close();
            if (pornita && tr.Active())
                tr.Rollback();
            throw;
        }
        if (pornita && tr.Active())
            tr.Rollback();
    }
    fAmDocumentScanat = !citite.isEmpty();
    Inregistrari = citite;
    fStareLinie = slVechi;
    ffAmValidatScanareaDocumentului = true;
    return fAmDocumentScanat;
}

QStringList TDocumentScanat::ImparteInBucati(const QString &text)
{
    QStringList bucati;
    // 7000 characters give pieces of 3200, 3200 and 600; an empty text gives none.
    for (qsizetype i = 0; i < text.size(); i += LungimeBucataScanare)
        bucati << text.mid(i, LungimeBucataScanare);
    return bucati;
}

bool TDocumentScanat::Scaneaza(bool Scanez)
{
    if (!Alegere())
        throw EroareAplicatie(QStringLiteral("Fereastra de scanare nu este instalata"));
    const std::optional<QString> cale = Alegere()(Scanez, fTipDocument_str, fInfoDocument);
    if (!cale)
        return false;
    QFile f(*cale);
    QByteArray octeti;
    if (f.open(QIODevice::ReadOnly))
        octeti = f.readAll();
    QImage verificare;
    // The bytes must decode before any piece is touched, so a bad file leaves the earlier scan as
    // it was. An unreadable file arrives here as empty bytes.
    if (octeti.isEmpty() || !verificare.loadFromData(octeti, "JPEG")) {
        ShowMessage(QStringLiteral("Fisierul selectat nu este o imagine JPEG valida!"));
        return false;
    }
    const QStringList bucati = ImparteInBucati(QString::fromLatin1(CodificaInText(octeti)));
    if (!Scanez)
        Inregistrari.clear();
    Inregistrari << bucati;
    ffAmValidatScanareaDocumentului = true;
    fAmDocumentScanat = true;
    return true;
}

void TDocumentScanat::ScaneazaDocument()
{
    if (Scaneaza(true))
        fStareLinie = slNou;
}

void TDocumentScanat::RescaneazaDocument()
{
    if (Scaneaza(false))
        fStareLinie = slModificat;
}

void TDocumentScanat::SalveazaScanareainDB(db::Query &Q, int id, int id_persoana)
{
    // slModificat deletes and inserts, slSters only deletes, slNou only inserts and slVechi does
    // nothing. A replaced picture may have a different number of pieces, so the old rows are
    // removed rather than updated.
    const bool sterg = fStareLinie == slModificat || fStareLinie == slSters;
    const bool inserez = fStareLinie == slNou || fStareLinie == slModificat;
    if (sterg) {
        Q.SetSQL(QStringLiteral("delete from documente_scanate where %1 = :id").arg(ColoanaDocument()));
        Q.ParamByName(QStringLiteral("id")).SetAsInteger(id);
        Q.ExecSQL();
    }
    if (!inserez)
        return;
    // A column name cannot be a query parameter, so it is put into the text, from the fixed names
    // of ColoanaDocument. The statement is prepared once and run for each piece.
    Q.SetSQL(QStringLiteral("INSERT INTO DOCUMENTE_SCANATE   (ID_DOCUMENTE_SCANATE, ID_PERSOANA, %1, DOCUMENT) VALUES "
                            "  (GEN_ID(G_ID_DOCUMENTE_SCANATE, 1), :ID_PERSOANA, :ID, :DOCUMENT) ")
                 .arg(ColoanaDocument().toUpper()));
    Q.Prepare();
    for (const QString &bucata : Inregistrari) {
        Q.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(id_persoana);
        Q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        Q.ParamByName(QStringLiteral("DOCUMENT")).SetAsString(bucata);
        Q.ExecSQL();
    }
}

QImage TDocumentScanat::GetImage_Raport(bool &Decodat) const
{
    QString text;
    for (const QString &b : Inregistrari) {
        // blanks and control characters at either end, as a pasted or padded piece may carry
        qsizetype i = 0, j = b.size();
        while (i < j && b[i].unicode() <= ' ')
            ++i;
        while (j > i && b[j - 1].unicode() <= ' ')
            --j;
        text += b.mid(i, j - i);
    }
    Decodat = false;
    try {
        // Text that cannot be decoded may throw; that counts as an unreadable picture, so a report
        // still gets an image.
        const QByteArray octeti = DecodificaText(text.toLatin1());
        QImage img;
        if (img.loadFromData(octeti, "JPEG")) {
            Decodat = true;
            return img;
        }
    } catch (const std::exception &) {
    }
    return PozaAlba();
}

QImage TDocumentScanat::GetImage_Raport() const
{
    bool decodat = false;
    QImage img = GetImage_Raport(decodat);
    if (!decodat)
        ShowMessage(QStringLiteral("Documentul scanat (%1 %2) nu poate fi citit; se tipareste o imagine goala.")
                        .arg(fTipDocument_str, fInfoDocument));
    return img;
}

} // namespace UAsistentaInput
