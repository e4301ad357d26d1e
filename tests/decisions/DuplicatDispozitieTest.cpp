// A decision printed again says what the issued one said: the change a modification made, the reason a
// suspension, a cessation or a refusal gave, the household its Art. 1 stated.
#include "BazaDocumente.h"

#include "benefits/pages/DuplicatDispozitie.h"
#include "decisions/DocumenteDispozitii.h"
#include "decisions/TexteDispozitie.h"

#include <functional>
#include <map>
#include <ostream>
#include <vector>

namespace testdecizii {
namespace {

struct Texte
{
    QString Subtitlu, Text1, text2;
    bool operator==(const Texte &) const = default;
};

std::ostream &operator<<(std::ostream &o, const Texte &t)
{
    return o << t.Subtitlu.toStdString() << "\n" << t.Text1.toStdString() << "\n" << t.text2.toStdString();
}

class Duplicat : public BazaDocumente
{
protected:
    // The run's decisions numbered from `primul`, composed and saved as the documents window does;
    // the texts issued, by case file.
    std::map<int, Texte> emite(TListaDosare &L, int primul, TDateTime data)
    {
        std::map<int, Texte> emise;
        CompuneDispozitiile(L, primul, data, false, [&](const TDispozitieCompusa &d) {
            emise[d.Dosar->id_dosar] = {d.Subtitlu, d.Text1, d.text2};
            dupaNumar[d.nr_dispozitie] = {d.Subtitlu, d.Text1, d.text2};
        });
        scrie([&](db::Query &) { L.Salveaza(A->DM->Q1, A->DM->Q2, A->DM->Q3); });
        return emise;
    }

    Texte duplicat(int id_dosar)
    {
        const int id = UltimaDispozitieADosarului(id_dosar);
        EXPECT_GT(id, 0);
        const auto d = DuplicatDispozitie(id);
        return {d->Dispozitie.Subtitlu, d->Dispozitie.Text1, d->Dispozitie.text2};
    }

    // A VMG case file granted, with both certificates valid through April.
    int vmg(const QString &nume, int nr, Currency suma, Currency ore)
    {
        const int p = persoana(nume, QStringLiteral("Ion"), QStringLiteral("1800101000001"));
        adeverinte(p, Zi(2024, 3, 15), Zi(2024, 3, 15));
        return complet(p, 1, "A", nr, suma, ore);
    }

    // The latest sheet of a case file, with the amount and the hours a recalculation gave it.
    void fisaNoua(int id_dosar, Currency suma, Currency ore)
    {
        TListaCuDosare &ld = *Cache->ListaCuDosare;
        int cerere = -1;
        for (const auto &c : ld.ListaCERERI_DOSAR.Lista())
            if (c->ID_DOSAR == id_dosar)
                cerere = c->ID_CERERE;
        fisa(id_dosar, cerere, suma, ore);
    }

    // A complete case file whose sheet states the household (0 members: a sheet that states none).
    int cuFamilie(int titular, int tip, int nr, Currency suma, Currency ore, int membri, int copii)
    {
        const int d = dosar(titular, tip, "A", nr);
        const int c = cerere(d);
        ancheta(d, titular, Zi(2024, 1, 15));
        fisa(d, c, suma, ore, [&](TLISTA_FISE_CALCUL_DOSAR &f) {
            f.NR_MEMBRII = Lei(membri);
            f.NR_COPII = Lei(copii);
        });
        return d;
    }

    int copil(int titular, const QString &nume)
    {
        auto c = std::make_shared<TCOPIII_SOLICITANTULUI>();
        c->InitializarePozitieNoua();
        c->ID_PERSOANA = titular;
        c->NUME = nume;
        c->PRENUME = QStringLiteral("Copil");
        c->VARSTA = 5;
        c->GRAD_DIZABILITATE = QStringLiteral("N");
        return adauga(*Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI, c);
    }

