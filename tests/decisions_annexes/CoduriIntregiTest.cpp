// Every annex, register and list prints the longest CNP, IBAN and decision number whole inside its own
// cell: the words pdftotext reads in the cell's box make up the code, and none of them reaches past it.
#include "tests/reports/BazaAnexe.h"

#include "decisions/ui/TAnexa5.h"
#include "decisions/ui/TAnexa7.h"
#include "decisions/ui/TForm_Raport_CentralizatorNumarDosare.h"
#include "decisions/ui/TRaport_Anexa4.h"
#include "decisions/ui/TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate.h"
#include "platform/report/Engine.h"
#include "platform/report/Output.h"
#include "reports/ui/CadreMici.h"
#include "reports/ui/TAnexa14.h"
#include "reports/ui/TAnexa6.h"
#include "reports/ui/TFRM_RAP_Borderou_ASF.h"
#include "reports/ui/TFrm_Borderou_StabilirePlatiNoi.h"
#include "reports/ui/TFrm_SituatieLunara_Anexa10.h"
#include "reports/ui/TFrm_rap_Centralizator_VMG_plati_aferente_lunii.h"
#include "reports/ui/TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite.h"
#include "reports/ui/TRaport_ASF.h"
#include "reports/ui/TRaport_Anexa13.h"
#include "reports/ui/TRaport_Anexa16.h"
#include "reports/ui/TRaport_Form_AvertizareExpirareAdeverinte.h"
#include "reports/ui/TRaport_Form_AvertizareVarstaCopii.h"
#include "reports/ui/TRaport_Incalzire_Anexa1b.h"
#include "reports/ui/TRaport_Statistic1.h"
#include "tests/platform/report/PdfWords.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>

using namespace testanexe;

