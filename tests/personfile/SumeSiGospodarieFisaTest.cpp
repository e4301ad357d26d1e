// The household question asked on tabs F and H is one answer; amounts and counts a family declares are never
// below zero: the boxes refuse a minus with a word, and a value stored below zero stops the OK, named.
#include "tests/casemodel/FixturaModel.h"

#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "personfile/frame/ElementeSectiuneaH.h"
#include "personfile/frame/SumeDeclarate.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/ui/TFisaPersonala.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace gospodariefisa {

using namespace testmodel;

using ecran::InVedere;

// The tests here work at two levels: some open the whole person file and click or type as a user
// would, others load the frame alone. Both then compare the controls with the model, and the tests
// that press OK also compare them with the database rows.
class GospodarieSiSumeFisa : public FixturaModel
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the logged user is a global, so it is set again for
        // each test.
        FixturaModel::SetUp();
        IdUtilizatorLogat = -1;
    }

    // Tab H's three buttons are matched by objectName among the frame's members, and any other
    // name goes to Control. The result is cast without a check, so nume must name a radio button.
    static QRadioButton *radio(TFrameDate_DatePersonale &d, const char *nume)
    {
        // tab H's buttons are members of the frame
        const QRadioButton *const h[] = {d.RzRadioButton1, d.RzRadioButton2, d.RzRadioButton3};
        for (const QRadioButton *b : h)
            if (b->objectName() == QLatin1String(nume))
                return const_cast<QRadioButton *>(b);
        return static_cast<QRadioButton *>(d.Control(QLatin1String(nume)));
    }
    // Lists the sections that EsteComplet reports as unfinished. "H0" is among them for as long as
    // the household question has no answer on either tab.
    static QStringList sectiuniIncomplete(const TPersoana_InFisaPersonala &p)
    {
        QStringList r;
        const auto l = p.EsteComplet();
        for (int i = 0; i < l->Count(); ++i)
            r << l->GetItem(i)->Sectiune;
        return r;
    }
    // The point is in the widget's own coordinates: 8 pixels from the left and half way down,
    // which lands on the mark of a check box or radio button even when the widget is much wider
    // than its label.
    void clic(QWidget *w)
    {
        InVedere(w);
        ecran::Clic(w, QPoint(8, w->height() / 2));
    }

    MesajeInregistrate mesaje;
};

// Tab F's and tab H's buttons, in the order of their codes.
const char *const ButoaneF[] = {"FGospodaresteSingur", "FGospodaresteImpreunaCuAltiiSinguri",
                                "FGospodaresteImpreunaCuAlteFamilii"};
// Code n sits at index n - 1, and the same index in both arrays means the same answer. A change in
// the order of one array needs the same change in the other.
const char *const ButoaneH[] = {"RzRadioButton1", "RzRadioButton2", "RzRadioButton3"};

TEST_F(GospodarieSiSumeFisa, AnAnswerClickedOnEitherTabShowsOnTheOtherIsStoredOnceAndTheFileAsksNoMore)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    TFisaPersonala f;
    f.InitializareForm(-1);
    TFrameDate_DatePersonale &d = *f.FrmDatePersonale_Mare;
    d.Edit("A1Nume")->setText(QStringLiteral("Gospodar"));
    // Shows that the question is open at the start; without this the later checks that H0 is gone
    // would prove nothing.
    ASSERT_TRUE(sectiuniIncomplete(*f.PersoanaLoco).contains(QStringLiteral("H0")));

    struct Caz
    {
        const char *const *clic;   // the tab clicked on
        const char *const *alt;    // the tab that must follow
        int cod;
    } cazuri[] = {{ButoaneF, ButoaneH, 1}, {ButoaneH, ButoaneF, 2}, {ButoaneF, ButoaneH, 3}, {ButoaneH, ButoaneF, 1}};
    // The rows alternate the clicked tab and change the answer each time (1, 2, 3, 1), so each
    // click lands on a button that is not yet checked and the other tab has to move with it.
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(QLatin1String(c.clic[c.cod - 1]), QLatin1String(c.alt[c.cod - 1])).toStdString());
        clic(radio(d, c.clic[c.cod - 1]));
        EXPECT_TRUE(radio(d, c.clic[c.cod - 1])->isChecked());
        EXPECT_TRUE(radio(d, c.alt[c.cod - 1])->isChecked());
        EXPECT_EQ(f.PersoanaLoco->Persoana->H0, c.cod);
        EXPECT_EQ(f.PersoanaLoco->InfoPersoana->PERSOANE_F->F_GOSPODARESTE, c.cod);
        EXPECT_FALSE(sectiuniIncomplete(*f.PersoanaLoco).contains(QStringLiteral("H0")));
    }

    ecran::Clic(f.RzBitBtn1);
    // Stops here when the OK is refused, since the queries below need the id of a stored person.
    // Both columns must hold 1, the answer of the last row.
    ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    EXPECT_EQ(numar(QStringLiteral("SELECT H0 FROM PERSOANE WHERE ID_PERSOANA = %1").arg(f.id_persoana_out)), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT F_GOSPODARESTE FROM PERSOANE_F WHERE ID_PERSOANA = %1").arg(f.id_persoana_out)),
              1);
}

