/*
 * Builds the month's payments table for the agency, from the paid case files to the lines appended
 * to a DBF file. Constructing the list does all the reading: each paid file gets an aid code, is
 * joined with its holder and household, and lands in one of the groups, while files without a code
 * are only counted. Exporta then walks the groups and writes them without reading anything more.
 * The path helpers serve the steps around it: name the table, make its folder, refuse an existing
 * one, write under a temporary name and rename at the end. The database reads share GlobalTR, and
 * the lookups share Cache.
 */
#include "decisions/UFRM_ExportTotal.h"

#include "core/util/Cp1250.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupFunctiiAplicatie.h"
#include "core/util/NumeFisierExport.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/files/DbfWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

using namespace UStructuriDate;

namespace UFRM_ExportTotal {

QString LocatiaSugerata()
{
    QDir d(GrupFunctiiAplicatie::GetCurentApplicationFolderExeLocation());
    d.cdUp();
    QString s = QDir::toNativeSeparators(d.absolutePath());
    // A drive root already ends in a separator, and any other absolute path does not, so the test
    // avoids doubling it.
    if (!s.endsWith(QDir::separator()))
        s += QDir::separator();
    return s;
}

QString LocatiePropusa(const QDate &azi)
{
    // Day and month are not padded here, unlike in NumeTabela: 5 March 2024 gives Export_5_3_2024.
    return LocatiaSugerata() + QStringLiteral("Export_%1_%2_%3").arg(azi.day()).arg(azi.month()).arg(azi.year()) +
           QDir::separator();
}

QString CodFiscalUnitate()
{
    // One reader serves both branches below. The value is copied out before the query closes, and
    // a missing row or a null field both give an empty string.
    auto citeste = [] {
        db::Query &q = *GlobalQ;
        q.SetSQL(QStringLiteral("select cod_fiscal from configurare"));
        q.Open();
        const QString cod = q.Eof() || q.FieldByName(QStringLiteral("COD_FISCAL")).IsNull()
                                ? QString()
                                : q.FieldByName(QStringLiteral("COD_FISCAL")).AsString();
        q.Close();
        return cod;
    };
    // inside the caller's transaction the caller decides its end
    if (GlobalTR->Active())
        return citeste();
    // The guard stands before the transaction starts, so a read that throws does not leave
    // GlobalTR open. Were it left active, the next call would take it for a caller's transaction.
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    const QString cod = citeste();
    GlobalTR->Rollback();
    return cod;
}

TCoduriUnitate CoduriUnitate()
{
    TCoduriUnitate c;
    int idJudet = -1;
    auto citeste = [&] {
        // A query of its own, so whatever GlobalQ has open is left alone. Both codes come from the
        // same row, so they belong together.
        db::Query q(*GlobalTR->Db(), *GlobalTR);
        q.SetSQL(QStringLiteral("select cod_fiscal, id_judet from configurare"));
        q.Open();
        if (!q.Eof()) {
            const db::Field &cod = q.FieldByName(QStringLiteral("COD_FISCAL"));
            const db::Field &judet = q.FieldByName(QStringLiteral("ID_JUDET"));
            // Trimmed here, while CodFiscalUnitate returns the field as stored.
            c.CodFiscal = cod.IsNull() ? QString() : cod.AsString().trimmed();
            idJudet = judet.IsNull() ? -1 : judet.AsInteger();
        }
        q.Close();
    };
    if (GlobalTR->Active()) {
        citeste();
    } else {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        citeste();
        GlobalTR->Rollback();
    }
    auto &judete = Cache->NomenclaturaAdrese->ListaJUDETE;
    PauzaValidare<TListaJUDETE> pj(judete);
    TListaJUDETE::PtrRand judet;
    // The -1 stands for no row or no county set, and skips the lookup.
    if (idJudet != -1 && judete.Get(idJudet, judet))
        c.CodJudet = judet->COD_JUDET.trimmed();
    return c;
}

QString IntoarceSlashuri(const QString &s)
{
    QString r = s;
    return r.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void PregatesteCaleaDeScris(const QString &s)
{
    int inceput = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('/') && s[i] != QLatin1Char('\\'))
            continue;
        const QString segment = s.mid(inceput, i - inceput);
        inceput = i + 1;
        const bool esteDisc = segment.size() == 2 && segment[1] == QLatin1Char(':');
        const bool esteFisierul = segment.contains(QLatin1String(".DBF"), Qt::CaseInsensitive);
        // Empty segments come from leading or doubled separators. The .DBF test matters only when
        // the table's name is itself followed by a separator.
        if (segment.isEmpty() || esteDisc || esteFisierul)
            continue;
        const QString folder = s.left(i + 1);
        if (!QDir(folder).exists() && !QDir().mkpath(folder))
            throw EroareAplicatie(QStringLiteral("Nu pot crea folderul ") + QDir::toNativeSeparators(folder));
    }
}

