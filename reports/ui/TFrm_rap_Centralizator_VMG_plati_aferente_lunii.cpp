/*
 * Produces two monthly payment documents, each from a layout function and a form class. A layout
 * refers to header fields and table columns by name only; the form's button handler checks the
 * inputs, fills a header table under those same names and hands layout and tables to ArataRaport.
 * Only these strings tie the two halves together, so a key renamed on one side must be renamed on
 * the other. The constructors build the month and delegate combos, and both handlers treat row 0
 * of a combo as no choice.
 */
#include "TFrm_rap_Centralizator_VMG_plati_aferente_lunii.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ContorModificari.h"
#include "reports/AntetAnexa.h"
#include "reports/TLuniSiAni.h"
#include "reports/URapAnexa8.h"

#include <QComboBox>
#include <QLineEdit>

using macheta::Camp;

// Takes no data: every value is a Camp reference to one of two table names, fAlteDate for single
// values and LiniiRaport for the rows. RzBitBtn1Click must pass tables under exactly these names.
macheta::Anexa MachetaAnexa8()
{
    const QString A = QStringLiteral("fAlteDate"), R = QStringLiteral("LiniiRaport");
    const Qt::Alignment c = Qt::AlignCenter, d = Qt::AlignRight | Qt::AlignVCenter;
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Anexa 8");
    a.blocPrimarie = false;
    a.caseta = {QStringLiteral("Anexa nr. 8"), QStringLiteral("la Normele Metodologice")};
    a.stangaSus = {QStringLiteral("Inregistrare iesire primarie Nr. %1 Data: %2").arg(Camp(A, "NrInregistrare"), Camp(A, "DataDocument")),
                   QStringLiteral("Primaria ") + Camp(A, "DenumirePrimarie"), QStringLiteral("Judetul ") + Camp(A, "Judet"),
                   QStringLiteral("Adresa ") + Camp(A, "AdresaFaraJudet"), QStringLiteral("C.I.F.: ") + Camp(A, "CIF"),
                   QStringLiteral("Cod postal ") + Camp(A, "CodPostal"), QStringLiteral("Oficiu p. ") + Camp(A, "OficiuPostal")};
    a.titlu = QStringLiteral("SITUATIE CENTRALIZATOARE");
    a.subtitluri = {QStringLiteral("Plati VMG aferente luni ") + Camp(A, "LunaSelectata"),
                    QStringLiteral("APROBAT PRIMAR, ") + Camp(A, "NumeSemnatura1") + QStringLiteral("  Semnatura si stampila"),
                    QStringLiteral("DELEGAT PRIMARIE Nume: %1 Prenume: %2 CNP: %3")
                        .arg(Camp(A, "DelegatNume"), Camp(A, "DelegatPrenume"), Camp(A, "DelegatCNP"))};
    a.tabelRanduri = R;
    const QString S = QStringLiteral("Sume");
    // The widths add up to 277, the same sum as in MachetaAnexa18, so widening one column means
    // narrowing another. The three amount columns share the heading S, while the others leave that
    // member empty.
    a.coloane = {
        {{}, "Nr crt", 10, Camp(R, "NR_CRT"), c},       {{}, "Pr.", 10, Camp(R, "PRESTATIE"), c},
        {{}, "Nume", 25, Camp(R, "NUME")},              {{}, "Prenume", 25, Camp(R, "PRENUME")},
        {{}, "CNP", 25, Camp(R, "CNP"), c},             {{}, "Adresa", 59, Camp(R, "ADRESA")},
        {S, "Curent", 18, Camp(R, "SUMA_CURENTA"), d},  {S, "Restant", 18, Camp(R, "SUMA_RESTANTA"), d},
        {S, "Total", 18, Camp(R, "SUMA_TOTALA"), d},    {{}, "M", 8, Camp(R, "MOD_PLATA"), c},
        {{}, "N", 41, Camp(R, "IBAN")},                 {{}, "O", 20, Camp(R, "BANCA")},
    };
    // Only %1 and %2 are replaced here, and with field references rather than values. The
    // bracketed page and time marks stay in the text for the report to resolve when it prints.
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]   Tiparit astazi %1, ora [Time], la %2")
                   .arg(Camp(A, "AziInLitere"), Camp(A, "DenumirePrimarie"));
    return a;
}

