#include "BazaGradinita.h"

#include "benefits/documents/ui/TCerere_SuplimentPrescolari.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/RevendicareLucrare.h"
#include "platform/ui/UKebEditors.h"
#include "worktime/ui/UCereInfoDosar.h"
#include "worktime/ui/UListaTitulariPtStimulentePrescolari.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>

using namespace testgradinita;
using namespace UListaTitulariPtStimulentePrescolari;

namespace {

// A second workstation on the same database files case files behind the first one's cache.
class StimulentePrescolariDouaStatii : public BazaGradinita
{
protected:
    void SetUp() override
    {
        BazaGradinita::SetUp();
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ion"));
        A->Activeaza();
    }

    void TearDown() override
    {
        B.reset();
        BazaGradinita::TearDown();
    }

    void dosarPeB(int persoana, int nr)
    {
        B->Exec(QStringLiteral("INSERT INTO DOSARE (ID_DOSAR, ID_PERSOANA, NR_DOSAR, TIP_DOSAR, DATA_DOSAR, STADIU, "
                               "UTILIZATOR, CALCULATOR) VALUES (GEN_ID(G_ID_DOSAR, 1), %1, %2, 1, '2023-03-01', 'A', "
                               "'ion', 'PC')")
                    .arg(persoana)
                    .arg(nr));
        A->Activeaza();
    }

    // The clerk accepts the proposed case-file number and fills the application; `intreTimp` runs
    // while the application is typed, the number proposed by then.
    void adaugaCerereLui(const QString &titular, const std::function<void()> &intreTimp = {})
    {
        ArataFereastraModala = [&](QDialog &f) {
            if (auto *d = dynamic_cast<TCereInfoDosar *>(&f)) {
                propuse << d->KebNumEdit1->Text();
                d->BtnOKClick();
                return d->result();
            }
            auto &c = dynamic_cast<TCerere_SuplimentPrescolari &>(f);
            if (intreTimp)
                intreTimp();
            c.RzEdit1->setText(QStringLiteral("77"));
            c.RzDateTimeEdit1->setDate(QDate(2023, 4, 5));
            c.DeclaratiaPersoanei->setPlainText(QStringLiteral("Declar"));
            c.RzBitBtn1->click();
            return c.result();
        };
        QFile::remove(pdf());
        TListaTitulariPtStimulentePrescolari w;
        w.CalePdf = pdf();
        for (size_t i = 0; i < w.Pozitii.Lista.size(); ++i)
            if (w.VTGetText(int(i), 1) == titular)
                w.SelecteazaRand(int(i));
        w.AdaugaCerereClick();
    }

    int64_t nrDosarSupliment(int persoana)
    {
        return numar(QStringLiteral("SELECT COALESCE(MAX(NR_DOSAR), 0) FROM DOSARE WHERE TIP_DOSAR = 7 AND "
                                    "ID_PERSOANA = %1")
                         .arg(persoana));
    }

    QString pdf() const { return dir.filePath(QStringLiteral("cerere.pdf")); }

    std::unique_ptr<testdate::Statie> B;
    QStringList propuse;
    QTemporaryDir dir;
};

} // namespace

// The number shown is taken on the other workstation before OK: the case file gets the next free one
// and the clerk is told which, whether or not the configuration checks case-file numbers.
class NumarLuatIntreTimp : public StimulentePrescolariDouaStatii, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(NumarLuatIntreTimp, ANumberTakenElsewhereAfterItWasProposedGivesWayToTheNextFree)
{
    Cache->Configurari->CONFIGURARE.VALIDEZ_NR_DOSAR = QString::fromLatin1(GetParam());
    adaugaCerereLui(QStringLiteral("ENE Maria"), [&] { dosarPeB(popescu, 1); });
    EXPECT_EQ(propuse, QStringList{"1"}) << "not asked again";
    EXPECT_EQ(nrDosarSupliment(ene), 2);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE NR_DOSAR = 1")), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR")), 1);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(QStringLiteral("2 in loc de 1")))
        << mesaje.Inregistrator.Texte()[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(ValidareNumar, NumarLuatIntreTimp, ::testing::Values("N", "D"));

// A holder with a case file is asked no number: the one the model proposed gives way all the same.
TEST_F(StimulentePrescolariDouaStatii, ANumberProposedWithoutTheDialogGivesWayToo)
{
    scrie([&](db::Query &q) { Cache->ListaCuDosare->ListaDOSARE.FaInsert(testdosare::Dosar(popescu, 4, 1), q); });
    adaugaCerereLui(QStringLiteral("POPESCU Ion"), [&] { dosarPeB(ene, 5); });
    EXPECT_TRUE(propuse.isEmpty());
    EXPECT_EQ(nrDosarSupliment(popescu), 6);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(QStringLiteral("6 in loc de 5")));
}

// While the other workstation holds the numbers, the save waits the lock wait, is refused and
// writes nothing; once the run has ended, the same click saves under the number as proposed.
TEST_F(StimulentePrescolariDouaStatii, ARunHoldingTheNumbersRefusesTheSaveWithNothingWritten)
{
    std::optional<RevendicareLucrare> rulare(std::in_place, B->DM->DB, Lucrare::NumereDosare, QStringLiteral("x"));
    A->Activeaza();
    // the save waits the ordinary lock wait, in whole seconds
    GlobalTR->SetLockTimeout(1);
    adaugaCerereLui(QStringLiteral("ENE Maria"));
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte()[0], MesajNumereOcupate()) << "said once that nothing was saved";
    EXPECT_FALSE(QFile::exists(pdf())) << "nothing printed";
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE")), 0);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR")), 0);

    rulare.reset();
    GlobalTR->SetLockTimeout(30);
    mesaje.Inregistrator.Goleste();
    adaugaCerereLui(QStringLiteral("ENE Maria"));
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_EQ(nrDosarSupliment(ene), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR")), 1);
    EXPECT_TRUE(QFile::exists(pdf()));
}

// The request's number is of the applications' series: typed again for another holder it gives way to the
// next free number and the clerk is told which.
TEST_F(StimulentePrescolariDouaStatii, ARequestNumberAlreadyStoredGivesWayAndThePaperStatesTheStoredOne)
{
    adaugaCerereLui(QStringLiteral("ENE Maria"));
    mesaje.Inregistrator.Goleste();
    adaugaCerereLui(QStringLiteral("POPESCU Ion"));
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR WHERE TRIM(NR_CERERE) = '77'")), 1);
    const int64_t dat = numar(QStringLiteral(
        "SELECT MAX(CAST(NR_CERERE AS BIGINT)) FROM CERERI_DOSAR c JOIN DOSARE d ON d.ID_DOSAR = c.ID_DOSAR "
        "WHERE d.ID_PERSOANA = %1").arg(popescu));
    EXPECT_GT(dat, 77);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(QStringLiteral("%1 in loc de 77").arg(dat)))
        << mesaje.Inregistrator.Texte()[0].toStdString();
    EXPECT_TRUE(QFile::exists(pdf()));
}