QString NumeTabela(const QString &codFiscal, const QDate &DataPreluarii)
{
    VerificaCodFiscalPentruNumeFisier(codFiscal);
    // Here the date is padded: code 123 on 5 March 2024 gives 01123_05_03_2024. The arg calls
    // apply to the date part alone, so a percent sign in the code could not be taken for a
    // placeholder.
    return QStringLiteral("01") + codFiscal + QStringLiteral("_%1_%2_%3")
                                                  .arg(DataPreluarii.day(), 2, 10, QLatin1Char('0'))
                                                  .arg(DataPreluarii.month(), 2, 10, QLatin1Char('0'))
                                                  .arg(DataPreluarii.year(), 4, 10, QLatin1Char('0'));
}

QString CaleTabela(const QString &folder, const QString &numeTabela)
{
    return QDir(IntoarceSlashuri(folder)).filePath(numeTabela + QStringLiteral(".DBF"));
}

void VerificaTabelaLipseste(const QString &cale)
{
    if (QFileInfo::exists(cale))
        throw EroareAplicatie(QStringLiteral("Fisierul ") + QDir::toNativeSeparators(cale) +
                              QStringLiteral(" exista deja: exportul acestei zile a fost generat. Mutati fisierul "
                                             "existent in alta locatie, apoi reluati operatiunea."));
}

QString CaleTemporara(const QString &caleFinala)
{
    // Added after .DBF and in the same folder, so giving the table its name is a plain rename.
    return caleFinala + QStringLiteral(".partial");
}

void MutaTabela(const QString &temporara, const QString &finala)
{
    // Checked again because a table may have appeared while this one was being written. When
    // either step throws, the temporary file stays where it is.
    VerificaTabelaLipseste(finala);
    if (!QFile::rename(temporara, finala))
        throw EroareAplicatie(QStringLiteral("Nu pot redenumi fisierul ") + QDir::toNativeSeparators(temporara) +
                              QStringLiteral(" in ") + QDir::toNativeSeparators(finala));
}

QString CodAjutor(int tipDosar, bool titularSingur)
{
    // Only types 4 and 5 look at titularSingur: type 4 gives 005 for a holder alone and 004
    // otherwise. An empty result makes the export leave the file out.
    switch (tipDosar) {
    case 1:
    case 2: return QStringLiteral("101");
    case 3: return QStringLiteral("104");
    case 4:
    case 5: return titularSingur ? QStringLiteral("005") : QStringLiteral("004");
    case 6: return QStringLiteral("059");
    default: return QString();   // 7, 8 and the energy supplements have no agency code
    }
}

QString InCodPagina(const QString &text)
{
    if (cp1250::Codifica(text))
        return text;
    QString r;
    r.reserve(text.size());
    // Comma-below letters become their cedilla forms first, since code page 1250 has only those;
    // otherwise they would lose their mark in the step below.
    for (QChar c : cp1250::VirgulaSubInCedila(text)) {
        if (cp1250::AreOctet(c.unicode())) {
            r += c;
            continue;
        }
        // the letter without its accent, when the code page has that
        const QString baza = QString(c).normalized(QString::NormalizationForm_D);
        // Decomposition puts the base letter first, so ñ, which the code page lacks, gives n. A
        // character that does not decompose yields itself and ends as a question mark.
        const QChar prima = baza.isEmpty() ? QChar() : baza.front();
        r += !prima.isNull() && prima != c && cp1250::AreOctet(prima.unicode()) ? prima : QLatin1Char('?');
    }
    return r;
}

} // namespace UFRM_ExportTotal

