/*
 * Turns a picture kept as encoded text in database rows back into a QImage. The name leads to a
 * header id, the id to the detail rows, and their joined text is decoded and read as JPEG. Both
 * queries use the one shared GlobalQ, so each runs to its end inside its own TranzactieDeCitire
 * before the next may start.
 */
#include "UHelperLoadPozeFromDB.h"
#include "core/util/EroareAplicatie.h"

#include "core/util/UKebBase64.h"
#include "core/util/Utilitare.h"
#include "platform/db/DataModule.h"

#include <QPainter>
#include <stdexcept>

namespace {

// Rolls back the shared transaction at the end when this load started it.
class TranzactieDeCitire
{
public:
    TranzactieDeCitire()
    {
        if (!GlobalTR || !GlobalQ)
            throw EroareAplicatie(QStringLiteral("Modulul de date nu este deschis"));
        if (!GlobalTR->Active()) {
            GlobalTR->StartTransaction();
            m_pornita = true;
        }
    }
    // The query is closed before the rollback. Nothing may escape here, since an exception leaving
    // a destructor ends the program. A transaction that was already active stays open for whoever
    // began it.
    ~TranzactieDeCitire()
    {
        try {
            GlobalQ->Close();
            if (m_pornita && GlobalTR->Active())
                GlobalTR->Rollback();
        } catch (...) {
        }
    }

private:
    bool m_pornita = false;
};

std::optional<int> cautaInBaza(const QString &Denumire)
{
    TranzactieDeCitire tr;
    GlobalQ->SetSQL(QStringLiteral(
        "SELECT ID_POZA_HEADER FROM POZE_HEADER WHERE DENUMIRE = :DENUMIRE ORDER BY ID_POZA_HEADER"));
    GlobalQ->ParamByName(QStringLiteral("DENUMIRE")).SetAsString(Denumire);
    GlobalQ->Open();
    std::optional<int> id;
    // Each row overwrites the last, so ids 3 and 8 give 8; without rows the optional stays empty.
    for (; !GlobalQ->Eof(); GlobalQ->Next())
        id = GlobalQ->FieldByName(QStringLiteral("ID_POZA_HEADER")).AsInteger();
    return id;
}

QByteArray citesteTextul(int idPoza)
{
    TranzactieDeCitire tr;
    GlobalQ->SetSQL(
        QStringLiteral("SELECT DATE_POZA FROM POZE_DETALII WHERE ID_POZA_HEADER = :ID ORDER BY ID_POZE_DETALII"));
    GlobalQ->ParamByName(QStringLiteral("ID")).SetAsInteger(idPoza);
    GlobalQ->Open();
    QByteArray text;
    for (; !GlobalQ->Eof(); GlobalQ->Next())
        text += TaieSpatiile(GlobalQ->FieldByName(QStringLiteral("DATE_POZA")).AsString()).toLatin1();
    return text;
}

} // namespace

QImage PozaLipsa()
{
    QImage poza(30, 40, QImage::Format_RGB32);
    poza.fill(Qt::white);
    QPainter p(&poza);
    p.setPen(Qt::black);
    p.drawRect(0, 0, poza.width() - 1, poza.height() - 1);
    p.drawLine(0, 0, poza.width() - 1, poza.height() - 1);
    p.drawLine(poza.width() - 1, 0, 0, poza.height() - 1);
    return poza;
}

bool IncarcaPozaDinDB(const QString &Denumire, QImage &Imagine)
{
    return IncarcaPozaDinDB(Denumire, Imagine, cautaInBaza);
}

bool IncarcaPozaDinDB(const QString &Denumire, QImage &Imagine, const CautaPozaHeader &cauta)
{
    QImage poza;
    try {
        // Inside the try, so a failing lookup gives the placeholder and true, not false.
        const std::optional<int> id = cauta(Denumire);
        // Imagine is left untouched on this path.
        if (!id)
            return false;
        const QByteArray text = citesteTextul(*id);
        if (!text.isEmpty())
            poza.loadFromData(DecodificaText(text), "JPEG");
    } catch (...) {
        // an unreadable picture shows the placeholder; the document still prints
        poza = QImage();
    }
    Imagine = poza.isNull() ? PozaLipsa() : poza;
    return true;
}
