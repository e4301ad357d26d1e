/*
 * Builds a monthly table report and sends it to a preview or to a PDF file. The constructor fixes
 * the columns of two data tables and binds them, with the page layout, to the report;
 * GenereazaRaport then only refills the tables and outputs the result. The layout finds its data
 * by table and field name, so the names used in the layout, in AddField and in Set must agree.
 * InitializareRaport has to come before generation, because the mode and path it stores decide the
 * output.
 */
#include "TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "decisions/URaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate.h"
#include "decisions/ui/ModRaport.h"
#include "platform/ui/PlasareFereastra.h"
#include "reports/AntetAnexa.h"
#include "reports/ui/DialogLunaSiAn.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/MachetaAnexa.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace report;
using namespace URaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate;

namespace {

// These two names tie the layout to the data: Camp refers to the tables by them and AddTable
// registers the tables under them, so both sides must keep using the same constants.
const QString G_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate = QStringLiteral("fdsDateGenerale");
const QString R_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate = QStringLiteral("fLiniiTabel");
// Passed as it stands, dots included, to CitesteSemnaturi to say which report's signatures are
// wanted.
const char *const NumeRaport = "Persoanele apte de munca si activitatile prestate pentru luna ...";

// Describes the page without any data: the Camp parts only refer to fields, so the layout built
// once in the constructor serves each later generation.
macheta::Anexa MachetaRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate()
{
    using macheta::Camp;
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Persoanele apte de munca si activitatile prestate");
    a.stangaSus = {QStringLiteral("ROMANIA"), QStringLiteral("JUDETUL ") + Camp(G_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "Judet"),
                   QStringLiteral("PRIMARIA ") + Camp(G_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "primaria"), Camp(G_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "adresa_completa"), Camp(G_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "tel_fax"),
                   Camp(G_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "mail")};
    a.titlu = QStringLiteral("SITUATIA LUNARA");
    a.subtitluri = {QStringLiteral("privind persoanele apte de munca din familiile beneficiare de ajutor social precum si "
                                   "activitatile realizate"),
                    QStringLiteral("de acestea conform planului de actiuni in luna ") + Camp(G_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "luna_an_generare")};
    a.blocPrimarie = false;
    a.tabelRanduri = R_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate;
    // T and P head three columns each and tell apart the two sets of Nume, Prenume and CNP, whose
    // own titles are the same.
    const QString T = QStringLiteral("Titularul ajutorului social");
    const QString P = QStringLiteral("Persoana apta de munca din familia beneficiara de ajutor social");
    const Qt::Alignment c = Qt::AlignCenter;
    // The widths add up to 277: 10, twice 30 + 35 + 27, twice 18, and 47. Widening one column
    // means narrowing another if the table is to keep its total width.
    a.coloane = {
        {{}, "Nr. crt.", 10, Camp(R_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "nr_crt"), c},
        {T, "Nume", 30, Camp(R_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "nume")},
        {T, "Prenume", 35, Camp(R_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "prenume")},
        {T, "CNP", 27, Camp(R_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "cnp"), c},
        {P, "Nume", 30, Camp(R_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "nume_muncitor")},
        {P, "Prenume", 35, Camp(R_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "prenume_muncitor")},
        {P, "CNP", 27, Camp(R_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "cnp_muncitor"), c},
        {{}, "Numar ore aferente ajutor", 18, Camp(R_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "nr_ore_aferente_lunii"), c},
        {{}, "Numar ore efectuate", 18, Camp(R_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "nr_ore_muncite"), c},
        {{}, "Activitati prestate", 47, Camp(R_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, "activitati_prestate")},
    };
    return a;
}

} // namespace

TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate::TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate(
    QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate"));
    setWindowTitle(QStringLiteral("Persoanele apte de munca si activitatile prestate"));
    Label1 = new QLabel(QStringLiteral("Pentru luna:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    RzComboBox1 = ComboDouasprezeceLuni(this, QStringLiteral("   ---== Selectati luna de referinta ==---"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(RzComboBox1);
    const ButoaneDialog b = AdaugaButoaneGenereazaRenunt(this, l, [this] { RzBitBtn1Click(); }, [this] { RzBitBtn2Click(); });
    RzBitBtn1 = b.Genereaza;
    RzBitBtn2 = b.Renunt;

    for (const char *camp : {"Judet", "primaria"})
        dsDateGenerale.AddField(QLatin1String(camp), FieldKind::Text, 128);
    dsDateGenerale.AddField("adresa_completa", FieldKind::Text, 512);
    for (const char *camp : {"tel_fax", "mail", "Functie_1_primar", "functionar_1", "functie_2_vice", "functionar_2"})
        dsDateGenerale.AddField(QLatin1String(camp), FieldKind::Text, 128);
    dsDateGenerale.AddField("luna_an_generare", FieldKind::Text, 32);
    // The hours are text fields, which is why GenereazaRaport converts them with QString::number.
    // Even the 744 hours of a full 31-day month fit the shorter of the two lengths, 3.
    dsLiniiTabel.AddField("nr_crt", FieldKind::Integer)
        .AddField("nume", FieldKind::Text, 64)
        .AddField("prenume", FieldKind::Text, 128)
        .AddField("cnp", FieldKind::Text, 13)
        .AddField("nume_muncitor", FieldKind::Text, 64)
        .AddField("prenume_muncitor", FieldKind::Text, 128)
        .AddField("cnp_muncitor", FieldKind::Text, 13)
        .AddField("nr_ore_aferente_lunii", FieldKind::Text, 3)
        .AddField("nr_ore_muncite", FieldKind::Text, 4)
        .AddField("activitati_prestate", FieldKind::Text, 5000);
    // Both tables are registered while still empty; the rows arrive later, in these same members,
    // so the report and the tables must live together.
    Raport.AddTable(G_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, dsDateGenerale);
    Raport.AddTable(R_Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate, dsLiniiTabel);
    const macheta::Anexa a = MachetaRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate();
    Raport.title = a.titluDocument;
    Raport.pages.push_back(macheta::Pagina(a));
    InstaleazaClipboardSistem();
    CentreazaForma(this);
}

// Only stores the values. The mode is first looked at in GenereazaRaport, and without this call it
// is still "Neinitializat" there.
void TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate::InitializareRaport(const QString &TipRaport,
                                                                                  const QString &LocatieSalvare)
{
    this->TipRaport = TipRaport;
    this->LocatieSalvare = LocatieSalvare;
}

// Everything is read into locals before the first Clear, so a failed read leaves the rows of an
// earlier generation as they were.
void TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate::GenereazaRaport(int PentruLuna)
{
    const QString cale = CaleDupaMod(TipRaport, LocatieSalvare, QStringLiteral("Neinitializat"),
                                     QStringLiteral("InitializareForm"));
    // The batch calls this method directly, past the check in the button's handler, so the range
    // is enforced here too; 0, the index of the prompt, is refused.
    if (PentruLuna < 1 || PentruLuna > 12)
        throw EroareAplicatie(QStringLiteral("Va rugam specificati luna de referinta!"));

    const TAntet antet = CitesteAntet();
    const int an = CitesteAnCurent();
    const SemnaturiRaport s = CitesteSemnaturi(QLatin1String(NumeRaport));
    TTabelRaport tabel;
    // Takes the same month and year that LunaAnGenerare prints in the subtitle, so the heading and
    // the rows cannot speak of different months.
    tabel.PopuleazaDict(PentruLuna, an);

    // The heading needs exactly one row. Clearing first keeps it at one when the same dialog
    // generates again.
    dsDateGenerale.Clear();
    dsDateGenerale.Append();
    dsDateGenerale.Set("luna_an_generare", LunaAnGenerare(PentruLuna, an));
    dsDateGenerale.Set("Judet", antet.Judet);
    dsDateGenerale.Set("primaria", antet.primaria);
    dsDateGenerale.Set("adresa_completa", antet.adresa_completa);
    dsDateGenerale.Set("tel_fax", antet.tel_fax);
    dsDateGenerale.Set("mail", antet.mail);
    dsDateGenerale.Set("Functie_1_primar", s.Functie1);
    dsDateGenerale.Set("functionar_1", s.Functionar1);
    dsDateGenerale.Set("functie_2_vice", s.Functie2);
    dsDateGenerale.Set("functionar_2", s.Functionar2);

    dsLiniiTabel.Clear();
    int nr = 0;
    for (const URaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate::TLinieRaport *l : tabel.Lista) {
        dsLiniiTabel.Append();
        // Numbered here in the order of Lista, starting at 1 because the counter is raised before
        // it is stored.
        dsLiniiTabel.Set("nr_crt", ++nr);
        dsLiniiTabel.Set("nume", l->nume);
        dsLiniiTabel.Set("prenume", l->prenume);
        dsLiniiTabel.Set("cnp", l->cnp);
        // The three fields ending in "muncitor" feed the columns under P, the able-to-work person;
        // the three set before them feed those under T, the holder.
        dsLiniiTabel.Set("nume_muncitor", l->nume_persoana_apta);
        dsLiniiTabel.Set("prenume_muncitor", l->prenume_persoana_apta);
        dsLiniiTabel.Set("cnp_muncitor", l->cnp_persoana_apta);
        dsLiniiTabel.Set("nr_ore_aferente_lunii", QString::number(l->nr_ore_aferente));
        dsLiniiTabel.Set("nr_ore_muncite", QString::number(l->nr_ore_efectuate));
        dsLiniiTabel.Set("activitati_prestate", l->activitati_restate);
    }
    // The mode itself is not passed on: the path worked out from it at the top is what carries the
    // choice between preview and file.
    PrevizualizeazaSauScriePdf(Raport, cale, this);
}

// A missing month gives a message and leaves the dialog open for another try. The index is passed
// on as the month, 12 being December. If the generation throws, accept() is skipped and the dialog
// does not close as finished.
void TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate::RzBitBtn1Click()
{
    if (RzComboBox1->currentIndex() <= 0) {
        ShowMessage(QStringLiteral("Va rugam specificati luna de referinta!"));
        return;
    }
    GenereazaRaport(RzComboBox1->currentIndex());
    accept();
}

// Closes with the Rejected result, so a caller that ran exec() can tell it from a finished
// generation, which ends in accept().
void TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate::RzBitBtn2Click()
{
    reject();
}
