#include "BazaInchidere.h"

#include "core/util/EroareAplicatie.h"
#include "decisions/SalvareDispozitii.h"
#include "decisions/SalvareNesigura.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <string>
#include <stdexcept>

namespace testdecizii {
namespace {

using UInchidereLuna::TRezultatInchidere;
using UInchidereLuna::TRulareInchidere;

void copiazaArbore(const QString &de, const QString &la)
{
    QDirIterator it(de, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cale = it.next();
        const QString tinta = la + QLatin1Char('/') + QDir(de).relativeFilePath(cale);
        QDir().mkpath(QFileInfo(tinta).path());
        QFile::remove(tinta);
        QFile::copy(cale, tinta);
    }
}

// Every file under `folder` with its content, by its path relative to it.
std::map<std::string, std::string> continut(const QString &folder)
{
    std::map<std::string, std::string> r;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        const QByteArray c = f.open(QIODevice::ReadOnly) ? f.readAll().left(60) : QByteArray("?");
        r[QDir(folder).relativeFilePath(f.fileName()).toStdString()] = c.toStdString();
    }
    return r;
}

// Makes `cale` impossible to move away, as a file a viewer holds open is on Windows: immutable where
// the test may set that (root), else in a folder made read-only. Returns what undoes it, or nothing
// when neither holds on this machine.
std::function<void()> blocheaza(const QString &cale)
{
    const QString folder = QFileInfo(cale).path();
    std::function<void()> deblocheaza;
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), cale}) == 0) {
        deblocheaza = [cale] { QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), cale}); };
    } else {
        const QFile::Permissions inainte = QFile::permissions(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        deblocheaza = [folder, inainte] { QFile::setPermissions(folder, inainte); };
    }
    const QString proba = cale + QStringLiteral(".proba");
    if (QFile::rename(cale, proba)) {
        QFile::rename(proba, cale);
        deblocheaza();
        return {};
    }
    return deblocheaza;
}

class InchidereNeterminata : public BazaInchidere
{
protected:
    void SetUp() override
    {
        BazaInchidere::SetUp();
        const int p = persoana(QStringLiteral("Vmg"), QStringLiteral("Ion"), QStringLiteral("1800101000013"));
        ancheta(inPlata(p, 1, Zi(2024, 2, 10), Lei(300)), p, Zi(2024, 2, 15));
        lunaInchisa(202402);
        documente({"ANEXA_5", "ANEXA_6"});
        anexeDinFebruarie();
    }

    TRezultatInchidere ruleaza(int luna, const std::function<void()> &inainteDeCommit = {})
    {
        TRulareInchidere r;
        QStringList j;
        TListaDosare lista;
        pregatesteRulare(r, luna, j, lista);
        r.InainteDeCommit = inainteDeCommit;
        A->Activeaza();
        return r.Ruleaza();
    }

    // March's closing stopped right before its commit (`siCommit`: right after it), as a killed process
    // leaves the folder: what the folder held at that moment is put back once the run ended.
    void martieOprita(bool siCommit)
    {
        QTemporaryDir oprit;
        ASSERT_TRUE(oprit.isValid());
        const auto opreste = [&] {
            copiazaArbore(folder.path(), oprit.path());
            if (!siCommit)
                throw std::runtime_error("oprita");
        };
        if (siCommit)
            ASSERT_EQ(ruleaza(3, opreste), TRezultatInchidere::Reusita);
        else
            EXPECT_THROW(ruleaza(3, opreste), std::runtime_error);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        copiazaArbore(oprit.path(), folder.path());
        mesaje.Inregistrator.Goleste();
        // the state a kill leaves: February's files set aside under March's name, March's annexes in place
        ASSERT_EQ(fisiereCu(".inainte"), (QStringList{"Documente AJEPIS/Borderouri VMG/Anexa14.PDF.inainte-202403",
                                                      "Documente AJEPIS/Borderouri VMG/Anexa5.PDF.inainte-202403",
                                                      "Jurnal inchidere luna.txt.inainte-202403"}));
        ASSERT_EQ(citeste(anexa("Borderouri VMG/Anexa6.PDF")), "Anexa lunii 3");
        ASSERT_FALSE(QFile::exists(jurnalul()));
    }
};

