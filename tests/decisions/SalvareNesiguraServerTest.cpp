#include "BazaInchidere.h"

#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "platform/db/DataModule.h"
#include "platform/ui/UKebEditors.h"
#include "tests/support/ReleuTcp.h"

#include <QLineEdit>
#include <QPushButton>

namespace testdecizii {
namespace {

using UInchidereLuna::TEmitere;
using UInchidereLuna::TRezultatInchidere;

#define SARI_FARA_SERVER()                                                                                     \
    if (server().isEmpty())                                                                                    \
    GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run"

const char *const Pierduta = "Legatura cu serverul bazei de date s-a pierdut chiar in timpul salvarii ";

// A workstation that reaches the test's database on the test server through a relay that fails the way
// a network fails; the data is written first on the file, then the server takes it over.
class SalvareNesiguraServer : public BazaInchidere
{
protected:
    static QString server() { return qEnvironmentVariable("VELOR_TEST_SERVER"); }

    void TearDown() override
    {
        BazaInchidere::TearDown();
        A.reset();   // detached while the relay still stands
        releu.reset();
    }

    void prinReleu()
    {
        const QString gazda = server().section(u'/', 0, 0);
        releu = std::make_unique<testsupport::ReleuTcp>(gazda, quint16(server().section(u'/', 1, 1).toUInt()));
        ElibereazaCache();
        A->DM.reset();
        tmp.Db().Close();
        A->DM = std::make_unique<db::DataModule>(
            QStringLiteral("%1/%2:%3").arg(gazda).arg(releu->Port()).arg(tmp.Path()),
            QStringList{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")});
        A->Activeaza();
        A->DM->TR.StartTransaction();
        CreeazaCache();
        A->DM->TR.Commit();
    }
    int64_t numarPeServer(const QString &sql) { return testsupport::Scalar(A->DM->DB, sql); }
    int64_t deciziiDinMartie()
    {
        return numarPeServer("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE DATA_INTOCMIRII = '2024-03-31'");
    }

    // The relay stopped now: the workstation's connection is cut; `siPornit`: new ones are taken again.
    std::function<void()> taieLegatura(bool siPornit)
    {
        return [this, siPornit] {
            releu->Opreste();
            if (siPornit)
                releu->Porneste();
        };
    }

    // March 2024 closed through the relay into a folder holding February's annexes: five decisions issued
    // with their print file, two annexes, the table of one case file in payment.
    TRezultatInchidere inchideMartie(const std::function<void()> &inainteDeCommit)
    {
        treiAcordariDouaSuspendari();
        const int p = persoana(QStringLiteral("Platit"), QStringLiteral("Z"), QStringLiteral("2800101000009"));
        ancheta(inPlata(p, 4, Zi(2024, 2, 10), Lei(250)), p, Zi(2024, 1, 15));
        lunaInchisa(202402);
        anexeDinFebruarie();
        prinReleu();
        documente({"ANEXA_5", "ANEXA_6"});

        UInchidereLuna::TRulareInchidere r;
        TListaDosare lista;
        pregatesteRulare(r, 3, jurnal, lista);
        r.Emite = [&](TCoadaPublicare &coada) {
            TDispozitiaPrimarului_Documente d;
            d.LocatieSalvare = folder.path();
            d.SeteazaDataDocumente(Zi(2024, 3, 31));
            d.InitializareForm(GlobalQ1, GlobalQ2, GlobalQ3, &lista);
            d.NrPrimDocument->SetFaraZecimale(1);
            d.RzBitBtn1Click();
            coada.Preia(d.CoadaPublicare);
            return TEmitere::Emise;
        };
        r.InainteDeCommit = inainteDeCommit;
        A->Activeaza();
        return r.Ruleaza();
    }

    // The month's files are all there, or none of them and February's annexes are back.
    void fisiereleLunii(bool martie)
    {
        EXPECT_EQ(QFile::exists(comasat()), martie);
        EXPECT_EQ(QFile::exists(tabela(3)) || QFile::exists(tabela(3) + ".partial"), martie);
        EXPECT_EQ(citeste(anexa("Borderouri VMG/Anexa5.PDF")), martie ? "Anexa lunii 3" : "Anexa 5 din februarie");
        EXPECT_EQ(citeste(anexa("Borderouri VMG/Anexa6.PDF")), martie ? "Anexa lunii 3" : "");
        EXPECT_EQ(citeste(anexa("Borderouri VMG/Anexa14.PDF")), martie ? "" : "Anexa 14 din februarie");
    }

    QString comasat() const { return folder.path() + "/Dispozitii/Comasate/Dispozitii_2024-3-31.PDF"; }

    std::unique_ptr<testsupport::ReleuTcp> releu;
    QStringList jurnal;
};

// The server committed the closing and the answer was lost on the way: asked again, the database holds
// the month, so every file of the month stays, and the clerk reads one sentence that says so.
TEST_F(SalvareNesiguraServer, AClosingWhoseCommitAnswerIsLostKeepsItsFilesWhenTheMonthClosed)
{
    SARI_FARA_SERVER();
    EXPECT_EQ(inchideMartie([this] { releu->TaieDupaUrmatoareaCerere(); }), TRezultatInchidere::Reusita)
        << jurnal.join('\n').toStdString();
    EXPECT_TRUE(releu->ATaiat());
    EXPECT_EQ(numarPeServer("SELECT COUNT(*) FROM LUNI_INCHISE WHERE LUNA = 202403"), 1);
    EXPECT_EQ(deciziiDinMartie(), 5);
    fisiereleLunii(true);
    EXPECT_TRUE(QFile::exists(tabela(3))) << "under its own name";
    EXPECT_TRUE(fisiereCu(".inainte").isEmpty());
    const QStringList m = mesajeFaraIntrebari();
    ASSERT_EQ(m.size(), 1) << m.join('\n').toStdString();
    EXPECT_TRUE(m[0].startsWith(QLatin1String(Pierduta) + "inchiderii lunii Martie 2024; dupa reconectare, baza de "
                                "date arata ca luna a fost inchisa"))
        << m[0].toStdString();
    const QString scris = QString::fromUtf8(citeste(jurnalul()));
    EXPECT_TRUE(scris.startsWith("Inchiderea lunii Martie 2024")) << scris.toStdString();
    EXPECT_TRUE(scris.contains("   -> Dupa reconectare, baza de date arata ca luna Martie 2024 a fost inchisa"));
    EXPECT_TRUE(scris.contains("Inchiderea de luna s-a finalizat cu succes."));
}

// The connection was cut before the commit reached the server: asked again, the database does not hold
// the month, so the run's files go and February's come back, with one sentence.
TEST_F(SalvareNesiguraServer, AClosingWhoseCommitNeverArrivedTakesItsFilesBack)
{
    SARI_FARA_SERVER();
    EXPECT_EQ(inchideMartie(taieLegatura(true)), TRezultatInchidere::Anulata) << jurnal.join('\n').toStdString();
    EXPECT_EQ(numarPeServer("SELECT COUNT(*) FROM LUNI_INCHISE WHERE LUNA = 202403"), 0);
    EXPECT_EQ(deciziiDinMartie(), 0);
    fisiereleLunii(false);
    EXPECT_TRUE(fisiereCu(".inainte").isEmpty());
    EXPECT_TRUE(citeste(jurnalul()).startsWith("Inchiderea lunii Februarie 2024")) << "beside February's annexes";
    const QStringList m = mesajeFaraIntrebari();
    ASSERT_EQ(m.size(), 1) << m.join('\n').toStdString();
    EXPECT_TRUE(m[0].startsWith(QLatin1String(Pierduta) + "inchiderii lunii Martie 2024; dupa reconectare, baza de "
                                "date arata ca nu a fost salvat nimic"))
        << m[0].toStdString();
    EXPECT_EQ(jurnal.last(), "Inchiderea de luna s-a finalizat cu PROBLEME.");
}

// The server cannot be asked: nothing is removed and the clerk is told the outcome is not known. Once
// the server answers, the month turns out not closed, and the next closing into the folder puts
// February's annexes back before it asks about them.
TEST_F(SalvareNesiguraServer, AClosingWhoseOutcomeCannotBeAskedKeepsEverythingForTheNextClosing)
{
    SARI_FARA_SERVER();
    EXPECT_EQ(inchideMartie(taieLegatura(false)), TRezultatInchidere::Nestiuta) << jurnal.join('\n').toStdString();
    fisiereleLunii(true);
    EXPECT_TRUE(QFile::exists(tabela(3) + ".partial")) << "not under the name the agency takes";
    EXPECT_EQ(fisiereCu(".inainte").size(), 3);
    const QStringList m = mesajeFaraIntrebari();
    ASSERT_EQ(m.size(), 1) << m.join('\n').toStdString();
    EXPECT_TRUE(m[0].startsWith(QLatin1String(Pierduta) + "inchiderii lunii Martie 2024, iar serverul nu raspunde "
                                "inca: nu se stie daca luna a fost inchisa."))
        << m[0].toStdString();
    const QString scris = QString::fromUtf8(citeste(jurnalul()));
    EXPECT_TRUE(scris.contains("   -> Serverul nu raspunde: nu se stie daca luna Martie 2024 a fost inchisa"))
        << scris.toStdString();

    releu->Porneste();
    EXPECT_EQ(numarPeServer("SELECT COUNT(*) FROM LUNI_INCHISE WHERE LUNA = 202403"), 0);
    mesaje.Inregistrator.Goleste();
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    UInchidereLuna::TRulareInchidere r;
    TListaDosare lista;
    pregatesteRulare(r, 3, jurnal, lista);
    A->Activeaza();
    EXPECT_EQ(r.Ruleaza(), TRezultatInchidere::Oprita);
    ASSERT_FALSE(mesaje.Inregistrator.Afisate().isEmpty());
    EXPECT_TRUE(mesaje.Inregistrator.Afisate().first().Text.startsWith(
        "Dosarul pentru documente contine deja anexele lunii Februarie 2024:"))
        << mesaje.Inregistrator.Afisate().first().Text.toStdString();
    EXPECT_EQ(citeste(anexa("Borderouri VMG/Anexa5.PDF")), "Anexa 5 din februarie");
    EXPECT_EQ(citeste(anexa("Borderouri VMG/Anexa14.PDF")), "Anexa 14 din februarie");
    EXPECT_FALSE(QFile::exists(anexa("Borderouri VMG/Anexa6.PDF")));
    EXPECT_TRUE(fisiereCu(".inainte").isEmpty());
}

// The commit request held on its way while the workstation is cut: passed on once the workstation has
// reconnected to read back, and done at the server before the read-back goes on (however loaded the
// machine), at once, or never (the server then never notices the loss by itself). The read-back answers
// only once the server has ended the transaction, so its answer and what is kept on disk are what the
// database holds; a commit that reached the server while the program waited is kept.
enum class Trimitere { LaReconectare, Indata, Niciodata };
struct TCerereRetinuta
{
    const char *Nume;
    Trimitere Cand;
};
const TCerereRetinuta CereriRetinute[] = {
    {"Later", Trimitere::LaReconectare}, {"AtOnce", Trimitere::Indata}, {"Never", Trimitere::Niciodata}};

void retine(testsupport::ReleuTcp &releu, Trimitere cand)
{
    if (cand == Trimitere::LaReconectare)
        releu.TaieLaUrmatoareaCerereSiTrimiteLaReconectare();
    else
        releu.TaieLaUrmatoareaCerere(cand == Trimitere::Indata ? 0 : -1);
}

std::string NumeCerere(const ::testing::TestParamInfo<TCerereRetinuta> &i)
{
    return i.param.Nume;
}

class InchidereCuCerereRetinuta : public SalvareNesiguraServer, public ::testing::WithParamInterface<TCerereRetinuta>
{
};

TEST_P(InchidereCuCerereRetinuta, TheClerkReadsWhatTheDatabaseHoldsOnceTheCommitHasEnded)
{
    SARI_FARA_SERVER();
    const Trimitere cand = GetParam().Cand;
    const TRezultatInchidere r = inchideMartie([this, cand] { retine(*releu, cand); });
    EXPECT_EQ(releu->ATrimisCererea(), cand != Trimitere::Niciodata);
    const int64_t luni = numarPeServer("SELECT COUNT(*) FROM LUNI_INCHISE WHERE LUNA = 202403");
    if (cand == Trimitere::LaReconectare) {
        EXPECT_TRUE(releu->ARaspunsLaCerere()) << "the server did not answer the held commit in time";
        EXPECT_EQ(luni, 1) << "the commit reached the server while the workstation waited for its end";
    }
    if (cand == Trimitere::Niciodata) {
        EXPECT_EQ(luni, 0) << "the lost attachment is ended: its commit can no longer land";
    }
    const bool inchisa = luni == 1;
    EXPECT_EQ(r, inchisa ? TRezultatInchidere::Reusita : TRezultatInchidere::Anulata)
        << jurnal.join('\n').toStdString();
    EXPECT_EQ(deciziiDinMartie(), inchisa ? 5 : 0);
    fisiereleLunii(inchisa);
    EXPECT_EQ(QFile::exists(tabela(3)), inchisa) << "the payments table under its own name";
    EXPECT_TRUE(fisiereCu(".inainte").isEmpty()) << "nothing was left set aside";
    const QStringList m = mesajeFaraIntrebari();
    ASSERT_EQ(m.size(), 1) << m.join('\n').toStdString();
    EXPECT_TRUE(m[0].startsWith(QLatin1String(Pierduta) + "inchiderii lunii Martie 2024; dupa reconectare, baza de "
                                "date arata ca " + (inchisa ? "luna a fost inchisa" : "nu a fost salvat nimic")))
        << m[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cereri, InchidereCuCerereRetinuta, ::testing::ValuesIn(CereriRetinute), NumeCerere);

class DocumentePrinServer : public SalvareNesiguraServer
{
protected:
    // The clerk's workbench saves five decisions through the relay, in the window's own transaction.
    std::unique_ptr<TDispozitiaPrimarului_Documente> salveaza(const std::function<void()> &inainteDeCommit)
    {
        treiAcordariDouaSuspendari();
        prinReleu();
        lista = BazaDecizii::ruleaza();
        auto f = std::make_unique<TDispozitiaPrimarului_Documente>();
        f->AlegeDosarul = [](QWidget *, const QString &) { return QString(); };
        f->SeteazaDataDocumente(Zi(2024, 3, 31));
        f->InitializareForm(nullptr, nullptr, nullptr, lista.get());
        f->LocatiePDF->setText(folder.path());
        f->NrPrimDocument->SetFaraZecimale(1);
        f->InainteDeCommit = inainteDeCommit;
        A->Activeaza();
        f->RzBitBtn1->click();
        return f;
    }

    std::unique_ptr<TListaDosare> lista;
};

// The workbench's print file stays exactly when the decisions it numbered are in the database; the clerk
// reads one message either way.
TEST_F(DocumentePrinServer, TheCombinedPdfStaysWhenTheCommitWasKept)
{
    SARI_FARA_SERVER();
    auto f = salveaza([this] { releu->TaieDupaUrmatoareaCerere(); });
    EXPECT_TRUE(releu->ATaiat());
    EXPECT_EQ(deciziiDinMartie(), 5);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(comasat()));
    EXPECT_EQ(f->CaleFisierPDF, comasat());
    const QStringList m = mesaje.Inregistrator.Texte();
    ASSERT_EQ(m.size(), 1) << m.join('\n').toStdString();
    EXPECT_TRUE(m[0].startsWith(QLatin1String(Pierduta) + "dispozitiilor; dupa reconectare, baza de date arata ca "
                                "dispozitiile nr. 1 - 5 din 31.03.2024 au fost salvate.\n\nAu fost emise si salvate 5"))
        << m[0].toStdString();
}

TEST_F(DocumentePrinServer, TheCombinedPdfGoesWhenTheCommitNeverArrived)
{
    SARI_FARA_SERVER();
    auto f = salveaza(taieLegatura(true));
    EXPECT_EQ(deciziiDinMartie(), 0);
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(comasat()));
    EXPECT_TRUE(f->CaleFisierPDF.isEmpty());
    const QStringList m = mesaje.Inregistrator.Texte();
    ASSERT_EQ(m.size(), 1) << m.join('\n').toStdString();
    EXPECT_TRUE(m[0].startsWith(QLatin1String(Pierduta) + "dispozitiilor; dupa reconectare, baza de date arata ca nu "
                                "au fost salvate, iar fisierul PDF scris pentru ele a fost sters"))
        << m[0].toStdString();
}

TEST_F(DocumentePrinServer, TheCombinedPdfStaysWhileTheServerCannotBeAsked)
{
    SARI_FARA_SERVER();
    auto f = salveaza(taieLegatura(false));
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->RzBitBtn1->isEnabled()) << "no second save of what may be saved";
    EXPECT_TRUE(QFile::exists(comasat()));
    const QStringList m = mesaje.Inregistrator.Texte();
    ASSERT_EQ(m.size(), 1) << m.join('\n').toStdString();
    EXPECT_TRUE(m[0].startsWith(QLatin1String(Pierduta) + "dispozitiilor, iar serverul nu raspunde inca: nu se stie "
                                "daca dispozitiile nr. 1 - 5 din 31.03.2024 au fost salvate."))
        << m[0].toStdString();
    releu->Porneste();
}

class DocumenteCuCerereRetinuta : public DocumentePrinServer, public ::testing::WithParamInterface<TCerereRetinuta>
{
};

TEST_P(DocumenteCuCerereRetinuta, TheCombinedPdfStaysExactlyWhenTheDecisionsAreSaved)
{
    SARI_FARA_SERVER();
    const Trimitere cand = GetParam().Cand;
    auto f = salveaza([this, cand] { retine(*releu, cand); });
    EXPECT_EQ(releu->ATrimisCererea(), cand != Trimitere::Niciodata);
    const int64_t decizii = deciziiDinMartie();
    if (cand == Trimitere::LaReconectare) {
        EXPECT_TRUE(releu->ARaspunsLaCerere()) << "the server did not answer the held commit in time";
        EXPECT_EQ(decizii, 5) << "the commit reached the server while the workstation waited for its end";
    }
    if (cand == Trimitere::Niciodata) {
        EXPECT_EQ(decizii, 0) << "the lost attachment is ended: its commit can no longer land";
    }
    const bool salvate = decizii == 5;
    EXPECT_TRUE(salvate || decizii == 0) << decizii;
    EXPECT_EQ(f->result() == QDialog::Accepted, salvate);
    EXPECT_EQ(QFile::exists(comasat()), salvate);
    EXPECT_EQ(f->CaleFisierPDF, salvate ? comasat() : QString());
    EXPECT_TRUE(f->RzBitBtn1->isEnabled() || salvate) << "a known outcome leaves the save to the clerk";
    const QStringList m = mesaje.Inregistrator.Texte();
    ASSERT_EQ(m.size(), 1) << m.join('\n').toStdString();
    EXPECT_TRUE(m[0].startsWith(QLatin1String(Pierduta) + "dispozitiilor; dupa reconectare, baza de date arata ca " +
                                (salvate ? "dispozitiile nr. 1 - 5 din 31.03.2024 au fost salvate."
                                         : "nu au fost salvate, iar fisierul PDF scris pentru ele a fost sters")))
        << m[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cereri, DocumenteCuCerereRetinuta, ::testing::ValuesIn(CereriRetinute), NumeCerere);

} // namespace
} // namespace testdecizii
