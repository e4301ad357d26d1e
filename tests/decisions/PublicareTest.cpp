/*
 * Checks how the copies of decisions are published: uploaded by FTP, then announced to the web
 * links, against servers run on 127.0.0.1. PublicaFisierul handles one document and may rename it
 * when the site holds its name; an upload that fails raises an error before the announcement.
 * TCoadaPublicare publishes a list of documents, keeps those that failed and reports them in one
 * message. The HTTP server lives as long as the test, so its log of requests grows; tests that
 * publish repeatedly compare totals or remember where the log stood.
 */
#include "core/util/EroareAplicatie.h"
#include "decisions/PublicareDispozitii.h"
#include "tests/platform/net/LocalFtpServer.h"
#include "tests/platform/net/LocalHttpServer.h"
#include "tests/support/Fisiere.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Runs f and returns the text of the EroareAplicatie it throws. Without an error it records a
// failure and returns an empty text, so the test goes on to its other checks; an exception of
// another type passes through to the test framework.
template <class F>
QString mesajul(F &&f)
{
    try {
        f();
    } catch (const EroareAplicatie &e) {
        return e.Message();
    }
    ADD_FAILURE() << "no error";
    return {};
}

// Gives a test one document with a real file in a temporary folder and a local web server. The FTP
// server is started by the tests that need it, as it may be unavailable.
class Publicare : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(local.isValid());
        doc.FilePath = local.filePath("Acordare_VMG_Ion Pop_31_3_2024.PDF");
        doc.FileName = "Acordare_VMG_Ion Pop_31_3_2024.PDF";
        // Month and day without leading zeros: this text reaches the site unchanged, both in the
        // announcement and after WEB_LINK2.
        doc.DateText = "2024-3-31";
        doc.Title = "Dispozitie acordare VMG pentru Ion Pop";
        QFile f(doc.FilePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 dispozitie");
    }

    // raspuns is what /publica answers; /data and /gata answer success. Calling it again sets the
    // routes anew, which is how a test turns a refusing site into an accepting one. A route a test
    // wants to refuse must be set after this call, or it is overwritten.
    TSetariPublicare web(const QString &raspuns = "Succes!!!")
    {
        http.SetRoute("/publica", {200, raspuns.toUtf8()});
        http.SetRoute("/data", {200, "Succes!!!"});
        // The line end after the word must not spoil the match, which is put to the test where
        // WEB_LINK3 is set.
        http.SetRoute("/gata", {200, "Succes!!!\r\n"});
        TSetariPublicare s;
        s.WEB_LINK1_1 = http.Url("/publica");
        return s;
    }

    // Takes the settings by value and returns them with the three things an upload needs. The
    // password holds an '@', the sign that ends the credentials in a URL, so it works only if it
    // is encoded or carried apart from the address.
    static TSetariPublicare cuFTP(const LocalFtpServer &ftp, TSetariPublicare s)
    {
        s.FTP_LOCATIE = QString("127.0.0.1:%1").arg(ftp.Server().Port);
        s.FTP_USER = "primaria";
        s.FTP_PAROLA = "p@rola";
        return s;
    }
    // Maps file name to content, so that comparing two maps shows a file added, lost, renamed or
    // overwritten.
    static QMap<QString, QByteArray> fisiere(const QString &dosar) { return testsupport::ContinutFisiere(dosar); }
    // Replaces an existing file. A failed opening marks the test as failed but returns from this
    // helper alone; the caller carries on.
    static void scrie(const QString &cale, const QByteArray &continut)
    {
        QFile f(cale);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(continut);
    }
    // The file names the requests to `ruta` carried, in order, from the request `deLa` on.
    QStringList trimise(const QString &ruta, qsizetype deLa = 0)
    {
        // The path before '?' picks the route, and the decoded name lets blanks and diacritics be
        // compared as written. A request without locatie_fisier, such as one to /data, still adds
        // an entry, an empty one, so for that route the count is what matters.
        QStringList r;
        for (const QString &c : http.Requests().mid(deLa))
            if (c.section('?', 0, 0) == ruta)
                r << QUrlQuery(c.section('?', 1)).queryItemValue("locatie_fisier", QUrl::FullyDecoded);
        return r;
    }

    QTemporaryDir local;
    TDocumentPublicat doc;
    LocalHttpServer http;
};

