#include "BazaConfigurare.h"

#include "configuration/ValoriHclG.h"
#include "configuration/ui/UHcl.h"
#include "configuration/ui/UIsr.h"
#include "configuration/ui/UValoriSalariale.h"
#include "platform/db/Error.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QPushButton>
#include <QThread>
#include <thread>

using testconfig::BazaConfigurare;

// Two administrators: this one through the pages, the other (`B`) saving meanwhile on its own attachment.
class ValoriSimultane : public BazaConfigurare
{
protected:
    void SetUp() override
    {
        BazaConfigurare::SetUp();
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("bob"));
        A->Activeaza();
    }
    void TearDown() override
    {
        B.reset();
        A->Activeaza();
        BazaConfigurare::TearDown();
    }

    void alt(const QString &sql)
    {
        B->Exec(sql);
        A->Activeaza();
    }

    std::unique_ptr<testdate::Statie> B;
};

TEST_F(ValoriSimultane, TheSectionGPageWritesOnlyTheValueEdited)
{
    A->Exec("UPDATE CONFIGURARE SET AN_CURENT = 2031");
    A->Sterge("CFG_HCL", "DELETE FROM CFG_HCL WHERE AN_CURENT = 2031");
    // both pages open on a year without a row
    TConfigFrame_HCL_G p, altaPagina;
    p.InitializareFrame();
    altaPagina.InitializareFrame();

    p.Edit("GATER")->SetText("1");
    altaPagina.Edit("TRACTOR")->SetText("4");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_HCL WHERE AN_CURENT = 2031"), 1) << "the second page inserted again";
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_HCL WHERE GATER = 1 AND TRACTOR = 4"), 1);

    // the other administrator corrects two values while this page stays open on its first read
    alt("UPDATE CFG_HCL SET CLADIRI = 7, GATER = 2 WHERE AN_CURENT = 2031");
    p.Edit("DEPOZITE_BANCARE")->SetText("3000");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_HCL WHERE AN_CURENT = 2031 AND CLADIRI = 7 AND GATER = 2 AND "
                    "TRACTOR = 4 AND DEPOZITE_BANCARE = 3000"),
              1);
    // the value this page edits is still written, also back to what it read
    p.Edit("CLADIRI")->SetText("0");
    EXPECT_EQ(numar("SELECT CLADIRI FROM CFG_HCL WHERE AN_CURENT = 2031"), 0);
    EXPECT_EQ(numar("SELECT GATER FROM CFG_HCL WHERE AN_CURENT = 2031"), 2);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
}

// A year's row stored by the other administrator while this save waited on it: the year is unique, so the
// values changed here go into that row instead of a second one, and the other's values stay.
TEST_F(ValoriSimultane, AYearStoredMeanwhileTakesTheValuesChangedHere)
{
    A->Sterge("CFG_HCL", "DELETE FROM CFG_HCL WHERE AN_CURENT = 2032");
    QStringList coloane, valoriAlt;
    for (const CampHclG &c : CampuriHclG()) {
        coloane << QLatin1String(c.Coloana);
        valoriAlt << (QLatin1String(c.Coloana) == QLatin1String("CLADIRI") ? QStringLiteral("7") : QStringLiteral("0"));
    }
    B->DM->TR.StartTransaction();
    B->DM->Q1.SetSQL(QStringLiteral("INSERT INTO CFG_HCL (AN_CURENT, %1, UTILIZATOR, CALCULATOR) VALUES (2032, %2, "
                                    "'bob', 'B')")
                         .arg(coloane.join(QStringLiteral(", ")), valoriAlt.join(QStringLiteral(", "))));
    B->DM->Q1.ExecSQL();
    A->Activeaza();
    std::vector<Currency> valori(CampuriHclG().size());
    size_t gater = 0;
    while (QLatin1String(CampuriHclG()[gater].Coloana) != QLatin1String("GATER"))
        ++gater;
    valori[gater] = Currency::FromRaw(20000);
    QString eroare;
    // this save's insert waits on the other's row until it commits
    std::thread salvare([&] {
        try {
            SalveazaHclG(2032, valori, {gater});
        } catch (const std::exception &e) {
            eroare = QString::fromUtf8(e.what());
        }
    });
    QThread::msleep(500);
    B->DM->TR.Commit();
    salvare.join();
    EXPECT_TRUE(eroare.isEmpty()) << eroare.toStdString();
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_HCL WHERE AN_CURENT = 2032"), 1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_HCL WHERE AN_CURENT = 2032 AND CLADIRI = 7 AND GATER = 2"), 1);
}

