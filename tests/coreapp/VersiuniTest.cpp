/*
 * Checks how versions are compared, how release notes and the published version list are read, and
 * how an update is downloaded and started. CuSetari moves the user settings to a temporary
 * directory and writes a notes file; ActualizareAutomata adds a temporary home, a local HTTP
 * server and an exit hook that only counts. The update tests publish a version, run the check and
 * then judge by the server's request log, the files on disk and the exit count. The hooks for
 * showing notes and for exiting are global, so they are put back after use.
 */
#include "app/UActualizareVersiuniViewer.h"
#include "app/UAutoActualizare.h"
#include "app/UVerificaActualizare.h"
#include "core/util/CEVersionInfo.h"
#include "core/util/EConvertError.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "platform/net/Error.h"
#include "tests/platform/net/LocalHttpServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

void scrie(const QString &cale, const QByteArray &continut)
{
    QFile f(cale);
    // A fatal assertion leaves only this function, which must return void for it to compile; the
    // calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(continut);
}

QByteArray citeste(const QString &cale)
{
    QFile f(cale);
    // The marker keeps a file that cannot be opened apart from an empty one, so a missing download
    // never compares equal to empty content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<lipsa>");
}

const QByteArray NoteAIV = R"(<?xml version="1.0" encoding="UTF-8"?>
<XML>
  <Altceva/>
  <Versiuni>
    <Versiune>
      <Numar>2.0.9.0</Numar>
      <Data>01.03.2012</Data>
      <Titluri>
        <Titlu><Descriere>Fisa personala</Descriere><Detalii><Detaliu>Câmp nou</Detaliu><Detaliu>Alt rând</Detaliu></Detalii></Titlu>
        <Titlu><Descriere>Fara detalii</Descriere></Titlu>
      </Titluri>
    </Versiune>
    <Versiune>
      <Data>15.04.2012</Data>
      <Numar>2.0.10.0</Numar>
      <Necunoscut>ignorat</Necunoscut>
      <Titluri><Titlu><Descriere>Rapoarte</Descriere><Detalii><Detaliu>Raport nou</Detaliu></Detalii></Titlu></Titluri>
    </Versiune>
    <Versiune><Numar>2.0.9.0</Numar><Data>02.03.2012</Data></Versiune>
    <Versiune><Numar>1.5.0.0</Numar><Data>01.01.2011</Data></Versiune>
  </Versiuni>
</XML>
)";

class CuSetari : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both formats are redirected before CreeazaLocatiileLogin runs, because setPath does not
        // affect QSettings objects that already exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, setari.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, setari.path());
        CreeazaLocatiileLogin();
        fisier = dir.filePath("AIV.XML");
        scrie(fisier, NoteAIV);
    }

    QTemporaryDir setari, dir;
    QString fisier;
};

} // namespace

TEST(VersiuniNumere, PartsJoinedAsDigitsAndComparedPartWise)
{
    EXPECT_EQ(VersiuneCaNumar("2.0.1.35"), 20135);
    EXPECT_EQ(VersiuneCaNumar("2.0.1.36"), 20136);
    EXPECT_EQ(VersiuneCaNumar("2.0.10.5"), 20105);
    EXPECT_EQ(VersiuneCaNumar("2.0.9.35"), 20935);
    EXPECT_THROW(VersiuneCaNumar("2.0.1"), EConvertError);
    EXPECT_THROW(VersiuneCaNumar("2.0.x.1"), EConvertError);

    // semn is the expected sign. In the first row the third part decides, 10 against 9; in the
    // fourth, missing parts count as zero.
    struct Caz { const char *a, *b; int semn; };
    const Caz cazuri[] = {
        {"2.0.10.5", "2.0.9.35", 1},   // the joined digits would say the opposite
        {"2.0.1.36", "2.0.1.35", 1},
        {"2.0.1.35", "2.0.1.35", 0},
        {"2.0", "2.0.0.0", 0},
        {"0", "1.0.0.0", -1},
    };
    for (const Caz &c : cazuri) {
        const int r = ComparaVersiuni(c.a, c.b);
        // Reduces the result to -1, 0 or 1, so the test depends on its sign and not on its size.
        EXPECT_EQ((r > 0) - (r < 0), c.semn) << c.a << " vs " << c.b;
    }
    EXPECT_THROW(ComparaVersiuni("<info not available>", "1"), EConvertError);
}