TEST_F(Publicare, NothingConfiguredWritesNothingAnywhere)
{
    // Empty settings are a valid state, not an error: the call returns without throwing.
    PublicaFisierul(doc, TSetariPublicare{});
    EXPECT_TRUE(http.Requests().isEmpty());
}

// One publication makes three requests, in the order WEB_LINK1_1, WEB_LINK2, WEB_LINK3. The
// document's data go with the first; the date is appended to the second, which is why that link
// ends in "zi="; the third is called as it stands.
TEST_F(Publicare, TheAnnouncementCarriesTheKeysInOrderWithEncodedValues)
{
    TSetariPublicare s = web();
    s.WEB_LINK2 = http.Url("/data?zi=");
    s.WEB_LINK3 = http.Url("/gata");
    PublicaFisierul(doc, s);
    const QStringList cereri = http.Requests();
    // Fatal, because the requests are read by index below.
    ASSERT_EQ(cereri.size(), 3);
    EXPECT_EQ(cereri[1], "/data?zi=2024-3-31");
    EXPECT_EQ(cereri[2], "/gata");

    ASSERT_TRUE(cereri[0].startsWith("/publica?"));
    EXPECT_FALSE(cereri[0].contains(' ')) << "blanks travel encoded";
    const QUrlQuery q(cereri[0].section('?', 1));
    QStringList chei;
    for (const auto &[k, v] : q.queryItems(QUrl::FullyDecoded))
        chei << k;
    // Compared as a list, so a key moved, missing or doubled fails the test.
    EXPECT_EQ(chei, (QStringList{"primaria", "data_emiterii", "data_publicarii", "denumire_document",
                                 "locatie_fisier", "user1", "pass1", "user2", "pass2"}));
    EXPECT_EQ(q.queryItemValue("primaria"), "PROBA");
    EXPECT_EQ(q.queryItemValue("data_emiterii"), "2024-3-31");
    // Both dates come from the document's DateText.
    EXPECT_EQ(q.queryItemValue("data_publicarii"), "2024-3-31");
    EXPECT_EQ(q.queryItemValue("denumire_document", QUrl::FullyDecoded), doc.Title);
    EXPECT_EQ(q.queryItemValue("locatie_fisier", QUrl::FullyDecoded), doc.FileName);
    EXPECT_EQ(q.queryItemValue("pass2", QUrl::FullyDecoded), "{2A4C6E8B-0D2F-4A7C-9C5D-7E1F1A5B5C7D}");
}

// The comparison stops at the first line break and is exact before it: "Succes!!!\nx" passes,
// while a small first letter or a blank at the end is refused. The refusal quotes the reply, so
// the clerk reads what the site said.
TEST_F(Publicare, OnlyAFirstLineExactlySuccesIsAccepted)
{
    struct Caz
    {
        const char *raspuns;
        bool acceptat;
    };
    for (const Caz &c : {Caz{"Succes!!!\nx", true}, Caz{"Succes!!!", true}, Caz{"succes!!!", false},
                         Caz{"Succes!!! ", false}, Caz{"Eroare: dublura", false}}) {
        SCOPED_TRACE(c.raspuns);
        const TSetariPublicare s = web(c.raspuns);
        if (c.acceptat) {
            EXPECT_NO_THROW(PublicaFisierul(doc, s));
            continue;
        }
        const QString m = mesajul([&] { PublicaFisierul(doc, s); });
        EXPECT_EQ(m, QString("Nu am reusit sa fac un insert pe baza de date, pentru motivul: \"%1\"").arg(c.raspuns));
    }
}

