/*
 * Holds the designs and the button handlers of two annexes: the monthly work report of Annex 10
 * and the register of decisions of Annex 14. Both handlers follow one path: read the
 * configuration, write the heading into AlteDate, fill the row table for the persons in Selectie,
 * and pass both tables with the design to ArataRaport. They differ in the period, which the clerk
 * chooses for Annex 10 and which is worked out from the current date for Annex 14.
 */
#include "TFrm_SituatieLunara_Anexa10.h"

#include "core/util/GrupConversiiData.h"
#include "reports/AntetAnexa.h"
#include "reports/RanduriAnexa10.h"
#include "reports/TLuniSiAni.h"
#include "reports/URapoarteRegistre.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

using macheta::Camp;

namespace {

// Both handlers take the footer date from here, and it rests on AziRapoarte(), the same source as
// the periods, so the printed date and the data can't drift apart.
QString AziInLitere()
{
    return GrupConversiiData::DateToTextRo(TDateTime::FromDate(AziRapoarte()));
}

} // namespace

// The row table is called fLiniiTabel here but fLiniiRaport in MachetaRegistru14; each name must
// match the one its own handler passes to ArataRaport.
macheta::Anexa MachetaAnexa10()
{
    const QString A = QStringLiteral("fAlteDate"), R = QStringLiteral("fLiniiTabel");
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Anexa 10");
    a.blocPrimarie = false;
    a.stangaSus = {QStringLiteral("CONSILIUL LOCAL ") + Camp(A, "DenumireUnitate")};
    a.caseta = {QStringLiteral("Anexa nr. 10"), QStringLiteral("la normele metodologice")};   // one line overflows the box
    a.casetaFaraChenar = true;
    a.titlu = QStringLiteral("SITUATIA LUNARA");
    a.subtitluri = {QStringLiteral("privind persoanele apte de munca din familiile beneficiare de ajutor social,"),
                    QStringLiteral("precum si activitatile realizate de acestea, conform planului de actiuni"),
                    QStringLiteral("in luna %1, anul %2").arg(Camp(A, "LunaSelectata"), Camp(A, "AnulCalcul"))};
    a.tabelRanduri = R;
    // Group headings: T covers the holder and P the person able to work. Both groups have columns
    // titled Nume, Prenume and CNP, so only the group and the field suffix, TITULAR or MUNCITOR,
    // tell them apart.
    const QString T = QStringLiteral("Titularul ajutorului social"),
                  P = QStringLiteral("Persoana apta de munca din familia beneficiara de ajutor social");
    a.coloane = {{{}, "Nr. crt.", 10, {}},
                 {T, "Nume", 25, Camp(R, "NUMETITULAR")},
                 {T, "Prenume", 25, Camp(R, "PRENUMETITULAR")},
                 {T, "CNP", 25, Camp(R, "CNPTITULAR")},
                 {P, "Nume", 25, Camp(R, "NUMEMUNCITOR")},
                 {P, "Prenume", 25, Camp(R, "PRENUMEMUNCITOR")},
                 {P, "CNP", 25, Camp(R, "CNPMUNCITOR")},
                 {{}, "Nr. ore aferente ajutorului", 22, {}},
                 {{}, "Numarul de ore efectuate", 22, {}},
                 {{}, "Activitati prestate", 53, Camp(R, "LISTAACTIVITATIPRESTATE")}};
    a.legenda = {QStringLiteral("Intocmit:"), QStringLiteral("NUME: ") + Camp(A, "SemnaturaOficiala"),
                 QStringLiteral("SEMNATURA:")};
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]   Tiparit astazi %1, [Time], la %2")
                   .arg(Camp(A, "AziInLitere"), Camp(A, "DenumireUnitate"));
    return a;
}

// Same structure as MachetaAnexa10, but the heading fields are Primaria, CIF and AdresaPrimarie,
// so an AlteDate filled for one design doesn't fit the other.
macheta::Anexa MachetaRegistru14()
{
    const QString A = QStringLiteral("fAlteDate"), R = QStringLiteral("fLiniiRaport");
    const Qt::Alignment c = Qt::AlignCenter;
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Anexa 14");
    a.blocPrimarie = false;
    a.caseta = {QStringLiteral("Anexa 14")};
    a.stangaSus = {QStringLiteral("Unitatea: ") + Camp(A, "Primaria"), QStringLiteral("C.I.F.: ") + Camp(A, "CIF"),
                   QStringLiteral("Adresa: ") + Camp(A, "AdresaPrimarie")};
    a.titlu = QStringLiteral("BORDEROU");
    a.subtitluri = {QStringLiteral("dispozitii schimbare titular/modificare cuantum/suspendare drept/incetare drept")};
    a.tabelRanduri = R;
    const QString T = QStringLiteral("Titular"), D = QStringLiteral("Tipul dispozitiei");
    // The four columns under D each have their own field, so a row can mark the kind of decision
    // it records. The widths add up to 277, of which the address takes 70.
    a.coloane = {{{}, "Nr. crt", 10, {}},
                 {T, "Nume", 28, Camp(R, "NUME_TITULAR")},
                 {T, "Prenume", 28, Camp(R, "PRENUME_TITULAR")},
                 {T, "CNP", 26, Camp(R, "CNP_TITULAR"), c},
                 {{}, "Adresa", 70, Camp(R, "ADRESA_TITULAR")},
                 {{}, "Cuantum ajutor", 18, {}},
                 {{}, "Nr. dispozitie", 25, Camp(R, "NR_DISPOZITIE_CU_DATA"), c},
                 {D, "Schimbare titular", 18, Camp(R, "SCHIMBARE_TITULAR"), c},
                 {D, "Modificare cuantum", 18, Camp(R, "MODIFICARE_CUANTUM"), c},
                 {D, "Suspendare drept", 18, Camp(R, "SUSPENDARE_DREPT"), c},
                 {D, "Incetare drept", 18, Camp(R, "INCETARE_DREPT"), c}};
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]   Tiparit la %1, astazi %2, la ora [Time]")
                   .arg(Camp(A, "Primaria"), Camp(A, "AziInLitere"));
    return a;
}