// A closing killed before its commit never costs the previous month's annexes: the next closing finds
// the month not closed, puts every copy back under its name, removes the stopped run's annexes and asks
// about February's annexes by name.
TEST_F(InchidereNeterminata, AClosingStoppedBeforeItsCommitGivesBackThePreviousMonthsAnnexes)
{
    martieOprita(false);
    EXPECT_EQ(testsupport::Randuri(tmp.Db(), "SELECT LUNA FROM LUNI_INCHISE"), QStringList{"202402"});

    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    EXPECT_EQ(ruleaza(3), TRezultatInchidere::Oprita);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    const QString intrebare = mesaje.Inregistrator.Afisate().first().Text;
    EXPECT_TRUE(intrebare.startsWith("Dosarul pentru documente contine deja anexele lunii Februarie 2024:\r\n"))
        << intrebare.toStdString();
    EXPECT_FALSE(intrebare.contains(".inainte"));
    EXPECT_EQ(citeste(anexa("Borderouri VMG/Anexa5.PDF")), "Anexa 5 din februarie");
    EXPECT_EQ(citeste(anexa("Borderouri VMG/Anexa14.PDF")), "Anexa 14 din februarie");
    EXPECT_TRUE(citeste(jurnalul()).startsWith("Inchiderea lunii Februarie 2024"));
    EXPECT_FALSE(QFile::exists(anexa("Borderouri VMG/Anexa6.PDF"))) << "written by a run that saved nothing";
    EXPECT_TRUE(fisiereCu(".inainte").isEmpty());

    // told so, March closes in the folder as on any other day
    mesaje.Inregistrator.Goleste();
    EXPECT_EQ(ruleaza(3), TRezultatInchidere::Reusita) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    EXPECT_EQ(citeste(anexa("Borderouri VMG/Anexa5.PDF")), "Anexa lunii 3");
    EXPECT_FALSE(QFile::exists(anexa("Borderouri VMG/Anexa14.PDF")));
    EXPECT_TRUE(fisiereCu(".inainte").isEmpty());
    EXPECT_EQ(UInchidereLuna::LunaAnexelor(folder.path()), 202403);
}

// Killed after its commit, before the copies went: the month is closed, so the annexes in place are
// March's and the copies are February's; the next closing names both, "Nu" keeps them, "Da" removes the
// copies with the commit.
TEST_F(InchidereNeterminata, AClosingStoppedAfterItsCommitHasItsCopiesNamed)
{
    martieOprita(true);
    EXPECT_EQ(testsupport::Randuri(tmp.Db(), "SELECT LUNA FROM LUNI_INCHISE ORDER BY LUNA"),
              (QStringList{"202402", "202403"}));

    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    EXPECT_EQ(ruleaza(4), TRezultatInchidere::Oprita);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    const QString intrebare = mesaje.Inregistrator.Afisate().first().Text;
    EXPECT_TRUE(intrebare.startsWith("Dosarul pentru documente contine deja anexele lunii Martie 2024:\r\n"))
        << intrebare.toStdString();
    for (const QString &copie : {anexa("Borderouri VMG/Anexa5.PDF.inainte-202403"),
                                 anexa("Borderouri VMG/Anexa14.PDF.inainte-202403"),
                                 jurnalul() + ".inainte-202403"})
        EXPECT_TRUE(intrebare.contains(QDir::toNativeSeparators(copie))) << copie.toStdString();
    EXPECT_TRUE(intrebare.contains("Inchiderea lunii Aprilie 2024 le inlocuieste cu anexele ei si sterge copiile."))
        << intrebare.toStdString();
    EXPECT_EQ(citeste(anexa("Borderouri VMG/Anexa5.PDF")), "Anexa lunii 3");
    EXPECT_EQ(citeste(anexa("Borderouri VMG/Anexa5.PDF.inainte-202403")), "Anexa 5 din februarie");
    EXPECT_EQ(fisiereCu(".inainte").size(), 3);

    // the same month again: no other month's annexes, the copies are asked about alone
    mesaje.Inregistrator.Goleste();
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);   // closing a closed month again
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    EXPECT_EQ(ruleaza(3), TRezultatInchidere::Oprita);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 2);
    EXPECT_TRUE(mesaje.Inregistrator.Afisate()[1].Text.startsWith(
        "Dosarul pentru documente contine copiile puse deoparte de o inchidere de luna neterminata:\r\n"))
        << mesaje.Inregistrator.Afisate()[1].Text.toStdString();
    EXPECT_EQ(fisiereCu(".inainte").size(), 3);

    mesaje.Inregistrator.Goleste();
    EXPECT_EQ(ruleaza(4), TRezultatInchidere::Reusita) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    EXPECT_TRUE(fisiereCu(".inainte").isEmpty());
    EXPECT_EQ(citeste(anexa("Borderouri VMG/Anexa5.PDF")), "Anexa lunii 4");
}

// A copy whose name does not say its month (an older program's) is never put back blindly: it is named.
TEST_F(InchidereNeterminata, ACopyWithoutItsMonthIsNamed)
{
    const QString vechi = anexa("Borderouri VMG/Anexa5.PDF.inainte0");
    scrieFisier(vechi, "copie veche");
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    EXPECT_EQ(ruleaza(3), TRezultatInchidere::Oprita);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    const QString intrebare = mesaje.Inregistrator.Afisate().first().Text;
    EXPECT_TRUE(intrebare.startsWith("Dosarul pentru documente contine deja anexele lunii Februarie 2024:"))
        << intrebare.toStdString();
    EXPECT_TRUE(intrebare.contains(QDir::toNativeSeparators(vechi))) << intrebare.toStdString();
    EXPECT_EQ(citeste(vechi), "copie veche");

    mesaje.Inregistrator.Goleste();
    EXPECT_EQ(ruleaza(3), TRezultatInchidere::Reusita);
    EXPECT_TRUE(fisiereCu(".inainte").isEmpty());
}