TEST(VersiuniLista, PublishedListFirstLineEntries)
{
    TListaAplicatii l;
    l.PopuleazaListaDinText("<aplicatie><denumire>Velor - oficial</denumire><versiune_curenta>2.0.1.35</versiune_curenta></aplicatie>"
                            "  <aplicatie><denumire>Altul</denumire><versiune_curenta>9.9.9.9</versiune_curenta></aplicatie>"
                            "<aplicatie><denumire>Velor - oficial</denumire><versiune_curenta>2.0.1.36</versiune_curenta></aplicatie>");
    EXPECT_EQ(l.Aplicatii().size(), 3u);
    EXPECT_EQ(l.GetVersiune("Velor - oficial"), "2.0.1.36");   // the last entry wins
    // The name must match in full; a mere beginning of it counts as unknown and gives an empty
    // string.
    EXPECT_EQ(l.GetVersiune("Velor"), "");
}

TEST_F(CuSetari, NotesFileSkipsDuplicatesAndUnknownElementsAndSortsByParts)
{
    TListaVersiuni l;
    l.PopuleazaLista(fisier);
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0].Versiune, "2.0.10.0");
    EXPECT_EQ(l[1].Versiune, "2.0.9.0");
    EXPECT_EQ(l[2].Versiune, "1.5.0.0");
    EXPECT_EQ(l.Get_max_ver(), "2.0.10.0");
    EXPECT_EQ(l[1].DataRelease, TDateTime::EncodeDate(2012, 3, 1));    // the first of the two 2.0.9.0
    ASSERT_EQ(l[1].ListaTitluri.size(), 1u);                           // a change without details is dropped
    EXPECT_EQ(l[1].ListaTitluri[0].Denumire, "Fisa personala");
    ASSERT_EQ(l[1].ListaTitluri[0].ListaDetalii.size(), 2u);
    EXPECT_EQ(l[1].ListaTitluri[0].ListaDetalii[0].Detaliu, "Câmp nou");
    EXPECT_EQ(l.Avertismente().size(), 2);
    EXPECT_TRUE(l.Avertismente().join('\n').contains("Aici ai uitat sa implementezi despre tag-ul: \"Necunoscut\""));
}

TEST_F(CuSetari, UnusableNotesFilesGiveAnEmptyList)
{
    // In turn: a wrong root element, a document cut off before its closing tags, and an empty
    // file. The second holds one complete version, so entries read before the error must be
    // dropped too.
    const QByteArray fisiere[] = {
        "<Versiuni><Versiune><Numar>1.0.0.0</Numar></Versiune></Versiuni>",
        "<XML><Versiuni><Versiune><Numar>1.0.0.0</Numar></Versiune>",
        "",
    };
    for (const QByteArray &continut : fisiere) {
        scrie(fisier, continut);
        TListaVersiuni l;
        l.PopuleazaLista(fisier);
        EXPECT_EQ(l.Count(), 0) << continut.constData();
        EXPECT_EQ(l.Get_max_ver(), "");
    }
    TListaVersiuni l;
    l.PopuleazaLista(dir.filePath("lipsa.xml"));
    EXPECT_EQ(l.Count(), 0);
}

TEST_F(CuSetari, NotesShownOnceForNewerVersionsAndOnRequest)
{
    TListaVersiuni l;
    l.PopuleazaLista(fisier);
    QList<QStringList> afisate;
    QStringList randuri;
    // Takes the place of f.exec(), which would wait for a user. afisate gains one list per opened
    // viewer, while randuri keeps only the rows of the latest.
    AfiseazaNoteVersiuni = [&](TActualizareVersiuniViewer &f) {
        afisate << f.VersiuniAfisate();
        randuri.clear();
        for (int i = 0; i < f.VT->topLevelItemCount(); ++i)
            randuri << f.VT->topLevelItem(i)->text(0);
        EXPECT_EQ(f.windowTitle(), "Vizualizati lista de actualizari aduse programului Velor - Asistenta sociala");
    };

    // first start: "seen" reads as 0 and every version is new
    VerificaSiAfiseazaActualizari("Velor", l, false);
    ASSERT_EQ(afisate.size(), 1);
    EXPECT_EQ(afisate[0], (QStringList{"2.0.10.0", "2.0.9.0", "1.5.0.0"}));
    EXPECT_EQ(randuri, (QStringList{"2.0.10.0 - (15.04.2012)", "2.0.9.0 - (01.03.2012)", "1.5.0.0 - (01.01.2011)"}));
    // What gets stored is the program's own version, not the newest one in the notes, so the next
    // steps write the seen version themselves.
    EXPECT_EQ(LocatieExeVerPornit->Citeste(), VersiuneProgram());

    // seen 2.0.9.0: 2.0.10.0 is newer part by part, though not as text
    LocatieExeVerPornit->Scrie("2.0.9.0");
    VerificaSiAfiseazaActualizari("Velor", l, false);
    ASSERT_EQ(afisate.size(), 2);
    EXPECT_EQ(afisate[1], QStringList{"2.0.10.0"});

    LocatieExeVerPornit->Scrie("2.0.10.0");
    VerificaSiAfiseazaActualizari("Velor", l, false);
    EXPECT_EQ(afisate.size(), 2);

    // With true the viewer opens even though the previous call found nothing new, and it lists all
    // three versions.
    VerificaSiAfiseazaActualizari("Velor", l, true);
    EXPECT_EQ(afisate.size(), 3);
    EXPECT_EQ(randuri.size(), 3);
    AfiseazaNoteVersiuni = [](TActualizareVersiuniViewer &f) { f.exec(); };
}

