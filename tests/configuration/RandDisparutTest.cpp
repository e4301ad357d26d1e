/*
 * Checks what the list pages do when a record they show has been deleted from another workstation.
 * The fixture keeps two attachments to one database: the pages work through A, while B deletes the
 * row behind their back, either before the dialog opens or while it is open. The save must then be
 * refused with a single error, the transaction closed and the stale row dropped from the list. A
 * test therefore loads the page and selects the row first, deletes it on B, and only then lets the
 * dialog save.
 */
#include "BazaConfigurare.h"

#include "configuration/ui/UAjutorulDeIncalzire.h"
#include "configuration/ui/UIsr.h"
#include "configuration/ui/UNomenclatura.h"
#include "configuration/ui/USemnaturi.h"
#include "configuration/ui/UUnitate.h"
#include "configuration/ui/UValoriSalariale.h"
#include "configuration/ui/UWeb.h"
#include "datamodel/DescriereTabela.h"
#include "platform/db/Error.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using testconfig::BazaConfigurare;

// A record another workstation deleted: the dialog's save is refused, and the page that listed the
// record lists it no more, so that "Modifica" cannot open it again.
class RandDisparut : public BazaConfigurare
{
protected:
    // A is made active again after B has been created, so that the pages under test work as the
    // first workstation.
    void SetUp() override
    {
        BazaConfigurare::SetUp();
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("bogdan"));
        A->Activeaza();
    }

    // B is released before the base fixture takes down what it set up, since B was opened on the
    // same tmp.
    void TearDown() override
    {
        B.reset();
        BazaConfigurare::TearDown();
    }

    // Finds the first row whose shown text in the column equals the given one exactly, or gives
    // -1. The comparison is with the formatted text, so an amount inserted as 777 is looked up as
    // "777,00".
    static int rand(TPaginaLista &p, int coloana, const QString &text)
    {
        for (int i = 0; i < p.Lista().Model().NrRanduri(); ++i)
            if (p.VTGetText(i, coloana) == text)
                return i;
        return -1;
    }

    // Row `id` of `tabela` deleted on the other workstation as the program deletes it: where the
    // table's audit reads the deleter from the row, the row names it first.
    void stergePeB(const QString &tabela, const QString &cheie, int id)
    {
        // For STRAZI and id 11 this gives " WHERE ID_STRADA = 11", with the leading space that
        // lets it follow a table name directly. Both the marking UPDATE and the DELETE use it, so
        // they hit the same row.
        const QString unde = QStringLiteral(" WHERE %1 = %2").arg(cheie).arg(id);
        // The marking statement ends in "; " so that it can stand right before the DELETE; for a
        // table that needs no marking it is empty and the block holds the DELETE alone.
        const QString marcaj = UStructuriDate::IdentitateaStergeriiInRand(tabela)
                                   ? QStringLiteral("UPDATE %1 SET UTILIZATOR = 'DELETE bogdan', CALCULATOR = 'PC'%2; ")
                                         .arg(tabela, unde)
                                   : QString();
        // EXECUTE BLOCK sends the marking and the deletion as one statement, so they succeed or
        // fail together.
        B->Sterge(tabela, QStringLiteral("EXECUTE BLOCK AS BEGIN %1DELETE FROM %2%3; END").arg(marcaj, tabela, unde));
    }

    // The refusal, told once as an error, nothing else shown, no transaction left open.
    void refuzatCaSters()
    {
        // Texts and type are copied before the recorder is emptied. It is emptied before the
        // assertions, so a failure here does not leave old messages to the next check.
        const QStringList t = mesaje.Inregistrator.Texte();
        // The emptiness test comes first because [0] on an empty list is not allowed.
        const bool eroare = !mesaje.Inregistrator.Afisate().isEmpty() &&
                            mesaje.Inregistrator.Afisate()[0].Tip == TipMesaj::Eroare;
        mesaje.Inregistrator.Goleste();
        EXPECT_TRUE(eroare);
        ASSERT_EQ(t, QStringList{db::MesajRandSters()}) << t.join(" | ").toStdString();
        EXPECT_FALSE(GlobalTR->Active());
    }

    std::unique_ptr<testdate::Statie> B;   // the other workstation, an attachment of its own
};