    int intretinut(int titular, const QString &nume)
    {
        auto i = std::make_shared<TPERSOANE_IN_INTRETINERE>();
        i->InitializarePozitieNoua();
        i->ID_PERSOANA = titular;
        i->NUME = nume;
        i->PRENUME = QStringLiteral("Intretinut");
        i->GRAD_DIZABILITATE = QStringLiteral("N");
        i->ID_JUDET = int(numar(QStringLiteral("SELECT MIN(ID_JUDET) FROM JUDETE")));
        return adauga(*Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE, i);
    }

    void partener(int titular)
    {
        auto s = std::make_shared<TPERSOANE_D>();
        s->InitializarePozitieNoua();
        s->ID_PERSOANA = titular;
        s->D_TITULARUL_ESTE_SINGUR = QStringLiteral("2");
        s->D1_NUME = QStringLiteral("Partener");
        s->D1_PRENUME = QStringLiteral("Ana");
        adauga(*Cache->InfoPersoane->ListaPERSOANE_D, s);
    }

    void sterge(const char *tabela, const char *cheie, int id)
    {
        A->Sterge(QLatin1String(tabela),
                  QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(QLatin1String(tabela), QLatin1String(cheie)).arg(id));
    }

    // Every issued decision of the database composed again, against what was issued under its number.
    void fiecareDuplicatEsteCelEmis()
    {
        int retiparite = 0;
        for (const auto &r : Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI.Lista()) {
            if (r->STARE == stare::Asteptare)
                continue;
            SCOPED_TRACE(QStringLiteral("decision %1 (%2)").arg(r->NR_INREGISTRARE, r->STARE).toStdString());
            const auto d = DuplicatDispozitie(r->ID_DISPOZITIE);
            ASSERT_EQ(dupaNumar.count(r->NR_INREGISTRARE), 1u);
            EXPECT_EQ((Texte{d->Dispozitie.Subtitlu, d->Dispozitie.Text1, d->Dispozitie.text2}),
                      dupaNumar.at(r->NR_INREGISTRARE));
            ++retiparite;
        }
        EXPECT_EQ(retiparite, int(dupaNumar.size()));
    }

    static QString familia(int membri, int copii)
    {
        return QStringLiteral("formata din %1 persoane, dintre care %2 %3")
            .arg(membri)
            .arg(copii)
            .arg(copii < 2 ? QStringLiteral("copil") : QStringLiteral("copii"));
    }

