/*
 * Asks for a year and a month, then reports the amounts paid, grouped by family size. Genereaza
 * fills three tables from one TRezultate: a single general row, a master row for each family size
 * and a detail row for each beneficiary. The layout runs over the detail table only, and each
 * group footer fetches its count and total from the master table through RandMaster. Detail and
 * master rows must therefore carry the same nr_persoane values. The constructor registers the
 * tables and the layout once, and later runs only replace the rows.
 */
#include "TRaport_Statistic1.h"

#include "DialogLunaSiAn.h"
#include "IesireRaport.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"
#include "reports/DateRaportSQL.h"
#include "reports/TLuniSiAni.h"
#include "reports/URaport_Statistic1.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace report;

namespace statistic1 {

// The names under which the constructor registers the tables. Cell texts and RandMaster look the
// tables up by them.
const QString G_Raport_Statistic1 = QStringLiteral("fDateGenerale");
const QString M = QStringLiteral("fMasterData");
const QString D = QStringLiteral("fDetalii");

// Builds the placeholder that a cell text carries in place of a value: Camp(D, "cnp") gives
// [fDetalii."cnp"].
QString Camp(const QString &tabel, const char *camp)
{
    return QStringLiteral("[%1.\"%2\"]").arg(tabel, QLatin1String(camp));
}

// The family-size row of the master table that a group of lines belongs to.
int RandMaster(const EvalContext &c)
{
    // The table is looked up by name at the moment of printing. If it is not registered the loop
    // does not start and the result is -1, the same as for a family size without a master row.
    const DataTable *m = c.report->Table(M);
    const Value &cheie = c.table->Get(c.row, QStringLiteral("nr_persoane"));
    // Compares the key of the current detail row with each master row and takes the first match.
    // With master sizes 1, 2 and 4, a detail row of size 4 gives index 2.
    for (int i = 0; m && i < m->RowCount(); ++i)
        if (m->Get(i, QStringLiteral("nr_persoane")) == cheie)
            return i;
    return -1;
}

// Turns a missing master row into empty text, so the footer then prints only its fixed words, such
// as "dosare" or "Lei", without a number.
QString DinMaster(const EvalContext &c, const char *camp)
{
    const int i = RandMaster(c);
    return i < 0 ? QString() : ValueToText(c.report->Table(M)->Get(i, QLatin1String(camp)));
}

// Describes the page before any data exists: cells hold placeholders or compute functions that are
// resolved at printing. Positions are laid out on a width of 190, which the three table columns
// fill exactly: 110 + 40 + 40.
Page Macheta()
{
    const Qt::Alignment centru = Qt::AlignCenter, dreapta = Qt::AlignRight | Qt::AlignVCenter;
    Page p;
    Band t;
    t.height = 52;
    t.Text(0, 0, 190, 8, QStringLiteral("SITUATIE STATISTICA")).Bold().Size(14).Align(centru);
    t.Text(0, 8, 190, 6, QStringLiteral("pentru %1, %2").arg(Camp(G_Raport_Statistic1, "luna"), Camp(G_Raport_Statistic1, "an"))).Size(10).Align(centru);
    t.Text(0, 16, 190, 5, Camp(G_Raport_Statistic1, "Primaria")).Bold();
    t.Text(0, 21, 190, 5, QStringLiteral("C.I.F.: ") + Camp(G_Raport_Statistic1, "cif"));
    t.Text(0, 26, 190, 5, QStringLiteral("Adresa: ") + Camp(G_Raport_Statistic1, "adresa"));
    t.Text(0, 31, 95, 5, QStringLiteral("Telefon: ") + Camp(G_Raport_Statistic1, "telefon"));
    t.Text(95, 31, 95, 5, QStringLiteral("Fax: ") + Camp(G_Raport_Statistic1, "fax"));
    t.Text(0, 36, 95, 5, QStringLiteral("E-mail: ") + Camp(G_Raport_Statistic1, "mail"));
    t.Text(95, 36, 95, 5, QStringLiteral("Web: ") + Camp(G_Raport_Statistic1, "site"));
    p.reportTitle = std::move(t);

    DataBand d;
    d.table = D;
    // The same key that RandMaster compares, so a group's rows and the totals in its footer speak
    // of the same family size.
    d.groupBy = D + QStringLiteral(".\"nr_persoane\"");
    Band h;
    // The size line ends at 1 + 6 = 7, where the column headings begin, and these end at 7 + 6 =
    // 13. The band stops there, leaving no gap between the headings and the first row.
    h.height = 13;
    h.Text(0, 1, 190, 6, Camp(D, "nr_persoane") + QStringLiteral(" persoana:")).Bold().Size(10);
    h.Text(0, 7, 110, 6, QStringLiteral("Nume si prenume beneficiar")).Bold().Borders(AllBorders);
    h.Text(110, 7, 40, 6, QStringLiteral("CNP")).Bold().Borders(AllBorders).Align(centru);
    h.Text(150, 7, 40, 6, QStringLiteral("Valoare totala")).Bold().Borders(AllBorders).Align(centru);
    d.groupHeader = std::move(h);
    d.row.height = 5;
    d.row.Text(0, 0, 110, 5, Camp(D, "nume_si_prenume")).Borders(AllBorders);
    d.row.Text(110, 0, 40, 5, Camp(D, "cnp")).Borders(AllBorders).Align(centru);
    d.row.Text(150, 0, 40, 5, Camp(D, "cuantum") + QStringLiteral(" Lei")).Borders(AllBorders).Align(dreapta);
    Band f;
    f.height = 8;
    // The band runs over the detail table, while the count is in the master table under a row
    // known only at printing, hence a function instead of a placeholder.
    f.Text(0, 0, 60, 6, QString()).compute = [](const EvalContext &c) {
        return DinMaster(c, "NrDosare") + QStringLiteral(" dosare");
    };
    f.Text(110, 0, 40, 6, QStringLiteral("TOTAL:")).Bold().Align(dreapta);
    // suma refers to a cell inside f, so its compute function has to be set before f is moved into
    // the group footer.
    Cell &suma = f.Text(150, 0, 40, 6, QString()).Bold().Align(dreapta).Borders(AllBorders);
    suma.compute = [](const EvalContext &c) { return DinMaster(c, "Cuantum") + QStringLiteral(" Lei"); };
    d.groupFooter = std::move(f);
    p.data.push_back(std::move(d));

    Band s;
    // The grand totals come from the general row, as computed by TRezultate. Nothing here adds up
    // the group footers.
    s.height = 24;
    s.Text(0, 4, 190, 6, QStringLiteral("TOTAL GENERAL:")).Bold().Size(11);
    s.Text(0, 10, 190, 5, QStringLiteral("Pentru pentru luna %1, %2:").arg(Camp(G_Raport_Statistic1, "luna"), Camp(G_Raport_Statistic1, "an")));
    s.Text(0, 15, 40, 5, QStringLiteral("Numar dosare:"));
    s.Text(40, 15, 40, 5, Camp(G_Raport_Statistic1, "total_nr_dosare")).Bold();
    s.Text(0, 20, 40, 5, QStringLiteral("Suma totala:"));
    s.Text(40, 20, 40, 5, Camp(G_Raport_Statistic1, "total_cuantum") + QStringLiteral(" Lei")).Bold();
    p.summary = std::move(s);

    Band j;
    j.height = 14;
    j.Text(0, 0, 190, 4, QStringLiteral("Pagina [Pagina] din [NrPagini]")).Size(7).Align(dreapta);
    j.Text(0, 4, 190, 4, QStringLiteral("Tiparit azi, %1 la %2").arg(Camp(G_Raport_Statistic1, "azi_in_litere"), Camp(G_Raport_Statistic1, "Primaria")))
        .Size(7);
    j.Text(0, 8, 190, 4, QStringLiteral("Document generat cu programul Velor - Asistenta sociala")).Size(7);
    p.pageFooter = std::move(j);
    return p;
}

} // namespace statistic1

