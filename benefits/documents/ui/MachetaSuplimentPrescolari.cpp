/*
 * Assembles the application for the kindergarten supplement and holds the rules that decide which
 * boxes are ticked. The first page is a fixed layout for the applicant and the partner, and the
 * second lists the children from one table in two sections. Raport2 puts these two in front of the
 * income pages that PaginiVenituri returns. The rules are plain functions of an EvalContext
 * without state of their own, so the layout can attach them as compute functions or box conditions
 * and they may run repeatedly in whatever order the report needs.
 */
#include "MachetaSuplimentPrescolari.h"

#include "BlocuriFormular.h"

using namespace blocuriformular;

namespace machetasuplimentprescolari {

namespace {
const QString Antet = QStringLiteral("fDateleRaportului");
const QString Copii = QStringLiteral("fCopii");
// Stands in for an absent value, so that the printed form leaves a dotted line to write on.
const QString Puncte = QStringLiteral("........................................");

// Shorthand for a field of the header table. The rules below compare its text exactly, so "da" or
// " 1" would not match.
QString a(const report::EvalContext &c, const char *camp) { return Camp(c, Antet, QString::fromLatin1(camp)); }
} // namespace

bool RomanaBifata(const report::EvalContext &c) { return a(c, "CetatenieRomana") == u"DA"; }
// The Romanian answer wins: if both fields hold "DA", just the first box is ticked. If neither
// does, both boxes stay empty.
bool AlteTariBifata(const report::EvalContext &c) { return !RomanaBifata(c) && a(c, "CetatenieUE") == u"DA"; }

// Dots are printed for a Romanian citizen even when a country is stored. CetatenieUE is not
// consulted, so a stored country can print while the other box is unticked.
QString TaraSolicitant(const report::EvalContext &c)
{
    const QString t = a(c, "CetatenieTara");
    return RomanaBifata(c) || t.isEmpty() ? Puncte : t;
}

// Compares as text: cod 3 matches a stored "3" but not "03". An empty field matches no code.
bool ScoalaBifata(const report::EvalContext &c, int cod) { return a(c, "StareScolara") == QString::number(cod); }
// Code 1 has no box on the form, so codes below 2 are refused even when the stored value is equal.
bool ProfesieBifata(const report::EvalContext &c, int cod) { return cod >= 2 && a(c, "SituatiaProfesionala") == QString::number(cod); }
// Code 11 is the "Altele" box. When it is chosen the stored text is printed as it is, even if
// empty; for other codes the dotted line appears.
QString ProfesieAltele(const report::EvalContext &c) { return ProfesieBifata(c, 11) ? a(c, "SituatiaProfesionalaAltele") : Puncte; }

// D1TaraUE counts only after D1CetatenieRomana says "2". So "2" with "1" gives 2, "2" with
// anything else, even an empty field, gives 3, and an unanswered first question gives 0 whatever
// D1TaraUE holds.
int CetateniePartener(const report::EvalContext &c)
{
    const QString r = a(c, "D1CetatenieRomana");
    if (r == u"1")
        return 1;
    if (r == u"2")
        return a(c, "D1TaraUE") == u"1" ? 2 : 3;
    return 0;
}

// The label belongs to the value, so the cell is blank unless the partner's citizenship is "2". If
// it is "2" and no country is stored, the label prints alone.
QString TaraPartener(const report::EvalContext &c)
{
    return a(c, "D1CetatenieRomana") == u"2" ? QStringLiteral("Si anume tara: ") + a(c, "D1AltaTara") : QString();
}

// Recounts from row 0 on each call instead of keeping a counter, so evaluating a cell twice or out
// of order cannot shift the numbers. With the flags yes, no, yes, yes, the rows get 1, 1, 2, 3:
// row 3 is the third child at kindergarten, and row 1 is the first of the others. The current row
// is counted too, so numbering starts at 1.
int NumarInSectiune(const report::EvalContext &c)
{
    const bool gradinita = Bifat(c, Copii, QStringLiteral("FrecventeazaGradinita"));
    int n = 0;
    for (int r = 0; r <= c.row; ++r) {
        // The row is changed on a copy, because the caller's context is const and must keep
        // pointing at its own row.
        report::EvalContext x = c;
        x.row = r;
        n += Bifat(x, Copii, QStringLiteral("FrecventeazaGradinita")) == gradinita;
    }
    return n;
}

namespace {

// Coordinates are absolute, so inserting a line means moving what stands below it by hand. The T
// prefixes are keys and do not follow the order on the page: the partner's date uses T9_ and comes
// after T27_. Do not renumber them by position.
report::Page pagina1()
{
    report::Band b;
    b.height = 270;
    report::Cell &anexa = Text(b, 0, 0, 190, QStringLiteral("Anexa nr. 1 la normele metodologice si procedura de acordare a "
                                                            "tichetelor sociale pentru gradinita"), 7);
    anexa.Align(Qt::AlignRight);
    Eticheta(b, 0, 6, 70, QStringLiteral("UNITATEA ADMINISTRATIV TERITORIALA"), Antet, QStringLiteral("DenumireUnitate"), 110);
    Text(b, 0, 14, 190, QStringLiteral("CERERE - DECLARATIE PE PROPRIA RASPUNDERE"), 12).Bold().Align(Qt::AlignCenter);
    Text(b, 0, 20, 190, QStringLiteral("pentru acordarea stimulentului educational"), 9).Bold().Align(Qt::AlignCenter);
    Text(b, 0, 25, 190, QStringLiteral("(tichet social pentru gradinita)"), 9).Align(Qt::AlignCenter).font.italic = true;
    report::Cell &nota = Text(b, 0, 31, 190, QStringLiteral("Beneficiarii de ajutor social si / sau alocatie pentru familiile "
                                                            "cu copii vor completa doar punctele A, B, C si F"), 7);
    nota.rect.setHeight(8);
    Text(b, 0, 39, 190, QStringLiteral("Doamna / Domnule primar"), 9);
    Text(b, 0, 45, 190, QStringLiteral("A. Subsemnatul(a):"), 9).Bold();
    RandCasute(b, 0, 51, QStringLiteral("Numele"), QStringLiteral("T1_"), 32);
    RandCasute(b, 0, 57, QStringLiteral("Prenumele"), QStringLiteral("T2_"), 32);
    // The last argument is the number of character boxes; a Romanian personal code has 13 digits.
    RandCasute(b, 0, 63, QStringLiteral("Cod numeric personal"), QStringLiteral("T3_"), 13);
    Text(b, 0, 69, 25, QStringLiteral("Cetatenia?"));
    Bifa(b, 25, 69, QStringLiteral("Romana"), RomanaBifata, 25);
    Bifa(b, 50, 69, QStringLiteral("Alte tari"), AlteTariBifata, 25);
    report::Cell &tara = b.Text(75, 69, 80, InaltimeRand, QString());
    tara.compute = TaraSolicitant;
    tara.Size(8);
    Text(b, 0, 75, 25, QStringLiteral("Stare civila?"));
    const char *stari[] = {"Casatorit(a)", "Necasatorit(a)", "Uniune consensuala", "Vaduv(a)", "Divortat(a)",
                           "Despartit(a) in fapt"};
    // Three boxes to a row: i = 4 lands at x = 25 + 55 = 80 and y = 75 + 6 = 81. The condition
    // passed is empty, so no stored field decides these boxes.
    for (int i = 0; i < 6; ++i)
        Bifa(b, 25 + (i % 3) * 55, 75 + (i / 3) * 6, QString::fromLatin1(stari[i]), {}, 55);
    Text(b, 0, 88, 60, QStringLiteral("Act de identitate / doveditor *")).Bold();
    Text(b, 60, 88, 25, QStringLiteral("(copie atasata)"), 7);
    Casute(b, 86, 88, QStringLiteral("T4_"), 4);
    Text(b, 106, 88, 10, QStringLiteral("Seria"));
    Casute(b, 116, 88, QStringLiteral("T5_"), 2);
    Text(b, 126, 88, 6, QStringLiteral("Nr"));
    Casute(b, 132, 88, QStringLiteral("T6_"), 6);
    RandCasute(b, 0, 94, QStringLiteral("Eliberat de:"), QStringLiteral("T7_"), 18);
    RandCasute(b, 0, 100, QStringLiteral("La data de:"), QStringLiteral("T8_"), 6);
    // Caption for the six date boxes of the row above, placed 5.5 below its top.
    Text(b, 40, 105.5, 28, QStringLiteral("Z  Z  L  L  A  A"), 6);
    Text(b, 0, 111, 40, QStringLiteral("Date de contact:")).Bold();
    RandCasute(b, 0, 117, QStringLiteral("Strada:"), QStringLiteral("T10_"), 31);
    Text(b, 0, 123, 8, QStringLiteral("Nr:"));
    Casute(b, 8, 123, QStringLiteral("T11_"), 4);
    Text(b, 28, 123, 7, QStringLiteral("Bl:"));
    Casute(b, 35, 123, QStringLiteral("T12_"), 9);
    Text(b, 77, 123, 7, QStringLiteral("Sc:"));
    Casute(b, 84, 123, QStringLiteral("T13_"), 3);
    Text(b, 98, 123, 7, QStringLiteral("Ap:"));
    Casute(b, 105, 123, QStringLiteral("T14_"), 4);
    Text(b, 125, 123, 12, QStringLiteral("Sector:"));
    Casute(b, 137, 123, QStringLiteral("T15_"), 1);
    RandCasute(b, 0, 129, QStringLiteral("Localitatea:"), QStringLiteral("T16_"), 31);
    Text(b, 0, 135, 12, QStringLiteral("Judet:"));
    Casute(b, 12, 135, QStringLiteral("T17_"), 13);
    Text(b, 74, 135, 14, QStringLiteral("Telefon:"));
    Casute(b, 88, 135, QStringLiteral("T18_"), 15);
    Text(b, 0, 142, 30, QStringLiteral("Situatia scolara?"));
    const char *scoala[] = {"fara studii", "generale", "medii", "superioare"};
    // The lambda must copy i, since the loop variable is gone when the condition runs. The order
    // of the labels fixes the codes, 1 for "fara studii" up to 4 for "superioare".
    for (int i = 0; i < 4; ++i)
        Bifa(b, 30 + i * 38, 142, QString::fromLatin1(scoala[i]), [i](const report::EvalContext &c) { return ScoalaBifata(c, i + 1); }, 38);
    Text(b, 0, 148, 40, QStringLiteral("Situatia profesionala?"));
    const char *prof[] = {"somer", "casnic", "salariat", "pensionar", "independent", "lucrator agricol",
                          "lucrator ocazional", "elev", "student", "Altele (si anume):"};
    // The codes are i + 2, so the labels must keep their order. The last one, i = 9, gets code 11
    // and lands at x = 40 + 37 = 77, y = 148 + 12 = 160, and ends at 114, exactly where the free
    // text cell below begins.
    for (int i = 0; i < 10; ++i)
        Bifa(b, 40 + (i % 4) * 37, 148 + (i / 4) * 6, QString::fromLatin1(prof[i]),
             [i](const report::EvalContext &c) { return ProfesieBifata(c, i + 2); }, 37);
    report::Cell &altele = b.Text(114, 160, 76, InaltimeRand, QString());
    altele.compute = ProfesieAltele;
    altele.Size(8);
    Text(b, 0, 167, 80, QStringLiteral("In conformitate cu prevederile legale, sunt:"));
    Bifa(b, 0, 173, QStringLiteral("Parinte major"), {}, 40);
    Bifa(b, 40, 173, QStringLiteral("Reprezentant legal al parintelui major"), {}, 70);
    Bifa(b, 110, 173, QStringLiteral("Reprezentant legal al copilului"), {}, 70);
    Text(b, 0, 179, 40, QStringLiteral("Si sunt beneficiar de:"));
    Bifa(b, 40, 179, QStringLiteral("ajutor social"), {}, 40);
    Bifa(b, 80, 179, QStringLiteral("alocatie pentru familiile cu copii"), {}, 70);

    Text(b, 0, 188, 190, QStringLiteral("B. Impreuna cu partenerul / partenera:"), 9).Bold();
    RandCasute(b, 0, 194, QStringLiteral("Numele"), QStringLiteral("T22_"), 32);
    RandCasute(b, 0, 200, QStringLiteral("Prenumele"), QStringLiteral("T23_"), 32);
    RandCasute(b, 0, 206, QStringLiteral("Cod numeric personal"), QStringLiteral("T28_"), 13);
    Text(b, 0, 212, 25, QStringLiteral("Cetatenia?"));
    const char *cet[] = {"Romana", "UE", "Non-UE"};
    // i + 1 follows the values 1 to 3 of CetateniePartener; its 0 leaves the three boxes unticked.
    for (int i = 0; i < 3; ++i)
        Bifa(b, 25 + i * 22, 212, QString::fromLatin1(cet[i]), [i](const report::EvalContext &c) { return CetateniePartener(c) == i + 1; }, 22);
    Text(b, 92, 212, 25, QStringLiteral("si anume (tara)"));
    report::Cell &taraP = b.Text(117, 212, 73, InaltimeRand, QString());
    taraP.compute = TaraPartener;
    taraP.Size(8);
    Text(b, 0, 218, 40, QStringLiteral("Act de identitate / doveditor *")).Bold();
    Casute(b, 60, 218, QStringLiteral("T24_"), 4);
    Text(b, 80, 218, 10, QStringLiteral("Seria"));
    Casute(b, 90, 218, QStringLiteral("T25_"), 2);
    Text(b, 100, 218, 6, QStringLiteral("Nr"));
    Casute(b, 106, 218, QStringLiteral("T26_"), 6);
    RandCasute(b, 0, 224, QStringLiteral("Eliberat de:"), QStringLiteral("T27_"), 18);
    RandCasute(b, 0, 230, QStringLiteral("La data de:"), QStringLiteral("T9_"), 6);
    // Three entries, although there are four literals: the two in the middle have no comma between
    // them and join into one line.
    const char *legenda[] = {
        "(*) Pentu cetatenii romani: BI (buletin de identitate), CI (carte de identitate), CIP (carte de identitate provizorie)",
        "Pentru cetatenii straini si apatrizi: PST (permis de sedere temporara), DI (document de identitate), PSTL (permis "
        "de sedere pe termen lung)",
        "Pentru cetatenii UE, SEE sau confed. Elvetiana: CIN (certificat inregistrare), CR (carte de rezidenta); P (pasaport)"};
    for (int i = 0; i < 3; ++i)
        Text(b, 0, 238 + i * 6, 190, QString::fromLatin1(legenda[i]), 6);
    return PaginaFixa(std::move(b));
}

// Builds section C (true) or D (false) over the same table of children. The two differ in the
// heading, the row filter, the row height and the extra lines for children at kindergarten.
report::DataBand sectiune(bool gradinita)
{
    report::DataBand d;
    d.table = Copii;
    // The group expression is a quoted constant and not a field, so its value does not change from
    // row to row and the heading is not repeated for each child.
    d.groupBy = QStringLiteral("'") + (gradinita ? u'C' : u'D') + QStringLiteral("'");
    report::Band h;
    h.height = 8;
    Text(h, 0, 1, 190, gradinita ? QStringLiteral("C. Va rugam sa aprobati acordarea stimulentului educational pentru copii:")
                                 : QStringLiteral("D. Alti copii ai familiei:"),
         9)
        .Bold();
    d.groupHeader = std::move(h);
    report::Band &r = d.row;
    r.height = gradinita ? 40 : 22;
    // Both sections go through the whole table and hide the rows of the other one. As the two
    // tests are opposites, a child appears in exactly one section. NumarInSectiune uses the same
    // field, so change the two together.
    r.visible = [gradinita](const report::EvalContext &c) {
        return Bifat(c, Copii, QStringLiteral("FrecventeazaGradinita")) == gradinita;
    };
    report::Cell &nr = r.Text(0, 1, 8, InaltimeRand, QString());
    nr.compute = [](const report::EvalContext &c) { return QString::number(NumarInSectiune(c)) + u'.'; };
    nr.Bold();
    Text(r, 8, 1, 32, QStringLiteral("Numele"));
    CasuteCamp(r, 40, 1, Copii, QStringLiteral("Nume"), 32);
    Text(r, 8, 7, 32, QStringLiteral("Prenumele"));
    CasuteCamp(r, 40, 7, Copii, QStringLiteral("Prenume"), 32);
    Text(r, 8, 13, 32, QStringLiteral("Cod numeric personal"));
    CasuteCamp(r, 40, 13, Copii, QStringLiteral("CNP"), 13);
    // Section D ends here with name, first name and personal code, which is why its row is 22 high
    // and not 40.
    if (!gradinita)
        return d;
    Text(r, 8, 19, 45, QStringLiteral("Act de identitate / doveditor *"));
    CasuteCamp(r, 53, 19, Copii, QStringLiteral("TipActIdentitate"), 3);
    Text(r, 70, 19, 10, QStringLiteral("Seria"));
    CasuteCamp(r, 80, 19, Copii, QStringLiteral("ActIdentitateSerie"), 2);
    Text(r, 92, 19, 6, QStringLiteral("Nr"));
    CasuteCamp(r, 98, 19, Copii, QStringLiteral("ActIdentitateNr"), 6);
    Text(r, 8, 25, 40, QStringLiteral("Relatia de rudenie cu"), 7);
    Text(r, 8, 29, 40, QStringLiteral("persoana indreptatita?"), 7);
    // Pairs of label and field. The fields are independent, so more than one relation can be
    // ticked for a child. For i = 4 the box stands at x = 48 + 47 = 95, y = 25 + 6 = 31, within
    // the row height of 40.
    const char *rel[][2] = {{"copil natural", "RelatieRudenie_Natural"},
                            {"copil adoptat", "RelatieRudenie_Adoptat"},
                            {"copil in plasament familial", "RelatieRudenie_Plasament"},
                            {"copil in tutela", "RelatieRudenie_Tutela"},
                            {"copil in curatela", "RelatieRudenie_Curatela"},
                            {"copil incredintat spre adoptie", "RelatieRudenie_SpreAdo"}};
    for (int i = 0; i < 6; ++i)
        Bifa(r, 48 + (i % 3) * 47, 25 + (i / 3) * 6, QString::fromLatin1(rel[i][0]), CampBifat(Copii, QString::fromLatin1(rel[i][1])), 47);
    return d;
}

report::Page pagina2()
{
    report::Page p;
    p.data.push_back(sectiune(true));
    p.data.push_back(sectiune(false));
    // a page with no children still prints, empty
    report::Band s;
    s.height = 1;
    p.summary = std::move(s);
    return p;
}

} // namespace

// Defined in MachetaSuplimentPrescolari_Venituri.cpp and declared here instead of in the header.
// The signature and namespace must agree with the definition, or the program does not link.
std::vector<report::Page> PaginiVenituri();

// The order of the vector is the order of the form: applicant, children, then the four income
// pages, six in total.
std::vector<report::Page> Raport2()
{
    std::vector<report::Page> p{pagina1(), pagina2()};
    // The returned vector lives until the loop ends, so its pages can be moved out instead of
    // copied.
    for (report::Page &v : PaginiVenituri())
        p.push_back(std::move(v));
    return p;
}

} // namespace machetasuplimentprescolari
