// The change request's household question on pages F and H is one answer; its declared amounts are never below
// zero: a minus typed is refused with a word, a value stored below zero shows and stops the save, named.
#include "FixturaFereastraCerere.h"

#include "benefits/changerequest/SumeCerere.h"
#include "benefits/changerequest/TObiect.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QPushButton>

using namespace testcerere;
using namespace UHelper_CerereDeModificareACereriiInitiale;

namespace gospodariecerere {

// the rows' triggers ask who wrote them
const char *const Scriitor = ", UTILIZATOR = 'setup', CALCULATOR = 'PC'";

// Shared steps for the household and amount tests. The save needs a number and a date, so the
// tests that save call dateCerere first and cannot be stopped by those two checks.
class GospodarieSiSumeCerere : public FixturaFereastraCerere
{
protected:
    // Clicks 8 pixels from the left edge at half height, for example at (8, 10) in a widget 20
    // high. That is where the radio or check mark sits; the middle of a wide widget may lie beyond
    // its text and do nothing.
    void clic(QWidget *x)
    {
        ecran::InVedere(x);
        ecran::Clic(x, QPoint(8, x->height() / 2));
    }
    void dateCerere()
    {
        w->KebNumEdit1->SetText(QStringLiteral("12"));
        w->RzDateTimeEdit1->setDate(QDate(2024, 5, 6));
    }
    int64_t cereri(int t)
    {
        return A->Int64(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR C JOIN DOSARE D ON D.ID_DOSAR = C.ID_DOSAR "
                                       "WHERE D.ID_PERSOANA = %1").arg(t));
    }
};

// Clicks page F and looks at page H, then the other way round, so the link is tested in both
// directions. The last answer, 3, must end up in both tables.
TEST_F(GospodarieSiSumeCerere, AnAnswerClickedOnPageFShowsOnPageHAndBothAreStored)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    const int t = titularCuDosar();
    deschide(t);
    clic(c<QRadioButton>("FGospodaresteSingur"));
    EXPECT_TRUE(c<QRadioButton>("RzRadioButton1")->isChecked());
    EXPECT_EQ(w->Obiect->h0.Valoare(), 1);
    EXPECT_EQ(w->Obiect->f_gospodareste.Valoare(), 1);
    clic(c<QRadioButton>("RzRadioButton3"));
    EXPECT_TRUE(c<QRadioButton>("FGospodaresteImpreunaCuAlteFamilii")->isChecked());
    EXPECT_FALSE(c<QRadioButton>("FGospodaresteSingur")->isChecked());

    dateCerere();
    ecran::Clic(w->RzBitBtn5);
    ASSERT_EQ(w->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT H0 FROM PERSOANE WHERE ID_PERSOANA = %1").arg(t)), 3);
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT F_GOSPODARESTE FROM PERSOANE_F WHERE ID_PERSOANA = %1").arg(t)), 3);
}

// Older data may hold the answer in one table only. In the first case F has 2 and H0 is -1, in the
// second F has 0 and H0 is 3; -1 and 0 count as no answer, so both pages show 2 and then 3.
TEST_F(GospodarieSiSumeCerere, AStoredAnswerOnOnePageShowsOnBoth)
{
    struct Caz
    {
        const char *set;   // of PERSOANE_F, then of PERSOANE
        const char *setPersoana;
        const char *f, *h;
    } cazuri[] = {{"F_GOSPODARESTE = 2", "H0 = -1", "FGospodaresteImpreunaCuAltiiSinguri", "RzRadioButton2"},
                  {"F_GOSPODARESTE = 0", "H0 = 3", "FGospodaresteImpreunaCuAlteFamilii", "RzRadioButton3"}};
    std::vector<int> titulari;
    for (const Caz &k : cazuri) {
        titulari.push_back(titularCuDosar());
        // The writer's columns are appended to the SET list. The temporary string lives until the
        // end of the whole statement, so passing its c_str() is fine here.
        sectiune(titulari.back(), "PERSOANE_F", (std::string(k.set) + Scriitor).c_str());
        sectiune(titulari.back(), "PERSOANE", (std::string(k.setPersoana) + Scriitor).c_str());
    }
    for (size_t i = 0; i < titulari.size(); ++i) {
        SCOPED_TRACE(cazuri[i].set);
        deschide(titulari[i]);
        EXPECT_TRUE(c<QRadioButton>(cazuri[i].f)->isChecked());
        EXPECT_TRUE(c<QRadioButton>(cazuri[i].h)->isChecked());
    }
}