TEST_F(ValoriSimultane, AMinimumIncomeLineChangedElsewhereIsRefusedUntilReopened)
{
    TConfigFrame_HCL_VenitulMinimPerFamilie p;
    ASSERT_GT(p.ListaLiniiVT1.Count(), 0);
    const int id = p.ListaLiniiVT1[0].id_linie;
    const QString citire = QStringLiteral("SELECT %2 FROM CFG_SAL_MIN WHERE ID_LINIE = %1").arg(id);
    p.Lista().Selecteaza(0);
    LaDialog<TAdaugaLinieSalarMinim>([&](TAdaugaLinieSalarMinim &d) {
        alt(QStringLiteral("UPDATE CFG_SAL_MIN SET PERS1 = 111 WHERE ID_LINIE = %1").arg(id));
        d.Pers[1]->SetText("777");
        for (int apasare = 0; apasare < 2; ++apasare) {
            Clic(d.RzBitBtn1);
            EXPECT_EQ(d.result(), 0) << "the dialog closed at press " << apasare;
        }
        EXPECT_EQ(d.Pers[1]->AsCurrency(), Currency::FromRaw(777 * Currency::Scale)) << "the typing is kept";
        Clic(d.RzBitBtn2);
    });
    Clic(p.RzBitBtn2);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), (QStringList{db::MesajConflict(), db::MesajConflict()}));
    EXPECT_EQ(numar(citire.arg("PERS1")), 111);
    EXPECT_NE(numar(citire.arg("PERS2")), 777);

    // opened again, the dialog reads the other's change and saves over it
    mesaje.Inregistrator.Goleste();
    p.Lista().Selecteaza(0);
    LaDialog<TAdaugaLinieSalarMinim>([&](TAdaugaLinieSalarMinim &d) {
        EXPECT_EQ(d.Pers[0]->AsCurrency(), Currency::FromRaw(111 * Currency::Scale));
        d.Pers[1]->SetText("777");
        Clic(d.RzBitBtn1);
        EXPECT_EQ(d.result(), 1);
    });
    Clic(p.RzBitBtn2);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(numar(citire.arg("PERS1")), 111);
    EXPECT_EQ(numar(citire.arg("PERS2")), 777);
}

TEST_F(ValoriSimultane, AnIsrLineChangedElsewhereIsRefusedAndTheOthersValueKept)
{
    TCOnfigFrame_ISR p;
    ASSERT_GE(p.ListaLiniiVT.Count(), 1);
    const int id = p.ListaLiniiVT[0].ID_FORMULA_ISR;
    const QString valoare = QStringLiteral("SELECT VALOARE FROM FORMULE_ISR WHERE ID_FORMULA_ISR = %1").arg(id);
    alt(QStringLiteral("UPDATE FORMULE_ISR SET VALOARE = 123 WHERE ID_FORMULA_ISR = %1").arg(id));
    auto modifica = [&](const char *v) {
        p.Lista().Selecteaza(0);
        LaDialog<TConfig_AdaugaLinieISR>([v](TConfig_AdaugaLinieISR &d) {
            d.KebNumEdit1->SetText(QLatin1String(v));
            Clic(d.RzBitBtn1);
        });
        Clic(p.RzBitBtn2);
    };
    modifica("501");
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{db::MesajConflict()});
    EXPECT_EQ(numar(valoare), 123);
    // the refusal read the lines again: the next change starts from the other's value and goes through
    EXPECT_EQ(p.ListaLiniiVT[0].VALOARE, Currency::FromRaw(123 * Currency::Scale));
    mesaje.Inregistrator.Goleste();
    modifica("502");
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(numar(valoare), 502);
}
