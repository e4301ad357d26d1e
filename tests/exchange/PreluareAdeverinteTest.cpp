/*
 * Drives the certificate window through its own controls over a small household: rows are ticked,
 * a date is set, the button is clicked, and then the messages, the dialog result and the stored
 * rows are compared. InitilaizareForm has to come before the rest, since its argument decides both
 * the title and the table written. Answers to questions are queued before the click, and the
 * recorder is emptied between two clicks on one window so that Texte() speaks of the latest one.
 * Refused runs are checked in the table, and after a database refusal in the cache as well.
 */
#include "BazaImport.h"

#include "datamodel/RevendicareLucrare.h"
#include "exchange/ui/UPreluareAdeverinte_AJOFM_ANAF.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <optional>

using namespace testimport;

namespace {

class PreluareAdeverinte : public BazaImport
{
protected:
    void SetUp() override
    {
        BazaImport::SetUp();
        // Runs after the base set-up, which googletest does not call by itself once SetUp is
        // overridden.
        g.Creeaza();
    }

    // "id_persoana comp serie numar emisa_de zi.luna" of every certificate of the table, by id
    QStringList Adeverinte(const char *tabela)
    {
        QStringList out;
        GlobalTR->StartTransaction();
        // A certificate without a role id reads as -1 and so sorts before the same person's
        // others. Day and month come unpadded and the year is left out: 5 March 2024 reads 5.3.
        GlobalQ->SetSQL(QStringLiteral("select id_persoana, coalesce(id_componenta_persoane, -1), serie, numar, emisa_de, "
                                       "extract(day from data_emiterii) || '.' || extract(month from data_emiterii) "
                                       "from %1 order by 1, 2")
                            .arg(QLatin1String(tabela)));
        GlobalQ->Open();
        while (!GlobalQ->Eof()) {
            QStringList r;
            for (int i = 0; i < GlobalQ->FieldCount(); ++i)
                r << GlobalQ->Fields(i).AsString();
            out << r.join(QLatin1Char(' '));
            GlobalQ->Next();
        }
        GlobalQ->Close();
        // Nothing was written; the rollback frees GlobalTR, because a click on the window fails
        // while a transaction is open.
        GlobalTR->Rollback();
        return out;
    }
    QString Id(int id) const { return QString::number(id); }

    Gospodarie g;
};

} // namespace

// Holders by name, each followed by the partner and the dependants; children are not listed.
TEST_F(PreluareAdeverinte, ListsHoldersWithPartnerAndDependants)
{
    TPreluareAdeverinte_AJOFM_ANAF w;
    w.InitilaizareForm(QStringLiteral("AJOFM"));
    EXPECT_EQ(w.windowTitle(), "Preluare SMART pentru situatia adeverintelor primita de la AJOFM");
    QStringList randuri;
    for (int i = 0; i < w.VT->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *n = w.VT->topLevelItem(i);
        // Partner and dependants are top-level items too. Their ten leading spaces belong to the
        // text, so Bifeaza's index counts them: 0 is Albu Radu, 1 Pop Ion, 2 Pop Maria.
        randuri << n->text(0) + "|" + n->text(1) + "|" + n->text(2);
        EXPECT_EQ(n->checkState(0), Qt::Unchecked);
    }
    EXPECT_EQ(randuri, (QStringList{"Albu Radu|1710101000015|Titular dosar", "Pop Ion|1700101000011|Titular dosar",
                                    "          Pop Maria|2700101000012|PARTENER",
                                    "          Pop Vasile|1950101000013|PERSOANA IN INTRETINERE"}));
    EXPECT_EQ(w.RzDateTimeEdit1->date(), QDate::currentDate());
}

// Ticking only a holder still registers the partner and the dependants; no question is asked.
TEST_F(PreluareAdeverinte, TickedPersonsAreLeftOut)
{
    TPreluareAdeverinte_AJOFM_ANAF w;
    w.InitilaizareForm(QStringLiteral("AJOFM"));
    w.RzDateTimeEdit1->setDate(QDate(2024, 3, 5));
    w.Bifeaza(1, true);   // Pop Ion
    w.RzBitBtn1->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(Texte(), QStringList{"Operatiunea a fost finalziata cu succes"});
    // Four persons are listed and one is ticked, so three rows remain. Maria and Vasile are stored
    // under Ion's id with their own role ids; Radu has no role id and shows -1.
    EXPECT_EQ(Adeverinte("adeverinte_fortele_de_munca"),
              (QStringList{Id(g.Ion) + " " + Id(g.RolMaria) + " - - AJOFM 5.3",
                           Id(g.Ion) + " " + Id(g.RolVasile) + " - - AJOFM 5.3",
                           Id(g.Radu) + " -1 - - AJOFM 5.3"}));
    // The cached list must follow the table without a reload.
    EXPECT_EQ(Cache->InfoPersoane->ListaADEVERINTE_FORTELE_DE_MUNCA->Lista().Count(), 3);
}

