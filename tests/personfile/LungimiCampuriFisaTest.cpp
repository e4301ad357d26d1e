// Text typed past what a column holds: the box stops where the column does, so that a save stores what the box
// shows and never meets the engine's truncation error.
#include "tests/personfile/FixturaListe.h"

#include "core/util/LoginGlobals.h"
#include "platform/db/DataModule.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "personfile/dialogs/ui/TAdaugaAdeverinta.h"
#include "personfile/dialogs/ui/TAdaugaCopil.h"
#include "personfile/dialogs/ui/TAdaugaLocalitateProgram.h"
#include "personfile/dialogs/ui/TAdaugaPersoanaInIntretinere.h"
#include "personfile/frame/CampuriDatePersonale.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/ui/TFisaPersonala.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>

namespace lungimifisa {

using namespace testliste;

// Longer than any column a clerk types into; plain letters every column takes.
const QString TextLung = QStringLiteral("ABCDEFGHIJ").repeated(30);

using ecran::InVedere;

// Clicks into the box and types the long text, as a clerk would.
void TasteazaLung(QLineEdit *e)
{
    // The box may lie outside the scrolled area, so it is brought into view before the click.
    InVedere(e);
    ecran::Clic(e);
    // Selects what the box already holds, so the typing replaces it. Otherwise the result would
    // not be the beginning of TextLung.
    ecran::Tasta(Qt::Key_A, Qt::ControlModifier);
    ecran::Scrie(TextLung);
}

// Compares three things for a box: what was typed, what the column can hold and what the database
// returns after a save. The limit is read from the catalogue, so a change to a column's width
// moves the expectation with it.
class LungimiCampuriFisa : public FixturaListe
{
protected:
    // The characters the column holds, as the catalogue declares it.
    int lungime(const QString &tabela, const QString &coloana)
    {
        // This catalogue field counts characters, not bytes, and so compares directly with the
        // text size in a box. Names are matched exactly and must be given in upper case, as the
        // catalogue keeps unquoted names.
        return int(numar(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                                        "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = '%1' "
                                        "AND RF.RDB$FIELD_NAME = '%2'")
                             .arg(tabela, coloana)));
    }
    // Reads one value from the first matching row in a transaction of its own. A missing row and a
    // NULL both come back as an empty string, and the guard covers a way out before the commit.
    QString stocat(const QString &tabela, const QString &coloana, const QString &cheie, int id)
    {
        A->Activeaza();
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        A->DM->Q.SetSQL(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(coloana, tabela, cheie).arg(id));
        A->DM->Q.Open();
        const QString v = A->DM->Q.Eof() || A->DM->Q.Fields(0).IsNull() ? QString() : A->DM->Q.Fields(0).AsString();
        A->DM->Q.Close();
        A->DM->TR.Commit();
        return v;
    }
    // Every box typed past its column holds at most the column, and the beginning of what was typed.
    void verificaCutii(const std::vector<std::pair<QLineEdit *, QString>> &cutii, const QString &tabela)
    {
        // The box must be visible, as the text is typed by keyboard. A failed ASSERT leaves only
        // this helper, and the calling test continues.
        for (const auto &[e, coloana] : cutii) {
            SCOPED_TRACE((e->objectName() + u' ' + coloana).toStdString());
            ASSERT_TRUE(e->isVisible());
            TasteazaLung(e);
            const int n = lungime(tabela, coloana);
            ASSERT_GT(n, 0);
            EXPECT_LE(e->text().size(), n);
            EXPECT_TRUE(TextLung.startsWith(e->text())) << e->text().toStdString();
            // Needed beside the prefix check, since an empty string is the beginning of any text.
            EXPECT_FALSE(e->text().isEmpty());
        }
    }
};