TEST_F(GospodarieSiSumeFisa, RowsStoredWithOneAnswerShowItOnBothTabsWritingNothing)
{
    struct Caz
    {
        // H0 decides when it is above 0, otherwise F does: {2, 3} shows 2, while {0, 3} shows 3.
        // With -1 in both, no button is checked.
        int h0, f, arata;   // arata: the code both tabs show, 0 none
    } cazuri[] = {{-1, 1, 1}, {0, 3, 3}, {2, -1, 2}, {2, 3, 2}, {-1, -1, 0}};
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(QStringLiteral("H0 %1, F %2").arg(c.h0).arg(c.f).toStdString());
        // Declared before the frame, so it is destroyed after it; the frame is given only a plain
        // pointer to this person.
        auto m = persoanaNoua(QStringLiteral("Vechi"));
        m->Persoana->H0 = c.h0;
        m->InfoPersoana->PERSOANE_F->F_GOSPODARESTE = c.f;
        TFrameDate_DatePersonale d;
        int apeluri = 0;
        // Set before InitializareFrame, so that a change reported during the load would be counted
        // too.
        d.AmSchimbatCeva = [&](QObject *) { ++apeluri; };
        d.InitializareFrame(m.get());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(radio(d, ButoaneF[i])->isChecked(), c.arata == i + 1) << ButoaneF[i];
            EXPECT_EQ(radio(d, ButoaneH[i])->isChecked(), c.arata == i + 1) << ButoaneH[i];
        }
        // Showing one answer on both tabs must not level the stored values: the row {2, 3} keeps
        // its 3 in F_GOSPODARESTE.
        EXPECT_EQ(m->Persoana->H0, c.h0);
        EXPECT_EQ(m->InfoPersoana->PERSOANE_F->F_GOSPODARESTE, c.f);
        EXPECT_EQ(apeluri, 0);
        // One answer is enough for the question to count as complete, even with -1 in the other
        // column.
        EXPECT_EQ(sectiuniIncomplete(*m).contains(QStringLiteral("H0")), c.arata == 0);
    }
}

TEST_F(GospodarieSiSumeFisa, AMinusTypedOrPastedIntoADeclaredAmountIsRefusedWithAWordAndNothingIsStored)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    TFisaPersonala f;
    f.InitializareForm(-1);
    TFrameDate_DatePersonale &d = *f.FrmDatePersonale_Mare;
    auto &info = *f.PersoanaLoco->InfoPersoana;
    struct Caz
    {
        // With nullptr nothing is ticked. FCasaCuCurteCamere relies on the tick made by the row
        // before it, so those two rows must stay in this order.
        const char *bifa;   // ticked first, to show the box
        const char *box;
        // Reads the model at the moment of the call. The number of rooms is an integer, so it is
        // multiplied by 10000 to compare as a Currency: 7 rooms become raw 70000.
        std::function<Currency()> stocat;
    } cazuri[] = {
        {"H2_1", "H2_1_valoare", [&] { return info.PERSOANE_H2->H2_1_VALOARE; }},
        {"FCasaCuCurte", "FCasaCuCurteSuprafata", [&] { return info.PERSOANE_F->F_SL_CASA_CU_CURTE_SUPRAFATA; }},
        {nullptr, "FCasaCuCurteCamere", [&] { return Currency::FromRaw(info.PERSOANE_F->F_SL_CASA_CU_CURTE_CAMERE * 10000LL); }},
        {nullptr, "G2_1", [&] { return info.PERSOANE_G->G2_1; }},
    };
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.box);
        if (c.bifa)
            clic(d.Control(QLatin1String(c.bifa)));
        auto *box = static_cast<TKebNumEdit *>(d.Control(QLatin1String(c.box)));
        const Currency inainte = c.stocat();
        clic(box);
        // Selects the whole content, so what is typed next replaces it rather than being added to
        // it.
        ecran::Tasta(Qt::Key_A, Qt::ControlModifier);
        mesaje.Inregistrator.Goleste();
        ecran::Scrie(QStringLiteral("-"));
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{TKebNumEditLimitat::MesajMinus()});
        EXPECT_FALSE(box->Text().contains(u'-'));
        EXPECT_EQ(c.stocat(), inainte);

        // The pasted text is refused as a whole. Dropping just the minus would store 500, which
        // the comparison with inainte would catch.
        QApplication::clipboard()->setText(QStringLiteral("-500"));
        mesaje.Inregistrator.Goleste();
        ecran::Tasta(Qt::Key_A, Qt::ControlModifier);
        ecran::Tasta(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{TKebNumEditLimitat::MesajMinus()});
        EXPECT_EQ(c.stocat(), inainte);

        // After two refusals the box must still take a plain number.
        ecran::Tasta(Qt::Key_A, Qt::ControlModifier);
        ecran::Scrie(QStringLiteral("7"));
        EXPECT_EQ(c.stocat(), Currency::FromRaw(70000));
    }
}