namespace {

// the longest each field holds: a CNP's 13 digits, an IBAN's 24 characters, a decision number's 24
const QString Cnp = QStringLiteral("2851231123456");
const QString Iban = QStringLiteral("RO49AAAA1B31007593840000");
const QString NrDispozitie = QStringLiteral("123456789012/31.12.2024-A");

using Verificare = std::function<void(const report::Report &)>;

// One layout to check. The name serves as report title, PDF file name and trace label, so it must
// differ from layout to layout.
struct Macheta
{
    const char *nume;
    std::function<void(const Verificare &)> cu;   // hands the layout, with its window's tables, to the check
    // The name must be spelled as in the layout's row cell, apart from case. With a wrong name no
    // cell is found and the check fails instead of passing unnoticed.
    std::vector<std::pair<const char *, QString>> coduri;   // a row field and what it holds
};

// Opens nothing yet: the window is built each time the returned function is called, from the
// arguments copied here.
template <class W, class... A>
std::function<void(const Verificare &)> Fereastra(A... argumente)
{
    // The window lives only while v runs, so the check must finish with the report inside the call
    // and keep no reference to it.
    return [=](const Verificare &v) {
        W w(argumente...);
        v(w.Raport);
    };
}

// For layouts that come from a plain function and not from a window. The report carries no tables,
// so verifica makes up all their fields from the names found in the cells.
std::function<void(const Verificare &)> Anexa(macheta::Anexa (*f)())
{
    return [f](const Verificare &v) {
        report::Report r;
        r.pages.push_back(macheta::Pagina(f()));
        v(r);
    };
}

// every band of a design page
std::vector<const report::Band *> Benzi(const report::Page &p)
{
    // The pointers lead into p, so the page must outlive the result. Optional bands that are not
    // set are skipped, and no pointer is null.
    std::vector<const report::Band *> b;
    for (const std::optional<report::Band> *o :
         {&p.reportTitle, &p.pageHeader, &p.columnHeader, &p.summary, &p.pageFooter})
        if (*o)
            b.push_back(&**o);
    for (const report::DataBand &d : p.data) {
        b.push_back(&d.row);
        for (const report::Band &m : d.moreRows)
            b.push_back(&m);
        for (const std::optional<report::Band> *o : {&d.groupHeader, &d.groupFooter})
            if (*o)
                b.push_back(&**o);
    }
    return b;
}

// Prints a layout with one row of the longest codes, then measures the result against the cell's
// place as computed by the print engine. A code that is cut, runs out of its cell or mixes with a
// neighbour's text shows up as a difference.
class CoduriIntregi : public BazaAnexe
{
protected:
    // The layout printed over one row whose code fields hold the longest values (every other field
    // empty), read back from the PDF.
    void verifica(const report::Report &sursa, const Macheta &m)
    {
        report::Report r;
        r.title = QLatin1String(m.nume);
        r.pages = sursa.pages;
        r.SetVariable(QStringLiteral("Time"), QString());
        r.SetVariable(QStringLiteral("Ora"), QString());
        // the tables the layout names, with the window's own fields where it has them
        static const QRegularExpression camp(QStringLiteral("([A-Za-z_][A-Za-z_0-9]*)\\.\"([^\"]+)\""));
        // Maps each table alias to the fields the layout uses. A cell text of [t."CNP"], for
        // instance, adds CNP under t. Repeated names are harmless, as a field is added below only
        // when the table lacks it.
        std::map<QString, QStringList> campuri;
        for (const report::Page &p : r.pages) {
            for (const report::DataBand &d : p.data) {
                // Merely indexing the map creates the entry, so a data band's table is registered
                // even when no cell names one of its fields.
                campuri[d.table];
                for (auto it = camp.globalMatch(d.groupBy); it.hasNext();) {
                    const auto c = it.next();
                    campuri[c.captured(1)].append(c.captured(2));
                }
            }
            for (const report::Band *b : Benzi(p))
                for (const report::Cell &c : b->cells)
                    for (auto it = camp.globalMatch(c.text); it.hasNext();) {
                        const auto x = it.next();
                        campuri[x.captured(1)].append(x.captured(2));
                    }
        }
        // A deque keeps its elements in place as it grows, whereas a vector could move the tables
        // already handed to the report.
        std::deque<report::DataTable> tabele;
        for (const auto &[alias, nume] : campuri) {
            // Starts from a copy of the window's table when there is one, which keeps its field
            // kinds; fields it lacks are added as text. The window's own table is not touched.
            report::DataTable &t = tabele.emplace_back(sursa.Table(alias) ? *sursa.Table(alias) : report::DataTable());
            t.Clear();
            for (const QString &n : nume)
                if (t.FieldIndex(n) < 0)
                    t.AddField(n, report::FieldKind::Text);
            t.Append();
            // Codes are matched by field name alone, so a name found in several tables is filled
            // in each of them.
            for (const auto &[c, valoare] : m.coduri)
                if (t.FieldIndex(QLatin1String(c)) >= 0)
                    t.Set(QLatin1String(c), valoare);
            r.AddTable(alias, t);
        }
        const QString cale = pdf(m.nume);
        report::WritePdf(r, cale);

        // where the engine lays the row out, at the resolution of the PDF
        QBuffer gol;
        // This second writer exists only to give the engine a device to lay out on; nothing is
        // read from its buffer.
        gol.open(QIODevice::WriteOnly);
        QPdfWriter dispozitiv(&gol);
        dispozitiv.setResolution(600);
        const report::PreparedReport pregatit(r, dispozitiv);
        // Layout measures are in millimetres and the PDF words in points: 25.4 mm make 72 pt.
        constexpr double pt = 72 / 25.4;
        for (const auto &[c, valoare] : m.coduri) {
            SCOPED_TRACE(c);
            // The quotes and the bracket force a match on the whole name: ."CNP"] is not found in
            // ."Titular_CNP"] nor in ."CNP_TITULAR"].
            const QString referinta = QStringLiteral(".\"%1\"]").arg(QLatin1String(c));
            // Stays -1 until a cell is found, which also ends the search, so the first matching
            // row cell is the one measured.
            int pagina = -1;
            QRectF celula;
            for (int i = 0; i < pregatit.PageCount() && pagina < 0; ++i) {
                const report::PreparedPage &pp = pregatit.GetPage(i);
                for (const report::PlacedBand &b : pp.bands) {
                    if (b.kind != report::BandKind::Row || pagina >= 0)
                        continue;
                    for (const report::Cell &x : b.band->cells) {
                        if (!x.text.contains(referinta, Qt::CaseInsensitive))
                            continue;
                        // A cell that reaches the bottom of its band in the design is taken to
                        // stretch with it. If the band is designed 6 mm high and placed at 10,
                        // such a cell gains 4 mm; one that ends higher keeps its height.
                        const bool creste = std::abs(x.rect.bottom() - b.band->height) < 0.01;
                        celula = QRectF(pp.page->margins.left() + x.rect.left(), b.top + x.rect.top(), x.rect.width(),
                                        x.rect.height() + (creste ? b.height - b.band->height : 0));
                        pagina = i;
                        break;
                    }
                }
            }
            // Without a cell there is nothing to measure, so this leaves verifica; the remaining
            // codes of this layout are skipped, but the next layouts are still checked.
            ASSERT_GE(pagina, 0) << "no row cell prints " << c;
            const QRectF cutie(celula.left() * pt, celula.top() * pt, celula.width() * pt, celula.height() * pt);
            std::vector<PdfWord> inCelula;
            // Pages count from 0 in the engine and from 1 here. A word belongs to the cell that
            // holds its centre, so one that sticks out a little is still picked up and then fails
            // the edge checks.
            for (const PdfWord &w : PdfWords(cale, pagina + 1))
                if (cutie.contains(QPointF((w.x0 + w.x1) / 2, (w.y0 + w.y1) / 2)))
                    inCelula.push_back(w);
            // Reading order: tops within 1 pt count as the same line and go left to right,
            // otherwise the higher word comes first.
            std::sort(inCelula.begin(), inCelula.end(), [](const PdfWord &a, const PdfWord &b) {
                return std::abs(a.y0 - b.y0) > 1 ? a.y0 < b.y0 : a.x0 < b.x0;
            });
            // The words are joined without spaces, so a code wrapped over two lines still reads as
            // one.
            QString citit;
            for (const PdfWord &w : inCelula) {
                citit += w.text;
                // The 0.3 pt of slack, about 0.1 mm, absorbs rounding between the two sets of
                // coordinates.
                EXPECT_GE(w.x0, cutie.left() - 0.3) << w.text.toStdString();
                EXPECT_LE(w.x1, cutie.right() + 0.3) << w.text.toStdString();
                EXPECT_LE(w.y1, cutie.bottom() + 0.3) << w.text.toStdString();
            }
            // Equality catches lost characters as well as foreign text whose centre falls inside
            // the cell.
            EXPECT_EQ(citit, valoare);
        }
    }
};

} // namespace

