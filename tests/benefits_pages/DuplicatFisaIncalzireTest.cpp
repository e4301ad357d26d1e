// The duplicate of a stored heating or energy sheet prints the figures it was stored with, whatever the
// household or the case file's later applications say today, and leaves the sheet in the case model as it is.
#include "FixturaPagina.h"

#include "personfile/ui/TPaginaDosar.h"

#include <QFile>
#include <ostream>

namespace testpagini {
namespace {

using namespace paginibeneficii;

// One run of the suite: every string in Tiparit has to occur in the text of the printed PDF and
// none of those in Netiparit may.
struct Caz
{
    // Also becomes the suffix of the test's name, so it has to be unique and hold only letters,
    // digits or underscores.
    const char *Nume;
    int TipDosar;
    QStringList Tiparit;     // what the stored sheet prints
    QStringList Netiparit;   // what a recalculation from today's case model would print
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in its output instead
// of the raw bytes of the struct.
void PrintTo(const Caz &c, std::ostream *o) { *o << c.Nume; }

const Caz Cazuri[] = {
    {"Heating", 6, {"1.168,00 Lei", "3 pers.", "389,33 Lei", "1 copii", "140,00 Lei"}, {"1 pers."}},
    {"ElectricitySupplement", 200, {"1.168,00 Lei", "3 pers.", "389,33 Lei", "140,00 Lei"}, {"1 pers."}},
    // the sheet rests on the first application (electricity and solid fuel), a later one asks for less
    {"WoodSupplement", 100, {"30,00 Lei", "20,00 Lei", "50,00 Lei"}, {"10,00 Lei"}},
};

class DuplicatFisaIncalzire : public FixturaPagina, public ::testing::WithParamInterface<Caz>
{
protected:
    void SetUp() override
    {
        FixturaPagina::SetUp();
        InregistreazaPaginileBeneficiilor();
    }
    void TearDown() override
    {
        // The factory outlives a single test, so the case types opened here get an empty creator
        // before the base fixture is torn down.
        for (int tip : {6, 100, 200})
            FabricaPaginiDosar::Inregistreaza(tip, {});
        FixturaPagina::TearDown();
    }
};

TEST_P(DuplicatFisaIncalzire, PrintsTheStoredSheetAndChangesNothing)
{
    const Caz &c = GetParam();
    m->InfoPersoana->PERSOANE_F->F_REG_TERMIC = 3;
    TDosarN *d = dosarNou(*m, c.TipDosar);
    TCerereN *prima = adaugaCerere(*d, QStringLiteral("C1"), Zi(2024, 3, 1));
    prima->CERERI_DOSAR->SUPL_ENERGIE_ELECTICA_30 = QStringLiteral("D");
    prima->CERERI_DOSAR->SUPL_COMBUSTIBILI_SOLIZI_20 = QStringLiteral("D");
    // Stored before the sheet is made, because the sheet below takes the application's ID_CERERE.
    salveaza(*m);
    TFisaCalculN *fisa = adaugaFisa(*d, Zi(2024, 3, 5), prima->CERERI_DOSAR->ID_CERERE);
    // A reference into the live model, not a copy, so the comparisons at the end see whatever the
    // page writes to the record.
    auto &r = *fisa->LISTA_FISE_CALCUL_DOSAR;
    r.ID_DOSAR = d->DOSARE->ID_DOSAR;
    r.NR_ORDINE = 141;
    r.VENIT_TOTAL_FAMILIE = Currency::FromLei(1168);
    r.NR_MEMBRII = Currency::FromLei(3);
    // The raw value carries four decimals: 1168 lei over 3 members, cut to 389,33, is 3893300.
    r.VENIT_NET_PER_MEMBRU = Currency::FromRaw(3893300);
    r.NR_COPII = Currency::FromLei(1);
    // Type 100 gets 50 lei, the sum of the 30 and 20 lei expected on its paper; the other types
    // get 140.
    r.CUANTUM_AJUTOR = Currency::FromLei(c.TipDosar == 100 ? 50 : 140);
    // Added after the sheet, so the case file's latest application is no longer the one the sheet
    // refers to.
    TCerereN *aDoua = adaugaCerere(*d, QStringLiteral("C2"), Zi(2024, 4, 1));
    aDoua->CERERI_DOSAR->SUPL_ENERGIE_TERMICA_10 = QStringLiteral("D");
    salveaza(*m);
    ASSERT_GT(r.ID_FISA_CALCUL, 0);
    // Copied after the second save, so that values filled in by saving are not mistaken for
    // changes made by printing.
    const TLISTA_FISE_CALCUL_DOSAR inainte = r;
    const auto stare = fisa->StareLinie;

    std::unique_ptr<TPaginaDosar> pagina = FabricaPaginiDosar::Creeaza(c.TipDosar);
    auto *p = dynamic_cast<PaginaBeneficiu *>(pagina.get());
    ASSERT_TRUE(p);
    p->CalePdf = pdf("duplicat.pdf");
    p->InitializareFrame(d, m.get());
    alege(*p, TipNod::Fisa, QStringLiteral("Tipareste duplicat fisa calcul"));

    ASSERT_TRUE(QFile::exists(p->CalePdf)) << mesaje.Inregistrator.Texte().join(u'|').toStdString();
    // Pages are joined so that a figure is found whichever page it falls on.
    const QString text = PdfPages(p->CalePdf).join(u'\n');
    for (const QString &t : c.Tiparit)
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
    for (const QString &t : c.Netiparit)
        EXPECT_FALSE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Popescu"))) << text.toStdString();

    EXPECT_EQ(fisa->StareLinie, stare);
    EXPECT_EQ(r.ID_CERERE, inainte.ID_CERERE);
    EXPECT_EQ(r.NR_ORDINE, inainte.NR_ORDINE);
    EXPECT_EQ(r.DATA_INTOCMIRII, inainte.DATA_INTOCMIRII);
    // Only the first pair names its type; the braces after it are converted to that type.
    for (const auto &[acum, atunci] : {std::pair{r.CUANTUM_AJUTOR, inainte.CUANTUM_AJUTOR},
                                       {r.NR_MEMBRII, inainte.NR_MEMBRII},
                                       {r.VENIT_TOTAL_FAMILIE, inainte.VENIT_TOTAL_FAMILIE},
                                       {r.VENIT_NET_PER_MEMBRU, inainte.VENIT_NET_PER_MEMBRU},
                                       {r.NR_COPII, inainte.NR_COPII}})
        EXPECT_EQ(acum, atunci);
}

INSTANTIATE_TEST_SUITE_P(Fise, DuplicatFisaIncalzire, ::testing::ValuesIn(Cazuri),
                         [](const auto &i) { return std::string(i.param.Nume); });

} // namespace
} // namespace testpagini
