/*
 * Keeps each setting as the default value of its own key, reached through QSettings. A
 * TLocatieCompleta holds just the root and the path; each read or write builds a short-lived Cheie
 * from them, which opens the store and does the work. The global pointers are null until
 * CreeazaLocatiileLogin and CreeazaLocatiaDBRegistratura have run, so these come before any use of
 * them. Failures are raised as ERegistri, and a path of the wrong shape raises on first access,
 * not in Compune.
 */
#include "URelatiaCuRegistrii.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <memory>
#include <vector>

TLocatieCompleta *LocatieMemorezUtilizatorul = nullptr;
TLocatieCompleta *LocatieMemorezParola = nullptr;
TLocatieCompleta *LocatiePornesteProgramulAutomat = nullptr;
TLocatieCompleta *LocatieUtilizator = nullptr;
TLocatieCompleta *LocatieParola = nullptr;
TLocatieCompleta *LocatieIP = nullptr;
TLocatieCompleta *LocatieExeVerPornit = nullptr;
TLocatieCompleta *LocatieAIV_Locatie = nullptr;
TLocatieCompleta *LocatiePaginaActiva = nullptr;
TLocatieCompleta *LocatieDBRegistratura = nullptr;

namespace {

// Ties a global pointer to its path, so that a login setting is added with one row in the table
// below.
struct DefinitieLocatie
{
    TLocatieCompleta **global;
    const char *cheie;
};

const DefinitieLocatie LocatiiLogin[] = {
    {&LocatieMemorezUtilizatorul, "\\Software\\Vexo\\Velor\\MemorezUtilizatorul"},
    {&LocatieMemorezParola, "\\Software\\Vexo\\Velor\\MemorezParola"},
    {&LocatiePornesteProgramulAutomat, "\\Software\\Vexo\\Velor\\PornesteProgramulAutomat"},
    {&LocatieUtilizator, "\\Software\\Vexo\\Velor\\Utilizator"},
    {&LocatieParola, "\\Software\\Vexo\\Velor\\Parola"},
    {&LocatieIP, "\\Software\\Vexo\\Velor\\IP"},
    {&LocatieExeVerPornit, "\\Software\\Vexo\\Velor\\ExeVerPornit"},
    {&LocatieAIV_Locatie, "\\Software\\Vexo\\Velor\\AIV_Locatie"},
    {&LocatiePaginaActiva, "\\Software\\Vexo\\Velor\\PaginaActiva"},
};
const char *const CheieDBRegistratura = "\\Software\\Vexo\\DLL_Integrare\\LocatieDB";

// holders live until the program ends, as callers may keep them
std::vector<std::unique_ptr<TLocatieCompleta>> &locatii()
{
    // Growing the vector moves the unique_ptrs and not the objects, so pointers already handed out
    // stay valid.
    static std::vector<std::unique_ptr<TLocatieCompleta>> toate;
    return toate;
}

TLocatieCompleta *locatieNoua(const char *cheie)
{
    locatii().push_back(std::make_unique<TLocatieCompleta>());
    locatii().back()->Compune(RadacinaRegistri::UtilizatorCurent, QString::fromLatin1(cheie));
    return locatii().back().get();
}

QString intreGhilimele(const QString &cheie) { return u'"' + cheie + u'"'; }

// "\Software\Org\App\A\B" is QSettings("Org", "App") and the default value of "A/B"
class Cheie
{
public:
    explicit Cheie(const TLocatieCompleta &l) : m_cale(l.RegistryKey)
    {
        // Empty parts are skipped, so the leading backslash does not count. "\Software\Org\App\A"
        // gives Software, Org, App, A, and the value "A/Default"; with nothing after App the value
        // is just "Default". QSettings on Windows takes "Default" as the unnamed value of a key.
        const QStringList parti = l.RegistryKey.split(u'\\', Qt::SkipEmptyParts);
        if (parti.size() < 3 || parti[0].compare(QLatin1String("Software"), Qt::CaseInsensitive) != 0)
            throw ERegistri(QStringLiteral("In registrii nu exista Key-ul := ") + intreGhilimele(m_cale));
        const auto scope =
            l.ROOT == RadacinaRegistri::Calculator ? QSettings::SystemScope : QSettings::UserScope;
        m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, scope, parti[1], parti[2]);
        m_valoare = QStringList(parti.mid(3)).join(u'/');
        m_valoare += m_valoare.isEmpty() ? QStringLiteral("Default") : QStringLiteral("/Default");
    }

    bool Exista() const { return m_settings->contains(m_valoare); }
    QString Valoare() const { return m_settings->value(m_valoare).toString(); }

    // false when the store cannot be written
    bool Scrie(const QString &valoare)
    {
        // The order matters: the file gets its permissions while still empty, then sync puts the
        // value on disk, and only after that is the status meaningful.
        pregatesteFisierPrivat();
        m_settings->setValue(m_valoare, valoare);
        m_settings->sync();
        // Needed after the write as well, because pregatesteFisierPrivat leaves a file that
        // already exists as it was.
        facePrivat();
        return m_settings->status() == QSettings::NoError;
    }

