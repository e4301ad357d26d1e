/*
 * Lays out and writes the printed decision documents of the town hall as PDF files. The
 * constructor declares two tables, registers them with the report and builds the page design once,
 * so later calls supply only data. The header table feeds the county, town hall and signature
 * texts, while each row of the decisions table prints as its own page. A caller loads the emblems,
 * writes the header, adds decisions and then publishes; publishing empties the decisions but keeps
 * the header and the pictures for the next document.
 */
#include "decisions/ui/TDispozitiaPrimarului_Documente_Raport.h"

#include "datamodel/ui/UHelperLoadPozeFromDB.h"
#include "decisions/PublicareDispozitii.h"
#include "platform/report/Output.h"

using namespace report;
using namespace UHelper_DispozitiaPrimarului_N;

namespace {

constexpr double LatimePagina = 180;   // A4 less 15 mm each side

// Builds the placeholder that the report replaces with a field's value: Camp("fDispozitii",
// "Text1") gives [fDispozitii."Text1"]. Both names must match those declared in the constructor,
// and the compiler can't check them.
QString Camp(const char *tabel, const char *camp)
{
    return QStringLiteral("[%1.\"%2\"]").arg(QLatin1String(tabel), QLatin1String(camp));
}

// Makes a full-width band holding one text box, with the same starting height for both, 6 unless
// the caller passes another. The text is marked as Html, so markup inside a decision's fields
// counts as formatting.
Band BandaText(const QString &text, Qt::Alignment aliniere, double inaltime = 6)
{
    Band b;
    b.height = inaltime;
    b.Text(0, 0, LatimePagina, inaltime, text).Html().Stretch().Size(10).Align(aliniere | Qt::AlignTop);
    return b;
}

} // namespace

TDispozitiaPrimarului_Documente_Raport::TDispozitiaPrimarului_Documente_Raport()
{
    dsDateGenerale.AddField(QStringLiteral("judet"), FieldKind::Text, 64)
        .AddField(QStringLiteral("primaria"), FieldKind::Text, 128)
        .AddField(QStringLiteral("an_curent"), FieldKind::Integer)
        .AddField(QStringLiteral("functie1"), FieldKind::Text, 128)
        .AddField(QStringLiteral("functionar1"), FieldKind::Text, 128)
        .AddField(QStringLiteral("functie2"), FieldKind::Text, 128)
        .AddField(QStringLiteral("functionar2"), FieldKind::Text, 128);
    dsDispozitii.AddField(QStringLiteral("Subtitlu"), FieldKind::Text, 1024)
        .AddField(QStringLiteral("Text1"), FieldKind::Text, 5000)
        .AddField(QStringLiteral("text2"), FieldKind::Text, 5000)
        .AddField(QStringLiteral("nr_dispozitie"), FieldKind::Text, 8)
        .AddField(QStringLiteral("data_dispozitie"), FieldKind::Text, 32);
    // The tables are registered while still empty; the rows come later, through ScrieAntet and
    // AdaugaDispozitie. The names given here are the ones the placeholders in Proiecteaza use.
    Raport.SetFunctions(m_functii);
    Raport.AddTable(QStringLiteral("fDateGenerale"), dsDateGenerale);
    Raport.AddTable(QStringLiteral("fDispozitii"), dsDispozitii);
    Raport.title = QStringLiteral("Dispozitiile primarului");
    Proiecteaza();
}

