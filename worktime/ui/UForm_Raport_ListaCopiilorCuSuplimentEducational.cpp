/*
 * Builds and outputs a three-column list of children with their CNP and case holder. The
 * constructor declares the fields and registers the table with the report once; each
 * GenereazaRaport call refills the table, rebuilds the page and passes the report on for preview
 * or PDF. Layout and data meet only through text names, so "fCopii" and its field names must agree
 * in the constructor, in Macheta and in the fill loop.
 */
#include "UForm_Raport_ListaCopiilorCuSuplimentEducational.h"

#include "platform/report/Output.h"
#include "worktime/CopiiSuplimentEducational.h"

namespace {

report::Page Macheta()
{
    using namespace report;
    // The third column takes what the first two leave: 190 - 75 - 35 = 80, so header and rows span
    // the full Latime when a width changes.
    constexpr double Latime = 190, ColNume = 75, ColCnp = 35, Inaltime = 6;
    Page page;
    page.orientation = QPageLayout::Portrait;

    Band titlu;
    titlu.height = 18;
    titlu.Text(0, 0, Latime, 7, "Lista nominala a copiilor care merg la gradinita").Bold().Size(13).Align(Qt::AlignCenter);
    titlu.Text(0, 7, Latime, 6, "si beneficiaza de suplimentul educational").Bold().Align(Qt::AlignCenter);
    page.reportTitle = titlu;

    Band antet;
    antet.height = Inaltime;
    antet.Text(0, 0, ColNume, Inaltime, "Nume si prenume copil").Bold().Borders(AllBorders).Align(Qt::AlignCenter);
    antet.Text(ColNume, 0, ColCnp, Inaltime, "CNP").Bold().Borders(AllBorders).Align(Qt::AlignCenter);
    antet.Text(ColNume + ColCnp, 0, Latime - ColNume - ColCnp, Inaltime, "Nume si prenume titular dosar")
        .Bold()
        .Borders(AllBorders)
        .Align(Qt::AlignCenter);
    page.pageHeader = antet;

    DataBand randuri;
    randuri.table = "fCopii";
    randuri.row.height = Inaltime;
    randuri.row.Text(0, 0, ColNume, Inaltime, "[fCopii.\"nume_copil\"]").Borders(AllBorders);
    randuri.row.Text(ColNume, 0, ColCnp, Inaltime, "[fCopii.\"cnp_copil\"]").Borders(AllBorders).Align(Qt::AlignCenter);
    randuri.row.Text(ColNume + ColCnp, 0, Latime - ColNume - ColCnp, Inaltime, "[fCopii.\"titular\"]").Borders(AllBorders);
    page.data.push_back(randuri);
    return page;
}

} // namespace

TForm_Raport_ListaCopiilorCuSuplimentEducational::TForm_Raport_ListaCopiilorCuSuplimentEducational(QWidget *parent)
    : m_parent(parent)
{
    fCopii.AddField("nume_copil", report::FieldKind::Text, 256)
        .AddField("cnp_copil", report::FieldKind::Text, 13)
        .AddField("titular", report::FieldKind::Text, 256);
    Raport.title = QStringLiteral("Lista nominala a copiilor care merg la gradinita");
    Raport.AddTable("fCopii", fCopii);
}

void TForm_Raport_ListaCopiilorCuSuplimentEducational::GenereazaRaport()
{
    // The table outlives one call; without this a second run would list the children twice.
    fCopii.Clear();
    for (const auto &c : UForm_Raport_ListaCopiilorCuSuplimentEducational::CopiiLaGradinita()) {
        fCopii.Append();
        fCopii.Set("nume_copil", c.nume_si_prenume);
        // Cut to the 13 characters declared for cnp_copil.
        fCopii.Set("cnp_copil", c.cnp.left(13));
        fCopii.Set("titular", c.nume_si_prenume_parinte);
    }
    // Assigning replaces the pages of an earlier run instead of adding to them.
    Raport.pages = {Macheta()};
    report::PreviewOrWritePdf(Raport, CalePdf, m_parent);
}