    bool Deschisa() const { return m_settings->status() == QSettings::NoError; }

private:
    bool pastrataInFisier() const
    {
#ifdef Q_OS_WIN
        // On Windows the native format is the registry, so there is no file to protect and the
        // permission steps do nothing.
        return m_settings->format() != QSettings::NativeFormat;
#else
        return true;
#endif
    }

    // created owner-only before the first write, so the password is never readable by others
    void pregatesteFisierPrivat()
    {
        if (!pastrataInFisier())
            return;
        const QString fisier = m_settings->fileName();
        if (QFile::exists(fisier))
            return;
        QDir().mkpath(QFileInfo(fisier).absolutePath());
        QFile f(fisier);
        if (f.open(QIODevice::WriteOnly)) {
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            f.close();
        }
    }

    void facePrivat()
    {
        if (pastrataInFisier() && QFile::exists(m_settings->fileName()))
            QFile::setPermissions(m_settings->fileName(), QFile::ReadOwner | QFile::WriteOwner);
    }

    QString m_cale;
    std::unique_ptr<QSettings> m_settings;
    QString m_valoare;
};

[[noreturn]] void nuExista(const QString &cale)
{
    throw ERegistri(QStringLiteral("In registrii nu exista Key-ul := ") + intreGhilimele(cale));
}

} // namespace

void TLocatieCompleta::Compune(RadacinaRegistri Root, const QString &Cheie)
{
    ROOT = Root;
    RegistryKey = Cheie;
}

void TLocatieCompleta::Citeste(QString &Valoare) const
{
    // Reading can write: a missing key is created with an empty value, which is then what the
    // caller gets. The store is checked first, so that one that cannot be opened is not taken for
    // a missing key.
    Cheie c(*this);
    if (!c.Deschisa() || (!c.Exista() && !c.Scrie(QString())))
        nuExista(RegistryKey);
    Valoare = c.Valoare();
}

void TLocatieCompleta::CitesteCreandCheia(QString &Valoare) const
{
    Cheie c(*this);
    if (!c.Exista()) {
        if (!c.Scrie(QString()))
            throw ERegistri(QStringLiteral("Am incercat sa creez o cheie de registru, dar se pare ca nu am acces!!!"));
        // Looked up again after the write, so a key that was accepted but cannot be found is
        // reported with its own message.
        if (!c.Exista())
            throw ERegistri(QStringLiteral("In registrii nu exista Key-ul (desi ar trebui, pentru ca e proaspat "
                                           "creeata - in sesiunea curenta!!! := ") +
                            intreGhilimele(RegistryKey));
        Valoare.clear();
        return;
    }
    Valoare = c.Valoare();
}

void TLocatieCompleta::CitesteCuImplicit(const QString &Implicit, QString &Valoare) const
{
    {
        Cheie c(*this);
        // A key that exists with an empty value counts as present, so the caller gets the empty
        // text and not Implicit. That is also the case after Citeste has created the key.
        if (c.Deschisa() && c.Exista()) {
            Valoare = c.Valoare();
            return;
        }
    }
    // Valoare is set only after the write succeeds; if it raises, the caller's text is unchanged.
    ScrieCreandCheia(Implicit);
    Valoare = Implicit;
}

void TLocatieCompleta::Scrie(const QString &Valoare) const
{
    Cheie c(*this);
    if (!c.Deschisa() || !c.Scrie(Valoare))
        nuExista(RegistryKey);
}

void TLocatieCompleta::ScrieCreandCheia(const QString &Valoare) const
{
    {
        Cheie c(*this);
        if (c.Deschisa() && c.Scrie(Valoare))
            return;
    }
    // The direct write failed, so the key is created and the write tried once more with a newly
    // opened Cheie. The result of CreeazaCheia is not used; the second write decides.
    CreeazaCheia();
    Cheie c(*this);
    if (!c.Scrie(Valoare))
        throw ERegistri(QStringLiteral("Nu am putut creea cheia de registru (") + RegistryKey +
                        QStringLiteral("). Posibile probleme pot aparea din cauza drepturilor de acces pe Windows "
                                       "sau pentru ca se incearca creerea unei chei de registru care deja exista!"));
}

bool TLocatieCompleta::CreeazaCheia() const
{
    Cheie c(*this);
    if (c.Deschisa() && (c.Exista() || c.Scrie(QString())))
        return false;
    return c.Scrie(QString());
}

void CreeazaLocatiileLogin()
{
    // A second call makes new holders and moves the globals to them; pointers kept from the first
    // call still work.
    for (const DefinitieLocatie &d : LocatiiLogin)
        *d.global = locatieNoua(d.cheie);
}

void CreeazaLocatiaDBRegistratura()
{
    LocatieDBRegistratura = locatieNoua(CheieDBRegistratura);
}
