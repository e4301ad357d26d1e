#include "BazaGradinita.h"
#include "BazaOrar.h"
#include "PrevizualizariInchise.h"

#include "app/UDM.h"
#include "benefits/documents/ui/TCerere_SuplimentPrescolari.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "tests/coreapp/IntrareFunctionar.h"
#include "tests/platform/report/PdfText.h"
#include "worktime/ui/UCereInfoDosar.h"
#include "worktime/ui/UCompuneOrarZilnic.h"
#include "worktime/ui/UListaTitulariPtStimulentePrescolari.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

using namespace UListaTitulariPtStimulentePrescolari;

namespace {

const QString kFaraAcces = QStringLiteral("Nu aveti acces la aceasta sectiune");
constexpr int kClerk = 4;

// What the administrator does on his workstation while the clerk works.
enum class Schimbare {
    Nimic,
    DoarLista,      // every right but the persons window's (25) taken away
    FaraTitulari,   // only "Adauga / modifica informatii despre titulari" (19)
    FaraIncalzire,  // only "Ajutorul de incalzire" (15), the right of a kindergarten-supplement case file
    ContSters,
};

const char *nume(Schimbare s)
{
    switch (s) {
    case Schimbare::Nimic: return "Nimic";
    case Schimbare::DoarLista: return "DoarLista";
    case Schimbare::FaraTitulari: return "FaraTitulari";
    case Schimbare::FaraIncalzire: return "FaraIncalzire";
    case Schimbare::ContSters: return "ContSters";
    }
    return "";
}

// The clerk logged in through the login window on `Baza`'s workstation A, with the administrator's
// workstation beside hers.
template <class Baza>
class CuFunctionar : public Baza
{
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, setari.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, setari.path());
        Baza::SetUp();
        Admin = std::make_unique<testdate::Statie>(this->tmp, QStringLiteral("admin"));
        this->A->Activeaza();
        LaContInexistent = [this] { ++auzit; };
    }

    void TearDown() override
    {
        LaContInexistent = nullptr;
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        NumeUtilizatorLogat.clear();
        CaleBazaDeDateLocala.clear();
        Admin.reset();
        Baza::TearDown();
    }

    void intra(std::initializer_list<int> sectiuni)
    {
        testcoreapp::IntraCaFunctionar(*this->A, this->tmp.Path(), kClerk, QStringLiteral("CLERK"), sectiuni);
        this->scrie([](db::Query &q) { DrepturiAcces = std::make_unique<TDrepturiAcces>(q); });
        NumeUtilizatorLogat = QStringLiteral("CLERK");
    }

    void schimba(Schimbare s)
    {
        const QString sterge = QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = %1").arg(kClerk);
        switch (s) {
        case Schimbare::Nimic:
            break;
        case Schimbare::DoarLista:
            Admin->Sterge(QStringLiteral("DREPTURI_ACCES"), sterge + QStringLiteral(" AND ID_SECTIUNE <> 25"));
            break;
        case Schimbare::FaraIncalzire:
            Admin->Sterge(QStringLiteral("DREPTURI_ACCES"), sterge + QStringLiteral(" AND ID_SECTIUNE = 15"));
            break;
        case Schimbare::FaraTitulari:
            Admin->Sterge(QStringLiteral("DREPTURI_ACCES"), sterge + QStringLiteral(" AND ID_SECTIUNE = 19"));
            break;
        case Schimbare::ContSters:
            Admin->Sterge(QStringLiteral("DREPTURI_ACCES"), sterge);
            Admin->Sterge(QStringLiteral("UTILIZATORI"),
                          QStringLiteral("DELETE FROM UTILIZATORI WHERE ID_UTILIZATOR = %1").arg(kClerk));
            break;
        }
        this->A->Activeaza();
    }

    QTemporaryDir setari;
    std::unique_ptr<testdate::Statie> Admin;
    int auzit = 0;
};

class StimulenteCuFunctionar : public CuFunctionar<testgradinita::BazaGradinita>
{
protected:
    // The clerk accepts the proposed number, types the application and presses "Tipareste"; `intreTimp`
    // runs while she types. A preview shown instead of the PDF is noted and closed.
    void adaugaCerere(const QString &titular, const std::function<void()> &intreTimp = {})
    {
        formulareAratate = 0;
        QFile::remove(pdf());
        ArataFereastraModala = [&](QDialog &f) {
            if (auto *d = dynamic_cast<TCereInfoDosar *>(&f)) {
                d->BtnOKClick();
                return d->result();
            }
            auto &c = dynamic_cast<TCerere_SuplimentPrescolari &>(f);
            ++formulareAratate;
            if (intreTimp)
                intreTimp();
            c.RzEdit1->setText(QStringLiteral("77"));
            c.RzDateTimeEdit1->setDate(QDate(2023, 4, 5));
            c.DeclaratiaPersoanei->setPlainText(QStringLiteral("Declar"));
            c.RzBitBtn1->click();
            return c.result();
        };
        testdate::PrevizualizariInchise previzualizari;
        TListaTitulariPtStimulentePrescolari w;
        w.CalePdf = previzualizare ? QString() : pdf();
        for (size_t i = 0; i < w.Pozitii.Lista.size(); ++i)
            if (w.VTGetText(int(i), 1) == titular)
                w.SelecteazaRand(int(i));
        w.AdaugaCerereClick();
        previzualizariAratate = previzualizari.Numar();
        titulariRamasi.clear();
        for (size_t i = 0; i < w.Pozitii.Lista.size(); ++i)
            titulariRamasi << w.VTGetText(int(i), 1);
    }