    std::map<QString, Texte> dupaNumar;   // every decision issued, by its number
};

TEST_F(Duplicat, EveryDecisionReprintsWhatItSaid)
{
    configurare(1, 1);
    const int doarSuma = vmg(QStringLiteral("Suma"), 1, Lei(300), Lei(21));
    const int doarOre = vmg(QStringLiteral("Ore"), 2, Lei(300), Lei(21));
    const int incetat = vmg(QStringLiteral("Incetat"), 3, Lei(250), Lei(10));
    // in payment, without an inquiry: suspended
    const int ps = persoana(QStringLiteral("Suspendat"), QStringLiteral("Ana"), QStringLiteral("2800101000001"));
    adeverinte(ps, Zi(2024, 3, 15), Zi(2024, 3, 15));
    const int suspendat = dosar(ps, 4, "P", 4, Lei(80), Lei(0));
    fisa(suspendat, cerere(suspendat), Lei(90));
    // new, without an inquiry or certificates and nothing to pay: refused with every reason at once
    const int pr = persoana(QStringLiteral("Respins"), QStringLiteral("Dan"), QStringLiteral("1800101000002"));
    const int respins = dosar(pr, 1, "A", 5);
    fisa(respins, cerere(respins), Lei(0), Lei(0));

    auto martie = ruleaza(3, 2024);
    ASSERT_EQ(martie->NrDosareInAsteptare(), 3);
    ASSERT_EQ(martie->NrDosarePtSuspendare(), 1);
    ASSERT_EQ(martie->NrDosarePtRespingere(), 1);
    std::map<int, Texte> emise = emite(*martie, 1, Zi(2024, 3, 31));

    fisaNoua(doarSuma, Lei(320), Lei(21));
    fisaNoua(doarOre, Lei(300), Lei(16));
    fisaNoua(incetat, Lei(0), Lei(10));
    auto aprilie = ruleaza(4, 2024);
    ASSERT_EQ(aprilie->NrDosarePtModificare(), 2);
    ASSERT_EQ(aprilie->NrDosarePtIncetare(), 1);
    for (auto &[d, t] : emite(*aprilie, 10, Zi(2024, 4, 30)))
        emise[d] = t;   // April's decisions are now the latest of their case files

    struct Caz
    {
        const char *nume;
        int dosar;
        QString motiv;       // as Art. 2 prints it after " - "
        QString lipseste;
    };
    const Caz cazuri[] = {
        {"amount only", doarSuma, QStringLiteral("modificarea cuantumului de la 300,00 lei la 320,00 lei"),
         QStringLiteral("ore de munca")},
        {"hours only", doarOre,
         QStringLiteral("modificarea numarului de ore de munca in folosul comunitatii de la 21 la 16"),
         QStringLiteral("modificarea cuantumului")},
        {"cessation", incetat, QStringLiteral("Cuantumul calculat al ajutorului este 0"), {}},
        {"suspension", suspendat, QStringLiteral("Dosarul nu are anchete sociale inregistrate"), {}},
        {"refusal", respins,
         QStringLiteral("Dosarul nu are anchete sociale inregistrate, Dosarul nu are anchete sociale in termen - in "
                        "ultimele 6 luni calendaristice!, Dosarul nu are inregistrata adeverinta valabila de la fortele "
                        "de munca, Dosarul nu are inregistrata adeverinta valabila de la finante, Cuantumul calculat al "
                        "ajutorului este 0"),
         {}},
    };
    const auto linie = [](const QString &motiv) { return QStringLiteral(" - ") + motiv + QStringLiteral(";"); };
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.nume);
        const Texte t = duplicat(c.dosar);
        EXPECT_EQ(t, emise.at(c.dosar));
        EXPECT_TRUE(t.text2.contains(linie(c.motiv))) << t.text2.toStdString();
        if (!c.lipseste.isEmpty()) {
            EXPECT_FALSE(t.text2.contains(c.lipseste)) << t.text2.toStdString();
        }
    }

    for (const auto &[nr, t] : dupaNumar)
        EXPECT_FALSE(t.text2.contains(MotivNepastrat())) << "issued decision " << nr.toStdString();

    // decisions saved before their reason was kept: a modification states its change from the decision
    // before it, the other kinds say on their reason line that the reason was not kept
    A->Exec(QStringLiteral("UPDATE DISPOZITIA_PRIMARULUI SET MOTIV = NULL"));
    Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI.Lista();
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.nume);
        Texte asteptat = emise.at(c.dosar);
        if (c.dosar != doarSuma && c.dosar != doarOre)
            asteptat.text2.replace(linie(c.motiv), linie(MotivNepastrat()));
        EXPECT_EQ(duplicat(c.dosar), asteptat);
    }
    EXPECT_TRUE(duplicat(suspendat).text2.contains(
        QStringLiteral("<b>Art. 2.</b> Motivul suspendarii alocatiei de sustinere a familiei - motivul nu a fost "
                       "pastrat la emiterea dispozitiei;")))
        << duplicat(suspendat).text2.toStdString();
}

