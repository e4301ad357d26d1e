#include "core/util/EroareAplicatie.h"
#include "decisions/PublicareDispozitii.h"
#include "tests/platform/net/LocalFtpServer.h"
#include "tests/platform/net/LocalHttpServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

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

class Publicare : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(local.isValid());
        doc.FilePath = local.filePath("Acordare_VMG_Ion Pop_31_3_2024.PDF");
        doc.FileName = "Acordare_VMG_Ion Pop_31_3_2024.PDF";
        doc.DateText = "2024-3-31";
        doc.Title = "Dispozitie acordare VMG pentru Ion Pop";
        QFile f(doc.FilePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 dispozitie");
    }

    TSetariPublicare web(const QString &raspuns = "Succes!!!")
    {
        http.SetRoute("/publica", {200, raspuns.toUtf8()});
        http.SetRoute("/data", {200, "Succes!!!"});
        http.SetRoute("/gata", {200, "Succes!!!\r\n"});
        TSetariPublicare s;
        s.WEB_LINK1_1 = http.Url("/publica");
        return s;
    }

    QTemporaryDir local;
    TDocumentPublicat doc;
    LocalHttpServer http;
};

TEST_F(Publicare, NothingConfiguredWritesNothingAnywhere)
{
    PublicaFisierul(doc, TSetariPublicare{});
    EXPECT_TRUE(http.Requests().isEmpty());
}

TEST_F(Publicare, TheAnnouncementCarriesTheKeysInOrderWithEncodedValues)
{
    TSetariPublicare s = web();
    s.WEB_LINK2 = http.Url("/data?zi=");
    s.WEB_LINK3 = http.Url("/gata");
    PublicaFisierul(doc, s);
    const QStringList cereri = http.Requests();
    ASSERT_EQ(cereri.size(), 3);
    EXPECT_EQ(cereri[1], "/data?zi=2024-3-31");
    EXPECT_EQ(cereri[2], "/gata");

    ASSERT_TRUE(cereri[0].startsWith("/publica?"));
    EXPECT_FALSE(cereri[0].contains(' ')) << "blanks travel encoded";
    const QUrlQuery q(cereri[0].section('?', 1));
    QStringList chei;
    for (const auto &[k, v] : q.queryItems(QUrl::FullyDecoded))
        chei << k;
    EXPECT_EQ(chei, (QStringList{"primaria", "data_emiterii", "data_publicarii", "denumire_document",
                                 "locatie_fisier", "user1", "pass1", "user2", "pass2"}));
    EXPECT_EQ(q.queryItemValue("primaria"), "PROBA");
    EXPECT_EQ(q.queryItemValue("data_emiterii"), "2024-3-31");
    EXPECT_EQ(q.queryItemValue("data_publicarii"), "2024-3-31");
    EXPECT_EQ(q.queryItemValue("denumire_document", QUrl::FullyDecoded), doc.Title);
    EXPECT_EQ(q.queryItemValue("locatie_fisier", QUrl::FullyDecoded), doc.FileName);
    EXPECT_EQ(q.queryItemValue("pass2", QUrl::FullyDecoded), "{2A4C6E8B-0D2F-4A7C-9C5D-7E1F1A5B5C7D}");
}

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

TEST_F(Publicare, NoReplyIsRefusedWithoutShowingTheCredentials)
{
    TSetariPublicare s;
    s.WEB_LINK1_1 = QString("http://127.0.0.1:%1/publica").arg(ClosedLocalPort());
    const QString m = mesajul([&] { PublicaFisierul(doc, s); });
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
    PublicaFisierul(doc, s);
    EXPECT_FALSE(QFile::exists(ftp.Root() + "/" + doc.FileName)) << "no password, no upload";
    EXPECT_EQ(http.Requests().size(), 1);

    s.FTP_PAROLA = "p@rola";
    PublicaFisierul(doc, s);
    EXPECT_TRUE(QFile::exists(ftp.Root() + "/" + doc.FileName));
    EXPECT_EQ(http.Requests().size(), 2);

    s.FTP_PAROLA = "gresita-secreta";
    const QString m = mesajul([&] { PublicaFisierul(doc, s); });
    EXPECT_FALSE(m.contains("gresita-secreta")) << m.toStdString();
    EXPECT_EQ(http.Requests().size(), 2) << "a failed upload is not announced";
}

TEST_F(Publicare, TheQueueNamesWhatWasLeftUnpublishedAndKeepsIt)
{
    TCoadaPublicare coada;
    TDocumentPublicat al2 = doc;
    al2.FilePath = local.filePath("Dispozitii_2024-3-31.PDF");
    al2.FileName = "Dispozitii_2024-3-31.PDF";
    coada.Adauga(doc);
    coada.Adauga(al2);

    TCoadaPublicare alta;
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
}

} // namespace
