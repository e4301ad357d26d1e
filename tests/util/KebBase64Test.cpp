/*
 * Exercises the KEB Base64 coder both ways: known texts, text lengths, round trips, streams and
 * refusals. Most cases go through the byte array functions; the stream functions are called
 * directly where the reading position, a size limit or a device's claimed size matters. Refusals
 * are compared by their message, which messageOf catches.
 */
#include "core/util/UKebBase64.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// A device that claims a size without holding that many bytes.
class DeviceWithClaimedSize : public QIODevice
{
public:
    DeviceWithClaimedSize(qint64 claimed, QByteArray data) : m_claimed(claimed), m_data(std::move(data))
    {
        // QIODevice passes reads on to readData only while it is open, so the device is usable
        // straight after construction.
        open(QIODevice::ReadOnly);
    }
    qint64 size() const override { return m_claimed; }

protected:
    qint64 readData(char *to, qint64 max) override
    {
        const qint64 n = std::min<qint64>(max, m_data.size() - pos());
        // The end comes where the held bytes run out, even if size() promised more: with 10
        // claimed and 7 held, a reader gets 7 bytes and then -1.
        if (n <= 0)
            return -1;
        memcpy(to, m_data.constData() + pos(), n);
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_claimed;
    QByteArray m_data;
};

QByteArray randomBytes(int n, quint32 seed)
{
    // A fixed seed gives the same bytes on each run, so a failing length can be repeated.
    QRandomGenerator g(seed);
    QByteArray b(n, '\0');
    for (auto &c : b)
        c = static_cast<char>(g.bounded(256));
    return b;
}

// Returns a marker text when nothing is raised, so the comparison fails readably. Exceptions of
// other types pass through and fail the test.
template <class F>
QString messageOf(F f)
{
    try {
        f();
    } catch (const EKebBase64 &e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

TEST(KebBase64, KnownTexts)
{
    EXPECT_EQ(CodificaInText("abc"), "+k++++++MK7X++++");
    EXPECT_EQ(CodificaInText(""), "++++++++");
    EXPECT_EQ(DecodificaText("++++++++"), QByteArray());
    EXPECT_EQ(DecodificaText("+k++++++MK7X++++"), "abc");
}

TEST(KebBase64, TextLengthFollowsTheBlocks)
{
    struct Case { int bytes; int chars; };
    // Eight characters of header come first. A full block of 30723 bytes takes 4 characters for 3
    // bytes, so 40964; a shorter last block takes 8 for each six bytes begun. Hence 7 bytes give 8
    // + 16 = 24, and 30724 give 8 + 40964 + 8 = 40980.
    const Case cases[] = {{6, 16}, {7, 24}, {12, 24}, {30722, 8 + 5120 * 8 + 8}, {30723, 40972}, {30724, 40980},
                          {2 * 30723 + 5, 8 + 2 * 40964 + 8}};
    for (const auto &c : cases)
        EXPECT_EQ(CodificaInText(QByteArray(c.bytes, 'x')).size(), c.chars) << c.bytes;
}

TEST(KebBase64, RoundTripsAcrossTheBlockBoundary)
{
    // The lengths sit on and beside the edges of a six-byte group and of one and two full blocks
    // (30723 and 61446).
    for (int n : {1, 2, 5, 6, 7, 30717, 30722, 30723, 30724, 30729, 61446, 61452, 100000}) {
        const QByteArray bytes = randomBytes(n, static_cast<quint32>(n));
        const QByteArray text = CodificaInText(bytes);
        for (char c : text)
            ASSERT_TRUE(c >= '+' && c <= 'z') << n;
        EXPECT_EQ(DecodificaText(text), bytes) << n;
    }
}

TEST(KebBase64, StreamsAreReadFromTheirStart)
{
    QByteArray in = "abcdef", out;
    QBuffer inBuf(&in), outBuf(&out);
    inBuf.open(QIODevice::ReadOnly);
    // If the coder started from here, only "ef" would come out. The limit 0 passed below means no
    // limit.
    inBuf.seek(4);
    outBuf.open(QIODevice::WriteOnly);
    CodificaStreamInText(inBuf, outBuf, 0);
    EXPECT_EQ(DecodificaText(out), "abcdef");
}

TEST(KebBase64, Errors)
{
    QByteArray sink;
    QBuffer out(&sink);
    out.open(QIODevice::WriteOnly);

    QByteArray seven(7, 'x');
    QBuffer in(&seven);
    in.open(QIODevice::ReadOnly);
    EXPECT_EQ(messageOf([&] { CodificaStreamInText(in, out, 6); }), "InStream.Size > 6");
    QByteArray text = CodificaInText(seven);
    QBuffer textIn(&text);
    textIn.open(QIODevice::ReadOnly);
    // When decoding, the limit is held against the text's length: 7 bytes have become 24
    // characters, more than 10.
    EXPECT_EQ(messageOf([&] { DecodificaTextInStream(textIn, out, 10); }), "InStream.Size > 10");

    // The device holds nothing to read, so this refusal can come only from the claimed size.
    DeviceWithClaimedSize huge(qint64(1) << 48, QByteArray());
    EXPECT_EQ(messageOf([&] { CodificaStreamInText(huge, out, 0); }),
              "Nu stiu codifica in format KEB Base64 fisiere mai mari de 256 GigaBytes!");
    DeviceWithClaimedSize shortOne(10, QByteArray(7, 'x'));
    EXPECT_EQ(messageOf([&] { CodificaStreamInText(shortOne, out, 0); }), "Diferenta la numarul final de bytes");
}

TEST(KebBase64, DecoderRefusesBrokenTexts)
{
    const QByteArray good = CodificaInText("abcdefgh");
    QByteArray foreign = good;
    // Index 10 lies past the header; the message counts positions from 1, header included, hence
    // 11.
    foreign[10] = '=';
    EXPECT_EQ(messageOf([&] { DecodificaText(foreign); }),
              "Caracter care nu face parte din formatul KEB Base64 la pozitia 11");
    const QString shortText = QStringLiteral("Textul KEB Base64 este mai scurt decat lungimea anuntata in antet");
    // Cut by one character, cut inside the header, and cut inside the first of two blocks: each
    // gives the same message.
    EXPECT_EQ(messageOf([&] { DecodificaText(good.left(good.size() - 1)); }), shortText);
    EXPECT_EQ(messageOf([&] { DecodificaText("++++"); }), shortText);
    EXPECT_EQ(messageOf([&] { DecodificaText(CodificaInText(QByteArray(40000, 'q')).left(30000)); }), shortText);
}