// An allowance grant states the family it was issued for on every reprint, however the holder's children
// change: the one its sheet states, the one recorded where the sheet states none. A grant saved before
// the household was kept states its sheet's.
TEST_F(Duplicat, AnAllowanceGrantReprintsTheFamilyItStated)
{
    const int pa = persoana(QStringLiteral("Fisa"), QStringLiteral("Ana"), QStringLiteral("2800101000011"));
    const int dinFisa = cuFamilie(pa, 4, 1, Lei(150), Lei(0), 2, 0);
    const int pb = persoana(QStringLiteral("Familie"), QStringLiteral("Ion"), QStringLiteral("1800101000012"));
    const int primulCopil = copil(pb, QStringLiteral("Unu"));
    const int dinRanduri = cuFamilie(pb, 5, 2, Lei(120), Lei(0), 0, 0);

    auto martie = ruleaza(3, 2024);
    ASSERT_EQ(martie->NrDosareInAsteptare(), 2);
    const std::map<int, Texte> emise = emite(*martie, 1, Zi(2024, 3, 31));
    ASSERT_TRUE(emise.at(dinFisa).text2.contains(familia(2, 0))) << emise.at(dinFisa).text2.toStdString();
    ASSERT_TRUE(emise.at(dinRanduri).text2.contains(familia(2, 1))) << emise.at(dinRanduri).text2.toStdString();
    EXPECT_EQ(numar(QStringLiteral("SELECT NR_PERSOANE * 10 + NR_COPII FROM DISPOZITIA_PRIMARULUI "
                                   "WHERE ID_DOSAR = %1 AND STARE = 'ACORDARE'").arg(dinFisa)),
              20);

    std::vector<int> copiiA;
    const std::function<void()> schimbari[] = {
        [&] {
            for (const char *n : {"A1", "A2", "A3"})
                copiiA.push_back(copil(pa, QLatin1String(n)));
            copil(pb, QStringLiteral("Doi"));
        },
        [&] { copil(pb, QStringLiteral("Trei")); },
        [&] {
            sterge("COPIII_SOLICITANTULUI", "ID_COPIL", primulCopil);
            sterge("COPIII_SOLICITANTULUI", "ID_COPIL", copiiA.back());
        },
    };
    int pas = 0;
    for (const auto &schimba : schimbari) {
        SCOPED_TRACE(++pas);
        schimba();
        EXPECT_EQ(duplicat(dinFisa), emise.at(dinFisa));
        EXPECT_EQ(duplicat(dinRanduri), emise.at(dinRanduri));
    }

    // saved before the household was kept: the sheet's two members and no child, whatever is recorded
    A->Exec(QStringLiteral("UPDATE DISPOZITIA_PRIMARULUI SET NR_PERSOANE = NULL, NR_COPII = NULL"));
    Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI.Lista();
    EXPECT_EQ(duplicat(dinFisa), emise.at(dinFisa));
    // a sheet that states no household leaves only the family recorded today: the holder and two children
    EXPECT_TRUE(duplicat(dinRanduri).text2.contains(familia(3, 2))) << duplicat(dinRanduri).text2.toStdString();
}

