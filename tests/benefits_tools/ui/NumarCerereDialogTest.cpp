// The application's number in "Modificare cerere": a registry number as written, kept unless changed, and
// never given to two documents.
#include "BazaInstrumente.h"

#include "benefits/tools/UListaCompletaCereri.h"
#include "benefits/tools/ui/TListaCompletaCereri.h"
#include "benefits/tools/ui/TModificareCerereMasiva.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/UKebEditors.h"

#include <QTest>

namespace testinstrumente {
namespace {

class NumarCerereDialog : public Instrumente
{
protected:
    void TearDown() override
    {
        // The hook set by modifica refers to that call's local variables, so plain exec() takes
        // its place before the next test can open a dialog.
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        Instrumente::TearDown();
    }

    // "Modifica" on the application `idCerere`, the dialog handed to `f`; its result.
    int modifica(TListaSpecialaCereri &w, int idCerere, std::function<void(TModificareCerereMasiva &)> f)
    {
        // The result tells three cases apart: -2 means the dialog was never opened, -1 that it was
        // still open when `f` ended, and any other value is the one its buttons set.
        int rezultat = -2;
        ArataFereastraModala = [&](QDialog &d) {
            auto &m = dynamic_cast<TModificareCerereMasiva &>(d);
            m.setResult(-1);
            f(m);
            return rezultat = m.result();
        };
        for (int i = 0; i < int(w.Noduri().size()); ++i)
            if (w.Noduri()[i].Cerere && w.Noduri()[i].Cerere->ID_CERERE == idCerere)
                w.Selecteaza(i);
        w.RzBitBtn1Click();
        return rezultat;
    }

    static void tasteaza(TKebNumEdit *e, const QString &text)
    {
        // The box is emptied directly, but the text goes in as key presses, so what the box
        // accepts while typing is tested as well.
        e->SetText(QString());
        QTest::keyClicks(e, text);
    }

    QString stocata(int idCerere)
    {
        // value(0) gives an empty string when the application has no row, so a missing one fails
        // the comparison instead of stopping the test.
        return testsupport::Randuri(A->DM->DB, QStringLiteral("SELECT c.NR_CERERE, d.NR_DOSAR FROM CERERI_DOSAR c "
                                                              "JOIN DOSARE d ON d.ID_DOSAR = c.ID_DOSAR WHERE "
                                                              "c.ID_CERERE = %1")
                                                   .arg(idCerere))
            .value(0);
    }

    MesajeInregistrate mesaje;
};

TEST_F(NumarCerereDialog, TheBoxTakesWhatTheColumnStores)
{
    TModificareCerereMasiva m;
    tasteaza(m.KebNumEdit1, QStringLiteral("4577/2020"));
    EXPECT_EQ(m.KebNumEdit1->Text(), QStringLiteral("4577/2020"));
    // Thirty digits are typed and the first 24 stay; the box ignores the rest.
    tasteaza(m.KebNumEdit1, QString(30, QLatin1Char('7')));
    EXPECT_EQ(m.KebNumEdit1->Text(), QString(24, QLatin1Char('7')));
}

// A stored number left as it is saves whatever it looks like; one changed to another document's number is told
// and the dialog keeps the typing.
TEST_F(NumarCerereDialog, AStoredNumberIsKeptAndAnotherDocumentsNumberRefused)
{
    const int registru = cerere(dosar(1, tdVMG, 5), QStringLiteral("4576/2020"));
    const int vechi = cerere(dosar(2, tdVMG, 6), QStringLiteral("A7"));
    cerere(dosar(3, tdVMG, 7), QStringLiteral("777"));
    TListaSpecialaCereri w;
    w.FormCreate();
    for (const int c : {registru, vechi}) {
        SCOPED_TRACE(c);
        // The row reads number, blank, case file, so the part before the first blank is the
        // number: "4576/2020 5" gives "4576/2020".
        const QString inainte = stocata(c).section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(modifica(w, c, [c](TModificareCerereMasiva &m) {
                      // Only the case file's number changes, to 40 plus the ID, which gives each
                      // application a different one. The untouched "A7" must pass although it is
                      // no plain number.
                      m.KebNumEdit2->SetFaraZecimale(40 + c);
                      m.RzBitBtn1Click();
                  }),
                  QDialog::Accepted);
        EXPECT_EQ(stocata(c), inainte + QStringLiteral(" %1").arg(40 + c));
    }
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList());

    QString ramas;
    EXPECT_EQ(modifica(w, registru, [&](TModificareCerereMasiva &m) {
                  tasteaza(m.KebNumEdit1, QStringLiteral("777"));
                  m.RzBitBtn1Click();
                  ramas = m.KebNumEdit1->Text();
              }),
              -1);
    EXPECT_EQ(ramas, QStringLiteral("777"));
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{UListaSpecialaCereri::MesajNumarCerereLuat("777")});
    // The case file's number is still the one saved in the loop, so the refused press wrote
    // neither field.
    EXPECT_EQ(stocata(registru), QStringLiteral("4576/2020 %1").arg(40 + registru));
}

} // namespace
} // namespace testinstrumente
