#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Where the decision files go: the CONFIGURARE web-publication settings. An empty text is
// an item not configured.
struct TSetariPublicare
{
    QString FTP_LOCATIE;   // host, or host:port
    QString FTP_USER;
    QString FTP_PAROLA;
    QString WEB_LINK1_1;
    QString WEB_LINK2;
    QString WEB_LINK3;

    static TSetariPublicare DinConfigurare();
    // Host, user and password all given: the files are uploaded, and the site can be asked what it holds.
    bool CuFTP() const;
};

// One PDF written and waiting to be uploaded and announced.
struct TDocumentPublicat
{
    QString FilePath;   // the PDF on disk
    QString FileName;   // the name announced to the website
    QString DateText;   // year-month-day without leading zeros
    QString Title;
    // The name FileName was made from, before any "_2" (empty: FileName itself): a name the site
    // already holds takes the next suffix of this one.
    QString NumeDeBaza;
    // FileName was found free on the site and taken for this file (its upload may have begun): the
    // site's file of that name is this one's, and a publication taken up again replaces it.
    bool NumeAlesPeSite = false;
    // The web calls of this upload already answered; taken up again, the publication goes on
    // with the next one, so that the site hears of the file once.
    int AnunturiFacute = 0;
};

// A file name not yet taken (compared without regard to case, as the town hall's computers and its
// website's server may do): two holders of one name, decided alike on one day, get "…_2.PDF" for the
// second. The name chosen joins `folosite`.
QString NumeFisierNefolosit(const QString &nume, QSet<QString> &folosite);
// The names `dosar` holds, as NumeFisierNefolosit compares them: what an earlier run wrote and announced
// is never written over.
QSet<QString> NumeFolosite(const QString &dosar);
// The same for names listed elsewhere (the website's folder).
QSet<QString> NumeFolositeDinLista(const QStringList &nume);

// Uploads one file by FTP, in passive mode under its own name; nothing (silently) unless host,
// user and password are all given.
void IncarcaPeFTP(const QString &Host, const QString &User, const QString &Password, const QString &LocalFile);
// The names the FTP login's folder holds. Raises when the site cannot be asked.
QStringList FisierePeFTP(const TSetariPublicare &s);

// One GET whose reply must start with the line "Succes!!!"; no reply at all is refused too.
void ApeleazaLinkWEB(const QString &Url);

// WEB_LINK1_1 with the publication query: keys in the website's order, values percent-encoded.
QString LinkPublicare(const QString &WEB_LINK1_1, const TDocumentPublicat &d);

// Upload, then the configured web calls, one after the other; the first failure stops, and `d`
// remembers how far it got. A name the site already holds for another file is never uploaded
// over: the file takes the next free suffix, on disk too, and is announced under it. When the
// site cannot say what it holds, nothing is uploaded.
// `peSite`: the site's names as NumeFolositeDinLista gives them, listed by the first file that needs
// them and kept for the next; without it the site is asked for this file alone.
void PublicaFisierul(TDocumentPublicat &d, const TSetariPublicare &s,
                     std::optional<QSet<QString>> *peSite = nullptr);

// Where the unpublished files `ramase` wait, and that the program will not publish them later.
QString UndeAsteapta(const std::vector<TDocumentPublicat> &ramase);

// Files written inside a transaction wait here: the caller publishes them after its commit
// and drops them after a rollback, so the website never announces decisions that were undone.
class TCoadaPublicare
{
public:
    void Adauga(const TDocumentPublicat &d) { m_documente.push_back(d); }
    const std::vector<TDocumentPublicat> &Documente() const { return m_documente; }
    bool Goala() const { return m_documente.empty(); }
    void Goleste() { m_documente.clear(); }
    // Moves the other queue's files behind these.
    void Preia(TCoadaPublicare &alta);

    // Publishes in order, asking the site once what it holds; published files leave the queue.
    // A failure raises a message that names every file left unpublished, which stay queued with
    // what was done of them.
    void Publica(const TSetariPublicare &s);

private:
    std::vector<TDocumentPublicat> m_documente;
};