TEST_F(CoduriIntregi, EveryAnnexRegisterAndListPrintsItsCodesWholeInsideTheirCells)
{
    // Has to come before the loop, because the windows are constructed there.
    incarca();
    const std::vector<Macheta> machete = {
        {"Anexa 5", Fereastra<TAnexa5>(nullptr), {{"Titular_CNP", Cnp}, {"NrDispozitie", NrDispozitie}}},
        {"Anexa 6", Fereastra<TAnexa6>(nullptr), {{"Titular_CNP", Cnp}, {"IBAN", Iban}}},
        {"Anexa 8", Anexa(MachetaAnexa8), {{"CNP", Cnp}, {"IBAN", Iban}}},
        {"Anexa 14", Fereastra<TAnexa14>(nullptr), {{"Titular_CNP", Cnp}, {"NrDispozitie", NrDispozitie}}},
        {"Plati noi", Anexa(MachetaFrm_Borderou_StabilirePlatiNoi), {{"CNP", Cnp}, {"NrDispozitie", NrDispozitie}}},
        {"Anexa 4", Fereastra<TRaport_Anexa4>(nullptr), {{"titular_cnp", Cnp}, {"nr_dispozitie", NrDispozitie}}},
        {"Anexa 7", Fereastra<TAnexa7>(nullptr), {{"CNP", Cnp}}},
        {"Anexa 10", Anexa(MachetaAnexa10), {{"CNPTITULAR", Cnp}, {"CNPMUNCITOR", Cnp}}},
        {"Registru 14", Anexa(MachetaRegistru14), {{"CNP_TITULAR", Cnp}, {"NR_DISPOZITIE_CU_DATA", NrDispozitie}}},
        {"Anexa 13", Fereastra<TRaport_Anexa13>(nullptr), {{"cnp", Cnp}, {"nr_dispozitia_primarului", NrDispozitie}}},
        {"Anexa 17", Fereastra<TRaport_Anexa17>(nullptr), {{"cnp", Cnp}, {"nr_dispozitia_primarului", NrDispozitie}}},
        {"Anexa 16", Fereastra<TRaport_Anexa16>(nullptr), {{"cnp", Cnp}, {"NrDispozitiaPrimarului", NrDispozitie}}},
        {"ASF Anexa 3", Fereastra<TRaport_ASF_Anexa3>(nullptr), {{"Titular_CNP", Cnp}, {"NrDispozitie", NrDispozitie}}},
        {"ASF Anexa 4", Fereastra<TRaport_ASF_Anexa4>(nullptr), {{"Titular_CNP", Cnp}, {"NrDispozitie", NrDispozitie}}},
        {"Incalzire 1b", Fereastra<TRaport_Incalzire_Anexa1b>(nullptr),
         {{"CNP", Cnp}, {"numar_dispozitie", NrDispozitie}}},
        {"Borderou lunar", Anexa(MachetaFRM_RAP_Borderou_ASF), {{"CNP", Cnp}, {"NR_DISPOZITIE", NrDispozitie}}},
        {"Ore zilnice", Anexa(MachetaOreZilnice), {{"CNP", Cnp}}},
        {"Persoane inregistrate", Anexa(MachetaListaPersoanelorInregistrate), {{"CNP", Cnp}}},
        {"Persoane apte de munca", Fereastra<TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate>(nullptr),
         {{"cnp", Cnp}, {"cnp_muncitor", Cnp}}},
        {"Numar dosare", Fereastra<TForm_Raport_CentralizatorNumarDosare>(nullptr), {{"cnp", Cnp}}},
        {"Varsta copii", Fereastra<TFRM_AvertizareVarstaCopii>(nullptr), {{"TitularCNP", Cnp}, {"CopilCNP", Cnp}}},
        {"Expirare adeverinte", Fereastra<TFRM_RaportAvertizareExpirareAdeverinteFinante>(nullptr),
         {{"TitularCNP", Cnp}}},
        {"Adeverinte neatribuite", Fereastra<TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite>(nullptr),
         {{"_cnp", Cnp}}},
        {"Statistic 1", Fereastra<TRaport_Statistic1>(nullptr), {{"cnp", Cnp}}},
    };
    // Each window is created, checked and destroyed before the next, and the trace names the
    // layout in any failure.
    for (const Macheta &m : machete) {
        SCOPED_TRACE(m.nume);
        m.cu([&](const report::Report &r) { verifica(r, m); });
    }
}
