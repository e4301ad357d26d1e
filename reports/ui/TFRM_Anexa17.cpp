/*
 * Prepares two statistical reports, Anexa 17 and Anexa 17.3, each from a frame where the clerk
 * picks a month and clicks. The click refuses a missing month, reads the town hall's
 * configuration, fills the report tables and passes them to ArataRaport under the names the design
 * uses. Anexa 17 takes its figures from the procedure RAP_ANEXA_17, after checking that it exists;
 * both steps run on the shared query GlobalQ and close it when done. Anexa 17.3 prints its header
 * data over an empty row table.
 */
#include "TFRM_Anexa17.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/RangLocalitate.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ContorModificari.h"
#include "platform/db/DataModule.h"
#include "reports/AntetAnexa.h"
#include "reports/TLuniSiAni.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>

using macheta::Camp;

namespace {

// Row captions in print order. The index plus one is the row digit in the procedure's column
// names, so row 7 is the total.
const char *const RanduriTabel[7] = {"1.   Persoane singure",         "2.   Familii cu 2 persoane",
                                     "3.   Familii cu 3 persoane",    "4.   Familii cu 4 persoane",
                                     "5.   Familii cu 5 persoane",    "6.   Familii cu peste 5 pers.", "TOTAL:  "};

// One table of the report: a title line, then its rows over the fields c<tabel><rand><coloana>;
// the town hall named by its rank's genitive.
macheta::Anexa MachetaAnexa17(const QString &tipLocalitate)
{
    const QString D = QStringLiteral("fDateRaport");
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Anexa 17");
    a.blocPrimarie = false;
    a.caseta = {QStringLiteral("Anexa nr. 17"), QStringLiteral("la Normele metodologice")};
    a.casetaFaraChenar = true;
    a.stangaSus = {QStringLiteral("ROMANIA"), QStringLiteral("JUDETUL ") + Camp(D, "Judete"),
                   QStringLiteral("PRIMARIA ") + tipLocalitate.toUpper() + QLatin1Char(' ') +
                       Camp(D, "DenumirePrimarie")};
    a.titlu = QStringLiteral("RAPORT STATISTIC");
    a.subtitluri = {QStringLiteral("Privind aplicarea prevederilor Legii nr. 276/2010 privind venitul minim garantat, "),
                    QStringLiteral("luna  %1 , anul %2").arg(Camp(D, "LunaCurenta"), Camp(D, "AnulCurent")),
                    QStringLiteral("1. Ajutorul social"),
                    QStringLiteral("Situatia cererilor aprobate pentru acordarea ajutorului social")};
    a.tabelRanduri = QStringLiteral("fRanduri1");
    const QString R = QStringLiteral("fRanduri1");
    const char *titluri[9] = {"In luna raportata",
                              "Cumulat de la inceputul anului",
                              "Existente la inceputul lunii raportate",
                              "In luna raportata",
                              "Cumulat de la inceputul anului",
                              "Suspendate din plata in luna raportata",
                              "Iesite din plata in luna raportata",
                              "Existente la sfarsitul lunii raportate",
                              "Sume aprobate"};
    a.coloane.push_back({{}, "", 52, Camp(R, "Rand")});
    // Columns 1 and 2 share one group heading, 4 and 5 another; 3 and 6 to 9 have none. The widths
    // add up to 52 + 9 × 25 = 277.
    for (int c = 1; c <= 9; ++c)
        a.coloane.push_back({c <= 2 ? QStringLiteral("Numar cereri inregistrate in registrul special")
                             : (c == 4 || c == 5) ? QStringLiteral("Aprobate si repuse in plata")
                                                  : QString(),
                             QLatin1String(titluri[c - 1]), 25, Camp(R, QStringLiteral("c%1").arg(c)), Qt::AlignCenter});
    a.legenda = {QStringLiteral("!Ajutoare sociale platite"),
                 QStringLiteral("!2. Ajutorul de urgenta"),
                 QStringLiteral("!3. Ajutorul de inmormantare"),
                 Camp(D, "Functie1") + QStringLiteral("   ") + Camp(D, "Functie2"),
                 Camp(D, "Functionar1") + QStringLiteral("   ") + Camp(D, "Functionar2"),
                 Camp(D, "AziInLitere")};
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]");
    return a;
}

// The four columns carry no field, only headings. Their widths, 3 × 69 + 70 = 277, give the same
// overall width as Anexa 17.
macheta::Anexa MachetaAnexa17_3()
{
    const QString D = QStringLiteral("fDatePrimarie");
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Anexa 17.3");
    a.blocPrimarie = false;
    a.caseta = {QStringLiteral("Anexa 17.3"), Camp(D, "LunaCalcul")};
    a.stangaSus = {QStringLiteral("Primaria: ") + Camp(D, "DenumirePrimarie"), QStringLiteral("C.I.F. : ") + Camp(D, "CIF"),
                   QStringLiteral("Adresa: ") + Camp(D, "AdresaPrimarie")};
    a.titlu = QStringLiteral("RAPORT STATISTIC");
    a.subtitluri = {QStringLiteral("privind aplicarea prevederilor Legii nr. 416 / 2001 privind venitul minim garantat"),
                    QStringLiteral("AJUTORUL DE INMORMANTARE")};
    a.tabelRanduri = QStringLiteral("fRanduri");
    const QString B = QStringLiteral("Numarul de beneficiari"), S = QStringLiteral("Sumele platite");
    a.coloane = {{B, "in luna curenta", 69, {}}, {B, "cumulat de la inceputul anului", 69, {}},
                 {S, "in luna curenta", 69, {}}, {S, "cumulat de la inceputul anului", 70, {}}};
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]");
    return a;
}

