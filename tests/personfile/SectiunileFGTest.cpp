// Sections F and G of the person-data frame, and the worked-abroad answers of A and D.
#include "tests/personfile/FixturaFrame.h"

#include "personfile/frame/CampuriLocuinta.h"

#include <QGroupBox>
#include <QLabel>

namespace {

using namespace testmodel;

// Each test follows one path: codes are written into the model m, incarca() loads them into the
// frame, then buttons and boxes are driven and the model is read back. The tests also check
// apeluri, which stays 0 across loads and rises by one for a change made through a control.
class SectiunileFG : public FixturaFrame
{
protected:
    // Goes through m on every call, so after m is replaced by a new person it gives the new
    // person's row. A reference kept from before the replacement would not.
    TPERSOANE_F &F() { return *m->InfoPersoana->PERSOANE_F; }
    TPERSOANE_G &G() { return *m->InfoPersoana->PERSOANE_G; }
    // Returns the checked buttons of one group in the order of its Butoane. An empty list means no
    // choice is shown, and two buttons checked at once would give two names and fail the
    // comparison. The result of CautaGrup is used directly, so coloana must be a column that has a
    // group.
    QStringList bifate(const char *coloana)
    {
        QStringList r;
        for (const char *b : CampuriLocuinta::CautaGrup(coloana)->Butoane)
            if (radio(QLatin1String(b))->isChecked())
                r << QLatin1String(b);
        return r;
    }
};

TEST_F(SectiunileFG, StoredCodesCheckTheirButtonsAndTheCombinedHeatingCodesStayUntilAClick)
{
    struct Caz
    {
        const char *Coloana;
        int Cod;
        QStringList Bifate;
    };
    // Several codes may share one button: F_ASIGURARE shows FAsigurareNuExista for -1, 0 and 1
    // alike, while F_MOD_DOBANDIRE at 0 and F_GOSPODARESTE at -1 check nothing.
    const Caz cazuri[] = {
        {"F_GOSPODARESTE", 2, {"FGospodaresteImpreunaCuAltiiSinguri"}},
        {"F_GOSPODARESTE", -1, {}},
        {"F_REGIM_JURIDIC", 1, {"FProprietatePersonala"}},
        {"F_REG_TERMIC", 8, {"FEnergieElectrica"}},
        {"F_REG_TERMIC", 4, {"FGazeNaturale"}},
        {"F_REG_TERMIC", 7, {"FLemne"}},
        {"F_TIP_LOCUINTA", 2, {"FTipB"}},
        {"F_MOD_DOBANDIRE", 0, {}},
        {"F_ASIGURARE", 1, {"FAsigurareNuExista"}},
        {"F_ASIGURARE", -1, {"FAsigurareNuExista"}},
        {"F_ASIGURARE", 0, {"FAsigurareNuExista"}},
    };
    // One person serves all rows, so neighbouring rows also test the change between codes:
    // F_GOSPODARESTE goes from 2 to -1, and the button checked by the first load must be unchecked
    // by the second.
    for (const Caz &c : cazuri) {
        CampuriLocuinta::Intreg(F(), CampuriLocuinta::ColoanaF(QLatin1String(c.Coloana))) = c.Cod;
        incarca();
        EXPECT_EQ(bifate(c.Coloana), c.Bifate) << c.Coloana << " " << c.Cod;
        // Loading must not write the button's own code back. A shared code such as 7 would
        // otherwise be lost just by opening the frame.
        EXPECT_EQ(CampuriLocuinta::Intreg(F(), CampuriLocuinta::ColoanaF(QLatin1String(c.Coloana))), c.Cod);
    }
    EXPECT_EQ(apeluri, 0);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
    F().F_REG_TERMIC = 4;
    incarca();
    EXPECT_EQ(F().F_REG_TERMIC, 4);
    // FLemne is shown for the stored code 7 too, but a click on it writes 3. The button that loses
    // its check at the same moment must not report a second change, hence one call.
    radio("FLemne")->setChecked(true);
    EXPECT_EQ(F().F_REG_TERMIC, 3);
    EXPECT_EQ(apeluri, 1);
}

TEST_F(SectiunileFG, AnUnknownCodeShowsNoChoiceKeepsTheCodeAndWarnsOnce)
{
    struct Caz
    {
        const char *Coloana;
        int Cod;
        QString Mesaj;
    };
    // Every code here lies outside those its column knows, for example 4 where F_GOSPODARESTE
    // knows 0 to 3. The wording and punctuation differ from column to column and are compared
    // whole, so a shared message text would break these rows.
    const Caz cazuri[] = {
        {"F_GOSPODARESTE", 4,
         "BOOM! nu stiu ce-i aia F_GOSPODARESTE := 4. Eu stiu doar de valorile: \"NULL\", 0, 1, 2, 3."},
        {"F_REGIM_JURIDIC", 5, "BOOM! Nu stiu interpreta valoarea 5. Stiu gestiona doar valorile: \"NULL\", 0, 1, 2 si 3!"},
        {"F_MOD_DOBANDIRE", 6, "BOOM! Nu stiu interpreta valoarea 6. Stiu gestiona doar valorile: \"NULL\", 0, 1, 2 si 3"},
        {"F_REG_TERMIC", 9, "BOOM! NU stiu gestina din F_REG_TERMIC valoarea := 9"},
        {"F_TIP_LOCUINTA", 3, "BOOM! Nu stiu gestiona pentru F_TIP_LOCUINTA valoarea := \"3\""},
        {"F_ASIGURARE", 3,
         "BOOM!!!\r\nNu stiu gestiona F_ASIGURARE.\r\nEu stiu doar valorile 0, 1, 2\r\nAm primit valoarea := 3"},
    };
    for (const Caz &c : cazuri) {
        // The recorder is emptied and the person replaced for each row. An unknown code left over
        // from the row before would warn again, and the list would no longer hold exactly one
        // message.
        mesaje.Inregistrator.Goleste();
        m = persoanaNoua(QStringLiteral("Pop"));
        *campuri("H7_2").Bifa = 1;
        CampuriLocuinta::Intreg(F(), CampuriLocuinta::ColoanaF(QLatin1String(c.Coloana))) = c.Cod;
        incarca();
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{c.Mesaj}) << c.Coloana;
        EXPECT_TRUE(bifate(c.Coloana).isEmpty()) << c.Coloana;
        EXPECT_EQ(CampuriLocuinta::Intreg(F(), CampuriLocuinta::ColoanaF(QLatin1String(c.Coloana))), c.Cod);
        EXPECT_TRUE(bifa("H7_2")->isChecked()) << "the rest of the frame still loads";
        // The flag must be down after a load that warned, just as after a plain one.
        EXPECT_FALSE(d->FacModificarileInitiale);
    }
    EXPECT_EQ(apeluri, 0);
}

