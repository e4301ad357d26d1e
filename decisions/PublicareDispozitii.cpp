#include "decisions/PublicareDispozitii.h"

#include "core/util/EroareAplicatie.h"
#include "datamodel/TCache.h"
#include "platform/net/Error.h"
#include "platform/net/Ftp.h"
#include "platform/net/Http.h"

#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace {

// Held by the program and checked by the website; never shown or logged.
const char *const User1 = "{1D3B5F70-2C4E-4A68-9B1D-3F5A7C9E0B2D}";
const char *const Pass1 = "{6E8A0C2F-4B6D-4F81-A3C5-E7092B4D6F8A}";
const char *const User2 = "{9F1E3D5C-7B9A-4E2D-B4C6-D8FA0E2C4A6B}";
const char *const Pass2 = "{2A4C6E8B-0D2F-4A7C-9C5D-7E1F1A5B5C7D}";

QString MesajInsert(const QString &motiv)
{
    return QStringLiteral("Nu am reusit sa fac un insert pe baza de date, pentru motivul: \"") + motiv +
           QLatin1Char('"');
}

QString Codificat(const QString &v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); }

} // namespace

TSetariPublicare TSetariPublicare::DinConfigurare()
{
    const auto &c = Cache->Configurari->CONFIGURARE;
    return {c.FTP_LOCATIE.trimmed(), c.FTP_USER.trimmed(), c.FTP_PAROLA, c.WEB_LINK1_1.trimmed(),
            c.WEB_LINK2.trimmed(), c.WEB_LINK3.trimmed()};
}

void IncarcaPeFTP(const QString &Host, const QString &User, const QString &Password, const QString &LocalFile)
{
    if (Host.isEmpty() || User.isEmpty() || Password.isEmpty())
        return;
    net::FtpServer server;
    server.Host = Host;
    const int doua = Host.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const int port = doua > 0 ? Host.mid(doua + 1).toInt(&ok) : 0;
    if (ok && port > 0) {
        server.Host = Host.left(doua);
        server.Port = port;
    }
    server.User = User;
    server.Password = Password;
    net::FtpUpload(server, LocalFile);
}

void ApeleazaLinkWEB(const QString &Url)
{
    net::HttpReply raspuns;
    try {
        raspuns = net::HttpGet(Url);
    } catch (const net::Error &e) {
        throw EroareAplicatie(MesajInsert(e.Message()));
    }
    const QString linie = raspuns.FirstLine();
    if (linie != QLatin1String("Succes!!!"))
        throw EroareAplicatie(MesajInsert(linie));
}

QString LinkPublicare(const QString &WEB_LINK1_1, const TDocumentPublicat &d)
{
    const QString data = Codificat(d.DateText);
    return WEB_LINK1_1 + QStringLiteral("?primaria=PROBA&data_emiterii=") + data +
           QStringLiteral("&data_publicarii=") + data + QStringLiteral("&denumire_document=") + Codificat(d.Title) +
           QStringLiteral("&locatie_fisier=") + Codificat(d.FileName) + QStringLiteral("&user1=") +
           Codificat(QLatin1String(User1)) + QStringLiteral("&pass1=") + Codificat(QLatin1String(Pass1)) +
           QStringLiteral("&user2=") + Codificat(QLatin1String(User2)) + QStringLiteral("&pass2=") +
           Codificat(QLatin1String(Pass2));
}

void PublicaFisierul(const TDocumentPublicat &d, const TSetariPublicare &s)
{
    IncarcaPeFTP(s.FTP_LOCATIE, s.FTP_USER, s.FTP_PAROLA, d.FilePath);
    if (!s.WEB_LINK1_1.isEmpty())
        ApeleazaLinkWEB(LinkPublicare(s.WEB_LINK1_1, d));
    if (!s.WEB_LINK2.isEmpty())
        ApeleazaLinkWEB(s.WEB_LINK2 + d.DateText);
    if (!s.WEB_LINK3.isEmpty())
        ApeleazaLinkWEB(s.WEB_LINK3);
}

void TCoadaPublicare::Preia(TCoadaPublicare &alta)
{
    m_documente.insert(m_documente.end(), alta.m_documente.begin(), alta.m_documente.end());
    alta.Goleste();
}

void TCoadaPublicare::Publica(const TSetariPublicare &s)
{
    while (!m_documente.empty()) {
        try {
            PublicaFisierul(m_documente.front(), s);
        } catch (const EroareAplicatie &e) {
            QStringList ramase;
            for (const TDocumentPublicat &d : m_documente)
                ramase << QFileInfo(d.FilePath).fileName();
            throw EroareAplicatie(QStringLiteral("Dispozitiile sunt salvate, dar nu am putut publica fisierele: ") +
                                  ramase.join(QStringLiteral(", ")) + QStringLiteral(".\n") + e.Message());
        }
        m_documente.erase(m_documente.begin());
    }
}