// Looks the name up in Firebird's system table, where names created without quotes are stored in
// upper case, so nume has to be given that way. It borrows GlobalQ and closes it before returning,
// because RzBitBtn1Click puts its own statement on the same query afterwards.
bool ExistaProcedura(const QString &nume)
{
    db::Query &q = *GlobalQ;
    q.SetSQL(QStringLiteral("select count(*) as CNT from rdb$procedures where rdb$procedure_name = :nume"));
    q.ParamByName(QStringLiteral("nume")).SetAsString(nume);
    q.Open();
    const bool da = q.FieldByName(QStringLiteral("CNT")).AsInteger() > 0;
    q.Close();
    return da;
}

} // namespace

// The caller's array must have room for five pointers; the buttons themselves belong to parinte.
// The group makes the five exclusive among themselves. Object names run from RzRadioButton1 to
// RzRadioButton5, so a second set under the same parent would repeat them.
void ButoaneBeneficii(QWidget *parinte, QLayout *l, QRadioButton *butoane[5])
{
    const char *texte[5] = {"Ajutoare VMG", "Ajutorul de urgenta", "Ajutorul de inmormantare",
                            "Alocatia pentru sustinerea familiara", "Ajutorul pentru incalzire"};
    auto *g = new QButtonGroup(parinte);
    for (int i = 0; i < 5; ++i) {
        butoane[i] = new QRadioButton(QLatin1String(texte[i]), parinte);
        butoane[i]->setObjectName(QStringLiteral("RzRadioButton%1").arg(i + 1));
        g->addButton(butoane[i]);
        l->addWidget(butoane[i]);
    }
    butoane[0]->setChecked(true);
}

TFRM_Anexa17::TFRM_Anexa17(QWidget *owner)
    : CadruRaport(owner, "FRM_Anexa17",
                  QStringLiteral("Anexa nr. 17\nRAPORT STATISTIC - privind aplicarea prevederilor Legii nr. 276/2010 "
                                 "privind venitul minim garantat"),
                  false)
{
    // The prompt takes index 0, so each month's index equals its number: March is 3. The click
    // relies on this when it passes the index as luna_calcul.
    RzComboBox1 = new QComboBox(Alegeri);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzComboBox1->addItem(QStringLiteral("  ---== Selectati luna de calcul ==---"));
    for (int l = 1; l <= 12; ++l)
        RzComboBox1->addItem(NumeLunaRo(l));
    RzEdit1 = new QLineEdit(Alegeri);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    Rand(QStringLiteral("Luna calcul:"), RzComboBox1);
    Rand(QStringLiteral("Nr. inregistrare document:"), RzEdit1);
    QRadioButton *b[5];
    ButoaneBeneficii(Alegeri, LayoutAlegeri(), b);
    RzRadioButton1 = b[0];
}

