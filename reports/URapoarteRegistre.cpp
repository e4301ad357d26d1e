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


QString Suma(db::Query &q, const char *camp)
{
    const db::Field &f = q.FieldByName(QLatin1String(camp));
    QString s;
    if (!f.IsNull())
        CurrToStrRo(2, s, f.AsCurrency());
    return s;
}

int Id(db::Query &q)
{
    return q.FieldByName(QStringLiteral("ID_PERSOANA")).AsInteger();
}

void Deschide(db::Query &q, const QString &sql, const SelectieStandard &s)
{
    q.SetSQL(sql);
    s.Leaga(q);
}

QString InSelectie(const char *coloana, const SelectieStandard &s)
{
    return QStringLiteral(" %1 in (%2) ").arg(QLatin1String(coloana), s.SelectIdPersoane());
}

} // namespace

TabelText LiniiAnexa10(const SelectieStandard &s, TDateTime dataDeAzi)
{
    TabelText t;
    t.Coloane = QStringList{"NUMETITULAR",     "PRENUMETITULAR",        "CNPTITULAR",       "NUMEMUNCITOR",
                            "PRENUMEMUNCITOR", "CNPMUNCITOR",           "NR_ORE_MUNCA_CALCULAT", "NR_ORE_EFECTUATE",
                            "LISTAACTIVITATIPRESTATE"};
    UStructuriDate::TranzactieCitire tr;
    db::Query &q = *GlobalQ;
    // hours worked and activities, per holder
    std::map<int, QString> ore, activitati;
    Deschide(q, QStringLiteral("select i.id_persoana, sum(i.nr_ore) as ORE from istoric_ore_muncite i where") +
                    InSelectie("i.id_persoana", s) + QStringLiteral("group by i.id_persoana"), s);
    for (q.Open(); !q.Eof(); q.Next())
        ore[Id(q)] = Suma(q, "ORE");
    Deschide(q, QStringLiteral("select distinct i.id_persoana, a.denumire from istoric_ore_muncite i join "
                               "activitati_prestate a on a.id_activitate = i.id_activitate where") +
                    InSelectie("i.id_persoana", s) + QStringLiteral("order by 1, 2"), s);
    for (q.Open(); !q.Eof(); q.Next()) {
        QString &l = activitati[Id(q)];
        l += (l.isEmpty() ? QStringLiteral("- ") : QStringLiteral(" - ")) + TextCamp(q, "DENUMIRE");
    }
    // the newest granting decision first, so that each member's line takes its hours
    Deschide(q,
             QStringLiteral(
                 "select p.id_persoana, m.id_persoana_care_munceste, p.nume, p.prenume, p.cnp, m.statut, "
                 "(select first 1 pd.d1_nume from persoane_d pd where pd.id_persoana = p.id_persoana) as D1_NUME, "
                 "(select first 1 pd.d1_prenume from persoane_d pd where pd.id_persoana = p.id_persoana) as D1_PRENUME, "
                 "(select first 1 pd.d1_cnp from persoane_d pd where pd.id_persoana = p.id_persoana) as D1_CNP, "
                 "c.nume as C_NUME, c.prenume as C_PRENUME, c.cnp as C_CNP, f.nr_ore_munca_calculat "
                 "from dispozitia_primarului d "
                 "join lista_fise_calcul_dosar f on f.id_fisa_calcul = d.id_fisa_calcul "
                 "join dosare ds on ds.id_dosar = f.id_dosar "
                 "join persoane p on p.id_persoana = ds.id_persoana "
                 "join persoanele_care_muncesc m on m.id_persoana = p.id_persoana "
                 "left join copiii_solicitantului c on c.id_copil = m.id_copil "
                 "where ds.tip_dosar = 1 and d.data_start_aplicare <= :data_de_azi and d.stare in ('ACORDARE', "
                 "'MODIFICARE', 'REPUNERE', 'REPUNERE IN PLATA SI MODIFICARE') and") +
                 InSelectie("p.id_persoana", s) +
                 QStringLiteral("order by p.nume, p.prenume, p.id_persoana, m.id_persoana_care_munceste, d.id_dispozitie desc"),
             s);
    q.ParamByName(QStringLiteral("data_de_azi")).SetAsDate(dataDeAzi);
    int ultimMembru = -1;
    for (q.Open(); !q.Eof(); q.Next()) {
        const int membru = q.FieldByName(QStringLiteral("ID_PERSOANA_CARE_MUNCESTE")).AsInteger();
        if (membru == ultimMembru)
            continue;
        ultimMembru = membru;
        const QString statut = TextCamp(q, "STATUT");
        const char *n = "NUME", *p = "PRENUME", *c = "CNP";
        if (statut == QLatin1String("DIN FAMILIE"))
            n = "D1_NUME", p = "D1_PRENUME", c = "D1_CNP";
        else if (statut == QLatin1String("COPIL"))
            n = "C_NUME", p = "C_PRENUME", c = "C_CNP";
        const bool cunoscut = statut == QLatin1String("TITULAR") || statut == QLatin1String("DIN FAMILIE") ||
                              statut == QLatin1String("COPIL");
        const int id = Id(q);
        t.Randuri.push_back({TextCamp(q, "NUME"), TextCamp(q, "PRENUME"), TextCamp(q, "CNP"), cunoscut ? TextCamp(q, n) : QString(),
                             cunoscut ? TextCamp(q, p) : QString(), cunoscut ? TextCamp(q, c) : QString(),
                             Suma(q, "NR_ORE_MUNCA_CALCULAT"), ore[id], activitati[id]});
    }
    q.Close();
    return t;
}