TEST_F(SectiunileFG, FreeTextsAndInsuranceAreEmptiedByTheirButtons)
{
    F().F_ASIGURARE = 2;
    F().F_ASIGURARE_SOCIETATE = QStringLiteral("Allianz");
    F().F_ASIGURARE_NR_POLITA = QStringLiteral("P-1");
    F().F_ASIGURARE_D_START = TDateTime::EncodeDate(2024, 1, 1);
    F().F_ASIGURARE_D_STOP = TDateTime::EncodeDate(2025, 1, 1);
    F().F_REGIM_JURIDIC = 3;
    F().F_REGIM_JURIDIC_ALTELE = QStringLiteral("comodat");
    incarca();
    EXPECT_EQ(d->Edit("FAsigurareSocietatea")->text(), QStringLiteral("Allianz"));
    EXPECT_EQ(data("FAsigurareDataStop")->date(), QDate(2025, 1, 1));
    EXPECT_FALSE(d->Edit("FAsigurareNrPolita")->isHidden());
    EXPECT_EQ(d->Edit("RzEdit3")->text(), QStringLiteral("comodat"));
    EXPECT_FALSE(d->Edit("RzEdit3")->isHidden());

    // Choosing no insurance hides the details and empties them in the model. Going back to
    // FAsigurareExista brings code 2 back but not the old values: the texts are empty and both
    // dates equal a default TDateTime.
    radio("FAsigurareNuExista")->setChecked(true);
    EXPECT_TRUE(d->Edit("FAsigurareNrPolita")->isHidden());
    radio("FAsigurareExista")->setChecked(true);
    EXPECT_EQ(F().F_ASIGURARE, 2);
    EXPECT_TRUE(F().F_ASIGURARE_SOCIETATE.isEmpty());
    EXPECT_TRUE(F().F_ASIGURARE_NR_POLITA.isEmpty());
    EXPECT_EQ(F().F_ASIGURARE_D_START, TDateTime());
    EXPECT_EQ(F().F_ASIGURARE_D_STOP, TDateTime());
    data("FAsigurareDataStart")->setDate(QDate(2026, 2, 1));
    EXPECT_EQ(F().F_ASIGURARE_D_START, TDateTime::EncodeDate(2026, 2, 1));

    // The free text belongs to code 3 only. Leaving that code for 2, and later for 1, clears the
    // text as well as hiding its box.
    radio("FInChirie")->setChecked(true);
    EXPECT_EQ(F().F_REGIM_JURIDIC, 2);
    EXPECT_TRUE(F().F_REGIM_JURIDIC_ALTELE.isEmpty());
    EXPECT_TRUE(d->Edit("RzEdit3")->isHidden());
    radio("RegimJuridicAlteSituatii")->setChecked(true);
    d->Edit("RzEdit3")->setText(QStringLiteral("uzufruct"));
    EXPECT_EQ(F().F_REGIM_JURIDIC_ALTELE, QStringLiteral("uzufruct"));
    radio("FProprietatePersonala")->setChecked(true);
    EXPECT_TRUE(F().F_REGIM_JURIDIC_ALTELE.isEmpty());
    EXPECT_EQ(F().F_REGIM_JURIDIC, 1);

    d->Edit("EdF_POD")->setText(QStringLiteral("RO001"));
    EXPECT_EQ(F().F_POD_GAZE, QStringLiteral("RO001"));
    // One click writes 3 to both F_GOSPODARESTE and H0, and tab H's third button follows.
    radio("FGospodaresteImpreunaCuAlteFamilii")->setChecked(true);
    EXPECT_EQ(F().F_GOSPODARESTE, 3);
    EXPECT_EQ(m->Persoana->H0, 3) << "tabs F and H hold one answer";
    EXPECT_TRUE(d->RzRadioButton3->isChecked());
}

