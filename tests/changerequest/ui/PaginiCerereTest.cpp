/*
 * Drives the window's pages through their controls and checks both what reaches the object behind
 * them, read with Valoare(), and which fields are shown or hidden. Controls are found by object
 * name, so renaming one in the window breaks the tests here. Tests that need particular stored
 * data write it with sectiune() before the first window opens, because the cache is built then and
 * serves the later windows. Two helpers support the checks: one builds expected amounts, the other
 * asks whether any section of the object counts as modified.
 */
#include "FixturaFereastraCerere.h"

#include "datamodel/TabeleAdrese.h"

#include <QGroupBox>
#include <QPushButton>

using namespace testcerere;
using namespace UHelper_CerereDeModificareACereriiInitiale;

namespace {

// The raw value counts ten-thousandths, so 250,50 lei is Lei(2505000) and 45,5 is Lei(455000).
Currency Lei(int64_t zecimiDeMii) { return Currency::FromRaw(zecimiDeMii); }

bool NimicModificat(const TObiect &o)
{
    for (int s = 0; s < NumarSectiuni; ++s)
        if (o.SectiuneModificata(s))
            return false;
    return true;
}

}  // namespace

class CerereModificarePagini : public FixturaFereastraCerere
{
};

TEST_F(CerereModificarePagini, WhileLoadingControlsOnlyShowAndHide)
{
    deschide(titularCuDosar());
    // Raised by hand to put the window back into its loading state. While it is set, the changes
    // below may show or hide fields but must not reach the object or mark a section as modified.
    w->PopulareInitiala = true;
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        if (!e->isReadOnly())
            e->setText(QStringLiteral("7"));
    for (TKebNumEdit *e : w->findChildren<TKebNumEdit *>())
        e->SetText(QStringLiteral("7"));
    for (QDateEdit *e : w->findChildren<QDateEdit *>())
        e->setDate(QDate(2020, 1, 2));
    for (QCheckBox *b : w->findChildren<QCheckBox *>())
        if (b->isEnabled())
            b->toggle();
    for (QRadioButton *b : w->findChildren<QRadioButton *>())
        b->click();
    for (QComboBox *l : w->findChildren<QComboBox *>())
        if (l->isEnabled() && l->count() > 1)
            l->setCurrentIndex(l->count() - 1);
    // The loop above left this list on its last entry. Entry 7 is the one that shows A4Detalii,
    // which proves that showing and hiding still works during loading.
    lista("A4StareCivila")->setCurrentIndex(7);
    w->PopulareInitiala = false;

    EXPECT_TRUE(NimicModificat(*w->Obiect));
    EXPECT_EQ(w->Obiect->d2_oficiu_postal.Valoare(), QString());
    EXPECT_FALSE(edit("A4Detalii")->isHidden());
    EXPECT_TRUE(mesaje.Inregistrator.Afisate().isEmpty());
}

