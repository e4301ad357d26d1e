/*
 * Composes the Romanian wording of a mayor's decision: the subtitle, the considerations and the
 * articles, each returned as one string with simple bold tags and CR LF breaks. The kind of
 * decision and the type of the case file together pick the sentences; the type also gives the
 * benefit phrase that runs through them. DateGeneraleDispozitii reads the values shared by a batch
 * from the global Cache, which must be loaded by then, and the result is passed into Text1 and
 * text2. Nothing here is stored or changed in the case file; a type that has no wording raises
 * EroareAplicatie.
 */
#include "decisions/TexteDispozitie.h"

#include "casemodel/UAsistentaInput_Semnaturi.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/RangLocalitate.h"
#include "datamodel/TCache.h"
#include "decisions/TexteDispozitie_Linii.h"

#include <QStringList>
#include <cstring>
#include <initializer_list>
#include <vector>

using namespace UStructuriDate;

namespace UHelper_DispozitiaPrimarului_N {

namespace {

// The ten blanks that indent a paragraph. Linii, LinieHCL and Text1 all take them from here, so
// the considerations and the articles stay aligned.
const QString Blancuri = QStringLiteral("          ");
const QString RL = QStringLiteral("\r\n");

// Two decimals, whatever the value. The community-work hours are also held as Currency and pass
// through here in places.
QString Bani(Currency c) { return GrupConversiiNumerice::CurrToStr(c, 2); }
QString Data(TDateTime d) { return GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(d); }
// Puts the type number in quotes for the error messages, 9 as "9".
QString Ghilimele(int tip) { return QLatin1Char('"') + QString::number(tip) + QLatin1Char('"'); }

// Each line after ten blanks, joined by line breaks; the last one without.
QString Linii(const QStringList &linii)
{
    QString t;
    for (int i = 0; i < linii.size(); ++i) {
        // The break goes before every line but the first, so the text ends without one and an
        // empty list gives an empty string.
        if (i > 0)
            t += RL;
        t += Blancuri + linii[i];
    }
    return t;
}

// "dreptul la" takes the benefit itself, not its genitive: "venitul minim garantat", "ajutorul de urgenta".
QString DupaDreptulLa(const QString &sintagma)
{
    // Each key ends in a blank, so only a whole first word matches and the blank is put back by
    // the replacement. The phrases come from StabilesteTemeiulLegal: a new one that starts with
    // another genitive needs its pair here.
    static const std::pair<const char *, const char *> forme[] = {
        {"venitului ", "venitul "}, {"ajutorului ", "ajutorul "}, {"alocatiei ", "alocatia "},
        {"suplimentului ", "suplimentul "}, {"indemnizatiei ", "indemnizatia "}};
    // For "ajutorului de urgenta" the 11 characters of "ajutorului " are cut and "ajutorul " is
    // put before "de urgenta". Only the first word changes, the rest of the phrase is kept.
    for (const auto &[genitiv, nominativ] : forme)
        if (sintagma.startsWith(QLatin1String(genitiv)))
            return QLatin1String(nominativ) + sintagma.mid(int(std::strlen(genitiv)));
    // A phrase that starts with none of the genitives, such as "supliment pentru energie", is used
    // as it is.
    return sintagma;
}

// For the web the address becomes a row of underscores of the same length, so the sentence around
// it still reads as having an address; an empty address stays empty.
QString Adresa(const TDosar &D, bool Web)
{
    return Web ? QString(D.AdresaTituar.size(), QLatin1Char('_')) : D.AdresaTituar;
}

// The columns of the considerations' table: which case-file types share one.
enum Coloana { cVMG, cUrgentaInmormantare, cASF, cIncalzire, cSupliment, cEnergie, cNiciuna };

// Type 8 has a phrase in StabilesteTemeiulLegal but no column here, so it ends in cNiciuna like
// the unknown types.
Coloana ColoanaTip(int tip)
{
    switch (tip) {
    case 1: return cVMG;
    case 2:
    case 3: return cUrgentaInmormantare;
    case 4:
    case 5: return cASF;
    case 6: return cIncalzire;
    case 7: return cSupliment;
    case 100: return cEnergie;
    default: return cNiciuna;
    }
}

// The considerations' lines by kind (rows) and column; line 13 only for emergency aid.
const std::vector<int> &LiniiPentru(TFelDispozitie fel, Coloana c)
{
    using V = std::vector<int>;
    // In every table the entries follow the order of Coloana, since the column is used directly as
    // the index. A modification for type 4 has column cASF, which is 2, and so takes {30, 31, 9,
    // 11}. cNiciuna lies past the last entry: the caller must turn it away first, as Text1 does.
    // The numbers are those LinieConsiderente takes, in printing order.
    static const V acordare[] = {{1, 2, 3, 4, 5, 6, 7, 8, 11}, {1, 2, 13, 14, 15, 7, 11}, {1, 2, 16, 17, 7, 10, 12},
                                 {1, 2, 18, 19, 20, 21, 7, 10, 12}, {1, 2, 22, 23, 7, 10, 12}, {40}};
    static const V suspendare[] = {{24, 25, 9, 11}, {14, 15, 7, 11}, {26, 27, 9, 11},
                                   {18, 19, 20, 21, 7, 10, 12}, {22, 23, 7, 10, 12}, {41}};
    static const V modificare[] = {{28, 29, 9, 11}, {28, 29, 7, 11}, {30, 31, 9, 11},
                                   {18, 19, 20, 21, 7, 10, 12}, {22, 23, 7, 10, 12}, {41}};
    static const V repunere[] = {{32, 33, 9, 11}, {32, 33, 9, 11}, {30, 31, 9, 11},
                                 {18, 19, 20, 21, 7, 10, 12}, {22, 23, 7, 10, 12}, {41}};
    static const V incetare[] = {{34, 35, 9, 11}, {34, 35, 9, 11}, {36, 37, 9, 11},
                                 {38, 39, 10, 12}, {22, 23, 7, 10, 12}, {41}};
    // A reinstatement with modification shares the lines of a plain one, and a refusal or a
    // rejection shares those of a cessation. The return after the switch covers a value outside
    // the listed kinds.
    switch (fel) {
    case fdAcordare: return acordare[c];
    case fdSuspendare: return suspendare[c];
    case fdModificare: return modificare[c];
    case fdRepunere:
    case fdRepunereSiModificare: return repunere[c];
    case fdIncetare:
    case fdNeacordare:
    case fdRespingere: return incetare[c];
    }
    return incetare[c];
}

// One message serves the grant and another all the other kinds. It never returns, so Text1 may go
// on with a valid column and the switch in text2 needs nothing after its default.
[[noreturn]] void FaraConsiderente(TFelDispozitie fel, int tip)
{
    if (fel == fdAcordare)
        throw EroareAplicatie(
            QStringLiteral("Trebuie sa mai invat sa compun textul superior al dispozitiei pentru tipul de dosar: ") +
            Ghilimele(tip));
    throw EroareAplicatie(QStringLiteral("Incerc sa creez o dispozitie de suspendare si nu stiu ce texte sa pun in "
                                         "partea de sus pentru tipul de dosar: ") +
                          Ghilimele(tip));
}

} // namespace

// Most phrases stand in the genitive, because the articles put them straight after words such as
// "Plata" or "Motivul modificarii"; after "dreptul la" they pass through DupaDreptulLa. Changing
// the ending of a phrase also touches text2, which checks whether it ends in "familiei".
TTemeiLegal StabilesteTemeiulLegal(int TipDosar_INT)
{
    switch (TipDosar_INT) {
    case 1: return {QStringLiteral("venitului minim garantat"), QStringLiteral("VMG")};
    case 2: return {QStringLiteral("ajutorului de urgenta"), QStringLiteral("urgenta")};
    case 3: return {QStringLiteral("ajutorului de inmormantare"), QStringLiteral("inmormantare")};
    case 4:
    case 5: return {QStringLiteral("alocatiei de sustinere a familiei"), QStringLiteral("ASF")};
    case 6:
        return {QStringLiteral("ajutorului pentru incalzirea locuintei cu lemne, carbuni sau combustibili petrolieri"),
                QStringLiteral("incalzire")};
    case 7: return {QStringLiteral("suplimentului educational"), QStringLiteral("sup_edu")};
    case 8: return {QStringLiteral("indemnizatiei persoanelor cu handicap"), QStringLiteral("ind_hand")};
    case 100: return {QStringLiteral("supliment pentru energie"), QStringLiteral("supl_energie")};
    default: throw EroareAplicatie(QStringLiteral("Nu cunosc tipul de dosar ") + Ghilimele(TipDosar_INT));
    }
}

// The plain overload runs first, so an unknown type still raises here. For type 6 only Sintagma is
// replaced and the short name stays "incalzire". Code 2 gives "ajutorului pentru incalzirea
// locuintei cu gaze naturale"; 3, or the -1 of a holder who is not cached, falls to the default
// and keeps the general phrase.
TTemeiLegal StabilesteTemeiulLegal(int TipDosar_INT, int RegimTermic)
{
    TTemeiLegal t = StabilesteTemeiulLegal(TipDosar_INT);
    if (TipDosar_INT != 6)
        return t;
    const QString ajutorul = QStringLiteral("ajutorului pentru incalzirea locuintei cu ");
    switch (RegimTermic) {
    case 1: t.Sintagma = ajutorul + QStringLiteral("energie termica in sistem centralizat"); break;
    case 2: t.Sintagma = ajutorul + QStringLiteral("gaze naturale"); break;
    case 8: t.Sintagma = ajutorul + QStringLiteral("energie electrica"); break;
    default: break;
    }
    return t;
}

int RegimTermicTitular(int id_persoana)
{
    // A missing cache is not an error here: the -1 leads to the general heating phrase, so a
    // decision can still be composed.
    if (!Cache || !Cache->InfoPersoane)
        return -1;
    TListaPERSOANE_F::PtrRand f;
    return Cache->InfoPersoane->ListaPERSOANE_F->GetPERSOANE_F(id_persoana, f) ? f->F_REG_TERMIC : -1;
}

QString SintagmaDosar(const TDosar &D)
{
    // Only the heating aid depends on the holder, so the other types skip the search in section F.
    if (D.TipDosar_INT != 6)
        return StabilesteTemeiulLegal(D.TipDosar_INT).Sintagma;
    return StabilesteTemeiulLegal(D.TipDosar_INT, RegimTermicTitular(D.id_persoana)).Sintagma;
}

TFormaAdresare FormaAdresare(const QString &CNP)
{
    // An empty CNP gives a null character instead of reading past the end, and so takes the
    // masculine form, as does any first character outside the four tested.
    const QChar c = CNP.isEmpty() ? QChar() : CNP.at(0);
    if (c == u'2' || c == u'4' || c == u'6' || c == u'8')
        return {QStringLiteral("doamnei"), QStringLiteral("a")};
    return {QStringLiteral("domnului"), QString()};
}

QString LinieHCL(int HCL_URGENTA_NR, TDateTime HCL_URGENTA_DATA)
{
    // Both the number and the date must be set: a number of 0 or less, or a date not after the
    // default one, leaves the line out.
    if (HCL_URGENTA_NR <= 0 || HCL_URGENTA_DATA <= TDateTime())
        return QString();
    // Unlike the other considerations, this line brings its own ten blanks and its closing break.
    // Text1 relies on both when it inserts the line, so they must change together.
    return Blancuri + QStringLiteral("- prevederile Hotararii Consiliului Local Nr. ") + QString::number(HCL_URGENTA_NR) +
           QStringLiteral(" din ") + Data(HCL_URGENTA_DATA) +
           QStringLiteral(", cu privire la stabilirea criteriilor de acordare a ajutorului de urgenta, altele decat ele "
                          "prevazute de art. 28, alin.(2) din Legea Nr. 416 / 2001, privind venitul minim garantat, cu "
                          "modificarile si completarile ulterioare.") +
           RL;
}

TDateGeneraleDispozitii DateGeneraleDispozitii(TDateTime DataDocumente)
{
    TDateGeneraleDispozitii g;
    {
        // The block bounds the life of the two PauzaValidare guards: they cover the reading of the
        // configuration and the counties, and are gone before the signatures are read.
        TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
        TListaJUDETE &judete = Cache->NomenclaturaAdrese->ListaJUDETE;
        PauzaValidare<TCONFIGURARE> p1(cfg);
        PauzaValidare<TListaJUDETE> p2(judete);
        TListaJUDETE::PtrRand j;
        // An unknown county does not stop the run; the request to configure it is printed in the
        // decision in place of the name.
        g.Judet = judete.GetJUDETE(cfg.ID_JUDET, j) ? j->DENUMIRE : QStringLiteral("VA RUGAM CONFIGURATI JUDETUL!!!");
        g.RangGenitiv = GenitivRang(cfg.RANG);
        g.DenumireUnitate = cfg.DENUMIRE_UNITATE;
        g.Tribunal = cfg.TRIBUNALUL_ARONDAT;
        g.LinieHCL = LinieHCL(cfg.HCL_URGENTA_NR, cfg.HCL_URGENTA_DATA);
    }
    // The call fills six values, but only the first signatory's name is kept, as Primar; the other
    // five are needed just to make the call.
    QString f1, f2, n2, f3, n3;
    UAsistentaInput::CitesteSemnaturiRaport(QStringLiteral("Dispozitia primarului"), f1, g.Primar, f2, n2, f3, n3);
    // Documents dated anywhere in March give 1 April, the date the articles print after "Incepand
    // cu data de".
    g.DataStart = PrimaZiDinLunaUrmatoare(DataDocumente);
    return g;
}

QString LinieConsiderente(int nr, const TDosar &D, const TDateGeneraleDispozitii &G)
{
    const bool supliment = D.TipDosar_INT == 7;
    switch (nr) {
    case 1: {
        const TDateTime data = supliment ? D.DataDosar : D.cerere_data;
        // A date left at its default prints as nothing, so the sentence keeps its place for the
        // date without showing a false one.
        const QString textData = data == TDateTime() ? QString() : GrupConversiiData::DateToTextRo(data);
        return (supliment ? QStringLiteral("- Cererea si declaratia") : QStringLiteral("- cererea si declaratia")) +
               QStringLiteral(" pe propria raspundere depusa de titularul familiei, inregistrata in registrul special "
                              "sub nr. ") +
               D.cerere_nr + QStringLiteral(", din ") + textData + QStringLiteral(";");
    }
    case 2:
        return (supliment ? QStringLiteral("- Ancheta") : QStringLiteral("- ancheta")) +
               QStringLiteral(" efectuata la domiciliul familiei ") + FormaAdresare(D.CNP).Forma +
               QStringLiteral(" <b>") + D.NumeSiPrenume + QStringLiteral("</b>;");
    case 13: return G.LinieHCL;
    default: return QString::fromLatin1(LinieConsiderenteFixa(nr));
    }
}

QString Subtitlu(TFelDispozitie Fel, const TDosar &D, bool Web)
{
    // Indexed by Fel, so the order must follow the values of TFelDispozitie, and a new kind needs
    // its words at the matching place. Each entry ends in a blank because the benefit phrase is
    // joined straight to it.
    static const char *const cuvinte[NrFeluriDispozitie] = {
        "acordarea ",
        "suspendarea platii ",
        "modificarea cuantumului ",
        "repunerea in plata a cuantumului pentru ",
        "repunerea in plata si recalculare a cuantumului pentru ",
        "incetarea platii pentru ",
        "neacordarea pentru ",
        "respingerea pentru ",
    };
    const TFormaAdresare f = FormaAdresare(D.CNP);
    QString t = QStringLiteral("privind <b>") + QLatin1String(cuvinte[Fel]) +
                SintagmaDosar(D) + QStringLiteral("</b> ") +
                QStringLiteral(" pentru familia ") + f.Forma + QLatin1Char(' ') + D.NumeSiPrenume;
    // The printed form adds two more lines, with the address and the CNP; the web form stops after
    // the name. The suffix makes "domiciliat" into "domiciliata" for a woman.
    if (!Web)
        t += RL + QStringLiteral("domiciliat") + f.Sufix + QStringLiteral(" in ") + D.AdresaTituar + RL +
             QStringLiteral("CNP ") + D.CNP;
    return t;
}

QString Text1(TFelDispozitie Fel, const TDosar &D, const TDateGeneraleDispozitii &G)
{
    // Called only for its error: an unknown type such as 9 stops here with "Nu cunosc tipul de
    // dosar", while type 8 passes and is stopped by the column check below.
    StabilesteTemeiulLegal(D.TipDosar_INT);
    const Coloana c = ColoanaTip(D.TipDosar_INT);
    if (c == cNiciuna)
        FaraConsiderente(Fel, D.TipDosar_INT);
    // The heading already ends in a break, which is why the loop starts with prima set and adds
    // none before its first line.
    QString t = Blancuri + G.Primar + QStringLiteral(", primarul ") + G.RangGenitiv + QLatin1Char(' ') +
                G.DenumireUnitate + QStringLiteral(", judetul ") + G.Judet + RL + Blancuri +
                QStringLiteral("Avand in vedere:") + RL;
    bool prima = true;
    for (int nr : LiniiPentru(Fel, c)) {
        if (nr == 13) {
            // carries its own break, so the next line follows it directly
            if (D.TipDosar_INT == 2)
                t += RL + G.LinieHCL;
            else
                t += RL;
            // Keeps the next line from adding a second break, which would leave an empty row.
            prima = true;
            continue;
        }
        if (!prima)
            t += RL;
        t += Blancuri + LinieConsiderente(nr, D, G);
        prima = false;
    }
    return t;
}

QString MotivModificare(const TDosar &D)
{
    // hours are whole in practice; a fraction keeps its decimals
    const auto ore = [](Currency c) {
        // A zero remainder against the scale means a whole number, printed without decimals: 20 as
        // "20", while 24.5 goes through Bani.
        return c.Raw() % Currency::Scale == 0 ? QString::number(c.WholeLei()) : Bani(c);
    };
    // The two changes are tested separately, so the reason may name the amount, the hours, or both
    // joined by a comma; with neither the join gives an empty string.
    QStringList r;
    if (D.CuantumAjutor_CalculatCurent != D.CuantumAjutor_Anterior)
        r << QStringLiteral("modificarea cuantumului de la ") + Bani(D.CuantumAjutor_Anterior) + QStringLiteral(" lei la ") +
                 Bani(D.CuantumAjutor_CalculatCurent) + QStringLiteral(" lei");
    if (D.NrOre_CalculatCurent != D.NrOre_Anterior)
        r << QStringLiteral("modificarea numarului de ore de munca in folosul comunitatii de la ") +
                 ore(D.NrOre_Anterior) + QStringLiteral(" la ") + ore(D.NrOre_CalculatCurent);
    return r.join(QStringLiteral(", "));
}

bool MotivDinDosar(TFelDispozitie Fel)
{
    // All kinds are listed and there is no default, so compilers that check switches over enums
    // can point out a kind added later. A value not listed counts as having its reason in the case
    // file.
    switch (Fel) {
    case fdAcordare:
    case fdRepunere:
    case fdModificare:
    case fdRepunereSiModificare: return false;
    case fdSuspendare:
    case fdIncetare:
    case fdNeacordare:
    case fdRespingere: break;
    }
    return true;
}

QString MotivNepastrat()
{
    return QStringLiteral("motivul nu a fost pastrat la emiterea dispozitiei");
}

QString MotivDispozitie(TFelDispozitie Fel, const TDosar &D)
{
    // An empty result is possible for the last four kinds too, when the case file holds no reason;
    // text2 then closes the sentence without one.
    switch (Fel) {
    case fdAcordare:
    case fdRepunere: return QString();
    case fdModificare:
    case fdRepunereSiModificare:
        // a reprinted modification may come without the reason its classification gives: the change itself
        return D.MotivSuspendare_Incetare.isEmpty() ? MotivModificare(D) : D.MotivSuspendare_Incetare;
    case fdSuspendare:
    case fdIncetare:
    case fdNeacordare:
    case fdRespingere: break;
    }
    return D.MotivSuspendare_Incetare;
}

// Works in two halves. A grant is worded by the type of the case file and returns, or raises,
// inside its own switch; all the other kinds share one set of closing articles and differ by kind
// only. Web masks the address here, while the name stays.
QString text2(TFelDispozitie Fel, const TDosar &D, const TDateGeneraleDispozitii &G, bool Web)
{
    const QString sintagma = SintagmaDosar(D);
    // Starts with its comma because it always follows the start date.
    const QString dreptulLa = QStringLiteral(", se stabileste dreptul la ") + DupaDreptulLa(sintagma);
    const TFormaAdresare f = FormaAdresare(D.CNP);
    const QString start = Data(G.DataStart);
    const QString adresa = Adresa(D, Web);
    const QString nume = D.NumeSiPrenume;
    const QString curent = Bani(D.CuantumAjutor_CalculatCurent);
    const QString anterior = Bani(D.CuantumAjutor_Anterior);
    // the family-allowance phrase already ends in "familiei": the word is not said twice
    const QString aFamiliei = sintagma.endsWith(QLatin1String("familiei")) ? QStringLiteral(" ") : QStringLiteral(" familiei ");
    // Carries the leading blank of aFamiliei, so the callers join it straight to the phrase. For
    // the family allowance this gives "familiei doamnei", for the others "familiei" is added
    // before the form of address.
    const QString familia = aFamiliei + f.Forma + QStringLiteral(" <b>") + nume +
                            QStringLiteral("</b>, cu domiciliul in ") + adresa;

    if (Fel == fdAcordare) {
        // Shared by types 1, 2 and 6. The remaining types word their first article themselves.
        const QString art1 = QStringLiteral("<b>Art. 1.</b> Incepand cu data de ") + start +
                             dreptulLa + aFamiliei +
                             f.Forma + QStringLiteral(" <b>") + nume + QStringLiteral("</b> formata din ") +
                             QString::number(D.NrPersoane) + QStringLiteral(" persoane, cu domiciliul in ") + adresa +
                             QStringLiteral(", in cuantum de ") + curent + QStringLiteral(" lei / luna.");
        // the articles of each decision numbered in order, whichever of them it holds
        const auto primarul = [](int nr) {
            // The number is a parameter because the article moves with the type: 6 for types 1 and
            // 2, 5 for the family allowance, 4 for the heating aid.
            return QStringLiteral("<b>Art. %1.</b> Primarul, prin aparatul de specialitate al acestuia, va duce la "
                                  "indeplinire prevederile prezentei dispozitii.")
                .arg(nr);
        };
        // Despite its name it also serves the heating aid, type 6. The number 2 is fixed, so it
        // must stay second in both lists.
        const QString art2Asf = QStringLiteral(
            "<b>Art. 2.</b> Titularul prezentei dispozitii are obligatia de a aduce la cunostinta primarului orice "
            "modificare intervenita in componenta familiei si a veniturilor realizate, sau cu privire la domiciliu in "
            "termen de 10 zile de la data modificarii, conform art. 13, alin (2) din H.G. nr. 38 / 2011.");
        const auto laTribunal = [&G](int nr) {
            // The number is filled in before the court's name is joined, so a percent sign in the
            // configured name is not taken for a placeholder.
            return QStringLiteral("<b>Art. %1.</b> Prezenta dispozitie poate fi contestata in termen de 30 de zile de la "
                                  "comunicare, conform legii nr. 554 / 2004 privind contenciosul administrativ, cu "
                                  "modificarile si completarile ulterioare la tribunalul ")
                       .arg(nr) +
                   G.Tribunal + QStringLiteral(".");
        };
        const QString secretarul =
            QStringLiteral("Secretarul ") + G.RangGenitiv + QStringLiteral(" va comunica prezenta dispozitie celor interesati.");
        // Holds no article number of its own; the lists put "Art. 5." before it for types 1 and 2
        // and "Art. 3." for type 3.
        const QString contestare = QStringLiteral(
            "Prezenta dispozitie poate fi contestata in termen de 30 de zile de la comunicare, conform legii nr. 554 / "
            "2004 privind contenciosul administrativ, cu modificarile si completarile ulterioare.");

        switch (D.TipDosar_INT) {
        case 1:
        case 2:
            return Linii({art1,
                          QStringLiteral("<b>Art. 2.</b> Se stabileste obligatia de a efectua ") +
                              Bani(D.NrOre_CalculatCurent) + QStringLiteral(" ore de munca in folosul comunitatii."),
                          QStringLiteral("<b>Art. 3.</b> Titularul prezentei dispozitii are obligatia de a aduce la "
                                         "cunostinta primarului orice modificare intervenita in componenta familiei si "
                                         "a veniturilor realizate sau cu privire la domiciliu, in termen de 10 zile de "
                                         "la data modificarii, conform art. 13, alin (2) din Hotararea de Guvern a "
                                         "Romaniei nr. 38 / 2011."),
                          QStringLiteral("<b>Art. 4.</b> Plata ") + sintagma +
                              QStringLiteral(" se asigura de catre Agentia Judeteana pentru plati si Inspectie Sociala ") +
                              G.Judet + QStringLiteral("."),
                          QStringLiteral("<b>Art. 5.</b> ") + contestare, primarul(6), secretarul});
        case 3:
            // A single sum, so it has no start date and no monthly amount, and neither the mayor's
            // article nor the secretary's closing line follows.
            return Linii({QStringLiteral("<b>Art. 1.</b> Se acorda un ajutor financiar in cuantum de ") + curent +
                              QLatin1Char(' ') + f.Forma + QStringLiteral(" <b>") + nume +
                              QStringLiteral("</b> in vederea acoperirii unor cheltuieli cauzate de decesul unei "
                                             "persoane din familie;"),
                          QStringLiteral("<b>Art. 2.</b> Prevederile prezentei dispozitii vor fi duse la indeplinire de "
                                         "catre serviciul financiar contabil din cadrul Primariei ") +
                              G.RangGenitiv + QLatin1Char(' ') + G.DenumireUnitate +
                              QStringLiteral(" si de catre persoanele imputernicite cu atributii in domeniul asistentei "
                                             "sociale si autoritatii tutelare;"),
                          QStringLiteral("<b>Art. 3.</b> ") + contestare});
        case 4:
        case 5:
            // Its first article differs from art1 by the number of children, with the noun chosen
            // by the count: 1 gives "1 copil", 2 gives "2 copii".
            return Linii({QStringLiteral("<b>Art. 1.</b> Incepand cu data de ") + start +
                              dreptulLa + QLatin1Char(' ') + f.Forma +
                              QStringLiteral(" <b>") + nume + QStringLiteral("</b> formata din ") +
                              QString::number(D.NrPersoane) + QStringLiteral(" persoane, dintre care ") +
                              QString::number(D.NrPersoaneDintreCareCopii) +
                              (D.NrPersoaneDintreCareCopii < 2 ? QStringLiteral(" copil") : QStringLiteral(" copii")) +
                              QStringLiteral(", cu domiciliul in ") + adresa + QStringLiteral(", in cuantum de ") +
                              curent + QStringLiteral(" lei / luna."),
                          art2Asf,
                          QStringLiteral("<b>Art. 3.</b> Plata alocatiei pentru sustinerea familiei se asigura de catre "
                                         "Agentia Judeteana pentru Plati si Inspectie Sociala ") +
                              G.Judet + QStringLiteral("."),
                          laTribunal(4), primarul(5), secretarul});
        case 6: return Linii({art1, art2Asf, laTribunal(3), primarul(4), secretarul});
        case 7:
            // This benefit is given as vouchers, so all five articles are its own; even the
            // secretary's sentence is numbered here, as Art. 5.
            return Linii({QStringLiteral("<b>Art. 1.</b> Incepand cu data de ") + start +
                              QStringLiteral(" se acorda dreptul la suplimentul educational sub forma de tichet social "
                                             "pentru gradinita familiei ") +
                              f.Forma + QStringLiteral("<b>") + nume + QStringLiteral("</b> in cuantum de ") + curent +
                              QStringLiteral(" lei lunar."),
                          QStringLiteral("<b>Art. 2.</b> Tichetele sociale pentru gradinita vor fi distribuite lunar de "
                                         "catre Primaria ") +
                              G.RangGenitiv + QLatin1Char(' ') + G.DenumireUnitate + QStringLiteral(", Jud. ") + G.Judet +
                              QStringLiteral("."),
                          QStringLiteral("<b>Art. 3.</b> Titularul tichetului social pentru gradinita are obligatia sa "
                                         "anunte orice modificare in componenta familiei sau in veniturile generate de "
                                         "aceasta in termen de 15 zile de la producerea modificarii."),
                          QStringLiteral("<b>Art. 4.</b> Prezenta dispozitie poate fi atacata in termen de 30 de zile de "
                                         "la comunicare la tribunalul ") +
                              G.Tribunal +
                              QStringLiteral(", potrivit Legii contenciosului administrativ Nr. 554 / 02.12.2004, cu "
                                             "modificarile si completarile ulterioare, numai dupa parcurgerea "
                                             "procedurii prealabile."),
                          QStringLiteral("<b>Art. 5.</b> Secretarul ") + G.RangGenitiv +
                              QStringLiteral(" va inainta prezenta dispozitie autoritatilor si persoanelor interesate.")});
        case 100:
            // the placeholder stands twice, as the decision always printed it
            return Text1(Fel, D, G) + Blancuri + QString::fromLatin1(LinieConsiderenteFixa(40));
        // Reached by a type without articles of its own, such as 8. Since the call never returns,
        // a grant cannot run on into the texts of the other kinds.
        default: FaraConsiderente(Fel, D.TipDosar_INT);
        }
    }

    // contested before the mayor of the town hall's own rank, as its header names him
    const QString laPrimar = QStringLiteral("Prezenta dispozitie poate fi contestata in termen de 30 de zile de la "
                                            "comunicare, la primarul ") +
                             G.RangGenitiv + QLatin1Char(' ') + G.DenumireUnitate + QStringLiteral(", judetul ") +
                             G.Judet + QStringLiteral(".");
    // Articles 3 and 4 have fixed numbers because Art. 2 holds the reason. The plain reinstatement
    // prints no reason, so it builds both again as 2 and 3 from laPrimar.
    const QString contestare = QStringLiteral("<b>Art. 3.</b> ") + laPrimar;
    const QString executor = QStringLiteral("<b>Art. 4.</b> Primarul, prin aparatul de specialitate al acestuia, va "
                                            "duce la indeplinire prevederile prezentei dispozitii.");
    const QString inchidere =
        QStringLiteral("Secretarul ") + G.RangGenitiv + QStringLiteral(" va comunica prezenta dispozitie celor interesati.");
    // Used by the kinds that take effect from a date; the refusal and the rejection open without
    // one.
    const QString incepand = QStringLiteral("<b>Art. 1.</b> Incepand cu data de ") + start;
    // a reason never prints as an empty "- ;"
    const auto cuMotiv = [](const QString &m) {
        // A reason "x" prints as " - x;", an empty one leaves only ";" after the benefit.
        return m.isEmpty() ? QStringLiteral(";") : QStringLiteral(" - ") + m + QStringLiteral(";");
    };
    const QString motiv = cuMotiv(MotivDispozitie(Fel, D));
    // Common to the modification and the reinstatement with modification.
    const QString motivModificare = QStringLiteral("<b>Art. 2.</b> Motivul modificarii ") + sintagma + motiv;

    // The amounts differ by kind: a suspension names none, a modification goes from the previous
    // to the current one, a plain reinstatement gives the current one, and a cessation, refusal or
    // rejection gives the previous one.
    switch (Fel) {
    case fdSuspendare:
        return Linii({incepand + QStringLiteral(", se suspenda dreptul la ") + DupaDreptulLa(sintagma) + familia +
                          QStringLiteral("."),
                      QStringLiteral("<b>Art. 2.</b> Motivul suspendarii ") + sintagma + motiv, contestare, executor,
                      inchidere});
    case fdModificare:
        return Linii({incepand + QStringLiteral(", se modifica cuantumul ") + sintagma + familia +
                          QStringLiteral(", de la suma de ") + anterior + QStringLiteral(" la ") + curent +
                          QStringLiteral("."),
                      motivModificare, contestare, executor, inchidere});
    case fdRepunere:
        return Linii({incepand + QStringLiteral(", se aproba repunerea in plata ") + sintagma + familia +
                          QStringLiteral(", in cuantum de ") + curent + QStringLiteral("."),
                      QStringLiteral("<b>Art. 2.</b> ") + laPrimar,
                      QStringLiteral("<b>Art. 3.</b> Primarul, prin aparatul de specialitate al acestuia, va duce la "
                                     "indeplinire prevederile prezentei dispozitii."),
                      inchidere});
    case fdRepunereSiModificare:
        return Linii({incepand + QStringLiteral(", se aproba repunerea in plata ") + sintagma + familia +
                          QStringLiteral(", in cuantum de ") + anterior + QStringLiteral(" la ") + curent +
                          QStringLiteral("."),
                      motivModificare, contestare, executor, inchidere});
    case fdIncetare:
        return Linii({incepand + QStringLiteral(", se dispune incetarea de la plata ") + sintagma + familia +
                          QStringLiteral(", in cuantum de ") + anterior + QStringLiteral(" lei."),
                      QStringLiteral("<b>Art. 2.</b> Motivul incetarii ") + sintagma + motiv, contestare, executor,
                      inchidere});
    case fdNeacordare:
        return Linii({QStringLiteral("<b>Art. 1.</b> Se dispune neacordarea ") + sintagma + familia +
                          QStringLiteral(", in cuantum de ") + anterior + QStringLiteral(" lei."),
                      QStringLiteral("<b>Art. 2.</b> Motivul neacordarii ") + sintagma + motiv, contestare, executor,
                      inchidere});
    case fdRespingere:
    // Joined to the rejection so that every path returns a text; a value outside the known kinds
    // would read as a rejection.
    default:
        return Linii({QStringLiteral("<b>Art. 1.</b> Se dispune respingerea ") + sintagma + familia +
                          QStringLiteral(", in cuantum de ") + anterior + QStringLiteral(" lei."),
                      QStringLiteral("<b>Art. 2.</b> Motivul respingerii ") + sintagma + motiv, contestare, executor,
                      inchidere});
    }
}

} // namespace UHelper_DispozitiaPrimarului_N
