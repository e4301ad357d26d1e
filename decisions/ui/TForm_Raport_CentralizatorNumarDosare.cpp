/*
 * Counts case files per holder and shows the result as a two-page report, after the clerk picks a
 * row order in a small dialog. The constructor builds everything that stays the same: the fields
 * of the two tables and the two page layouts, which refer to those fields by name. Genereaza then
 * refills the tables, one row of totals and one row per holder, and passes the report on. The
 * Coloane table ties these steps together, since the fields, the printed columns and the copied
 * values are all taken from it.
 */
#include "TForm_Raport_CentralizatorNumarDosare.h"

#include "core/util/ServiciuMesaje.h"
#include "decisions/UForm_Raport_CentralizatorNumarDosare.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"
#include "reports/ui/DialogLunaSiAn.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/MachetaAnexa.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace report;
using namespace UForm_Raport_CentralizatorNumarDosare;

namespace {

// These two names are used both when the tables are registered with the report and inside the
// layout's field references, so both sides must go on sharing the constants. The first table holds
// a single row of unit data and totals, the second one row per holder.
const QString G_Form_Raport_CentralizatorNumarDosare = QStringLiteral("fDateGenerale");
const QString R_Form_Raport_CentralizatorNumarDosare = QStringLiteral("fListaTitulari");

// Column title, its group, the row field and the header total.
struct ColoanaNumar
{
    // camp is a field of the per-holder table, while total is the field of the one-row table that
    // holds the sum for the same column.
    const char *grup, *titlu, *camp, *total;
    // Genereaza applies this pointer both to the list, for the total, and to each row, for the
    // holder's own count. Both classes must therefore keep TNumarDosare as a base.
    int TNumarDosare::*valoare;
};
// The order here is the printed order. PaginaTitulari counts on exactly nine entries, in its loop
// bound and in the width 170.0 / 9, so adding or removing an entry means changing those numbers
// too.
const ColoanaNumar Coloane[] = {
    {"Legea 416", "VMG", "nr_vmg", "NrDosareVMG", &TNumarDosare::NrDosareVMG},
    {"Legea 416", "Ajutor urgenta", "nr_ajutor_urgenta", "NrDosareAjutorUrgenta", &TNumarDosare::NrDosareAjutorUrgenta},
    {"Legea 416", "Ajutor inmormantare", "nr_ajutor_inmormantare", "NrDosareAjutorInmormantare",
     &TNumarDosare::NrDosareAjutorInmormantare},
    {"Legea 277", "Alocatii compl", "nr_alocatii_complementare", "NrDosareAlocatieComplementara",
     &TNumarDosare::NrDosareAlocatieComplementara},
    {"Legea 277", "Alocatii mono.", "nr_alocatii_monoparentale", "NrDosareAlocatieMonoparentala",
     &TNumarDosare::NrDosareAlocatieMonoparentala},
    {"Legea 277", "Total alocatii", "nr_asf_total", "NrDosareASF_Total", &TNumarDosare::NrDosareASF_Total},
    {"", "Incalzire", "nr_incalzire", "NrDosareIncalziare", &TNumarDosare::NrDosareIncalziare},
    {"", "Supliment educational", "nr_supliment_educational", "NrDosareSuplimentEducational",
     &TNumarDosare::NrDosareSuplimentEducational},
    {"", "Total dosare", "nr_total_general", "NrDosare_TOTAL", &TNumarDosare::NrDosare_TOTAL},
};

// Romanian needs separate wordings for none, one and several: 0 gives " Fara dosare:", 1 gives "
// Cu cate 1 dosar:" and 3 gives " Cu cate 3 dosare:".
QString TextCu(int n)
{
    return n == 0 ? QStringLiteral(" Fara dosare:")
                  : n == 1 ? QStringLiteral(" Cu cate 1 dosar:") : QStringLiteral(" Cu cate %1 dosare:").arg(n);
}

// Heading shared by both pages, laid out 190 wide. The last line ends at 24 + 5 = 29 and the band
// is 31 high, which leaves a gap of 2 before whatever follows.
Band TitluUnitate(const QString &subtitlu)
{
    Band b;
    b.Text(0, 0, 190, 7, QStringLiteral("CENTRALIZATOR")).Bold().Size(13).Align(Qt::AlignCenter);
    b.Text(0, 7, 190, 5, subtitlu).Bold().Align(Qt::AlignCenter);
    b.Text(0, 14, 190, 5, macheta::Camp(G_Form_Raport_CentralizatorNumarDosare, "NumeUnidate")).Bold();
    b.Text(0, 19, 190, 5, macheta::Camp(G_Form_Raport_CentralizatorNumarDosare, "AdresaUnitate")).Stretch();
    b.Text(0, 24, 190, 5, QStringLiteral("C.I.F.: ") + macheta::Camp(G_Form_Raport_CentralizatorNumarDosare, "CIF_Unitate"));
    b.height = 31;
    return b;
}

// The column list must be complete before the totals are placed, because each total asks the
// layout for the left edge of its column.
Page PaginaTitulari()
{
    macheta::Anexa a;
    // The template's own title and town hall block are switched off because the shared heading is
    // put in their place at the end of this function.
    a.titlu = QString();
    a.blocPrimarie = false;
    a.tabelRanduri = R_Form_Raport_CentralizatorNumarDosare;
    a.coloane.push_back({{}, "Nume si prenume titular dosar", 80, macheta::Camp(R_Form_Raport_CentralizatorNumarDosare, "nume_si_prenume")});
    a.coloane.push_back({{}, "CNP", 27, macheta::Camp(R_Form_Raport_CentralizatorNumarDosare, "cnp"), Qt::AlignCenter});
    // The nine counts share a width of 170 equally, about 18.9 each, whatever their titles are.
    for (const ColoanaNumar &c : Coloane)
        a.coloane.push_back({QLatin1String(c.grup), QLatin1String(c.titlu), 170.0 / 9, macheta::Camp(R_Form_Raport_CentralizatorNumarDosare, QLatin1String(c.camp)),
                             Qt::AlignCenter});
    Cell eticheta;
    // 107 is the width of the name and CNP columns together, 80 + 27, so the label ends where the
    // first count begins.
    eticheta.rect = QRectF(0, 0, 107, 5);
    eticheta.text = QStringLiteral("TOTAL:");
    eticheta.font.bold = true;
    eticheta.align = Qt::AlignRight | Qt::AlignVCenter;
    a.totaluri.push_back(eticheta);
    // i + 2 skips the name and CNP columns: i = 0 is the first count, in column 2, and i = 8 the
    // last, in column 10.
    for (int i = 0; i < 9; ++i) {
        // Starting from a copy of the label keeps its bold font; the position, text, alignment and
        // borders are then replaced.
        Cell t = eticheta;
        t.rect = QRectF(macheta::StangaColoanei(a, i + 2), 0, 170.0 / 9, 5);
        t.text = macheta::Camp(G_Form_Raport_CentralizatorNumarDosare, QLatin1String(Coloane[i].total));
        t.align = Qt::AlignCenter;
        t.borders = AllBorders;
        a.totaluri.push_back(t);
    }
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]");
    Page p = macheta::Pagina(a);
    Band titlu = TitluUnitate(QStringLiteral("numar dosare per persoana"));
    // The shared heading is 190 wide, so its cells are stretched to this page's width; otherwise
    // the centred lines would be centred on only part of the page.
    for (Cell &c : titlu.cells)
        c.rect.setWidth(macheta::LatimePagina);
    p.reportTitle = titlu;
    return p;
}

