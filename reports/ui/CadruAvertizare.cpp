/*
 * Gives the warning frames their common controls, header data and landscape design. The
 * constructor declares the header fields, Construieste registers the tables and lays out the page,
 * and ScrieAntet writes the single header row and the hour. The design refers to fields as text,
 * [table."field"], so a name changed in one of these steps must be changed in the others.
 * FereastraAvertizare wraps such a frame in a dialog and closes it through the frame's callback.
 */
#include "CadruAvertizare.h"

#include "IesireRaport.h"
#include "core/util/GrupConversiiData.h"
#include "platform/ui/PlasareFereastra.h"
#include "reports/AntetAnexa.h"

#include <QComboBox>
#include <QDateTime>
#include <QPushButton>
#include <QVBoxLayout>

using namespace report;

namespace {

// Width of the title and footer texts. Construieste neither scales the columns nor checks them
// against it, so the widths in a Macheta have to fit by themselves.
constexpr double Latime = 277;
const QString G_CadruAvertizare = QStringLiteral("fDateGeneraleRaport");

} // namespace

// Acum is read once, at construction, so the date and the hour in the report come from the same
// moment, even if printing happens later.
CadruAvertizare::CadruAvertizare(QWidget *parent, const QStringList &perioade)
    : QWidget(parent), Acum(TDateTime::FromDateTime(QDateTime::currentDateTime()))
{
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzComboBox1->addItems(perioade);
    RzComboBox1->setCurrentIndex(0);
    RzBitBtn1 = new QPushButton(QStringLiteral("Tipareste"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    auto *l = new QVBoxLayout(this);
    Continut = new QVBoxLayout;
    l->addLayout(Continut);
    l->addWidget(RzComboBox1);
    l->addStretch();
    l->addWidget(RzBitBtn1, 0, Qt::AlignRight);

    DSDateGeneraleRaport.AddField("DenumirePrimarie", FieldKind::Text, 128)
        .AddField("CIF", FieldKind::Text, 64)
        .AddField("Adresa", FieldKind::Text, 512)
        .AddField("AziInLitere", FieldKind::Text, 64)
        .AddField("Antet", FieldKind::Text, 512);
    for (const char *f : {"Functie1", "Functie2", "Functie3", "Functionar1", "Functionar2", "Functionar3"})
        DSDateGeneraleRaport.AddField(QLatin1String(f), FieldKind::Text, 128);
    InstaleazaClipboardSistem();
}

// Meant to run once per frame: each call appends another page to Raport. Bands are copied into the
// page when assigned, so a band's texts and height must be complete before that.
void CadruAvertizare::Construieste(const Macheta &m, DataTable &randuri)
{
    Raport.AddTable(G_CadruAvertizare, DSDateGeneraleRaport);
    Raport.AddTable(m.tabelRanduri, randuri);
    Raport.title = m.titlu;
    // Starts out empty; ScrieAntet gives it the hour that the footer shows as [Ora].
    Raport.SetVariable(QStringLiteral("Ora"), QString());
    Page p;
    p.orientation = QPageLayout::Landscape;
    Band t;
    const std::pair<const char *, const char *> unitate[] = {
        {"Unitatea emitenta:", "DenumirePrimarie"}, {"C.I.F.:", "CIF"}, {"Adresa:", "Adresa"}};
    double y = 0;
    for (const auto &[eticheta, camp] : unitate) {
        t.Text(0, y, 35, 5, QLatin1String(eticheta)).Bold();
        t.Text(35, y, 200, 5, QStringLiteral("[%1.\"%2\"]").arg(G_CadruAvertizare, QLatin1String(camp))).Stretch();
        y += 5;
    }
    // After the three rows y is 15, which puts the title at 18, the "Antet" text at 26 and the
    // band's end at 38.
    t.Text(0, y + 3, Latime, 8, m.titlu).Bold().Size(13).Align(Qt::AlignCenter);
    t.Text(0, y + 11, Latime, 10, QStringLiteral("[%1.\"Antet\"]").arg(G_CadruAvertizare)).Align(Qt::AlignCenter).Stretch();
    t.height = y + 23;
    p.reportTitle = t;

    Band h;
    DataBand d;
    d.table = m.tabelRanduri;
    d.row.height = 5;
    // Shared by both grup calls, so the second group starts where the first ended: columns of 10
    // and 40 put it at 50. Title, heading and data cells use the same x and stay aligned.
    double x = 0;
    auto grup = [&](const QString &titlu, const std::vector<Coloana> &coloane) {
        double w = 0;
        for (const Coloana &c : coloane)
            w += c.latime;
        h.Text(x, 0, w, 5, titlu).Bold().Size(8).Align(Qt::AlignCenter).Borders(AllBorders);
        for (const Coloana &c : coloane) {
            h.Text(x, 5, c.latime, 5, c.titlu).Bold().Size(8).Align(Qt::AlignCenter).Borders(AllBorders);
            d.row.Text(x, 0, c.latime, 5, QStringLiteral("[%1.\"%2\"]").arg(m.tabelRanduri, c.camp))
                .Size(8)
                .Borders(AllBorders)
                .Stretch()
                .Shrink();
            x += c.latime;
        }
    };
    grup(m.grup1, m.coloane1);
    grup(m.grup2, m.coloane2);
    h.height = 10;
    p.pageHeader = h;
    p.data.push_back(d);

    Band s;
    for (int i = 0; i < 3; ++i) {
        // The three signature boxes start at 5, 97 and 189; the last ends at 274, inside the 277.
        const double xs = 5 + i * 92;
        s.Text(xs, 4, 85, 5, QStringLiteral("[%1.\"Functie%2\"]").arg(G_CadruAvertizare).arg(i + 1)).Bold().Align(Qt::AlignCenter);
        s.Text(xs, 9, 85, 5, QStringLiteral("[%1.\"Functionar%2\"]").arg(G_CadruAvertizare).arg(i + 1)).Align(Qt::AlignCenter);
    }
    s.height = 16;
    p.summary = s;

    Band f;
    f.Text(0, 0, Latime, 4, QStringLiteral("Pagina [Pagina] din [NrPagini]")).Size(7).Align(Qt::AlignRight | Qt::AlignVCenter);
    f.Text(0, 4, Latime, 4,
           QStringLiteral("Tiparit la [%1.\"DenumirePrimarie\"], astazi [%1.\"AziInLitere\"], la ora [Ora]").arg(G_CadruAvertizare))
        .Size(7);
    f.height = 8;
    p.pageFooter = f;
    Raport.pages.push_back(p);
}

void CadruAvertizare::ScrieAntet(const QString &denumire, const QString &cif, const QString &adresa, const QString &Antet,
                                 const QString &raport)
{
    const SemnaturiRaport s = CitesteSemnaturi(raport);
    // Clearing before appending keeps exactly one header row, however many times the report is
    // printed.
    DSDateGeneraleRaport.Clear();
    DSDateGeneraleRaport.Append();
    DSDateGeneraleRaport.Set("DenumirePrimarie", denumire);
    DSDateGeneraleRaport.Set("CIF", cif);
    DSDateGeneraleRaport.Set("Adresa", adresa);
    DSDateGeneraleRaport.Set("AziInLitere", GrupConversiiData::DateToTextRo(Acum));
    DSDateGeneraleRaport.Set("Antet", Antet);
    DSDateGeneraleRaport.Set("Functie1", s.Functie1);
    DSDateGeneraleRaport.Set("Functie2", s.Functie2);
    DSDateGeneraleRaport.Set("Functie3", s.Functie3);
    DSDateGeneraleRaport.Set("Functionar1", s.Functionar1);
    DSDateGeneraleRaport.Set("Functionar2", s.Functionar2);
    DSDateGeneraleRaport.Set("Functionar3", s.Functionar3);
    Raport.SetVariable(QStringLiteral("Ora"), GrupConversiiData::TimeToStr(Acum));
}

QString PerioadaInLitere(TDateTime azi, TDateTime sfarsit)
{
    return GrupConversiiData::DateToTextRo(azi) + QStringLiteral(" - ") + GrupConversiiData::DateToTextRo(sfarsit);
}

// Takes the frame as its child, so Qt deletes it with the dialog and the callback's captured this
// does not outlive the window. Any AmGeneratRaportul set earlier on the frame is replaced.
FereastraAvertizare::FereastraAvertizare(QWidget *parent, const QString &titlu, CadruAvertizare *cadru)
    : QDialog(parent), Cadru(cadru)
{
    setWindowTitle(titlu);
    cadru->setParent(this);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(cadru);
    cadru->AmGeneratRaportul = [this](QWidget *) { accept(); };
    CentreazaForma(this);
}
