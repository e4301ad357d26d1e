// The right to add and change holders on the roads outside the persons window's own buttons: the change
// request and the person file opened from the decisions, for clerks logged in through the login window,
// with the program's own windows wired in.
#include "app/Legaturi.h"
#include "app/PasiIncarcare.h"
#include "app/UDM.h"
#include "app/UListaPersoane.h"
#include "app/USplashScreen.h"
#include "tests/coreapp/IntrareFunctionar.h"
#include "benefits/changerequest/ui/TCerereDeModificareACereriiInitiale.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/UParole.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "decisions/ui/TDispozitiaPrimarului.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/ui/TFisaPersonala.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"
#include "tests/decisions/BazaDecizii.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

using namespace testdecizii;

// Expected both when an entry refuses to open a window and when the person file's OK is refused;
// the change request's save is checked against MesajFaraAccesLaSalvare() instead.
const QString FaraAcces = QStringLiteral("Nu aveti acces la aceasta sectiune");

// Section 19 is what separates the clerks. Each test first logs in one without it, for whom every
// attempt must leave the stored name at Pop, then one with it, whose rename to Schimbat must reach
// the table.
class ModificareTitulari : public BazaDecizii
{
protected:
    void SetUp() override
    {
        BazaDecizii::SetUp();
        // The path is set per format, so both are redirected; the login's settings then stay in
        // the temporary folder and out of the user's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, setari.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, setari.path());
        // The setup stores a holder itself, so it runs as the service account and not as a clerk
        // whose rights would be checked.
        IdUtilizatorLogat = -1;
        TCONFIGURARE &c = Cache->Configurari->CONFIGURARE;
        c.AN_CURENT = 2024;
        scrie([&](db::Query &q) { c.FaUpdate(q); });
        // a new case file with its application: listed by the decisions as not yet complete
        titularul = titular(QStringLiteral("Pop"));
        cerere(dosar(titularul, 1, "A", 2));
        scrie([](db::Query &) { CompuneInformatiilePersoanelor(); });
        // Fills the hooks the tests go through, such as FerestrePersoane; TearDown empties them
        // again.
        LeagaModulele();
    }
    void TearDown() override
    {
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        NumeUtilizatorLogat.clear();
        CaleBazaDeDateLocala.clear();
        FerestrePersoane = {};
        DeschideFisaPersonalaDinDispozitii = nullptr;
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        BazaDecizii::TearDown();
    }

    // A holder as the person file stores one, every section row included.
    int titular(const QString &nume)
    {
        UAsistentaInput::TPersoana_InFisaPersonala m;
        m.InitializeazaPozitieGoala();
        m.Persoana->NUME = nume;
        m.Persoana->PRENUME = QStringLiteral("Ion");
        auto t = std::make_unique<UAsistentaInput::TLinieComponentaFamilie>();
        t->COMPONENTA_PERSOANE->TIP_PERSOANA = QStringLiteral("TITULAR");
        // The list takes ownership of the line. This family entry of type TITULAR is what marks
        // the person as a holder.
        m.InfoPersoana->ComponentaFamilie.Add(std::move(t), nullptr, nullptr, true, false, nullptr);
        int id = -1;
        scrie([&](db::Query &q) { id = m.Salveaza(q); });
        return id;
    }

    // Logs a clerk in, loads the rights, then empties the recorded messages and window names, so
    // each later check counts only what that clerk did.
    void intraCa(int id, const QString &nume, std::initializer_list<int> sectiuni)
    {
        testcoreapp::IntraCaFunctionar(*A, tmp.Path(), id, nume, sectiuni);
        // A fatal assertion leaves only the helper it is in; without this check, rights would be
        // loaded for a clerk who never got in.
        if (::testing::Test::HasFatalFailure())
            return;
        scrie([](db::Query &q) { DrepturiAcces = std::make_unique<TDrepturiAcces>(q); });
        mesaje.Inregistrator.Goleste();
        deschise.clear();
    }

