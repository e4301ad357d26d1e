/*
 * Produces two registers by different routes. The Annex 14 register runs two statements on
 * GlobalQ, both narrowed to the chosen persons by the helpers Deschide and InSelectie, and joins
 * their results by person id. The monthly payment register starts from DosarePlatitePeLuna and
 * completes each paid file from the cached lists. UltimeleTreiLuni returns month ends newest
 * first, the order in which LiniiRegistruAnexa14 takes its three dates.
 */
#include "URapoarteRegistre.h"

#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "reports/AdresaTitular.h"
#include "reports/UFRM_FiltruSelectieStandard.h"

#include <algorithm>
#include <map>

namespace {

int Id(db::Query &q)
{
    return q.FieldByName(QStringLiteral("ID_PERSOANA")).AsInteger();
}

// Sets the text and calls the selection's Leaga, but does not open the query: the caller may still
// have parameters of its own to set, as z1 to z3 below, and then calls Open itself.
void Deschide(db::Query &q, const QString &sql, const SelectieStandard &s)
{
    q.SetSQL(sql);
    s.Leaga(q);
}

// The spaces at both ends let the condition be joined directly to "and" or "where" before it and
// "order by" after it. A statement that contains it also needs s.Leaga, which Deschide calls.
QString InSelectie(const char *coloana, const SelectieStandard &s)
{
    return QStringLiteral(" %1 in (%2) ").arg(QLatin1String(coloana), s.SelectIdPersoane());
}

} // namespace

void UltimeleTreiLuni(TDateTime azi, TDateTime &luna1, TDateTime &luna2, TDateTime &luna3)
{
    const QDate a = azi.ToDate();
    // Counting from the first of the month gives the right month end whatever its length. For 15
    // March 2024 the results are 29 February 2024, 31 January 2024 and 31 December 2023.
    const QDate inceput(a.year(), a.month(), 1);
    luna1 = TDateTime::FromDate(inceput.addDays(-1));
    luna2 = TDateTime::FromDate(inceput.addMonths(-1).addDays(-1));
    luna3 = TDateTime::FromDate(inceput.addMonths(-2).addDays(-1));
}

TabelText LiniiRegistruAnexa14(const SelectieStandard &s, TDateTime z1, TDateTime z2, TDateTime z3)
{
    TabelText t;
    t.Coloane = QStringList{"NUME_TITULAR",       "PRENUME_TITULAR",    "CNP_TITULAR",       "ADRESA_TITULAR",
                            "NR_DISPOZITIE_CU_DATA", "CUANTUM_AJUTOR",   "SCHIMBARE_TITULAR", "MODIFICARE_CUANTUM",
                            "SUSPENDARE_DREPT",   "INCETARE_DREPT"};
    UStructuriDate::TranzactieCitire tr;
    db::Query &q = *GlobalQ;
    // suspended VMG case files, by holder
    std::multimap<int, QString> suspendari;
    // a suspended VMG case file, with the number of its newest suspension decision
    Deschide(q, QStringLiteral("select d.id_persoana, (select first 1 z.nr_inregistrare from dispozitia_primarului z "
                               "where z.id_dosar = d.id_dosar and z.stare = 'SUSPENDARE' order by z.id_dispozitie desc) "
                               "as NR_SUSPENDARE from dosare d where d.tip_dosar = 1 and d.stadiu = 'S' and") +
                    InSelectie("d.id_persoana", s) + QStringLiteral("order by d.id_dosar"), s);
    // Everything is copied out before the next statement replaces this one on the same query
    // object. Equal keys in a multimap keep their insertion order, so one holder's files stay in
    // id_dosar order. A file without a suspension decision is entered as well.
    for (q.Open(); !q.Eof(); q.Next())
        suspendari.emplace(Id(q), TextCamp(q, "NR_SUSPENDARE"));
    // The two windows share the boundary z2 without overlapping: S1 takes dates after z2 up to z1,
    // S2 those after z3 up to z2. With z1 = 29 February, z2 = 31 January and z3 = 31 December, a
    // certificate dated 31 January counts only in S2. A window without certificates sums to null.
    Deschide(q,
             QStringLiteral("select p.id_persoana, p.nume, p.prenume, p.cnp, "
                            "(select adresa from adresa_masiva_o_persoana(p.id_persoana)) as ADRESA, "
                            "(select sum(a.valoare) from istoric_adeverinte_venit a where a.id_persoana = p.id_persoana "
                            "and a.data_adeverinta > :z2 and a.data_adeverinta <= :z1) as S1, "
                            "(select sum(a.valoare) from istoric_adeverinte_venit a where a.id_persoana = p.id_persoana "
                            "and a.data_adeverinta > :z3 and a.data_adeverinta <= :z2) as S2 "
                            "from persoane p where") +
                 InSelectie("p.id_persoana", s) + QStringLiteral("order by p.id_persoana"),
             s);
    q.ParamByName(QStringLiteral("z1")).SetAsDate(z1);
    q.ParamByName(QStringLiteral("z2")).SetAsDate(z2);
    q.ParamByName(QStringLiteral("z3")).SetAsDate(z3);
    for (q.Open(); !q.Eof(); q.Next()) {
        const QString nume = TextCamp(q, "NUME"), prenume = TextCamp(q, "PRENUME"), cnp = TextCamp(q, "CNP"), adresa = TextCamp(q, "ADRESA");
        const db::Field &s1 = q.FieldByName(QStringLiteral("S1")), &s2 = q.FieldByName(QStringLiteral("S2"));
        // A change needs an income in both months: 1000 followed by 1200 gives a row, while 1200
        // against null or zero gives none.
        if (!s1.IsNull() && !s2.IsNull() && s1.AsCurrency() != Currency() && s2.AsCurrency() != Currency() &&
            s1.AsCurrency() != s2.AsCurrency())
            t.Randuri.push_back({nume, prenume, cnp, adresa, QString(), QString(), QString(), QStringLiteral("X"), QString(),
                                 QString()});
        // Each suspended file adds its own row after the possible income row, so a person can
        // appear several times or not at all.
        const auto [de, la] = suspendari.equal_range(Id(q));
        for (auto i = de; i != la; ++i)
            t.Randuri.push_back({nume, prenume, cnp, adresa, i->second, QString(), QString(), QString(), QStringLiteral("X"),
                                 QString()});
    }
    q.Close();
    return t;
}

