/*
 * Builds the shared first part of the application designs: the pages on the applicant, the family,
 * other adults and the dwelling, plus the introduction to the income chapter. Each builder works
 * alone and returns a finished report::Page, either one fixed band or a title band followed by a
 * row bound to a table. Values are not read here: conditions and compute functions are put into
 * the cells, and these look up fields when they are handed an EvalContext. Code lists come from
 * ListeCoduriPersoana and CampuriLocuinta, so much of the printed wording follows the texts held
 * there.
 */
#include "BlocuriFormular.h"
#include "MachetaCerereParti.h"
#include "datamodel/ListeCoduriPersoana.h"
#include "personfile/frame/CampuriLocuinta.h"

using namespace blocuriformular;

namespace machetacerere::parti {

namespace {
const QString Antet = QStringLiteral("fDateleRaportului");
const QString Copii = QStringLiteral("fCopii");
const QString Alte = QStringLiteral("fListaAltePersoaneMajore");

// Builds the condition for a box that stands for one code of a field. The comparison is by text:
// with valoare 3 the field must read exactly 3, so an empty field or 03 leaves the box unticked.
// Both arguments are captured by value because the condition runs after this call has returned.
Conditie egal(const QString &camp, int valoare)
{
    return [camp, valoare](const report::EvalContext &c) { return Camp(c, Antet, camp) == QString::number(valoare); };
}

// One tick box per code of the list (the prompt left out), `peRand` to a row; returns the row below the last.
double BifeLista(report::Band &b, double y, const QStringList &lista, const QString &camp, int peRand)
{
    const double latime = 190.0 / peRand;
    // The position in the list is the code compared with the field, so inserting or reordering
    // entries changes which box a saved code ticks.
    for (int cod = 1; cod < lista.size(); ++cod) {
        // Codes start at 1 but grid places at 0. With four to a row, code 5 gives i 4, which is
        // column 0 of the second row, at y + 7.
        const int i = cod - 1;
        Bifa(b, (i % peRand) * latime, y + (i / peRand) * 7, lista.at(cod), egal(camp, cod), latime);
    }
    // The division rounds up to whole rows: a list of 6 entries has 5 codes, and (6 - 2) / 4 + 1
    // gives 2 rows, so y + 14. With 5 entries it is 1 row, y + 7.
    return y + ((lista.size() - 2) / peRand + 1) * 7;
}

// A value printed as the text the person file shows for its code.
void EtichetaCod(report::Band &b, double x, double y, double w, const QString &eticheta, const QStringList &lista,
                 const QString &camp, double latimeValoare)
{
    Text(b, x, y, w, eticheta);
    report::Cell &v = b.Text(x + w, y, latimeValoare, InaltimeRand, QString());
    v.compute = [lista, camp](const report::EvalContext &c) {
        bool ok = false;
        // An empty or non-numeric field fails the conversion and prints blank, instead of being
        // looked up as code 0.
        const int cod = Camp(c, Antet, camp).toInt(&ok);
        return ok ? ListeCoduriPersoana::Text(lista, cod) : QString();
    };
    v.Borders(report::Bottom).Size(8);
}

// Sibling of EtichetaCod for a degree kept as text: the field goes to TextGradDizabilitate
// unconverted, and an empty one is left blank without a lookup.
void EtichetaDizabilitate(report::Band &b, double x, double y, double w, const QString &eticheta,
                          const QStringList &lista, const QString &camp)
{
    Text(b, x, y, w, eticheta);
    report::Cell &v = b.Text(x + w, y, 10, InaltimeRand, QString());
    v.compute = [lista, camp](const report::EvalContext &c) {
        const QString d = Camp(c, Antet, camp);
        return d.isEmpty() ? QString() : ListeCoduriPersoana::TextGradDizabilitate(lista, d);
    };
    v.Borders(report::Bottom).Size(8);
}
} // namespace

// The flag adds the energy supplement to the kinds applied for; apart from that row the page is
// the same in both variants. inceput passes true for the energy design.
report::Page Solicitant(bool CuSuplimentEnergie)
{
    report::Band b;
    b.height = 270;
    Text(b, 120, 0, 70, QStringLiteral("Anexa nr. 1 la normele metodologice"), 7);
    Eticheta(b, 0, 6, 30, QStringLiteral("Primaria:"), Antet, QStringLiteral("DenumireUnitate"), 100);
    Eticheta(b, 0, 12, 30, QStringLiteral("Nr. cerere:"), Antet, QStringLiteral("nr_cerere"), 40);
    Eticheta(b, 80, 12, 20, QStringLiteral("Data:"), Antet, QStringLiteral("DataCerere"), 30);
    Text(b, 0, 22, 190, QStringLiteral("CERERE - DECLARATIE PE PROPRIA RASPUNDERE"), 12).Bold().Align(Qt::AlignCenter);
    Text(b, 0, 30, 190, QStringLiteral("pentru acordarea:"), 9).Align(Qt::AlignCenter);
    double x = 0;
    // with the supplement's box the first label gives up the room it does not need, so that every label prints whole
    x = Bifa(b, x, 37, QStringLiteral("Ajutorul social"), CampBifat(Antet, QStringLiteral("TipDosar_416")),
             CuSuplimentEnergie ? 34 : 40);
    x = Bifa(b, x, 37, QStringLiteral("Alocatiei pentru sustinerea familiei"), CampBifat(Antet, QStringLiteral("TipDosar_277")), 58);
    x = Bifa(b, x, 37, QStringLiteral("Ajutorului pentru incalzire"), CampBifat(Antet, QStringLiteral("TipDosar_Incalzire")), 48);
    // With the supplement the widths are 34 + 58 + 48 + 50 = 190, the full page width; a first box
    // of 40 would push the row to 196.
    if (CuSuplimentEnergie)
        Bifa(b, x, 37, QStringLiteral("Suplimentului pentru energie"),
             CampBifat(Antet, QStringLiteral("TipDosar_SuplimentEnergie")), 50);
    Text(b, 0, 46, 190, QStringLiteral("A. DATE PERSONALE ALE SOLICITANTULUI"), 9).Bold();
    RandCasute(b, 0, 53, QStringLiteral("Numele:"), QStringLiteral("T1_"), 32);
    RandCasute(b, 0, 60, QStringLiteral("Prenumele:"), QStringLiteral("T2_"), 32);
    RandCasute(b, 0, 67, QStringLiteral("Cod numeric personal:"), QStringLiteral("T3_"), 13);
    Eticheta(b, 110, 67, 12, QStringLiteral("Sex:"), Antet, QStringLiteral("sex"), 8);
    RandCasute(b, 0, 74, QStringLiteral("Act de identitate:"), QStringLiteral("T4_"), 4);
    // Short captions are placed by hand: 62 + 12 gives the 74 where the boxes start, and 86 + 8
    // gives 94. Moving a caption means moving its boxes too.
    Text(b, 62, 74, 12, QStringLiteral("Seria:"));
    Casute(b, 74, 74, QStringLiteral("T5_"), 2);
    Text(b, 86, 74, 8, QStringLiteral("Nr:"));
    Casute(b, 94, 74, QStringLiteral("T6_"), 6);
    RandCasute(b, 0, 81, QStringLiteral("Eliberat de:"), QStringLiteral("T7_"), 18);
    RandCasute(b, 0, 88, QStringLiteral("La data de (ZZLLAA):"), QStringLiteral("T8_"), 6);
    Text(b, 0, 96, 190, QStringLiteral("Domiciliul:"), 9).Bold();
    RandCasute(b, 0, 103, QStringLiteral("Strada:"), QStringLiteral("T10_"), 31);
    RandCasute(b, 0, 110, QStringLiteral("Nr:"), QStringLiteral("T11_"), 4);
    Text(b, 62, 110, 8, QStringLiteral("Bl:"));
    Casute(b, 70, 110, QStringLiteral("T12_"), 9);
    Text(b, 113, 110, 8, QStringLiteral("Sc:"));
    Casute(b, 121, 110, QStringLiteral("T13_"), 3);
    Text(b, 136, 110, 8, QStringLiteral("Ap:"));
    Casute(b, 144, 110, QStringLiteral("T14_"), 4);
    Text(b, 164, 110, 12, QStringLiteral("Sector:"));
    Casute(b, 178, 110, QStringLiteral("T15_"), 1);
    RandCasute(b, 0, 117, QStringLiteral("Localitatea:"), QStringLiteral("T16_"), 31);
    RandCasute(b, 0, 124, QStringLiteral("Judetul:"), QStringLiteral("T17_"), 13);
    RandCasute(b, 0, 131, QStringLiteral("Telefon:"), QStringLiteral("T18_"), 15);
    RandCasute(b, 0, 138, QStringLiteral("Mobil:"), QStringLiteral("T19_"), 13);
    RandCasute(b, 0, 145, QStringLiteral("Fax:"), QStringLiteral("T20_"), 15);
    RandCasute(b, 0, 152, QStringLiteral("E-mail:"), QStringLiteral("T21_"), 31);
    Text(b, 0, 160, 190, QStringLiteral("Cetatenia:"), 9).Bold();
    Eticheta(b, 0, 167, 30, QStringLiteral("Romana:"), Antet, QStringLiteral("CetatenieRomana"), 10);
    Eticheta(b, 50, 167, 30, QStringLiteral("UE:"), Antet, QStringLiteral("CetatenieUE"), 10);
    Eticheta(b, 100, 167, 30, QStringLiteral("Alta tara:"), Antet, QStringLiteral("CetatenieTara"), 60);
    Eticheta(b, 0, 174, 50, QStringLiteral("Resedinta in UE:"), Antet, QStringLiteral("Tara_UE"), 10);
    Eticheta(b, 70, 174, 25, QStringLiteral("Tara:"), Antet, QStringLiteral("AltaTara"), 40);
    Eticheta(b, 0, 181, 50, QStringLiteral("Localitatea din strainatate:"), Antet, QStringLiteral("AltaLocalitate"), 80);
    return PaginaFixa(std::move(b));
}

// Boxes are ticked in three ways here: egal for a field that must hold 1, BifeLista for a whole
// list of codes, and CampBifat for single flags.
report::Page AlteDate()
{
    report::Band b;
    b.height = 200;
    Text(b, 0, 0, 190, QStringLiteral("B. Beneficiati de alte forme de asistenta sociala?"), 9).Bold();
    Bifa(b, 0, 7, QStringLiteral("Ajutor social"), egal(QStringLiteral("b_ajutor_social"), 1), 50);
    Bifa(b, 50, 7, QStringLiteral("Alocatie pentru sustinerea familiei"), egal(QStringLiteral("b_asf"), 1), 70);
    Bifa(b, 120, 7, QStringLiteral("Ajutor pentru incalzire"), egal(QStringLiteral("b_ajutor_incalzire"), 1), 60);
    using namespace ListeCoduriPersoana;
    Text(b, 0, 16, 190, QStringLiteral("Starea civila:"), 9).Bold();
    // The returned y is not used, as the next line stands at a fixed 37: that leaves rows at 23
    // and 30, enough for 8 codes.
    BifeLista(b, 23, StareCivila(), QStringLiteral("StareCivila"), 4);
    Eticheta(b, 0, 37, 30, QStringLiteral("Altele:"), Antet, QStringLiteral("StareCivilaAltele"), 100);
    Text(b, 0, 45, 190, QStringLiteral("Situatia scolara:"), 9).Bold();
    BifeLista(b, 52, SituatieScolara(), QStringLiteral("StareScolara"), 4);
    Text(b, 0, 60, 190, QStringLiteral("C. Situatia profesionala:"), 9).Bold();
    // Three rows, at 67, 74 and 81, fit above the line at 88, which makes room for 12 codes.
    BifeLista(b, 67, SituatieProfesionalaSolicitant(), QStringLiteral("SituatiaProfesionala"), 4);
    Eticheta(b, 0, 88, 30, QStringLiteral("Altele:"), Antet, QStringLiteral("SituatiaProfesionalaAltele"), 100);
    Eticheta(b, 0, 96, 60, QStringLiteral("Lucreaza in afara tarii, in:"), Antet, QStringLiteral("C2LucreazaInAfara_Tara"), 100);
    Eticheta(b, 0, 103, 60, QStringLiteral("A lucrat in afara tarii, in:"), Antet,
             QStringLiteral("titlular_a_lucrat_afara_tara1"), 60);
    EtichetaDizabilitate(b, 0, 110, 60, QStringLiteral("Grad de dizabilitate:"), GradDizabilitateSolicitant(),
                         QStringLiteral("GradDizabilitate"));
    Text(b, 0, 118, 190, QStringLiteral("In calitate de reprezentant al:"), 9).Bold();
    const char *reprezentant[] = {"Reprezentant_NumePropriu", "Reprezentant_Familiei", "Reprezentant_Imputernicit"};
    // Column i goes with entry i + 1 of the list, since entry 0 is skipped:
    // Reprezentant_NumePropriu takes its label from entry 1. The array and the list must keep the
    // same order, and the list needs at least four entries.
    for (int i = 0; i < 3; ++i)
        Bifa(b, i * 63, 125, CalitateSolicitant().at(i + 1), CampBifat(Antet, QString::fromLatin1(reprezentant[i])), 63);
    Text(b, 0, 133, 190, QStringLiteral("Beneficii in plata:"), 9).Bold();
    Bifa(b, 0, 140, QStringLiteral("Ajutor social"), CampBifat(Antet, QStringLiteral("AreVMG")), 45);
    Bifa(b, 45, 140, QStringLiteral("Alocatie familie"), CampBifat(Antet, QStringLiteral("AreASF")), 45);
    Bifa(b, 90, 140, QStringLiteral("Ajutor incalzire"), CampBifat(Antet, QStringLiteral("AreIncalzire")), 45);
    Bifa(b, 135, 140, QStringLiteral("Supliment energie"), CampBifat(Antet, QStringLiteral("AreSuplimentEnergie")), 55);
    return PaginaFixa(std::move(b));
}

// Partner and children share the page: the partner's part is fixed and sits in the title band, the
// children follow as rows of the Copii table. The title band ends with the column captions, so it
// leads straight into the rows.
report::Page FamiliaSiCopiii()
{
    report::Page p;
    report::Band t;
    t.height = 95;
    Text(t, 0, 0, 190, QStringLiteral("D. Date despre sotul / sotia / concubinul / concubina"), 9).Bold();
    // The partner's prefixes do not follow printing order: the personal code is T28_ and the date
    // of issue T9_. The box counts equal the applicant's on page 1.
    RandCasute(t, 0, 7, QStringLiteral("Numele:"), QStringLiteral("T22_"), 32);
    RandCasute(t, 0, 14, QStringLiteral("Prenumele:"), QStringLiteral("T23_"), 32);
    RandCasute(t, 0, 21, QStringLiteral("Cod numeric personal:"), QStringLiteral("T28_"), 13);
    RandCasute(t, 0, 28, QStringLiteral("Act de identitate:"), QStringLiteral("T24_"), 4);
    Text(t, 62, 28, 12, QStringLiteral("Seria:"));
    Casute(t, 74, 28, QStringLiteral("T25_"), 2);
    Text(t, 86, 28, 8, QStringLiteral("Nr:"));
    Casute(t, 94, 28, QStringLiteral("T26_"), 6);
    RandCasute(t, 0, 35, QStringLiteral("Eliberat de:"), QStringLiteral("T27_"), 18);
    RandCasute(t, 0, 42, QStringLiteral("La data de (ZZLLAA):"), QStringLiteral("T9_"), 6);
    Eticheta(t, 0, 49, 30, QStringLiteral("Domiciliul:"), Antet, QStringLiteral("D2Strada"), 80);
    Eticheta(t, 115, 49, 20, QStringLiteral("Localitatea:"), Antet, QStringLiteral("D2Localitate"), 55);
    Eticheta(t, 0, 56, 30, QStringLiteral("Tara:"), Antet, QStringLiteral("D1AltaTara"), 60);
    EtichetaDizabilitate(t, 100, 56, 40, QStringLiteral("Grad de dizabilitate:"),
                         ListeCoduriPersoana::GradDizabilitatePartener(), QStringLiteral("D8GradDizabilitate"));
    Eticheta(t, 0, 63, 60, QStringLiteral("Numarul persoanelor adulte din familie:"), Antet,
             QStringLiteral("NrTotalPersoaneAdulte"), 15);
    Eticheta(t, 100, 63, 40, QStringLiteral("Numarul copiilor:"), Antet, QStringLiteral("NrTotalCopii"), 15);
    // Both this field and the next hold codes and are printed as words on one line, where the
    // applicant's page shows a box for each code.
    EtichetaCod(t, 0, 69, 30, QStringLiteral("Situatia scolara:"), ListeCoduriPersoana::SituatieScolara(),
                QStringLiteral("D4StareScolara"), 60);
    EtichetaCod(t, 100, 69, 40, QStringLiteral("Situatia profesionala:"),
                ListeCoduriPersoana::SituatieProfesionalaPartener(), QStringLiteral("D6SituatiaProfesionala"), 50);
    Text(t, 0, 75, 190, QStringLiteral("E. Date despre copiii persoanei indreptatite"), 9).Bold();
    // Captions and row cells must agree in x and width: 60 + 64 + 14 + 52 = 190, with columns
    // starting at 0, 60, 124 and 138.
    Text(t, 0, 82, 60, QStringLiteral("Numele si prenumele"), 7).Borders(report::AllBorders);
    Text(t, 60, 82, 64, QStringLiteral("Cod numeric personal"), 7).Borders(report::AllBorders);
    Text(t, 124, 82, 14, QStringLiteral("Act"), 7).Borders(report::AllBorders);
    Text(t, 138, 82, 52, QStringLiteral("Scoala, clasa"), 7).Borders(report::AllBorders);
    p.reportTitle = std::move(t);
    report::DataBand d;
    d.table = Copii;
    d.row.height = 6;
    report::Cell &nume = d.row.Text(0, 0, 60, 6, QString());
    nume.compute = [](const report::EvalContext &c) {
        return Camp(c, Copii, QStringLiteral("Nume")) + u' ' + Camp(c, Copii, QStringLiteral("Prenume"));
    };
    nume.Borders(report::AllBorders).Size(7);
    CasuteCamp(d.row, 60, 0, Copii, QStringLiteral("CNP"), 13);
    report::Cell &act = d.row.Text(124, 0, 14, 6, QString());
    act.compute = [](const report::EvalContext &c) { return Camp(c, Copii, QStringLiteral("TipActIdentitate")); };
    act.Borders(report::AllBorders).Size(7);
    report::Cell &sc = d.row.Text(138, 0, 52, 6, QString());
    sc.compute = [](const report::EvalContext &c) {
        return Camp(c, Copii, QStringLiteral("Scoala")) + u' ' + Camp(c, Copii, QStringLiteral("clasa"));
    };
    sc.Borders(report::AllBorders).Size(7);
    p.data.push_back(std::move(d));
    return p;
}

// Built like the children's rows, over the Alte table, but with its own visibility test. The
// columns are 70, 64 and 56 wide, together 190.
report::Page AltePersoane()
{
    report::Page p;
    report::Band t;
    t.height = 18;
    Text(t, 0, 0, 190, QStringLiteral("F. Date despre alte persoane majore din familie"), 9).Bold();
    Text(t, 0, 8, 70, QStringLiteral("Numele si prenumele"), 7).Borders(report::AllBorders);
    Text(t, 70, 8, 64, QStringLiteral("Cod numeric personal"), 7).Borders(report::AllBorders);
    Text(t, 134, 8, 56, QStringLiteral("Act de identitate"), 7).Borders(report::AllBorders);
    p.reportTitle = std::move(t);
    report::DataBand d;
    d.table = Alte;
    d.row.height = 6;
    report::Cell &nume = d.row.Text(0, 0, 70, 6, QString());
    nume.compute = [](const report::EvalContext &c) {
        return Camp(c, Alte, QStringLiteral("Nume")) + u' ' + Camp(c, Alte, QStringLiteral("Prenume"));
    };
    nume.Borders(report::AllBorders).Size(7);
    CasuteCamp(d.row, 70, 0, Alte, QStringLiteral("CNP"), 13);
    report::Cell &act = d.row.Text(134, 0, 56, 6, QString());
    act.compute = [](const report::EvalContext &c) {
        return Camp(c, Alte, QStringLiteral("TipBuletin")) + u' ' + Camp(c, Alte, QStringLiteral("SerieBuletin")) + u' '
               + Camp(c, Alte, QStringLiteral("NrBuletin"));
    };
    act.Borders(report::AllBorders).Size(7);
    p.data.push_back(std::move(d));
    // the design hides this page when the family has no other adults
    p.visible = [](const report::EvalContext &c) {
        // The count is compared as text: an empty field counts as no other adults, 0 hides the
        // page and 2 shows it.
        const QString n = Camp(c, Antet, QStringLiteral("NrAltePersoane"));
        return !n.isEmpty() && n != u"0";
    };
    return p;
}

// Sections are stacked at fixed y values: dwelling kinds from 8 to 43, radio groups at 52 and 67,
// heating at 82, suppliers from 98. Adding a row to one means moving those below it.
report::Page Locuinta()
{
    // A local, so the lambdas that end up in cells take a copy of it; a reference would dangle
    // once the page is returned.
    const QString F = QStringLiteral("fF_Client");
    report::Band b;
    b.height = 200;
    Text(b, 0, 0, 190, QStringLiteral("G. Date privind locuinta"), 9).Bold();
    const char *tipuri[][2] = {{"Casa cu curte", "CasaCuCurte"}, {"Casa fara curte", "CasaFaraCurte"},
                               {"Apartament la bloc", "ApartamentLaBloc"}, {"Locuinta sociala", "LocuintaSociala"},
                               {"Locuinta de serviciu", "LocuintaDeServiciu"},
                               {"Locuinta de necesitate", "LocuintaDeNecesitate"}};
    for (int i = 0; i < 6; ++i) {
        const QString camp = QString::fromLatin1(tipuri[i][1]);
        const double y = 8 + i * 7;
        Bifa(b, 0, y, QString::fromLatin1(tipuri[i][0]), [F, camp](const report::EvalContext &c) {
            return Camp(c, F, camp) == u"1";
        }, 60);
        // CasaCuCurte has a room column that does not follow the pattern of the others, so it is
        // named in full. The rest are camp plus Camere, for example LocuintaSocialaCamere, and the
        // area columns are regular for every kind.
        const QString camere = camp == u"CasaCuCurte" ? QStringLiteral("VasaCuCurteCamere") : camp + QStringLiteral("Camere");
        const QString suprafata = camp + QStringLiteral("Suprafata");
        // a kind not ticked has no rooms, and a number never typed is stored as -1 or 0: all print blank
        auto valoare = [F, camp](const QString &nume) {
            return [F, camp, nume](const report::EvalContext &c) {
                const QString v = Camp(c, F, nume);
                // cifre is a copy used for the test alone, with dots dropped as thousands marks
                // and the comma made a decimal point: 1.234,5 becomes 1234.5. Text that is no
                // number converts to 0 and prints blank. What prints is v, as stored.
                QString cifre = v;
                cifre.remove(u'.').replace(u',', u'.');
                return Camp(c, F, camp) != u"1" || cifre.toDouble() <= 0 ? QString() : v;
            };
        };
        Text(b, 60, y, 25, QStringLiteral("camere:"));
        b.Text(85, y, 15, InaltimeRand, QString()).Borders(report::Bottom).Size(8).compute = valoare(camere);
        Text(b, 105, y, 30, QStringLiteral("suprafata (mp):"));
        b.Text(135, y, 25, InaltimeRand, QString()).Borders(report::Bottom).Size(8).compute = valoare(suprafata);
    }
    // the person file's own buttons and texts, ticked by the code they store
    auto grup = [&b, F](double y, const char *titlu, const char *coloana, const QString &camp, const QString &alte,
                        std::initializer_list<double> latimi) {
        // Draws one radio group: title, a box per button, then the free text in what is left of
        // the row. Holding b by reference works because grup is called just within this function;
        // the conditions it creates outlive it, so they copy their values.
        Text(b, 0, y, 190, QString::fromLatin1(titlu), 9).Bold();
        // The result is dereferenced at once, so coloana must be a column CautaGrup knows.
        const CampuriLocuinta::GrupRadio &g = *CampuriLocuinta::CautaGrup(coloana);
        double x = 0;
        auto l = latimi.begin();
        // Stops at the shorter of the two, so the widths passed in limit how many buttons print:
        // three widths give at most three boxes.
        for (size_t i = 0; i < g.Texte.size() && l != latimi.end(); ++i, ++l) {
            // Texte and Coduri run in parallel: button i is ticked when the field holds Coduri[i],
            // whatever its position is.
            const QString cod = QString::number(g.Coduri[i]);
            x = Bifa(b, x, y + 7, g.Texte.at(int(i)), [F, camp, cod](const report::EvalContext &c) {
                return Camp(c, F, camp) == cod;
            }, *l);
        }
        Eticheta(b, x, y + 7, 0, QString(), F, alte, 190 - x);
    };
    grup(52, "Regimul juridic al locuintei", "F_REGIM_JURIDIC", QStringLiteral("RegimJuridic"),
         QStringLiteral("RegimJuridicAltele"), {45, 55, 30});
    grup(67, "Modul de dobandire al locuintei:", "F_MOD_DOBANDIRE", QStringLiteral("ModDobandire"),
         QStringLiteral("ModDobandireAltele"), {45, 45, 30});
    Text(b, 0, 82, 190, QStringLiteral("Modul de incalzire a locuintei:"), 9).Bold();
    Bifa(b, 0, 89, QStringLiteral("ENERGIE TERMICA"), VariabilaBifata(QStringLiteral("AreSiVreaEnergieTermica")), 45);
    Bifa(b, 45, 89, QStringLiteral("GAZE NATURALE"), VariabilaBifata(QStringLiteral("AreSiVreaGazeNaturale")), 45);
    Bifa(b, 90, 89, QStringLiteral("COMBUSTIBILI SOLIZI SI LICHIZI"), VariabilaBifata(QStringLiteral("AreSiVreaCombustibiliSoliziLichizi")), 60);
    Bifa(b, 150, 89, QStringLiteral("ENERGIE ELECTRICA"), VariabilaBifata(QStringLiteral("AreSiVreaEnergieElectrica")), 40);
    const char *furnizori[][4] = {{"Energie termica", "ET_Furnizor_", "ET_COD_", "ET_CNP_"},
                                  {"Gaze naturale", "GN_Furnizor_", "GN_Cod_", "GN_CNP_"},
                                  {"Energie electrica", "EE_Furnizor_", "EE_COD_", "EE_CNP_"}};
    for (int i = 0; i < 3; ++i) {
        const double y = 98 + i * 28;
        Text(b, 0, y, 190, QString::fromLatin1(furnizori[i][0]), 8).Bold();
        RandCasute(b, 0, y + 6, QStringLiteral("Furnizor:"), QString::fromLatin1(furnizori[i][1]), 21);
        RandCasute(b, 0, y + 12, QStringLiteral("Cod client / titular:"), QString::fromLatin1(furnizori[i][2]), 25);
        RandCasute(b, 0, y + 18, QStringLiteral("CNP titular:"), QString::fromLatin1(furnizori[i][3]), 13);
        // The first supplier has no POD boxes; for the others they start at 105 + 12 = 117 on the
        // CNP line. The choice of prefix relies on the order in furnizori, with gas at 1 and
        // electricity at 2.
        if (i > 0) {
            Text(b, 105, y + 18, 12, QStringLiteral("POD:"));
            Casute(b, 117, y + 18, i == 1 ? QStringLiteral("GN_POD_") : QStringLiteral("EE_POD_"), 13);
        }
    }
    return PaginaFixa(std::move(b));
}

// Used by the energy design, where inceput puts it directly before the income pages.
report::Page IntroducereVenituri()
{
    report::Band b;
    b.height = 60;
    Text(b, 0, 0, 190, QStringLiteral("H. VENITURILE SI BUNURILE FAMILIEI"), 10).Bold();
    report::Cell &c = Text(b, 0, 10, 190,
                           QStringLiteral("In capitolele urmatoare se declara veniturile nete realizate de membrii familiei "
                                          "in luna anterioara depunerii cererii, precum si bunurile mobile si imobile "
                                          "detinute de acestia."));
    // The text is too long for one line, so the cell is made taller than a normal row; setHeight
    // keeps its top edge at 10.
    c.rect.setHeight(20);
    return PaginaFixa(std::move(b));
}

} // namespace machetacerere::parti
