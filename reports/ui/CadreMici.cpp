/*
 * Fills in a handful of small report frames on top of CadruRaport: the constructors add the input
 * controls and RzBitBtn1Click does the printing. The work-hours and persons reports follow one
 * path: header values go into DateGenerale, rows into a second table, and both are handed with a
 * layout to ArataRaport. The layout refers to tables and fields by name, so the names in a Macheta
 * function, in the filling code and in the ArataRaport call must stay the same. The medical
 * certificate needs no tables, since its page is drawn from fixed texts.
 */
#include "CadreMici.h"

#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/UKebEditors.h"
#include "platform/ui/UVexoProccesWizard.h"
#include "reports/UListaPersoanelorInregistrate.h"
#include "reports/ui/IesireRaport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

using macheta::Camp;

// Describes the work-hours page without touching data: Camp makes a reference to a field by table
// and name, to be filled from the tables that RzBitBtn1Click passes under "fDateGenerale" and
// "frxDBDataset1". Renaming a table or field here without changing it there breaks the link.
macheta::Anexa MachetaOreZilnice()
{
    const QString A = QStringLiteral("fDateGenerale"), R = QStringLiteral("frxDBDataset1");
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Situatie cu distribuirea orelor de munca");
    a.blocPrimarie = false;
    a.stangaSus = {QStringLiteral("PRIMARIA: ") + Camp(A, "DenumirePrimarie")};
    a.titlu = QStringLiteral("SITUATIE CU DISTRIBUIREA ORELOR DE MUNCA");
    a.subtitluri = {QStringLiteral("pentru data ") + Camp(A, "DataInLitere")};
    a.tabelRanduri = R;
    // The widths add up to 277 (10 + 45 + 27 + 75 + 20 + 70 + 30), the same total as in the
    // persons list, so widening one column means narrowing another. The number and signature
    // columns have no field of the rows table behind them.
    a.coloane = {{{}, "Nr. crt", 10, {}},
                 {{}, "Nume si prenume", 45, Camp(R, "NumeSiPrenume")},
                 {{}, "CNP", 27, Camp(R, "CNP"), Qt::AlignCenter},
                 {{}, "Adresa", 75, Camp(R, "Adresa")},
                 {{}, "Nr. ore munca", 20, Camp(R, "NrOreMunca"), Qt::AlignCenter},
                 {{}, "Activitatea prestata", 70, Camp(R, "ActivitateaPrestata")},
                 {{}, "Semnatura titular", 30, {}}};
    // Two kinds of placeholder meet here: arg replaces %1 and %2 at once with field references,
    // while the bracketed names stay in the text for the report to resolve when it is laid out.
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]   Tiparit astazi, %1, ora [Time], la primaria %2")
                   .arg(Camp(A, "DataInLitere"), Camp(A, "DenumirePrimarie"));
    return a;
}

namespace {

// The blank certificate: one A4 page of fixed texts.
report::Page PaginaCertificat()
{
    report::Page p;
    report::Band b;
    double y = 0;
    auto linie = [&](const char *text, bool bold = false, Qt::Alignment al = Qt::AlignLeft | Qt::AlignVCenter) {
        b.Text(0, y, 190, 7, QLatin1String(text)).Bold(bold).Align(al);
        y += 8;
    };
    const Qt::Alignment centru = Qt::AlignCenter;
    linie("Anexa. nr. 11 la normele metodologice", false, Qt::AlignRight | Qt::AlignVCenter);
    linie("CASA NATIONALA DE PENSII PUBLICE", true);
    linie("CASA DE PENSII A ..........................................................", true);
    linie("Nr.         /");
    linie("CERTIFICAT MEDICAL", true, centru);
    linie("DE CONSTATARE A CAPACITATII DE MUNCA", true, centru);
    linie("Subsemnatul ............................................................................................");
    linie("medic expert al cabinetului de expertiza medicala si recuperare a capacitatii de munca din localitatea");
    linie("........................................................ Judetul ..........................................");
    linie("examinand astazi ____ / ____ / ________   (zz)   (ll)   (aa)");
    linie("pe dna / dl ................................................ in varsta de ........ ani, cu ocupatia ..............");
    linie("cu domiciliul in localitatea ..................... strada ..................... nr. ..... bl. ..... scara .....");
    linie("apartament ..... sector ..... judet ..........................");
    linie("am constatat ca sufera de:");
    linie("Diagnostic clinic: ............................................................................................");
    linie("Diagnostic functional: ........................................................................................");
    linie("Capacitate de munca   redusa   pierduta");
    linie("Este incadrat in gradul ........ de invaliditate");
    linie("Concluzie: ....................................................................................................");
    linie("Termen de valabilitate ..........................");
    linie("Prezentul certificat s-a eliberat pentru a beneficia de prevederile Legii nr. 416 / 2001 privind venitul minim "
          "garantat.");
    linie("MEDIC EXPERT AL ASIGURARILOR SOCIALE", true, Qt::AlignRight | Qt::AlignVCenter);
    linie("(semnatura, parafa, stampila)", false, Qt::AlignRight | Qt::AlignVCenter);
    // Taken after the last line, so the band grows with the text: the 23 lines above give 23 x 8 =
    // 184.
    b.height = y;
    p.reportTitle = b;
    return p;
}

} // namespace

