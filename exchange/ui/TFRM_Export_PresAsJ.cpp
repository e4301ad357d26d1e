/*
 * Builds and previews the "Anexa nr. 2" payment document, with one frame class serving all the
 * situations. The DescrierePresAsJ chosen in the constructor decides the title, the benefit line
 * and whether a payment date is asked for. Tipareste fills two tables, one for the heading and one
 * for the rows, and joins them to the layout from PaginaAnexa2. Layout and data meet only by table
 * and field names, so a name changed on one side must be changed on the other.
 * InregistreazaCadrePresAsJ gives the report window a factory for each situation.
 */
#include "TFRM_Export_PresAsJ.h"

#include "core/util/ServiciuMesaje.h"
#include "platform/db/CallBound.h"
#include "platform/report/Layout.h"
#include "reports/DateRaportSQL.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/URapoarteGenerale.h"
#include "platform/ui/Controale.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace report;
using macheta::Camp;

namespace {

// These two names are used both by the Camp references in the layout and by AddTable in Tipareste;
// sharing the constants keeps the two sides equal.
const QString Antet = QStringLiteral("fAlteDate");
const QString Linii = QStringLiteral("fLiniiTabel");

// One column of the rows table: its title, the field it shows, its width in mm and the alignment
// of its data cells. The title cells are centred whatever align says.
struct Coloana
{
    const char *titlu;   // lines separated by '\n'
    const char *camp;
    double latime;
    Qt::Alignment align;
};

// The widths add up to Latime: 14 + 70 + 26 + 40 + 40 = 190. Widening one column means narrowing
// another, or the table runs past the margin. Each field name must be among those Tipareste adds
// to LiniiTabel.
const Coloana Coloane[] = {
    {"Nr.\ncrt.", "NrCrt", 14, Qt::AlignCenter},
    {"Nume si prenume titular de drept", "NUMEPREN", 70, Qt::AlignLeft | Qt::AlignVCenter},
    {"Numar\nmembri\nfamilie/copii", "NRPERS", 26, Qt::AlignCenter},
    {"Cod\nnumeric\npersonal", "CNP", 40, Qt::AlignCenter},
    {"Plati efectuate\nin luna raportata\n(lei)", "SUMA", 40, Qt::AlignRight | Qt::AlignVCenter},
};

constexpr double Latime = 190;   // A4 portrait less 10 mm each side

// Describes only where things go; the values come later from the tables named in the Camp
// references. The one part taken directly from the situation is the benefit line.
Page PaginaAnexa2(const DescrierePresAsJ &s)
{
    Page p;
    Band h;
    h.Text(0, 0, 140, 5, QStringLiteral("JUDETUL: ") + Camp(Antet, "JUDET")).Bold();
    h.Text(0, 5, 140, 5,
           QStringLiteral("Unitatea administrativ teritoriala: %1, %2")
               .arg(Camp(Antet, "CIF"), Camp(Antet, "DENUMIREPRIMARIE")))
        .Bold()
        .Stretch();
    // The right-hand block starts at 190 - 40 = 150, clear of the left-hand lines, which end at
    // 140.
    h.Text(Latime - 40, 0, 40, 5, QStringLiteral("Anexa nr. 2")).Bold().Align(Qt::AlignRight | Qt::AlignVCenter);
    h.Text(Latime - 40, 5, 40, 5, QStringLiteral("pag [Pagina]")).Align(Qt::AlignRight | Qt::AlignVCenter);
    h.Text(0, 14, Latime, 5, QLatin1String(s.beneficiu)).Bold().Align(Qt::AlignCenter).Stretch();
    h.Text(10, 19, Latime - 20, 10,
           QStringLiteral("cu titularii cu drepturi cu caracter social, in evidenta si platiti, sau dupa caz, pentru "
                          "care se vireaza sumele in data de"))
        .Align(Qt::AlignCenter)
        .Stretch();
    h.Text(0, 29, Latime, 5, Camp(Antet, "DATATIPARIRII")).Bold().Align(Qt::AlignCenter);
    // The last heading line starts at 29 and is 5 high, so it ends at 34 and leaves 3 mm before
    // the column titles.
    h.height = 37;
    p.pageHeader = h;

    Band titluri;
    DataBand rand;
    rand.table = Linii;
    rand.row.height = 6;
    const QColor gri(0xE0, 0xE0, 0xE0);
    // Title and data cell share x and width, which keeps them aligned. The columns start at 0, 14,
    // 84, 110 and 150, and x ends at 190.
    double x = 0;
    for (const Coloana &c : Coloane) {
        Cell &t = titluri.Text(x, 0, c.latime, 14, QLatin1String(c.titlu)).Bold().Size(8).Align(Qt::AlignCenter).Borders(AllBorders);
        t.background = gri;
        rand.row.Text(x, 0, c.latime, 6, Camp(Linii, c.camp)).Size(8).Align(c.align).Borders(AllBorders).Stretch();
        x += c.latime;
    }
    titluri.height = 14;
    p.columnHeader = titluri;
    // push_back stores a copy, so the row must already have all its cells at this point.
    p.data.push_back(rand);
    return p;
}

QLabel *Eticheta(const char *text, const char *nume, QWidget *parinte)
{
    auto *l = new QLabel(QLatin1String(text), parinte);
    l->setObjectName(QLatin1String(nume));
    return l;
}

} // namespace