// Nothing listens on the port, so there is a failure but no reply to quote. The address called
// carries user names and passwords in its query, and a network error may repeat the address; hence
// the search for both a key and a value.
TEST_F(Publicare, NoReplyIsRefusedWithoutShowingTheCredentials)
{
    TSetariPublicare s;
    s.WEB_LINK1_1 = QString("http://127.0.0.1:%1/publica").arg(ClosedLocalPort());
    const QString m = mesajul([&] { PublicaFisierul(doc, s); });
    // Only the beginning is fixed; the reason after it comes from the failed connection.
    EXPECT_TRUE(m.startsWith("Nu am reusit sa fac un insert pe baza de date, pentru motivul: \"")) << m.toStdString();
    EXPECT_FALSE(m.contains("pass1")) << m.toStdString();
    EXPECT_FALSE(m.contains("2A4C6E8B")) << m.toStdString();
}

TEST_F(Publicare, UploadNeedsHostUserAndPasswordAndTheWebIsCalledAnyway)
{
    LocalFtpServer ftp;
    if (!ftp.Running())
        GTEST_SKIP() << "python3-pyftpdlib could not start an FTP server on 127.0.0.1";
    const QString host = QString("127.0.0.1:%1").arg(ftp.Server().Port);
    TSetariPublicare s = web();
    s.FTP_LOCATIE = host;
    s.FTP_USER = "primaria";
    // An incomplete FTP setting skips the upload without an error, and the announcement is made
    // all the same.
    PublicaFisierul(doc, s);
    EXPECT_FALSE(QFile::exists(ftp.Root() + "/" + doc.FileName)) << "no password, no upload";
    EXPECT_EQ(http.Requests().size(), 1);

    s.FTP_PAROLA = "p@rola";
    // A new publication of a document already announced announces it again: the total goes from 1
    // to 2. This differs from a stopped publication taken up again, tested further down.
    PublicaFisierul(doc, s);
    EXPECT_TRUE(QFile::exists(ftp.Root() + "/" + doc.FileName));
    EXPECT_EQ(http.Requests().size(), 2);

    s.FTP_PAROLA = "gresita-secreta";
    const QString m = mesajul([&] { PublicaFisierul(doc, s); });
    EXPECT_FALSE(m.contains("gresita-secreta")) << m.toStdString();
    // The total staying at 2 shows the order: the login fails first, and the web link is not
    // reached.
    EXPECT_EQ(http.Requests().size(), 2) << "a failed upload is not announced";
}

// A failed document does not stop the queue: the two are tried, and one message names them in the
// order they were added. They remain queued, so that publishing again with an accepting site
// empties it.
TEST_F(Publicare, TheQueueNamesWhatWasLeftUnpublishedAndKeepsIt)
{
    TCoadaPublicare coada;
    TDocumentPublicat al2 = doc;
    al2.FilePath = local.filePath("Dispozitii_2024-3-31.PDF");
    al2.FileName = "Dispozitii_2024-3-31.PDF";
    coada.Adauga(doc);
    coada.Adauga(al2);

    TCoadaPublicare alta;
    // Preia moves the documents, leaving the source empty, so no document waits in two queues.
    alta.Preia(coada);
    EXPECT_TRUE(coada.Goala());
    ASSERT_EQ(alta.Documente().size(), 2u);

    const QString m = mesajul([&] { alta.Publica(web("Eroare")); });
    EXPECT_TRUE(m.startsWith("Dispozitiile sunt salvate, dar nu am putut publica fisierele: "
                             "Acordare_VMG_Ion Pop_31_3_2024.PDF, Dispozitii_2024-3-31.PDF."))
        << m.toStdString();
    EXPECT_TRUE(m.contains("\"Eroare\""));
    EXPECT_EQ(alta.Documente().size(), 2u);

    alta.Publica(web());
    EXPECT_TRUE(alta.Goala());

    // a month's worth: the message names the first ten and counts the rest, so that it fits the screen
    for (int i = 1; i <= 12; ++i) {
        // The files of these copies are not created. Without FTP settings nothing is read from
        // disk, and the web link needs the name alone.
        TDocumentPublicat d = doc;
        d.FileName = QStringLiteral("Acordare_VMG_Pop Ion_31_3_2024_%1.PDF").arg(i);
        d.FilePath = local.filePath(d.FileName);
        alta.Adauga(d);
    }
    const QString multe = mesajul([&] { alta.Publica(web("Eroare")); });
    // Of 12 failures, numbers 1 to 10 are named and the other 2 are counted; _11 must not appear.
    EXPECT_TRUE(multe.contains("Acordare_VMG_Pop Ion_31_3_2024_10.PDF si inca 2 (12 in total).\n")) << multe.toStdString();
    EXPECT_FALSE(multe.contains("_11.PDF"));
    EXPECT_TRUE(multe.contains("\"Eroare\""));
    EXPECT_EQ(alta.Documente().size(), 12u);
}