// The columns have no field expression, so this layout describes headings only. With numereColoane
// set, the caption "8 = 6 + 7" depends on the column order: Suma curenta is the sixth, Suma
// restanta the seventh and the total the eighth. Inserting or moving a column makes that caption
// wrong.
macheta::Anexa MachetaAnexa18()
{
    const QString A = QStringLiteral("fDateGenerale");
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Anexa 18");
    a.blocPrimarie = false;
    a.stangaSus = {QStringLiteral("Primaria: ") + Camp(A, "DenumirePrimarie"), QStringLiteral("Judetul: ") + Camp(A, "Judet"),
                   QStringLiteral("Adresa: ") + Camp(A, "Adresa"), QStringLiteral("C.U.I.: ") + Camp(A, "CUI"),
                   QStringLiteral("Oficiu postal: ") + Camp(A, "OficiuPostal")};
    a.titlu = QStringLiteral("BORDEROU");
    a.subtitluri = {QStringLiteral("Plati MVG aferente lunii %1 %2 si restante").arg(Camp(A, "LunaCalcul"), Camp(A, "AnCalcul")),
                    QStringLiteral("Delegat primarie Nume %1 Prenume %2 CNP %3")
                        .arg(Camp(A, "DelegatNume"), Camp(A, "DelegatPrenume"), Camp(A, "DelegatCNP"))};
    a.tabelRanduri = QStringLiteral("fRanduri");
    a.numereColoane = true;
    a.coloane = {{{}, "Nr. crt.", 15, {}}, {{}, "Nume", 40, {}},          {{}, "Prenume", 40, {}},
                 {{}, "CNP", 35, {}},      {{}, "Adresa", 77, {}},        {{}, "Suma curenta", 23, {}},
                 {{}, "Suma restanta", 23, {}}, {{}, "Total de plata (8 = 6 + 7)", 24, {}}};
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]");
    return a;
}

TFrm_rap_Centralizator_VMG_plati_aferente_lunii::TFrm_rap_Centralizator_VMG_plati_aferente_lunii(QWidget *owner)
    : CadruRaport(owner, "Frm_rap_Centralizator_VMG_plati_aferente_lunii",
                  QStringLiteral("Situatie centralizatoare:\n(Anexa 8)"), true)
{
    RzComboBox1 = ComboLuni("RzComboBox1", QStringLiteral("  ---== Selectati luna ==---"));
    // Month numbers serve directly as combo indexes because row 0 is not a month: in March the
    // index is 3, and the handler reads 3 back as the month.
    RzComboBox1->setCurrentIndex(AziRapoarte().month());
    RzEdit1 = new QLineEdit(Alegeri);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    RzDateTimeEdit1 = EditData("RzDateTimeEdit1");
    // The handler later finds the delegate by position in ListaDelegati, so the list must keep the
    // order of the combo rows for as long as the form is open.
    RzComboBox2 = ComboDelegati(ListaDelegati, true);
    Rand(QStringLiteral("Se listeaza platile VMG aferente lunii:"), RzComboBox1);
    Rand(QStringLiteral("Nr. inregistrare:"), RzEdit1);
    Rand(QStringLiteral("Din data:"), RzDateTimeEdit1);
    Rand(QStringLiteral("Selectati delegatul primariei:"), RzComboBox2);
}

// Validates first, then reads the configuration, and only then writes AlteDate and LiniiRaport. An
// early return or the exception therefore leaves both tables as the previous run left them.
void TFrm_rap_Centralizator_VMG_plati_aferente_lunii::RzBitBtn1Click()
{
    TDateTime data;
    // The chain stops at the first failing test, so the user gets one message at a time. Data both
    // tests and fills the date, which means data holds the entered value once lipsa is null.
    const char *lipsa = RzComboBox1->currentIndex() <= 0 ? "Nu ati selectat luna aferenta platilor!"
                        : RzEdit1->text().isEmpty()      ? "Nu ati introdus numarul de inregistrare al documentului!"
                        : !Data(RzDateTimeEdit1, data)   ? "Nu ati introdus data documentului!"
                        : RzComboBox2->currentIndex() <= 0 ? "Nu ati specificat delegatul primariei!"
                                                           : nullptr;
    if (lipsa) {
        ShowMessage(QLatin1String(lipsa));
        return;
    }
    const int luna = RzComboBox1->currentIndex();
    // Row 1 of the combo is element 0 of the list. The check above has already ruled out index 0
    // and -1, which would wrap to a huge size_t after the subtraction.
    const TDelegat &d = *ListaDelegati.Lista[size_t(RzComboBox2->currentIndex() - 1)];
    const ConfigurarePrimarie c = CitesteConfigurarePrimarie();
    // The year is optional in the configuration, yet the heading, the date and the rows all
    // dereference it below, so its absence has to end the run here.
    if (!c.AnCurent)
        throw EroareAplicatie(QStringLiteral("Eroare in baza de date!\nNu a fost configurat anul curent!\n\nVa rugam "
                                             "contactati personalul autorizat de service pentru a remedia aceasta problema!"));
    const SemnaturiRaport s = CitesteSemnaturi(QStringLiteral("Anexa 8"));
    ScrieAntet(AlteDate, {{"LunaSelectata", NumeLunaRo(luna) + QLatin1Char(' ') + QString::number(*c.AnCurent)},
                          {"NrInregistrare", RzEdit1->text()},
                          {"DataDocument", GrupConversiiData::DateToTextRo(data)},
                          {"NumeSemnatura1", s.Functionar1},
                          {"NumeSemnatura2", s.Functionar2},
                          {"DenumirePrimarie", c.DenumireUnitate},
                          {"Judet", c.Judet},
                          {"AdresaFaraJudet", CompuneAdresa({{"", c.Localitate}, {"Str. ", c.Strada}, {"Nr. ", c.Numar}})},
                          {"CIF", c.CodFiscal},
                          {"CodPostal", c.CodPostal},
                          {"OficiuPostal", QString()},
                          {"AziInLitere", GrupConversiiData::DateToTextRo(TDateTime::FromDate(AziRapoarte()))},
                          {"DelegatNume", d.Nume},
                          {"DelegatPrenume", d.Prenume},
                          {"DelegatCNP", d.CNP}});
    // Day 1 exists in every month, so the encoded date is valid for any luna from 1 to 12. The
    // year passed to LiniiAnexa8 stays the configured one, also when luna is 12.
    const TDateTime primaZi = PrimaZiDinLunaUrmatoare(TDateTime::EncodeDate(*c.AnCurent, luna, 1));
    UmpleTabel(LiniiRaport, LiniiAnexa8(Selectie, primaZi, *c.AnCurent));
    ArataRaport(MachetaAnexa8(), {{"fAlteDate", &AlteDate}, {"LiniiRaport", &LiniiRaport}}, this);
}

