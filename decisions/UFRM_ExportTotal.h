#pragma once

#include "core/util/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace files {
class DbfWriter;
struct DbfField;
}

namespace UFRM_ExportTotal {

// One line of the county agency's payments table.
struct TLinie
{
    QString CODJUD;
    QString CODFISC;
    QString CNP;
    QString CODAJUT;
    QString NUMEPREN;
    int NRPERS = 0;
    Currency SUMA;
    QDate DTPLATCRT;
    QDate DATA_PREL;
};

using TListaLinii = std::vector<TLinie>;

// The folder above the one that holds the program, with its trailing separator.
QString LocatiaSugerata();
// "Export_d_m_yyyy/" under LocatiaSugerata, for the day given.
QString LocatiePropusa(const QDate &azi);
// The town hall's fiscal code from CONFIGURARE, in the running transaction when one is
// active, else in one of its own that is rolled back.
QString CodFiscalUnitate();
// The town hall's codes a payments table carries, in its name and in every line alike.
struct TCoduriUnitate
{
    QString CodFiscal;
    QString CodJudet;   // empty when the county is not found
};
// Both read once from the row as stored now, as CodFiscalUnitate reads it.
TCoduriUnitate CoduriUnitate();
QString IntoarceSlashuri(const QString &s);
// Creates every folder of s up to its last separator, skipping drives and the table's own name.
void PregatesteCaleaDeScris(const QString &s);
// "01" + fiscal code + "_dd_mm_yyyy"; a fiscal code that would make it a path is refused.
QString NumeTabela(const QString &codFiscal, const QDate &DataPreluarii);
// The table's file in the chosen folder.
QString CaleTabela(const QString &folder, const QString &numeTabela);
// Refuses to go on when the day's table is already in the folder: it is kept as it is.
void VerificaTabelaLipseste(const QString &cale);
// The table is written under this name and gets its own only when the export stands.
QString CaleTemporara(const QString &caleFinala);
// Gives the written table its name; the final name taken meanwhile is refused, the table kept.
void MutaTabela(const QString &temporara, const QString &finala);

// The aid code of a case-file type; empty for the types the agency has no code for.
QString CodAjutor(int tipDosar, bool titularSingur);

// Text the table's code page can hold: a letter outside it loses its accent, any other character
// becomes "?". The text itself when it already fits.
QString InCodPagina(const QString &text);

} // namespace UFRM_ExportTotal

// The lines of one export, one per case file paid for the month of DataPreluarii, at the amount
// of the decision that pays it and with the household of that decision's sheet.
class TListaCompletaExport
{
public:
    explicit TListaCompletaExport(const QDate &DataPreluarii, const QDate &azi = QDate::currentDate());
    // With the codes the caller read for the table's name.
    TListaCompletaExport(const QDate &DataPreluarii, const UFRM_ExportTotal::TCoduriUnitate &coduri,
                         const QDate &azi = QDate::currentDate());

    UFRM_ExportTotal::TListaLinii VMG;
    UFRM_ExportTotal::TListaLinii AlocatieComplementara;   // stays empty: types 4 and 5 go to the single-parent group
    UFRM_ExportTotal::TListaLinii AlocatieMonoparentala;
    UFRM_ExportTotal::TListaLinii Incalzire;
    UFRM_ExportTotal::TListaLinii Inmormantare;
    UFRM_ExportTotal::TListaLinii Urgenta;

    // Case files left out because their type has no aid code, counted by type (type 200, which nothing
    // pays, is left out silently: the closing names it once).
    std::map<int, int> FaraCodAjutor;
    int NrTip200 = 0;
    // The log line that names them; empty when none was left out.
    QString TextFaraCodAjutor() const;
    // Holders whose name the table's code page cannot hold, one log line each: written with a replacement.
    QStringList NumeInlocuite;

    int NrTotalPozitii() const;

    using TSay = std::function<void(const QDateTime &TimpStartFisa, const QDateTime &TimpStartTotal,
                                    int PozitiaCurentaElement, int NrTotalPozitiiIndividual, int PozitiaCurentaTotal)>;
    // Appends the groups in the agency's order; after each line the progress callback.
    void Exporta(files::DbfWriter &tabela, const TSay &Say) const;

    static const QList<files::DbfField> &Campuri();
};
