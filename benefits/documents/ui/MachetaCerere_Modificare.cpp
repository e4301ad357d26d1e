/*
 * Lays out the application for changes as four pages: title and applicant, dwelling, changes in
 * the family, and new income and goods. Raport4 calls the four builders in print order; no builder
 * needs another to have run. No application data is read while a page is built: cells are given
 * field names, conditions or compute functions, which are resolved later against an EvalContext.
 * Three of the pages are a single fixed band, while persoane binds a row to a table of people.
 */
#include "BlocuriFormular.h"
#include "MachetaCerere.h"

using namespace blocuriformular;

namespace machetacerere {

namespace {
// Table names shared by the builders below. They have static storage, so the compute lambdas can
// name them without a capture, even after the builder has returned.
const QString Antet = QStringLiteral("fDateleRaportului");
const QString F = QStringLiteral("fF_Client");
const QString Alte = QStringLiteral("fListaAltePersoaneMajore");

// The y values are written as if the title stood at the top of the page; the loop near the end
// makes room above it. A new line of the form goes before that loop, with y counted from the
// title.
report::Page titlu()
{
    report::Band b;
    b.height = 200;
    Text(b, 0, 0, 190, QStringLiteral("CERERE - DECLARATIE PE PROPRIA RASPUNDERE"), 12).Bold().Align(Qt::AlignCenter);
    Text(b, 0, 7, 190, QStringLiteral("pentru modificarea cererii de acordare a unor drepturi de asistenta sociala"), 9)
        .Align(Qt::AlignCenter);
    Text(b, 0, 14, 190, QStringLiteral("(ajutor social, alocatie pentru sustinerea familiei, ajutor pentru incalzirea locuintei)"), 8)
        .Align(Qt::AlignCenter);
    // The two rows of boxes share x positions and widths, so the Are fields stand directly above
    // the matching Vrea fields.
    Bifa(b, 0, 22, QStringLiteral("Ajutor social"), CampBifat(Antet, QStringLiteral("AreVMG")), 40);
    Bifa(b, 40, 22, QStringLiteral("Alocatie familie"), CampBifat(Antet, QStringLiteral("AreASF")), 40);
    Bifa(b, 80, 22, QStringLiteral("Ajutor incalzire"), CampBifat(Antet, QStringLiteral("AreIncalzire")), 40);
    Text(b, 0, 29, 40, QStringLiteral("Solicit:"));
    Bifa(b, 0, 35, QStringLiteral("Ajutor social"), CampBifat(Antet, QStringLiteral("VreaVMG")), 40);
    Bifa(b, 40, 35, QStringLiteral("Alocatie familie"), CampBifat(Antet, QStringLiteral("VreaASF")), 40);
    Bifa(b, 80, 35, QStringLiteral("Ajutor incalzire"), CampBifat(Antet, QStringLiteral("VreaIncalzire")), 40);
    Text(b, 0, 44, 190, QStringLiteral("CAP. I - Date privind persoana indreptatita:"), 9).Bold();
    // The prefix selects a set of box variables and the last number is how many boxes are drawn.
    // Solicitant draws the same prefixes with the same counts, so a changed count has to be
    // changed in both designs.
    RandCasute(b, 0, 51, QStringLiteral("Numele:"), QStringLiteral("T1_"), 32);
    RandCasute(b, 0, 58, QStringLiteral("Prenumele:"), QStringLiteral("T2_"), 32);
    RandCasute(b, 0, 65, QStringLiteral("Cod numeric personal:"), QStringLiteral("T3_"), 13);
    RandCasute(b, 0, 72, QStringLiteral("Act de identitate:"), QStringLiteral("T4_"), 4);
    Casute(b, 70, 72, QStringLiteral("T5_"), 2);
    Casute(b, 84, 72, QStringLiteral("T6_"), 6);
    RandCasute(b, 0, 79, QStringLiteral("Eliberat de:"), QStringLiteral("T7_"), 18);
    RandCasute(b, 0, 86, QStringLiteral("La data de (ZZLLAA):"), QStringLiteral("T8_"), 6);
    RandCasute(b, 0, 93, QStringLiteral("Strada:"), QStringLiteral("T10_"), 31);
    RandCasute(b, 0, 100, QStringLiteral("Nr:"), QStringLiteral("T11_"), 4);
    Casute(b, 70, 100, QStringLiteral("T12_"), 9);
    Casute(b, 115, 100, QStringLiteral("T13_"), 3);
    Casute(b, 135, 100, QStringLiteral("T14_"), 4);
    Casute(b, 160, 100, QStringLiteral("T15_"), 1);
    RandCasute(b, 0, 107, QStringLiteral("Localitatea:"), QStringLiteral("T16_"), 31);
    RandCasute(b, 0, 114, QStringLiteral("Judetul:"), QStringLiteral("T17_"), 13);
    RandCasute(b, 0, 121, QStringLiteral("Telefon:"), QStringLiteral("T18_"), 15);
    RandCasute(b, 0, 128, QStringLiteral("Mobil:"), QStringLiteral("T19_"), 13);
    Text(b, 0, 137, 190, QStringLiteral("CAP. II - Calitatea solicitantului:"), 9).Bold();
    Bifa(b, 0, 144, QStringLiteral("in nume propriu"), CampBifat(Antet, QStringLiteral("Reprezentant_NumePropriu")), 50);
    Bifa(b, 50, 144, QStringLiteral("reprezentant al familiei"), CampBifat(Antet, QStringLiteral("Reprezentant_Familiei")), 60);
    Bifa(b, 110, 144, QStringLiteral("imputernicit"), CampBifat(Antet, QStringLiteral("Reprezentant_Imputernicit")), 50);
    // the application's number and date head the form
    for (report::Cell &c : b.cells)
        c.rect.translate(0, 7);
    // The band grows by the same 7 the cells moved, from 200 to 207. Number and date are added
    // after the move and stay at y 0; added before it, they would land at 7, on top of the title.
    b.height += 7;
    Eticheta(b, 0, 0, 25, QStringLiteral("Nr. cerere:"), Antet, QStringLiteral("nr_cerere"), 40);
    Eticheta(b, 80, 0, 15, QStringLiteral("Data:"), Antet, QStringLiteral("DataCerere"), 30);
    return PaginaFixa(std::move(b));
}

report::Page locuinta()
{
    report::Band b;
    b.height = 180;
    Text(b, 0, 0, 190, QStringLiteral("CAP. III - Date privind locuinta persoanei indreptatite:"), 9).Bold();
    // Label and column in pairs. These columns carry the suffix Bool, whereas Locuinta reads the
    // dwelling kinds from columns without it.
    const char *tipuri[][2] = {{"Casa cu curte", "CasaCuCurteBool"}, {"Casa fara curte", "CasaFaraCurteBool"},
                               {"Apartament la bloc", "ApartamentLaBlocBool"}, {"Locuinta sociala", "LocuintaSocialaBool"},
                               {"Locuinta de serviciu", "LocuintaDeServiciuBool"},
                               {"Locuinta de necesitate", "LocuintaDenecesitateBool"},
                               {"Institutionalizat", "InstitutionalizatBool"}};
    // Three to a row, 63 wide: entry 5 goes to x 126, y 14, and entry 6 opens a third row at x 0,
    // y 21. A fourth row would fall at y 28 and run into the room boxes at y 30.
    for (int i = 0; i < 7; ++i)
        Bifa(b, (i % 3) * 63, 7 + (i / 3) * 7, QString::fromLatin1(tipuri[i][0]), CampBifat(F, QString::fromLatin1(tipuri[i][1])), 63);
    const char *camere[][2] = {{"1 camera", "1CameraBool"}, {"2 camere", "2CamereBool"}, {"3 camere", "3CamereBool"},
                               {"4 camere", "4CamereBool"}, {"peste 4 camere", "Peste4CamereBool"}};
    for (int i = 0; i < 5; ++i)
        Bifa(b, i * 38, 30, QString::fromLatin1(camere[i][0]), CampBifat(F, QString::fromLatin1(camere[i][1])), 38);
    Bifa(b, 0, 38, QStringLiteral("proprietate"), CampBifat(F, QStringLiteral("RegJur_ProprietateBool")), 40);
    Bifa(b, 40, 38, QStringLiteral("inchiriere"), CampBifat(F, QStringLiteral("RegJur_InchiriereBool")), 40);
    Eticheta(b, 80, 38, 20, QStringLiteral("altele:"), F, QStringLiteral("RegJur_Altele"), 90);
    Bifa(b, 0, 45, QStringLiteral("cumparare"), CampBifat(F, QStringLiteral("ModDob_CumparareBool")), 40);
    Bifa(b, 40, 45, QStringLiteral("mostenire"), CampBifat(F, QStringLiteral("ModDob_MostenireBool")), 40);
    Eticheta(b, 80, 45, 20, QStringLiteral("altele:"), F, QStringLiteral("ModDob_Altele"), 90);
    Text(b, 0, 54, 190, QStringLiteral("Modul de incalzire a locuintei:"), 9).Bold();
    Bifa(b, 0, 61, QStringLiteral("ENERGIE TERMICA"), CampBifat(F, QStringLiteral("EnergieElectricaBool")), 45);
    Bifa(b, 45, 61, QStringLiteral("GAZE NATURALE"), CampBifat(F, QStringLiteral("GazeNaturaleBool")), 45);
    Bifa(b, 90, 61, QStringLiteral("COMBUSTIBILI SOLIZI SI LICHIZI (lemne, carbuni, combustibili petrolieri)"),
         CampBifat(F, QStringLiteral("CombLichidSolidBool")), 60);
    Bifa(b, 150, 61, QStringLiteral("ENERGIE ELECTRICA"), CampBifat(F, QStringLiteral("EnElectricaBool")), 40);
    RandCasute(b, 0, 72, QStringLiteral("Furnizor energie termica:"), QStringLiteral("ET_Furnizor_"), 21);
    RandCasute(b, 0, 79, QStringLiteral("Cod titular:"), QStringLiteral("ET_COD_"), 25);
    RandCasute(b, 0, 86, QStringLiteral("Furnizor gaze naturale:"), QStringLiteral("GN_Furnizor_"), 21);
    RandCasute(b, 0, 93, QStringLiteral("Cod client:"), QStringLiteral("GN_Cod_"), 25);
    RandCasute(b, 0, 100, QStringLiteral("Furnizor energie electrica:"), QStringLiteral("EE_Furnizor_"), 21);
    RandCasute(b, 0, 107, QStringLiteral("Cod client:"), QStringLiteral("EE_COD_"), 25);
    Eticheta(b, 0, 116, 40, QStringLiteral("Asigurare locuinta la:"), F, QStringLiteral("AsigurareSocietate"), 80);
    Eticheta(b, 0, 123, 40, QStringLiteral("Polita nr.:"), F, QStringLiteral("AsigurareNrPolita"), 40);
    return PaginaFixa(std::move(b));
}

// Unlike the other three pages this one grows with the data: the title band carries the heading
// and column captions, and the data band supplies the rows from Alte.
report::Page persoane()
{
    report::Page p;
    report::Band t;
    t.height = 20;
    Text(t, 0, 0, 190, QStringLiteral("CAP. IV - Modificari in componenta familiei"), 9).Bold();
    // Caption x and width must match the row cells below: 0 to 60, 60 to 124 and 124 to 190.
    Text(t, 0, 8, 60, QStringLiteral("Numele si prenumele"), 7).Borders(report::AllBorders);
    Text(t, 60, 8, 64, QStringLiteral("Cod numeric personal"), 7).Borders(report::AllBorders);
    Text(t, 124, 8, 66, QStringLiteral("Situatia"), 7).Borders(report::AllBorders);
    p.reportTitle = std::move(t);
    report::DataBand d;
    d.table = Alte;
    d.row.height = 6;
    report::Cell &nume = d.row.Text(0, 0, 60, 6, QString());
    nume.compute = [](const report::EvalContext &c) {
        return Camp(c, Alte, QStringLiteral("Nume")) + u' ' + Camp(c, Alte, QStringLiteral("Prenume"));
    };
    nume.Borders(report::AllBorders).Size(7);
    // Thirteen boxes, one for each digit of the personal code, fed from the row's own field rather
    // than from box variables as on the first page.
    CasuteCamp(d.row, 60, 0, Alte, QStringLiteral("CNP"), 13);
    report::Cell &s = d.row.Text(124, 0, 66, 6, QString());
    s.compute = [](const report::EvalContext &c) {
        // There are two outcomes and no blank one: a row whose PersoanaNoua does not count as
        // ticked is printed as a person who has left the family.
        return Bifat(c, Alte, QStringLiteral("PersoanaNoua")) ? QStringLiteral("Persoana nou intrata in randul familiei")
                                                              : QStringLiteral("Persoana iesita din randul familiei");
    };
    s.Borders(report::AllBorders).Size(7);
    p.data.push_back(std::move(d));
    return p;
}

// The family's total is the one value filled in from data; the goods chapter is left as dotted
// lines with no field behind them.
report::Page venituri()
{
    report::Band b;
    b.height = 80;
    Text(b, 0, 0, 190, QStringLiteral("CAP. V - Date noi privind veniturile familiei"), 9).Bold();
    Eticheta(b, 0, 8, 80, QStringLiteral("Familia realizeaza venituri totale in valoare de:"), Antet,
             QStringLiteral("TotalVenitFamilie"), 30);
    Text(b, 112, 8, 10, QStringLiteral("lei"));
    Text(b, 0, 20, 190, QStringLiteral("CAP. VI - Date noi privind bunurile familiei"), 9).Bold();
    for (int i = 0; i < 6; ++i)
        Text(b, 0, 28 + i * 7, 190, QStringLiteral("........................................................................"));
    return PaginaFixa(std::move(b));
}
} // namespace

std::vector<report::Page> Raport4()
{
    // The list is copied into the vector, since elements of an initializer list cannot be moved
    // out, so report::Page and the functions its cells hold must stay copyable.
    return {titlu(), locuinta(), persoane(), venituri()};
}

} // namespace machetacerere