TRaport_Statistic1::TRaport_Statistic1(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Raport_Statistic1"));
    setWindowTitle(QStringLiteral("Raport statistic 1"));
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    // The prompt takes index 0 in both lists, which lets RzBitBtn1Click tell an untouched list
    // from a real choice.
    RzComboBox1->addItem(QStringLiteral("---== Selectati anul care se inchide ==---"));
    RzComboBox1->addItems(URaport_Statistic1::AniOferiti(QDate::currentDate().year()));
    RzComboBox2 = new QComboBox(this);
    RzComboBox2->setObjectName(QStringLiteral("RzComboBox2"));
    RzComboBox2->addItem(QStringLiteral("---== Selectati luna care se inchide ==---"));
    // With the prompt at index 0, the list index is the month number itself: Ianuarie is 1 and
    // Decembrie is 12. Reordering the names or dropping the prompt would shift the month sent to
    // Genereaza.
    for (const char *l : {"Ianuarie", "Februarie", "Martie", "Aprilie", "Mai", "Iunie", "Iulie", "August", "Septembrie",
                          "Octombrie", "Noiembrie", "Decembrie"})
        RzComboBox2->addItem(QLatin1String(l));
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Selectati anul de calcul:"), this));
    l->addWidget(RzComboBox1);
    l->addWidget(new QLabel(QStringLiteral("Selectati luna de calcul:"), this));
    l->addWidget(RzComboBox2);
    const ButoaneDialog b = AdaugaButoaneGenereazaRenunt(this, l, [this] { RzBitBtn1Click(); }, [this] { RzBitBtn2Click(); });
    RzBitBtn1 = b.Genereaza;
    RzBitBtn2 = b.Renunt;
    CentreazaForma(this);

    dsDateGenerale.AddField("luna", FieldKind::Text, 32)
        .AddField("an", FieldKind::Integer)
        .AddField("Primaria", FieldKind::Text, 128)
        .AddField("adresa", FieldKind::Text, 512)
        .AddField("cif", FieldKind::Text, 32)
        .AddField("telefon", FieldKind::Text, 128)
        .AddField("fax", FieldKind::Text, 128)
        .AddField("mail", FieldKind::Text, 128)
        .AddField("site", FieldKind::Text, 128)
        .AddField("total_nr_dosare", FieldKind::Text, 4)
        .AddField("total_cuantum", FieldKind::Text, 12)
        .AddField("azi_in_litere", FieldKind::Text, 128);
    // Cuantum is text because it is stored already formatted, while nr_persoane is an integer here
    // and in dsDetalii so that RandMaster compares like with like.
    dsMasterData.AddField("nr_persoane", FieldKind::Integer)
        .AddField("NrDosare", FieldKind::Integer)
        .AddField("Cuantum", FieldKind::Text, 12);
    dsDetalii.AddField("nr_persoane", FieldKind::Integer)
        .AddField("nume_si_prenume", FieldKind::Text, 256)
        .AddField("cuantum", FieldKind::Text, 12)
        .AddField("cnp", FieldKind::Text, 13);
    Raport.AddTable(statistic1::G_Raport_Statistic1, dsDateGenerale);
    Raport.AddTable(statistic1::M, dsMasterData);
    Raport.AddTable(statistic1::D, dsDetalii);
    Raport.title = QStringLiteral("Raport statistic 1");
    Raport.pages.push_back(statistic1::Macheta());
}