// A name the site holds for another file is never uploaded over: the copy takes the next suffix free
// on the site and in its folder, is renamed to it there, and is uploaded and announced under it.
TEST_F(Publicare, ANameTheSiteHoldsTakesTheNextFreeSuffixOnDiskOnTheSiteAndInTheAnnouncement)
{
    LocalFtpServer ftp;
    if (!ftp.Running())
        GTEST_SKIP() << "python3-pyftpdlib could not start an FTP server on 127.0.0.1";
    const QString X = "Acordare_VMG_Ion Pop_31_3_2024";
    const QString S = QStringLiteral("Acordare_VMG_Ştefănescu Ioana_31_3_2024");
    // peSite and inDosar are the files already on the site and in the folder, nume is the copy's
    // present name and ales the one expected. baza is the name without a suffix given by the
    // folder; where it is empty, the suffix is added to nume.
    struct Caz
    {
        const char *ce;
        QStringList peSite, inDosar;
        QString nume, baza, ales;
    };
    // In the fifth row the copy is already X_2.PDF, and the site holds X and X_2. The next name is
    // built from baza, giving X_3.PDF and not a second suffix after _2. In the sixth, _2 is free
    // on the site but belongs to another copy in the folder, so _3 is the first free in both.
    const Caz cazuri[] = {
        {"a first publication keeps its name", {"Alt_31_3_2024.PDF"}, {}, X + ".PDF", {}, X + ".PDF"},
        {"the same name", {X + ".PDF"}, {}, X + ".PDF", {}, X + "_2.PDF"},
        {"the same name in other case", {X.toLower() + ".pdf"}, {}, X + ".PDF", {}, X + "_2.PDF"},
        {"diacritics fold too", {S.toUpper() + ".PDF"}, {}, S + ".PDF", S + ".PDF", S + "_2.PDF"},
        {"the folder's suffix meets the site's", {X + ".PDF", X + "_2.PDF"}, {}, X + "_2.PDF", X + ".PDF",
         X + "_3.PDF"},
        {"free on the site, not in the folder", {X + ".PDF"}, {X + "_2.PDF"}, X + ".PDF", X + ".PDF", X + "_3.PDF"},
    };
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.ce);
        // The cases share one server, so its folder is emptied before each; otherwise names left
        // by one case would push up the suffix of the next.
        for (const QString &n : QDir(ftp.Root()).entryList(QDir::Files))
            QFile::remove(ftp.Root() + '/' + n);
        for (const QString &n : c.peSite)
            scrie(ftp.Root() + '/' + n, "publicat: " + n.toUtf8());
        QTemporaryDir dosar;
        for (const QString &n : c.inDosar)
            scrie(dosar.filePath(n), "alta copie");
        scrie(dosar.filePath(c.nume), "%PDF-1.4 aceasta dispozitie");
        // Both folders are recorded before publishing, contents included, so that a file
        // overwritten under its old name is noticed too.
        const QMap<QString, QByteArray> peSite = fisiere(ftp.Root());
        QMap<QString, QByteArray> inDosar = fisiere(dosar.path());
        const qsizetype inainte = http.Requests().size();

        TDocumentPublicat d{dosar.filePath(c.nume), c.nume, "2024-3-31", "Dispozitie acordare VMG", c.baza};
        // The document is changed by the call: its name and path afterwards are those of the
        // renamed copy.
        PublicaFisierul(d, cuFTP(ftp, web()));
        EXPECT_EQ(d.FileName, c.ales);
        EXPECT_EQ(d.FilePath, dosar.filePath(c.ales));

        QMap<QString, QByteArray> asteptat = peSite;
        asteptat.insert(c.ales, "%PDF-1.4 aceasta dispozitie");
        EXPECT_EQ(fisiere(ftp.Root()), asteptat) << "the site keeps every file it held";
        // Removed first, then inserted: where the copy keeps its name, the two keys are the same,
        // and the opposite order would drop it from the expected files.
        inDosar.remove(c.nume);
        inDosar.insert(c.ales, "%PDF-1.4 aceasta dispozitie");
        EXPECT_EQ(fisiere(dosar.path()), inDosar) << "the folder holds the copy under the name uploaded";
        EXPECT_EQ(trimise("/publica", inainte), QStringList{c.ales});
    }
}