using namespace UFRM_ExportTotal;

namespace {

bool CuPartener(const QString &singur)
{
    const QString s = singur.trimmed();
    return s == QLatin1String("2") || s == QLatin1String("4");
}

TListaLinii *Grup(TListaCompletaExport &e, int tip)
{
    switch (tip) {
    case 1: return &e.VMG;
    case 2: return &e.Urgenta;
    case 3: return &e.Inmormantare;
    case 4:
    case 5: return &e.AlocatieMonoparentala;
    // Through the constructor only type 6 gets here, since types without an aid code are dropped
    // earlier. A new code in CodAjutor needs its own case, or its lines join the heating group.
    default: return &e.Incalzire;
    }
}

} // namespace

TListaCompletaExport::TListaCompletaExport(const QDate &DataPreluarii, const QDate &azi)
    : TListaCompletaExport(DataPreluarii, CoduriUnitate(), azi)
{
}

TListaCompletaExport::TListaCompletaExport(const QDate &DataPreluarii, const TCoduriUnitate &coduri, const QDate &azi)
{
    const QString codJudet = coduri.CodJudet;
    const QString codFiscal = coduri.CodFiscal;
    // Only the month of DataPreluarii counts: 17 March asks for the files paid as of 1 March.
    const std::vector<TDosarPlatit> platite =
        DosarePlatitePeLuna(TDateTime::FromDate(QDate(DataPreluarii.year(), DataPreluarii.month(), 1)));
    if (platite.empty())
        return;

    auto &persoane = *Cache->ListaPERSOANE;
    auto &fise = Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR;
    auto &persoaneD = *Cache->InfoPersoane->ListaPERSOANE_D;
    auto &copii = *Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI;
    auto &intretinuti = *Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE;
    // These pauses last to the end of the constructor, so all lines are built from one reading of
    // the lists.
    PauzaValidare<TListaPERSOANE> p1(persoane);
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p3(fise);
    PauzaValidare<TListaPERSOANE_D> p4(persoaneD);
    PauzaValidare<TListaCOPIII_SOLICITANTULUI> p5(copii);
    PauzaValidare<TListaPERSOANE_IN_INTRETINERE> p6(intretinuti);

    TGospodarii gospodarii;
    for (const TDosarPlatit &d : platite) {
        // Taken out before CodAjutor, which would return an empty code and put the type in
        // FaraCodAjutor.
        if (d.TIP_DOSAR == 200) {
            ++NrTip200;
            continue;
        }
        TListaPERSOANE_D::PtrRand sectiuneD;
        const bool areD = persoaneD.Get(d.ID_PERSOANA, sectiuneD);
        const bool partener = areD && CuPartener(sectiuneD->D_TITULARUL_ESTE_SINGUR);
        // A holder counts as alone only when a section D exists and names no partner. Without a
        // section D the flag is false, so a type 4 file gets 004.
        const QString cod = CodAjutor(d.TIP_DOSAR, areD && !partener);
        if (cod.isEmpty()) {
            ++FaraCodAjutor[d.TIP_DOSAR];
            continue;
        }
        TLinie l;
        l.CODJUD = codJudet;
        l.CODFISC = codFiscal;
        l.CODAJUT = cod;
        TListaPERSOANE::PtrRand titular;
        // When the holder is not found the line is still written, with its codes and amount but an
        // empty CNP and name and NRPERS 0.
        if (persoane.Get(d.ID_PERSOANA, titular)) {
            l.CNP = InCodPagina(titular->CNP.trimmed());
            const QString nume = titular->NUME.trimmed() + QLatin1Char(' ') + titular->PRENUME.trimmed();
            // The cut matches the width of NUMEPREN in Campuri. Both sides of the comparison below
            // are cut, so a long name is reported for a replaced character among its first 60, not
            // for its length.
            l.NUMEPREN = InCodPagina(nume).left(60);
            // one holder's name must not stop the whole table: written as the code page allows, and named
            if (l.NUMEPREN != nume.left(60))
                NumeInlocuite << QStringLiteral("   -> Numele titularului \"%1\" (CNP %2) contine caractere care nu pot "
                                                "fi scrise in fisierul DBF; a fost scris \"%3\"")
                                     .arg(nume, titular->CNP.trimmed(), l.NUMEPREN);
            // the household the paid amount was computed for, as its sheet and its decision say
            l.NRPERS = gospodarii.NrPersoane(d.ID_FISA_CALCUL, d.ID_PERSOANA);
        }
        // what the decision in force as the month starts pays
        l.SUMA = d.CUANTUM_AJUTOR;
        // Both dates carry the day of the export; DataPreluarii only chose the month.
        l.DTPLATCRT = azi;
        l.DATA_PREL = azi;
        Grup(*this, d.TIP_DOSAR)->push_back(std::move(l));
    }
}

