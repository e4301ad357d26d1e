/*
 * Prints Annex 16, the monthly list of people who receive the electricity supplement, from a
 * dialog that asks for a month and a year. The constructor declares the fields of two tables,
 * registers them with the report and builds the single page once, from placeholders. Each run of
 * Genereaza checks the month and the year, refills both tables and hands the report on for preview
 * or PDF. Layout and data are tied together only by field names in strings, so renaming a field
 * means changing the layout, the AddField list and the Set call together.
 */
#include "TRaport_Anexa16.h"

#include "IesireRaport.h"
#include "MachetaAnexa.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/RangLocalitate.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/UKebEditors.h"
#include "reports/AntetAnexa.h"
#include "reports/URaport_Anexa16.h"

#include <QComboBox>
#include <QDate>

using namespace report;

namespace {

// The placeholders made by Camp and the AddTable calls both take the table names from these
// constants, so the two sides cannot drift apart.
const QString G_Raport_Anexa16 = QStringLiteral("fDateGenerale");
const QString R_Raport_Anexa16 = QStringLiteral("fTabel");

TKebTextEdit *EditAnRaport_Anexa16()
{
    // Created without a parent because it is an argument of the base constructor. The object name
    // matters: the constructor of the dialog uses it to find this edit again.
    auto *e = new TKebTextEdit;
    e->setObjectName(QStringLiteral("RzEdit1"));
    return e;
}

macheta::Anexa MachetaRaport_Anexa16()
{
    using macheta::Camp;
    const Qt::Alignment centru = Qt::AlignCenter, dreapta = Qt::AlignRight | Qt::AlignVCenter;
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Anexa 16");
    a.stangaSus = {QStringLiteral("ROMANIA"), QStringLiteral("Judetul ") + Camp(G_Raport_Anexa16, "judet"),
                   QStringLiteral("Primarul ") + Camp(G_Raport_Anexa16, "tip_localitate") + QLatin1Char(' ') +
                       Camp(G_Raport_Anexa16, "denumire_localitate")};
    a.titlu = QStringLiteral("SITUATIA");
    a.subtitluri = {QStringLiteral("privind beneficiarii si cuantumul suplimentului pentru energie electrica"),
                    QStringLiteral("luna ") + Camp(G_Raport_Anexa16, "luna_generare") + QStringLiteral(", anul ") + Camp(G_Raport_Anexa16, "an_generare")};
    a.blocPrimarie = false;
    a.tabelRanduri = R_Raport_Anexa16;
    // The widths add up to 10 + 42 + 60 + 25 + 25 + 25 + 15 + 22 + 25 + 28 = 277, so a wider
    // column has to take its extra width from another one if the table is to stay as wide as it
    // is.
    a.coloane = {
        {{}, "Nr crt", 10, Camp(R_Raport_Anexa16, "nr_crt"), centru},
        {{}, "Titular", 42, Camp(R_Raport_Anexa16, "titular")},
        {{}, "Adresa", 60, Camp(R_Raport_Anexa16, "adresa")},
        {{}, "CNP", 25, Camp(R_Raport_Anexa16, "cnp"), centru},
        {{}, "Cod furnizor/client", 25, Camp(R_Raport_Anexa16, "cod_furnizor_client"), centru},
        {{}, "POD", 25, Camp(R_Raport_Anexa16, "pod"), centru},
        {{}, "Nr membri in familie", 15, Camp(R_Raport_Anexa16, "nr_membri_in_familie"), centru},
        {{}, "Venit lunar/membru de familie", 22, Camp(R_Raport_Anexa16, "VenitMediuLunarPerMembru"), dreapta},
        {{}, "Nr dispozitie primar", 25, Camp(R_Raport_Anexa16, "NrDispozitiaPrimarului"), centru},
        {{}, "Cuantum maxim ajutor (lei)", 28, Camp(R_Raport_Anexa16, "CuantumMaximAjutor"), dreapta},
    };
    // Comes after the columns because the helper is given the layout built so far.
    a.totaluri = TotalSubUltimaColoana(a, Camp(G_Raport_Anexa16, "total_sume"));
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]");
    return a;
}

} // namespace