    QString pdf() const { return dir.filePath(QStringLiteral("cerere.pdf")); }

    int64_t dosare() { return numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE")); }
    int64_t cereri() { return numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR")); }

    // What deleting the holder on the other workstation leaves: neither him nor his children.
    void stergeTitularulPeAdmin(int persoana)
    {
        Admin->Sterge(QStringLiteral("COPIII_SOLICITANTULUI"),
                      QStringLiteral("DELETE FROM COPIII_SOLICITANTULUI WHERE ID_PERSOANA = %1").arg(persoana));
        Admin->Sterge(QStringLiteral("PERSOANE"), QStringLiteral("DELETE FROM PERSOANE WHERE ID_PERSOANA = %1").arg(persoana));
        A->Activeaza();
    }

    int formulareAratate = 0;
    QStringList titulariRamasi;
    bool previzualizare = false;   // the request previewed, as for the clerk, rather than written to pdf()
    int previzualizariAratate = 0;
    QTemporaryDir dir;
};

class StimulenteDrepturi : public StimulenteCuFunctionar, public ::testing::WithParamInterface<Schimbare>
{
};

} // namespace

// The rights change while the application is typed: the save asks them in its own transaction, and only a
// saved request is printed.
TEST_P(StimulenteDrepturi, TheNewCaseFileAsksTheHoldersRightAndItsKindsAtTheSave)
{
    const Schimbare s = GetParam();
    intra({15, 19, 24, 25});
    adaugaCerere(QStringLiteral("ENE Maria"), [&] { schimba(s); });
    EXPECT_EQ(formulareAratate, 1);
    const QStringList texte = mesaje.Inregistrator.Texte();
    if (s == Schimbare::Nimic) {
        EXPECT_TRUE(texte.isEmpty()) << texte.join("|").toStdString();
        EXPECT_EQ(dosare(), 1);
        EXPECT_EQ(cereri(), 1);
        ASSERT_TRUE(QFile::exists(pdf()));
        EXPECT_TRUE(PdfPages(pdf()).join('\n').contains("CERERE - DECLARATIE PE PROPRIA RASPUNDERE"));
        return;
    }
    EXPECT_EQ(dosare(), 0);
    EXPECT_EQ(cereri(), 0);
    EXPECT_FALSE(QFile::exists(pdf())) << "a request printed for a case file that does not exist";
    EXPECT_EQ(previzualizariAratate, 0);
    // the refusal says once that nothing was saved
    const QString refuz = s == Schimbare::ContSters ? MesajContInexistent() : MesajFaraAccesLaSalvare();
    EXPECT_EQ(texte, QStringList{refuz});
    EXPECT_EQ(auzit, s == Schimbare::ContSters ? 1 : 0);
}

// As the clerk sees it, with the preview rather than a file: saved, the request is previewed; refused at its
// save, no preview opens.
TEST_F(StimulenteCuFunctionar, ARequestRefusedAtItsSaveShowsNoPreview)
{
    previzualizare = true;
    intra({15, 19, 24, 25});
    adaugaCerere(QStringLiteral("POPESCU Ion"));
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_EQ(dosare(), 1);
    EXPECT_EQ(previzualizariAratate, 1);

    adaugaCerere(QStringLiteral("ENE Maria"), [&] { schimba(Schimbare::FaraTitulari); });
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{MesajFaraAccesLaSalvare()});
    EXPECT_EQ(dosare(), 1);
    EXPECT_EQ(previzualizariAratate, 0);
}

INSTANTIATE_TEST_SUITE_P(Schimbari, StimulenteDrepturi,
                         ::testing::Values(Schimbare::Nimic, Schimbare::DoarLista, Schimbare::FaraTitulari,
                                           Schimbare::FaraIncalzire, Schimbare::ContSters),
                         [](const auto &i) { return std::string(nume(i.param)); });