// Two months of decisions of every kind, the households changing between and after them (a child born,
// a dependant gone, a partner gone, the addresses kept): every issued decision reprints its own text.
TEST_F(Duplicat, EveryIssuedDecisionReprintsItsTextAfterTheHouseholdsChange)
{
    configurare(1, 1);
    struct Titular
    {
        int persoana, dosar;
        int intretinut = -1, copil = -1;
    };
    std::vector<Titular> titulari;
    const auto titular = [&](const char *nume, const char *cnp, int tip, int nr, Currency suma, Currency ore,
                             int membriFisa, bool familie) {
        Titular t;
        t.persoana = persoana(QLatin1String(nume), QStringLiteral("X"), QLatin1String(cnp));
        adeverinte(t.persoana, Zi(2024, 3, 15), Zi(2024, 3, 15));
        if (familie) {
            partener(t.persoana);
            t.intretinut = intretinut(t.persoana, QStringLiteral("Bunic"));
            t.copil = copil(t.persoana, QStringLiteral("Mare"));
        }
        t.dosar = cuFamilie(t.persoana, tip, nr, suma, ore, membriFisa, familie ? 1 : 0);
        titulari.push_back(t);
        return t.dosar;
    };
    const int modificat = titular("Vmg", "1800101000031", 1, 1, Lei(300), Lei(20), 0, true);
    titular("VmgFisa", "2800101000032", 1, 2, Lei(280), Lei(18), 3, true);
    const int incetat = titular("Asf", "2800101000033", 4, 3, Lei(150), Lei(0), 0, true);
    titular("AsfFisa", "1800101000034", 5, 4, Lei(110), Lei(0), 4, true);
    titular("Singur", "1800101000035", 1, 5, Lei(200), Lei(12), 0, false);
    // in payment without an inquiry: suspended; new with nothing to pay: refused
    const int ps = persoana(QStringLiteral("Suspendat"), QStringLiteral("Ana"), QStringLiteral("2800101000036"));
    adeverinte(ps, Zi(2024, 3, 15), Zi(2024, 3, 15));
    copil(ps, QStringLiteral("S1"));
    const int suspendat = dosar(ps, 4, "P", 6, Lei(80), Lei(0));
    fisa(suspendat, cerere(suspendat), Lei(90));
    const int pr = persoana(QStringLiteral("Respins"), QStringLiteral("Dan"), QStringLiteral("1800101000037"));
    const int respins = dosar(pr, 1, "A", 7);
    fisa(respins, cerere(respins), Lei(0), Lei(0));

    auto martie = ruleaza(3, 2024);
    ASSERT_EQ(martie->NrDosareInAsteptare(), 5);
    ASSERT_EQ(martie->NrDosarePtSuspendare(), 1);
    ASSERT_EQ(martie->NrDosarePtRespingere(), 1);
    emite(*martie, 1, Zi(2024, 3, 31));

    // a child born in every family
    for (const Titular &t : titulari)
        copil(t.persoana, QStringLiteral("Nou"));
    copil(ps, QStringLiteral("S2"));
    fisaNoua(modificat, Lei(320), Lei(20));
    fisaNoua(incetat, Lei(0), Lei(0));
    auto aprilie = ruleaza(4, 2024);
    ASSERT_EQ(aprilie->NrDosarePtModificare(), 1);
    ASSERT_EQ(aprilie->NrDosarePtIncetare(), 1);
    emite(*aprilie, 20, Zi(2024, 4, 30));
    ASSERT_EQ(dupaNumar.size(), 9u);

    // a dependant and a partner gone, a first child too
    for (const Titular &t : titulari) {
        if (t.intretinut > 0)
            sterge("PERSOANE_IN_INTRETINERE", "ID_PERSOANA_IN_INTRETINERE", t.intretinut);
        if (t.copil > 0)
            sterge("COPIII_SOLICITANTULUI", "ID_COPIL", t.copil);
        sterge("PERSOANE_D", "ID_PERSOANA", t.persoana);
    }
    fiecareDuplicatEsteCelEmis();
}

