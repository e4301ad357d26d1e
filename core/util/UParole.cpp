/*
 * Makes and checks the stored form of a password. HashParola draws a new salt each time, so the
 * same password gives different texts and two of them cannot be compared directly; VerificaParola
 * takes the salt out of the stored text, derives the key again and compares the keys.
 */
#include "core/util/UParole.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace {

const QString kPrefix = QStringLiteral("P2$");
constexpr int kIteratii = 20000;
constexpr int kSare = 12;     // bytes: 16 characters in base 64
constexpr int kCheie = 32;    // bytes: 44 characters in base 64

QByteArray pbkdf2(const QByteArray &parola, const QByteArray &sare)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, parola);
    // Block number 1, big-endian. One SHA-256 block is 32 bytes, exactly kCheie, so no second
    // block is needed.
    QByteArray bloc = sare + QByteArray("\x00\x00\x00\x01", 4);
    mac.addData(bloc);
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < kIteratii; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int j = 0; j < t.size(); ++j)
            t[j] = static_cast<char>(t[j] ^ u[j]);
    }
    return t.left(kCheie);
}

bool egaleInTimpConstant(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char d = 0;
    for (int i = 0; i < a.size(); ++i)
        d |= static_cast<unsigned char>(a[i] ^ b[i]);
    return d == 0;
}

} // namespace

QString HashParola(const QString &parola)
{
    QByteArray sare(kSare, 0);
    for (char &c : sare)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    const QByteArray cheie = pbkdf2(parola.toUtf8(), sare);
    return kPrefix + QString::fromLatin1(sare.toBase64()) + u'$' + QString::fromLatin1(cheie.toBase64());
}

bool EsteParolaHash(const QString &stocat)
{
    // 3 characters of prefix and 16 of salt put the second '$' at 19; the 44 of the key begin at
    // 20.
    return stocat.startsWith(kPrefix) && stocat.size() == 64 && stocat.indexOf(u'$', kPrefix.size()) == 19;
}

bool VerificaParola(const QString &parola, const QString &stocat)
{
    if (!EsteParolaHash(stocat))
        return !stocat.isEmpty() && parola == stocat;
    const QByteArray sare = QByteArray::fromBase64(stocat.mid(3, 16).toLatin1());
    const QByteArray cheie = QByteArray::fromBase64(stocat.mid(20).toLatin1());
    return egaleInTimpConstant(pbkdf2(parola.toUtf8(), sare), cheie);
}