TEST_F(SectiunileFG, DwellingKindsKeepTheirValuesWhenClearedAndNoDwellingFoldsThreeGroups)
{
    // Currency::FromRaw counts ten-thousandths, so 825000 is 82,50.
    F().F_SL_CASA_CU_CURTE = 1;
    F().F_SL_CASA_CU_CURTE_CAMERE = 3;
    F().F_SL_CASA_CU_CURTE_SUPRAFATA = Currency::FromRaw(825000);
    F().F_SL_LOC_SOC = 2;   // above 0 counts as yes
    F().F_SL_LOC_SOC_CAMERE = 1;
    incarca();
    EXPECT_EQ(suma("FCasaCuCurteCamere")->Text(), QStringLiteral("3"));
    EXPECT_EQ(suma("FCasaCuCurteSuprafata")->AsCurrency(), Currency::FromRaw(825000));
    EXPECT_EQ(suma("FLocuintaSocialaCamere")->Text(), QStringLiteral("1"));
    EXPECT_TRUE(d->Control("FCasaFaraCurteCamere")->isHidden());

    // Unlike the insurance details, the rooms and the area survive here: clearing the tick only
    // sets the kind to 0 and hides the boxes, and ticking it again shows the same 3 rooms.
    bifa("FCasaCuCurte")->setChecked(false);
    EXPECT_EQ(F().F_SL_CASA_CU_CURTE, 0);
    EXPECT_TRUE(d->Control("FCasaCuCurteCamere")->isHidden());
    EXPECT_TRUE(d->Control("FCasaCuCurteSuprafata")->isHidden());
    EXPECT_EQ(F().F_SL_CASA_CU_CURTE_CAMERE, 3);
    bifa("FCasaCuCurte")->setChecked(true);
    EXPECT_EQ(suma("FCasaCuCurteCamere")->Text(), QStringLiteral("3"));
    suma("FCasaCuCurteCamere")->SetText(QStringLiteral("4"));
    EXPECT_EQ(F().F_SL_CASA_CU_CURTE_CAMERE, 4);
    // The decimal sign typed is a comma: 90,25 is stored as raw 902500.
    suma("FCasaCuCurteSuprafata")->SetText(QStringLiteral("90,25"));
    EXPECT_EQ(F().F_SL_CASA_CU_CURTE_SUPRAFATA, Currency::FromRaw(902500));

    bifa("FNuAreLocuinta")->setChecked(true);
    EXPECT_EQ(F().F_SL_FARA_LOCUINTA, 1);
    // A folded group is forced to height 0. Clearing the tick must lift that limit again, which
    // the check on maximumHeight below looks at.
    for (const char *g : CampuriLocuinta::GrupurileFaraLocuinta())
        EXPECT_EQ(d->Grup(QLatin1String(g))->height(), 0) << g;
    bifa("FNuAreLocuinta")->setChecked(false);
    EXPECT_EQ(F().F_SL_FARA_LOCUINTA, 0);
    EXPECT_GT(d->Grup("RzGroupBoxFIncalzire")->maximumHeight(), 0);
    bifa("FInstitutionalizat")->setChecked(true);
    EXPECT_EQ(F().F_SL_INSTITUTIONALIZAT, 1);
}

