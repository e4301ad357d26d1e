/*
 * Loads emblem pictures out of a temporary database with IncarcaPozaDinDB and compares the
 * resulting image. A test picture goes the whole way round: jpegOf draws it, CodificaInText turns
 * it into text, storeText spreads the text over rows, and the loader joins, decodes and reads it
 * again. The result tells whether a picture was put into the image, the placeholder included, so a
 * broken picture still gives true. The tests also watch GlobalTR, which has to be left as the
 * loader found it.
 */
#include "core/util/UKebBase64.h"
#include "datamodel/ui/UHelperLoadPozeFromDB.h"
#include "platform/db/DataModule.h"
#include "tests/support/TempDatabase.h"

#include <QBuffer>
#include <gtest/gtest.h>

using testsupport::ExecCommitted;
using testsupport::TempDatabase;

namespace {

QByteArray jpegOf(int width, int height)
{
    // The colours change from pixel to pixel, so a lost or misplaced piece of the stored text
    // would not pass unseen.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An ASSERT can't stand here, because it returns without a value and this function returns the
    // bytes.
    EXPECT_TRUE(image.save(&buffer, "JPEG"));
    return bytes;
}

class PictureLoader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tmp.CreateEmpty();
        ExecCommitted(tmp.Db(), "create table POZE_HEADER (ID_POZA_HEADER integer not null primary key, "
                                "DENUMIRE varchar(128) not null, STEMA_ROMANIEI char(1) not null, "
                                "STEMA_PRIMARIEI char(1) not null, FORMAT_DISPOZITIE char(1) not null, "
                                "UTILIZATOR varchar(64), CALCULATOR varchar(64))");
        ExecCommitted(tmp.Db(), "create table POZE_DETALII (ID_POZE_DETALII integer not null primary key, "
                                "ID_POZA_HEADER integer not null references POZE_HEADER on delete cascade, "
                                "DATE_POZA varchar(3200) not null)");
        // storeText takes its row keys from this generator, so growing ID_POZE_DETALII values keep
        // the order of the pieces.
        ExecCommitted(tmp.Db(), "create generator G_ID_POZE_DETALII");
        // Gets the database by its path and not through tmp's connection, so the tables are
        // created and committed before it.
        dm = std::make_unique<db::DataModule>(tmp.Path(), QStringList{"user_name=SYSDBA"});
    }

    void addHeader(int id, const QString &name)
    {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL("insert into POZE_HEADER (ID_POZA_HEADER, DENUMIRE, STEMA_ROMANIEI, STEMA_PRIMARIEI, "
                 "FORMAT_DISPOZITIE) values (:ID, :DENUMIRE, 'D', ' ', 'N')");
        q.ParamByName("ID").SetAsInteger(id);
        q.ParamByName("DENUMIRE").SetAsString(name);
        q.ExecSQL();
        // Without the commit the loader, which reads in another transaction, would not see the
        // row.
        tr.Commit();
    }

    // stored the way the emblem pages store it: rows of 3,200 characters in order
    void storeText(int id, const QByteArray &text)
    {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL("insert into poze_detalii   (ID_POZE_DETALII, ID_POZA_HEADER, DATE_POZA) VALUES   "
                 "(gen_id(G_ID_POZE_DETALII, 1), :ID_POZA_HEADER, :DATE_POZA)");
        // A text of 7000 characters becomes rows of 3200, 3200 and 600, as mid() stops at the end
        // of the text. An empty text stores no row.
        for (qsizetype i = 0; i < text.size(); i += LungimeRandPoza) {
            q.ParamByName("ID_POZA_HEADER").SetAsInteger(id);
            q.ParamByName("DATE_POZA").SetAsString(QString::fromLatin1(text.mid(i, LungimeRandPoza)));
            q.ExecSQL();
        }
        tr.Commit();
    }

    // Members are destroyed in reverse order, so dm goes first, while tmp is still there. Keep tmp
    // declared above it.
    TempDatabase tmp;
    std::unique_ptr<db::DataModule> dm;
};

} // namespace