TabelText LiniiBorderouLunar(const QList<int> &tipuriDosar, TDateTime primaZi)
{
    using namespace UStructuriDate;
    TabelText t;
    t.Coloane = QStringList{"NR_CRT",    "NUME",      "PRENUME",       "CNP",           "LOCALITATE",
                            "STRADA",    "NR",        "OFICIU_POSTAL", "COD_POSTAL",    "NR_CERERE",
                            "NR_DISPOZITIE", "CUANTUM_AJUTOR", "TIP_FAMILIE"};
    // the case files paid for the month, at the amount of the decision in force as it starts
    std::vector<TDosarPlatit> platite =
        DosarePlatitePeLuna(primaZi, [&tipuriDosar](int tip) { return tipuriDosar.contains(tip); });
    // The lines, and with them NR_CRT, follow the id of the paying decision.
    std::sort(platite.begin(), platite.end(),
              [](const TDosarPlatit &a, const TDosarPlatit &b) { return a.ID_DISPOZITIE < b.ID_DISPOZITIE; });

    TListaCuDosare &cd = *Cache->ListaCuDosare;
    TNomenclaturaAdrese &na = *Cache->NomenclaturaAdrese;
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    TListaPERSOANE_D &persoaneD = *Cache->InfoPersoane->ListaPERSOANE_D;
    // These pauses last until the function returns, covering all the lookups made in the loop.
    PauzaValidare<TListaPERSOANE> p1(persoane);
    PauzaValidare<TListaPERSOANE_D> p2(persoaneD);
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p3(cd.ListaLISTA_FISE_CALCUL_DOSAR);
    PauzaValidare<TListaCERERI_DOSAR> p4(cd.ListaCERERI_DOSAR);
    PauzaValidare<TListaSTRAZI> p5(na.ListaSTRAZI);
    PauzaValidare<TListaLOCALITATI> p6(na.ListaLOCALITATI);
    PauzaValidare<TListaCODURI_POSTALE> p7(na.ListaCODURI_POSTALE);
    int nr = 0;
    for (const TDosarPlatit &d : platite) {
        TListaPERSOANE::PtrRand p;
        // A paid file whose person is not in the cache is left out before the counter moves, so
        // the numbering stays continuous.
        if (!persoane.Get(d.ID_PERSOANA, p))
            continue;
        const AdresaTitular a = CautaAdresaTitular(*p, na);
        QString nrCerere;
        TListaLISTA_FISE_CALCUL_DOSAR::PtrRand fisa;
        TListaCERERI_DOSAR::PtrRand cerere;
        // The request is reached through the sheet, so the second lookup may run only once the
        // first has filled fisa. If either fails, the number stays empty.
        if (cd.ListaLISTA_FISE_CALCUL_DOSAR.Get(d.ID_FISA_CALCUL, fisa) && cd.ListaCERERI_DOSAR.Get(fisa->ID_CERERE, cerere))
            nrCerere = cerere->NR_CERERE.trimmed();
        // Zero and negative amounts both print as "0,00".
        QString suma = QStringLiteral("0,00");
        if (d.CUANTUM_AJUTOR > Currency())
            CurrToStrRo(2, suma, d.CUANTUM_AJUTOR);
        TListaPERSOANE_D::PtrRand sectiuneD;
        // A missing PERSOANE_D row gives an empty text, which ends up as family type "2" below,
        // like any value other than "1" and "3".
        const QString singur = persoaneD.Get(d.ID_PERSOANA, sectiuneD) ? sectiuneD->D_TITULARUL_ESTE_SINGUR.trimmed()
                                                                         : QString();
        // The cells follow t.Coloane in order; OFICIU_POSTAL is always left empty here.
        t.Randuri.push_back({QString::number(++nr), p->NUME.trimmed(), p->PRENUME.trimmed(), p->CNP.trimmed(),
                             a.Localitate.trimmed(), a.Strada.trimmed(), p->NR.trimmed(), QString(), a.CodPostal.trimmed(),
                             nrCerere, d.NR_INREGISTRARE.trimmed(), suma,
                             singur == QLatin1String("1") || singur == QLatin1String("3") ? QStringLiteral("1")
                                                                                           : QStringLiteral("2")});
    }
    return t;
}