TEST_F(CerereModificarePagini, DependentFieldsAndConversions)
{
    deschide(titularCuDosar());
    TObiect &o = *w->Obiect;

    // Entry 7 brings up the details field. Moving to entry 2 hides it and also empties the stored
    // details, so a text that no longer applies is not kept.
    lista("A4StareCivila")->setCurrentIndex(7);
    edit("A4Detalii")->setText(QStringLiteral("vaduv de doua ori"));
    EXPECT_EQ(o.a4_detalii.Valoare(), QStringLiteral("vaduv de doua ori"));
    lista("A4StareCivila")->setCurrentIndex(2);
    EXPECT_EQ(o.a4_stare_civila.Valoare(), 2);
    EXPECT_EQ(o.a4_detalii.Valoare(), QString());
    EXPECT_TRUE(edit("A4Detalii")->isHidden());

    // the proof of schooling is hidden, not emptied
    lista("A5SituatiaScolara")->setCurrentIndex(3);
    edit("A5ActDoveditor")->setText(QStringLiteral("diploma"));
    lista("A5SituatiaScolara")->setCurrentIndex(1);
    EXPECT_TRUE(edit("A5ActDoveditor")->isHidden());
    EXPECT_EQ(o.a5_act_doveditor.Valoare(), QStringLiteral("diploma"));

    // An emptied field is stored in two ways: the postal code becomes "-1", while the house number
    // becomes an empty string. Code reading these fields has to respect the difference.
    edit("D2CodPostal")->setText(QStringLiteral("5500"));
    edit("D2CodPostal")->clear();
    EXPECT_EQ(o.d2_cod_postal.Valoare(), QStringLiteral("-1"));
    edit("A2Nr")->setText(QStringLiteral("4"));
    edit("A2Nr")->clear();
    EXPECT_EQ(o.a2_nr.Valoare(), QString());

    // The two disability lists store different things: D8 a letter ("D" for entry 1), A7 the
    // entry's number.
    lista("D8GradDizabilitate")->setCurrentIndex(1);
    EXPECT_EQ(o.d8_grad_dizabilitate.Valoare(), QStringLiteral("D"));
    // the prompt declares nothing: the answer loaded (never given here) stays
    lista("D8GradDizabilitate")->setCurrentIndex(0);
    EXPECT_EQ(o.d8_grad_dizabilitate.Valoare(), QString());
    lista("A7GradDizabilitate")->setCurrentIndex(2);
    EXPECT_EQ(o.a7_grad_dizabilitate.Valoare(), 2);

    // Going back to "no" hides the country but keeps "Italia" in the object. The similar field of
    // section B below behaves the other way: its country is emptied and its tick removed.
    lista("A3ResedintaAfara")->setCurrentIndex(1);
    edit("A3AltaTara")->setText(QStringLiteral("Italia"));
    lista("A3ResedintaAfara")->setCurrentIndex(0);
    EXPECT_EQ(o.a3_resedinta_afara.Valoare(), RaspunsDaNu::Nu);
    EXPECT_TRUE(edit("A3AltaTara")->isHidden());
    EXPECT_EQ(o.a3_alta_tara.Valoare(), QStringLiteral("Italia"));

    lista("BBeneficiazaDeAltaAsistenta")->setCurrentIndex(3);
    edit("BAltaTara")->setText(QStringLiteral("Spania"));
    c<QCheckBox>("RzCheckBox3")->setChecked(true);
    lista("BBeneficiazaDeAltaAsistenta")->setCurrentIndex(1);
    EXPECT_EQ(o.b_beneficiaza_de_alta_asistenta.Valoare(), 1);
    EXPECT_EQ(o.b_alta_tara.Valoare(), QString());
    EXPECT_TRUE(c<QCheckBox>("RzCheckBox3")->isHidden());
    EXPECT_FALSE(c<QCheckBox>("RzCheckBox3")->isChecked());
}

TEST_F(CerereModificarePagini, AddressPromptsEmptyTheCascade)
{
    auto loc = std::make_shared<UStructuriDate::TLOCALITATI>();
    loc->InitializarePozitieNoua();
    loc->DENUMIRE = QStringLiteral("Dumbraveni");
    // The locality is stored first, because the street needs its id.
    const int idLoc = adauga<UStructuriDate::TListaLOCALITATI>(loc);
    auto str = std::make_shared<UStructuriDate::TSTRAZI>();
    str->InitializarePozitieNoua();
    str->ID_LOCALITATE = idLoc;
    str->DENUMIRE = QStringLiteral("Garii");
    const int idStr = adauga<UStructuriDate::TListaSTRAZI>(str);
    const int t = titularCuDosar();
    // Both ids are set in one UPDATE, before deschide() builds the cache. The pointer from
    // qPrintable lives only until the end of this statement, which is enough as sectiune() uses it
    // at once.
    sectiune(t, "PERSOANE", qPrintable(QStringLiteral("ID_LOCALITATE = %1, ID_STRADA = %2").arg(idLoc).arg(idStr)));
    deschide(t);
    TObiect &o = *w->Obiect;
    EXPECT_EQ(lista("A2Localitate")->currentText(), QStringLiteral("Dumbraveni"));
    EXPECT_EQ(lista("A2Strada")->currentText(), QStringLiteral("Garii"));

    // Entry 0 is the prompt. Choosing it sets the locality and the street to -1 and leaves only a
    // prompt in each of the two lists below it. The locality's id is kept in a1_id_localitate,
    // although the list is named A2Localitate.
    lista("A2Localitate")->setCurrentIndex(0);
    EXPECT_EQ(o.a1_id_localitate.Valoare(), -1);
    EXPECT_EQ(o.a2_id_strada.Valoare(), -1);
    ASSERT_EQ(lista("A2Strada")->count(), 1);
    EXPECT_EQ(lista("A2Strada")->itemText(0), QStringLiteral("   ---== Selectati localitatea ==---"));
    ASSERT_EQ(lista("A2CodPostal")->count(), 1);
    EXPECT_EQ(lista("A2CodPostal")->itemText(0), QStringLiteral("   ---== Selectati strada ==---"));
}

