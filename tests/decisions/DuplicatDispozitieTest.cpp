// A decision printed again says what the issued one said: the change a modification made, the reason a
// suspension, a cessation or a refusal gave.
#include "BazaDocumente.h"

#include "decisions/DocumenteDispozitii.h"

#include <map>
#include <ostream>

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

    // decisions saved before their reason was kept: a modification states its change from the decision
    // before it, the other kinds leave their reason out, as they always did
    A->Exec(QStringLiteral("UPDATE DISPOZITIA_PRIMARULUI SET MOTIV = NULL"));
    Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI.Lista();
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.nume);
        Texte asteptat = emise.at(c.dosar);
        if (c.dosar != doarSuma && c.dosar != doarOre)
            asteptat.text2.replace(linie(c.motiv), QStringLiteral(";"));
        EXPECT_EQ(duplicat(c.dosar), asteptat);
    }
}

} // namespace
} // namespace testdecizii
