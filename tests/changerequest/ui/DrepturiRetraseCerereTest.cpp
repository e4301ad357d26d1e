/*
 * Checks what a save does when the clerk's rights or her account disappear on another workstation
 * after she has opened and filled in the window. Each pass logs in, types, deletes rows through
 * `admin`, expects a refusal that writes nothing, then restores the rows and expects the same
 * window to save. The two passes share one cache and one user id but have a holder each, so both
 * holders are stored before the first window opens and user 4 is deleted again when a pass ends.
 */
#include "FixturaFereastraCerere.h"

#include "benefits/changerequest/ui/TAdaugaDosarNouLaCerereSuplimentara.h"
#include "datamodel/UListaObiecteInitializate.h"

#include <QPushButton>

using namespace testcerere;

namespace {

// A clerk who opened the request with her rights, which the administrator's workstation then takes away
// (every one but the persons window) or deletes with her account.
class CerereDrepturiRetrase : public FixturaFereastraCerere
{
protected:
    void TearDown() override
    {
        LaContInexistent = nullptr;
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        FixturaFereastraCerere::TearDown();
    }

    void intra()
    {
        // a new login: the session before (its account perhaps deleted) was forgotten
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        // Inserted without looking for an existing row, so user 4 must be gone before the next
        // call; the test's loop deletes her at the end of each pass.
        A->Exec(QStringLiteral("INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, "
                               "FUNCTIE, LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (4, 'Pop', 'Ana', 'clerk', 'x', "
                               "'referent', '1', 'ana', 'PC')"));
        for (int s : {25, 19, 15})
            A->Exec(QStringLiteral("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE, UTILIZATOR, CALCULATOR) "
                                   "VALUES (4, %1, 'ana', 'PC')").arg(s));
        scrie([](db::Query &q) { DrepturiAcces = std::make_unique<TDrepturiAcces>(q); });
        IdUtilizatorLogat = 4;
    }

    // A heating case file added through the window's own dialog, and a new surname.
    void completeaza(int t)
    {
        deschide(t);
        raspunde([](QDialog &d) {
            auto &n = dynamic_cast<TAdaugaDosarNouLaCerereSuplimentara &>(d);
            n.RzComboBox1->setCurrentIndex(n.RzComboBox1->findText(QStringLiteral("Incalzire")));
            n.RzBitBtn1Click();
            return n.result();
        });
        w->RzBitBtn7Click();
        ASSERT_EQ(w->Obiect->ListaDosareNoi->Count(), 1);
        w->C<QLineEdit>(QStringLiteral("A1Nume"))->setText(QStringLiteral("Schimbat"));
    }

    int64_t dosare(int t) { return A->Int64(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE ID_PERSOANA = %1").arg(t)); }
    int64_t schimbat(int t)
    {
        return A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1 AND NUME = 'Schimbat'").arg(t));
    }
};

} // namespace

TEST_F(CerereDrepturiRetrase, ARequestWithANewCaseFileIsRefusedOnceTheRightsAreGoneAndKeepsItsTyping)
{
    const struct
    {
        // When true, `mesaj` is not used: the expected text is then MesajContInexistent().
        bool contSters;
        QString mesaj;
    } cazuri[] = {{false, MesajFaraAccesLaSalvare()}, {true, QString()}};
    // both holders stored before the first window loads the cache
    const int titulari[] = {titular(QStringLiteral("Pop")), titular(QStringLiteral("Dinu"))};
    for (int t : titulari)
        dosar(t, 7, 3);
    for (const auto &c : cazuri) {
        // The index comes from the element's address, which works only because `c` is a reference
        // into the array; a copy would give a meaningless difference.
        const int t = titulari[&c - cazuri];
        intra();
        completeaza(t);
        testdate::Statie admin(tmp, QStringLiteral("admin"));
        A->Activeaza();
        // With the account kept, the condition ends in "ID_SECTIUNE <> 25", so 19 and 15 go and 25
        // stays; with the account deleted, all three rows go.
        admin.Sterge(QStringLiteral("DREPTURI_ACCES"),
                     QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4") +
                         (c.contSters ? QString() : QStringLiteral(" AND ID_SECTIUNE <> 25")));
        if (c.contSters)
            admin.Sterge(QStringLiteral("UTILIZATORI"), QStringLiteral("DELETE FROM UTILIZATORI WHERE ID_UTILIZATOR = 4"));
        // The holder already has the file from dosar(), so the checks compare with this count:
        // unchanged after the refusal, one more after the save.
        const int64_t inainte = dosare(t);
        marcheazaScriitorii();
        mesaje.Inregistrator.Goleste();
        // The test does not rebuild DrepturiAcces after the deletion, so the save has to notice
        // the lost rights by itself.
        w->RzBitBtn5->click();
        EXPECT_EQ(mesaje.Inregistrator.Texte(),
                  QStringList{c.contSters ? MesajContInexistent() : c.mesaj});
        EXPECT_NE(w->result(), QDialog::Accepted);
        EXPECT_TRUE(scrise().isEmpty()) << scrise().join(", ").toStdString();
        EXPECT_EQ(dosare(t), inainte);
        EXPECT_EQ(schimbat(t), 0);

        // given back on the other workstation, the same window saves what was typed
        if (c.contSters)
            admin.Exec(QStringLiteral("INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, "
                                      "FUNCTIE, LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (4, 'Pop', 'Ana', 'clerk', "
                                      "'x', 'referent', '1', 'ana', 'PC')"));
        // Where the account was kept, section 25 is still there; clearing first keeps the inserts
        // below from adding it twice.
        admin.Exec(QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4"));
        for (int s : {25, 19, 15})
            admin.Exec(QStringLiteral("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE) VALUES (4, %1)").arg(s));
        mesaje.Inregistrator.Goleste();
        w->RzBitBtn5->click();
        EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_EQ(dosare(t), inainte + 1);
        EXPECT_EQ(schimbat(t), 1);

        admin.Sterge(QStringLiteral("DREPTURI_ACCES"), QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4"));
        admin.Sterge(QStringLiteral("UTILIZATORI"), QStringLiteral("DELETE FROM UTILIZATORI WHERE ID_UTILIZATOR = 4"));
        A->Activeaza();
        w.reset();
    }
}
