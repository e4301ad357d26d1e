#include "BazaInchidere.h"

#include "core/util/EroareAplicatie.h"
#include "datamodel/RevendicareLucrare.h"
#include "decisions/SalvareDispozitii.h"
#include "decisions/VerificareDeciziiConcurente.h"
#include "decisions/ui/TDispozitiaPrimarului.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "platform/db/CallBound.h"
#include "platform/db/DataModule.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace testdecizii {
namespace {

// Two workstations on one database: A and B, each with its own attachment, deciding the same town.
class DeciziiDouaStatii : public BazaInchidere
{
protected:
    void SetUp() override
    {
        BazaInchidere::SetUp();
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("bogdan"));
        A->Activeaza();
        documente({"ANEXA_5"});
        lunaInchisa(202402);
        treiAcordariDouaSuspendari();
    }
    void TearDown() override
    {
        A->Activeaza();
        B.reset();
        BazaInchidere::TearDown();
    }

    // The decisions window's "Generare dispozitii" dialog of `L`, opened now: its first number is taken here.
    std::unique_ptr<TDispozitiaPrimarului_Documente> dialog(TListaDosare &L, const QString &dosarPdf)
    {
        auto f = std::make_unique<TDispozitiaPrimarului_Documente>();
        f->AlegeDosarul = [](QWidget *, const QString &) { return QString(); };
        f->SeteazaDataDocumente(Zi(2024, 3, 31));
        f->InitializareForm(nullptr, nullptr, nullptr, &L);
        f->LocatiePDF->setText(dosarPdf);
        return f;
    }

    // "Genereaza" on workstation `s`; the refusal's text, empty when it saved.
    static QString genereaza(testdate::Statie &s, TDispozitiaPrimarului_Documente &f)
    {
        s.Activeaza();
        try {
            f.RzBitBtn1Click();
        } catch (const EroareAplicatie &e) {
            return e.Message();
        }
        return QString();
    }

    void inchideMartie(UInchidereLuna::TRulareInchidere &r, QStringList &j, TListaDosare &lista)
    {
        pregatesteRulare(r, 3, j, lista);
        A->Activeaza();
        ASSERT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::Reusita) << j.join('\n').toStdString();
    }

    // One decision per case file and no number twice, whatever the workstations did.
    void oDecizieDeDosar(int64_t cate)
    {
        EXPECT_EQ(decizii(), cate);
        EXPECT_EQ(numar("SELECT COUNT(*) FROM (SELECT ID_DOSAR FROM DISPOZITIA_PRIMARULUI WHERE STARE <> 'ASTEPTARE' "
                        "GROUP BY ID_DOSAR HAVING COUNT(*) > 1)"),
                  0);
        EXPECT_EQ(numar("SELECT COUNT(*) FROM (SELECT NR_INREGISTRARE_INT FROM DISPOZITIA_PRIMARULUI WHERE STARE <> "
                        "'ASTEPTARE' GROUP BY NR_INREGISTRARE_INT HAVING COUNT(*) > 1)"),
                  0);
    }

    static QStringList pdfuri(const QTemporaryDir &d)
    {
        return QDir(d.path() + "/Dispozitii/Comasate").entryList(QDir::Files);
    }

    const QString Depasita = QStringLiteral(
        "Dispozitiile lunii Martie 2024 nu au fost salvate: pe alt calculator, 5 dosare din aceasta lista au primit "
        "intre timp dispozitii, iar numerele de inregistrare 1 - 5 au fost date intre timp altor dispozitii.\r\nNu "
        "s-a salvat nimic si nu a fost pastrat niciun document.\r\nDeschideti din nou fereastra dispozitiilor (la "
        "inchiderea de luna: inchideti luna din nou), ca dosarele sa fie analizate impreuna cu dispozitiile salvate "
        "intre timp si numerotate de la primul numar liber.");

    std::unique_ptr<testdate::Statie> B;
    QTemporaryDir pdfA, pdfB;
};

