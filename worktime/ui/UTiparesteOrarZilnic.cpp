/*
 * Turns one day's schedule into a printable table of members against hours. GenereazaRaport
 * gathers the positions into LiniiRaport, copies the sorted lines into fRanduri, fills the single
 * row of fAntet, lays out the page and hands Raport to the preview or PDF output. The order
 * matters, because both the header and the layout read the hour span from LiniiRaport, and the
 * layout also needs the row count. The table fields and the layout are tied together by name only,
 * so renaming a field means changing it everywhere.
 */
#include "UTiparesteOrarZilnic.h"

#include "core/util/GrupConversiiData.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/report/Output.h"

#include <optional>

using namespace UStructuriDate;

namespace {

// Builds the field name of one hour, so 8 gives Interval_8_9. The constructor, the filling loop
// and the layout all use it, which keeps their names equal.
QString campInterval(int h)
{
    return QStringLiteral("Interval_%1_%2").arg(h).arg(h + 1);
}

// Yields an empty text for a value that is not of the Text kind, so the cell callbacks can join
// and compare it without checking.
QString text(const report::Value &v)
{
    return v.GetKind() == report::Value::Kind::Text ? v.AsText() : QString();
}

} // namespace

TForm_TiparesteOrarZilnic::TForm_TiparesteOrarZilnic(QWidget *parent) : m_parent(parent)
{
    fAntet.AddField("dataOrar", report::FieldKind::Text, 64)
        .AddField("DenumirePrimarie", report::FieldKind::Text, 256)
        .AddField("CIF", report::FieldKind::Text, 64)
        .AddField("AdresaPrimarie", report::FieldKind::Text, 512)
        .AddField("OraStart", report::FieldKind::Integer)
        .AddField("OraStop", report::FieldKind::Integer);
    fRanduri.AddField("NumeComponentaFamilie", report::FieldKind::Text, 256)
        .AddField("NumeTitular", report::FieldKind::Text, 256);
    // All 24 hours get a field, whatever the span of a given day; the layout later shows only the
    // columns from the start to the stop hour.
    for (int h = 0; h < 24; ++h)
        fRanduri.AddField(campInterval(h), report::FieldKind::Text, 128);
    Raport.title = QStringLiteral("Orar zilnic");
    Raport.AddTable("fAntet", fAntet);
    Raport.AddTable("fRanduri", fRanduri);
}

void TForm_TiparesteOrarZilnic::GenereazaRaport(int id_orar, TDateTime DataOrar)
{
    {
        TInfoPersoane &info = *Cache->InfoPersoane;
        TListaORAR_ZILNIC_POZITII &pozitii = Cache->Orar->ListaORAR_ZILNIC_POZITII;
        PauzaValidare<TListaPERSOANE> p1(*Cache->ListaPERSOANE);
        PauzaValidare<TListaCOMPONENTA_PERSOANE> p2(*info.ListaCOMPONENTA_PERSOANE);
        PauzaValidare<TListaORAR_ZILNIC_POZITII> p3(pozitii);
        PauzaValidare<TListaACTIVITATI_PRESTATE> p4(*Cache->ListaACTIVITATI_PRESTATE);
        PauzaValidare<TListaPERSOANE_D> p5(*info.ListaPERSOANE_D);
        PauzaValidare<TListaCOPIII_SOLICITANTULUI> p6(*info.ListaCOPIII_SOLICITANTULUI);
        PauzaValidare<TListaPERSOANE_IN_INTRETINERE> p7(*info.ListaPERSOANE_IN_INTRETINERE);

        // LiniiRaport belongs to the object, so lines left by an earlier report must go before new
        // ones are gathered.
        LiniiRaport.Goleste();
        for (const auto &p : pozitii.Lista())
            if (p->ID_ORAR == id_orar)
                LiniiRaport.AdaugaLaDict(*p);
        LiniiRaport.Sortare();

        fRanduri.Clear();
        for (TLinieRaport *l : LiniiRaport.Lista) {
            // Runs before the hours are copied, because the table must receive them as this call
            // leaves them; the layout looks for TLinieRaport::Idem in them.
            l->RegularizareLiniiCuTagPtInterpretareInRaport();
            fRanduri.Append();
            fRanduri.Set("NumeComponentaFamilie", l->NumeSiPrenumeComponentaFamilie);
            fRanduri.Set("NumeTitular", l->NumeSiPrenumeTitularDosar);
            for (int h = 0; h < 24; ++h)
                fRanduri.Set(campInterval(h), l->Activitate[size_t(h)]);
        }
    }
    // The block above has closed, so its guards are released before the query and before the
    // preview opens.
    completeazaAntet(DataOrar);
    construiesteMacheta();
    report::PreviewOrWritePdf(Raport, CalePdf, m_parent);
}