TFRM_SituatieStatisticaCuImpartealaOrelorDeMuncaPerZile::TFRM_SituatieStatisticaCuImpartealaOrelorDeMuncaPerZile(
    QWidget *owner)
    : CadruRaport(owner, "FRM_SituatieStatisticaCuImpartealaOrelorDeMuncaPerZile",
                  QStringLiteral("Raport statisitc\nCu impartirea orelor de munca la data specificata"), false)
{
    RzDateTimeEdit1 = EditData("RzDateTimeEdit1");
    Rand(QStringLiteral("Situatie generata pentru data:"), RzDateTimeEdit1);
}

// Checks the day, fills the header and rows tables, then shows the report. The tables are members
// of the frame, and ArataRaport gets pointers to them.
void TFRM_SituatieStatisticaCuImpartealaOrelorDeMuncaPerZile::RzBitBtn1Click()
{
    TDateTime ziua;
    if (!Data(RzDateTimeEdit1, ziua)) {
        ShowMessage(QStringLiteral("Nu ati specificat data pentru care se doreste generarea raportului!"));
        return;
    }
    const ConfigurarePrimarie c = CitesteConfigurarePrimarie();
    ScrieAntet(DateGenerale, {{"DenumirePrimarie", c.DenumireUnitate}, {"DataInLitere", GrupConversiiData::DateToTextRo(ziua)}});
    TabelText t;
    // Sets the order in which the values of a row are pushed below. It differs from the order of
    // the select, where the address comes before the hours, so a new column must be added at the
    // same position in both lists.
    t.Coloane = QStringList{"NumeSiPrenume", "CNP", "NrOreMunca", "ActivitateaPrestata", "Adresa"};
    {
        // The block limits the read transaction to the query; it is over before the tables are
        // filled and the report is shown.
        UStructuriDate::TranzactieCitire tr;
        db::Query &q = *GlobalQ;
        // The joins are inner ones, so an entry whose person or activity has no matching row is
        // left out. A person with two activities on the day gets two rows. The address is a scalar
        // subquery and must give at most one row per person.
        q.SetSQL(QStringLiteral("select x2.nume, x2.prenume, x2.cnp, (select adresa from "
                                "adresa_masiva_o_persoana(x1.id_persoana)) as ADRESA, x1.nr_ore, x3.denumire as "
                                "ACTIVITATEPRESTATA from istoric_ore_muncite x1, persoane x2, activitati_prestate x3 "
                                "where (x1.data = :la_data) and (x1.id_persoana = x2.id_persoana) and "
                                "(x1.id_activitate = x3.id_activitate) order by x2.nume, x2.prenume"));
        q.ParamByName(QStringLiteral("la_data")).SetAsDate(ziua);
        for (q.Open(); !q.Eof(); q.Next())
            t.Randuri.push_back({TextCamp(q, "NUME") + QLatin1Char(' ') + TextCamp(q, "PRENUME"), TextCamp(q, "CNP"),
                                 TextCamp(q, "NR_ORE"), TextCamp(q, "ACTIVITATEPRESTATA"), TextCamp(q, "ADRESA")});
        // The query is reached through a global, so its cursor is closed as soon as the values are
        // copied into t and is not left open for the next user.
        q.Close();
    }
    UmpleTabel(ClientDataSet1, t);
    ArataRaport(MachetaOreZilnice(), {{"fDateGenerale", &DateGenerale}, {"frxDBDataset1", &ClientDataSet1}}, this);
}

