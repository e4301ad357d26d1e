/*
 * Prints a two-column list of people read from one of two certificate tables. The constructor
 * defines the data table and the page once; each public method passes its database table name to
 * Genereaza, which loads, sorts, refills the data table and outputs the report.
 */
#include "TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite.h"

#include "IesireRaport.h"
#include "reports/URAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite.h"

using namespace report;

TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite::TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite"));
    dsListaPersoane.AddField("_id_presoana", FieldKind::Integer)
        .AddField("_nume_si_prenume", FieldKind::Text, 256)
        .AddField("_cnp", FieldKind::Text, 16);
    // The report is tied to the member table while it is still empty, and Genereaza later changes
    // only the rows. The name given here must match the one in the band and its expressions.
    Raport.AddTable(QStringLiteral("fListaPersoane"), dsListaPersoane);
    Raport.title = QStringLiteral("Titulari cu adeverinte neatribuite");
    Page p;
    Band h;
    h.Text(0, 0, 130, 6, QStringLiteral("Nume si prenume")).Bold().Borders(AllBorders);
    h.Text(130, 0, 60, 6, QStringLiteral("CNP")).Bold().Borders(AllBorders);
    h.height = 6;
    p.pageHeader = h;
    DataBand d;
    d.table = QStringLiteral("fListaPersoane");
    d.row.Text(0, 0, 130, 5, QStringLiteral("  [fListaPersoane.\"_nume_si_prenume\"]")).Borders(AllBorders);
    d.row.Text(130, 0, 60, 5, QStringLiteral("  [fListaPersoane.\"_cnp\"]")).Borders(AllBorders);
    p.data.push_back(d);
    Raport.pages.push_back(p);
}

void TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite::GenereazaListaPersoaneCuAdeverinteFiante()
{
    Genereaza(QStringLiteral("ADEVERINTE_FINANTE"));
}

void TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite::GenereazaListaPersoaneCuAdeverinteForteleDeMunca()
{
    Genereaza(QStringLiteral("ADEVERINTE_FORTELE_DE_MUNCA"));
}

void TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite::Genereaza(const QString &tabela)
{
    URAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite::TListaPersoane l;
    l.PopuleazaDict(tabela);
    // Rows are appended in list order, so sorting has to come before the loop.
    l.Sortare();
    // Without this, a second call would add its people to those of the first.
    dsListaPersoane.Clear();
    for (const auto *p : l.Lista) {
        dsListaPersoane.Append();
        dsListaPersoane.Set("_id_presoana", p->id_persoana);
        dsListaPersoane.Set("_nume_si_prenume", p->nume_si_prenume);
        dsListaPersoane.Set("_cnp", p->cnp);
    }
    PrevizualizeazaSauScriePdf(Raport, QString(), this);
}