TEST_F(SectiunileFG, AssetsWriteOneOrZeroAndAnEmptiedQuantityStoresZero)
{
    G().G33 = 1;
    G().G2_5 = Currency::FromRaw(15000);
    incarca();
    EXPECT_TRUE(bifa("G33")->isChecked());
    EXPECT_FALSE(bifa("G1")->isChecked());
    EXPECT_EQ(suma("G2_5")->AsCurrency(), Currency::FromRaw(15000));
    EXPECT_TRUE(suma("G2_6")->Text().isEmpty()) << "0 loads empty";
    bifa("G61")->setChecked(true);
    EXPECT_EQ(G().G61, 1);
    bifa("G33")->setChecked(false);
    EXPECT_EQ(G().G33, 0);
    suma("G2_75")->SetText(QStringLiteral("12,5"));
    EXPECT_EQ(G().G2_75, Currency::FromRaw(125000));
    // An emptied box stores a zero amount, the counterpart of a stored 0 loading as an empty box.
    suma("G2_5")->SetText(QString());
    EXPECT_EQ(G().G2_5, Currency());
    // The four changes are G61, G33, G2_75 and G2_5; the load itself adds none.
    EXPECT_EQ(apeluri, 4);
    // Must stop the test on a wrong size, because the next line reads index 74, the last of 75.
    ASSERT_EQ(CampuriLocuinta::Cantitati().size(), 75);
    EXPECT_EQ(CampuriLocuinta::Cantitati().at(74), QStringLiteral("Alte pasari"));
}

TEST_F(SectiunileFG, WorkedAbroadShowsItsDetailsOnlyForDa)
{
    m->Persoana->A_LUCRAT_IN_AFARA_TARII = 1;
    incarca();
    EXPECT_FALSE(d->Control("RzEdit5")->isHidden());
    EXPECT_TRUE(d->Control("RzEdit9")->isHidden()) << "the partner's answer is NU";
    // RzEdit5 and RzEdit8 follow the person's own answer, kept in Persoana, while RzEdit9 and
    // RzEdit12 follow the partner's, kept in PERSOANE_D. Button 8 stores 0 for the person and
    // button 11 stores 1 for the partner, so neither answer may touch the other's details.
    d->RzRadioButton8->setChecked(true);
    EXPECT_EQ(m->Persoana->A_LUCRAT_IN_AFARA_TARII, 0);
    EXPECT_TRUE(d->Control("RzEdit5")->isHidden());
    EXPECT_TRUE(d->Control("RzEdit8")->isHidden());
    d->RzRadioButton11->setChecked(true);
    EXPECT_EQ(m->InfoPersoana->PERSOANE_D->A_LUCRAT_IN_AFARA_TARII, 1);
    EXPECT_FALSE(d->Control("RzEdit12")->isHidden());
}

} // namespace
