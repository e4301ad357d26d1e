/*
 * Produces the Annex 7 register of newly granted rights for a chosen month, signed for by a chosen
 * delegate. PopuleazaCombo and PopuleazaComboDelegati prepare the two lists, and RzBitBtn1Click
 * turns the selected positions back into entries of ListaLiniiCombo and ListaDelegati. From these
 * it fills LiniiRaport with the rows and AlteDate with the heading, then shows both through the
 * design. The combos hold only texts for this purpose, so each list must stay in step with its
 * combo.
 */
#include "TFrm_Borderou_StabilirePlatiNoi.h"

#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "reports/AntetAnexa.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

using macheta::Camp;

// Describes titles, columns and footer without any data. fAlteDate and fLiniiRaport must match the
// names given to ArataRaport, and the fields taken from A must be among those that ScrieAntet
// writes below.
macheta::Anexa MachetaFrm_Borderou_StabilirePlatiNoi()
{
    const QString A = QStringLiteral("fAlteDate"), R = QStringLiteral("fLiniiRaport");
    const Qt::Alignment c = Qt::AlignCenter;
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Borderou documente stabilire plati drepturi noi");
    a.blocPrimarie = false;
    a.caseta = {QStringLiteral("Anexa 7")};
    a.stangaSus = {QStringLiteral("PRIMARIA: ") + Camp(A, "Primaria"), QStringLiteral("JUDET: ") + Camp(A, "Judet"),
                   QStringLiteral("ADRESA: ") + Camp(A, "Adresa"), QStringLiteral("C.I.F.: ") + Camp(A, "CIF"),
                   QStringLiteral("COD POSTAL: ") + Camp(A, "CodPostal"),
                   QStringLiteral("OFICIUL POSTAL: ") + Camp(A, "OficiulPostal"),
                   QStringLiteral("Nr.: ") + Camp(A, "NrDocument"), QStringLiteral("Data: ") + Camp(A, "DataDocument")};
    a.titlu = QStringLiteral("BORDEROU");
    // The last two lines explain the lettered columns M to P. Renaming or moving one of those
    // columns means changing this text and, for N, O and P, the second note in the legend too.
    a.subtitluri = {QStringLiteral("Documente stabilire plati drepturi noi"),
                    QStringLiteral("pentru luna %1 - %2").arg(Camp(A, "LunaSelectata"), Camp(A, "AnulCurent")),
                    QStringLiteral("DELEGAT PRIMARIE Nume: %1 Prenume: %2 CNP: %3")
                        .arg(Camp(A, "DelegatNume"), Camp(A, "DelegatPrenume"), Camp(A, "DelegatCNP")),
                    QStringLiteral("INSUSIT PRIMAR ") + Camp(A, "NumePrimar"),
                    QStringLiteral("Semnificatia coloanelor din tabelul de mai jos este urmatoarea:"),
                    QStringLiteral("M - Cuantum lunar ajutor N - dispozitie O - fisa calcul P - cerere")};
    a.tabelRanduri = R;
    const QString T = QStringLiteral("Titularul"), D = QStringLiteral("Adresa"), X = QStringLiteral("Documente transmise 2)");
    // The first string puts a column in a group: three columns under T, ten under D and three
    // under X, while {} leaves it on its own. Columns of one group are kept next to each other.
    // The widths add up to 277, so a wider column changes the total unless another gives way.
    // "Drepturi noi" is a fixed X and "Reluari" a fixed blank, the same on each row, because this
    // register lists new rights only.
    a.coloane = {
        {{}, "Nr. crt.", 8, Camp(R, "NrCrt"), c},
        {T, "Nume", 19, Camp(R, "Nume")},
        {T, "Prenume", 19, Camp(R, "Prenume")},
        {T, "CNP", 22, Camp(R, "CNP"), c},
        {D, "A", 20, Camp(R, "Strada")},
        {D, "B", 8, Camp(R, "Nr"), c},
        {D, "C", 8, Camp(R, "Bl"), c},
        {D, "D", 7, Camp(R, "Sc"), c},
        {D, "E", 7, Camp(R, "Et"), c},
        {D, "F", 7, Camp(R, "Ap"), c},
        {D, "G", 7, Camp(R, "Sector"), c},
        {D, "H", 18, Camp(R, "Localitate")},
        {D, "I", 12, Camp(R, "OficiuPostal")},
        {D, "J", 12, Camp(R, "CodPostal"), c},
        {{}, "Nr. mem fam.", 9, Camp(R, "NrMembriFamilie"), c},
        {{}, "Tip loc 1)", 8, Camp(R, "TipLocuinta"), c},
        {{}, "K", 13, Camp(R, "NrInregistrareCerere"), c},
        {{}, "L", 15, Camp(R, "NrDispozitie"), c},
        {{}, "M", 14, Camp(R, "CuantumAjutor"), Qt::AlignRight | Qt::AlignVCenter},
        {X, "N", 7, Camp(R, "Dispozitie"), c},
        {X, "O", 7, Camp(R, "FisaCalcul"), c},
        {X, "P", 7, Camp(R, "Cerere"), c},
        {{}, "Drepturi noi", 12, QStringLiteral("X"), c},
        {{}, "Reluari", 11, QString(), c},
    };
    a.legenda = {QStringLiteral("1) Se va trece tipul locuintei, respectiv \"A\" sau \"B\", conform clasificarii din Legea nr. "
                                "260/2008."),
                 QStringLiteral("2) Se bifeaza pe coloana documentul corespunzator atasat borderoului. \"N\" = Dispozitia "
                                "primarului, \"O\" = fisa calcul, \"P\" = cerere")};
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]   Tiparit astazi, %1, ora [Time], la %2")
                   .arg(Camp(A, "AziInLitere"), Camp(A, "Primaria"));
    return a;
}

