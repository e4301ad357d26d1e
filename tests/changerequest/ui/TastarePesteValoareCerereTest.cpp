// A clerk clicks into an amount of the change request that holds a value and types over it: what she typed is
// what is stored, wherever the click fell; in the window's pages and in its new case-file dialog.
#include "FixturaFereastraCerere.h"

#include "benefits/changerequest/ui/TAdaugaDosarNouLaCerereSuplimentara.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

using namespace testcerere;

namespace tastarecerere {

// Both tests hand this size to latimi::PeEcranul and end at once, without a failure, when it
// returns false.
const QSize Laptop(1366, 768);

using ecran::InVedere;

// The points lie 4 pixels inside the left or right edge at half height: in a field 200 wide and 24
// high, (4, 12) and (196, 12). The size is read at the call, so the widget must already have its
// final layout.
QPoint Stanga(QWidget *w) { return QPoint(4, w->height() / 2); }
QPoint Dreapta(QWidget *w) { return QPoint(w->width() - 4, w->height() / 2); }

class TastarePesteValoareCerere : public FixturaFereastraCerere
{
};

TEST_F(TastarePesteValoareCerere, AnIncomeClickedAnywhereAndTypedOverIsStoredAsTyped)
{
    if (!latimi::PeEcranul(Laptop))
        return;
    // titular stays 0 until the loop below fills it in; scris is compared with the field's text,
    // stocat with the database column.
    struct Caz
    {
        const char *nume;
        bool dreapta;
        QString scris;
        int64_t stocat;
        int titular = 0;
    } cazuri[] = {{"Stanga", false, "800", 800}, {"Dreapta", true, "250", 250}};
    // every holder before the first window: the cache is made then
    for (Caz &caz : cazuri)
        caz.titular = titularCuDosar(QLatin1String(caz.nume));
    for (const Caz &caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const int t = caz.titular;
        deschide(t);
        c<QCheckBox>("H5_1")->setChecked(true);
        TKebNumEdit *valoare = numar("H5_1_valoare");
        // The old value is longer than either typed one and has decimals, so any digit left over
        // from it would show up in the text compared below.
        valoare->SetText(QStringLiteral("1234,56"));
        InVedere(valoare);
        ecran::Clic(valoare, caz.dreapta ? Dreapta(valoare) : Stanga(valoare));
        ecran::Scrie(caz.scris);
        EXPECT_EQ(valoare->Text(), caz.scris);

        w->KebNumEdit1->SetText(QStringLiteral("12"));
        w->RzDateTimeEdit1->setDate(QDate(2024, 5, 6));
        ecran::Clic(w->RzBitBtn5);
        // When the save is refused, the messages recorded so far are printed with the failure and
        // give the reason.
        EXPECT_EQ(w->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
        EXPECT_EQ(A->Int64(QStringLiteral("SELECT H5_1_VALOARE FROM PERSOANE_H5 WHERE ID_PERSOANA = %1").arg(t)),
                  caz.stocat);
    }
}

TEST_F(TastarePesteValoareCerere, TheOfferedCaseFileNumberTypedOverIsTheNumberStored)
{
    if (!latimi::PeEcranul(Laptop))
        return;
    // Another holder already has a case file before any window opens. The dialog is later expected
    // to offer some number, but the test does not pin which one.
    dosar(titular(QStringLiteral("Alt")), 4, 49);
    struct Caz
    {
        const char *nume;
        bool dreapta;
        int scris;
        int titular = 0;
    } cazuri[] = {{"Stanga", false, 77}, {"Dreapta", true, 88}};
    for (Caz &caz : cazuri)
        caz.titular = titularCuDosar(QLatin1String(caz.nume));
    for (const Caz &caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const int t = caz.titular;
        deschide(t);
        latimi::Afiseaza(*w);
        // The answer must be registered before RzBitBtn7Click below, because the dialog opens
        // inside that call. The cast is to a reference, so a dialog of another type throws instead
        // of being filled in.
        raspunde([&](QDialog &d) {
            auto &n = dynamic_cast<TAdaugaDosarNouLaCerereSuplimentara &>(d);
            n.RzComboBox1->setCurrentIndex(n.RzComboBox1->findText(QStringLiteral("ASF")));
            // Laid out before the clicks, since Dreapta depends on the field's width.
            latimi::Afiseaza(n);
            EXPECT_NE(n.NumarDosar->Text(), QString()) << "a number is offered";
            ecran::Clic(n.NumarDosar, caz.dreapta ? Dreapta(n.NumarDosar) : Stanga(n.NumarDosar));
            ecran::Scrie(QString::number(caz.scris));
            EXPECT_EQ(n.NumarDosar->Text(), QString::number(caz.scris));
            ecran::Clic(n.RzBitBtn1);
            return n.result();
        });
        w->RzBitBtn7Click();
        // An assertion that ends the test, because the next line reads element 0.
        ASSERT_EQ(w->Obiect->ListaDosareNoi->Count(), 1);
        EXPECT_EQ((*w->Obiect->ListaDosareNoi)[0]->nr_dosar, caz.scris);

        w->KebNumEdit1->SetText(QStringLiteral("12"));
        w->RzDateTimeEdit1->setDate(QDate(2024, 5, 6));
        ecran::Clic(w->RzBitBtn5);
        EXPECT_EQ(w->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
        // Filtering on the holder keeps the case file made for "Alt" out of the result.
        EXPECT_EQ(
            A->Int64(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE ID_PERSOANA = %1 AND TIP_DOSAR = 4").arg(t)),
            caz.scris);
    }
}

} // namespace tastarecerere
