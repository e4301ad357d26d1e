/*
 * Builds the monthly payment register of one benefit from a month, a document number and a benefit
 * button. The constructor lays out these choices, PopuleazaCombo preselects the current month, and
 * RzBitBtn1Click checks them before it reads the configuration. It then fills DateGeneraleRaport
 * with the heading values and LiniiRaport with the rows, and passes both to ArataRaport along with
 * the design. The design finds them under the names fDateGeneraleRaport and fLiniiRaport, so table
 * and field names have to agree in both places.
 */
#include "TFRM_RAP_Borderou_ASF.h"

#include "TFRM_Anexa17.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "reports/URapoarteRegistre.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using macheta::Camp;

namespace {

// Ties a benefit button to the subtitle it prints and to the dossier types asked of
// LiniiBorderouLunar.
struct Beneficiu
{
    const char *subtitlu;
    QList<int> tipuriDosar;
};

// The position here is also the position in RzRadioButton, so both must keep the same order and
// length. The fourth button gives b = 3, hence the family support subtitle and dossier types 4 and
// 5 together in one register.
const Beneficiu Beneficii[5] = {
    {"AJUTOARE VMG", {1}},
    {"AJUTOARE DE URGENTA", {2}},
    {"AJUTOARE DE INMORMANTARE", {3}},
    {"ALOCATII PENTRU SUSTINEREA FAMILIEI", {4, 5}},
    {"AJUTOARE PENTRU INCALZIRE", {6}},
};

} // namespace

// Holds no data: Camp(A, ...) and Camp(R, ...) name fields of the tables passed to ArataRaport.
// Every A field used here has its entry in the ScrieAntet list of RzBitBtn1Click, and the two must
// be changed together.
macheta::Anexa MachetaFRM_RAP_Borderou_ASF()
{
    const QString A = QStringLiteral("fDateGeneraleRaport"), R = QStringLiteral("fLiniiRaport");
    const Qt::Alignment c = Qt::AlignCenter;
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Borderou lunar");
    a.blocPrimarie = false;
    a.stangaSus = {QStringLiteral("PRIMARIA ") + Camp(A, "DenumirePrimarie"), QStringLiteral("JUDET ") + Camp(A, "Judet"),
                   QStringLiteral("C.I.F. ") + Camp(A, "cif"), QStringLiteral("OFICIUL POSTAL ") + Camp(A, "oficiu_postal_primarie"),
                   QStringLiteral("ADRESA ") + Camp(A, "AdresaPrimarie")};
    a.caseta = {QStringLiteral("Nr.:  ") + Camp(A, "NrInregistrare"), QStringLiteral("Din data:  ") + Camp(A, "AziInLitere")};
    a.titlu = QStringLiteral("BORDEROU");
    a.subtitluri = {Camp(A, "Subtitlu1"), QStringLiteral("LUNA %1 %2").arg(Camp(A, "luna_raport"), Camp(A, "AnRaport")),
                    QStringLiteral("DELEGAT PRIMARIE  Nume   Prenume   CNP ")};
    a.tabelRanduri = R;
    a.coloane = {{{}, "Nr. Crt", 10, Camp(R, "NR_CRT"), c},  {{}, "Nume", 28, Camp(R, "NUME")},
                 {{}, "Prenume", 28, Camp(R, "PRENUME")},   {{}, "CNP", 26, Camp(R, "CNP"), c},
                 {{}, "Localitate", 28, Camp(R, "LOCALITATE")}, {{}, "Strada", 30, Camp(R, "STRADA")},
                 {{}, "Nr.", 10, Camp(R, "NR"), c},         {{}, "Of. postal", 16, Camp(R, "OFICIU_POSTAL"), c},
                 {{}, "Cod postal", 16, Camp(R, "COD_POSTAL"), c}, {{}, "Nr. cerere", 18, Camp(R, "NR_CERERE"), c},
                 {{}, "Nr. disp.", 18, Camp(R, "NR_DISPOZITIE"), c}, {{}, "Cuantum ajutor", 28, {}},
                 {{}, "tip familie", 21, Camp(R, "TIP_FAMILIE"), c}};
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]   Tiparita azi, %1, la ora [Time], la primaria %2")
                   .arg(Camp(A, "AziInLitere"), Camp(A, "DenumirePrimarie"));
    return a;
}


