// The filed copy of a change request, read through a small working copy of the test's own.
#include "FixturaCopii.h"

#include "datamodel/Eroare.h"

#include <QHash>
#include <QVariant>

namespace testcopii {
namespace {

// A working copy holding what a test gives it; an answer it was not given reads as empty.
class CititorDeTest : public TCititorCerereDeModificare
{
public:
    // Keys are the exact, case-sensitive names the build asks for. A misspelled key raises no
    // error; the answer just reads as empty or zero.
    QHash<QString, QVariant> Valori;
    std::vector<LinieCopilCM> Copii;
    std::vector<LiniePersoanaCM> Persoane;

    QString Text(const QString &p) const override { return Valori.value(p).toString(); }
    int Intreg(const QString &p) const override { return Valori.value(p, 0).toInt(); }
    bool Logic(const QString &p) const override { return Valori.value(p, false).toBool(); }
    TDateTime Data(const QString &p) const override { return TDateTime::FromMs(Valori.value(p, 0).toLongLong()); }
    // The value is given in raw units, 10000 to one leu: 1500000 reads as 150 lei.
    Currency Suma(const QString &p) const override { return Currency::FromRaw(Valori.value(p, 0).toLongLong()); }
    int NumarCopii() const override { return int(Copii.size()); }
    // Using at makes a wrong index throw instead of reading past the end.
    LinieCopilCM Copil(int i) const override { return Copii.at(size_t(i)); }
    int NumarPersoaneInIntretinere() const override { return int(Persoane.size()); }
    LiniePersoanaCM PersoanaInIntretinere(int i) const override { return Persoane.at(size_t(i)); }
};

class CopiiCerereModificare : public FixturaCopii
{
protected:
    // A working copy that can be built: citizenship 1 is an accepted value, and a test adds or
    // replaces the answers it needs.
    CititorDeTest obiect()
    {
        CititorDeTest o;
        o.Valori[QStringLiteral("a6_cetatenie")] = 1;
        return o;
    }
};

TEST_F(CopiiCerereModificare, ItFilesOnlyTheChangedLinesAndTheAnswersOfTheWorkingCopy)
{
    CititorDeTest o = obiect();
    o.Valori[QStringLiteral("a1_nume")] = QStringLiteral("Ionescu");
    o.Valori[QStringLiteral("a2_mobil")] = QStringLiteral("0744");
    o.Valori[QStringLiteral("a2_mail")] = QStringLiteral("a@b.ro");
    // Coded answers are filed as letters: this 1 becomes "N" for the disability grade, while
    // citizenship 1 from obiect becomes "D".
    o.Valori[QStringLiteral("a7_grad_dizabilitate")] = 1;
    o.Valori[QStringLiteral("f_sl_loc_serv")] = 1;
    o.Valori[QStringLiteral("f_sl_loc_serv_camere")] = 3;
    o.Valori[QStringLiteral("f_regim_termic")] = 2;
    // In raw units these amounts are 1500000 = 150 lei, 20000 = 2 lei and 990000 = 99 lei, as
    // checked after the build.
    o.Valori[QStringLiteral("h5_11_valoare")] = 1500000;
    o.Valori[QStringLiteral("g2_75")] = 20000;
    o.Valori[QStringLiteral("VenitLunarTotalAlFamiliei")] = 990000;
    o.Valori[QStringLiteral("f_GAZE_NATURALE_POD")] = QStringLiteral("POD9");
    LinieCopilCM schimbat;
    schimbat.Stare = slCModificat;
    LinieCopilCM sters;
    sters.Stare = slCSters;
    sters.NUME = QStringLiteral("Plecat");
    LinieCopilCM vechi;
    // The second child keeps its default state. From this pair nr_copii comes out as 1 while the
    // list of children stays empty, so the count cannot be taken from the length of the list.
    o.Copii = {schimbat, vechi};
    LiniePersoanaCM nou;
    nou.Stare = slCNou;
    nou.Date.NUME = QStringLiteral("Bunica");
    nou.Date.PERSOANA_NOUA = true;
    nou.Date.MOTIVUL_SCHIMBARII = 2;
    // The second person is left as constructed and must not be filed, so the list ends up with
    // Bunica alone.
    o.Persoane = {nou, LiniePersoanaCM()};

    TBKCerere_BK c;
    // The empty kind is accepted for a change request. TipDosar and the signatures checked below
    // then stay empty.
    c.Initializare_CerereDeModificare(o, QString(), QStringLiteral("M1"), Zi(2024, 5, 2));
    EXPECT_EQ(c.nr_copii, 1);
    EXPECT_EQ(c.nr_total_persoane_adulte, 1);
    EXPECT_EQ(c.ListaCopii->Count(), 0);
    ASSERT_EQ(c.ListaPersoaneInIntretinere->Count(), 1);
    EXPECT_EQ(c.ListaPersoaneInIntretinere->GetItem(0)->NUME, QStringLiteral("Bunica"));
    EXPECT_TRUE(c.ListaPersoaneInIntretinere->GetItem(0)->PERSOANA_NOUA);
    EXPECT_EQ(c.ListaPersoaneInIntretinere->GetItem(0)->MOTIVUL_SCHIMBARII, 2);
    EXPECT_TRUE(c.TipDosar.isEmpty());
    EXPECT_TRUE(c.FUNCTIE1.isEmpty() && c.FUNCTIONAR3.isEmpty());
    EXPECT_EQ(c.Versiune, 4);
    // The copy does not know its application yet; the id is handed to Save at the end.
    EXPECT_EQ(c.id_cerere, -1);
    EXPECT_EQ(c.NR_ALTE_PERSOANE, 0);
    EXPECT_EQ(c.TITULAR_NUME, QStringLiteral("Ionescu"));
    EXPECT_EQ(c.TITULAR_MOBIL, QStringLiteral("0744"));
    EXPECT_EQ(c.TITULAR_MAIL, QStringLiteral("a@b.ro"));
    EXPECT_EQ(c.GRAD_DIZABILITATE, QStringLiteral("N"));
    EXPECT_EQ(c.A_CETATENIE_ROMANA, QStringLiteral("D"));
    EXPECT_EQ(c.F_SL_LOC_SERV, 1);
    EXPECT_EQ(c.F_SL_LOC_SERV_CAMERE, 3);
    EXPECT_EQ(c.F_REG_TERMIC, 2);
    EXPECT_EQ(c.H5_11_VALOARE, Currency::FromLei(150));
    EXPECT_EQ(c.G2_75, Currency::FromLei(2));
    EXPECT_EQ(c.VenitLunarTotalAlFamiliei, Currency::FromLei(99));
    EXPECT_EQ(c.GAZE_NATURALE_POD, QStringLiteral("POD9")) << "every supplier value is filed";
    EXPECT_EQ(c.ULTIMA_ZI_IN_LITERE, QStringLiteral("02 mai 2024"));

    // A removed child, unlike the changed one above, does go into the list, and it is counted as
    // well.
    o.Copii = {sters};
    TBKCerere_BK s;
    s.Initializare_CerereDeModificare(o, QString(), QStringLiteral("M2"), Zi(2024, 5, 2));
    ASSERT_EQ(s.ListaCopii->Count(), 1);
    EXPECT_FALSE(s.ListaCopii->GetItem(0)->PERSOANA_NOUA);
    // The test sets no relation for this child, so the 3 does not come from anything given here.
    EXPECT_EQ(s.ListaCopii->GetItem(0)->RELATIE_RUDENIE, 3);
    EXPECT_EQ(s.nr_copii, 1);

    // filed with the change request's new application, version 4
    const auto [persoana, cerere] = cerereSalvata(tdVMG);
    // The application has to be stored first, because its id is what ties the filed copy to it.
    // The version is passed in as 4 and read back from the row.
    inTranzactie([&] { c.Save(*GlobalQ, cerere, 4, true); });
    EXPECT_EQ(numar(QStringLiteral("SELECT VERSIUNE FROM BK_CERERE WHERE ID_CERERE = %1").arg(cerere)), 4);
}

TEST_F(CopiiCerereModificare, AnUnknownKindOrCitizenshipStopsTheBuildNamingTheValue)
{
    // Each case has one bad value: an unknown kind with a valid citizenship, then an accepted
    // empty kind with citizenship 4. The message therefore shows which check stopped the build.
    const struct { const char *tip; int cetatenie; QString mesaj; } cazuri[] = {
        {"SuplimentEnergie", 1,
         QStringLiteral("Aici ai uitat sa implementezi cod pentru TipDosar = \"SuplimentEnergie\" si nu stiu despre ce "
                        "raport sa scot semnaturile configurate automat!")},
        {"", 4,
         QStringLiteral("<mesaj intern>\r\na6_cetatenie are o problema de identificare!!!!\r\nStiu gestiona doar "
                        "valorile 0, 1, 2 si 3, iar eu am primit valoarea 4")},
    };
    for (const auto &k : cazuri) {
        CititorDeTest o = obiect();
        // Replaces the valid 1 that obiect puts in.
        o.Valori[QStringLiteral("a6_cetatenie")] = k.cetatenie;
        TBKCerere_BK c;
        try {
            c.Initializare_CerereDeModificare(o, QLatin1String(k.tip), QStringLiteral("M"), Zi(2024, 5, 2));
            ADD_FAILURE() << k.tip;
        } catch (const EroareDate &e) {
            EXPECT_EQ(e.Message(), k.mesaj);
        }
        // After the exception the object exists but has no list of children, so code that catches
        // the error must not use ListaCopii.
        EXPECT_FALSE(c.ListaCopii) << "left without lists";
    }
    // a citizenship never answered is filed unanswered, not as "Non UE"
    CititorDeTest o = obiect();
    // An answer that is missing also reads as 0 through Intreg, so this stands for an unanswered
    // question too.
    o.Valori[QStringLiteral("a6_cetatenie")] = 0;
    TBKCerere_BK c;
    c.Initializare_CerereDeModificare(o, QString(), QStringLiteral("M"), Zi(2024, 5, 2));
    // Both citizenship fields stay empty; 0 is accepted and does not throw as 4 does.
    EXPECT_EQ(c.A_CETATENIE_ROMANA, QString());
    EXPECT_EQ(c.A_CETATENIE_UE, QString());
}

} // namespace
} // namespace testcopii
