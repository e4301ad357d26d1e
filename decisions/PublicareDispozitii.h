#pragma once

#include <QString>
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
};

// One PDF written and waiting to be uploaded and announced.
struct TDocumentPublicat
{
    QString FilePath;   // the PDF on disk
    QString FileName;   // the name announced to the website
    QString DateText;   // year-month-day without leading zeros
    QString Title;
};

// Uploads one file by FTP, in passive mode under its own name; nothing (silently) unless host,
// user and password are all given.
void IncarcaPeFTP(const QString &Host, const QString &User, const QString &Password, const QString &LocalFile);

// One GET whose reply must start with the line "Succes!!!"; no reply at all is refused too.
void ApeleazaLinkWEB(const QString &Url);

// WEB_LINK1_1 with the publication query: keys in the website's order, values percent-encoded.
QString LinkPublicare(const QString &WEB_LINK1_1, const TDocumentPublicat &d);

// Upload, then the configured web calls, one after the other; the first failure stops.
void PublicaFisierul(const TDocumentPublicat &d, const TSetariPublicare &s);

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

    // Publishes in order; published files leave the queue. A failure raises a message that
    // names every file left unpublished, which stay queued.
    void Publica(const TSetariPublicare &s);

private:
    std::vector<TDocumentPublicat> m_documente;
};
