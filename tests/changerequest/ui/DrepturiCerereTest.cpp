/*
 * Checks that a clerk's section rights decide which case files she can add to a change request and
 * whether that request can be saved. Rights go into DREPTURI_ACCES for user 4 and are loaded into
 * the shared DrepturiAcces, with IdUtilizatorLogat set to the same user; the window is then driven
 * through its add handler and its save button. One test opens a new window per set of rights, the
 * other keeps one window open while the rights change under it. Both shared values outlast a test,
 * so TearDown resets them.
 */
#include "FixturaFereastraCerere.h"

#include "benefits/changerequest/SalvareCerere.h"
#include "benefits/changerequest/ui/TAdaugaDosarNouLaCerereSuplimentara.h"
#include "datamodel/UListaObiecteInitializate.h"

#include <QPushButton>

using namespace testcerere;
using namespace UHelper_CerereDeModificareACereriiInitiale;
using namespace UCerereDeModificareACereriiInitiale;

namespace {

const QString FaraAcces = QStringLiteral("Nu aveti acces la aceasta sectiune");

// A clerk's rights loaded as the start-up loads them.
class CerereModificareDrepturi : public FixturaFereastraCerere
{
protected:
    void TearDown() override
    {
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        FixturaFereastraCerere::TearDown();
    }

    // Replaces all of user 4's sections and reloads the rights, so it can be called several times
    // in one test, also with a window open. The old rows are deleted first, the user is inserted
    // only when missing, and the rights object is built after the inserts.
    void drepturi(std::initializer_list<int> sectiuni)
    {
        A->Exec(QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4"));
        if (A->Int64(QStringLiteral("SELECT COUNT(*) FROM UTILIZATORI WHERE ID_UTILIZATOR = 4")) == 0)
            A->Exec(QStringLiteral("INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, "
                                   "FUNCTIE, LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (4, 'Pop', 'Ana', 'ana', 'x', "
                                   "'referent', '1', 'ana', 'PC')"));
        for (int s : sectiuni)
            A->Exec(QStringLiteral("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE, UTILIZATOR, CALCULATOR) "
                                   "VALUES (4, %1, 'ana', 'PC')").arg(s));
        scrie([](db::Query &q) { DrepturiAcces = std::make_unique<TDrepturiAcces>(q); });
        IdUtilizatorLogat = 4;
    }

    void dosarNou(const QString &tip)
    {
        raspunde([=](QDialog &d) {
            // The cast is to a reference, so another kind of dialog throws std::bad_cast instead
            // of being filled in by mistake.
            auto &n = dynamic_cast<TAdaugaDosarNouLaCerereSuplimentara &>(d);
            const int i = n.RzComboBox1->findText(tip);
            EXPECT_GT(i, 0) << tip.toStdString();
            n.RzComboBox1->setCurrentIndex(i);
            if (tip == QLatin1String("Supliment energie"))
                n.RzCheckBox2->setChecked(true);   // the supplement needs a kind of fuel
            n.RzBitBtn1Click();
            return n.result();
        });
        w->RzBitBtn7Click();
    }

    int64_t dosareNoi(int t)
    {
        return A->Int64(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE ID_PERSOANA = %1 AND STADIU = 'A'").arg(t));
    }
};

} // namespace

// Through the request a clerk files no case file the person file would not show her.
TEST_F(CerereModificareDrepturi, ANewCaseFileAsksTheRightOfItsFolder)
{
    struct Caz
    {
        // The lists' arrays live as long as `cazuri`, being part of its braced initialiser; a Caz
        // copied beyond that scope would point to dead memory.
        std::initializer_list<int> drepturi;
        const char *tip;
        bool primit;
    };
    const Caz cazuri[] = {
        {{19, 13}, "VMG", true},
        {{19, 13}, "ASF", false},
        {{19, 14}, "ASF", true},
        {{19, 14}, "Incalzire", false},
        {{19, 15}, "Incalzire", true},
        {{19, 15}, "Supliment energie", true},
        {{19, 13, 14}, "Supliment energie", false},
    };
    const int t = titular(QStringLiteral("Pop"));
    dosar(t, 7, 3);   // a case file in payment to attach the request to
    for (const Caz &c : cazuri) {
        drepturi(c.drepturi);
        deschide(t);
        mesaje.Inregistrator.Goleste();
        dosarNou(QLatin1String(c.tip));
        EXPECT_EQ(w->Obiect->ListaDosareNoi->Count(), c.primit ? 1 : 0) << c.tip;
        EXPECT_EQ(mesaje.Inregistrator.Texte(), c.primit ? QStringList() : QStringList{FaraAcces}) << c.tip;
    }
}

TEST_F(CerereModificareDrepturi, TheSaveRefusesWithoutTheRightsAndWritesNothing)
{
    const int t = titular(QStringLiteral("Pop"));
    dosar(t, 7, 3);

    // the right to change holders, and a case file whose folder the clerk may not open
    drepturi({19, 13});
    deschide(t);
    dosarNou(QStringLiteral("VMG"));
    // Put into the list directly, not through the dialog, so the save itself meets a heating file
    // that rights {19, 13} do not cover.
    w->Obiect->ListaDosareNoi->Add(TListaDosareNoi::Linie(tdcmIncalzire, 40, TDateTime::EncodeDate(2024, 5, 6), false,
                                                          false, false, false, false, false, false, true, false));
    w->C<QLineEdit>(QStringLiteral("A1Nume"))->setText(QStringLiteral("Schimbat"));
    marcheazaScriitorii();
    mesaje.Inregistrator.Goleste();
    w->RzBitBtn5->click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{MesajFaraAccesLaSalvare()});
    EXPECT_NE(w->result(), QDialog::Accepted);
    EXPECT_TRUE(scrise().isEmpty()) << scrise().join(", ").toStdString();
    EXPECT_EQ(dosareNoi(t), 0);

    // every case file allowed, but not the holder's change
    drepturi({13, 15});
    mesaje.Inregistrator.Goleste();
    EXPECT_FALSE(AmDrepturileCererii(*w->Obiect));
    // Called without the window, so the refusal has to come from the save function too, not just
    // from the button.
    EXPECT_THROW(SalveazaCererea(*w->Obiect, t, 12, QStringLiteral("12"), TDateTime::EncodeDate(2024, 5, 6)),
                 EroareDate);
    EXPECT_TRUE(scrise().isEmpty()) << scrise().join(", ").toStdString();
    EXPECT_EQ(dosareNoi(t), 0);

    drepturi({19, 13, 15});
    w->RzBitBtn5->click();
    // The recorder was last emptied before the two direct calls above, so this also shows that
    // they recorded no message.
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(dosareNoi(t), 2);
    TListaPERSOANE::PtrRand p;
    ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(t, p));
    EXPECT_EQ(p->NUME, QStringLiteral("Schimbat"));
}