// On one workstation an account that may only see the persons window is refused before anything is typed.
TEST_F(StimulenteCuFunctionar, AnAccountWithOnlyThePersonsWindowFilesNoCaseFile)
{
    intra({25});
    adaugaCerere(QStringLiteral("ENE Maria"));
    EXPECT_EQ(formulareAratate, 0);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{kFaraAcces});
    EXPECT_EQ(dosare(), 0);
    EXPECT_EQ(cereri(), 0);
}

// The holder deleted on the other workstation, before the click or while the application is typed: told
// once in Romanian, nothing written, the holder gone from the list so that no retry is offered.
TEST_F(StimulenteCuFunctionar, AHolderDeletedElsewhereIsToldOnceAndLeavesTheList)
{
    for (bool inTimpulCererii : {true, false}) {
        SCOPED_TRACE(inTimpulCererii ? "while typing" : "before the click");
        const int titular = inTimpulCererii ? ene : popescu;
        const QString numeTitular = inTimpulCererii ? QStringLiteral("ENE Maria") : QStringLiteral("POPESCU Ion");
        mesaje.Inregistrator.Goleste();
        if (inTimpulCererii) {
            adaugaCerere(numeTitular, [&] { stergeTitularulPeAdmin(titular); });
            EXPECT_EQ(formulareAratate, 1);
        } else {
            // the list was read before the holder went
            ArataFereastraModala = [](QDialog &) { ADD_FAILURE() << "a form shown"; return int(QDialog::Rejected); };
            TListaTitulariPtStimulentePrescolari w;
            stergeTitularulPeAdmin(titular);
            for (size_t i = 0; i < w.Pozitii.Lista.size(); ++i)
                if (w.VTGetText(int(i), 1) == numeTitular)
                    w.SelecteazaRand(int(i));
            w.AdaugaCerereClick();
            titulariRamasi.clear();
            for (size_t i = 0; i < w.Pozitii.Lista.size(); ++i)
                titulariRamasi << w.VTGetText(int(i), 1);
        }
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{MesajPersoanaStearsa()});
        EXPECT_FALSE(QFile::exists(pdf())) << "nothing printed";
        EXPECT_EQ(dosare(), 0);
        EXPECT_EQ(cereri(), 0);
        EXPECT_FALSE(titulariRamasi.contains(numeTitular));
    }
}

namespace {

class OrarCuFunctionar : public CuFunctionar<testorar::BazaOrar>, public ::testing::WithParamInterface<Schimbare>
{
protected:
    // A day composed from a template of one position, ready to save.
    void compune(TForm_CompuneOrarZilnic &w)
    {
        oreLuna(pop, LunaCurenta(), 10, 0);
        const int m = macrou("Luni");
        pozitieMacrou(m, popTitular, testorar::Ora(8), testorar::Ora(10));
        w.SeteazaData(QDate(2024, 5, 6));
        w.PopupMacrouriPopup();
        ASSERT_EQ(w.PopupMacrouri->actions().size(), 1);
        w.PopupMacrouri->actions()[0]->trigger();
        ASSERT_EQ(w.LiniiAfisate().size(), 1u);
    }

    int64_t zile() { return numar(QStringLiteral("SELECT COUNT(*) FROM ORAR_ZILNIC")); }
    int64_t pozitii() { return numar(QStringLiteral("SELECT COUNT(*) FROM ORAR_ZILNIC_POZITII")); }
};

} // namespace

// The day schedule asks the right to the hours of work at its save.
TEST_P(OrarCuFunctionar, TheDayScheduleAsksTheHoursRightAtItsSave)
{
    const Schimbare s = GetParam();
    intra({24, 25});
    TForm_CompuneOrarZilnic w;
    compune(w);
    schimba(s);
    const bool salvat = w.BtnSalveazaClick();
    const QStringList texte = mesaje.Inregistrator.Texte();
    if (s == Schimbare::Nimic) {
        EXPECT_TRUE(salvat);
        EXPECT_EQ(texte, QStringList{"Orarul a fost salvat cu succes in baza de date!"});
        EXPECT_EQ(zile(), 1);
        EXPECT_EQ(pozitii(), 1);
        return;
    }
    EXPECT_FALSE(salvat);
    EXPECT_EQ(texte, QStringList{s == Schimbare::ContSters ? MesajContInexistent() : MesajFaraAccesLaSalvare()});
    EXPECT_EQ(zile(), 0);
    EXPECT_EQ(pozitii(), 0);
    ASSERT_EQ(w.LiniiAfisate().size(), 1u) << "the composition is kept";
    EXPECT_EQ(w.LiniiAfisate()[0]->Stare, TStareLinie::slNou);
}

INSTANTIATE_TEST_SUITE_P(Schimbari, OrarCuFunctionar,
                         ::testing::Values(Schimbare::Nimic, Schimbare::DoarLista, Schimbare::ContSters),
                         [](const auto &i) { return std::string(nume(i.param)); });