void TRaport_Statistic1::RzBitBtn1Click()
{
    // Index 0 is the prompt and -1 is Qt's value for no selection, so both are refused. The dialog
    // stays open after the message for another try.
    if (RzComboBox1->currentIndex() <= 0) {
        ShowMessage(QStringLiteral("Nu ati specificat anul de calcul!"));
        return;
    }
    if (RzComboBox2->currentIndex() <= 0) {
        ShowMessage(QStringLiteral("Nu ati specificat luna de calcul!"));
        return;
    }
    // The year is read from the item's text, since its index says nothing about it, while the
    // month is the index. The result is ignored because a preview answers false even when it went
    // well.
    Genereaza(RzComboBox2->currentIndex(), RzComboBox1->currentText().toInt(), QString());
    accept();
}

void TRaport_Statistic1::RzBitBtn2Click()
{
    reject();
}

// Works from its arguments and does not read the lists, so it can be called without showing the
// dialog. The checks in RzBitBtn1Click do not apply then, and the caller answers for the month and
// the year.
bool TRaport_Statistic1::Genereaza(int luna, int an, const QString &LocatieSalvare)
{
    URaport_Statistic1::TRezultate r;
    r.Populeaza(luna, an);

    using namespace UStructuriDate;
    QString primaria, adresa, cif, telefon, fax, mail, site;
    {
        TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
        // p lasts until the end of this block. The settings are copied into local strings
        // meanwhile, so the table filling below no longer touches cfg.
        PauzaValidare<TCONFIGURARE> p(cfg);
        primaria = cfg.DENUMIRE_UNITATE;
        adresa = Cache->Configurari->GetAdresaPrimarie();
        cif = cfg.COD_FISCAL;
        telefon = cfg.TELEFON;
        fax = cfg.FAX;
        mail = cfg.MAIL;
        site = cfg.SITE;
    }
    // One row only: the title, the summary and the page footer all draw on it.
    dsDateGenerale.Clear();
    dsDateGenerale.Append();
    dsDateGenerale.Set("luna", NumeLunaRo(luna));
    dsDateGenerale.Set("an", an);
    dsDateGenerale.Set("Primaria", primaria);
    dsDateGenerale.Set("adresa", adresa);
    dsDateGenerale.Set("cif", cif);
    dsDateGenerale.Set("telefon", telefon);
    dsDateGenerale.Set("fax", fax);
    dsDateGenerale.Set("mail", mail);
    dsDateGenerale.Set("site", site);
    dsDateGenerale.Set("total_nr_dosare", QString::number(r.TotalNrDosare));
    dsDateGenerale.Set("total_cuantum", GrupConversiiNumerice::CurrToStr(r.TotalCuantum, 2));
    dsDateGenerale.Set("azi_in_litere", GrupConversiiData::DateToTextRo(TDateTime::FromDate(AziRapoarte())));

    dsMasterData.Clear();
    // One row for each family size, found again by nr_persoane from the group footers. Clearing
    // first keeps the groups of an earlier month out of the lookup.
    for (const URaport_Statistic1::TLinieNrPersoane *g : r.ListaMaster()) {
        dsMasterData.Append();
        dsMasterData.Set("nr_persoane", g->NrPersoane);
        dsMasterData.Set("NrDosare", g->NrPozitii);
        dsMasterData.Set("Cuantum", GrupConversiiNumerice::CurrToStr(g->TotalCuantum, 2));
    }
    dsDetalii.Clear();
    for (const auto &l : r.Lista()) {
        dsDetalii.Append();
        // This is the link to the master row: a value absent from dsMasterData would print its
        // group with blank totals.
        dsDetalii.Set("nr_persoane", l->nr_persoane_in_familie);
        dsDetalii.Set("nume_si_prenume", l->nume_si_prenume);
        dsDetalii.Set("cuantum", GrupConversiiNumerice::CurrToStr(l->cuantum, 2));
        dsDetalii.Set("cnp", l->CNP);
    }
    return PrevizualizeazaSauScriePdf(Raport, LocatieSalvare, this);
}
