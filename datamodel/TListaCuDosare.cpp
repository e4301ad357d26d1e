/*
 * Suggests and checks case file numbers, and leaves the making and freeing of the lists to the
 * registry. The suggestion and the first duplicate test walk the cached ListaDOSARE, while the
 * second test asks the database through the caller's query. Both tests word their answer through
 * MesajNumarDuplicat, and an empty string means that no other case file has the number.
 */
#include "TListaCuDosare.h"

#include "datamodel/RegistruTabele.h"
#include "platform/db/Query.h"

namespace UStructuriDate {

TListaCuDosare::TListaCuDosare()
{
    registru::CreeazaGrup(*this);
}

TListaCuDosare::~TListaCuDosare()
{
    registru::ElibereazaGrup(*this);
}

int TListaCuDosare::SugestieNumarDosar()
{
    // Starting from 0 leaves negative numbers out: -5, 3 and 7 give 8.
    int maxim = 0;
    PauzaValidare<TListaDOSARE> p(ListaDOSARE);
    for (const auto &d : ListaDOSARE.Lista())
        maxim = std::max(maxim, d->NR_DOSAR);
    return maxim + 1;
}

QString TListaCuDosare::NumarulDeDosarEsteDuplicat(int nr_dosar, int id_dosar_editat)
{
    PauzaValidare<TListaDOSARE> p(ListaDOSARE);
    const TDOSARE *gasit = nullptr;
    // Among several matches the smallest ID_DOSAR wins, whatever the list's order, which agrees
    // with the ORDER BY of the database test. If case files 9 and 4 share the number, the message
    // names the kind of 4.
    for (const auto &d : ListaDOSARE.Lista())
        if (d->NR_DOSAR == nr_dosar && d->ID_DOSAR != id_dosar_editat && (!gasit || d->ID_DOSAR < gasit->ID_DOSAR))
            gasit = d.get();
    return gasit ? MesajNumarDuplicat(nr_dosar, gasit->TIP_DOSAR) : QString();
}

QString TListaCuDosare::NumarulDeDosarEsteDuplicatInBaza(int nr_dosar, int id_dosar_editat, db::Query &Q)
{
    Q.SetSQL(QStringLiteral("SELECT FIRST 1 TIP_DOSAR FROM DOSARE WHERE NR_DOSAR = :NR_DOSAR "
                            "AND ID_DOSAR <> :ID_DOSAR ORDER BY ID_DOSAR"));
    Q.ParamByName(QStringLiteral("NR_DOSAR")).SetAsInteger(nr_dosar);
    Q.ParamByName(QStringLiteral("ID_DOSAR")).SetAsInteger(id_dosar_editat);
    QString rezultat;
    try {
        Q.Open();
        if (!Q.Eof())
            rezultat = MesajNumarDuplicat(nr_dosar, Q.FieldByName(QStringLiteral("TIP_DOSAR")).AsInteger());
    } catch (...) {
        // Q belongs to the caller, so it is closed on failure too, and the error goes on so that a
        // failed check is not taken for a free number.
        Q.Close();
        throw;
    }
    Q.Close();
    return rezultat;
}

QString TListaCuDosare::MesajNumarDuplicat(int nr_dosar, int tip_dosar)
{
    // the kind of the case file found stands where the number's owner is named;
    // a kind the program does not know leaves the place empty
    const QString tip = EsteTipDosarCunoscut(tip_dosar) ? QStringLiteral("de ") + DenumireTipDosar(tip_dosar)
                                                         : QString();
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Exista deja inregistrat un dosar ") + tip + QStringLiteral(" cu numarul ")
           + QString::number(nr_dosar) + QStringLiteral(".") + crlf
           + QStringLiteral("Nu se permite inregistrarea de dosare cu numere duplicate.") + crlf + crlf
           + QString(26, QLatin1Char('=')) + crlf
           + QStringLiteral("Daca totusi doriti sa inregistrati dosare in acest fel, optiunea aceasta este "
                            "configurabila. Va rugam apelati personal autorizat de service pentru a schimba "
                            "configurarile globale ale aplicatiei.");
}

} // namespace UStructuriDate