TFrm_Borderou_StabilirePlatiNoi::TFrm_Borderou_StabilirePlatiNoi(QWidget *owner)
    : CadruRaport(owner, "Frm_Borderou_StabilirePlatiNoi",
                  QStringLiteral("Borderou documente stabilire plati drepturi noi:\n(Anexa 7)"), true)
{
    RzComboBox1 = new QComboBox(Alegeri);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzEdit1 = new QLineEdit(Alegeri);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    Rand(QStringLiteral("Pentru luna:"), RzComboBox1);
    Rand(QStringLiteral("Nr. document:"), RzEdit1);
    // Has to run before the next line, as it is what gives RzComboBox2 its value.
    PopuleazaComboDelegati();
    Rand(QStringLiteral("Selectati delegatul primariei:"), RzComboBox2);
}

// Sets the pointer but adds no row to the window; the constructor does that afterwards.
// ListaDelegati is kept as a member because RzBitBtn1Click looks up the chosen delegate in it.
void TFrm_Borderou_StabilirePlatiNoi::PopuleazaComboDelegati()
{
    RzComboBox2 = ComboDelegati(ListaDelegati, true);
}

// Combo entry i and ListaLiniiCombo[i] describe the same month, so both are rebuilt together and
// in the same order.
void TFrm_Borderou_StabilirePlatiNoi::PopuleazaCombo()
{
    ListaLiniiCombo = LuniBorderouPlatiNoi();
    RzComboBox1->clear();
    for (const TLinieCombo &l : ListaLiniiCombo)
        RzComboBox1->addItem(NumeLunaMajuscula(l.Luna) + QStringLiteral(" - ") + QString::number(l.An));
    // Selects the last month of the list. For an empty list this is -1, no selection, which
    // RzBitBtn1Click checks for.
    RzComboBox1->setCurrentIndex(RzComboBox1->count() - 1);
}

void TFrm_Borderou_StabilirePlatiNoi::RzBitBtn1Click()
{
    if (RzEdit1->text().isEmpty()) {
        ShowMessage(QStringLiteral("Nu ati introdus numarul documentului!"));
        return;
    }
    // Entry 0 isn't a delegate, so 0 is refused along with -1; this also keeps the index - 1 below
    // from going under zero.
    if (RzComboBox2->currentIndex() <= 0) {
        ShowMessage(QStringLiteral("Nu ati selectat delegatul primariei!\nAceasta informatie va fi specificata direct pe "
                                   "raportul care va fi generat."));
        return;
    }
    // Guards the access to ListaLiniiCombo: with no months the index is -1 and nothing is
    // generated. The test for a negative value must come before the conversion to size_t, which
    // would turn -1 into a huge number.
    const int i = RzComboBox1->currentIndex();
    if (i < 0 || size_t(i) >= ListaLiniiCombo.size())
        return;
    const TLinieCombo &l = ListaLiniiCombo[size_t(i)];
    // The rows come from the month before the chosen one, while the heading keeps the chosen
    // month: with March selected, the title says March and the rows are those of February.
    TDateTime start, stop;
    PerioadaLunaAnterioara(l.Luna, l.An, start, stop);
    UmpleTabel(LiniiRaport, LiniiBorderouPlatiNoi(start, stop));
    // The combo has one entry more than the list, at the top, hence the - 1: entry 3 is Lista[2].
    const TDelegat &d = *ListaDelegati.Lista[size_t(RzComboBox2->currentIndex() - 1)];
    const ConfigurarePrimarie c = CitesteConfigurarePrimarie();
    const SemnaturiRaport s = CitesteSemnaturi(QStringLiteral("Anexa 7"));
    // Formatted once and used for both the document date and the footer, so the two always agree.
    const QString azi = GrupConversiiData::DateToTextRo(TDateTime::FromDate(AziRapoarte()));
    ScrieAntet(AlteDate, {{"LunaSelectata", NumeLunaMajuscula(l.Luna)},
                          {"AnulCurent", QString::number(l.An)},
                          {"Primaria", c.DenumireUnitate},
                          {"Judet", c.Judet},
                          {"CIF", c.CodFiscal},
                          {"Adresa", CompuneAdresa({{"", c.Localitate}, {"Str. ", c.Strada}, {"Nr. ", c.Numar}})},
                          {"CodPostal", c.CodPostal},
                          {"OficiulPostal", QString()},
                          {"NrDocument", RzEdit1->text()},
                          {"DataDocument", azi},
                          {"NumePrimar", s.Functionar1},
                          {"NumeSemnatura2", s.Functionar2},
                          {"AziInLitere", azi},
                          {"DelegatNume", d.Nume},
                          {"DelegatPrenume", d.Prenume},
                          {"DelegatCNP", d.CNP}});
    // The pointers refer to members of this frame, filled just above; both tables have to be
    // complete before this call.
    ArataRaport(MachetaFrm_Borderou_StabilirePlatiNoi(), {{"fAlteDate", &AlteDate}, {"fLiniiRaport", &LiniiRaport}}, this);
}