// Both windows built their lists and opened their dialogs (number 1 offered to each) before either saved.
TEST_F(DeciziiDouaStatii, AWindowOvertakenByAnotherWindowSavesNothingAndKeepsNoFile)
{
    auto LA = ruleaza();
    auto LB = ruleaza();
    ASSERT_EQ(LA->NrDosareInAsteptare() + LA->NrDosarePtSuspendare(), 5);
    auto fA = dialog(*LA, pdfA.path());
    auto fB = dialog(*LB, pdfB.path());
    ASSERT_EQ(fB->NumarPrimDocument(), 1);

    EXPECT_EQ(genereaza(*A, *fA), QString());
    EXPECT_EQ(genereaza(*B, *fB), Depasita);
    EXPECT_NE(fB->result(), QDialog::Accepted);
    oDecizieDeDosar(5);
    EXPECT_EQ(pdfuri(pdfA).size(), 1);
    EXPECT_TRUE(pdfuri(pdfB).isEmpty()) << "the refused save's PDF stands for nothing saved";
}

// Workstation B built its lists, then A closed the month (deciding the same case files): B's save is refused.
TEST_F(DeciziiDouaStatii, AWindowOvertakenByAClosingSavesNothing)
{
    auto LB = ruleaza();
    auto fB = dialog(*LB, pdfB.path());
    UInchidereLuna::TRulareInchidere r;
    QStringList j;
    TListaDosare lista;
    inchideMartie(r, j, lista);
    oDecizieDeDosar(5);

    EXPECT_EQ(genereaza(*B, *fB), Depasita);
    oDecizieDeDosar(5);
    EXPECT_TRUE(pdfuri(pdfB).isEmpty());
}

// A closing holds the decisions from before its recalculation to its commit: a window that saves meanwhile is
// told at once, keeps nothing, and its lists are overtaken once the closing committed.
TEST_F(DeciziiDouaStatii, AWindowSavingWhileAClosingRunsIsToldAtOnce)
{
    auto LB = ruleaza();
    auto fB = dialog(*LB, pdfB.path());
    UInchidereLuna::TRulareInchidere r;
    QStringList j;
    TListaDosare lista;
    QString refuz;
    qint64 ms = -1;
    r.InainteDeCommit = [&] {
        QElapsedTimer ceas;
        ceas.start();
        refuz = genereaza(*B, *fB);
        ms = ceas.elapsed();
        A->Activeaza();
    };
    inchideMartie(r, j, lista);
    EXPECT_EQ(refuz, UHelper_DispozitiaPrimarului_N::MesajDeciziiOcupate());
    EXPECT_LT(ms, 10000) << "never after a lock wait";
    EXPECT_TRUE(pdfuri(pdfB).isEmpty());
    oDecizieDeDosar(5);

    EXPECT_EQ(genereaza(*B, *fB), Depasita);
    oDecizieDeDosar(5);
}

// Two saves at the same moment: the first holds the decisions until its transaction ends, the second is
// refused at once, and once the first committed the second finds its lists overtaken.
TEST_F(DeciziiDouaStatii, OfTwoSavesAtOnceOnePassesAndTheOtherIsRefusedAtOnce)
{
    auto LA = ruleaza();
    auto LB = ruleaza();
    for (TListaDosare *L : {LA.get(), LB.get()}) {
        const TSalvareDispozitii s(*L, 1, Zi(2024, 3, 31));
        s.Numeroteaza();
    }
    const auto salveaza = [](testdate::Statie &s, TListaDosare &L) {
        s.Activeaza();
        L.Salveaza(s.DM->Q1, s.DM->Q2, s.DM->Q3);
    };
    A->Activeaza();
    A->DM->TR.StartTransaction();
    salveaza(*A, *LA);

    B->Activeaza();
    B->DM->TR.StartTransaction();
    QElapsedTimer ceas;
    ceas.start();
    try {
        salveaza(*B, *LB);
        ADD_FAILURE() << "both saves went through";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), UHelper_DispozitiaPrimarului_N::MesajDeciziiOcupate());
    }
    EXPECT_LT(ceas.elapsed(), 10000);
    B->DM->TR.Rollback();

    A->Activeaza();
    A->DM->TR.Commit();
    oDecizieDeDosar(5);

    B->Activeaza();
    B->DM->TR.StartTransaction();
    try {
        salveaza(*B, *LB);
        ADD_FAILURE() << "an overtaken list was saved";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), Depasita);
    }
    B->DM->TR.Rollback();
    oDecizieDeDosar(5);
    // the refused save's rollback let the decisions go
    EXPECT_NO_THROW((RevendicareLucrare{A->DM->DB, Lucrare::DecizieDosare, QStringLiteral("ocupat")}));
}

