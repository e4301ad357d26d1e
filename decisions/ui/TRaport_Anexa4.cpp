/*
 * Collects a month, a delegate and a document number, then prints the Anexa 4 list of documents
 * for new payments. The constructor defines two tables, one row of general data and one row per
 * register line, and a page layout that refers to their fields by name. The caller sets the mode,
 * the save location and the case type through Initializare; the print button then checks the input
 * and calls GenereazaRaport. That method reads the register, copies it into the tables and passes
 * the report on.
 */
#include "TRaport_Anexa4.h"

#include "core/util/ServiciuMesaje.h"
#include "decisions/URaport_Anexa4.h"
#include "decisions/ui/ModRaport.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/MachetaAnexa.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

using namespace report;
using macheta::Camp;

namespace {

// Names of the one-row table and of the line table. The layout's field references and the AddTable
// calls both use these constants, so the two sides cannot drift apart.
const QString A = QStringLiteral("fAlteDate");
const QString R_Raport_Anexa4 = QStringLiteral("fListaLiniiRaport");

// A row field, the register's column it takes (none: printed empty) and where the design prints it
// (no width: not printed).
struct CampRand
{
    const char *camp;
    const char *coloana;
    FieldKind tip;
    // Text length of the field; the integer fields have 0 here because they need none.
    int marime;
    const char *grup;
    const char *titlu;
    double latime;
    // Centred unless an entry says otherwise, which is why most entries below leave it out.
    Qt::Alignment align = Qt::AlignCenter;
};

// Has to be defined before CampuriRand, whose initializer uses it; objects in one file are
// initialized from top to bottom.
const Qt::Alignment St = Qt::AlignLeft | Qt::AlignVCenter;
// Each entry defines a table field, the register column copied into it and, when it has a width, a
// printed column. The order is the printed order from left to right. The printed widths add up to
// 277, so widening one column means taking the space from another.
const CampRand CampuriRand[] = {
    {"nr_crt", "NrCrt", FieldKind::Integer, 0, "", "Nr. crt.", 8},
    {"titular_nume", "Nume", FieldKind::Text, 128, "Titularul", "Nume", 24, St},
    {"titular_prenume", "Prenume", FieldKind::Text, 128, "Titularul", "Prenume", 24, St},
    {"titular_cnp", "CNP", FieldKind::Text, 13, "Titularul", "CNP", 24},
    {"adresa_strada", "Strada", FieldKind::Text, 128, "Adresa", "Strada", 26, St},
    {"adresa_nr", "Nr", FieldKind::Text, 10, "Adresa", "Nr.", 8},
    {"adresa_bloc", "Bl", FieldKind::Text, 10, "Adresa", "Bl.", 8},
    {"adresa_scara", "Sc", FieldKind::Text, 10, "Adresa", "Sc.", 7},
    {"adresa_etaj", "Et", FieldKind::Text, 10, "Adresa", "Et.", 7},
    {"adresa_ap", "Ap", FieldKind::Text, 10, "Adresa", "Ap.", 7},
    {"adresa_sector", "Sector", FieldKind::Text, 4, "Adresa", "Sector", 8},
    {"adresa_localitate", "Localitate", FieldKind::Text, 128, "Adresa", "Localitate", 18, St},
    {"adresa_oficiu_postal", "OficiuPostal", FieldKind::Text, 32, "Adresa", "Oficiu postal", 14},
    {"adresa_cod_postal", "CodPostal", FieldKind::Text, 12, "Adresa", "Cod postal", 12},
    {"nr_membri", "NrMembriFamilie", FieldKind::Integer, 0, "", "Nr. membri fam.", 9},
    {"tip_locuinta", "TipLocuinta", FieldKind::Text, 8, "", "Tip locuinta", 9},
    {"risc_seismic", nullptr, FieldKind::Text, 128, "", "", 0},
    {"nr_cerere", "NrInregistrareCerere", FieldKind::Text, 10, "", "Nr. cerere", 12},
    {"nr_dispozitie", "NrDispozitie", FieldKind::Text, 10, "", "Nr. dispozitie", 12},
    {"cuantum_ajutor", "CuantumAjutor", FieldKind::Text, 24, "", "Cuantum lunar ajutor", 16, Qt::AlignRight | Qt::AlignVCenter},
    {"document_dispozitie", "Dispozitie", FieldKind::Text, 2, "Documente transmise", "Dispozitie", 8},
    {"documetn_fisa_calcul", "FisaCalcul", FieldKind::Text, 2, "Documente transmise", "Fisa calcul", 8},
    {"document_cerere", "Cerere", FieldKind::Text, 2, "Documente transmise", "Cerere", 8},
};

// Linked by position to MarimiAlteDate and to the valori array in GenereazaRaport, each with 16
// entries. A field added, removed or moved here needs the same change in both, or values end up
// under the wrong names.
const char *const CampuriAlteDate[] = {"LunaSelectata", "AnulCurent", "Primaria", "Judet", "CIF", "CodPostal",
                                       "OficiulPostal", "NrDocument", "DataDocument", "NumePrimar", "NumeSemnatura2",
                                       "AziInLitere", "DelegatNume", "DelegatPrenume", "DelegatCNP", "AdresaPrimarie"};
// Text lengths in the order of CampuriAlteDate; the 13 in fifteenth place, for example, belongs to
// DelegatCNP.
const int MarimiAlteDate[] = {32, 4, 256, 256, 64, 128, 128, 128, 128, 256, 256, 128, 64, 64, 13, 512};

// The layout contains only field references and no values, so it can be built once in the
// constructor, before any register has been read.
macheta::Anexa MachetaRaport_Anexa4()
{
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Borderou documente stabilire plati noi");
    a.blocPrimarie = false;
    a.stangaSus = {QStringLiteral("PRIMARIA: ") + Camp(A, "Primaria"), QStringLiteral("JUDET: ") + Camp(A, "Judet"),
                   QStringLiteral("ADRESA: ") + Camp(A, "AdresaPrimarie"), QStringLiteral("C.I.F.: ") + Camp(A, "CIF"),
                   QStringLiteral("COD POSTAL: ") + Camp(A, "CodPostal"),
                   QStringLiteral("OFICIUL POSTAL: ") + Camp(A, "OficiulPostal"),
                   QStringLiteral("Nr.: ") + Camp(A, "NrDocument"), QStringLiteral("Data: ") + Camp(A, "DataDocument")};
    a.titlu = QStringLiteral("BORDEROU");
    // The arg call with several strings replaces all the markers in one pass, so text inserted for
    // %1 is not searched again for %2.
    a.subtitluri = {QStringLiteral("DOCUMENTE STABILIRE PLATI NOI - %1 %2").arg(Camp(A, "LunaSelectata"), Camp(A, "AnulCurent")),
                    QStringLiteral("DELEGAT PRIMARIE Nume: %1 Prenume: %2 CNP: %3")
                        .arg(Camp(A, "DelegatNume"), Camp(A, "DelegatPrenume"), Camp(A, "DelegatCNP")),
                    QStringLiteral("INSUSIT PRIMAR ") + Camp(A, "NumePrimar")};
    a.tabelRanduri = R_Raport_Anexa4;
    // Entries without a width, such as risc_seismic, stay fields of the table but get no column on
    // the page.
    for (const CampRand &c : CampuriRand)
        if (c.latime > 0)
            a.coloane.push_back({QLatin1String(c.grup), QLatin1String(c.titlu), c.latime, Camp(R_Raport_Anexa4, QLatin1String(c.camp)), c.align});
    a.legenda = {QStringLiteral("Tipul locuintei se trece \"A\" sau \"B\", conform clasificarii din Legea nr. 260/2008."),
                 QStringLiteral("Se bifeaza pe coloana documentul corespunzator atasat borderoului.")};
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]   Generat azi, %1, la primaria %2")
                   .arg(Camp(A, "AziInLitere"), Camp(A, "Primaria"));
    return a;
}