// Types into every listed box, accepts the dialog, passes its row through a person's model and
// save, then reads each column back. The same table of pairs drives both the typing and the final
// comparison.
TEST_F(LungimiCampuriFisa, TheDependantDialogStoresWhatItsBoxesShow)
{
    const std::vector<std::pair<const char *, const char *>> campuri = {
        {"D1Nume", "NUME"},
        {"D1Prenume", "PRENUME"},
        {"D1SerieBuletin", "SERIE_BULETIN"},
        {"D1NrBuletin", "NR_BULETIN"},
        {"D1EliberatDe", "BULETIN_ELIBERAT_DE"},
        {"D1SeriePasaport", "SERIE_PASAPORT"},
        {"D1NumarPasaport", "NR_PASAPORT"},
        {"D2Localitate", "LOCALITATE"},
        {"D2Strada", "STRADA"},
        {"D2Nr", "NR"},
        {"D2CodPostal", "COD_POSTAL"},
        {"D2Bloc", "BLOC"},
        {"D2Scara", "SC"},
        {"D2Etaj", "ETAJ"},
        {"D2Apartament", "AP"},
        {"D2OficiuPostal", "OFICIU_POSTAL"},
        {"D2Telefon", "TELEFON"},
        {"D3AltaTara", "ALTA_TARA"},
        {"D3AltaLocalitate", "ALTA_LOCALITATE"},
        {"D7AltaTara", "LUCREAZA_IN_AFARA_TARII_TARA"},
        {"D4ActDoveditor", "SITUATIE_SCOLARA_ACT_DOVEDITOR"},
        {"D6Detalii", "SITUATIA_PROFESIONALA_DETALII"},
        {"D5AltaTara", "BENEFICIAZA_DE_ALTA_ASIST_DIN_T"},
    };
    TAdaugaPersoanaInIntretinere d;
    d.InitializareForm(nullptr);
    ecran::Activeaza(&d);
    // the answers that show every detail box
    for (const auto &[selector, index] : {std::pair{"D3ResedintaAfara", 1}, {"D4SituatiaScolara", 2},
                                          {"D5BeneficiazaDeAltaAsistenta", 3}, {"D6SituatiaProfesionala", 9},
                                          {"D7LucreazaInAfaraTarii", 1}, {"D2Judet", 1}})
        d.Combo(QLatin1String(selector))->setCurrentIndex(index);
    std::vector<std::pair<QLineEdit *, QString>> cutii;
    // The cast is unchecked: each name in the table must belong to a line edit.
    for (const auto &[control, coloana] : campuri)
        cutii.emplace_back(static_cast<QLineEdit *>(d.Control(QLatin1String(control))), QLatin1String(coloana));
    verificaCutii(cutii, QStringLiteral("PERSOANE_IN_INTRETINERE"));
    // The CNP is left out of the typed boxes because it has to be a valid number for the dialog to
    // be accepted.
    d.SeteazaText("D1CNP", CNPValid("180010112345"));
    ecran::Clic(d.RzBitBtn1);
    ASSERT_EQ(d.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();

    // the person file takes the dialog's row into its model and saves it
    auto m = persoanaNoua(QStringLiteral("Pop"));
    // A dependant with the placeholder name X, whose text columns are overwritten below with those
    // of the dialog.
    TPersoanaInIntretinere *x = adaugaIntretinut(*m, QStringLiteral("X"));
    const TPERSOANE_IN_INTRETINERE r = d.CitesteRand();
    // Walks the table's own column description and copies through member pointers, so a new text
    // column is carried over without a change here. Columns that are not text have a null pointer
    // and are skipped; GRAD_DIZABILITATE keeps the value it had.
    for (const Coloana &c : TPERSOANE_IN_INTRETINERE::Descriere().Coloane)
        if (c.Text && c.Nume != QLatin1String("GRAD_DIZABILITATE"))
            static_cast<RandBaza &>(*x->PERSOANE_IN_INTRETINERE).*c.Text = static_cast<const RandBaza &>(r).*c.Text;
    int id = -1;
    ASSERT_NO_THROW(id = salveaza(*m));
    for (const auto &[control, coloana] : campuri) {
        SCOPED_TRACE(control);
        // The person has a single dependant, so his id is enough to find the row.
        EXPECT_EQ(stocat(QStringLiteral("PERSOANE_IN_INTRETINERE"), QLatin1String(coloana), QStringLiteral("ID_PERSOANA"), id),
                  static_cast<QLineEdit *>(d.Control(QLatin1String(control)))->text());
    }
}

// Does the same for the main frame, but takes the boxes from the field table instead of a list
// written here. A field added to that table is tested without touching this code.
TEST_F(LungimiCampuriFisa, ThePersonFileStoresWhatItsBoxesShow)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    using namespace CampuriDatePersonale;
    TFisaPersonala f;
    f.InitializareForm(-1);
    TFrameDate_DatePersonale &d = *f.FrmDatePersonale_Mare;
    // Remembers which boxes were really typed into, for the comparison after the save. The
    // pointers outlive the loop, so the table has to live in lasting storage.
    std::vector<const Camp *> tastate;
    for (const Camp &c : Campuri()) {
        // a CNP is checked as a CNP; the others take any text
        const QString nume = QLatin1String(c.Control);
        if (c.Tip != Fel::Text || c.Coloana.Nume.isEmpty() || nume == QLatin1String("RzMemo1") || nume.endsWith(QLatin1String("CNP")))
            continue;
        QLineEdit *e = d.Edit(nume);
        ASSERT_TRUE(e) << c.Control;
        InVedere(e);
        if (!e->isVisible())
            continue;   // a detail of an answer not given
        SCOPED_TRACE(c.Control);
        TasteazaLung(e);
        const int n = lungime(Tabela(c.Sursa), c.Coloana.Nume);
        EXPECT_LE(e->text().size(), n);
        tastate.push_back(&c);
    }
    // Guards against a pass with almost nothing tested, since hidden boxes are skipped above.
    ASSERT_GE(tastate.size(), 15u);
    ecran::Clic(f.RzBitBtn1);
    ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    // The form is accepted but still alive, so its boxes can be compared with the stored row.
    for (const Camp *c : tastate) {
        SCOPED_TRACE(c->Control);
        EXPECT_EQ(stocat(Tabela(c->Sursa), c->Coloana.Nume, QStringLiteral("ID_PERSOANA"), f.id_persoana_out),
                  d.Edit(QLatin1String(c->Control))->text());
    }
}

