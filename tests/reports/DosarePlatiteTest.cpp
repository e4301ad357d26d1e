#include "BazaAnexe.h"

#include "core/util/GrupConversiiData.h"
#include "datamodel/DosarePlatite.h"

using namespace testanexe;

namespace {

class DosarePlatite : public BazaAnexe
{
protected:
    struct Decizie
    {
        QString stare;
        TDateTime intocmita;
        int lei;
        TDateTime startAcordare = TDateTime();   // empty: the first day of the next month, as the save writes it
    };

    // A case file with its decisions, each carrying the amount given.
    int cuDecizii(const char *nume, std::initializer_list<Decizie> decizii, int tip = tdVMG, bool faraAcordare = false)
    {
        const int d = dosar(persoana({QString::fromLatin1(nume), "Ion", "1800101000000"}), tip);
        const int f = fisa(d, Currency::FromLei(1));
        for (const Decizie &x : decizii)
            scrie([&](db::Query &q) {
                auto z = std::make_shared<TDISPOZITIA_PRIMARULUI>();
                z->InitializarePozitieNoua();
                z->ID_DOSAR = d;
                z->ID_FISA_CALCUL = f;
                z->TIP_DOSAR = tip;
                z->STARE = x.stare;
                z->NR_INREGISTRARE = QString::number(++nr);
                z->DATA_INTOCMIRII = x.intocmita;
                z->DATA_START_APLICARE = x.intocmita;
                if (!faraAcordare)
                    z->DATA_START_ACORDARE =
                        x.startAcordare.IsZero() ? PrimaZiDinLunaUrmatoare(x.intocmita) : x.startAcordare;
                z->CUANTUM_AJUTOR = Currency::FromLei(x.lei);
                TListaDISPOZITIA_PRIMARULUI(false).FaInsert(z, q);
            });
        nume_[d] = QString::fromLatin1(nume);
        return d;
    }

    // "name amount" of every case file paid for the month.
    QStringList platite(int an, int luna, std::function<bool(int)> tipuri = {})
    {
        QStringList r;
        for (const TDosarPlatit &p : DosarePlatitePeLuna(Zi(an, luna, 1), tipuri))
            r << QStringLiteral("%1 %2").arg(nume_[p.ID_DOSAR]).arg(p.CUANTUM_AJUTOR.WholeLei());
        return r;
    }

    int nr = 0;
    std::map<int, QString> nume_;
};

} // namespace

// The state as the month starts: whatever is decided during March changes April's payments, never March's.
TEST_F(DosarePlatite, TheDecisionInForceOnTheMonthsFirstDayAtItsAmount)
{
    cuDecizii("Vechi", {{stare::Acordare, Zi(2024, 1, 31), 100}});
    cuDecizii("Nou", {{stare::Acordare, Zi(2024, 3, 1), 110}});
    cuDecizii("Modificat", {{stare::Acordare, Zi(2024, 1, 5), 120}, {stare::Modificare, Zi(2024, 3, 20), 125}});
    cuDecizii("Suspendat", {{stare::Acordare, Zi(2024, 1, 5), 130}, {stare::Suspendare, Zi(2024, 3, 2), 130}});
    cuDecizii("Incetat", {{stare::Acordare, Zi(2024, 1, 5), 140}, {stare::Incetare, Zi(2024, 3, 31), 0}});
    cuDecizii("Repus", {{stare::Acordare, Zi(2023, 12, 5), 150},
                        {stare::Suspendare, Zi(2024, 1, 10), 150},
                        {stare::RepunereSiModificare, Zi(2024, 3, 10), 155}});
    // decided in February, its right starting in May
    cuDecizii("Tarziu", {{stare::Acordare, Zi(2024, 2, 10), 160, Zi(2024, 5, 1)}});
    // a start of the right written before the drawing-up does not pay the month it was decided in
    cuDecizii("Retroactiv", {{stare::Acordare, Zi(2024, 3, 15), 170, Zi(2024, 2, 1)}});
    // two decisions drawn up the same day: the newer one
    cuDecizii("AceeasiZi", {{stare::Acordare, Zi(2024, 2, 7), 180}, {stare::Incetare, Zi(2024, 2, 7), 0}});
    // rows older than DATA_START_ACORDARE: by the drawing-up alone
    cuDecizii("FaraAcordare", {{stare::Acordare, Zi(2024, 2, 29), 190}}, tdVMG, true);
    cuDecizii("Urgenta", {{stare::Acordare, Zi(2024, 2, 1), 200}}, tdAjutorUrgenta);
    // a sheet alone leaves its waiting decision, which pays nothing
    fisa(dosar(persoana({"Asteptare", "Ion", "1"}), tdVMG), Currency::FromLei(5));
    incarca();

    EXPECT_EQ(platite(2024, 3), (QStringList{"Vechi 100", "Modificat 120", "Suspendat 130", "Incetat 140",
                                             "FaraAcordare 190", "Urgenta 200"}));
    EXPECT_EQ(platite(2024, 4), (QStringList{"Vechi 100", "Nou 110", "Modificat 125", "Repus 155", "Retroactiv 170",
                                             "FaraAcordare 190", "Urgenta 200"}));
    EXPECT_EQ(platite(2024, 5).filter("Tarziu"), QStringList{"Tarziu 160"});
    EXPECT_EQ(platite(2024, 2), (QStringList{"Vechi 100", "Modificat 120", "Suspendat 130", "Incetat 140"}));
    EXPECT_EQ(platite(2024, 3, [](int tip) { return tip == tdAjutorUrgenta; }), QStringList{"Urgenta 200"});
    EXPECT_TRUE(platite(2023, 12).isEmpty());
}

TEST(DosarePlatiteReguli, OnlyTheFourPayingStatesPay)
{
    for (const QString &s : {stare::Acordare, stare::Modificare, stare::Repunere, stare::RepunereSiModificare})
        EXPECT_TRUE(StarePlatita(s)) << s.toStdString();
    for (const QString &s : {stare::Asteptare, stare::Suspendare, stare::Incetare, stare::Neacordare, stare::Respingere,
                             QString(), QStringLiteral("P")})
        EXPECT_FALSE(StarePlatita(s)) << s.toStdString();
}