// Situatie is a reference, so the object returned by Descriere has to outlive the frame.
TFRM_Export_PresAsJ::TFRM_Export_PresAsJ(QWidget *owner, SituatiePresAsJ situatie)
    : CadruRaport(owner, Descriere(situatie).nume, QLatin1String(Descriere(situatie).titlu), false),
      Situatie(Descriere(situatie))
{
    AlegeDosar = [](QWidget *p) { return QFileDialog::getExistingDirectory(p); };

    Label2 = Eticheta("Selectati caile de export", "Label2", Alegeri);
    LayoutAlegeri()->addWidget(Label2);
    RzGroupBox1 = new QGroupBox(QStringLiteral("   Selectati locatiile pentru export   "), Alegeri);
    RzGroupBox1->setObjectName(QStringLiteral("RzGroupBox1"));
    auto *g = new QGridLayout(RzGroupBox1);
    Label3 = Eticheta("Locatia de export pentru fisierul PDF:", "Label3", RzGroupBox1);
    RzEdit1 = new QLineEdit(RzGroupBox1);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    RzBitBtn3 = ButonNumit(QStringLiteral("Deschide"), "RzBitBtn3", RzGroupBox1);
    Label4 = Eticheta("Locatia de export pentru fisierul DBF:", "Label4", RzGroupBox1);
    RzEdit2 = new QLineEdit(RzGroupBox1);
    RzEdit2->setObjectName(QStringLiteral("RzEdit2"));
    RzBitBtn4 = ButonNumit(QStringLiteral("Deschide"), "RzBitBtn4", RzGroupBox1);
    g->addWidget(Label3, 0, 0);
    g->addWidget(RzEdit1, 0, 1);
    g->addWidget(RzBitBtn3, 0, 2);
    g->addWidget(Label4, 1, 0);
    g->addWidget(RzEdit2, 1, 1);
    g->addWidget(RzBitBtn4, 1, 2);
    // Without a payment date these two widgets are not created and their pointers stay null. Code
    // that uses RzDateTimeEdit1 must test the same flag first, as Tipareste does.
    if (Situatie.cuDataPlatii) {
        Label5 = Eticheta("Data platii:", "Label5", RzGroupBox1);
        RzDateTimeEdit1 = new QLineEdit(RzGroupBox1);   // dd.mm.yyyy, empty until the clerk picks the date
        RzDateTimeEdit1->setObjectName(QStringLiteral("RzDateTimeEdit1"));
        RzDateTimeEdit1->setPlaceholderText(QStringLiteral("zz.ll.aaaa"));
        g->addWidget(Label5, 2, 0);
        g->addWidget(RzDateTimeEdit1, 2, 1);
    }
    LayoutAlegeri()->addWidget(RzGroupBox1);
    LayoutAlegeri()->addStretch();

    RzBitBtn2 = ButonNumit(QStringLiteral("Renunt"), "RzBitBtn2", RzPanel4);
    RzPanel4->layout()->addWidget(RzBitBtn2);
    // Disabled until AlegeCale finds both paths filled in.
    RzBitBtn1->setEnabled(false);

    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
    connect(RzBitBtn4, &QPushButton::clicked, this, [this] { RzBitBtn4Click(); });
}

// Joins the chosen folder with a fixed file name: on Windows, D:\export and "Fis.PDF" give
// D:\export\Fis.PDF. A cancelled dialog keeps the text already in the field. AlegeDosar must hold
// a function, because calling an empty std::function throws.
void TFRM_Export_PresAsJ::AlegeCale(QLineEdit *edit, const char *fisier)
{
    const QString dosar = AlegeDosar(this);
    if (!dosar.isEmpty())
        edit->setText(QDir::toNativeSeparators(QDir(dosar).filePath(QLatin1String(fisier))));
    // cancelling counts too: paths typed by hand are taken once either button is pressed
    if (!RzEdit1->text().isEmpty() && !RzEdit2->text().isEmpty())
        RzBitBtn1->setEnabled(true);
}

