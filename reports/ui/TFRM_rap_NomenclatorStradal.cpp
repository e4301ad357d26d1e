/*
 * Prints the street register: localities with their streets and counts, then a closing page of
 * totals. The constructor declares the tables and designs both pages once; GenereazaRaport refills
 * the tables at each press and opens the preview. Calculeaza delivers localities and streets as
 * two separate lists, which are merged into Linii, the table the first page prints row by row. The
 * layout refers to tables, fields and the Ora variable by name inside square brackets, so a name
 * changed on one side must be changed on the other.
 */
#include "TFRM_rap_NomenclatorStradal.h"

#include "IesireRaport.h"
#include "core/util/GrupConversiiData.h"
#include "platform/ui/FerestreModale.h"
#include "reports/UFRM_rap_NomenclatorStradal.h"

#include <QDateTime>
#include <QMultiHash>
#include <algorithm>
#include <QPushButton>
#include <QVBoxLayout>

using namespace report;
using namespace UFRM_rap_NomenclatorStradal;

namespace {

// Full printed width, shared by the heading, the footer and the totals message; the four table
// columns also add up to it.
constexpr double Latime = 190;

// The locality lines with each one's streets under it: one table of both, in print order.
const QString L = QStringLiteral("fLinii");

// Used on both pages, as the report title of the first and the page header of the second, so a
// change here shows on both. The last line ends at 24, within the height of 26.
Band AntetUnitate()
{
    Band b;
    b.Text(0, 0, Latime, 8, QStringLiteral("NOMENCLATOR STRADAL")).Bold().Size(13).Align(Qt::AlignCenter);
    b.Text(0, 9, Latime, 5, QStringLiteral("[fAlteDate.\"DenumireUnitate\"]")).Bold();
    b.Text(0, 14, Latime, 5, QStringLiteral("Adresa: [fAlteDate.\"adresaunitate\"]")).Stretch();
    b.Text(0, 19, Latime, 5, QStringLiteral("C.I.F.: [fAlteDate.\"cif\"]"));
    b.height = 26;
    return b;
}

// Two lines of 4 make up the height of 8. Ora is a report variable set by GenereazaRaport, whereas
// the other bracketed names with a table prefix are read from fAlteDate.
Band Subsol()
{
    Band f;
    f.Text(0, 0, Latime, 4, QStringLiteral("Pagina [Pagina] din [NrPagini]")).Size(7).Align(Qt::AlignRight | Qt::AlignVCenter);
    f.Text(0, 4, Latime, 4,
           QStringLiteral("Tiparita la [fAlteDate.\"DenumireUnitate\"], astazi [fAlteDate.\"azi_in_litere\"], la ora [Ora]"))
        .Size(7);
    f.height = 8;
    return f;
}

} // namespace