// A rolled-back run takes its copies back, the empty one that stood for a missing log too.
TEST_F(InchidereNeterminata, ARollbackLeavesNoCopyBehind)
{
    QFile::remove(jurnalul());
    EXPECT_THROW(ruleaza(3, [] { throw std::runtime_error("oprita"); }), std::runtime_error);
    EXPECT_TRUE(fisiereCu(".inainte").isEmpty());
    EXPECT_FALSE(QFile::exists(jurnalul()));
    EXPECT_EQ(citeste(anexa("Borderouri VMG/Anexa5.PDF")), "Anexa 5 din februarie");
    EXPECT_EQ(citeste(anexa("Borderouri VMG/Anexa14.PDF")), "Anexa 14 din februarie");
}

// A file that cannot be set aside (held open by a viewer) stops the closing before it writes anything:
// the clerk reads which file and what to do, what went aside before it is back under its name, the
// month is not closed, and no copy is left that a later closing could take for a whole set-aside.
TEST_F(InchidereNeterminata, AFileThatCannotBeSetAsideStopsTheClosing)
{
    scrieFisier(anexa("Borderouri ASF/Anexa3.PDF"), "Anexa 3 din februarie");   // set aside before the others
    const QString mesajAnexa = QStringLiteral("Fisierul %1 nu a putut fi pus deoparte: este deschis in alt program?\r\n"
                                              "Inchideti programul care il tine deschis si inchideti luna din nou.");
    for (const QString &blocat : {anexa("Borderouri VMG/Anexa5.PDF"), jurnalul()}) {
        SCOPED_TRACE(blocat.toStdString());
        const auto inainte = continut(folder.path());
        const auto deblocheaza = blocheaza(blocat);
        if (!deblocheaza)
            GTEST_SKIP() << "this machine lets the test neither make a file immutable nor a folder read-only";
        const auto laFinal = qScopeGuard(deblocheaza);
        mesaje.Inregistrator.Goleste();
        try {
            ruleaza(3);
            ADD_FAILURE() << "the closing ran on with a file it could not set aside";
        } catch (const EroareAplicatie &e) {
            EXPECT_EQ(e.Message(), mesajAnexa.arg(QDir::toNativeSeparators(blocat)));
        }
        EXPECT_EQ(testsupport::Randuri(tmp.Db(), "SELECT LUNA FROM LUNI_INCHISE"), QStringList{"202402"});
        EXPECT_EQ(continut(folder.path()), inainte) << "written, or not put back";
    }
}

// What a read-back after a lost commit answer finds: the month, and every decision by its case file,
// number and date.
TEST_F(InchidereNeterminata, TheReadBackAsksTheDatabase)
{
    using UHelper_DispozitiaPrimarului_N::TCitireInapoi;
    db::Database &bd = A->DM->DB;
    EXPECT_EQ(UHelper_DispozitiaPrimarului_N::LunaInBaza(bd, 202402), TCitireInapoi::Salvata);
    EXPECT_EQ(UHelper_DispozitiaPrimarului_N::LunaInBaza(bd, 202403), TCitireInapoi::Nesalvata);

    treiAcordariDouaSuspendari();
    auto L = BazaDecizii::ruleaza();
    const TSalvareDispozitii salvare(*L, 40, Zi(2024, 3, 31));
    salvare.Numeroteaza();
    auto dispozitii = UHelper_DispozitiaPrimarului_N::DispozitiiNumerotate(*L);
    ASSERT_EQ(dispozitii.size(), 6u) << "the five and the fixture's case file in payment";
    EXPECT_EQ(UHelper_DispozitiaPrimarului_N::DispozitiiInBaza(bd, dispozitii), TCitireInapoi::Nesalvata);
    A->Activeaza();
    salvare.Salveaza(nullptr, nullptr, nullptr);
    EXPECT_EQ(UHelper_DispozitiaPrimarului_N::DispozitiiInBaza(bd, dispozitii), TCitireInapoi::Salvata);
    EXPECT_EQ(UHelper_DispozitiaPrimarului_N::DispozitiiInBaza(bd, {}), TCitireInapoi::Salvata);
    // one of them under another number or day is not this save
    for (auto schimba : {+[](UHelper_DispozitiaPrimarului_N::TDispozitieNumerotata &d) { d.Nr += 100; },
                         +[](UHelper_DispozitiaPrimarului_N::TDispozitieNumerotata &d) { d.Data = Zi(2024, 3, 30); }}) {
        auto alta = dispozitii;
        schimba(alta.back());
        EXPECT_EQ(UHelper_DispozitiaPrimarului_N::DispozitiiInBaza(bd, alta), TCitireInapoi::Nesalvata);
    }

    // a server that does not answer cannot say
    db::Database nicaieri;
    nicaieri.SetDatabaseName(QStringLiteral("127.0.0.1/1:/nicaieri.fdb"));
    nicaieri.Params() = {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=x")};
    EXPECT_EQ(UHelper_DispozitiaPrimarului_N::LunaInBaza(nicaieri, 202402), TCitireInapoi::Necunoscuta);
}

} // namespace
} // namespace testdecizii