TFRM_RAP_Anexa18::TFRM_RAP_Anexa18(QWidget *owner)
    : CadruRaport(owner, "FRM_RAP_Anexa18", QStringLiteral("Plati MVG aferente lunii ...\n(Anexa 18)"), true)
{
    RzComboBox1 = ComboLuni("RzComboBox1", QStringLiteral("   ---== Selectati luna ==---"));
    RzComboBox2 = ComboDelegati(ListaDelegati, false);
    RzDateTimeEdit1 = EditData("RzDateTimeEdit1");
    RzEdit1 = new QLineEdit(Alegeri);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    Rand(QStringLiteral("Luna calcul:"), RzComboBox1);
    Rand(QStringLiteral("Selectati delegatul primariei:"), RzComboBox2);
    Rand(QStringLiteral("Document generat la data:"), RzDateTimeEdit1);
    Rand(QStringLiteral("Document inregistrat cu numarul de inregistrare:"), RzEdit1);
}

// Selects the current month from this hook instead of the constructor, so a month picked earlier
// is replaced whenever the base class calls it.
void TFRM_RAP_Anexa18::DupaFiltru()
{
    RzComboBox1->setCurrentIndex(AziRapoarte().month());
}

void TFRM_RAP_Anexa18::RzBitBtn1Click()
{
    TDateTime data;
    // The date is only tested for being non-blank here, unlike in the Anexa 8 form, where it must
    // also convert.
    const char *lipsa = RzComboBox1->currentIndex() <= 0              ? "Nu ati specificat luna de generare!"
                        : RzComboBox2->currentIndex() <= 0            ? "Nu ati selectat delegatul primariei!"
                        : RzDateTimeEdit1->text().trimmed().isEmpty() ? "Nu ati specificat data acestui document"
                        : RzEdit1->text().isEmpty() ? "Nu ati dat un numar de inregistrare acestui document!"
                                                    : nullptr;
    if (lipsa) {
        ShowMessage(QLatin1String(lipsa));
        return;
    }
    // The result is not tested; a date that stays zero is written as an empty DataInregistrare
    // further down.
    Data(RzDateTimeEdit1, data);
    const TDelegat &d = *ListaDelegati.Lista[size_t(RzComboBox2->currentIndex() - 1)];
    const ConfigurarePrimarie c = CitesteConfigurarePrimarie();
    // A year that is not configured gives an empty AnCalcul instead of an exception, because here
    // it is only printed in the subtitle and takes no part in a calculation.
    ScrieAntet(DateGenerale,
               {{"LunaCalcul", NumeLunaRo(RzComboBox1->currentIndex())},
                {"AnCalcul", c.AnCurent ? QString::number(*c.AnCurent) : QString()},
                {"DenumirePrimarie", c.DenumireUnitate},
                {"Judet", c.Judet},
                {"CUI", c.CodFiscal},
                {"OficiuPostal", QString()},
                {"Adresa", CompuneAdresa({{"", c.Localitate}, {"Str. ", c.Strada}, {"Nr. ", c.Numar}, {"C.P. ", c.CodPostal},
                                          {"Jud. ", c.Judet}})},
                {"DelegatNume", d.Nume},
                {"DelegatPrenume", d.Prenume},
                {"DelegatCNP", d.CNP},
                {"NrInregistrare", RzEdit1->text()},
                {"DataInregistrare", data.IsZero() ? QString() : GrupConversiiData::DateToTextRo(data)}});
    // The layout names fRanduri as its row table, so a table must be supplied under that name even
    // though it has neither fields nor rows.
    Randuri = report::DataTable();
    ArataRaport(MachetaAnexa18(), {{"fDateGenerale", &DateGenerale}, {"fRanduri", &Randuri}}, this);
}
