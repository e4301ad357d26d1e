/*
 * Publishes decision PDFs: uploads a file by FTP, then announces it with the configured web calls.
 * The queue hands its first document to PublicaFisierul, which settles a name free on the site,
 * uploads under it and makes the calls in a fixed order. Progress is kept in the document itself,
 * so a publication that failed goes on from the call that was not answered. The names found on the
 * site are shared by the documents of one queue run, and a failure is raised again with its reason
 * and the files left.
 */
#include "decisions/PublicareDispozitii.h"

#include "core/util/EroareAplicatie.h"
#include "datamodel/TCache.h"
#include "platform/net/Error.h"
#include "platform/net/Ftp.h"
#include "platform/net/Http.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Reserved characters are encoded, so a title such as "A & B" travels as "A%20%26%20B" and cannot
// split the query. The encoded bytes are plain ASCII, which makes fromLatin1 lossless.
QString Codificat(const QString &v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); }

// folded rather than lowered: a name the file system takes for another must be taken here too
QString CheieNume(const QString &nume) { return nume.toCaseFolded(); }

net::FtpServer ServerFTP(const QString &Host, const QString &User, const QString &Password)
{
    net::FtpServer server;
    server.Host = Host;
    // Splits "gazda:2121" into the host and port 2121. When what follows the last colon is not a
    // positive number, the whole text stays the host and the port keeps its default.
    const int doua = Host.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const int port = doua > 0 ? Host.mid(doua + 1).toInt(&ok) : 0;
    if (ok && port > 0) {
        server.Host = Host.left(doua);
        server.Port = port;
    }
    server.User = User;
    server.Password = Password;
    return server;
}

// The name `d` is uploaded under: its own, unless the site holds it for another file; then the next
// suffix free both there and in the file's folder, the file renamed to it, so that the folder, the
// site and the announcement name one file alike.
void AlegeNumeleDePeSite(TDocumentPublicat &d, const TSetariPublicare &s, std::optional<QSet<QString>> &peSite)
{
    // Listed once and kept. If the listing raises, the set stays unset, so a later attempt asks
    // the site again.
    if (!peSite) {
        try {
            peSite = NumeFolositeDinLista(FisierePeFTP(s));
        } catch (const EroareAplicatie &e) {
            throw EroareAplicatie(QStringLiteral("Nu am putut afla ce fisiere sunt deja pe site-ul primariei, asa ca "
                                                 "nu am incarcat nimic, ca sa nu inlocuiesc dispozitiile publicate "
                                                 "acolo. Motivul: ") +
                                  e.Message());
        }
    }
    if (peSite->contains(CheieNume(d.FileName))) {
        const QString dosar = QFileInfo(d.FilePath).path();
        // A copy, so that the folder's names do not end up in the site's list. Starting from the
        // base name gives D_3.PDF when D.PDF and D_2.PDF are taken, where the current name D_2.PDF
        // would give D_2_2.PDF.
        QSet<QString> folosite = *peSite;
        folosite.unite(NumeFolosite(dosar));
        const QString nume = NumeFisierNefolosit(d.NumeDeBaza.isEmpty() ? d.FileName : d.NumeDeBaza, folosite);
        const QString cale = dosar + QLatin1Char('/') + nume;
        QFile fisier(d.FilePath);
        if (!fisier.rename(cale))
            throw EroareAplicatie(QStringLiteral("Pe site-ul primariei exista deja un fisier cu numele %1, iar "
                                                 "fisierul %2 nu a putut fi redenumit in %3: %4")
                                      .arg(d.FileName, QDir::toNativeSeparators(d.FilePath), nume,
                                           fisier.errorString()));
        // Changed after the rename succeeded: on failure the document still points to the file
        // that exists.
        d.FilePath = cale;
        d.FileName = nume;
    }
    // Set even when the name was free at once. On a retry the site may already list this very
    // file, and without the mark it would be taken for another one and renamed.
    d.NumeAlesPeSite = true;
    peSite->insert(CheieNume(d.FileName));
}

} // namespace

TSetariPublicare TSetariPublicare::DinConfigurare()
{
    const auto &c = Cache->Configurari->CONFIGURARE;
    // The values follow the order of the fields in TSetariPublicare. The password is the one text
    // not trimmed, so spaces at its ends count as part of it.
    return {c.FTP_LOCATIE.trimmed(), c.FTP_USER.trimmed(), c.FTP_PAROLA, c.WEB_LINK1_1.trimmed(),
            c.WEB_LINK2.trimmed(), c.WEB_LINK3.trimmed()};
}

bool TSetariPublicare::CuFTP() const
{
    return !FTP_LOCATIE.isEmpty() && !FTP_USER.isEmpty() && !FTP_PAROLA.isEmpty();
}

QString NumeFisierNefolosit(const QString &nume, QSet<QString> &folosite)
{
    // The suffix goes before the last dot: with act.pdf and act_2.pdf taken, Act.PDF becomes
    // Act_3.PDF. A name without a dot gets it at the end.
    const int punct = nume.lastIndexOf(QLatin1Char('.'));
    const QString baza = punct < 0 ? nume : nume.left(punct);
    const QString extensie = punct < 0 ? QString() : nume.mid(punct);
    QString ales = nume;
    for (int n = 2; folosite.contains(CheieNume(ales)); ++n)
        ales = baza + QStringLiteral("_%1").arg(n) + extensie;
    folosite.insert(CheieNume(ales));
    return ales;
}