TEST_F(CerereModificarePagini, IncomeRowTickAndTotals)
{
    deschide(titularCuDosar());
    TObiect &o = *w->Obiect;
    EXPECT_EQ(w->RzEdit1->text(), QString());
    EXPECT_EQ(w->RzEdit2->text(), QString());

    c<QCheckBox>("H2_2")->setChecked(true);
    EXPECT_FALSE(edit("H2_2_Adeverinta_Seria")->isHidden());
    EXPECT_FALSE(c<QWidget>("H2_2_0_L")->isHidden());
    edit("H2_2_Adeverinta_Seria")->setText(QStringLiteral("AB"));
    edit("H2_2_Adeverinta_NR")->setText(QStringLiteral("12"));
    c<QDateEdit>("H2_2_Adeverinta_Data")->setDate(QDate(2024, 3, 1));
    numar("H2_2_valoare")->SetText(QStringLiteral("250,50"));
    EXPECT_EQ(o.h(2, 2).Bifa.Valoare(), 1);
    EXPECT_EQ(o.h(2, 2).Valoare.Valoare(), Lei(2505000));
    EXPECT_EQ(o.h(2, 2).Data.Valoare(), TDateTime::EncodeDate(2024, 3, 1));

    // Removing the tick clears the whole row in the object: series, number, date and amount go
    // back to their empty values, so no amount stays behind under an income not declared.
    c<QCheckBox>("H2_2")->setChecked(false);
    EXPECT_EQ(o.h(2, 2).Bifa.Valoare(), 0);
    EXPECT_EQ(o.h(2, 2).Seria.Valoare(), QString());
    EXPECT_EQ(o.h(2, 2).Nr.Valoare(), QString());
    EXPECT_EQ(o.h(2, 2).Data.Valoare(), TDateTime());
    EXPECT_EQ(o.h(2, 2).Valoare.Valoare(), Currency());
    EXPECT_TRUE(numar("H2_2_valoare")->isHidden());

    // typing an amount leaves the totals as they were until a household action
    c<QCheckBox>("H4_1")->setChecked(true);
    numar("H4_1_valoare")->SetText(QStringLiteral("1234,5"));
    EXPECT_EQ(w->RzEdit1->text(), QString());
    // This click is the household action that refreshes the totals: 1234,5 typed above now appears
    // as 1.234,50, with a dot for thousands and two decimals.
    c<QRadioButton>("RzRadioButton7")->click();
    EXPECT_EQ(w->RzEdit1->text(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(w->RzEdit2->text().contains(u','));
}

TEST_F(CerereModificarePagini, HousingAndPaymentPages)
{
    deschide(titularCuDosar());
    TObiect &o = *w->Obiect;
    c<QRadioButton>("FEnergieElectrica")->click();
    EXPECT_EQ(o.f_regim_termic.Valoare(), 8);
    EXPECT_TRUE(c<QRadioButton>("FEnergieElectrica")->isChecked());
    c<QRadioButton>("FGazeNaturale")->click();
    EXPECT_EQ(o.f_regim_termic.Valoare(), 2);

    c<QRadioButton>("RegimJuridicAlteSituatii")->click();
    edit("RzEdit3")->setText(QStringLiteral("comodat"));
    EXPECT_EQ(o.f_regim_juridic_altele.Valoare(), QStringLiteral("comodat"));
    // Any text given for "other situations" is emptied once a named kind of ownership is chosen.
    c<QRadioButton>("FProprietatePersonala")->click();
    EXPECT_EQ(o.f_regim_juridic.Valoare(), 1);
    EXPECT_EQ(o.f_regim_juridic_altele.Valoare(), QString());

    for (const char *fel : {"FApartamentLaBloc", "FLocuintaDeNecesitate"}) {
        SCOPED_TRACE(fel);
        c<QCheckBox>(fel)->setChecked(true);
        // The field names are put together from the tick's name, as in FApartamentLaBlocSuprafata
        // and FApartamentLaBlocCamere.
        numar(qPrintable(QLatin1String(fel) + QStringLiteral("Suprafata")))->SetText(QStringLiteral("45,5"));
        numar(qPrintable(QLatin1String(fel) + QStringLiteral("Camere")))->SetText(QStringLiteral("3"));
    }
    EXPECT_EQ(o.f_sl_casa_ap_suprafata.Valoare(), Lei(455000));
    EXPECT_EQ(o.f_sl_loc_neces_suprafata.Valoare(), Lei(455000));
    EXPECT_EQ(o.f_sl_casa_ap_camere.Valoare(), 3);
    // Unlike an income row, a dwelling keeps its numbers when unticked: the tick becomes 0 and the
    // field is hidden, but the 3 rooms stay in the object.
    c<QCheckBox>("FApartamentLaBloc")->setChecked(false);
    EXPECT_TRUE(numar("FApartamentLaBlocCamere")->isHidden());
    EXPECT_EQ(o.f_sl_casa_ap_camere.Valoare(), 3);
    EXPECT_EQ(o.f_sl_casa_ap.Valoare(), 0);

    numar("G2_60")->SetText(QStringLiteral("2,25"));
    EXPECT_EQ(o.g2_60.Valoare(), Lei(22500));
    c<QCheckBox>("G41")->setChecked(true);
    EXPECT_EQ(o.g41.Valoare(), 1);

    lista("IModPlata")->setCurrentIndex(2);
    for (const char *n : {"INumeTitularCont", "INumarCont", "IBanca"}) {
        EXPECT_FALSE(edit(n)->isHidden());
        edit(n)->setText(QStringLiteral("x"));
    }
    // Leaving entry 2 both hides the three account fields and empties their text.
    lista("IModPlata")->setCurrentIndex(1);
    EXPECT_EQ(o.MOD_PLATA.Valoare(), 1);
    for (const char *n : {"INumeTitularCont", "INumarCont", "IBanca"}) {
        EXPECT_TRUE(edit(n)->isHidden());
        EXPECT_EQ(edit(n)->text(), QString());
    }
}

TEST_F(CerereModificarePagini, LoadedCodesChooseTheirButtons)
{
    struct Caz
    {
        int regim;
        const char *incalzire;   // nullptr: none chosen
        const char *componenta;
        const char *buton;
    };
    // Loading maps several codes to one button: 4 shows FGazeNaturale here, although clicking that
    // button stores 2. Codes without a button, such as 9, leave all of them unchosen.
    const Caz cazuri[] = {
        {5, "FLemne", "3", "RzRadioButton6"},
        {9, nullptr, "9", nullptr},
        {8, "FEnergieElectrica", "2", "RzRadioButton5"},
        {4, "FGazeNaturale", "1", "RzRadioButton4"},
    };
    std::vector<int> titulari;
    for (const Caz &k : cazuri) {
        const int t = titularCuDosar();
        sectiune(t, "PERSOANE_F", qPrintable(QStringLiteral("F_REG_TERMIC = %1").arg(k.regim)));
        sectiune(t, "PERSOANE_D", qPrintable(QStringLiteral("D_TITULARUL_ESTE_SINGUR = '%1'").arg(k.componenta)));
        titulari.push_back(t);
    }
    // Built once, after the four holders have been changed by SQL, since the windows opened in the
    // loop all read from it.
    cache();
    for (size_t i = 0; i < std::size(cazuri); ++i) {
        const Caz &k = cazuri[i];
        SCOPED_TRACE(k.regim);
        w = std::make_unique<TCerereDeModificareACereriiInitiale>();
        ASSERT_TRUE(w->Initializare(titulari[i]));
        // A null name makes the expected value false for each button, which covers the row where
        // nothing is chosen.
        for (const char *b : {"FEnergieTermica", "FGazeNaturale", "FLemne", "FEnergieElectrica"})
            EXPECT_EQ(c<QRadioButton>(b)->isChecked(), k.incalzire && qstrcmp(b, k.incalzire) == 0) << b;
        for (const char *b : {"RzRadioButton4", "RzRadioButton5", "RzRadioButton6", "RzRadioButton7"})
            EXPECT_EQ(c<QRadioButton>(b)->isChecked(), k.buton && qstrcmp(b, k.buton) == 0) << b;
        // The loaded code must survive as it was: a 4 may not turn into a 2 because its button got
        // chosen, and opening the window may not count as a change.
        EXPECT_EQ(w->Obiect->f_regim_termic.Valoare(), k.regim);
        EXPECT_TRUE(NimicModificat(*w->Obiect));
    }
}

TEST_F(CerereModificarePagini, CaseFilesInPaymentAreTickedAndLocked)
{
    const int t = titular(QStringLiteral("Pop"));
    const int vmg = dosar(t, 1, 3);
    // This second file gets no tick box, so the group is expected to hold a single one, for the
    // file above.
    dosar(t, 100, 4);
    deschide(t);
    // The box is named after the file's id, so a file with id 12 would be VMG_12.
    auto *b = c<QCheckBox>(qPrintable(QStringLiteral("VMG_%1").arg(vmg)));
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(w->ListaDosare->AmBifeActive());
    EXPECT_TRUE(w->AreVMG);
    EXPECT_FALSE(w->AreSuplimentEnergie);
    EXPECT_EQ(w->GrupInPlataSuport->findChildren<QCheckBox *>().size(), 1);
}

TEST_F(CerereModificarePagini, IncompleteCaseFilesRefuseTheWindow)
{
    const int t = titular(QStringLiteral("Pop"));
    dosar(t, 1, 0, TDateTime());
    cache();
    // Made by hand, because deschide() expects Initializare() to succeed and would fail the test
    // here.
    w = std::make_unique<TCerereDeModificareACereriiInitiale>();
    EXPECT_FALSE(w->Initializare(t));
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(QStringLiteral("Exista dosar VMG care nu are numar de inregistrare")));
}