void TFRM_Export_PresAsJ::RzBitBtn3Click()
{
    AlegeCale(RzEdit1, "Fis.PDF");
}

void TFRM_Export_PresAsJ::RzBitBtn4Click()
{
    AlegeCale(RzEdit2, "Fis.DBF");
}

void TFRM_Export_PresAsJ::Tipareste()
{
    const db::CallBoundScope lunga(db::LongJobBoundSeconds);
    TDateTime dataPlatii;
    // The flag is tested first, so Data is not called with the null RzDateTimeEdit1 of the other
    // situations. A date that cannot be read returns here, before either table is touched.
    if (Situatie.cuDataPlatii && !Data(RzDateTimeEdit1, dataPlatii)) {
        ShowMessage(QStringLiteral("Va rugam selectati data platii"));
        return;
    }
    // Read once and passed to both the heading and the rows, so they agree on the day even if
    // midnight passes in between.
    const QDate azi = AziRapoarte();
    const AntetPresAsJ a = CitesteAntetPresAsJ(azi);
    // The keys are the field names the page header refers to through Camp(Antet, ...).
    ScrieAntet(AlteDate, {{"JUDET", a.JUDET},
                          {"CIF", a.CIF},
                          {"DENUMIREPRIMARIE", a.DENUMIREPRIMARIE},
                          {"DATATIPARIRII", a.DATATIPARIRII}});

    // The table is a member and survives between previews, so it starts afresh here; otherwise a
    // second press would add the fields and rows to those of the first.
    LiniiTabel = DataTable();
    // The fields are declared before the rows are appended, and under the names listed in Coloane,
    // where the layout looks them up.
    LiniiTabel.AddField(QStringLiteral("NrCrt"), FieldKind::Integer)
        .AddField(QStringLiteral("NUMEPREN"), FieldKind::Text, 60)
        .AddField(QStringLiteral("NRPERS"), FieldKind::Integer)
        .AddField(QStringLiteral("CNP"), FieldKind::Text, 13)
        .AddField(QStringLiteral("SUMA"), FieldKind::Money);
    if (Situatie.cuDataPlatii) {
        for (const LiniePresAsJ &l : LiniiPresAsJ_VMG(dataPlatii.ToDate(), azi)) {
            LiniiTabel.Append();
            LiniiTabel.Set(QStringLiteral("NrCrt"), l.NrCrt);
            LiniiTabel.Set(QStringLiteral("NUMEPREN"), l.NUMEPREN);
            LiniiTabel.Set(QStringLiteral("NRPERS"), l.NRPERS);
            LiniiTabel.Set(QStringLiteral("CNP"), l.CNP);
            LiniiTabel.Set(QStringLiteral("SUMA"), l.SUMA);
        }
    }

    Report r;
    r.title = QStringLiteral("Anexa nr. 2");
    // Registered under the same constants that the page's cells use, which is what connects the
    // data to the layout.
    r.AddTable(Antet, AlteDate);
    r.AddTable(Linii, LiniiTabel);
    r.pages.push_back(PaginaAnexa2(Situatie));
    ArataPrevizualizareRaport(r, this);
}

void InregistreazaCadrePresAsJ(CadreRapoarteGenerale &cadre)
{
    // Returns a function that builds the frame when it is called, so nothing is created during
    // registration. The situation is captured by value because the inner lambda outlives this
    // call; a reference to s would be left dangling.
    const auto cadru = [](SituatiePresAsJ s) -> CadreRapoarteGenerale::Creare {
        return [s](QWidget *owner) -> QWidget * { return new TFRM_Export_PresAsJ(owner, s); };
    };
    cadre.Export_PresAsJ_VMG = cadru(SituatiePresAsJ::VMG);
    cadre.Export_PresAsJ_AjutorulDeUrgenta = cadru(SituatiePresAsJ::AjutorulDeUrgenta);
    cadre.ExportPresAsJ_AjutorulDeInmormantare = cadru(SituatiePresAsJ::AjutorulDeInmormantare);
    cadre.Export_PresAsJ_AlocatiaComplementara = cadru(SituatiePresAsJ::AlocatiaComplementara);
    cadre.Export_PresAsJ_AlocatiaMonoparentala = cadru(SituatiePresAsJ::AlocatiaMonoparentala);
    cadre.Export_PresAsJ_AjutorulDeIncalzire = cadru(SituatiePresAsJ::AjutorulDeIncalzire);
}