TFRM_RAP_Borderou_ASF::TFRM_RAP_Borderou_ASF(QWidget *owner)
    : CadruRaport(owner, "FRM_RAP_Borderou_ASF", QStringLiteral("Borderou alocatii pentru sustinerea familiara\npentru luna ..."),
                  true)
{
    // The prompt takes entry 0, which puts January at index 1; PopuleazaCombo and RzBitBtn1Click
    // both count on that.
    RzComboBox1 = ComboLuni("RzComboBox1", QStringLiteral("   ---== Selectati luna dorita ==---"));
    RzEdit1 = new QLineEdit(Alegeri);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    Rand(QStringLiteral("Luna calcul:"), RzComboBox1);
    Rand(QStringLiteral("Nr. inregistrare document:"), RzEdit1);
    ButoaneBeneficii(Alegeri, LayoutAlegeri(), RzRadioButton);
}

// With the prompt at entry 0 the month number is itself the index: in May month() gives 5 and
// entry 5 is selected.
void TFRM_RAP_Borderou_ASF::PopuleazaCombo()
{
    RzComboBox1->setCurrentIndex(AziRapoarte().month());
}

void TFRM_RAP_Borderou_ASF::RzBitBtn1Click()
{
    // Rejects the prompt (0) as well as an empty selection (-1), so luna below is at least 1.
    if (RzComboBox1->currentIndex() <= 0) {
        ShowMessage(QStringLiteral("Nu ati selectat luna aferenta borderoului!"));
        return;
    }
    if (RzEdit1->text().isEmpty()) {
        ShowMessage(QStringLiteral("Nu ati specificat nuamrul de inregistrare pentru acest document!"));
        return;
    }
    // Stops at the first checked button and leaves b at 5 when there is none. The bound is tested
    // first, so RzRadioButton[5] is never read.
    int b = 0;
    while (b < 5 && !RzRadioButton[b]->isChecked())
        ++b;
    // Has to come before Beneficii[b] is used, since 5 is past its last entry.
    if (b == 5)
        throw EroareAplicatie(QStringLiteral("aici ai uitat sa implementezi codul pentru aceasta bifa!!!!"));
    const ConfigurarePrimarie c = CitesteConfigurarePrimarie();
    const int luna = RzComboBox1->currentIndex();
    ScrieAntet(DateGeneraleRaport,
               {{"DenumirePrimarie", c.DenumireUnitate.trimmed().toUpper()},
                {"Judet", c.Judet},
                {"AdresaPrimarie", CompuneAdresa({{"", c.Localitate.trimmed().toUpper()}, {"Str. ", c.Strada.trimmed()},
                                                  {"Nr. ", c.Numar.trimmed()}, {"C.P. ", c.CodPostal.trimmed()},
                                                  {"Jud. ", c.Judet}})},
                {"cif", c.CodFiscal.trimmed()},
                {"oficiu_postal_primarie", QString()},
                {"Subtitlu1", QLatin1String(Beneficii[b].subtitlu)},
                {"luna_raport", RzComboBox1->currentText()},
                {"AnRaport", c.AnCurent ? QString::number(*c.AnCurent) : QStringLiteral("FARA")},
                {"AziInLitere", GrupConversiiData::DateToTextRo(TDateTime::FromDate(AziRapoarte()))},
                {"NrInregistrare", RzEdit1->text()}});
    // the procedures that gave these lines took the year from the configuration
    const int an = c.AnCurent ? *c.AnCurent : AziRapoarte().year();
    // The month is passed as its first day: entry 3 with the working year 2024 asks for 1 March
    // 2024. When no working year is set, the year comes from AziRapoarte().
    UmpleTabel(LiniiRaport, LiniiBorderouLunar(Beneficii[b].tipuriDosar, TDateTime::EncodeDate(an, luna, 1)));
    ArataRaport(MachetaFRM_RAP_Borderou_ASF(), {{"fDateGeneraleRaport", &DateGeneraleRaport}, {"fLiniiRaport", &LiniiRaport}}, this);
}