void TForm_TiparesteOrarZilnic::completeazaAntet(TDateTime DataOrar)
{
    fAntet.Clear();
    fAntet.Append();
    fAntet.Set("dataOrar", GrupConversiiData::DateToTextRo(DataOrar));
    fAntet.Set("OraStart", LiniiRaport.GetOraStartZi());
    fAntet.Set("OraStop", LiniiRaport.GetOraStopZi());
    // Blank defaults, kept when configurare has no row, so the title still prints without the town
    // hall's details.
    fAntet.Set("DenumirePrimarie", QString());
    fAntet.Set("CIF", QString());
    fAntet.Set("AdresaPrimarie", QString());

    db::Transaction &tr = *GlobalTR;
    // Joins a transaction that is already running and leaves it open for its owner. Otherwise it
    // starts its own, and the guard is created only in that case so that a failure here cannot end
    // someone else's transaction.
    const bool eraActiva = tr.Active();
    std::optional<db::RollbackGuard> g;
    if (!eraActiva) {
        g.emplace(tr);
        tr.StartTransaction();
    }
    db::Query &q = *GlobalQ;
    // a town hall without a county (a new database) still prints what it has
    q.SetSQL(QStringLiteral("select   x.denumire_unitate, x.cod_fiscal, x.localitate, x.strada, x.numar, "
                            "x.cod_postal, y.denumire from   configurare x left join judete y on "
                            "(x.id_judet = y.id_judet)"));
    q.Open();
    // Only the first row is read, as the header has room for one town hall.
    if (!q.Eof()) {
        auto camp = [&](const char *nume) { return q.FieldByName(QLatin1String(nume)).AsString(); };
        fAntet.Set("DenumirePrimarie", camp("DENUMIRE_UNITATE"));
        fAntet.Set("CIF", camp("COD_FISCAL"));
        fAntet.Set("AdresaPrimarie", CompuneAdresaPrimarie(camp("LOCALITATE"), camp("STRADA"), camp("NUMAR"),
                                                           camp("COD_POSTAL"), camp("DENUMIRE")));
    }
    q.Close();
    // The transaction opened here only read data, so it is ended by a rollback.
    if (!eraActiva)
        tr.Rollback();
}

void TForm_TiparesteOrarZilnic::construiesteMacheta()
{
    using namespace report;
    constexpr double Latime = 277, ColoanaMuncitor = 60, InaltimeRand = 10;
    const int start = LiniiRaport.GetOraStartZi(), stop = LiniiRaport.GetOraStopZi();
    // an empty schedule prints its title and no hour columns
    const int ore = fRanduri.RowCount() ? stop - start + 1 : 0;
    // The stop hour is itself a column, hence the plus one above. With start 8 and stop 15 there
    // are 8 columns, each (277 - 60) / 8 = 27.125 wide. With no hours the width is 0, which avoids
    // a division by zero.
    const double latimeOra = ore ? (Latime - ColoanaMuncitor) / ore : 0;

    Page page;
    page.orientation = QPageLayout::Landscape;
    page.margins = QMarginsF(10, 10, 10, 10);

    Band titlu;
    titlu.height = 42;
    titlu.Text(0, 0, Latime, 8, "ORAR ZILNIC DE ACTIVITATI IN FOLOSUL COMUNITATII").Bold().Size(14).Align(Qt::AlignCenter);
    titlu.Text(0, 8, Latime, 6, "pentru beneficiarii de VMG (venitul minim garantat)").Align(Qt::AlignCenter);
    titlu.Text(0, 14, Latime, 6, "Orar valabil la data: [fAntet.\"dataOrar\"]").Bold().Align(Qt::AlignCenter);
    titlu.Text(0, 22, 150, 5, "[fAntet.\"DenumirePrimarie\"]").Bold();
    titlu.Text(0, 27, 150, 5, "Consiliul local");
    titlu.Text(0, 32, 150, 5, "C.I.F.: [fAntet.\"CIF\"]");
    titlu.Text(0, 37, Latime, 5, "Adresa: [fAntet.\"AdresaPrimarie\"]");
    page.reportTitle = titlu;

    Band antet;
    antet.height = 7;
    const QColor gri(0xE0, 0xE0, 0xE0);
    Cell &muncitor = antet.Text(0, 0, ColoanaMuncitor, 7, "Muncitor").Bold().Borders(AllBorders).Align(Qt::AlignCenter);
    muncitor.background = gri;
    // Uses the same offsets as the data cells below, so the headings stand over their columns; for
    // start 8 the first reads "8 - 9".
    for (int i = 0; i < ore; ++i) {
        Cell &c = antet.Text(ColoanaMuncitor + i * latimeOra, 0, latimeOra, 7,
                             QStringLiteral("%1 - %2").arg(start + i).arg(start + i + 1))
                      .Borders(AllBorders)
                      .Align(Qt::AlignCenter)
                      .Size(8);
        c.background = gri;
    }
    page.pageHeader = antet;

    DataBand randuri;
    randuri.table = "fRanduri";
    randuri.row.height = InaltimeRand;
    randuri.row.Text(0, 0, ColoanaMuncitor, InaltimeRand, "").Borders(AllBorders).compute = [](const EvalContext &c) {
        return QStringLiteral(" ") + text(c.table->Get(c.row, "NumeComponentaFamilie"));
    };
    for (int i = 0; i < ore; ++i) {
        const int h = start + i;
        Cell &c = randuri.row.Text(ColoanaMuncitor + i * latimeOra, 0, latimeOra, InaltimeRand, "")
                      .Borders(AllBorders)
                      .Size(9)
                      .Align(Qt::AlignLeft | Qt::AlignTop);
        // The hour is captured by value, because the callback outlives this loop pass and runs
        // once for a given row.
        c.compute = [h](const EvalContext &c) { return QStringLiteral(" ") + text(c.table->Get(c.row, campInterval(h))); };
        // a box starts where a run starts and covers the hours marked as repeating it
        c.spanFor = [h, stop](const EvalContext &c) {
            // A repeated hour gets no box of its own, since the box of the hour where the run
            // began already covers it.
            if (text(c.table->Get(c.row, campInterval(h))) == TLinieRaport::Idem)
                return 0;
            int span = 1;
            // If hour 8 holds an activity, 9 and 10 hold Idem and 11 something else, the span at 8
            // is 3. The test against stop comes first, so a box does not pass the last column and
            // no field after it is read.
            while (h + span <= stop && text(c.table->Get(c.row, campInterval(h + span))) == TLinieRaport::Idem)
                ++span;
            return span;
        };
    }
    page.data.push_back(randuri);

    // Raport is kept between calls, so the old page is dropped or a second report would print
    // both.
    Raport.pages.clear();
    Raport.pages.push_back(page);
}