TFrm_SituatieLunara_Anexa10::TFrm_SituatieLunara_Anexa10(QWidget *owner)
    : CadruRaport(owner, "Frm_SituatieLunara_Anexa10",
                  QStringLiteral("Borderou documente stabilire plati drepturi noi:\n(Anexa 10)"), true)
{
    // The empty text means no prompt entry, so January is at index 0 and the month number is
    // always index + 1.
    RzComboBox1 = ComboLuni("RzComboBox1", QString());
    Rand(QStringLiteral("Luna calcul:"), RzComboBox1);
}

// The counterpart of the + 1 in RzBitBtn1Click: in May month() is 5 and entry 4 is selected.
// Adding an entry at the top of the combo would shift both conversions.
void TFrm_SituatieLunara_Anexa10::PopuleazaCombo()
{
    RzComboBox1->setCurrentIndex(AziRapoarte().month() - 1);
}

void TFrm_SituatieLunara_Anexa10::RzBitBtn1Click()
{
    // Back from position to month number, 1 to 12; the heading and the rows both use this value.
    const int luna = RzComboBox1->currentIndex() + 1;
    const ConfigurarePrimarie c = CitesteConfigurarePrimarie();
    const SemnaturiRaport s = CitesteSemnaturi(QStringLiteral("Anexa 10"));
    // An empty unit name is printed as "nedefinita" and a missing working year as "----", so the
    // heading shows that the setting is absent. The signature joins name and office: N and F give
    // "N (F)".
    ScrieAntet(AlteDate, {{"DenumireUnitate", c.DenumireUnitate.isEmpty() ? QStringLiteral("nedefinita")
                                                                          : c.DenumireUnitate.toUpper()},
                          {"LunaSelectata", NumeLunaRo(luna)},
                          {"AnulCalcul", c.AnCurent ? QString::number(*c.AnCurent) : QStringLiteral("----")},
                          {"AziInLitere", AziInLitere()},
                          {"SemnaturaOficiala", s.Functionar1 + QStringLiteral(" (") + s.Functie1 + QLatin1Char(')')}});
    // the rows of the year the heading states; with no working year set, this calendar year's
    const bool cuAn = c.AnCurent && *c.AnCurent >= 1900 && *c.AnCurent <= 9999;
    // A working year of 2024 gives both heading and rows of 2024. The dereference is reached only
    // when cuAn is true, which implies that the year is set.
    UmpleTabel(LiniiTabel, RanduriAnexa10(Selectie, luna, cuAn ? *c.AnCurent : AziRapoarte().year()));
    ArataRaport(MachetaAnexa10(), {{"fAlteDate", &AlteDate}, {"fLiniiTabel", &LiniiTabel}}, this);
}

// There is nothing to choose on this frame, so in place of input rows it gets a label that sends
// the clerk straight to the print button.
TFRM_Situatie_Amexa14::TFRM_Situatie_Amexa14(QWidget *owner)
    : CadruRaport(owner, "FRM_Situatie_Amexa14",
                  QStringLiteral("Borderou dispozitii schimbare titular / modificare cuantum / suspendare / incetare:\n"
                                 "(Anexa 14)"),
                  true)
{
    auto *l = new QLabel(QStringLiteral("Toate datele necesare au fost colectate, \nva rugam apasati butonul \"TIPARESTE\" "
                                        "pentru a genera acest raport."),
                         Alegeri);
    l->setObjectName(QStringLiteral("Label2"));
    LayoutAlegeri()->addWidget(l);
    // The stretch takes up the free space below, which keeps the label at the top.
    LayoutAlegeri()->addStretch();
}

// Needs no input check, since all it uses comes from the configuration, Selectie and the current
// date.
void TFRM_Situatie_Amexa14::RzBitBtn1Click()
{
    const ConfigurarePrimarie c = CitesteConfigurarePrimarie();
    ScrieAntet(AlteDate, {{"Primaria", c.DenumireUnitate},
                          {"CIF", c.CodFiscal},
                          {"AdresaPrimarie", CompuneAdresa({{"", c.Localitate}, {"Str. ", c.Strada}, {"Nr. ", c.Numar},
                                                            {"C.P. ", c.CodPostal}, {"Jud. ", c.Judet}})},
                          {"AziInLitere", AziInLitere()}});
    TDateTime z1, z2, z3;
    // Fills the three dates from today's, so the same selection can give other rows when printed
    // in a later month. They are passed on in the same order, z1, z2, z3.
    UltimeleTreiLuni(TDateTime::FromDate(AziRapoarte()), z1, z2, z3);
    UmpleTabel(LiniiRaport, LiniiRegistruAnexa14(Selectie, z1, z2, z3));
    ArataRaport(MachetaRegistru14(), {{"fAlteDate", &AlteDate}, {"fLiniiRaport", &LiniiRaport}}, this);
}