TEST_F(CuSetari, ChoosingAVersionShowsItAlone)
{
    TListaVersiuni l;
    l.PopuleazaLista(fisier);
    TActualizareVersiuniViewer f;
    f.InitializareForm(fisier, "0", "Velor", l);
    EXPECT_EQ(f.VersiuniAfisate().size(), 3);
    // Rows run from newest to oldest, so index 2 is 1.5.0.0.
    f.VT->setCurrentItem(f.VT->topLevelItem(2));
    EXPECT_EQ(f.VersiuniAfisate(), QStringList{"1.5.0.0"});
}

TEST(VersiuniDescarcare, ProgressReachesHundredAndTheFileArrives)
{
    LocalHttpServer server;
    QByteArray kit;
    // Builds just over 2 MiB of running numbers, "0;1;2;", so a lost or swapped piece would break
    // the equality below.
    for (int i = 0; kit.size() < 2 * 1024 * 1024; ++i)
        kit += QByteArray::number(i) + ';';
    server.SetRoute("/Zuzo/Velor/setup.exe", {200, kit});
    QTemporaryDir dir;

    TIdHTTPProgress client;
    QList<int> pasi;
    client.OnChange = [&](int p) { pasi << p; };
    // Nothing here creates "sub", so the download has to make the directory itself.
    client.DownloadFile(server.Url("/Zuzo/Velor/setup.exe"), dir.filePath("sub/setup.exe"));
    EXPECT_EQ(citeste(dir.filePath("sub/setup.exe")), kit);
    ASSERT_FALSE(pasi.isEmpty());
    EXPECT_EQ(pasi.last(), 100);
    EXPECT_TRUE(std::is_sorted(pasi.begin(), pasi.end()));
    EXPECT_EQ(client.Progress(), 100);

    TDownloadFileFromWEB fereastra;
    fereastra.StartDownload(server.Url("/Zuzo/Velor/setup.exe"), dir.filePath("setup2.exe"), "Velor - oficial");
    EXPECT_EQ(citeste(dir.filePath("setup2.exe")), kit);
    EXPECT_EQ(fereastra.Bara()->value(), 100);

    EXPECT_THROW(fereastra.StartDownload(server.Url("/lipsa"), dir.filePath("setup3.exe"), "Velor - oficial"),
                 std::runtime_error);
    EXPECT_FALSE(QFile::exists(dir.filePath("setup3.exe")));
}

namespace {

class ActualizareAutomata : public CuSetari
{
protected:
    void SetUp() override
    {
        CuSetari::SetUp();
        homeVechi = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        // The default hook ends the process, and the test run with it. Counting instead lets the
        // check return, and iesiri tells whether the program would have ended.
        IesireDupaActualizare = [this] { ++iesiri; };
        server.SetRoute("/Zuzo/Velor/setup.exe", {200, "kit"});
    }
    void TearDown() override
    {
        qputenv("HOME", homeVechi);
        // The counting hook captured this fixture, so it must not outlive it.
        IesireDupaActualizare = [] { std::_Exit(0); };
    }
    void publica(const QString &versiune)
    {
        // The list is followed by a second line that is not markup, so the reader has to cope with
        // text after it.
        server.SetRoute("/versiuni_aplicatii.php",
                        {200, ("<aplicatie><denumire>Velor - oficial</denumire><versiune_curenta>" + versiune
                               + "</versiune_curenta></aplicatie>\r\nrest").toUtf8()});
    }
    QString versiuneMaiNoua() const
    {
        QStringList p = VersiuneProgram().split('.');
        p[1] = QString::number(p[1].toInt() + 10);   // "x.10" against "x.9": part-wise newer
        return p.join('.');
    }