TRaport_Anexa16::TRaport_Anexa16(QWidget *parent)
    : DialogLunaSiAn(parent,
                     {QStringLiteral("Colectare date pentru a genera ANEXA 16"), QStringLiteral("Se genereaza pentru luna:"),
                      QStringLiteral("   ---== Selectati luna pentru care doriti generarea ==---"),
                      QStringLiteral("Se genereaza pentru anul:")},
                     EditAnRaport_Anexa16())
{
    setObjectName(QStringLiteral("Raport_Anexa16"));
    // The edit was created inside the base-class argument list, so no pointer to it was kept.
    // findChild returns null when there is no such child, and the SetText call below relies on the
    // edit being in the dialog by now.
    RzEdit1 = findChild<TKebTextEdit *>(QStringLiteral("RzEdit1"));
    const QDate azi = QDate::currentDate();
    // Entry 0 is the prompt, so the month number is itself the index: in March, month 3, entry 3
    // is selected.
    RzComboBox1->setCurrentIndex(azi.month());
    RzEdit1->SetText(QString::number(azi.year()));
    // This table holds one row, with the header texts and the total; the table declared after it
    // holds one row per beneficiary.
    dsDateGenerale.AddField("judet", FieldKind::Text, 64)
        .AddField("tip_localitate", FieldKind::Text, 64)
        .AddField("denumire_localitate", FieldKind::Text, 64)
        .AddField("luna_generare", FieldKind::Text, 32)
        .AddField("an_generare", FieldKind::Text, 4)
        .AddField("total_sume", FieldKind::Text, 32);
    dsTabel.AddField("nr_crt", FieldKind::Text, 20)
        .AddField("titular", FieldKind::Text, 256)
        .AddField("cnp", FieldKind::Text, 13)
        .AddField("adresa", FieldKind::Text, 512)
        .AddField("cod_furnizor_client", FieldKind::Text, 64)
        .AddField("pod", FieldKind::Text, 24)
        .AddField("nr_membri_in_familie", FieldKind::Text, 12)
        .AddField("VenitMediuLunarPerMembru", FieldKind::Text, 12)
        .AddField("NrDispozitiaPrimarului", FieldKind::Text, 24)
        .AddField("CuantumMaximAjutor", FieldKind::Text, 32);
    Raport.AddTable(G_Raport_Anexa16, dsDateGenerale);
    Raport.AddTable(R_Raport_Anexa16, dsTabel);
    // The page contains placeholders and no values, which is why it can be built while the tables
    // are still empty and serve each later run.
    const macheta::Anexa a = MachetaRaport_Anexa16();
    Raport.title = a.titluDocument;
    Raport.pages.push_back(macheta::Pagina(a));
}

// Returns false, after a message, when the month or the year is missing; the tables are not
// touched in that case. Returns true once the report has been handed on.
bool TRaport_Anexa16::Genereaza()
{
    if (Luna() == 0) {
        ShowMessage(QStringLiteral("Nu ati specificat luna pentru care doriti generarea documentului"));
        return false;
    }
    // Trimming makes a year made only of blanks count as missing.
    if (TextAn().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Nu ati specificat anul pentru care doriti generarea documentului"));
        return false;
    }
    URaport_Anexa16::TListaLiniiRaport l;
    // The list is read before either table is cleared, so an exception here leaves the rows of the
    // previous run in place.
    l.Populeaza();

    const DatePrimarie p = CitesteDatePrimarie();
    const QString tipLocalitate = GenitivRang(p.Rang);
    dsDateGenerale.Clear();
    dsDateGenerale.Append();
    dsDateGenerale.Set("judet", p.Judet);
    dsDateGenerale.Set("tip_localitate", tipLocalitate);
    dsDateGenerale.Set("denumire_localitate", p.Localitate);
    dsDateGenerale.Set("luna_generare", NumeLuna());
    dsDateGenerale.Set("an_generare", TextAn());
    dsDateGenerale.Set("total_sume", GrupConversiiNumerice::CurrToStr(l.TotalSume(), 2));

    dsTabel.Clear();
    int nr = 0;
    // An empty list adds no rows, but the header table still has its row and the report is still
    // produced.
    for (const URaport_Anexa16::TLinieRaport *r : l.Lista) {
        dsTabel.Append();
        // The increment comes first, so the rows are numbered 1, 2, 3 in list order, and the local
        // counter starts again with each run.
        dsTabel.Set("nr_crt", QString::number(++nr));
        dsTabel.Set("titular", r->nume_si_prenume);
        dsTabel.Set("cnp", r->cnp);
        dsTabel.Set("adresa", r->adresa);
        dsTabel.Set("cod_furnizor_client", r->cod_furnizor);
        dsTabel.Set("pod", r->pod);
        dsTabel.Set("nr_membri_in_familie", QString::number(r->nr_membri_in_familie));
        dsTabel.Set("VenitMediuLunarPerMembru", GrupConversiiNumerice::CurrToStr(r->VenitLunarPerMembru, 2));
        dsTabel.Set("NrDispozitiaPrimarului", r->NrDispozitiePrimar);
        dsTabel.Set("CuantumMaximAjutor", GrupConversiiNumerice::CurrToStr(r->CuantumAjutor, 2));
    }
    PrevizualizeazaSauScriePdf(Raport, QString(), this);
    return true;
}
