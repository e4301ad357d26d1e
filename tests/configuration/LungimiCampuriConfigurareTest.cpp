// Text typed past what a column holds into a setting: the box stops where the column does, so that what is
// stored is what the box shows and the clerk never reads the engine's truncation error.
#include "BazaConfigurare.h"

#include "configuration/ui/UUnitate.h"
#include "configuration/ui/UUtilizatori.h"
#include "configuration/ui/UWeb.h"
#include "platform/ui/UKebEditors.h"
#include "tests/support/ui/Ecran.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>

using testconfig::BazaConfigurare;

namespace lungimiconfig {

// Both helpers below serve one comparison: lungime reads the limit from the database and
// tastaPesteColoana types beyond it. No length is written into the tests, so they follow the
// schema when a column is widened or narrowed.
class LungimiCampuriConfigurare : public BazaConfigurare
{
protected:
    // Asks Firebird's own catalogue for the declared length, counted in characters rather than
    // bytes. Table and column names go into the quoted literals as given, so they must be spelled
    // as the catalogue keeps them, which for unquoted identifiers is upper case.
    int lungime(const QString &tabela, const QString &coloana)
    {
        return int(numar(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                                        "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = '%1' "
                                        "AND RF.RDB$FIELD_NAME = '%2'")
                             .arg(tabela, coloana)));
    }
    // Clicks into the box and types a few characters more than the column holds.
    QString tastaPesteColoana(QLineEdit *e, int n)
    {
        // The repeated block is longer than n, so at least one character is left over. For n = 20
        // it is 30 long and 23 are typed; for n = 9 it is 10 long, left(12) finds just 10 and the
        // surplus is one.
        const QString text = QStringLiteral("ABCDEFGHIJ").repeated(n / 10 + 1).left(n + 3);
        ecran::Clic(e);
        // Selects what the box already holds so the typing replaces it. Otherwise the old text
        // would use up part of the limit and the box would not end up with the first n typed
        // characters.
        ecran::Tasta(Qt::Key_A, Qt::ControlModifier);
        ecran::Scrie(text);
        // Returns what was typed, not what the box kept, so the caller can work out the expected
        // cut itself.
        return text;
    }
    // Used as the failure text, so a failed check for silence shows which messages came up.
    std::string spuse() const { return mesaje.Inregistrator.Texte().join(u'|').toStdString(); }
};

TEST_F(LungimiCampuriConfigurare, TheUnitPageStoresEachFieldAsItsBoxShowsIt)
{
    TConfigFrame_ConfigurareUnitate p;
    p.InitializareFrame();
    p.resize(1000, 700);
    ecran::Activeaza(&p);
    // Pairs each box with the column it is expected to write. A box wired to a neighbouring column
    // fails here even when both have the same length, because the column is read right after its
    // own box is typed into.
    const std::pair<QLineEdit *, const char *> campuri[] = {
        {p.UnitateDenumire, "DENUMIRE_UNITATE"}, {p.UnitateLocalitate, "LOCALITATE"}, {p.UnitateStrada, "STRADA"},
        {p.UnitateNr, "NUMAR"},  {p.UnitateCP, "COD_POSTAL"},   {p.UnitateCIF, "COD_FISCAL"},
        {p.ed_TELEFON, "TELEFON"}, {p.ed_FAX, "FAX"},           {p.ed_MAIL, "MAIL"},
        {p.ed_SITE, "SITE"},      {p.RzEdit1, "TRIBUNALUL_ARONDAT"},
    };
    for (const auto &[e, coloana] : campuri) {
        SCOPED_TRACE(coloana);
        const int n = lungime(QStringLiteral("CONFIGURARE"), QLatin1String(coloana));
        // With n = 0 the expected text would be empty and the comparison would say nothing about
        // the limit.
        ASSERT_GT(n, 0);
        ASSERT_TRUE(e->isVisible());
        const QString scris = tastaPesteColoana(e, n);
        // The box must keep the beginning of the text: with n = 20, the first 20 of the 23 typed
        // characters.
        EXPECT_EQ(e->text(), scris.left(n));
        // No button is pressed between typing and this read, so the page has to write while the
        // clerk types.
        EXPECT_EQ(testsupport::Randuri(tmp.Db(), QStringLiteral("SELECT %1 FROM CONFIGURARE").arg(QLatin1String(coloana)))
                      .value(0),
                  e->text());
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << spuse();
}

TEST_F(LungimiCampuriConfigurare, TheWebPageStoresEachLinkAsItsBoxShowsIt)
{
    TConfigFrame_Configurar_WEB p;
    p.InitializareFrame();
    p.resize(1000, 700);
    ecran::Activeaza(&p);
    // The click goes 8 pixels from the left edge, where the tick mark sits, because the middle of
    // a wide check box can lie outside the part that reacts.
    ecran::Clic(p.RzCheckBox1, QPoint(8, p.RzCheckBox1->height() / 2));   // the links show once ticked
    ASSERT_TRUE(p.RzCheckBox1->isChecked());
    // The order follows RzEdit[1] to RzEdit[9], not the column names: RzEdit[5] goes with
    // WEB_LINK2 and RzEdit[7] with WEB_LINK1_2. Reordering this list breaks the pairing made
    // through k - 1.
    const char *coloane[] = {"FTP_LOCATIE", "FTP_USER", "FTP_PAROLA", "WEB_LINK1_1", "WEB_LINK2",
                             "WEB_LINK3", "WEB_LINK1_2", "WEB_LINK1_3", "WEB_LINK1_4"};
    int tastate = 0;
    for (int k = 1; k <= 9; ++k) {
        const QString coloana = QLatin1String(coloane[k - 1]);
        SCOPED_TRACE(coloana.toStdString());
        QLineEdit *e = p.RzEdit[k];
        // Goes through all the ancestors, so a box inside nested scroll areas is brought into view
        // in each of them before it is clicked.
        for (QWidget *w = e->parentWidget(); w; w = w->parentWidget())
            if (auto *z = qobject_cast<QScrollArea *>(w))
                z->ensureWidgetVisible(e);
        const int n = lungime(QStringLiteral("CONFIGURARE"), coloana);
        tastaPesteColoana(e, n);
        ++tastate;
        ASSERT_TRUE(e->isVisible());
        // More than n characters were typed, so a size of exactly n shows that the box itself did
        // the cutting.
        EXPECT_EQ(e->text().size(), n);
        EXPECT_EQ(testsupport::Randuri(tmp.Db(), QStringLiteral("SELECT %1 FROM CONFIGURARE").arg(coloana)).value(0),
                  e->text());
    }
    EXPECT_EQ(tastate, 9);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << spuse();
}

TEST_F(LungimiCampuriConfigurare, TheDecisionNumberTakesTheDigitsItsColumnHoldsAndIsStoredAsShown)
{
    TConfigFrame_HCL_AcordareAjutorUrgenta p;
    p.InitializareFrame();
    ecran::Activeaza(&p);
    ecran::Clic(p.KebNumEdit1);
    ecran::Tasta(Qt::Key_A, Qt::ControlModifier);
    // Eleven digits are typed and the first nine stay. 987654321 fits a signed 32-bit integer,
    // whose maximum is 2147483647, while a tenth digit would make 9876543210, which does not.
    ecran::Scrie(QStringLiteral("98765432109"));
    EXPECT_EQ(p.KebNumEdit1->Text(), QStringLiteral("987654321"));
    EXPECT_EQ(numar(QStringLiteral("SELECT HCL_URGENTA_NR FROM CONFIGURARE")), 987654321);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << spuse();
}

TEST_F(LungimiCampuriConfigurare, TheClerkDialogStoresTheFunctionAndNameAsShown)
{
    TConfigFrame_ConfigurareUnitate p;
    p.InitializareFrame();
    // Declared outside the callback because the database is checked after the dialog is done, when
    // its boxes can no longer be read.
    QString functie, nume;
    LaDialog<TAdaugaFunctionar>([&](TAdaugaFunctionar &d) {
        ecran::Activeaza(&d);
        tastaPesteColoana(d.EditFunctie, lungime(QStringLiteral("LISTA_FUNCTIONARI"), QStringLiteral("FUNCTIA")));
        tastaPesteColoana(d.EditFunctionar,
                          lungime(QStringLiteral("LISTA_FUNCTIONARI"), QStringLiteral("NUME_SI_PRENUME")));
        functie = d.EditFunctie->text();
        nume = d.EditFunctionar->text();
        ecran::Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << spuse();
    EXPECT_EQ(functie.size(), lungime(QStringLiteral("LISTA_FUNCTIONARI"), QStringLiteral("FUNCTIA")));
    // Searches by both texts as the boxes showed them, so a value cut differently on its way to
    // the table gives 0. The texts hold just the letters A to J, so they need no escaping inside
    // the quotes.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM LISTA_FUNCTIONARI WHERE FUNCTIA = '%1' AND "
                                   "NUME_SI_PRENUME = '%2'")
                        .arg(functie, nume)),
              1);
}

