/*
 * Reads a sheet of persons and records their certificates, job refusals, hirings and course
 * refusals, leaving out those already held. TAnexa2 first indexes the household rows, then
 * Populeaza turns the sheet into lines keyed by CNP. The four AdaugCererileNoi passes match those
 * lines to known persons and write the person and household ids into them; the three event passes
 * read these ids, so they must come after. StartWork fixes this order and runs the database writes
 * in one transaction.
 */
#include "Anexa2.h"

#include "core/util/EConvertError.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/RevendicareLucrare.h"
#include "datamodel/TCache.h"
#include "datamodel/VerificaDrept.h"
#include "platform/db/CallBound.h"
#include "platform/db/DataModule.h"
#include "platform/files/Error.h"
#include "platform/files/Foaie.h"

#include <QSet>
#include <cmath>

using namespace UStructuriDate;

namespace UImportDateAJEPIS {

namespace {

// sheet columns (1 = A)
enum Coloana { cNr = 1, cAn = 2, cLuna = 3, cNume = 6, cPrenume = 7, cCNP = 8, cNrAdev = 10, cDataAdev = 11,
               // The numbers must follow the sheet's layout; the gaps are columns 4, 5 and 9,
               // which are not read.
               cRefuzLM = 12, cDataAngajarii = 13, cRefuzCurs = 14 };

// the column as the spreadsheet names it (K for 11)
QString literaColoana(int coloana)
{
    // Letters have no zero digit, hence the minus one at each step: 28 gives B, then (28 - 1) / 26
    // = 1 gives A, so "AB". The last letter comes out first, which is why each one is prepended.
    QString t;
    for (int c = coloana; c > 0; c = (c - 1) / 26)
        t.prepend(QChar(u'A' + (c - 1) % 26));
    return t;
}

// The first cell must hold a whole number. That is how titles, headers and blank rows are passed
// over: "Nr. crt." and an empty cell both fail the conversion.
bool esteRandDeDate(const files::Foaie &f, int rand)
{
    bool ok = false;
    const int nr = f.Text(rand, cNr).trimmed().toInt(&ok);
    return ok && nr != -45685;
}

// A date cell is taken as its day; a text goes through the Romanian date parser; empty is no date.
TDateTime dataCelula(const files::Foaie &f, int rand, int coloana)
{
    const files::Celula &c = f.CelulaLa(rand, coloana);
    // The fraction of a date cell is its time of day; floor drops it, so 45000.75 becomes day
    // 45000 and compares equal to the same day without a time.
    if (c.Tip == files::TipCelula::Data)
        return TDateTime::FromDays(int64_t(std::floor(c.Valoare)));
    try {
        return GrupConversiiData::StrToDateFMT_RO(c.Text.trimmed());
    } catch (const EConvertError &) {
        // The parser's error does not say which cell failed, so it is replaced by one the clerk
        // can act on: row 7, column 11 is reported as row 7, column K.
        throw files::Error(QStringLiteral("Randul %1, coloana %2: \"%3\" nu este o data valida (zi.luna.an).")
                               .arg(rand)
                               .arg(literaColoana(coloana))
                               .arg(c.Text));
    }
}

int intregCelula(const files::Foaie &f, int rand, int coloana)
{
    try {
        return files::IntregCelula(f, rand, coloana);
    } catch (const files::Error &) {
        throw files::Error(QStringLiteral("Randul %1, coloana %2: \"%3\" nu este un numar intreg.")
                               .arg(rand)
                               .arg(literaColoana(coloana))
                               .arg(f.Text(rand, coloana)));
    }
}

// The number is free text, so it goes last: a bar inside it cannot be confused with the separators
// after the three whole numbers, and a percent sign in it is not taken for a placeholder. Person 5
// without household row, day 45000, number 12/A gives "5|-1|45000|12/A".
QString cheieAdeverinta(int id_persoana, int id_componenta, const QString &numar, TDateTime data)
{
    return QStringLiteral("%1|%2|%3|%4").arg(id_persoana).arg(id_componenta).arg(data.Days()).arg(numar);
}

QString cheieEveniment(int id_persoana, int id_componenta, TDateTime data)
{
    return QStringLiteral("%1|%2|%3").arg(id_persoana).arg(id_componenta).arg(data.Days());
}

} // namespace

// An id that does not apply is -1: child 7 of person 5 gives "5 -1 7 COPIL", the holder "5 -1 -1
// TITULAR". The index and the lookup both build their keys here, so they cannot drift apart.
QString CheieComponenta(int id_persoana, int id_persoana_in_intretinere, int id_copil, const QString &tip_persoana)
{
    return QStringLiteral("%1 %2 %3 %4").arg(id_persoana).arg(id_persoana_in_intretinere).arg(id_copil).arg(tip_persoana);
}

// The household rows are indexed once, when the object is made; rows added to the list afterwards
// are not found by this object.
TAnexa2::TAnexa2()
{
    auto &lista = *Cache->InfoPersoane->ListaCOMPONENTA_PERSOANE;
    PauzaValidare p(lista);
    for (const auto &r : lista.Lista()) {
        TComponentaPersoaneLoco c;
        c.id_componenta_persoane = r->ID_COMPONENTA_PERSOANE;
        c.id_persoana = r->ID_PERSOANA;
        c.id_persoana_in_intretinere = r->ID_PERSOANA_IN_INTRETINERE;
        c.id_copil = r->ID_COPIL;
        c.tip_persoana = r->TIP_PERSOANA;
        // two rows of one key are a data error: the first (lowest id) answers
        const QString k = CheieComponenta(c.id_persoana, c.id_persoana_in_intretinere, c.id_copil, c.tip_persoana);
        // The outcome does not depend on the list's order: ids 9 then 4 end as 4, and 4 then 9
        // stay 4.
        auto it = DictComponentaPersoane.find(k);
        if (it == DictComponentaPersoane.end() || it->id_componenta_persoane > c.id_componenta_persoane)
            DictComponentaPersoane.insert(k, c);
    }
}

void TAnexa2::Populeaza(const QString &DinLocatia, const TSay &Say)
{
    Populeaza(files::CitesteFoaie(DinLocatia), Say);
}

// Starts from empty, so the object can be filled again. An exception part way leaves the lines
// read so far in place, so the object should not be used after a failure.
void TAnexa2::Populeaza(const files::Foaie &foaie, const TSay &Say)
{
    Dict.clear();
    m_ordine.clear();
    const int R = foaie.NrRanduri();
    bool areDate = false;
    for (int r = 1; r <= R; ++r) {
        if (esteRandDeDate(foaie, r)) {
            areDate = true;
            TLinieAnexa2 l;
            l.Rand = r;
            // The cells are converted before the CNP is looked at, so a bad number or date stops
            // the import even on a row without CNP.
            l.An = intregCelula(foaie, r, cAn);
            l.Luna = intregCelula(foaie, r, cLuna);
            l.CNP = foaie.Text(r, cCNP);
            l.NrAdev = foaie.Text(r, cNrAdev);
            l.DataAdev = dataCelula(foaie, r, cDataAdev);
            l.RefuzLM = dataCelula(foaie, r, cRefuzLM);
            l.DataAngajarii = dataCelula(foaie, r, cDataAngajarii);
            l.RefuzCurs = dataCelula(foaie, r, cRefuzCurs);
            // a row without CNP matches nobody
            if (!l.CNP.trimmed().isEmpty()) {
                // There is one line per CNP, and the later passes write ids into it; a second row
                // would silently replace the first, so the import is refused and both rows are
                // named.
                auto it = Dict.constFind(l.CNP);
                if (it != Dict.constEnd())
                    throw files::Error(QStringLiteral("CNP-ul %1 apare de doua ori in anexa 2 (randurile %2 si %3).\r\n"
                                                      "Corectati fisierul si reluati importul; nu am inregistrat nimic.")
                                           .arg(l.CNP)
                                           .arg(it->Rand)
                                           .arg(r));
                Dict.insert(l.CNP, l);
                // Remembers the order of the sheet, which Dict does not keep, so that events are
                // stored and reported in row order.
                m_ordine.push_back(l.CNP);
            }
        }
        if (Say)
            Say(QStringLiteral("Am preluat pe ") + foaie.Text(r, cNume) + QLatin1Char(' ') + foaie.Text(r, cPrenume), 2,
                r, R);
    }
    // a sheet of titles and a header alone is most likely the wrong sheet or an unfilled copy
    if (!areDate)
        throw files::Error(QStringLiteral("Fisierul nu contine niciun rand de date"));
}

// Hands out a pointer to the stored line, not a copy, so that the ids written through it reach the
// event passes. It must not be kept across another Populeaza, which clears Dict.
bool TAnexa2::GetPozitie(const QString &CNP, TLinieAnexa2 *&ouLinieAnexa2)
{
    auto it = Dict.find(CNP);
    ouLinieAnexa2 = it == Dict.end() ? nullptr : &*it;
    return ouLinieAnexa2 != nullptr;
}

bool TAnexa2::GetComponentaPersoane(int id_persoana, int id_persoana_in_intretinere, const TComponentaPersoaneLoco *&ou,
                                    const QString &tip_persoana, int id_copil) const
{
    auto it = DictComponentaPersoane.constFind(CheieComponenta(id_persoana, id_persoana_in_intretinere, id_copil,
                                                               tip_persoana));
    ou = it == DictComponentaPersoane.constEnd() ? nullptr : &*it;
    return ou != nullptr;
}

// Does two jobs for each person found in the sheet: marks the line with the ids the event passes
// need, and inserts the certificate if it is not already held. Persons with a blank CNP or absent
// from the sheet are skipped.
void TAnexa2::adaugaAdeverinte(const std::vector<PersoanaDeVerificat> &persoane, const TSay &Say, db::Query &Q)
{
    VerificaDrept(Sectiune::AdaugaModificaTitulari);
    auto &lista = *Cache->InfoPersoane->ListaADEVERINTE_FORTELE_DE_MUNCA;
    PauzaValidare pauza(lista);
    QSet<QString> existente;
    for (const auto &a : lista.Lista())
        existente.insert(cheieAdeverinta(a->ID_PERSOANA, a->ID_COMPONENTA_PERSOANE, a->NUMAR, a->DATA_EMITERII));
    const int n = int(persoane.size());
    for (int i = 0; i < n; ++i) {
        const PersoanaDeVerificat &p = persoane[size_t(i)];
        if (Say)
            Say(QStringLiteral("Analiza pentru ") + p.nume, 2, i + 1, n);
        TLinieAnexa2 *l = nullptr;
        if (p.cnp.trimmed().isEmpty() || !GetPozitie(p.cnp, l))
            continue;
        const TComponentaPersoaneLoco *c = nullptr;
        const int idComponenta = GetComponentaPersoane(p.id_persoana, p.id_persoana_in_intretinere, c, p.tip_persoana,
                                                       p.id_copil)
                                     ? c->id_componenta_persoane
                                     : -1;
        // Set before the certificate is examined, because the event passes need the ids even when
        // there is none or it is already held. If several passes match the same CNP, the last
        // match stays.
        l->id_persoana = p.id_persoana;
        l->id_componenta_persoane = idComponenta;
        if (l->DataAdev <= TDateTime())
            continue;   // no certificate on this row: its employment and refusals still count
        // For holders cuComponenta is false: the certificate is stored with -1 although the line
        // keeps the real household id. The key must use the value that is stored, otherwise the
        // next import would not recognise the certificate and would insert it again.
        const int componentaAdeverinta = p.cuComponenta ? idComponenta : -1;
        const QString k = cheieAdeverinta(p.id_persoana, componentaAdeverinta, l->NrAdev, l->DataAdev);
        if (existente.contains(k))
            continue;
        auto a = std::make_shared<TADEVERINTE_FORTELE_DE_MUNCA>();
        a->InitializarePozitieNoua();
        a->ID_PERSOANA = p.id_persoana;
        a->SERIE.clear();
        a->NUMAR = l->NrAdev;
        a->DATA_EMITERII = l->DataAdev;
        a->EMISA_DE = QStringLiteral("AJOFM");
        a->ID_COMPONENTA_PERSOANE = componentaAdeverinta;
        lista.FaInsert(a, Q);
        // Keeps the set in step with the list, so the same certificate met again in this pass is
        // not inserted twice.
        existente.insert(k);
    }
}

void TAnexa2::AdaugCererileNoi_TitulariDosare(const TSay &Say, db::Query &Q)
{
    auto &lista = *Cache->ListaPERSOANE;
    PauzaValidare pauza(lista);
    std::vector<PersoanaDeVerificat> v;
    for (const auto &p : lista.Lista())
        v.push_back({p->ID_PERSOANA, -1, -1, QStringLiteral("TITULAR"), p->CNP, p->NUME + QLatin1Char(' ') + p->PRENUME,
                     false});
    adaugaAdeverinte(v, Say, Q);
}

// The partner has no id of its own in the household key; the row's ID_PERSOANA together with
// PARTENER identifies it.
void TAnexa2::AdaugCererileNoi_Parteneri(const TSay &Say, db::Query &Q)
{
    auto &lista = *Cache->InfoPersoane->ListaPERSOANE_D;
    PauzaValidare pauza(lista);
    std::vector<PersoanaDeVerificat> v;
    for (const auto &p : lista.Lista())
        v.push_back({p->ID_PERSOANA, -1, -1, QStringLiteral("PARTENER"), p->D1_CNP,
                     p->D1_NUME + QLatin1Char(' ') + p->D1_PRENUME, true});
    adaugaAdeverinte(v, Say, Q);
}

void TAnexa2::AdaugCererileNoi_PersoaneInIntretinere(const TSay &Say, db::Query &Q)
{
    auto &lista = *Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE;
    PauzaValidare pauza(lista);
    std::vector<PersoanaDeVerificat> v;
    for (const auto &p : lista.Lista())
        v.push_back({p->ID_PERSOANA, p->ID_PERSOANA_IN_INTRETINERE, -1, QStringLiteral("ALTUL"), p->CNP,
                     p->NUME + QLatin1Char(' ') + p->PRENUME, true});
    adaugaAdeverinte(v, Say, Q);
}

// The child's id takes the third place and -1 the second; swapping them would build the key of a
// dependant and find no household row.
void TAnexa2::AdaugCererileNoi_Copii(const TSay &Say, db::Query &Q)
{
    auto &lista = *Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI;
    PauzaValidare pauza(lista);
    std::vector<PersoanaDeVerificat> v;
    for (const auto &p : lista.Lista())
        v.push_back({p->ID_PERSOANA, -1, p->ID_COPIL, QStringLiteral("COPIL"), p->CNP,
                     p->NUME + QLatin1Char(' ') + p->PRENUME, true});
    adaugaAdeverinte(v, Say, Q);
}

// One body serves three tables: the list says where to store, the member pointer says which date
// of the line to take. It relies on the ids left in the lines by the certificate passes.
template <class Lista>
void TAnexa2::adaugaEvenimente(Lista &lista, TDateTime TLinieAnexa2::*data, const TSay &Say, db::Query &Q)
{
    using Row = typename Lista::PtrRand::element_type;
    PauzaValidare pauza(lista);
    // The row types name their date either LA_DATA or DATA, and the choice is made at compile
    // time, so a new row type needs one of the two. Returning a reference lets the same lambda
    // read old rows and fill new ones.
    const auto coloanaData = [](Row &r) -> TDateTime & {
        if constexpr (requires { r.LA_DATA; })
            return r.LA_DATA;
        else
            return r.DATA;
    };
    QSet<QString> existente;
    for (const auto &r : lista.Lista())
        existente.insert(cheieEveniment(r->ID_PERSOANA, r->ID_COMPONENTA_PERSOANE, coloanaData(*r)));
    const int n = int(m_ordine.size());
    for (int k = 0; k < n; ++k) {
        const TLinieAnexa2 &l = Dict[m_ordine[size_t(k)]];
        if (Say)
            Say(QStringLiteral("Analiza pentru CNP: ") + l.CNP, 2, k + 1, n);
        const TDateTime d = l.*data;
        // An id_persoana of -1 marks a line that was matched to no person; it is passed over
        // without a report, unlike the missing household row below.
        if (d <= TDateTime() || l.id_persoana == -1)
            continue;
        // The three event passes share this list, so a person with both a hiring and a refusal is
        // named once.
        if (l.id_componenta_persoane == -1) {
            // these tables require a household row: left out and reported, not stored half-linked
            if (!m_faraComponenta.contains(l.CNP))
                m_faraComponenta << l.CNP;
            continue;
        }
        // The sheet's year and month are not part of the key, so an event repeated with the same
        // date in a later sheet is not stored again.
        const QString cheie = cheieEveniment(l.id_persoana, l.id_componenta_persoane, d);
        if (existente.contains(cheie))
            continue;
        auto r = std::make_shared<Row>();
        r->InitializarePozitieNoua();
        r->ID_PERSOANA = l.id_persoana;
        r->ID_COMPONENTA_PERSOANE = l.id_componenta_persoane;
        coloanaData(*r) = d;
        lista.FaInsert(r, Q);
        existente.insert(cheie);
    }
}

void TAnexa2::AdaugaRezuLocDeMunca(const TSay &Say, db::Query &Q)
{
    adaugaEvenimente(*Cache->InfoPersoane->ListaREFUZ_LOC_DE_MUNCA, &TLinieAnexa2::RefuzLM, Say, Q);
}

void TAnexa2::AdaugaDataDeAngajare(const TSay &Say, db::Query &Q)
{
    adaugaEvenimente(*Cache->InfoPersoane->ListaANGAJARI, &TLinieAnexa2::DataAngajarii, Say, Q);
}

void TAnexa2::AdaugaDataRefuzCurs(const TSay &Say, db::Query &Q)
{
    adaugaEvenimente(*Cache->InfoPersoane->ListaREFUZ_CURS, &TLinieAnexa2::RefuzCurs, Say, Q);
}

// Makes one message from the list returned by StartWork; an empty list gives an empty text, so
// there is nothing to announce.
QString NotaFaraComponenta(const QStringList &cnp)
{
    if (cnp.isEmpty())
        return {};
    return QStringLiteral("Angajarile si refuzurile persoanelor cu CNP-urile de mai jos nu au fost inregistrate, "
                          "deoarece persoana nu figureaza in componenta familiei titularului:\r\n")
           + cnp.join(QStringLiteral(", "));
}

// Returns the CNPs whose events were left out for want of a household row. The workbook is read
// and checked in full before the transaction starts, so a faulty sheet leaves nothing to undo.
QStringList StartWork(const QString &fisier, const TSay &Say)
{
    // refused before the workbook is read: the clerk waits for nothing that cannot be kept
    VerificaDrept(Sectiune::AdaugaModificaTitulari);
    const db::CallBoundScope lunga(db::LongJobBoundSeconds);
    // one import at a time, so that the rows already held are read with none of another run's uncommitted;
    // the lists are refreshed inside the transaction, where they meet those of an earlier run
    const RevendicareLucrare rulare(*GlobalTR->Db(), Lucrare::ImportAnexa2,
                                    MesajLucrareOcupata(QStringLiteral("Importul anexei 2")));
    const auto pas = [&](const QString &text) {
        if (Say)
            Say(text, 1, 0, 0);
    };
    // Made only once the run is reserved, because its constructor already reads the household
    // rows.
    TAnexa2 anexa;
    pas(QStringLiteral("Preiau informatiile din anexa 2"));
    anexa.Populeaza(fisier, Say);

    // started before the guard: a transaction already open is the caller's, not ours to roll back
    GlobalTR->StartTransaction();
    // An exception in any pass leaves through this guard, which undoes the rows of the earlier
    // passes too: the sheet is recorded whole or not at all.
    db::RollbackGuard garda(*GlobalTR);
    db::Query &Q = *GlobalQ;
    pas(QStringLiteral("Adaug cererile noi de la fortele de munca la titularii de dosare (unde este cazul)"));
    anexa.AdaugCererileNoi_TitulariDosare(Say, Q);
    pas(QStringLiteral("Adaug cererile noi de la fortele de munca la partenerii titularilor de dosare (unde este cazul)"));
    anexa.AdaugCererileNoi_Parteneri(Say, Q);
    pas(QStringLiteral("Adaug cererile noi de la fortele de munca la persoanele in intretinere (unde este cazul)"));
    anexa.AdaugCererileNoi_PersoaneInIntretinere(Say, Q);
    pas(QStringLiteral("Adaug cererile noi de la fortele de munca la copiii titularilor de dosare (unde este cazul)"));
    anexa.AdaugCererileNoi_Copii(Say, Q);
    pas(QStringLiteral("Adaug informatiile legate de refuzul de locuri de munca"));
    anexa.AdaugaRezuLocDeMunca(Say, Q);
    pas(QStringLiteral("Adaug informatiile legate de angajari"));
    anexa.AdaugaDataDeAngajare(Say, Q);
    pas(QStringLiteral("Adaug informatiile legate de refuzul de participare la cursuri de formare profesionala"));
    anexa.AdaugaDataRefuzCurs(Say, Q);
    GlobalTR->Commit();
    // Reached only after the commit. The persons listed may still have had their certificate
    // stored, since that does not require a household row.
    return anexa.FaraComponenta();
}

} // namespace UImportDateAJEPIS
