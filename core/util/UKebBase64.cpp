/*
 * Converts bytes to KEB Base64 text and back, with the stream routines handling no more than one
 * block at a time. The encoder writes the length header, the full blocks, then the 6-byte groups;
 * the decoder takes the length from the header and repeats the same cut, so sizes and order must
 * stay equal on both sides. A failure raises EKebBase64 and leaves in the output what was already
 * written. The QByteArray routines run the stream ones over QBuffer.
 */
#include "UKebBase64.h"

#include <QBuffer>
#include <array>

namespace {

// The position of a character is its 6-bit value: '+' is 0, 'A' is 12, 'z' is 63. Standard Base64
// has another order, so toBase64 and fromBase64 cannot stand in for these routines.
constexpr char Alfabet[] = "+-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// A multiple of 3, so a block encodes without filling: 30723 / 3 * 4 = 40964 characters.
constexpr int64_t OctetiBloc = 30723;
constexpr int64_t CaractereBloc = 40964;

std::array<int8_t, 256> indiciAlfabet()
{
    std::array<int8_t, 256> t;
    // -1 marks what is outside the alphabet; line breaks and '=' are too, so decodifica raises on
    // them.
    t.fill(-1);
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(Alfabet[i])] = static_cast<int8_t>(i);
    return t;
}

// bytes.size() a multiple of 3
QByteArray codifica(const char *date, int64_t n)
{
    QByteArray text;
    text.resize(n / 3 * 4);
    char *o = text.data();
    for (int64_t i = 0; i < n; i += 3) {
        const auto b0 = static_cast<unsigned char>(date[i]);
        const auto b1 = static_cast<unsigned char>(date[i + 1]);
        const auto b2 = static_cast<unsigned char>(date[i + 2]);
        *o++ = Alfabet[b0 >> 2];
        *o++ = Alfabet[((b0 & 0x03) << 4) | (b1 >> 4)];
        *o++ = Alfabet[((b1 & 0x0F) << 2) | (b2 >> 6)];
        *o++ = Alfabet[b2 & 0x3F];
    }
    return text;
}

// text.size() a multiple of 4; `pozitie` is where the text starts in the whole, for the message
QByteArray decodifica(const QByteArray &text, int64_t pozitie)
{
    static const std::array<int8_t, 256> indici = indiciAlfabet();
    QByteArray date;
    date.resize(text.size() / 4 * 3);
    char *o = date.data();
    for (qsizetype i = 0; i < text.size(); i += 4) {
        int v[4];
        for (int k = 0; k < 4; ++k) {
            v[k] = indici[static_cast<unsigned char>(text[i + k])];
            // The reported position counts from 1 over the whole text, so the first character
            // after the header is 9.
            if (v[k] < 0)
                throw EKebBase64(QStringLiteral("Caracter care nu face parte din formatul KEB Base64 la pozitia %1")
                                     .arg(pozitie + i + k + 1));
        }
        *o++ = static_cast<char>((v[0] << 2) | (v[1] >> 4));
        *o++ = static_cast<char>(((v[1] & 0x0F) << 4) | (v[2] >> 2));
        *o++ = static_cast<char>(((v[2] & 0x03) << 6) | v[3]);
    }
    return date;
}

void scrie(QIODevice &out, const QByteArray &date)
{
    if (out.write(date) != date.size())
        throw EKebBase64(QStringLiteral("Nu am putut scrie rezultatul: %1").arg(out.errorString()));
}

QByteArray citesteExact(QIODevice &in, int64_t n, const QString &mesajLipsa)
{
    const QByteArray date = in.read(n);
    if (date.size() != n)
        throw EKebBase64(mesajLipsa);
    return date;
}

void verificaMarimea(QIODevice &in, int64_t MaxSize)
{
    if (!in.isSequential() && in.pos() != 0)
        in.seek(0);
    // The limit counts input bytes: on decoding it applies to the text, not to the decoded result.
    if (MaxSize != 0 && in.size() > MaxSize)
        throw EKebBase64(QStringLiteral("InStream.Size > %1").arg(MaxSize));
}

} // namespace

void CodificaStreamInText(QIODevice &InStream, QIODevice &OutStream, int64_t MaxSize)
{
    verificaMarimea(InStream, MaxSize);
    const int64_t lungime = InStream.size();
    if (lungime >= (int64_t(1) << 48))
        throw EKebBase64(
            QStringLiteral("Nu stiu codifica in format KEB Base64 fisiere mai mari de 256 GigaBytes!"));

    // Low byte first: a length of 1000 is E8 03 00 00 00 00 and is written as "u+A+++++". Six
    // bytes hold lengths below 2^48.
    char antet[6];
    for (int i = 0; i < 6; ++i)
        antet[i] = static_cast<char>((lungime >> (8 * i)) & 0xFF);
    scrie(OutStream, codifica(antet, 6));

    const QString lipsa = QStringLiteral("Diferenta la numarul final de bytes");
    for (int64_t b = 0; b < lungime / OctetiBloc; ++b)
        scrie(OutStream, codifica(citesteExact(InStream, OctetiBloc, lipsa).constData(), OctetiBloc));
    const int64_t rest = lungime % OctetiBloc;
    if (rest / 6 > 0)
        scrie(OutStream, codifica(citesteExact(InStream, rest / 6 * 6, lipsa).constData(), rest / 6 * 6));
    // Zeros fill the last group, and the header tells the decoder how many bytes are real. For
    // 30730 bytes the text has 8 + 40964 + 8 + 8 = 40988 characters: header, block, one full group
    // and one group for the last byte.
    if (rest % 6 > 0) {
        QByteArray ultimul = citesteExact(InStream, rest % 6, lipsa);
        ultimul.append(6 - ultimul.size(), '\0');
        scrie(OutStream, codifica(ultimul.constData(), 6));
    }
}

void DecodificaTextInStream(QIODevice &InStream, QIODevice &OutStream, int64_t MaxSize)
{
    verificaMarimea(InStream, MaxSize);
    const QString scurt = QStringLiteral("Textul KEB Base64 este mai scurt decat lungimea anuntata in antet");
    const QByteArray antet = decodifica(citesteExact(InStream, 8, scurt), 0);
    int64_t lungime = 0;
    for (int i = 5; i >= 0; --i)
        lungime = (lungime << 8) | static_cast<unsigned char>(antet[i]);

    int64_t pozitie = 8;
    for (int64_t b = 0; b < lungime / OctetiBloc; ++b) {
        scrie(OutStream, decodifica(citesteExact(InStream, CaractereBloc, scurt), pozitie));
        pozitie += CaractereBloc;
    }
    const int64_t rest = lungime % OctetiBloc;
    if (rest / 6 > 0) {
        const int64_t caractere = rest / 6 * 8;
        scrie(OutStream, decodifica(citesteExact(InStream, caractere, scurt), pozitie));
        pozitie += caractere;
    }
    if (rest % 6 > 0)
        scrie(OutStream, decodifica(citesteExact(InStream, 8, scurt), pozitie).left(rest % 6));
}

QByteArray CodificaInText(const QByteArray &date)
{
    // Empty data still gives the header "++++++++"; DecodificaText needs it and raises on an empty
    // text.
    QByteArray intrare = date, iesire;
    QBuffer in(&intrare), out(&iesire);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    CodificaStreamInText(in, out, 0);
    return iesire;
}

QByteArray DecodificaText(const QByteArray &text)
{
    QByteArray intrare = text, iesire;
    QBuffer in(&intrare), out(&iesire);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    DecodificaTextInStream(in, out, 0);
    return iesire;
}