// A publication stopped after the upload, taken up again, replaces its own file and lets the site hear of
// it once more only where it did not hear: never a second name, never an orphan file.
TEST_F(Publicare, APublicationTakenUpAgainKeepsItsNameAndIsAnnouncedOnce)
{
    // The publication is stopped at the first web call, then at the second; in both cases the
    // upload has already succeeded.
    for (const QString refuzata : {"/publica", "/data"}) {
        SCOPED_TRACE(refuzata.toStdString());
        LocalFtpServer ftp;
        if (!ftp.Running())
            GTEST_SKIP() << "python3-pyftpdlib could not start an FTP server on 127.0.0.1";
        QTemporaryDir dosar;
        TDocumentPublicat d = doc;
        d.FilePath = dosar.filePath(doc.FileName);
        scrie(d.FilePath, "%PDF-1.4 dispozitie");
        const qsizetype inainte = http.Requests().size();
        TSetariPublicare s = cuFTP(ftp, web());
        s.WEB_LINK2 = http.Url("/data?zi=");
        // Set after web(), which has just made the routes answer success.
        http.SetRoute(refuzata, {200, "Eroare"});
        // another decision's copy, published under the name this one was written with
        scrie(ftp.Root() + '/' + doc.FileName, "dispozitia 160");
        TCoadaPublicare coada;
        coada.Adauga(d);

        const QString m = mesajul([&] { coada.Publica(s); });
        const QString al2 = "Acordare_VMG_Ion Pop_31_3_2024_2.PDF";
        // The message already gives the _2 name: the queue keeps the document as renamed, and that
        // is the name the second attempt starts from.
        EXPECT_TRUE(m.startsWith("Dispozitiile sunt salvate, dar nu am putut publica fisierele: " + al2 + "."))
            << m.toStdString();
        ASSERT_EQ(coada.Documente().size(), 1u);

        http.SetRoute(refuzata, {200, "Succes!!!"});
        // The site now holds the _2 file from the first attempt. It must be recognised as this
        // document's own; taken for another's, it would lead to _3 and leave _2 behind.
        coada.Publica(s);
        EXPECT_TRUE(coada.Goala());
        const QMap<QString, QByteArray> site = fisiere(ftp.Root());
        EXPECT_EQ(site.keys(), (QStringList{doc.FileName, al2}));
        EXPECT_EQ(site.value(doc.FileName), "dispozitia 160");
        EXPECT_EQ(site.value(al2), "%PDF-1.4 dispozitie");
        EXPECT_EQ(fisiere(dosar.path()).keys(), QStringList{al2});
        // the refused call is made again; the one answered is not
        const QStringList publica = trimise("/publica", inainte);
        // When /publica refuses, it is called twice, and /data once, as the first attempt did not
        // get that far. When /data refuses, /publica is called once and /data twice.
        EXPECT_EQ(publica, QStringList(refuzata == "/publica" ? 2 : 1, al2));
        EXPECT_EQ(trimise("/data", inainte).size(), refuzata == "/data" ? 2 : 1);
    }
}

