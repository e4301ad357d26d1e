/*
 * Checks that the persons import goes by the rights as they stand in the database, not by those
 * loaded at login. A one-row workbook is built in memory and mapped column by column; then a
 * second workstation removes the clerk's rights or her account while her session still holds the
 * old ones. Both attempts must add nobody, and a last run after a new login must add one person,
 * which shows that the workbook and the mapping were good.
 */
#include "BazaImport.h"

#include "datamodel/UListaObiecteInitializate.h"
#include "exchange/HartaColoaneImport.h"
#include "exchange/ImportPersoane.h"
#include "platform/files/Foaie.h"

#include <QScopeGuard>

using namespace testimport;
using namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane;

namespace {

class ImportDrepturiRetrase : public BazaImport
{
};

// One holder with an address, as the clerk's workbook brings it.
files::Foaie FoaieCuUnTitular(const QStringList &antet)
{
    files::Foaie f;
    f.Nume = QStringLiteral("Sheet1");
    // Four texts for five headings: the fifth column, COD_POSTAL, is filled separately below as a
    // number cell.
    const QStringList rand{"Pop", "Ion", "Vale", "Mare"};
    for (int c = 0; c < antet.size(); ++c)
        f.Seteaza(1, c + 1, {files::TipCelula::Text, antet[c]});
    for (int c = 0; c < rand.size(); ++c)
        f.Seteaza(2, c + 1, {files::TipCelula::Text, rand[c]});
    f.Seteaza(2, rand.size() + 1, {files::TipCelula::Numar, files::TextDinNumar(1.0), 1.0});
    return f;
}

} // namespace

// The clerk's rights were read at her login; the administrator's workstation takes them away (every one but
// the persons window) or deletes her account, and the import then adds no one.
TEST_F(ImportDrepturiRetrase, ThePersonsImportAddsNoOneOnceTheRightsAreGone)
{
    const QStringList antet{"NUME", "PRENUME", "LOCALITATE", "STRADA", "COD_POSTAL"};
    TListaCorelareColoane harta;
    harta.PopuleazaManualLista();
    // The headings are spelled like the fields they fill, so each one is mapped to itself.
    for (const QString &c : antet)
        harta.Alege(c, c);
    const auto foaie = FoaieCuUnTitular(antet);
    // The rights and the logged-in id are globals; the guard clears them on every way out of the
    // test.
    const auto iese = qScopeGuard([] {
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
    });
    const auto intra = [this] {
        // a new login: the session before (its account perhaps deleted) was forgotten
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        // UPDATE OR INSERT serves both cases: the account may still be there or may have been
        // deleted by the pass before.
        A->Exec("UPDATE OR INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, "
                "LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (4, 'Pop', 'Ana', 'ana', 'x', 'referent', '1', 'ana', "
                "'PC') MATCHING (ID_UTILIZATOR)");
        A->Exec("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4");
        for (int s : {25, 19, 26})
            A->Exec(QStringLiteral("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE, UTILIZATOR, CALCULATOR) "
                                   "VALUES (4, %1, 'ana', 'PC')").arg(s));
        Scrie([](db::Query &q) { DrepturiAcces = std::make_unique<TDrepturiAcces>(q); });
        IdUtilizatorLogat = 4;
    };
    for (bool contSters : {false, true}) {
        intra();
        {
            // The inner block ends the administrator's workstation before ana's is activated again
            // for the import.
            testdate::Statie admin(tmp, QStringLiteral("admin"));
            // The first pass leaves right 25 in place; the second removes every right and then the
            // account itself.
            admin.Sterge(QStringLiteral("DREPTURI_ACCES"),
                         QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4") +
                             (contSters ? QString() : QStringLiteral(" AND ID_SECTIUNE <> 25")));
            if (contSters)
                admin.Sterge(QStringLiteral("UTILIZATORI"), QStringLiteral("DELETE FROM UTILIZATORI WHERE ID_UTILIZATOR = 4"));
        }
        A->Activeaza();
        mesaje.Inregistrator.Goleste();
        // DrepturiAcces still holds the rights read by intra(), 19 among them, so a check against
        // memory alone would let this import through.
        TImportPersoane imp;
        EXPECT_FALSE(imp.Preluare(foaie, harta));
        EXPECT_EQ(Texte(), QStringList{contSters ? MesajContInexistent()
                                                 : QStringLiteral("Nu aveti acces la aceasta sectiune")});
        EXPECT_EQ(Numar("select count(*) from persoane"), 0);
    }
    intra();
    TImportPersoane imp;
    EXPECT_TRUE(imp.Preluare(foaie, harta));
    EXPECT_EQ(Numar("select count(*) from persoane"), 1);
}