QString TListaCompletaExport::TextFaraCodAjutor() const
{
    if (FaraCodAjutor.empty())
        return QString();
    int total = 0;
    QStringList tipuri;
    // The map is ordered by type, so counts of 2 for type 7 and 1 for type 8 give a total of 3 and
    // "tipul 7: 2, tipul 8: 1".
    for (const auto &[tip, nr] : FaraCodAjutor) {
        total += nr;
        tipuri << QStringLiteral("tipul %1: %2").arg(tip).arg(nr);
    }
    return QStringLiteral("   -> Nu au fost exportate %1 dosare in plata ale caror tipuri nu au cod de ajutor (%2)")
        .arg(total)
        .arg(tipuri.join(QStringLiteral(", ")));
}

int TListaCompletaExport::NrTotalPozitii() const
{
    return int(VMG.size() + AlocatieComplementara.size() + AlocatieMonoparentala.size() + Incalzire.size() +
               Inmormantare.size() + Urgenta.size());
}

const QList<files::DbfField> &TListaCompletaExport::Campuri()
{
    using files::DbfField;
    // The order is a contract with Exporta, which appends values by position: a field added or
    // moved here must be added or moved there too.
    static const QList<DbfField> c{DbfField::Char(QStringLiteral("CODJUD"), 2),
                                   DbfField::Char(QStringLiteral("CODFISC"), 10),
                                   DbfField::Char(QStringLiteral("CNP"), 13),
                                   DbfField::Char(QStringLiteral("CODAJUT"), 3),
                                   DbfField::Char(QStringLiteral("NUMEPREN"), 60),
                                   DbfField::Numeric(QStringLiteral("NRPERS"), 2, 0),
                                   DbfField::Numeric(QStringLiteral("SUMA"), 10, 2),
                                   DbfField::Date(QStringLiteral("DTPLATCRT")),
                                   DbfField::Date(QStringLiteral("DATA_PREL"))};
    return c;
}

void TListaCompletaExport::Exporta(files::DbfWriter &tabela, const TSay &Say) const
{
    const QDateTime start = QDateTime::currentDateTime();
    int total = 0;
    // A group missing from this list would still be counted by NrTotalPozitii but not written.
    for (const TListaLinii *grup : {&VMG, &AlocatieMonoparentala, &AlocatieComplementara, &Incalzire, &Inmormantare,
                                    &Urgenta}) {
        const int n = int(grup->size());
        for (int i = 0; i < n; ++i) {
            const TLinie &l = (*grup)[size_t(i)];
            tabela.Append({l.CODJUD, l.CODFISC, l.CNP, l.CODAJUT, l.NUMEPREN, qint64(l.NRPERS), l.SUMA, l.DTPLATCRT,
                           l.DATA_PREL});
            ++total;
            // The callback gets the place in the group, the group's size and the place overall.
            // With groups of 2 and 3 lines, the third line reports 1, 3 and 3. Both times are the
            // start of the whole export.
            if (Say)
                Say(start, start, i + 1, n, total);
        }
    }
}