// The number box is created as a child of Alegeri, so Qt deletes it with the frame; the raw
// pointer kept in the class owns nothing.
TFRM_RAP_CertificatMedicalBlank::TFRM_RAP_CertificatMedicalBlank(QWidget *owner)
    : CadruRaport(owner, "FRM_RAP_CertificatMedicalBlank",
                  QStringLiteral("Certificat medical de constatare a capacitatii de munca MODEL (Anexa nr. 11)"), false)
{
    RzNumericEdit1 = new TKebNumEdit(Alegeri);
    RzNumericEdit1->setObjectName(QStringLiteral("RzNumericEdit1"));
    // the box has no height of its own: a line of its text and the frame around it
    RzNumericEdit1->setMinimumHeight(RzNumericEdit1->fontMetrics().height() + 8);
    Rand(QStringLiteral("Numar exemplare:"), RzNumericEdit1);
}

void TFRM_RAP_CertificatMedicalBlank::RzBitBtn1Click()
{
    if (RzNumericEdit1->Text().isEmpty()) {
        ShowMessage(QStringLiteral("Nu ati specificat numarul de exemplare de tiparit"));
        return;
    }
    report::Report r;
    r.title = QStringLiteral("Certificat medical");
    // Copies are made as pages of a single report: 3 in the box gives three identical pages in one
    // preview.
    for (int64_t i = 0; i < RzNumericEdit1->FaraZecimale(); ++i)
        r.pages.push_back(PaginaCertificat());
    ArataPrevizualizareRaport(r, this);
}

TFRM_Rap_RaportariLunareVMG::TFRM_Rap_RaportariLunareVMG(QWidget *owner)
    : CadruRaport(owner, "FRM_Rap_RaportariLunareVMG",
                  QStringLiteral("Situatie lunara pentru VMG\nLista completa a documentelor pentru raportarea lunara"), false)
{
    RzDateTimeEdit1 = EditData("RzDateTimeEdit1");
    Rand(QStringLiteral("Data raportarii:"), RzDateTimeEdit1);
    const char *texte[5] = {"Anexa 17 (raport statistic cu situatia lunii anterioare)",
                            "Anexa cu numarul de ore de munca prestate in luna anterioara",
                            "Borderou plati (pentru luna in curs)", "Anexa 14 (borderou modificari aferente lunii anterioare)",
                            "Borderou stabilire drepturi plati noi (pentru luna anterioara)"};
    // The bound must match both the five texts and the size of the RzCheckBox array. Object names
    // count from 1 while the array counts from 0, so RzCheckBox[0] is named "RzCheckBox1".
    for (int i = 0; i < 5; ++i) {
        RzCheckBox[i] = new QCheckBox(QLatin1String(texte[i]), Alegeri);
        RzCheckBox[i]->setObjectName(QStringLiteral("RzCheckBox%1").arg(i + 1));
        RzCheckBox[i]->setChecked(true);
        // The first row alone carries the label; the others pass an empty one so that the boxes
        // read as one list under it.
        Rand(i == 0 ? QStringLiteral("Documente cuprinse in raportare:") : QString(), RzCheckBox[i]);
    }
}

void TFRM_Rap_RaportariLunareVMG::RzBitBtn1Click()
{
    // One ticked box out of the five is enough to pass.
    if (std::none_of(std::begin(RzCheckBox), std::end(RzCheckBox), [](QCheckBox *c) { return c->isChecked(); })) {
        ShowMessage(QStringLiteral("Nu ati specificat niciun raport!"));
        return;
    }
    ArataPrevizualizareRaport(report::Report(), this);
}