void TDispozitiaPrimarului_Documente_Raport::Proiecteaza()
{
    Page pagina;
    pagina.margins = QMarginsF(15, 12, 15, 12);
    DataBand d;
    d.table = QStringLiteral("fDispozitii");

    // A reference into d, not a copy, so everything added to antet lands in the data band. It must
    // not be used after d is moved into the page below.
    Band &antet = d.row;
    antet.newPage = true;
    antet.height = 46;
    // The picture is looked up through the member when the report asks for it, so emblems loaded
    // after the constructor still appear. The lambda captures this, which ties the design to this
    // very object: it must stay alive and in place while Raport is used.
    antet.Picture(0, 0, 25, 30, {}).pictureFor = [this](const EvalContext &) { return PozaStema; };
    antet.Picture(LatimePagina - 25, 0, 25, 30, {}).pictureFor = [this](const EvalContext &) { return SiglaInstitutiei; };
    const Qt::Alignment centru = Qt::AlignHCenter | Qt::AlignVCenter;
    antet.Text(30, 0, LatimePagina - 60, 6, QStringLiteral("ROMANIA")).Bold().Size(11).Align(centru);
    antet.Text(30, 6, LatimePagina - 60, 6, QStringLiteral("JUDETUL ") + Camp("fDateGenerale", "judet"))
        .Bold().Size(11).Align(centru);
    antet.Text(30, 12, LatimePagina - 60, 6, Camp("fDateGenerale", "primaria")).Bold().Size(11).Align(centru);
    antet.Text(30, 18, LatimePagina - 60, 6, QStringLiteral("PRIMAR")).Bold().Size(11).Align(centru);
    antet.Text(0, 36, LatimePagina, 9, QStringLiteral("DISPOZITIE")).Bold().Size(15).Align(centru);

    // The bands go in by their order on the page: subtitle, first text, "DISPUNE:", second text,
    // signatures. Moving a push_back moves that part of the decision.
    d.moreRows.push_back(BandaText(Camp("fDispozitii", "Subtitlu"), Qt::AlignHCenter));
    d.moreRows.push_back(BandaText(Camp("fDispozitii", "Text1"), Qt::AlignJustify));
    Band dispune;
    dispune.height = 10;
    dispune.Text(0, 2, LatimePagina, 7, QStringLiteral("DISPUNE:")).Bold().Size(12).Align(centru);
    d.moreRows.push_back(dispune);
    d.moreRows.push_back(BandaText(Camp("fDispozitii", "text2"), Qt::AlignJustify));

    Band semnaturi;
    semnaturi.height = 42;
    // Half of 180 is 90: the first signatory is centred over 0 to 90 and the second, with the
    // legality note, over 90 to 180.
    const double jumatate = LatimePagina / 2;
    semnaturi.Text(0, 8, jumatate, 6, Camp("fDateGenerale", "functie1")).Bold().Size(10).Align(centru);
    semnaturi.Text(0, 14, jumatate, 6, Camp("fDateGenerale", "functionar1")).Size(10).Align(centru);
    semnaturi.Text(jumatate, 2, jumatate, 6, QStringLiteral("Vizat pentru legalitate,")).Size(10).Align(centru);
    semnaturi.Text(jumatate, 8, jumatate, 6, Camp("fDateGenerale", "functie2")).Bold().Size(10).Align(centru);
    semnaturi.Text(jumatate, 14, jumatate, 6, Camp("fDateGenerale", "functionar2")).Size(10).Align(centru);
    semnaturi.Text(0, 28, jumatate, 6, QStringLiteral("Nr. ") + Camp("fDispozitii", "nr_dispozitie")).Size(10);
    semnaturi.Text(0, 34, jumatate, 6, QStringLiteral("Din ") + Camp("fDispozitii", "data_dispozitie")).Size(10);
    d.moreRows.push_back(semnaturi);

    pagina.data.push_back(std::move(d));
    Raport.pages.push_back(std::move(pagina));
}

void TDispozitiaPrimarului_Documente_Raport::IncarcaSiglele()
{
    // A failed load resets the member, so an emblem from an earlier call can't stay on the page.
    if (!IncarcaPozaDinDB(QStringLiteral("SIGLA ROMANIEI"), PozaStema))
        PozaStema = QImage();
    if (!IncarcaPozaDinDB(QStringLiteral("SIGLA INSTITUTIEI"), SiglaInstitutiei))
        SiglaInstitutiei = QImage();
}

void TDispozitiaPrimarului_Documente_Raport::ScrieAntet(const TAntetDispozitii &a)
{
    // Clearing before appending keeps this table at exactly one row, however often the header is
    // rewritten.
    dsDateGenerale.Clear();
    dsDateGenerale.Append();
    dsDateGenerale.Set(QStringLiteral("judet"), a.judet);
    dsDateGenerale.Set(QStringLiteral("primaria"), a.primaria);
    dsDateGenerale.Set(QStringLiteral("an_curent"), a.an_curent);
    dsDateGenerale.Set(QStringLiteral("functie1"), a.functie1);
    dsDateGenerale.Set(QStringLiteral("functionar1"), a.functionar1);
    dsDateGenerale.Set(QStringLiteral("functie2"), a.functie2);
    dsDateGenerale.Set(QStringLiteral("functionar2"), a.functionar2);
}

// Adds one row, hence one more page, to the document being composed. Rows pile up until
// PublicaDocumentul clears them.
void TDispozitiaPrimarului_Documente_Raport::AdaugaDispozitie(const TDispozitieCompusa &d)
{
    dsDispozitii.Append();
    dsDispozitii.Set(QStringLiteral("Subtitlu"), d.Subtitlu);
    dsDispozitii.Set(QStringLiteral("Text1"), d.Text1);
    dsDispozitii.Set(QStringLiteral("text2"), d.text2);
    dsDispozitii.Set(QStringLiteral("nr_dispozitie"), d.nr_dispozitie);
    dsDispozitii.Set(QStringLiteral("data_dispozitie"), d.data_dispozitie);
}

void TDispozitiaPrimarului_Documente_Raport::PublicaDocumentul(const QString &FilePath, const QString &FileName,
                                                               const QString &DateText, const QString &Title,
                                                               TCoadaPublicare *Coada)
{
    // the combined web file after the single ones holds nothing: no empty file is announced
    if (dsDispozitii.RowCount() == 0)
        return;
    // The order matters: the title must be set before the PDF is written, and the rows are cleared
    // and the file queued only after WritePdf returns. If it throws, the rows stay and nothing is
    // queued.
    Raport.title = Title;
    WritePdf(Raport, FilePath);
    dsDispozitii.Clear();
    if (Coada)
        Coada->Adauga({FilePath, FileName, DateText, Title});
}