// With no tick the clerk confirms, every listed person gets one, and the window closes so that
// a second click cannot register them all again.
TEST_F(PreluareAdeverinte, NoTickAsksThenRegistersEveryone)
{
    {
        TPreluareAdeverinte_AJOFM_ANAF w;
        w.InitilaizareForm(QStringLiteral("ANAF"));
        w.RzDateTimeEdit1->setDate(QDate(2024, 3, 5));
        mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
        w.RzBitBtn1->click();
        // Rejected is also a QDialog's initial result, so this shows that the window was not
        // accepted.
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_EQ(Numar("select count(*) from adeverinte_finante"), 0);

        mesaje.Inregistrator.Goleste();
        mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
        w.RzBitBtn1->click();
        ASSERT_EQ(Texte().size(), 2);
        EXPECT_TRUE(Texte()[0].startsWith("Nu ati specificat nicio bifa.\r\nSigur doriti sa continuati?"));
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Adeverinte("adeverinte_finante"),
              (QStringList{Id(g.Ion) + " " + Id(g.RolIon) + " - - ANAF 5.3",
                           Id(g.Ion) + " " + Id(g.RolMaria) + " - - ANAF 5.3",
                           Id(g.Ion) + " " + Id(g.RolVasile) + " - - ANAF 5.3",
                           Id(g.Radu) + " -1 - - ANAF 5.3"}));
    EXPECT_EQ(Numar("select count(*) from adeverinte_fortele_de_munca"), 0);
}

// One window passes through three refusals: before the run, at its start and in its middle. The
// zero counts at the end therefore cover all three.
TEST_F(PreluareAdeverinte, EmptyDateAndFailedRunWriteNothing)
{
    TPreluareAdeverinte_AJOFM_ANAF w;
    w.InitilaizareForm(QStringLiteral("AJOFM"));
    // The minimum date stands for an empty one.
    w.RzDateTimeEdit1->setDate(w.RzDateTimeEdit1->minimumDate());
    w.RzBitBtn1->click();
    EXPECT_EQ(Texte(), QStringList{"Nu ati specificat data pentru care se genereaza adeverintele"});

    // a transaction already open: the start fails before anything is written
    mesaje.Inregistrator.Goleste();
    w.RzDateTimeEdit1->setDate(QDate(2024, 3, 5));
    // A tick keeps the confirmation away, so the single text expected below is the failure itself.
    // It also leaves Ion, Maria and Vasile to be registered.
    w.Bifeaza(0, true);
    GlobalTR->StartTransaction();
    w.RzBitBtn1->click();
    GlobalTR->Rollback();
    EXPECT_EQ(Texte().size(), 1);
    EXPECT_EQ(w.result(), QDialog::Rejected);

    // a certificate the database refuses: everything of the run is rolled back
    mesaje.Inregistrator.Goleste();
    // The constraint refuses Vasile's row alone, so the zero count below also covers Ion's and
    // Maria's, which are valid by themselves.
    A->Exec("ALTER TABLE ADEVERINTE_FORTELE_DE_MUNCA ADD CONSTRAINT CK_TEST_VASILE CHECK (ID_COMPONENTA_PERSOANE IS NULL "
            "OR ID_COMPONENTA_PERSOANE <> " + Id(g.RolVasile) + ")");
    w.RzBitBtn1->click();
    ASSERT_EQ(Texte().size(), 2);
    EXPECT_TRUE(Texte()[0].startsWith("Ceva n-a functionat corect in timpul generarii adeverintelor."));
    EXPECT_EQ(Numar("select count(*) from adeverinte_fortele_de_munca"), 0);
    EXPECT_EQ(Cache->InfoPersoane->ListaADEVERINTE_FORTELE_DE_MUNCA->Lista().Count(), 0);
}

// Another workstation is generating certificates: this one is told at once and writes nothing.
TEST_F(PreluareAdeverinte, ARunUnderWayElsewhereIsToldAndNothingIsWritten)
{
    // The claim is held on a second connection. Being declared later, it is destroyed before the
    // connection it uses, even if the test ends early.
    auto b = tmp.Attach();
    std::optional<RevendicareLucrare> rulare(std::in_place, *b, Lucrare::ImportAdeverinte, QStringLiteral("x"));
    TPreluareAdeverinte_AJOFM_ANAF w;
    w.InitilaizareForm(QStringLiteral("AJOFM"));
    w.RzDateTimeEdit1->setDate(QDate(2024, 3, 5));
    w.Bifeaza(0, true);
    w.RzBitBtn1->click();
    EXPECT_EQ(Texte(), QStringList{MesajLucrareOcupata(QStringLiteral("Generarea adeverintelor"))});
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(Numar("select count(*) from adeverinte_fortele_de_munca"), 0);

    // Once the claim is released, the same window succeeds with the date and tick it already had.
    rulare.reset();
    mesaje.Inregistrator.Goleste();
    w.RzBitBtn1->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_GT(Numar("select count(*) from adeverinte_fortele_de_munca"), 0);
}