// A missing month or procedure ends the click with a message, while a missing current year is
// thrown as EroareAplicatie. DateRaport is replaced only after the figures have been read, so a
// failure before that leaves its earlier content in place.
void TFRM_Anexa17::RzBitBtn1Click()
{
    // The index is 0 on the prompt and -1 when nothing is selected; both are refused.
    const int luna = RzComboBox1->currentIndex();
    if (luna <= 0) {
        ShowMessage(QStringLiteral("Nu ati specificat luna de calcul!"));
        return;
    }
    // Created before the first query and kept until the function returns, so the procedure check,
    // the settings and the figures are all read while it is in scope.
    UStructuriDate::TranzactieCitire tr;
    // the schema never created it: say so instead of the server's error
    if (!ExistaProcedura(QStringLiteral("RAP_ANEXA_17"))) {
        ShowMessage(QStringLiteral("Raportul nu poate fi generat: procedura RAP_ANEXA_17 nu exista in baza de date."));
        return;
    }
    const ConfigurarePrimarie c = CitesteConfigurarePrimarie();
    if (!c.AnCurent)
        throw EroareAplicatie(QStringLiteral("Nu a fost configurat anul curent!"));
    const QString tipLocalitate = GenitivRang(c.Rang);
    const SemnaturiRaport s = CitesteSemnaturi(QStringLiteral("Anexa 17"));
    // campuri and valori run in parallel: position i of one belongs to position i of the other.
    // Each starts with nine header entries and gains one per table cell, 9 + 7 × 9 = 72, so a
    // field added here needs its value at the same position.
    QStringList campuri{"Judete", "DenumirePrimarie", "LunaCurenta", "AnulCurent", "AziInLitere",
                        "Functie1", "Functionar1", "Functie2", "Functionar2"};
    QStringList valori{c.Judet, c.DenumireUnitate, RzComboBox1->currentText(), QString::number(*c.AnCurent),
                       GrupConversiiData::DateToTextRo(TDateTime::FromDate(AziRapoarte())),
                       s.Functie1, s.Functionar1, s.Functie2, s.Functionar2};
    TabelText tabel1;
    tabel1.Coloane = QStringList{"Rand"};
    for (int k = 1; k <= 9; ++k)
        tabel1.Coloane << QStringLiteral("c%1").arg(k);
    db::Query &q = *GlobalQ;
    q.SetSQL(QStringLiteral("select * from RAP_ANEXA_17(:luna_calcul)"));
    q.ParamByName(QStringLiteral("luna_calcul")).SetAsInteger(luna);
    q.Open();
    // All figures sit in one result row, each cell under its own column name, which is why the
    // loop never moves to a next record: r = 3, k = 2 reads C132.
    for (int r = 1; r <= 7; ++r) {
        QStringList rand{QLatin1String(RanduriTabel[r - 1])};
        for (int k = 1; k <= 9; ++k) {
            QString v = QStringLiteral("0,00");
            if (k <= 5) {
                const db::Field &f = q.FieldByName(QStringLiteral("C1%1%2").arg(r).arg(k));
                // A missing row or a null gives an empty cell, not a zero. Only k from 1 to 5 is
                // looked up; 6 to 9 hold the fixed text "0,00".
                v = q.Eof() || f.IsNull() ? QString() : f.AsString();
            }
            rand << v;
            // The same text is kept twice: as a cell of the printed row and as a field of
            // DateRaport, for example c132.
            campuri << QStringLiteral("c1%1%2").arg(r).arg(k);
            valori << v;
        }
        tabel1.Randuri.push_back(rand);
    }
    q.Close();
    // Each click starts from a new table, since adding the fields to the previous one would define
    // them a second time.
    DateRaport = report::DataTable();
    for (const QString &f : campuri)
        DateRaport.AddField(f, report::FieldKind::Text);
    DateRaport.Append();
    for (int i = 0; i < campuri.size(); ++i)
        DateRaport.Set(campuri[i], valori[i]);
    report::DataTable randuri;
    UmpleTabel(randuri, tabel1);
    ArataRaport(MachetaAnexa17(tipLocalitate), {{"fDateRaport", &DateRaport}, {"fRanduri1", &randuri}}, this);
}

TFRM_RAP_Statistice_AjutorulPtInmormantare::TFRM_RAP_Statistice_AjutorulPtInmormantare(QWidget *owner)
    : CadruRaport(owner, "FRM_RAP_Statistice_AjutorulPtInmormantare",
                  QStringLiteral("Raport statistic ajutorul pentru inmormantare\n(Anexa 17.3)"), true)
{
    RzComboBox1 = ComboLuni("RzComboBox1", QStringLiteral("   ---== Selectati luna dorita ==---"));
    Rand(QStringLiteral("Luna calcul:"), RzComboBox1);
}

void TFRM_RAP_Statistice_AjutorulPtInmormantare::PopuleazaCombo()
{
    // The month number serves directly as the index, which holds as long as the prompt sits at 0
    // and January at 1.
    RzComboBox1->setCurrentIndex(AziRapoarte().month());
}

void TFRM_RAP_Statistice_AjutorulPtInmormantare::RzBitBtn1Click()
{
    if (RzComboBox1->currentIndex() <= 0) {
        ShowMessage(QStringLiteral("Nu ati selectat luna pentru care doriti generarea raportului statistic!"));
        return;
    }
    const ConfigurarePrimarie c = CitesteConfigurarePrimarie();
    QString adresa = CompuneAdresa({{"", c.Localitate}, {"Str. ", c.Strada}, {"Nr. ", c.Numar}, {"C.P. ", c.CodPostal}});
    // The county gets a separating comma only when something precedes it: an empty address gives
    // "Jud. Cluj", any other gets ", Jud. Cluj" appended.
    adresa += (adresa.isEmpty() ? QStringLiteral("Jud. ") : QStringLiteral(", Jud. ")) + c.Judet;
    // Unlike in Anexa 17, a missing current year does not stop the report: LunaCalcul is then the
    // month's name followed by a space.
    ScrieAntet(DatePrimarie, {{"DenumirePrimarie", c.DenumireUnitate},
                              {"CIF", c.CodFiscal},
                              {"AdresaPrimarie", adresa},
                              {"LunaCalcul", RzComboBox1->currentText() + QLatin1Char(' ') +
                                                 (c.AnCurent ? QString::number(*c.AnCurent) : QString())}});
    Randuri = report::DataTable();
    ArataRaport(MachetaAnexa17_3(), {{"fDatePrimarie", &DatePrimarie}, {"fRanduri", &Randuri}}, this);
}