TEST_F(GospodarieSiSumeFisa, AValueStoredBelowZeroShowsAndTheOkNamesItAndStoresNothingUntilCorrected)
{
    auto m = persoanaNoua(QStringLiteral("Negativ"));
    const int id = salveaza(*m);
    // as older databases may hold them
    const QString scriitor = QStringLiteral(", UTILIZATOR = 'setup', CALCULATOR = 'PC' WHERE ID_PERSOANA = %1").arg(id);
    // Written by SQL because the boxes refuse a minus. The text in scriitor ends with the WHERE
    // clause, so it has to come last in each statement.
    A->Exec(QStringLiteral("UPDATE PERSOANE_H2 SET H2_1 = 1, H2_1_VALOARE = -500") + scriitor);
    A->Exec(QStringLiteral("UPDATE PERSOANE_G SET G2_3 = -2") + scriitor);
    A->Exec(QStringLiteral("UPDATE PERSOANE_F SET F_SL_CASA_AP = 1, F_SL_CASA_AP_SUPRAFATA = -40, "
                           "F_SL_CASA_AP_CAMERE = -3") + scriitor);
    // The cache is rebuilt so that the form reads the changed rows, not the values from before the
    // updates.
    ElibereazaCache();
    CreeazaCache();

    TFisaPersonala f;
    f.InitializareForm(id);
    TFrameDate_DatePersonale &d = *f.FrmDatePersonale_Mare;
    // A negative value is shown as stored, with two decimals for money and four for a quantity, so
    // that the clerk can see what has to be corrected.
    EXPECT_EQ(static_cast<TKebNumEdit *>(d.Control(QStringLiteral("H2_1_valoare")))->Text(), QStringLiteral("-500,00"));
    EXPECT_EQ(static_cast<TKebNumEdit *>(d.Control(QStringLiteral("G2_3")))->Text(), QStringLiteral("-2,0000"));

    // A new first name gives the refused OK a visible trace to look for: no row may carry it
    // afterwards.
    d.Edit("A1Prenume")->setText(QStringLiteral("Nicodim"));
    f.RzBitBtn1Click();
    // 0 means the dialog was neither accepted nor rejected.
    EXPECT_EQ(f.result(), 0);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    // All four faults come in one message, ordered by section F, G, H, and within F the rooms
    // before the area.
    EXPECT_EQ(mesaje.Inregistrator.Texte()[0],
              QStringLiteral("Nu pot opera inregistrarea datelor deoarece:\r\n"
                             "\r\n     - In sectiunea F, la \"Apartament la bloc\", numarul de camere -3 este negativ; "
                             "corectati-l."
                             "\r\n     - In sectiunea F, la \"Apartament la bloc\", suprafata -40,00 este negativa; "
                             "corectati-o."
                             "\r\n     - In sectiunea G, la \"Secara\", cantitatea -2,0000 este negativa; corectati-o."
                             "\r\n     - In sectiunea H, la venitul \"Salariu obtinut pe baza de contract de munca / "
                             "raport de serviciu\" (pagina \"Salarii si alte drepturi salariale\"), valoarea -500,00 "
                             "lei este negativa; corectati-o."));
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE PRENUME = 'Nicodim'")), 0);

    // The corrections go straight into the model. Raw 5000000 is 500 lei, and G2_3 becomes zero,
    // which is allowed since only values below zero are refused.
    auto &info = *f.PersoanaLoco->InfoPersoana;
    info.PERSOANE_H2->H2_1_VALOARE = Currency::FromRaw(5000000);
    info.PERSOANE_G->G2_3 = Currency();
    info.PERSOANE_F->F_SL_CASA_AP_SUPRAFATA = Currency::FromRaw(400000);
    info.PERSOANE_F->F_SL_CASA_AP_CAMERE = 2;
    EXPECT_EQ(SumeDeclarate::PotSalva(info), QString());
    mesaje.Inregistrator.Goleste();
    f.RzBitBtn1Click();
    ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    EXPECT_EQ(numar(QStringLiteral("SELECT H2_1_VALOARE FROM PERSOANE_H2 WHERE ID_PERSOANA = %1").arg(id)), 500);
}

} // namespace gospodariefisa