// When the site cannot say what it holds, no copy goes up: the clerk learns which wait, and why.
TEST_F(Publicare, WhenTheSiteCannotBeListedNothingIsUploadedNorAnnounced)
{
    // The letters are pyftpdlib's permissions; 'l', for listing, is the one that matters by its
    // absence. Uploads would succeed, so an empty site afterwards proves that none was tried.
    LocalFtpServer ftp("eradfmwMT");   // takes uploads, refuses to list
    if (!ftp.Running())
        GTEST_SKIP() << "python3-pyftpdlib could not start an FTP server on 127.0.0.1";
    TDocumentPublicat al2 = doc;
    al2.FilePath = local.filePath("Dispozitii_2024-3-31.PDF");
    al2.FileName = "Dispozitii_2024-3-31.PDF";
    scrie(al2.FilePath, "%PDF-1.4 toate");
    TCoadaPublicare coada;
    coada.Adauga(doc);
    coada.Adauga(al2);
    const QString m = mesajul([&] { coada.Publica(cuFTP(ftp, web())); });
    // The two files share one cause, which is told once after their names. The server is named by
    // address and port, without the user or password.
    EXPECT_TRUE(m.startsWith("Dispozitiile sunt salvate, dar nu am putut publica fisierele: "
                             "Acordare_VMG_Ion Pop_31_3_2024.PDF, Dispozitii_2024-3-31.PDF.\n"
                             "Nu am putut afla ce fisiere sunt deja pe site-ul primariei, asa ca nu am incarcat "
                             "nimic, ca sa nu inlocuiesc dispozitiile publicate acolo. Motivul: Serverul "
                             "ftp://127.0.0.1:" + QString::number(ftp.Server().Port) +
                             " a refuzat listarea fisierelor din folderul de pe server (codul serverului: 550)."))
        << m.toStdString();
    // where the copies wait, and that nothing will send them later
    EXPECT_TRUE(m.endsWith("\nFisierele nepublicate se afla in folderul " + QDir::toNativeSeparators(local.path()) +
                           ".\nProgramul nu le va publica mai tarziu: incarcati-le pe site-ul primariei si "
                           "anuntati-le manual."))
        << m.toStdString();
    EXPECT_TRUE(fisiere(ftp.Root()).isEmpty());
    EXPECT_TRUE(http.Requests().isEmpty());
    // The documents stay queued and their files stay in the folder, which the message points the
    // clerk to.
    EXPECT_EQ(coada.Documente().size(), 2u);
    EXPECT_EQ(fisiere(local.path()).size(), 2);
}

// A site that lists its files but refuses a new one: the clerk reads which file it refused and the server's
// code; the file is not announced and waits in the queue.
TEST_F(Publicare, AnUploadTheSiteRefusesIsNamedWithTheServersCode)
{
    // Listing works, so a free name is found and the refusal comes at the upload itself, with 'w'
    // missing from the permissions.
    LocalFtpServer ftp("elr");   // lists, refuses to write
    if (!ftp.Running())
        GTEST_SKIP() << "python3-pyftpdlib could not start an FTP server on 127.0.0.1";
    TCoadaPublicare coada;
    coada.Adauga(doc);
    const QString m = mesajul([&] { coada.Publica(cuFTP(ftp, web())); });
    // The whole text is compared: with a single file, the message must name it both as unpublished
    // and as the one the server refused.
    EXPECT_EQ(m, QString("Dispozitiile sunt salvate, dar nu am putut publica fisierele: "
                         "Acordare_VMG_Ion Pop_31_3_2024.PDF.\nServerul ftp://127.0.0.1:%1 a refuzat incarcarea "
                         "fisierului \"Acordare_VMG_Ion Pop_31_3_2024.PDF\" (codul serverului: 550).\n"
                         "Fisierele nepublicate se afla in folderul %2.\nProgramul nu le va publica mai tarziu: "
                         "incarcati-le pe site-ul primariei si anuntati-le manual.")
                     .arg(ftp.Server().Port)
                     .arg(QDir::toNativeSeparators(local.path())));
    EXPECT_TRUE(fisiere(ftp.Root()).isEmpty());
    EXPECT_TRUE(http.Requests().isEmpty());
    EXPECT_EQ(coada.Documente().size(), 1u);
}

} // namespace