    // Reads the table rather than the cache, so it tells what was really written.
    QString numeStocat()
    {
        A->Activeaza();
        QString nume;
        scrie([&](db::Query &q) {
            q.SetSQL(QStringLiteral("SELECT NUME FROM PERSOANE WHERE ID_PERSOANA = %1").arg(titularul));
            q.Open();
            nume = q.Fields(0).AsString();
            q.Close();
        });
        return nume;
    }
    int64_t cereri() { return A->Int64(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR")); }

    QTemporaryDir setari;
    MesajeInregistrate mesaje;
    // Object names of the windows handed to the modal hook; an empty list means the entry refused
    // before opening anything.
    QStringList deschise;
    int titularul = -1;
};

} // namespace

TEST_F(ModificareTitulari, TheChangeRequestRenamesAHolderOnlyWithTheRightToChangeHolders)
{
    // the clerk renames the holder and presses "Salveaza"
    ArataFereastraModala = [this](QDialog &d) {
        // Noted before anything else, so a window counts as opened even when its save is refused.
        deschise << d.objectName();
        auto &w = dynamic_cast<TCerereDeModificareACereriiInitiale &>(d);
        w.C<QLineEdit>(QStringLiteral("A1Nume"))->setText(QStringLiteral("Schimbat"));
        w.RzBitBtn5->click();
        return w.result();
    };
    // Taken before any clerk acts; a refused save must not leave a new application behind either.
    const int64_t cereriInainte = cereri();

    intraCa(4, "CLERK21", {25});
    {
        TListaPersoane w;
        ASSERT_TRUE(w.SelecteazaPersoana(titularul));
        EXPECT_FALSE(w.CerereDeModificare1->isEnabled());
        // Called directly because triggering a disabled action does nothing, and the handler's own
        // refusal has to be tested too.
        w.CerereDeModificare();
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{FaraAcces});
        EXPECT_TRUE(deschise.isEmpty()) << deschise.join(", ").toStdString();
    }
    // the window reached past its entry: its save refuses, nothing written
    mesaje.Inregistrator.Goleste();
    EXPECT_FALSE(FerestrePersoane.CerereDeModificare(nullptr, titularul));
    EXPECT_EQ(deschise.size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{MesajFaraAccesLaSalvare()}) << "a refused save says so";
    EXPECT_EQ(numeStocat(), QStringLiteral("Pop"));
    EXPECT_EQ(cereri(), cereriInainte);
    TListaPERSOANE::PtrRand p;
    // The cached record must keep the old name as well, otherwise other windows would show a
    // change that was never stored.
    ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(titularul, p));
    EXPECT_EQ(p->NUME, QStringLiteral("Pop"));

    intraCa(5, "CLERK22", {25, 19});
    TListaPersoane w;
    ASSERT_TRUE(w.SelecteazaPersoana(titularul));
    EXPECT_TRUE(w.CerereDeModificare1->isEnabled());
    // trigger works only on an enabled action, so this passes through the menu entry as a clerk
    // would. The count is 1 again because intraCa emptied the list.
    w.CerereDeModificare1->trigger();
    EXPECT_EQ(deschise.size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_EQ(numeStocat(), QStringLiteral("Schimbat"));
}

TEST_F(ModificareTitulari, ThePersonFileFromTheDecisionsSavesOnlyWithTheRightToChangeHolders)
{
    // the clerk renames the holder and presses "OK"
    ArataFereastraModala = [this](QDialog &d) {
        deschise << d.objectName();
        auto &f = dynamic_cast<TFisaPersonala &>(d);
        f.FrmDatePersonale_Mare->Edit("A1Nume")->setText(QStringLiteral("Schimbat"));
        f.RzBitBtn1->click();
        return f.result();
    };
    // Emits the view's own signal, so the window reacts as to a real double click. The single row
    // expected is the incomplete file made in SetUp, so row 0 is the holder's.
    const auto dubluClic = [](TDispozitiaPrimarului &b) {
        auto *vedere = b.findChild<QTreeView *>(QStringLiteral("VT_NoiNefinalizate"));
        ASSERT_NE(vedere, nullptr);
        ASSERT_EQ(vedere->model()->rowCount(), 1);
        emit vedere->doubleClicked(vedere->model()->index(0, 0));
    };
    const auto banc = [](TDispozitiaPrimarului &b) {
        // Replaces the general recalculation with one that only fills the set, and is assigned
        // before InitializareForm so that the form finds it in place.
        b.RecalculGeneral = [](TDateTime, UProceduriCalcul::TListaDosareLoco &set, db::Query *, db::Query *) {
            set.Populeaza();
        };
        b.InitializareForm(3, QString(), nullptr, nullptr, nullptr);
    };

    intraCa(4, "CLERK23", {9});
    {
        TDispozitiaPrimarului b;
        banc(b);
        dubluClic(b);
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{FaraAcces});
        EXPECT_TRUE(deschise.isEmpty()) << deschise.join(", ").toStdString();
        EXPECT_EQ(numeStocat(), QStringLiteral("Pop"));
    }
    // a person file opened past its opener shows, but cannot save
    {
        mesaje.Inregistrator.Goleste();
        TFisaPersonala f;
        f.InitializareForm(titularul);
        EXPECT_FALSE(f.RzBitBtn1->isEnabled());
        f.FrmDatePersonale_Mare->Edit("A1Nume")->setText(QStringLiteral("Schimbat"));
        // click() is ignored on a disabled button, so the handler is called directly to show that
        // it refuses by itself.
        f.RzBitBtn1Click();
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{FaraAcces});
        EXPECT_NE(f.result(), QDialog::Accepted);
        // nor can its model, whoever calls it
        EXPECT_THROW(scrie([&](db::Query &q) { f.PersoanaLoco->Salveaza(q); }), EroareAplicatie);
        EXPECT_EQ(numeStocat(), QStringLiteral("Pop"));
    }

    intraCa(5, "CLERK24", {9, 19});
    TDispozitiaPrimarului b;
    banc(b);
    dubluClic(b);
    // One name exactly: the double click opened the person file once and no other window.
    EXPECT_EQ(deschise, QStringList{"FisaPersonala"});
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_EQ(numeStocat(), QStringLiteral("Schimbat"));
}
