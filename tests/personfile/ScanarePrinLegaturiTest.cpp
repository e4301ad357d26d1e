// Scanning from a benefit page as the program wires it: the page, the case model's scan and the
// scan dialog meet only through LeagaModulele.
#include "tests/casemodel/FixturaModel.h"

#include "benefits/pages/ui/PaginaBeneficiu.h"
#include "casemodel/ui/TAdaugaDocumentScanat.h"
#include "app/Legaturi.h"
#include "app/UListaPersoane.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "personfile/TipuriFise.h"
#include "personfile/ui/TFisaPersonala.h"
#include "personfile/ui/TFrameDateFolder.h"
#include "personfile/ui/TPaginaDosar.h"
#include "platform/ui/FerestreModale.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

namespace {

using namespace testmodel;

// Follows a scan from a benefit page's popup menu to the scan dialog and back, over the links
// LeagaModulele installs in SetUp. Those links are global, so TearDown clears or restores them
// before the base fixture ends. The first test puts its own function in ArataFereastraModala,
// which plays the clerk inside the dialog without a modal loop. The second removes the file
// chooser and expects an EroareAplicatie.
class ScanarePrinLegaturi : public FixturaModel
{
protected:
    void SetUp() override
    {
        FixturaModel::SetUp();
        IdUtilizatorLogat = -1;
        LeagaModulele();
    }
    void TearDown() override
    {
        // Page factories are registered by number and outlive the fixture, so each of these
        // numbers is set back to nullptr.
        for (int k : {1, 2, 3, 4, 5, 6, 7, 100, 200})
            FabricaPaginiDosar::Inregistreaza(k, nullptr);
        UAsistentaInput::TDocumentScanat::InstaleazaAlegereFisier({});
        FerestrePersoane = {};
        // The functions installed by the tests capture locals by reference; one left here would
        // refer to destroyed variables at the next modal window.
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        FixturaModel::TearDown();
    }

    // The VMG page of a stored person whose case file holds one application.
    PaginaBeneficiu *paginaVmg(TFisaPersonala &f)
    {
        // Takes the first page of the first case file, so the person must be stored with one. The
        // cast gives nullptr for another page type; the caller asserts on it, as ASSERT_NE cannot
        // be used in a function that returns a value.
        auto *p = dynamic_cast<PaginaBeneficiu *>(f.ListaDosare.GetItem(0)->Frame->ListaFise.GetItem(0)->FRM);
        EXPECT_NE(p, nullptr);
        return p;
    }

    // Chooses the row by caption on the application node, as the popup menu does.
    static bool alege(PaginaBeneficiu &p, const QString &optiune)
    {
        // The loop does not stop at a match, so with several application nodes the last one would
        // stay selected.
        for (size_t i = 0; i < p.Noduri().size(); ++i)
            if (p.Noduri()[i].Tip == paginibeneficii::TipNod::Cerere)
                p.Selecteaza(int(i));
        // The menu is never popped up, so the signal is emitted by hand to run what prepares its
        // rows.
        emit p.Meniu->aboutToShow();
        for (QAction *a : p.Meniu->actions())
            if (a->text() == optiune) {
                // Returns straight after the trigger, so the loop never goes on over actions that
                // the command may have changed.
                a->trigger();
                return true;
            }
        return false;
    }

    // Reads the captions for the node currently selected, so a call after alege() shows the menu
    // as that command left it.
    static QStringList captiuni(PaginaBeneficiu &p)
    {
        emit p.Meniu->aboutToShow();
        QStringList t;
        for (QAction *a : p.Meniu->actions())
            t << a->text();
        return t;
    }

    QTemporaryDir dir;
    MesajeInregistrate mesaje;
};

TEST_F(ScanarePrinLegaturi, ScanningOnABenefitPageOpensTheScanDialogAndKeepsItsFile)
{
    auto m = persoanaNoua(QStringLiteral("Pop"));
    adaugaCerere(*dosarNou(*m, 1), QStringLiteral("C1"), testmodel::Zi(2024, 1, 5));
    const int id = salveaza(*m);

    const QString jpg = dir.filePath(QStringLiteral("scan.jpg"));
    QImage img(20, 30, QImage::Format_RGB32);
    img.fill(Qt::gray);
    ASSERT_TRUE(img.save(jpg, "JPG"));

    QStringList deschise, titluri;
    // Logs each window's class and rejects anything but the scan dialog, so an unexpected window
    // shows up in the list instead of blocking the test.
    ArataFereastraModala = [&](QDialog &d) {
        deschise << QString::fromLatin1(d.metaObject()->className());
        auto *s = dynamic_cast<TAdaugaDocumentScanat *>(&d);
        if (!s)
            return int(QDialog::Rejected);
        titluri << s->windowTitle();
        s->BtnOKClick();   // an empty path is refused and the dialog stays
        s->Edit1->setText(jpg);
        s->BtnOKClick();
        return s->result();
    };
    TFisaPersonala f;
    f.InitializareForm(id);
    PaginaBeneficiu *p = paginaVmg(f);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(alege(*p, QStringLiteral("Scaneza cerere")));

    EXPECT_EQ(deschise, QStringList{QStringLiteral("TAdaugaDocumentScanat")});
    ASSERT_EQ(titluri.size(), 1);
    EXPECT_TRUE(titluri[0].startsWith(QStringLiteral("Scaneaza cerere C1, din "))) << titluri[0].toStdString();
    // One message from two clicks: the empty path is refused, and the second click, with the file
    // set, adds none.
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{QStringLiteral("Nu ati specificat locatia din care se preia documentul!")});
    const QStringList dupa = captiuni(*p);
    EXPECT_TRUE(dupa.contains(QStringLiteral("Rescaneaza cererea")));
    EXPECT_FALSE(dupa.contains(QStringLiteral("Scaneza cerere")));

    // a cancelled rescan keeps the scan taken
    ArataFereastraModala = [&](QDialog &d) {
        deschise << QString::fromLatin1(d.metaObject()->className());
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(alege(*p, QStringLiteral("Rescaneaza cererea")));
    // The list still holds the first scan's entry, so the rescan makes two.
    EXPECT_EQ(deschise.size(), 2);
    EXPECT_EQ(deschise.value(1), QStringLiteral("TAdaugaDocumentScanat"));
    EXPECT_TRUE(captiuni(*p).contains(QStringLiteral("Rescaneaza cererea")));
    EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 1) << "no error reached the clerk";
}

TEST_F(ScanarePrinLegaturi, WithoutTheDialogTheClerkGetsAnApplicationError)
{
    // SetUp has already linked the modules, so the chooser must be emptied here, after it.
    UAsistentaInput::TDocumentScanat::InstaleazaAlegereFisier({});
    UAsistentaInput::TDocumentScanat s(UAsistentaInput::tdocCerere, QStringLiteral("C1"));
    // Caught by hand rather than with EXPECT_THROW, so that the message text can be compared too.
    try {
        s.ScaneazaDocument();
        FAIL() << "no error";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Fereastra de scanare nu este instalata"));
    }
    // The failed scan must not leave the object believing it holds a document.
    EXPECT_FALSE(s.AmDocumentScanat(-1));
}

} // namespace