// A refused or rejected case file still gets sheets (the general recalculation computes them too): the
// second turns the first one's waiting decision into the case file's stage letter with the latest amount.
// That row was never issued: the decision reprints the amount it was issued with, stays the case file's
// last, and the new sheets have no decision of their own.
TEST_F(Duplicat, ARefusalReprintsItsAmountAfterTwoNewSheets)
{
    configurare(1, 1);
    const int pr = persoana(QStringLiteral("Respins"), QStringLiteral("Dan"), QStringLiteral("1800101000041"));
    adeverinte(pr, Zi(2024, 3, 15), Zi(2024, 3, 15));
    const int respins = complet(pr, 1, "A", 1, Lei(0), Lei(0));
    auto martie = ruleaza(3, 2024);
    ASSERT_EQ(martie->NrDosarePtRespingere(), 1);
    const std::map<int, Texte> emise = emite(*martie, 1, Zi(2024, 3, 31));

    // an emergency aid refused, as a generated town or an older database holds its decision
    const int pn = persoana(QStringLiteral("Neacordat"), QStringLiteral("Ana"), QStringLiteral("2800101000042"));
    const int neacordat = dosar(pn, 2, "N", 2);
    auto r = std::make_shared<TDISPOZITIA_PRIMARULUI>();
    r->InitializarePozitieNoua();
    r->ID_FISA_CALCUL = fisa(neacordat, cerere(neacordat), Lei(0));
    r->ID_DOSAR = neacordat;
    r->TIP_DOSAR = 2;
    r->STARE = stare::Neacordare;
    r->NR_INREGISTRARE = QStringLiteral("2");
    r->NR_INREGISTRARE_INT = 2;
    r->DATA_INTOCMIRII = r->DATA_START_APLICARE = Zi(2024, 3, 31);
    r->DATA_START_ACORDARE = Zi(2024, 4, 1);
    r->NR_CERERE = QStringLiteral("1/2024");
    r->DATA_CERERE = Zi(2024, 1, 10);
    r->NUME_PRIMAR = QStringLiteral("Ion Primarul");
    r->MOTIV = QStringLiteral("Cuantumul calculat al ajutorului este 0");
    adauga(Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI, r);

    struct Caz
    {
        const char *nume;
        int dosar;
        const char *art1;
        int decizie = -1, fisa = -1;
        Texte emisa;
    };
    Caz cazuri[] = {{"rejection", respins, "<b>Art. 1.</b> Se dispune respingerea "},
                    {"refusal", neacordat, "<b>Art. 1.</b> Se dispune neacordarea "}};
    for (Caz &c : cazuri) {
        SCOPED_TRACE(c.nume);
        c.decizie = UltimaDispozitieADosarului(c.dosar);
        TListaDISPOZITIA_PRIMARULUI::PtrRand d;
        ASSERT_TRUE(Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI.GetDISPOZITIA_PRIMARULUI(c.decizie, d));
        c.fisa = d->ID_FISA_CALCUL;
        c.emisa = duplicat(c.dosar);
        EXPECT_TRUE(c.emisa.text2.contains(QLatin1String(c.art1))) << c.emisa.text2.toStdString();
        EXPECT_TRUE(c.emisa.text2.contains(QStringLiteral(", in cuantum de 0,00 lei."))) << c.emisa.text2.toStdString();
    }
    EXPECT_EQ(cazuri[0].emisa, emise.at(respins));

    // two general recalculations, each saving a new sheet for both
    std::vector<int> fiseNoi;
    for (const Currency suma : {Lei(300), Currency::FromRaw(4015000)}) {
        set.Populeaza();
        for (const Caz &c : cazuri) {
            UProceduriCalcul::TDosarLoco *x = nullptr;
            ASSERT_TRUE(set.GetPozitie(c.dosar, x));
            x->LISTA_FISE_CALCUL_DOSAR_Calculat.CUANTUM_AJUTOR = suma;
        }
        scrie([&](db::Query &) { EXPECT_EQ(set.SalveazaModificarile(&A->DM->Q1, &A->DM->Q2), 2); });
        for (const Caz &c : cazuri)
            fiseNoi.push_back(int(numar(
                QStringLiteral("SELECT MAX(ID_FISA_CALCUL) FROM LISTA_FISE_CALCUL_DOSAR WHERE ID_DOSAR = %1").arg(c.dosar))));
    }
    // what the trigger leaves: the stage letter on the latest sheet, with its amount, never numbered
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE ID_DOSAR IN (%1, %2) AND "
                                   "STARE = 'N' AND CUANTUM_AJUTOR = 401.5 AND NR_INREGISTRARE = '0'")
                        .arg(respins)
                        .arg(neacordat)),
              2);

    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.nume);
        EXPECT_EQ(UltimaDispozitieADosarului(c.dosar), c.decizie);
        EXPECT_EQ(duplicat(c.dosar), c.emisa);
        EXPECT_EQ(paginibeneficii::UltimaDispozitieAFisei(c.fisa), c.decizie);
    }
    for (int f : fiseNoi)
        EXPECT_EQ(paginibeneficii::UltimaDispozitieAFisei(f), -1) << "sheet " << f;
}

} // namespace
} // namespace testdecizii
