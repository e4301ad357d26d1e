/*
 * Produces the Annex 7 list of persons fit for work as a preview or a PDF. The constructor
 * declares the fields of two tables, binds them to the report and adds the one page, all of it
 * once. Genereaza then only replaces the rows and hands the same report to the output, so it can
 * run repeatedly on one object. Field names tie the parts together: the layout, the declarations
 * and the Set calls must spell them alike.
 */
#include "TAnexa7.h"

#include "reports/AntetAnexa.h"
#include "reports/Clipboard.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/MachetaAnexa.h"

namespace {

using namespace report;
// These two names serve both the layout's field references and the AddTable calls in the
// constructor; a name changed on one side only would leave the columns without their table.
const QString R_Anexa7 = QStringLiteral("fDatePersoane");
const QString G_Anexa7 = QStringLiteral("fDateGenerale");

macheta::Anexa MachetaAnexa7()
{
    using macheta::Camp;
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Anexa 7");
    a.caseta = {QStringLiteral("Anexa 7"), QStringLiteral("HG 38/2011")};
    a.titlu = QStringLiteral("Lista persoanelor apte de munca din familiile beneficiare de ajutor social");
    a.blocDelegat = false;
    a.tabelRanduri = R_Anexa7;
    a.coloane = {
        {{}, "Nr. crt", 17, Camp(R_Anexa7, "NrCrt"), Qt::AlignCenter},
        {{}, "Nume", 65, Camp(R_Anexa7, "Nume")},
        {{}, "Prenume", 65, Camp(R_Anexa7, "Prenume")},
        {{}, "CNP", 50, Camp(R_Anexa7, "CNP"), Qt::AlignCenter},
        {{}, "Localitatea de domiciliu\n(municipiu/oras/comuna)", 80, Camp(R_Anexa7, "Localitate")},
    };
    // Each signature pairs a function with a name from the general table, so the signatories can
    // change between runs while the layout stays fixed.
    a.semnaturi = {{Camp(G_Anexa7, "Functie1"), Camp(G_Anexa7, "Functionar1"), 10}, {Camp(G_Anexa7, "Functie2"), Camp(G_Anexa7, "Functionar2"), 177}};
    return a;
}

} // namespace

TAnexa7::TAnexa7(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Anexa7"));
    setWindowTitle(QStringLiteral("Anexa 7"));
    InstaleazaClipboardSistem();
    dsDateGenerale.AddField("LunaSiAn", FieldKind::Text, 32)
        .AddField("Primaria", FieldKind::Text, 128)
        .AddField("Judet", FieldKind::Text, 64)
        .AddField("Adresa", FieldKind::Text, 512)
        .AddField("CUI", FieldKind::Text, 64)
        .AddField("CodPostal", FieldKind::Text, 32)
        .AddField("Functie1", FieldKind::Text, 128)
        .AddField("Functie2", FieldKind::Text, 128)
        .AddField("Functionar1", FieldKind::Text, 128)
        .AddField("Functionar2", FieldKind::Text, 128);
    dsDatePersoane.AddField("NrCrt", FieldKind::Integer)
        .AddField("Nume", FieldKind::Text, 128)
        .AddField("Prenume", FieldKind::Text, 128)
        .AddField("CNP", FieldKind::Text, 128)
        .AddField("Localitate", FieldKind::Text, 128);
    Raport.AddTable(G_Anexa7, dsDateGenerale);
    Raport.AddTable(R_Anexa7, dsDatePersoane);
    const macheta::Anexa a = MachetaAnexa7();
    Raport.title = a.titluDocument;
    Raport.pages.push_back(macheta::Pagina(a));
}

bool TAnexa7::Genereaza(const QString &LocatieSalvare)
{
    UAnexa7::TListaLiniiRaport linii;
    // A failed fill leaves before either table is cleared, so the rows of the previous run stay as
    // they were.
    if (!linii.Populeaza())
        return false;
    const DatePrimarie p = CitesteDatePrimarie();
    const SemnaturiRaport s = CitesteSemnaturi(QStringLiteral("Anexa 7"));
    // Clearing first keeps the general table at exactly one row; a second run would otherwise add
    // another.
    dsDateGenerale.Clear();
    dsDateGenerale.Append();
    dsDateGenerale.Set("Primaria", p.Primaria);
    dsDateGenerale.Set("Judet", p.Judet);
    dsDateGenerale.Set("Adresa", AdresaPrimarie(p.Localitate, p.Strada, p.Numar, FormaAdresa::FaraLocalitate));
    dsDateGenerale.Set("CUI", p.CUI);
    dsDateGenerale.Set("CodPostal", p.CodPostal);
    dsDateGenerale.Set("Functie1", s.Functie1);
    dsDateGenerale.Set("Functie2", s.Functie2);
    dsDateGenerale.Set("Functionar1", s.Functionar1);
    dsDateGenerale.Set("Functionar2", s.Functionar2);
    dsDatePersoane.Clear();
    // Numbering restarts with each run and is raised before use: the first person gets 1, the
    // third 3.
    int nr = 0;
    for (const UAnexa7::TLinieRaport *l : linii.Lista) {
        dsDatePersoane.Append();
        dsDatePersoane.Set("NrCrt", ++nr);
        dsDatePersoane.Set("Nume", l->Nume);
        dsDatePersoane.Set("Prenume", l->Prenume);
        dsDatePersoane.Set("CNP", l->CNP);
        dsDatePersoane.Set("Localitate", l->Localitate);
    }
    return PrevizualizeazaSauScriePdf(Raport, LocatieSalvare, this);
}