// One line for each number of case files from 0 to 10, with the number of persons who have that
// many. All the values come from the one-row table, so the page needs no row band, only a summary.
Page PaginaDistributie()
{
    Page p;
    p.reportTitle = TitluUnitate(QStringLiteral("persoane per numar dosare"));
    Band s;
    for (int n = 0; n <= 10; ++n) {
        s.Text(0, n * 6, 60, 6, TextCu(n)).Borders(AllBorders);
        // The field names cu0 to cu10 are put together here, in the constructor and in Genereaza;
        // the three loops must keep the same range and spelling.
        s.Text(60, n * 6, 25, 6, macheta::Camp(G_Form_Raport_CentralizatorNumarDosare, QStringLiteral("cu%1").arg(n))).Align(Qt::AlignCenter).Borders(AllBorders);
    }
    // Eleven lines of 6 make 66, plus 2 of space below the last border.
    s.height = 11 * 6 + 2;
    p.summary = s;
    Band f;
    f.Text(0, 0, 190, 5, QStringLiteral("Pagina [Pagina] din [NrPagini]")).Size(7).Align(Qt::AlignRight | Qt::AlignVCenter);
    p.pageFooter = f;
    return p;
}

} // namespace

TForm_Raport_CentralizatorNumarDosare::TForm_Raport_CentralizatorNumarDosare(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Raport_CentralizatorNumarDosare"));
    setWindowTitle(QStringLiteral("Centralizator numar dosare per titulari de dosare"));
    Label1 = new QLabel(QStringLiteral("Criteriul de ordonare a rezultatelor in tabel:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzComboBox1->addItems({QStringLiteral("   ---== Va rugam selectati criteriul de ordonare a rezultatelor ==---"),
                           QStringLiteral("Dupa nume si prenume titular dosar"),
                           QStringLiteral("Dupa numarul total de dosare / Nume si prenume")});
    // Entry 0 is only a prompt, so the dialog opens with ordering by name already chosen.
    RzComboBox1->setCurrentIndex(1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(RzComboBox1);
    const ButoaneDialog b = AdaugaButoaneGenereazaRenunt(this, l, [this] { RzBitBtn1Click(); }, [this] { RzBitBtn2Click(); });
    RzBitBtn1 = b.Genereaza;
    RzBitBtn2 = b.Renunt;

    // id_persoana is filled for each row but printed on neither page.
    dsListaTitulari.AddField("id_persoana", FieldKind::Integer)
        .AddField("nume_si_prenume", FieldKind::Text, 256)
        .AddField("cnp", FieldKind::Text, 13);
    for (const ColoanaNumar &c : Coloane)
        dsListaTitulari.AddField(QLatin1String(c.camp), FieldKind::Integer);
    dsDateGenerale.AddField("NumeUnidate", FieldKind::Text, 128)
        .AddField("CIF_Unitate", FieldKind::Text, 128)
        .AddField("AdresaUnitate", FieldKind::Text, 512);
    for (const ColoanaNumar &c : Coloane)
        dsDateGenerale.AddField(QLatin1String(c.total), FieldKind::Integer);
    for (int n = 0; n <= 10; ++n)
        dsDateGenerale.AddField(QStringLiteral("cu%1").arg(n), FieldKind::Integer);
    // The names given here must be the ones the page layouts refer to, or their fields would not
    // be found.
    Raport.AddTable(G_Form_Raport_CentralizatorNumarDosare, dsDateGenerale);
    Raport.AddTable(R_Form_Raport_CentralizatorNumarDosare, dsListaTitulari);
    Raport.title = QStringLiteral("Centralizator numar dosare");
    Raport.pages.push_back(PaginaTitulari());
    Raport.pages.push_back(PaginaDistributie());
    InstaleazaClipboardSistem();
    CentreazaForma(this);
}

// The combo index is itself the ordering criterion, 1 for name and 2 for total and then name, so
// the entries cannot be reordered without changing what PopuleazaLista receives. With the prompt
// selected the dialog stays open.
void TForm_Raport_CentralizatorNumarDosare::RzBitBtn1Click()
{
    if (RzComboBox1->currentIndex() <= 0) {
        ShowMessage(QStringLiteral("Va rugam specificati o metoda de ordonare a documentului"));
        return;
    }
    Genereaza(RzComboBox1->currentIndex());
    accept();
}

void TForm_Raport_CentralizatorNumarDosare::RzBitBtn2Click()
{
    reject();
}

// Reads the unit's data and the ordered list first and only then empties the tables, so an
// exception while reading leaves their earlier content in place.
void TForm_Raport_CentralizatorNumarDosare::Genereaza(int criteriu)
{
    const TDateUnitate u = CitesteDateUnitate();
    TListaLiniiRaport l;
    l.PopuleazaLista(criteriu);

    // Clearing first keeps this table at one row, even if the report is generated again from the
    // same dialog.
    dsDateGenerale.Clear();
    dsDateGenerale.Append();
    dsDateGenerale.Set("NumeUnidate", u.NumeUnidate);
    dsDateGenerale.Set("CIF_Unitate", u.CIF_Unitate);
    dsDateGenerale.Set("AdresaUnitate", u.AdresaUnitate);
    // The list carries its own sums in the same members as a row does, so the totals are copied
    // and not added up here.
    for (const ColoanaNumar &c : Coloane)
        dsDateGenerale.Set(QLatin1String(c.total), l.*c.valoare);
    for (int n = 0; n <= 10; ++n)
        dsDateGenerale.Set(QStringLiteral("cu%1").arg(n), l.cu[size_t(n)]);

    // An empty list leaves this table without rows, while the totals row above still exists.
    dsListaTitulari.Clear();
    for (const TLinieRaport *r : l.Lista) {
        dsListaTitulari.Append();
        dsListaTitulari.Set("id_persoana", r->id_persoana);
        dsListaTitulari.Set("nume_si_prenume", r->nume_si_prenume);
        dsListaTitulari.Set("cnp", r->CNP);
        for (const ColoanaNumar &c : Coloane)
            dsListaTitulari.Set(QLatin1String(c.camp), r->*c.valoare);
    }
    PrevizualizeazaSauScriePdf(Raport, QString(), this);
}