    QTemporaryDir home;
    QByteArray homeVechi;
    LocalHttpServer server;
    int iesiri = 0;
    MesajeInregistrate mesaje;
};

} // namespace

TEST_F(ActualizareAutomata, NoAddressNoCheck)
{
    publica(versiuneMaiNoua());
    VerificaActualizareAutomata("Velor - oficial");
    EXPECT_TRUE(server.Requests().isEmpty());
    EXPECT_EQ(iesiri, 0);
}

TEST_F(ActualizareAutomata, UnreachableOrSilentServerDoesNotStopTheLogin)
{
    // Covers three failures in turn: a refused connection, an answer without this program, and a
    // version that is not a number. None may end the program or show a message.
    SeteazaAdresaServerActualizari(QString("127.0.0.1:%1").arg(ClosedLocalPort()));
    VerificaActualizareAutomata("Velor - oficial");
    EXPECT_EQ(iesiri, 0);

    SeteazaAdresaServerActualizari(server.Url(""));
    server.SetRoute("/versiuni_aplicatii.php", {200, "<aplicatie><denumire>Alta</denumire></aplicatie>"});
    VerificaActualizareAutomata("Velor - oficial");
    publica("nu-e-versiune");
    VerificaActualizareAutomata("Velor - oficial");
    EXPECT_EQ(iesiri, 0);
    EXPECT_TRUE(mesaje.Inregistrator.Afisate().isEmpty());
}

TEST_F(ActualizareAutomata, SameOrOlderPublishedVersionChangesNothing)
{
    SeteazaAdresaServerActualizari(server.Url("/"));
    publica(VersiuneProgram());
    VerificaActualizareAutomata("Velor - oficial");
    publica("0.0.0.1");
    VerificaActualizareAutomata("Velor - oficial");
    // Two checks, two requests for the list and none for the kit. The address ended in a slash,
    // yet the path has no doubled one.
    EXPECT_EQ(server.Requests(), (QStringList{"/versiuni_aplicatii.php", "/versiuni_aplicatii.php"}));
    EXPECT_EQ(iesiri, 0);
}

TEST_F(ActualizareAutomata, NewerVersionDownloadsStartsTheInstallerAndEnds)
{
    SeteazaAdresaServerActualizari(server.Url(""));
    const QString marcaj = dir.filePath("pornit.txt");
    // The two-argument arg fills both places in one pass, putting "%1" back for the kit's path and
    // the marker file in "%2". Chained calls would overwrite the restored "%1" with the marker.
    SeteazaComandaInstalare(QString("/bin/cp %1 \"%2\"").arg("%1", marcaj));
    publica(versiuneMaiNoua());
    VerificaActualizareAutomata("Velor - oficial");

    EXPECT_EQ(server.Requests(), (QStringList{"/versiuni_aplicatii.php", "/Zuzo/Velor/setup.exe"}));
    EXPECT_EQ(LocatieKitDescarcat(), QDir(home.path()).filePath("Downloads/setup.exe"));
    EXPECT_EQ(citeste(LocatieKitDescarcat()), QByteArray("kit"));
    QElapsedTimer t;
    t.start();
    // The installer runs as a separate process, so its marker file is awaited, for ten seconds at
    // most.
    while (!QFile::exists(marcaj) && t.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_EQ(citeste(marcaj), QByteArray("kit"));
    EXPECT_EQ(iesiri, 1);
}

TEST_F(ActualizareAutomata, FailedDownloadIsToldAndTheProgramGoesOn)
{
    SeteazaAdresaServerActualizari(server.Url(""));
    SeteazaComandaInstalare("/bin/true %1");
    server.SetRoute("/Zuzo/Velor/setup.exe", {500, "eroare"});
    publica(versiuneMaiNoua());
    VerificaActualizareAutomata("Velor - oficial");
    EXPECT_EQ(iesiri, 0);
    // Unlike an unreachable version list, which stays silent, a failed kit download is reported,
    // in exactly one message.
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith("Actualizarea automata la versiunea"));
}