void UltimeleTreiLuni(TDateTime azi, TDateTime &luna1, TDateTime &luna2, TDateTime &luna3)
{
    const QDate a = azi.ToDate();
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
    for (q.Open(); !q.Eof(); q.Next())
        suspendari.emplace(Id(q), TextCamp(q, "NR_SUSPENDARE"));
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
        if (!s1.IsNull() && !s2.IsNull() && s1.AsCurrency() != Currency() && s2.AsCurrency() != Currency() &&
            s1.AsCurrency() != s2.AsCurrency())
            t.Randuri.push_back({nume, prenume, cnp, adresa, QString(), QString(), QString(), QStringLiteral("X"), QString(),
                                 QString()});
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
    std::sort(platite.begin(), platite.end(),
              [](const TDosarPlatit &a, const TDosarPlatit &b) { return a.ID_DISPOZITIE < b.ID_DISPOZITIE; });

    TListaCuDosare &cd = *Cache->ListaCuDosare;
    TNomenclaturaAdrese &na = *Cache->NomenclaturaAdrese;
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    TListaPERSOANE_D &persoaneD = *Cache->InfoPersoane->ListaPERSOANE_D;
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
        if (!persoane.Get(d.ID_PERSOANA, p))
            continue;
        const AdresaTitular a = CautaAdresaTitular(*p, na);
        QString nrCerere;
        TListaLISTA_FISE_CALCUL_DOSAR::PtrRand fisa;
        TListaCERERI_DOSAR::PtrRand cerere;
        if (cd.ListaLISTA_FISE_CALCUL_DOSAR.Get(d.ID_FISA_CALCUL, fisa) && cd.ListaCERERI_DOSAR.Get(fisa->ID_CERERE, cerere))
            nrCerere = cerere->NR_CERERE.trimmed();
        QString suma = QStringLiteral("0,00");
        if (d.CUANTUM_AJUTOR > Currency())
            CurrToStrRo(2, suma, d.CUANTUM_AJUTOR);
        TListaPERSOANE_D::PtrRand sectiuneD;
        const QString singur = persoaneD.Get(d.ID_PERSOANA, sectiuneD) ? sectiuneD->D_TITULARUL_ESTE_SINGUR.trimmed()
                                                                         : QString();
        t.Randuri.push_back({QString::number(++nr), p->NUME.trimmed(), p->PRENUME.trimmed(), p->CNP.trimmed(),
                             a.Localitate.trimmed(), a.Strada.trimmed(), p->NR.trimmed(), QString(), a.CodPostal.trimmed(),
                             nrCerere, d.NR_INREGISTRARE.trimmed(), suma,
                             singur == QLatin1String("1") || singur == QLatin1String("3") ? QStringLiteral("1")
                                                                                           : QStringLiteral("2")});
    }
    return t;
}