TEST_F(LungimiCampuriConfigurare, TheUserDialogStoresEveryFieldAsItsBoxShowsIt)
{
    // Pointers to members, because the dialog exists only inside the callback below. The order
    // matters too: position 2 is the user name, later used to find the stored row.
    const std::pair<QLineEdit *TAdaugaUtilizator::*, const char *> campuri[] = {
        {&TAdaugaUtilizator::Nume, "NUME"},
        {&TAdaugaUtilizator::Prenume, "PRENUME"},
        {&TAdaugaUtilizator::Utilizator, "NUME_UTILIZATOR"},
        {&TAdaugaUtilizator::Functie, "FUNCTIE"},
        {&TAdaugaUtilizator::Legitimatie, "LEGITIMATIE"},
    };
    TConfigFrame_Utilizatori p;
    p.InitializareFrame();
    QStringList aratate;
    LaDialog<TAdaugaUtilizator>([&](TAdaugaUtilizator &d) {
        ecran::Activeaza(&d);
        for (const auto &[camp, coloana] : campuri) {
            tastaPesteColoana(d.*camp, lungime(QStringLiteral("UTILIZATORI"), QLatin1String(coloana)));
            aratate << (d.*camp)->text();
        }
        d.Parola->setText(QStringLiteral("secret"));
        d.ParolaRe->setText(QStringLiteral("secret"));
        // Ticks the first right that can be ticked and stops there; entries without the checkable
        // flag are passed over.
        for (int i = 0; i < d.RzDrepturiAcces->count(); ++i)
            if (d.RzDrepturiAcces->item(i)->flags() & Qt::ItemIsUserCheckable) {
                d.RzDrepturiAcces->item(i)->setCheckState(Qt::Checked);
                break;
            }
        ecran::Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << spuse();
    for (size_t i = 0; i < std::size(campuri); ++i) {
        SCOPED_TRACE(campuri[i].second);
        // Looks the row up by the user name the dialog showed. If that name was stored differently
        // no row matches, value(0) is empty and every column fails, not just NUME_UTILIZATOR.
        EXPECT_EQ(testsupport::Randuri(tmp.Db(), QStringLiteral("SELECT %1 FROM UTILIZATORI WHERE NUME_UTILIZATOR = '%2'")
                                                       .arg(QLatin1String(campuri[i].second), aratate.value(2)))
                      .value(0),
                  aratate.value(int(i)));
    }
}

} // namespace lungimiconfig