// Creates a label and gives it an object name, so that it can be looked up by that name like the
// other controls.
QLabel *Eticheta(const char *nume, const QString &text, QWidget *parinte)
{
    auto *l = new QLabel(text, parinte);
    l->setObjectName(QLatin1String(nume));
    return l;
}

} // namespace

TRaport_Anexa4::TRaport_Anexa4(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Raport_Anexa4"));
    setWindowTitle(QStringLiteral("Colectare date generare raport Anexa 4"));
    Label1 = Eticheta("Label1", QStringLiteral("Situatie generata pentru luna:"), this);
    // Index 0 is the prompt, so the index of a chosen month is its number, and RzBitBtn1Click
    // passes it on as such.
    RzComboBox1 = ComboDouasprezeceLuni(this, QStringLiteral("   ---== Selectati luna emiterii ==---"));
    Label2 = Eticheta("Label2", QStringLiteral("Delegatul primariei:"), this);
    ComboDelegati = new QComboBox(this);
    ComboDelegati->setObjectName(QStringLiteral("ComboDelegati"));
    PopuleazaDelegati(ComboDelegati, QStringLiteral("   ---== Selectati delegatul ==---"));
    Label3 = Eticheta("Label3", QStringLiteral("Numar document:"), this);
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    RzBitBtn1 = new QPushButton(QStringLiteral("Tipareste"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    auto *l = new QVBoxLayout(this);
    // The order of this list is the order on screen, each label just above its control.
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, RzComboBox1, Label2, ComboDelegati, Label3, RzEdit1})
        l->addWidget(w);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(RzBitBtn2);
    b->addWidget(RzBitBtn1);
    l->addLayout(b);
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });

    // Name and length are paired by index; the loop is bounded by the names, so the lengths must
    // be at least as many.
    for (size_t i = 0; i < std::size(CampuriAlteDate); ++i)
        AlteDate.AddField(QLatin1String(CampuriAlteDate[i]), FieldKind::Text, MarimiAlteDate[i]);
    // Takes every entry, including the ones not printed, because GenereazaRaport later sets a
    // value for each of them.
    for (const CampRand &c : CampuriRand)
        dsListaLiniiRaport.AddField(QLatin1String(c.camp), c.tip, c.marime);
    Raport.AddTable(A, AlteDate);
    Raport.AddTable(R_Raport_Anexa4, dsListaLiniiRaport);
    // Kept in a variable because both the report title and the page are taken from it.
    const macheta::Anexa a = MachetaRaport_Anexa4();
    Raport.title = a.titluDocument;
    Raport.pages.push_back(macheta::Pagina(a));
    InstaleazaClipboardSistem();
    CentreazaForma(this);
}