// Through a server, under the clerk's call bound: the second save is told at once that another workstation is
// deciding, never as a server that does not answer.
TEST_F(DeciziiDouaStatii, OnAServerTheSecondSaveIsToldAtOnce)
{
    const QString server = qEnvironmentVariable("VELOR_TEST_SERVER");
    if (server.isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    const QString nume = server + u':' + tmp.Path();
    const QStringList parametri{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")};
    ElibereazaCache();
    B.reset();
    A->DM.reset();
    tmp.Db().Close();
    A->DM = std::make_unique<db::DataModule>(nume, parametri);
    B = std::make_unique<testdate::Statie>(nume, parametri, QStringLiteral("bogdan"));
    A->Activeaza();
    A->DM->TR.StartTransaction();
    CreeazaCache();
    A->DM->TR.Commit();

    auto LA = ruleaza();
    auto LB = ruleaza();
    for (TListaDosare *L : {LA.get(), LB.get()}) {
        const TSalvareDispozitii s(*L, 1, Zi(2024, 3, 31));
        s.Numeroteaza();
    }
    db::CallBoundScope limita(db::InteractiveCallBoundSeconds());
    A->Activeaza();
    A->DM->TR.StartTransaction();
    LA->Salveaza(A->DM->Q1, A->DM->Q2, A->DM->Q3);
    B->Activeaza();
    B->DM->TR.StartTransaction();
    QElapsedTimer ceas;
    ceas.start();
    try {
        LB->Salveaza(B->DM->Q1, B->DM->Q2, B->DM->Q3);
        ADD_FAILURE() << "both saves went through";
    } catch (const EroareAplicatie &e) {
        // on a server the holding computer is named after the text
        EXPECT_TRUE(e.Message().startsWith(UHelper_DispozitiaPrimarului_N::MesajDeciziiOcupate())) << e.Message().toStdString();
    }
    EXPECT_LT(ceas.elapsed(), 10000);
    B->DM->TR.Rollback();
    A->Activeaza();
    A->DM->TR.Commit();
    EXPECT_EQ(testsupport::Scalar(A->DM->DB, "SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE STARE <> 'ASTEPTARE'"),
              5);
}

// A window saved first; a closing begun after it sees those decisions and decides nothing again. A closing
// begun while a save is still open is refused at once and records nothing.
TEST_F(DeciziiDouaStatii, AClosingAfterAWindowsSaveDecidesNothingAgain)
{
    auto LA = ruleaza();
    {
        const TSalvareDispozitii s(*LA, 1, Zi(2024, 3, 31));
        s.Numeroteaza();
    }
    A->Activeaza();
    A->DM->TR.StartTransaction();
    LA->Salveaza(A->DM->Q1, A->DM->Q2, A->DM->Q3);

    UInchidereLuna::TRulareInchidere r;
    QStringList j;
    TListaDosare lista;
    pregatesteRulare(r, 3, j, lista);
    B->Activeaza();
    try {
        r.Ruleaza();
        ADD_FAILURE() << "the closing ran beside an open save";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), UHelper_DispozitiaPrimarului_N::MesajDeciziiOcupate());
    }
    EXPECT_TRUE(j.isEmpty()) << "refused before its recalculation: " << j.join('\n').toStdString();
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LUNI_INCHISE WHERE LUNA = 202403"), 0);

    A->Activeaza();
    A->DM->TR.Commit();
    B->Activeaza();
    ASSERT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::Reusita) << j.join('\n').toStdString();
    oDecizieDeDosar(5);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LUNI_INCHISE WHERE LUNA = 202403"), 1);
}

// A list built while another workstation's save runs, after a sheet elsewhere stored a waiting row whose id
// comes after that save's decisions: once the save commits, the list is overtaken all the same.
TEST_F(DeciziiDouaStatii, AListBuiltWhileASaveRunsIsOvertakenWhateverWaitingRowsCameMeanwhile)
{
    auto LA = ruleaza();
    {
        const TSalvareDispozitii s(*LA, 1, Zi(2024, 3, 31));
        s.Numeroteaza();
    }
    // what a calculation sheet saved on a third workstation leaves: a waiting row, here with an id above those
    // the running save is about to take (stored first, so that it waits on nothing)
    B->Exec("INSERT INTO DISPOZITIA_PRIMARULUI (ID_DISPOZITIE, ID_FISA_CALCUL, ID_DOSAR, STARE, NR_INREGISTRARE, "
            "DATA_START_APLICARE, DATA_INTOCMIRII, UTILIZATOR, CALCULATOR) SELECT FIRST 1 1000000, ID_FISA_CALCUL, "
            "ID_DOSAR, 'ASTEPTARE', '0', '2024-03-01', '2024-03-01', 'dan', 'PC3' FROM LISTA_FISE_CALCUL_DOSAR");
    A->Activeaza();
    A->DM->TR.StartTransaction();
    LA->Salveaza(A->DM->Q1, A->DM->Q2, A->DM->Q3);
    B->Activeaza();
    auto LB = ruleaza();
    auto fB = dialog(*LB, pdfB.path());
    A->Activeaza();
    A->DM->TR.Commit();
    oDecizieDeDosar(5);

    EXPECT_EQ(genereaza(*B, *fB), Depasita);
    EXPECT_TRUE(pdfuri(pdfB).isEmpty());
    oDecizieDeDosar(5);
}