// Fields have to be declared before GenereazaRaport can set them, and the bands below name those
// same fields. Nothing is calculated here; the tables stay without rows until the button is
// pressed.
TFRM_rap_NomenclatorStradal::TFRM_rap_NomenclatorStradal(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_rap_NomenclatorStradal"));
    RzBitBtn1 = new QPushButton(QStringLiteral("Tipareste"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(RzBitBtn1, 0, Qt::AlignRight);
    // The handler runs inside AfiseazaErorile, so an exception from reading or calculating reaches
    // that wrapper before Qt's signal code.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });

    AlteDate.AddField("DenumireUnitate", FieldKind::Text, 512)
        .AddField("cif", FieldKind::Text, 128)
        .AddField("adresaunitate", FieldKind::Text, 1024)
        .AddField("azi_in_litere", FieldKind::Text, 64);
    dsLocalitati.AddField("id_localitate", FieldKind::Integer).AddField("denumire", FieldKind::Text, 128);
    dsStrazi.AddField("id_localitate", FieldKind::Integer)
        .AddField("id_strada", FieldKind::Integer)
        .AddField("Denumire", FieldKind::Text, 128);
    // The counts are text fields because ScrieNumarari writes them as strings; the totals in
    // dsStatistica are integers and are set as numbers.
    for (DataTable *t : {&dsLocalitati, &dsStrazi})
        t->AddField("nr_persoane", FieldKind::Text, 8).AddField("nr_copii", FieldKind::Text, 8).AddField("nr_dosare", FieldKind::Text, 8);
    dsStatistica.AddField("mesaj", FieldKind::Text, 5000)
        .AddField("nr_total_persoane", FieldKind::Integer)
        .AddField("nr_total_copii", FieldKind::Integer)
        .AddField("nr_total_dosare", FieldKind::Integer);
    // Each table is registered once under the name the layout uses. GenereazaRaport later clears
    // and refills these same members without registering them again.
    Raport.AddTable(QStringLiteral("fAlteDate"), AlteDate);
    Raport.AddTable(QStringLiteral("fLocalitati"), dsLocalitati);
    Raport.AddTable(QStringLiteral("fStrazi"), dsStrazi);
    Raport.AddTable(QStringLiteral("fStatistica"), dsStatistica);
    Linii.AddField("Denumire", FieldKind::Text, 128)
        .AddField("nr_persoane", FieldKind::Text, 8)
        .AddField("nr_copii", FieldKind::Text, 8)
        .AddField("nr_dosare", FieldKind::Text, 8);
    Raport.AddTable(L, Linii);
    // Gives Ora an empty value at the start; GenereazaRaport puts in the time of each printing.
    Raport.SetVariable(QStringLiteral("Ora"), QString());
    Raport.title = QStringLiteral("Nomenclator stradal");

    Page p1;
    p1.reportTitle = AntetUnitate();
    Band h;
    const char *titluri[] = {"Denumire", "Nr. titulari", "Nr. copii", "Nr. dosare"};
    // The widths add up to Latime: 112 + 3 * 26 = 190. Changing one means adjusting another to
    // keep the table as wide as the heading.
    const double latimi[] = {112, 26, 26, 26};
    double x = 0;
    DataBand d;
    d.table = L;
    // Caption and data cell are placed at the same x and width in one pass, which keeps them
    // aligned. x takes the values 0, 112, 138 and 164. Only the first column, i = 0, is
    // left-aligned.
    for (int i = 0; i < 4; ++i) {
        h.Text(x, 0, latimi[i], 6, QLatin1String(titluri[i])).Bold().Align(Qt::AlignCenter).Borders(AllBorders);
        const char *campuri[] = {"Denumire", "nr_persoane", "nr_copii", "nr_dosare"};
        d.row.Text(x, 0, latimi[i], 5, QStringLiteral("[fLinii.\"%1\"]").arg(QLatin1String(campuri[i])))
            .Borders(AllBorders)
            .Align(i ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        x += latimi[i];
    }
    h.height = 6;
    p1.pageHeader = h;
    p1.data.push_back(d);
    p1.pageFooter = Subsol();
    Raport.pages.push_back(p1);

    // The totals page has no data band; its figures come from the single row of dsStatistica,
    // through the summary band.
    Page p2;
    p2.pageHeader = AntetUnitate();
    Band s;
    const char *totaluri[][2] = {{"  Numarul total de persoane", "nr_total_persoane"},
                                 {"  Numarul total de copii", "nr_total_copii"},
                                 {"  Numarul total de dosare", "nr_total_dosare"}};
    // Rows start at 0, 6 and 12 and end at 18, which leaves a gap of 2 before the message at 20. A
    // fourth row would run into it.
    for (int i = 0; i < 3; ++i) {
        s.Text(0, i * 6, 80, 6, QLatin1String(totaluri[i][0])).Borders(AllBorders);
        s.Text(80, i * 6, 30, 6, QStringLiteral("[fStatistica.\"%1\"]").arg(QLatin1String(totaluri[i][1])))
            .Align(Qt::AlignCenter)
            .Borders(AllBorders);
    }
    s.Text(0, 20, Latime, 5, QStringLiteral("[fStatistica.\"mesaj\"]")).Size(8).Stretch();
    s.height = 26;
    p2.summary = s;
    p2.pageFooter = Subsol();
    Raport.pages.push_back(p2);
}

namespace {

// Writes into the current row, so the caller must have called Append first. It serves localities
// and streets alike, since both kinds of line can be passed as TNumarari.
void ScrieNumarari(DataTable &t, const TNumarari &n)
{
    t.Set("nr_persoane", QString::number(n.nr_titulari_dosare));
    t.Set("nr_copii", QString::number(n.nr_copii));
    t.Set("nr_dosare", QString::number(n.nr_dosare));
}

} // namespace

void TFRM_rap_NomenclatorStradal::GenereazaRaport()
{
    const TDateUnitate u = CitesteDateUnitate();
    // Taken once, so that the date in the footer and the time in Ora belong to the same moment
    // even around midnight.
    const TDateTime acum = TDateTime::FromDateTime(QDateTime::currentDateTime());
    AlteDate.Clear();
    AlteDate.Append();
    AlteDate.Set("DenumireUnitate", u.DenumireUnitate);
    AlteDate.Set("cif", u.cif);
    AlteDate.Set("adresaunitate", u.adresaunitate);
    AlteDate.Set("azi_in_litere", GrupConversiiData::DateToTextRo(acum));
    Raport.SetVariable(QStringLiteral("Ora"), GrupConversiiData::TimeToStr(acum));

    TRezultat r;
    // r owns the results for the rest of the method: the loops and the hash below keep only
    // pointers to its lines, so it must outlive them.
    Calculeaza(r);
    dsLocalitati.Clear();
    for (const TLinieLocalitate *l : r.Localitati.Lista) {
        dsLocalitati.Append();
        dsLocalitati.Set("id_localitate", l->id_localitate);
        dsLocalitati.Set("denumire", l->Denumire);
        ScrieNumarari(dsLocalitati, *l);
    }
    dsStrazi.Clear();
    for (const TLinieStrada *s : r.Strazi.Lista) {
        dsStrazi.Append();
        dsStrazi.Set("id_localitate", s->id_localitate);
        dsStrazi.Set("id_strada", s->id_strada);
        dsStrazi.Set("Denumire", QStringLiteral("   ") + s->Denumire);
        ScrieNumarari(dsStrazi, *s);
    }
    // each locality followed by its streets; a street of an unknown locality has no line
    QMultiHash<int, const TLinieStrada *> strazi;
    // Groups the streets by locality in one pass, so the merge below needn't go through the whole
    // street list for each locality.
    for (const TLinieStrada *s : r.Strazi.Lista)
        strazi.insert(s->id_localitate, s);
    Linii.Clear();
    for (const TLinieLocalitate *l : r.Localitati.Lista) {
        Linii.Append();
        Linii.Set("Denumire", l->Denumire);
        ScrieNumarari(Linii, *l);
        // If streets A and then B were inserted for a locality, values() gives B, A and the
        // reversal restores A, B, the order in which Calculeaza listed them. A locality without
        // streets gets an empty list and prints its own line only.
        QList<const TLinieStrada *> ale = strazi.values(l->id_localitate);
        std::reverse(ale.begin(), ale.end());   // a multi-hash gives the last inserted first
        for (const TLinieStrada *s : ale) {
            Linii.Append();
            // The three spaces indent a street under its locality, as both share the Denumire
            // column.
            Linii.Set("Denumire", QStringLiteral("   ") + s->Denumire);
            ScrieNumarari(Linii, *s);
        }
    }
    dsStatistica.Clear();
    dsStatistica.Append();
    dsStatistica.Set("mesaj", r.mesaj);
    dsStatistica.Set("nr_total_persoane", r.Total.nr_titulari_dosare);
    dsStatistica.Set("nr_total_copii", r.Total.nr_copii);
    dsStatistica.Set("nr_total_dosare", r.Total.nr_dosare);
    PrevizualizeazaSauScriePdf(Raport, QString(), this);
}