// To be called before the print button is used: TipRaport decides whether the input is checked
// and, together with LocatieSalvare, where the report goes. The parameters have the same names as
// the members, hence the this-> on the left.
void TRaport_Anexa4::Initializare(const QString &TipRaport, const QString &LocatieSalvare,
                                  const QString &GeneratPentruTipulDeDosar)
{
    this->TipRaport = TipRaport;
    this->LocatieSalvare = LocatieSalvare;
    this->GeneratPentruTipulDeDosar = GeneratPentruTipulDeDosar;
}

// Can be called again on the same dialog, since both tables are emptied before they are filled.
// LunaCalcul is the month number and id_delegat the delegate taken from the list.
void TRaport_Anexa4::GenereazaRaport(int LunaCalcul, int id_delegat)
{
    // The target is worked out first, so an exception here comes before the register is read and
    // before the tables are touched.
    const QString cale = CaleDupaMod(TipRaport, LocatieSalvare, QStringLiteral("Nedefinit!"), QStringLiteral("Initializare"));
    const URaport_Anexa4::TRegistru r =
        URaport_Anexa4::CitesteRegistru(LunaCalcul, id_delegat, RzEdit1->text(), GeneratPentruTipulDeDosar);

    const URaport_Anexa4::TAlteDate &d = r.AlteDate;
    // Pointers into r, valid as long as r lives, which is until the end of this method. The order
    // must follow CampuriAlteDate, and there must be as many entries, because the loop below is
    // bounded by that array and not by this one.
    const QString *valori[] = {&d.LunaSelectata, &d.AnulCurent, &d.Primaria, &d.Judet, &d.CIF, &d.CodPostal,
                               &d.OficiulPostal, &d.NrDocument, &d.DataDocument, &d.NumePrimar, &d.NumeSemnatura2,
                               &d.AziInLitere, &d.DelegatNume, &d.DelegatPrenume, &d.DelegatCNP, &d.AdresaPrimarie};
    // Cleared and given exactly one row, as the page prints these values once and not per line.
    AlteDate.Clear();
    AlteDate.Append();
    for (size_t i = 0; i < std::size(CampuriAlteDate); ++i)
        AlteDate.Set(QLatin1String(CampuriAlteDate[i]), *valori[i]);

    // A register without lines leaves this table empty, while the general data above is still
    // filled in.
    dsListaLiniiRaport.Clear();
    for (size_t rand = 0; rand < r.Linii.Randuri.size(); ++rand) {
        dsListaLiniiRaport.Append();
        for (const CampRand &c : CampuriRand) {
            // The register is read by column name and delivers text. An entry without a column,
            // such as risc_seismic, gets an empty string instead of a lookup.
            const QString v = c.coloana ? r.Linii.Valoare(rand, QLatin1String(c.coloana)) : QString();
            // Integer fields are converted from text: "12" becomes 12, while an empty or
            // non-numeric value becomes 0, because toInt returns 0 when it fails.
            if (c.tip == FieldKind::Integer)
                dsListaLiniiRaport.Set(QLatin1String(c.camp), v.toInt());
            else
                dsListaLiniiRaport.Set(QLatin1String(c.camp), v);
        }
    }
    PrevizualizeazaSauScriePdf(Raport, cale, this);
}

// Only the "Normal" mode demands a month, a delegate and a document number. The first one missing
// is reported and the dialog stays open. In any other mode the checks are skipped and the controls
// are used as they stand, even with a prompt still selected.
void TRaport_Anexa4::RzBitBtn1Click()
{
    if (TipRaport == QLatin1String("Normal")) {
        if (RzComboBox1->currentIndex() <= 0) {
            ShowMessage(QStringLiteral("Va rugam specificati luna de calcul"));
            return;
        }
        if (ComboDelegati->currentIndex() <= 0) {
            ShowMessage(QStringLiteral("Va rugam specificati delegatul primariei"));
            return;
        }
        if (RzEdit1->text().isEmpty()) {
            ShowMessage(QStringLiteral("Nu ati specificat numarul de inregistrare al documentului"));
            return;
        }
    }
    // The dialog is accepted only after the report has been generated; an exception on the way
    // leaves it open with the clerk's choices still in place.
    GenereazaRaport(RzComboBox1->currentIndex(), DelegatAles(ComboDelegati));
    accept();
}

void TRaport_Anexa4::RzBitBtn2Click()
{
    reject();
}