QSet<QString> NumeFolosite(const QString &dosar)
{
    // Folders and hidden entries count as well, because they too occupy a name.
    return NumeFolositeDinLista(
        QDir(dosar).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
}

QSet<QString> NumeFolositeDinLista(const QStringList &nume)
{
    QSet<QString> r;
    for (const QString &n : nume)
        r.insert(CheieNume(n));
    return r;
}

void IncarcaPeFTP(const QString &Host, const QString &User, const QString &Password, const QString &LocalFile)
{
    if (Host.isEmpty() || User.isEmpty() || Password.isEmpty())
        return;
    net::FtpUpload(ServerFTP(Host, User, Password), LocalFile);
}

QStringList FisierePeFTP(const TSetariPublicare &s)
{
    return net::FtpList(ServerFTP(s.FTP_LOCATIE, s.FTP_USER, s.FTP_PAROLA));
}

void ApeleazaLinkWEB(const QString &Url)
{
    net::HttpReply raspuns;
    try {
        raspuns = net::HttpGet(Url);
    } catch (const net::Error &e) {
        // Turned into EroareAplicatie, the type Publica catches to add the list of unpublished
        // files.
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

void PublicaFisierul(TDocumentPublicat &d, const TSetariPublicare &s, std::optional<QSet<QString>> *peSite)
{
    if (s.CuFTP()) {
        // Used when the caller passes no set: the listing then lives for this one file.
        std::optional<QSet<QString>> doarAcum;
        if (!d.NumeAlesPeSite)
            AlegeNumeleDePeSite(d, s, peSite ? *peSite : doarAcum);
        IncarcaPeFTP(s.FTP_LOCATIE, s.FTP_USER, s.FTP_PAROLA, d.FilePath);
    }
    // the name is final only now: the calls carry the name uploaded
    QStringList apeluri;
    if (!s.WEB_LINK1_1.isEmpty())
        apeluri << LinkPublicare(s.WEB_LINK1_1, d);
    if (!s.WEB_LINK2.isEmpty())
        apeluri << s.WEB_LINK2 + d.DateText;
    if (!s.WEB_LINK3.isEmpty())
        apeluri << s.WEB_LINK3;
    // The index counts calls in the order built above, so that order must stay the same between
    // attempts. With three links and a failure at the second, AnunturiFacute is 1 and a retry
    // starts at i = 1; the upload itself is done again.
    for (int i = d.AnunturiFacute; i < apeluri.size(); ++i) {
        ApeleazaLinkWEB(apeluri[i]);
        d.AnunturiFacute = i + 1;
    }
    // all heard: publishing this copy once more is a new announcement of it
    d.AnunturiFacute = 0;
}

QString UndeAsteapta(const std::vector<TDocumentPublicat> &ramase)
{
    QStringList foldere;
    for (const TDocumentPublicat &d : ramase) {
        const QString f = QDir::toNativeSeparators(QFileInfo(d.FilePath).absolutePath());
        if (!foldere.contains(f))
            foldere << f;
    }
    return (foldere.size() == 1 ? QStringLiteral("Fisierele nepublicate se afla in folderul ")
                                : QStringLiteral("Fisierele nepublicate se afla in folderele ")) +
           foldere.join(QStringLiteral(", ")) +
           QStringLiteral(".\nProgramul nu le va publica mai tarziu: incarcati-le pe site-ul primariei si "
                          "anuntati-le manual.");
}

void TCoadaPublicare::Preia(TCoadaPublicare &alta)
{
    m_documente.insert(m_documente.end(), alta.m_documente.begin(), alta.m_documente.end());
    alta.Goleste();
}

void TCoadaPublicare::Publica(const TSetariPublicare &s)
{
    std::optional<QSet<QString>> peSite;
    while (!m_documente.empty()) {
        try {
            // Works on the queued document itself, so the name chosen and the calls already made
            // are still there after a failure.
            PublicaFisierul(m_documente.front(), s, &peSite);
        } catch (const EroareAplicatie &e) {
            // a month's hundreds of names would run the message off the screen, its reason and button with them
            constexpr size_t Numite = 10;
            QStringList ramase;
            for (size_t i = 0; i < m_documente.size() && i < Numite; ++i)
                ramase << QFileInfo(m_documente[i].FilePath).fileName();
            QString lista = ramase.join(QStringLiteral(", "));
            // Twelve files left give ten names and then "si inca 2 (12 in total)".
            if (m_documente.size() > Numite)
                lista += QStringLiteral(" si inca %1 (%2 in total)").arg(m_documente.size() - Numite).arg(m_documente.size());
            throw EroareAplicatie(QStringLiteral("Dispozitiile sunt salvate, dar nu am putut publica fisierele: ") +
                                  lista + QStringLiteral(".\n") + e.Message() + QStringLiteral("\n") +
                                  UndeAsteapta(m_documente));
        }
        m_documente.erase(m_documente.begin());
    }
}