// June the newest closed month: the window refuses September before recalculating anything, naming July,
// and July's closing still decides every case file it must.
TEST_F(DeciziiDouaStatii, TheWindowDecidesNoMonthAfterTheOpenOne)
{
    lunaInchisa(202406);
    auto L7 = ruleaza(7, 2024);
    int deDecis = 0;
    for (const TDescriereFel &f : FeluriDispozitie())
        deDecis += L7->Nr(f.Lista);
    ASSERT_GT(deDecis, 0);
    const int64_t fise = numar("SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR");

    TDispozitiaPrimarului b;
    bool recalculat = false;
    b.RecalculGeneral = [&](TDateTime, UProceduriCalcul::TListaDosareLoco &s, db::Query *, db::Query *) {
        recalculat = true;
        s.Populeaza();
    };
    A->Activeaza();
    try {
        b.InitializareForm(9, QString(), nullptr, nullptr, nullptr);
        ADD_FAILURE() << "September was decided";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(),
                  "Luna Septembrie 2024 nu poate fi decisa inca: ultima luna inchisa este Iunie 2024, iar luna "
                  "deschisa este Iulie 2024.\r\nDispozitiile lunii Septembrie 2024 ar intra in vigoare dupa cele ale "
                  "lunii Iulie 2024, iar inchiderea lunii Iulie 2024 ar lasa deoparte dosarele decise astfel.\r\n"
                  "Fereastra dispozitiilor decide luna deschisa, Iulie 2024: alegeti-o ca luna de lucru.");
    }
    EXPECT_FALSE(recalculat);
    EXPECT_EQ(decizii(), 0);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR"), fise);
    // the open month and the newest closed one stay the window's
    for (int luna : {7, 6})
        EXPECT_NO_THROW(b.InitializareForm(luna, QString(), nullptr, nullptr, nullptr)) << luna;

    UInchidereLuna::TRulareInchidere r;
    QStringList j;
    TListaDosare lista;
    pregatesteRulare(r, 7, j, lista);
    A->Activeaza();
    ASSERT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::Reusita) << j.join('\n').toStdString();
    EXPECT_EQ(decizii(), deDecis);
}

TEST(LunaDeschisa, OnlyAMonthAfterTheOpenOneIsRefused)
{
    struct Caz
    {
        int cod, ultima, anCurent;
        bool refuzata;
    };
    const Caz cazuri[] = {
        {202409, 0, 2024, false},        // nothing closed yet: every month open
        {202407, 202406, 2024, false},   // the open month
        {202406, 202406, 2024, false},   // the newest closed
        {202408, 202406, 2024, true},
        {202501, 202412, 2025, false},   // the open month in the next year
        {202502, 202412, 2025, true},
    };
    for (const Caz &c : cazuri)
        EXPECT_EQ(!UInchidereLuna::RefuzDispozitiiLunaUlterioara(c.cod, c.ultima, c.anCurent).isEmpty(), c.refuzata)
            << c.cod << " after " << c.ultima;
    // a working year other than the open month's is named
    EXPECT_TRUE(UInchidereLuna::RefuzDispozitiiLunaUlterioara(202403, 202412, 2024)
                    .isEmpty()) << "older months are the other refusal's";
    EXPECT_TRUE(UInchidereLuna::RefuzDispozitiiLunaUlterioara(202411, 202409, 2024).contains("Octombrie 2024"));
    EXPECT_TRUE(UInchidereLuna::RefuzDispozitiiLunaUlterioara(202503, 202412, 2025).contains("Ianuarie 2025"));
    EXPECT_TRUE(UInchidereLuna::RefuzDispozitiiLunaUlterioara(202412, 202410, 2025)
                    .contains("Mai intai schimbati anul de lucru in 2024"));
}

} // namespace
} // namespace testdecizii