// Checks only the typing limit, without saving. Each dialog lives in its own block and is gone
// before the next one is activated.
TEST_F(LungimiCampuriFisa, TheOtherPersonDialogsHoldNoMoreThanTheirColumns)
{
    {
        SCOPED_TRACE("child");
        TAdaugaCopil d;
        d.InitializareForm(nullptr);
        ecran::Activeaza(&d);
        // The age comes first because the identity boxes checked next must be visible.
        ecran::Clic(d.EDVarsta);
        ecran::Scrie(QStringLiteral("16"));   // old enough for an identity card
        verificaCutii({{d.EDNume, "NUME"}, {d.EDPrenume, "PRENUME"}, {d.EDSeria, "SERIE_ACT_IDENTITATE"},
                       {d.EDNr, "NR_ACT_IDENTITATE"}, {d.EDEliberatDe, "BULETIN_ELIBERAT_DE"}},
                      QStringLiteral("COPIII_SOLICITANTULUI"));
    }
    {
        SCOPED_TRACE("tax-office certificate");
        TAdaugaAdeverintaFinante d;
        d.InitializareForm(nullptr, nullptr);
        ecran::Activeaza(&d);
        verificaCutii({{d.EDSerieDocument, "SERIE"}, {d.EDNumarDocument, "NUMAR"}, {d.EDEmisaDe, "EMISA_DE"}},
                      QStringLiteral("ADEVERINTE_FINANTE"));
    }
    {
        SCOPED_TRACE("employment-agency certificate");
        TAdaugaAdeverintaForteleDeMunca d;
        d.InitializareForm(nullptr, nullptr);
        ecran::Activeaza(&d);
        verificaCutii({{d.EDSerieDocument, "SERIE"}, {d.EDNumarDocument, "NUMAR"}, {d.EDEmisaDe, "EMISA_DE"}},
                      QStringLiteral("ADEVERINTE_FORTELE_DE_MUNCA"));
    }
    {
        SCOPED_TRACE("school locality");
        TAdaugaLocalitateProgram d;
        d.InitializareForm(nullptr);
        ecran::Activeaza(&d);
        verificaCutii({{d.RzEdit1, "DENUMIRE"}}, QStringLiteral("LOCALITATI"));
    }
}

} // namespace lungimifisa