TEST_F(GospodarieSiSumeCerere, AMinusTypedIntoAnIncomeOrAQuantityIsRefusedWithAWord)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    deschide(titularCuDosar());
    clic(c<QCheckBox>("H2_1"));
    struct Caz
    {
        const char *box;
        // Reads the amount from the window's object, so the test sees what would be saved and not
        // only what the field shows.
        std::function<Currency()> stocat;
    } cazuri[] = {{"H2_1_valoare", [&] { return w->Obiect->h(2, 1).Valoare.Valoare(); }},
                  {"G2_1", [&] { return w->Obiect->g2_1.Valoare(); }}};
    for (const Caz &k : cazuri) {
        SCOPED_TRACE(k.box);
        TKebNumEdit *box = numar(k.box);
        clic(box);
        // Selects the existing text so that the typed characters replace it and do not land in the
        // middle.
        ecran::Tasta(Qt::Key_A, Qt::ControlModifier);
        mesaje.Inregistrator.Goleste();
        ecran::Scrie(QStringLiteral("-500"));
        // value(0) gives an empty string when no message was shown, so the comparison fails
        // cleanly where an index would go out of range.
        EXPECT_EQ(mesaje.Inregistrator.Texte().value(0), TKebNumEditLimitat::MesajMinus());
        EXPECT_FALSE(box->Text().contains(u'-'));
        EXPECT_GE(k.stocat(), Currency());
    }
}

TEST_F(GospodarieSiSumeCerere, AnIncomeStoredBelowZeroShowsAndTheSaveNamesItAndStoresNothing)
{
    const int t = titularCuDosar();
    // Written directly into the table, since the field itself would refuse the minus.
    sectiune(t, "PERSOANE_H2", (std::string("H2_1 = 1, H2_1_VALOARE = -500") + Scriitor).c_str());
    const int64_t inainte = cereri(t);
    deschide(t);
    EXPECT_EQ(numar("H2_1_valoare")->Text(), QStringLiteral("-500,00"));
    // The raw value counts ten-thousandths, so -20000 is -2,0000. It is set on the object, past
    // the field, to get a second negative amount of another kind.
    w->Obiect->g2_3 = Currency::FromRaw(-20000);
    // The whole text is compared: section G comes before H, quantities have four decimals and sums
    // in lei have two.
    EXPECT_EQ(SumeNegativeCerere(*w->Obiect),
              QStringLiteral("Cererea nu a fost salvata: valorile declarate nu pot fi negative."
                             "\r\n     - In sectiunea G, la \"Secara\", cantitatea -2,0000 este negativa; corectati-o."
                             "\r\n     - In sectiunea H, la venitul \"Salariu obtinut pe baza de contract de munca / "
                             "raport de serviciu\" (pagina \"Salarii si alte drepturi salariale\"), valoarea -500,00 "
                             "lei este negativa; corectati-o."));
    // Back to zero, so the save below has only the income to complain about.
    w->Obiect->g2_3 = Currency();

    dateCerere();
    w->RzBitBtn5->click();
    EXPECT_NE(w->result(), QDialog::Accepted);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(QStringLiteral("valoarea -500,00 lei este negativa")))
        << mesaje.Inregistrator.Texte()[0].toStdString();
    EXPECT_EQ(cereri(t), inainte);

    // 5000000 ten-thousandths are 500 lei, the value read back after the save. With the amount
    // corrected, the same window saves without being reopened.
    w->Obiect->h(2, 1).Valoare = Currency::FromRaw(5000000);
    w->RzBitBtn5->click();
    ASSERT_EQ(w->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT H2_1_VALOARE FROM PERSOANE_H2 WHERE ID_PERSOANA = %1").arg(t)), 500);
}

} // namespace gospodariecerere