TFRM_Anexa_5::TFRM_Anexa_5(QWidget *owner) : CadruRaport(owner, "FRM_Anexa_5", QStringLiteral("Anexa 5"), false)
{
    RzComboBox1 = ComboLuni("RzComboBox1", QStringLiteral("   ---== Selectati luna ==---"));
    Rand(QStringLiteral("Sumele echivalente lunii:"), RzComboBox1);
}

void TFRM_Anexa_5::RzBitBtn1Click()
{
    // The wizard lives on the stack and is destroyed when this method ends, so it has to be shown
    // through a call that returns after the window has closed. It is set up with an empty page
    // list before that.
    TVexoProccesWizard w(this);
    w.InitializeazaWizard({}, QString());
    ArataFereastraModala(w);
}

// The header fields named here are those written by GenereazaRaport_FN, and the row fields must
// exist in the table made from LiniiPersoaneInregistrate. The widths again come to 277 (12 + 70 +
// 30 + 135 + 15 + 15).
macheta::Anexa MachetaListaPersoanelorInregistrate()
{
    const QString G = QStringLiteral("fDateGenerale"), R = QStringLiteral("fListaPersoane");
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Lista persoanelor");
    a.blocPrimarie = false;
    a.titlu = QStringLiteral("LISTA PERSOANELOR");
    a.subtitluri = {QStringLiteral("Primaria: ") + Camp(G, "NumePrimarie"), QStringLiteral("Cod fiscal: ") + Camp(G, "CIF"),
                    QStringLiteral("Adresa: ") + Camp(G, "AdresaPrimarie")};
    a.tabelRanduri = R;
    a.coloane = {{{}, "Nr. Crt", 12, Camp(R, "NrCrt") + QLatin1Char(' ')},
                 {{}, "Nume si prenume", 70, Camp(R, "NumeSiPrenume")},
                 {{}, "CNP", 30, Camp(R, "CNP"), Qt::AlignCenter},
                 {{}, "Adresa", 135, Camp(R, "AdresaTitular")},
                 {{}, "Nr. pers.", 15, Camp(R, "NrPersoane"), Qt::AlignCenter},
                 {{}, "Nr. dosare", 15, Camp(R, "NrDosareActive"), Qt::AlignCenter}};
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]   Tiparit astazi, %1, la unitatea %2")
                   .arg(Camp(G, "AziInLitere"), Camp(G, "NumePrimarie"));
    return a;
}

// Adds no controls of its own; whether the base offers its filter is decided by cuFiltru, which
// the other frames here pass as false.
TFRM_rap_ListaPersoanelorInregistrate::TFRM_rap_ListaPersoanelorInregistrate(QWidget *owner, bool cuFiltru)
    : CadruRaport(owner, "FRM_rap_ListaPersoanelorInregistrate", QStringLiteral("Lista persoanelor inregistrate"), cuFiltru)
{
}

// The sort argument is unnamed and unused: rows are printed in the order LiniiPersoaneInregistrate
// returns them.
void TFRM_rap_ListaPersoanelorInregistrate::GenereazaRaport_FN(int)
{
    const QString azi = GrupConversiiData::DateToTextRo(TDateTime::FromDate(AziRapoarte()));
    {
        // The town hall's data comes from the cached configuration here, unlike the work-hours
        // report, which reads it through CitesteConfigurarePrimarie.
        const UStructuriDate::TConfigurari &cfg = *Cache->Configurari;
        ScrieAntet(DateGenerale, {{"NumePrimarie", cfg.CONFIGURARE.DENUMIRE_UNITATE},
                                  {"CIF", cfg.CONFIGURARE.COD_FISCAL},
                                  {"AdresaPrimarie", cfg.GetAdresaPrimarie()},
                                  {"AziInLitere", azi}});
    }
    UmpleTabel(ListaPersoane, LiniiPersoaneInregistrate());
    // The two keys must equal G and R of the layout, since that is how its field references find
    // these tables.
    ArataRaport(MachetaListaPersoanelorInregistrate(), {{"fDateGenerale", &DateGenerale}, {"fListaPersoane", &ListaPersoane}},
                this);
}