// The street is already gone when the dialog opens, yet the dialog still shows it from the page's
// list. The refusal therefore comes from the save, and the page must then go from two streets to
// one.
TEST_F(RandDisparut, AStreetDeletedElsewhereLeavesTheAddressesPageWhenItsSaveIsRefused)
{
    for (const char *s : {"INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                          "VALUES (1, 'Deva', 'ana', 'PC')",
                          "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                          "VALUES (10, 1, 'Garii', 'ana', 'PC')",
                          "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                          "VALUES (11, 1, 'Ionescu', 'ana', 'PC')"})
        A->Exec(QString::fromLatin1(s));
    TConfigFrame_Nomenclatura_Strazi p;
    p.InitializareFrame();
    p.ComboLocalitati->setCurrentIndex(1);   // Deva
    ASSERT_EQ(p.Randuri.Count(), 2);
    p.Lista().Selecteaza(rand(p, 0, "Ionescu"));
    // the page still shows it when the other workstation deletes it
    stergePeB("STRAZI", "ID_STRADA", 11);

    LaDialog<TAdaugaStrada>([&](TAdaugaStrada &d) {
        EXPECT_EQ(d.RzEdit1->text(), "Ionescu");
        d.RzEdit1->setText("Ion Ionescu");
        Clic(d.RzBitBtn1);
        // The dialog closes itself as rejected, since its record no longer exists and another try
        // could not succeed.
        EXPECT_EQ(d.result(), int(QDialog::Rejected)) << "closed: no save of it can pass";
    });
    Clic(p.RzBitBtn2);
    refuzatCaSters();
    EXPECT_EQ(rand(p, 0, "Ionescu"), -1);
    EXPECT_EQ(p.Randuri.Count(), 1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM STRAZI WHERE ID_LOCALITATE = 1"), 1) << "nothing written back";

    // "Modifica" again: never that street (no dialog, or one of the street still there)
    const int ales = p.Lista().RandSelectat();
    // Either outcome is right after the row has left: no selection, which makes "Modifica" ask for
    // one, or a selection moved to the street that remains.
    if (ales < 0) {
        Clic(p.RzBitBtn2);
        EXPECT_EQ(mesaje.Inregistrator.Texte(),
                  QStringList{"Nu ati selectat strada careia doriti sa-i aduceti modificari!"});
    } else {
        EXPECT_EQ(p.VTGetText(ales, 0), "Garii");
    }
}

// The other pages that change a listed row in a dialog: the row deleted while the dialog is open.
TEST_F(RandDisparut, EveryListPageDropsARowDeletedWhileItsDialogWasOpen)
{
    // One page with what is needed to run the same scenario on it: how to build it, the row to
    // insert, where the row shows in the list, how to delete it and which field to change in the
    // dialog.
    struct Caz
    {
        // Label for the trace, so that a failure names the page.
        const char *pagina;
        std::function<std::unique_ptr<TPaginaLista>()> creeaza;
        QString inserare;
        // Column and shown text by which the row is found, before the save and again after it.
        int coloana;
        QString text;
        QString tabela, cheie;
        int id;
        std::function<void(QDialog &)> schimba;   // changes a field of the open dialog
    };
    // Builds an action that fills a line edit found by object name. The pointers are captured by
    // value and point to string literals, so they stay valid when the action runs later.
    const auto text = [](const char *camp, const char *valoare) {
        return [=](QDialog &d) { d.findChild<QLineEdit *>(QLatin1String(camp))->setText(QLatin1String(valoare)); };
    };
    // The same for numeric fields. Within this test the name hides the fixture's numar, which is
    // not needed here.
    const auto numar = [](const char *camp, const char *valoare) {
        return [=](QDialog &d) { d.findChild<TKebNumEdit *>(QLatin1String(camp))->SetText(QLatin1String(valoare)); };
    };
    const Caz cazuri[] = {
        {"localities", [] { return std::make_unique<TConfigFrame_Nomenclatura_localitati>(); },
         "INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) VALUES (3, 'Orastie', 'ana', 'PC')",
         0, "Orastie", "LOCALITATI", "ID_LOCALITATE", 3, text("RzEdit1", "Orastie Noua")},
        {"delegates", [] { return std::make_unique<TTConfigFrame_ListaDelegatiPrimarie>(); },
         "INSERT INTO LISTA_DELEGATI (ID_DELEGAT, NUME, PRENUME, CNP, UTILIZATOR, CALCULATOR) "
         "VALUES (7, 'POP', 'ION', '1800101221144', 'ana', 'PC')",
         0, "POP", "LISTA_DELEGATI", "ID_DELEGAT", 7, text("RzEdit1", "POPA")},
        {"activities", [] { return std::make_unique<TConfigFrame_HCL_ListaActivitatilorPrestate>(); },
         "INSERT INTO ACTIVITATI_PRESTATE (ID_ACTIVITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
         "VALUES (7, 'Curatenie', 'ana', 'PC')",
         0, "Curatenie", "ACTIVITATI_PRESTATE", "ID_ACTIVITATE", 7,
         text("RzEdit1", "Curatenie stradala")},
        {"officials (written by the page)", [] { return std::make_unique<TConfigFrame_ConfigurareUnitate>(); },
         "INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
         "VALUES (907, 'Pop Ana', 'Referent', 'ana', 'PC')",
         1, "Pop Ana", "LISTA_FUNCTIONARI", "ID_FUNCIONAR", 907,
         text("EditFunctionar", "Pop Ana Maria")},
        {"minimum wage (written by the page)", [] { return std::make_unique<TConfigFrame_SalariulMinimBrut>(); },
         "INSERT INTO FORMULE_SALAR_MINIM (ID_FORMULA_SALAR_MINIM, DATA_START, DATA_STOP, VALOARE, LEGEA, "
         "NR_ORE_LUNAR, UTILIZATOR, CALCULATOR) VALUES (907, '1990-01-01', '1990-12-31', 777, 'HG 1', 160, 'ana', 'PC')",
         3, "777,00", "FORMULE_SALAR_MINIM", "ID_FORMULA_SALAR_MINIM", 907,
         numar("KebNumEdit1", "778")},
        {"educational supplement", [] { return std::make_unique<TConfigFrame_ISR_pt_SuplimentEducational>(); },
         "INSERT INTO FORMULE_ISR_SE (ID_FORMULE_ISR_SE, DATA_START, DATA_STOP, VALOARE, LIMITA_VENIT, UTILIZATOR, "
         "CALCULATOR) VALUES (907, '1990-01-01', '1990-12-31', 777, 2, 'ana', 'PC')",
         3, "777,00", "FORMULE_ISR_SE", "ID_FORMULE_ISR_SE", 907,
         numar("KebNumEdit2", "778")},
        {"social reference indicator (the page's own SQL)", [] { return std::make_unique<TCOnfigFrame_ISR>(); },
         "INSERT INTO FORMULE_ISR (ID_FORMULA_ISR, DATA_START, DATA_STOP, VALOARE, UTILIZATOR, CALCULATOR) "
         "VALUES (907, '1990-01-01', '1990-12-31', 777, 'ana', 'PC')",
         2, "777,00", "FORMULE_ISR", "ID_FORMULA_ISR", 907, numar("KebNumEdit1", "778")},
        {"minimum income per family (the page's own SQL)",
         [] { return std::make_unique<TConfigFrame_HCL_VenitulMinimPerFamilie>(); },
         "INSERT INTO CFG_SAL_MIN (AN_CURENT, PERS1, PERS2, PERS3, PERS4, PERS5, PERS_EXTRA, DATA_START, DATA_STOP, "
         "ID_LINIE, UTILIZATOR, CALCULATOR) VALUES (-1, 777, 2, 3, 4, 5, 6, '1990-01-01', '1990-12-31', 907, 'ana', "
         "'PC')",
         2, "777,00", "CFG_SAL_MIN", "ID_LINIE", 907, numar("KebNumEdit1", "778")},
    };
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.pagina);
        A->Exec(c.inserare);
        auto p = c.creeaza();
        p->InitializareFrame();
        const int i = rand(*p, c.coloana, c.text);
        ASSERT_GE(i, 0);
        p->Lista().Selecteaza(i);
        // Queued directly as a handler on QDialog, because the dialog's type differs from case to
        // case. It captures the case by reference, which holds because the click below runs it
        // within the same turn of the loop.
        dialoguri.push_back([&](QDialog &d) {
            // Deleted with the dialog already open, so the dialog was filled from a row that still
            // existed and the save is what meets the gap.
            stergePeB(c.tabela, c.cheie, c.id);
            c.schimba(d);
            Clic(d.findChild<QPushButton *>(QStringLiteral("RzBitBtn1")));
        });
        Clic(p->RzBitBtn2);
        refuzatCaSters();
        EXPECT_EQ(rand(*p, c.coloana, c.text), -1) << "the page still lists it";
        // An empty queue proves that the dialog did open and used its handler. Clearing it
        // afterwards keeps a leftover from running in the next case.
        EXPECT_TRUE(dialoguri.empty());
        dialoguri.clear();
    }
}

// A heating-aid bracket: gone while its dialog is open, and gone already when "Modifica" is pressed
// on a tab that still showed it.
TEST_F(RandDisparut, AHeatingAidBracketDeletedElsewhereLeavesItsScaleTab)
{
    TConfigFrame_AjutorulDeIncalzire p;
    p.InitializareFrame();
    ASSERT_FALSE(p.ListaSeturiConfigurare.Lista.empty());
    TCFG_Sesiune_AjutorulDeIncalzire &f = *p.ListaSeturiConfigurare.Lista.back()->FRM;
    // Each half of the test uses up one bracket, so two are needed.
    ASSERT_GE(f.ListaLinii.Count(), 2);
    // Looks in the tab's own list and not in the database, since the point is what the tab still
    // shows.
    const auto areLinia = [&](int id) {
        for (const auto &l : f.ListaLinii.Lista)
            if (l.ID_LINIE_CFG_AJUTOR_INCALZIRE == id)
                return true;
        return false;
    };
    const auto sterge = [&](int id) {
        stergePeB("CFG_AJUTOR_INCALZIRE_LINII", "ID_LINIE_CFG_AJUTOR_INCALZIRE", id);
    };

    // The id is copied, because the line it comes from leaves the list before the last check.
    const int prima = f.ListaLinii.Lista[0].ID_LINIE_CFG_AJUTOR_INCALZIRE;
    f.Lista().Selecteaza(0);
    LaDialog<TAdaugaLinieInSesiuneaDeConfigurari_AjutorulDeIncalzire>(
        [&](TAdaugaLinieInSesiuneaDeConfigurari_AjutorulDeIncalzire &d) {
            sterge(prima);
            d.AJUTOR_GAZE->SetText("1");
            Clic(d.RzBitBtn1);
        });
    Clic(f.RzBitBtn2);
    refuzatCaSters();
    EXPECT_FALSE(areLinia(prima));

    // the cache read the next one gone before the clerk chose it: no dialog, and it leaves the tab too
    const int aDoua = f.ListaLinii.Lista[0].ID_LINIE_CFG_AJUTOR_INCALZIRE;
    // With the first bracket gone, index 0 is now the next one. It is deleted before any dialog is
    // opened.
    sterge(aDoua);
    // Asking the cache for its list makes it notice the deletion, while the tab keeps its own
    // copy, as the next assertion confirms. "Modifica" then finds no record for the selected line.
    Cache->Configurari->ListaCFG_AJUTOR_INCALZIRE_LINII.Lista();
    ASSERT_TRUE(areLinia(aDoua));
    f.Lista().Selecteaza(0);
    Clic(f.RzBitBtn2);
    // This path has its own message, unlike the refusal of a save, and no dialog handler is queued
    // for it.
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Linia de configurare selectata nu mai exista in baza de date!"});
    EXPECT_FALSE(areLinia(aDoua));
}
