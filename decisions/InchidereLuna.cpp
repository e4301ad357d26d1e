/*
 * Prepares the texts and the file bookkeeping of a month closing, so that a run which fails or
 * stops midway can be taken back from the chosen folder. TFisiereScrise expects a snapshot first,
 * then the names about to be overwritten set aside, and at the end either a confirmation or a
 * rollback. When neither came, the copies left on disk still carry the month in their names:
 * CopiiPuseDeoparte finds them and PuneInapoi undoes that run, reading the log's copy as the sign
 * that the set-aside was finished.
 */
#include "decisions/InchidereLuna.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "core/util/WinUtil.h"
#include "datamodel/TabeleSituatiiLunare.h"
#include "decisions/UHelper_DispozitiaPrimarului_N.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>

using namespace UStructuriDate;

namespace UInchidereLuna {

const std::array<TAnexaInchidere, NrAnexe> &Anexe()
{
    using C = TCFG_DOCUMENTE_INCHIDERE;
    static const char *const ASF = "/Documente AJEPIS/Borderouri ASF";
    static const char *const VMG = "/Documente AJEPIS/Borderouri VMG";
    static const char *const Incalzire = "/Documente AJEPIS/Borderouri Incalzire";
    // The order matters: NeconfigurataLista reads the first six entries by index, so the heating
    // annexes stay behind them. CaiFixe walks this table too, so an added entry widens what a
    // recovery may delete.
    static const std::array<TAnexaInchidere, NrAnexe> a{{
        {&C::ANEXA_3, "   -> Generez Anexa 3: Borderou stabilire drepturi noi ASF", ASF, "Anexa3.PDF", 0},
        {&C::ANEXA_4, "   -> Generez Anexa 4: Borderou dispozitii modificare cuantum / incetare drept ASF", ASF,
         "Anexa4.PDF", 0},
        {&C::ANEXA_5, "   -> Generez Anexa 5: Borderou stabilire drepturi noi VMG", VMG, "Anexa5.PDF", 0},
        {&C::ANEXA_6, "   -> Generez Anexa 6: Situatie centralizatoare plati VMG", VMG, "Anexa6.PDF", 0},
        {&C::ANEXA_7,
         "   -> Generez Anexa 7: Lista persoanelor apte de munca din familiile beneficiare de ajutor social", VMG,
         "Anexa7.PDF", 0},
        {&C::ANEXA_14, "   -> Generez Anexa 14: Lista modificarilor pentru dosarele VMG", VMG, "Anexa14.PDF", 0},
        {&C::ANEXA_1A,
         "   -> Generez Anexa 1a: Situatia privind beneficiarii si cuantumul ajutoarelor pentru incalzire termica in "
         "sistem centralizat",
         Incalzire, "Anexa1a.PDF", 1},
        {&C::ANEXA_1B,
         "   -> Generez Anexa 1b: Situatia privind beneficiarii si cuantumul ajutoarelor pentru incalzire termica cu "
         "gaze naturale",
         Incalzire, "Anexa1b.PDF", 2},
        {&C::ANEXA_1C,
         "   -> Generez Anexa 1c: Situatia privind beneficiarii si cuantumul ajutoarelor pentru incalzire termica cu "
         "combustibili solizi si lichizi",
         Incalzire, "Anexa1c.PDF", 3},
        {&C::ANEXA_1D,
         "   -> Generez Anexa 1d: Situatia privind beneficiarii si cuantumul ajutoarelor pentru incalzire termica cu "
         "energie electrica",
         Incalzire, "Anexa1d.PDF", 4},
    }};
    return a;
}

bool Activa(const TCFG_DOCUMENTE_INCHIDERE &c, const TAnexaInchidere &a)
{
    return (c.*a.Comutator).trimmed() == QLatin1String("D");
}

bool NeconfigurataLista(const TCFG_DOCUMENTE_INCHIDERE &c)
{
    // The comparison is exact, without trimming: one empty value or one "D" among the six is
    // enough for the list to count as configured.
    for (int i = 0; i < 6; ++i)
        if ((c.*Anexe()[size_t(i)].Comutator) != QLatin1String("N"))
            return false;
    return true;
}

QString EfecteNegative(const UHelper_DispozitiaPrimarului_N::TListaDosare &l)
{
    QStringList linii;
    auto adauga = [&](bool am, int n, const char *text) {
        if (am)
            linii << QStringLiteral("   - Exista un numar de ") + QString::number(n) + QLatin1String(text);
    };
    adauga(l.AmDosarePtSuspendare(), l.NrDosarePtSuspendare(), " dosare care vor fi suspendate");
    adauga(l.AmDosarePtModificare(), l.NrDosarePtModificare(), " dosare carora li se va modifica cuantumul");
    adauga(l.AmDosarePtIncetare(), l.NrDosarePtIncetare(), " dosare care vor fi incetate");
    adauga(l.AmDosareNeacordare(), l.NrDosareNeacordare(), " dosare care vor fi trecute la dosare de neacordare");
    return linii.join(QStringLiteral("\r\n"));
}

namespace {

QString NumeLuna(int luna)
{
    // luna must be 1 to 12, because month 1 reads index 0 of the table. The capital first letter
    // is why LunaAnexelor compares month names without regard to case.
    QString n = QLatin1String(NumeLuniRo[luna - 1]);
    n[0] = n[0].toUpper();
    return n;
}

// Where the clerk corrects the case files: the workbench, reached from the launcher for a working month.
QString UndeSeCorecteaza(int cod)
{
    const QString luna = NumeLuna(codluna::Luna(cod));
    return QStringLiteral("fereastra \"Dispozitia primarului\" a lunii %1 (butonul \"Dispozitii\" din fereastra "
                          "\"Asistenta sociala\", luna de lucru %1)")
        .arg(luna);
}

} // namespace

QString IntrebareEfecteNegative(const QString &efecte, int cod)
{
    return QStringLiteral("Operatiunea curenta urmeaza sa produca efecte negative dosarelor, dupa cum urmeaza:\r\n") +
           efecte + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Daca sunteti de acord cu aceste operatiuni, apasati Da si inchiderea lunii continua.") +
           QStringLiteral("\r\n") +
           QStringLiteral("Daca situatia nu este cea cunoscuta de dvs, apasati Nu: inchiderea lunii se opreste si nu "
                          "se salveaza nimic. Corectati apoi dosarele in ") +
           UndeSeCorecteaza(cod) + QStringLiteral(" si reveniti pentru inchiderea de luna.");
}

QString MesajInchidereOprita(int cod)
{
    return QStringLiteral("Inchiderea lunii %1 %2 a fost oprita: nu s-a salvat nimic in baza de date si niciun "
                          "document nu a fost scris.\r\nCorectati dosarele in ")
               .arg(NumeLuna(codluna::Luna(cod)))
               .arg(codluna::An(cod)) +
           UndeSeCorecteaza(cod) + QStringLiteral(", apoi inchideti luna din nou.");
}

QString Cale(const QString &folder, const QString &subfolderSiFisier)
{
    // Sub-paths begin with a slash, so a folder ending in one gives a double slash, which
    // cleanPath folds: on Windows "C:\Luni\" with "/Jurnal.txt" becomes "C:/Luni/Jurnal.txt".
    // PuneInapoi compares such paths as plain strings and depends on this single spelling.
    return QDir::cleanPath(QDir::fromNativeSeparators(folder) + subfolderSiFisier);
}

QString CaleJurnal(const QString &folder)
{
    return Cale(folder, QStringLiteral("/Jurnal inchidere luna.txt"));
}

QString AntetJurnal(int cod, const QDateTime &cand)
{
    // LunaAnexelor reads this line back with a pattern: the opening words, a one-word month and a
    // four-digit year must keep their places.
    return QStringLiteral("Inchiderea lunii %1 %2, %3")
        .arg(NumeLuna(codluna::Luna(cod)))
        .arg(codluna::An(cod))
        .arg(cand.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
}

int LunaAnexelor(const QString &folder, QDateTime *scriseLa)
{
    bool are = false;
    QDateTime ultima;
    for (const TAnexaInchidere &a : Anexe()) {
        const QFileInfo f(Cale(folder, QLatin1String(a.Subfolder) + QLatin1Char('/') + QLatin1String(a.Fisier)));
        if (!f.isFile())
            continue;
        are = true;
        if (!ultima.isValid() || f.lastModified() > ultima)
            ultima = f.lastModified();
    }
    // Leaves scriseLa untouched when there is no annex; past this point it is filled even if the
    // month stays unknown and 0 is returned.
    if (!are)
        return -1;
    if (scriseLa)
        *scriseLa = ultima;
    QFile jurnal(CaleJurnal(folder));
    if (!jurnal.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QString antet = QTextStream(&jurnal).readLine();
    static const QRegularExpression re(QStringLiteral("^Inchiderea lunii (\\S+) (\\d{4})"));
    const QRegularExpressionMatch m = re.match(antet);
    if (!m.hasMatch())
        return 0;
    // For "Inchiderea lunii Martie 2024, ..." the captures are "Martie" and "2024"; the third name
    // matches and the result is the code of March 2024, 202403. A word that is no month name falls
    // through to 0.
    for (int l = 1; l <= 12; ++l)
        if (m.captured(1).compare(QLatin1String(NumeLuniRo[l - 1]), Qt::CaseInsensitive) == 0)
            return codluna::Cod(m.captured(2).toInt(), l);
    return 0;
}

TLocatieCompleta &LocatieDocumenteInchidere()
{
    static TLocatieCompleta l = [] {
        TLocatieCompleta t;
        t.Compune(RadacinaRegistri::UtilizatorCurent, QStringLiteral("\\Software\\Vexo\\Velor\\LocatieInchidereLuna"));
        return t;
    }();
    return l;
}

void TFisiereScrise::Fotografiaza(const QString &folder)
{
    const QString radacina = QDir::cleanPath(folder);
    // The root is remembered even when it does not exist yet; Anuleaza then finds it absent from
    // m_foldere and treats it as new. The snapshot must therefore precede the run's first write.
    m_radacini << radacina;
    if (!QFileInfo(radacina).isDir())
        return;
    m_foldere.insert(radacina);
    // Hidden and system entries are included because Anuleaza walks with the same filters: an
    // entry missed here would look new there and be deleted.
    QDirIterator it(radacina, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        if (f.isDir())
            m_foldere.insert(f.filePath());
        else
            m_fisiere.insert(f.filePath(), {f.size(), f.lastModified()});
    }
}

QString NumeCopie(const QString &cale, int cod)
{
    // For Anexa3.PDF and month 202403 the name is Anexa3.PDF.inainte-202403, then the same with
    // -1, -2 while copies exist. An older copy is therefore kept, and CopiiPuseDeoparte parses
    // this form.
    const QString baza = cale + QStringLiteral(".inainte-%1").arg(cod);
    QString copie = baza;
    for (int i = 1; QFileInfo::exists(copie); ++i)
        copie = baza + QStringLiteral("-%1").arg(i);
    return copie;
}

void TFisiereScrise::Pregateste(const QString &cale, bool siFaraFisier)
{
    const bool exista = QFileInfo::exists(cale);
    if (!exista && !siFaraFisier)
        return;
    const QString copie = NumeCopie(cale, m_cod);
    // a file left under its name would be overwritten, and a set-aside with a gap would be taken for
    // whole by its log's copy: the run stops here, before it writes anything, and its rollback puts
    // back what went aside already
    if (exista) {
        if (!QFile::rename(cale, copie))
            throw EroareAplicatie(
                QStringLiteral("Fisierul %1 nu a putut fi pus deoparte: este deschis in alt program?\r\nInchideti "
                               "programul care il tine deschis si inchideti luna din nou.")
                    .arg(QDir::toNativeSeparators(cale)));
        m_puseDeoparte.push_back({cale, copie, false});
        return;
    }
    // a folder not made yet holds nothing of before: there is nothing to mark
    if (!QFileInfo(QFileInfo(cale).path()).isDir())
        return;
    // Creates a zero-byte file under the copy's name. PuneInapoi takes that size to mean that no
    // log existed, and the file on disk outlives a program that stops before its end.
    QFile gol(copie);
    if (!gol.open(QIODevice::WriteOnly))
        throw EroareAplicatie(QStringLiteral("Nu pot scrie in folderul %1: verificati ca poate fi scris si "
                                             "inchideti luna din nou.")
                                  .arg(QDir::toNativeSeparators(QFileInfo(cale).path())));
    m_puseDeoparte.push_back({cale, copie, true});
}

void TFisiereScrise::Confirma()
{
    for (const PusDeoparte &p : m_puseDeoparte)
        QFile::remove(p.Copie);
    m_puseDeoparte.clear();
    for (const QString &c : m_deSters)
        QFile::remove(c);
    m_deSters.clear();
}

void TFisiereScrise::Anuleaza()
{
    // last set aside first, as the set-aside went
    for (auto p = m_puseDeoparte.rbegin(); p != m_puseDeoparte.rend(); ++p) {
        // The run's file has to go first, because QFile::rename does not overwrite. Going
        // backwards matters when one path was set aside twice: the first copy lands last, and it
        // holds the content from before the run.
        QFile::remove(p->Cale);
        if (p->FaraFisier)
            QFile::remove(p->Copie);
        else
            QFile::rename(p->Copie, p->Cale);
    }
    // The copies must be back before the trees are walked: their names are not in the snapshot, so
    // the walk would delete them. A renamed file keeps its size and time and passes as unchanged.
    m_puseDeoparte.clear();
    m_deSters.clear();
    for (const QString &f : m_adaugate)
        QFile::remove(f);
    // Collected during the walk and removed at the end, when the files in them are gone. Sorting
    // by path length is enough, since a sub-folder's path is longer than its parent's.
    QStringList folderNoi;
    for (const QString &radacina : m_radacini) {
        if (!QFileInfo(radacina).isDir())
            continue;
        if (!m_foldere.contains(radacina))
            folderNoi << radacina;
        QDirIterator it(radacina, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            if (f.isDir()) {
                if (!m_foldere.contains(f.filePath()))
                    folderNoi << f.filePath();
                continue;
            }
            const auto vechi = m_fisiere.constFind(f.filePath());
            // The snapshot has no contents, so a file overwritten in place is deleted here, not
            // restored; such a file needs Pregateste before it is written.
            if (vechi == m_fisiere.cend() || vechi->Marime != f.size() || vechi->Modificat != f.lastModified())
                QFile::remove(f.filePath());
        }
    }
    // deepest first; a folder that still holds something of before stays
    std::sort(folderNoi.begin(), folderNoi.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &d : folderNoi)
        QDir().rmdir(d);
}

namespace {

// The annexes' and the log's paths in the folder: the names a closing sets aside.
QStringList CaiFixe(const QString &folder)
{
    QStringList r;
    for (const TAnexaInchidere &a : Anexe())
        r << Cale(folder, QLatin1String(a.Subfolder) + QLatin1Char('/') + QLatin1String(a.Fisier));
    r << CaleJurnal(folder);
    return r;
}

} // namespace

std::vector<TCopiePusaDeoparte> CopiiPuseDeoparte(const QString &folder)
{
    // The endings ".inainte" and ".inainte7" give month 0 and order 0, ".inainte-202403" gives
    // 202403 and 0, ".inainte-202403-2" gives 202403 and 2. An unmatched group is an empty text,
    // which toInt turns into 0.
    static const QRegularExpression re(QStringLiteral("^\\.inainte(?:-(\\d{6})(?:-(\\d+))?|\\d+)$"));
    std::vector<TCopiePusaDeoparte> r;
    for (const QString &original : CaiFixe(folder)) {
        const QFileInfo f(original);
        const QDir dir = f.dir();
        if (!dir.exists())
            continue;
        const QStringList nume = dir.entryList({f.fileName() + QStringLiteral(".inainte*")}, QDir::Files | QDir::Hidden);
        for (const QString &n : nume) {
            const QRegularExpressionMatch m = re.match(n.mid(f.fileName().size()));
            if (!m.hasMatch())
                continue;
            r.push_back({dir.filePath(n), original, m.captured(1).toInt(), m.captured(2).toInt()});
        }
    }
    // PuneInapoi needs this descending order: with a plain copy and a "-1" copy of one file, "-1"
    // is put back first, then the plain one, set aside earliest, replaces it and remains.
    std::sort(r.begin(), r.end(), [](const TCopiePusaDeoparte &a, const TCopiePusaDeoparte &b) {
        return a.Luna != b.Luna ? a.Luna > b.Luna : a.Ordin > b.Ordin;
    });
    return r;
}

void PuneInapoi(const QString &folder, int cod, const std::vector<TCopiePusaDeoparte> &copii)
{
    QSet<QString> puse;
    bool complet = false;
    for (const TCopiePusaDeoparte &c : copii) {
        if (c.Luna != cod || !QFileInfo::exists(c.Copie))
            continue;
        puse.insert(c.Original);
        // Without the log's copy the run stopped while still setting files aside, before writing;
        // a name with no copy then holds an earlier file and must not be deleted.
        complet = complet || c.Original == CaleJurnal(folder);
    }
    if (puse.isEmpty())
        return;
    // the log is set aside last: with its copy there, every file under those names now is the run's
    if (complet)
        for (const QString &cale : CaiFixe(folder))
            if (!puse.contains(cale))
                QFile::remove(cale);
    for (const TCopiePusaDeoparte &c : copii) {
        if (c.Luna != cod || !QFileInfo::exists(c.Copie))
            continue;
        // Clears the name for the rename, which would fail on an existing file. When the copy is
        // the empty mark, this alone restores the state without a log.
        QFile::remove(c.Original);
        if (QFileInfo(c.Copie).size() == 0 && c.Original == CaleJurnal(folder))
            QFile::remove(c.Copie);   // there was no log
        else
            QFile::rename(c.Copie, c.Original);
    }
}

} // namespace UInchidereLuna