TEST_F(PictureLoader, LoadsAPictureStoredInManyRows)
{
    const QByteArray jpeg = jpegOf(400, 300);
    const QByteArray text = CodificaInText(jpeg);
    // More than two full rows means at least three, so the joining of rows is really tested.
    ASSERT_GT(text.size(), 2 * LungimeRandPoza);
    addHeader(1, "SIGLA ROMANIEI");
    storeText(1, text);

    QImage image;
    EXPECT_TRUE(IncarcaPozaDinDB("SIGLA ROMANIEI", image));
    // JPEG loses detail, so the loaded image is compared with the same bytes decoded directly and
    // not with the pixels that were drawn.
    QImage expected;
    ASSERT_TRUE(expected.loadFromData(jpeg, "JPEG"));
    EXPECT_EQ(image.size(), QSize(400, 300));
    EXPECT_EQ(image, expected);
    EXPECT_FALSE(GlobalTR->Active()); // started here, so rolled back here
}

TEST_F(PictureLoader, TheLaterOfTwoRowsWithTheNameCounts)
{
    addHeader(1, "SIGLA INSTITUTIEI");
    // The two pictures differ in size, which is enough to tell which one was loaded.
    storeText(1, CodificaInText(jpegOf(10, 10)));
    addHeader(2, "SIGLA INSTITUTIEI");
    storeText(2, CodificaInText(jpegOf(20, 30)));
    QImage image;
    EXPECT_TRUE(IncarcaPozaDinDB("SIGLA INSTITUTIEI", image));
    EXPECT_EQ(image.size(), QSize(20, 30));
}

TEST_F(PictureLoader, MissingOrBrokenPicturesShowThePlaceholder)
{
    // Three ways to fail, each at a later step: a header with no rows, a text the decoder refuses
    // because '*' is not one of its characters, and a text that decodes well but holds no JPEG.
    addHeader(1, "FARA RANDURI");
    addHeader(2, "STRICATA");
    QByteArray broken = CodificaInText(jpegOf(10, 10));
    broken[20] = '*';
    storeText(2, broken);
    addHeader(3, "NU E JPEG");
    storeText(3, CodificaInText("not a picture"));

    const QImage placeholder = PozaLipsa();
    EXPECT_EQ(placeholder.size(), QSize(30, 40));
    EXPECT_EQ(placeholder.pixel(0, 20), qRgb(0, 0, 0));     // border
    EXPECT_EQ(placeholder.pixel(15, 20), qRgb(0, 0, 0));    // where the diagonals cross
    // Halfway across but near the top, clear of the border and of both diagonals, which meet at
    // (15, 20) in the middle of 30 x 40.
    EXPECT_EQ(placeholder.pixel(15, 5), qRgb(255, 255, 255));
    for (const char *name : {"FARA RANDURI", "STRICATA", "NU E JPEG"}) {
        QImage image;
        EXPECT_TRUE(IncarcaPozaDinDB(name, image)) << name;
        EXPECT_EQ(image, placeholder) << name;
    }
}

TEST_F(PictureLoader, AnUnknownNameLeavesTheImageAlone)
{
    QImage image(5, 5, QImage::Format_RGB32);
    image.fill(Qt::red);
    // QImage shares its pixels until one side writes, so this copy keeps the red image even if the
    // loader changes the other.
    const QImage before = image;
    EXPECT_FALSE(IncarcaPozaDinDB("NECUNOSCUTA", image));
    EXPECT_EQ(image, before);
}

TEST_F(PictureLoader, LeavesTheCallersTransactionRunning)
{
    addHeader(1, "SIGLA ROMANIEI");
    storeText(1, CodificaInText(jpegOf(10, 10)));
    GlobalTR->StartTransaction();
    QImage image;
    EXPECT_TRUE(IncarcaPozaDinDB("SIGLA ROMANIEI", image));
    EXPECT_EQ(image.size(), QSize(10, 10));
    EXPECT_TRUE(GlobalTR->Active());
    // The loader has left the transaction open, so the test that started it ends it.
    GlobalTR->Rollback();
}

TEST_F(PictureLoader, AFailingLookupShowsThePlaceholder)
{
    QImage image;
    // The return type is spelled out because a body that only throws would be deduced as void and
    // would not fit the expected lookup.
    EXPECT_TRUE(IncarcaPozaDinDB("X", image, [](const QString &) -> std::optional<int> {
        throw std::runtime_error("lookup failed");
    }));
    EXPECT_EQ(image, PozaLipsa());
}
