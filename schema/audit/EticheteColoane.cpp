/*
 * Builds update triggers that audit the PERSOANE family of tables column by column. Hand-written
 * label arrays and generated entries for the numbered columns are flattened by construieste() into
 * one list of table, column, label and a flag for showing values. EticheteColoane() keeps that
 * list for the life of the program. TextTriggerPeColoane() picks the entries of one table, makes
 * one test from each and hands the definition to TextTrigger. List order becomes test order within
 * a trigger, so the sequence of calls and loops in construieste() matters.
 */
#include "EticheteColoane.h"

#include "TriggereAudit.h"

#include <utility>
#include <vector>

namespace schema::audit {

namespace {

// One audited column of a table whose columns are listed by hand. The table name is not in the
// row; construieste() supplies it when it copies an array, so each array must hold the columns of
// one table only.
struct RandEticheta
{
    // Must be a real column of the table. Firebird compiles a trigger as a whole, so one unknown
    // name makes the statement fail and leaves the other columns without their audit too.
    const char *coloana;
    // Goes to Lit as it stands and not through DinSablon, so braces would have no special meaning
    // here. Read as Latin-1, so keep to ASCII.
    const char *eticheta;
    // True puts the old and new value into the audit text, false records only that the column
    // changed. The NUMAR_CONT and BANCA rows are false and their labels say the value is not
    // shown; switching them to true would write the account number and bank into the audit text.
    bool cuValori;
};

// PERSOANE, in test order; true: the label shows old and new values.
const RandEticheta kPersoane[] = {
    {"NUME", "numele", true},
    {"PRENUME", "prenumele", true},
    {"CNP", "cnp", true},
    {"ID_COD_POSTAL", "codul postal", false},
    {"NR", "numarul din adresa", true},
    {"BL", "blocul din adresa", true},
    {"ET", "etajul din adresa", true},
    {"AP", "apartamentul din adresa", true},
    {"TIP_BULETIN", "tipul actului de identitate", true},
    {"SERIE_BULETIN", "seria actului de identitate", true},
    {"BULETIN_ELIBERAT_DE", "emitentul actului de identitate", true},
    {"NR_BULETIN", "numarul actului de identitate", true},
    {"SERIE_PASAPORT", "seria pasaportului", true},
    {"NR_PASAPORT", "numarul pasaportului", true},
    {"OFICIUL_POSTAL", "oficul postal", true},
    {"TELEFON", "numarul de telefon al titularului", true},
    {"ADRESA_AFARA", "adresa din strainatate a titularului de dosar", true},
    {"STARE_CIVILA", "starea civila", false},
    {"STARE_CIVILA_ALTA", "starea civila (alte situatii)", false},
    {"SITUATIA_SCOLARA", "situatia scolara", false},
    {"SITUATIA_SCOLARA_ACT_DOVEDITOR", "actul doveditor al situatiei scolare", true},
    {"BENEFICIAZA_DE_ALTA_ASISTENTA", "daca beneficiaza de alta asistenta", false},
    {"BENEFICIAZA_DE_ALTA_AS_TARA", "tara din care beneficiaza de alt tip de asistenta", true},
    {"SITUATIA__PROFESIONALA", "situatia profesionala", false},
    {"SITUATIA_PROFESIONALA_ALTELE", "situatia profesionala speciala", true},
    {"LUCREAZA_IN_AFARA_TARII", "daca lucreaza in afara tarii", false},
    {"LUCREAZA_IN_AFARA_TARII_TARA", "tara in care lucreaza", true},
    {"IN_CALITATE_DE_REPREZENTANT_AL", "campul: IN_CALITATE_DE_REPREZENTANT_AL", false},
    {"MOD_PLATA", "modalitatea de plata", false},
    {"TITULAR_CONT", "titularul contului pentru plati", true},
    {"NUMAR_CONT", "numarul contului pentru plata (neafisat din motive de securitate a datelor)", false},
    {"BANCA", "banca in case se face plata (neafisat din motive de securitate)", false},
    {"TARA_UE", "tipul tarii in care lucreaza titularul de dosar", false},
    {"ALTA_TARA", "tara in care lucreaza", true},
    {"ALTA_LOCALITATE", "localitatea in care lucreaza", true},
    {"H0", "situatia familiala - componenta", false},
    {"OBSERVATII", "observatii (ca nota interna)", false},
    {"BULETIN_ELIBERAT_LA_DATA", "data eliberarii buletinului", true},
    {"ID_STRADA", "strada din adresa titularului de dosar", false},
    {"ID_LOCALITATE", "localitatea din adresa titularului de dosar", false},
    {"A_STARE_CIVILA", "starea civila", false},
    {"GRAD_DIZABILITATE", "gradul de dizabilitate", false},
    {"MOBIL", "numarul de telefon mobil", true},
    {"FAX", "faxul", true},
    {"MAIL", "adresa de mail", true},
    {"A_CETATENIE_ROMANA", "tipul cetateniei", false},
    {"A_CETATENIE_UE", "daca are sau nu cetatenie intr-o tara UE", false},
    {"A_CETATENIE_TARA", "tara in care mai are cetatenie", true},
    {"B_AJUTOR_SOCIAL", "-", false},
    {"B_ASF", "-", false},
    {"B_AJUTOR_INCALZIRE", "-", false},
};

// All five columns also occur in kPersoane, some under other labels: B_ASF is "-" there and has a
// real text here. A column name alone therefore does not identify an entry; it takes the table as
// well.
const RandEticheta kPersoaneB[] = {
    {"BENEFICIAZA_DE_ALTA_ASISTENTA", "daca beneficiaza de alta forma de ajutor social", false},
    {"BENEFICIAZA_DE_ALTA_AS_TARA", "tara din care beneficiaza de alta forma de ajutor social", true},
    {"B_AJUTOR_SOCIAL", "situatia primirii de ajutoare sociale", false},
    {"B_AJUTOR_INCALZIRE", "situatia primirii de ajutoare de incalzire", false},
    {"B_ASF", "situatia primirii de alocatii de sustinere familiala", false},
};

// The two detail columns, the free text and the country, show their values; the two columns they
// belong to only record the change.
const RandEticheta kPersoaneC[] = {
    {"SITUATIA_PROFESIONALA", "situatia profesionala a solicitantului", false},
    {"SITUATIA_PROFESIONALA_ALTELE", "situatia profesionala a solicitantului - altele", true},
    {"LUCREAZA_IN_AFARA_TARII", "daca solicitantul lucreaza in afara tarii", false},
    {"LUCREAZA_IN_AFARA_TARII_TARA", "tara in care lucreaza solicitantul", true},
};

// Only the two totals kept in PERSOANE_H itself. The columns of sections 1 to 17 belong to
// separate tables, PERSOANE_H1 to PERSOANE_H17, and their entries are generated from
// cuvinteVenituri().
const RandEticheta kPersoaneH[] = {
    {"H0_VENIT_LUNAR_TOTAL", "venitul lunar total al familiei", false},
    {"H0_VENIT_LUNAR_PERS", "venitul lunar per persoana", false},
};

// PERSOANE_G goods (G62 is not audited), then G2_1..G2_75.
const RandEticheta kPersoaneG[] = {
    {"G1", "daca are cladiri sau alte spatii locative in afara locuintei de domiciliu", false},
    {"G21", "G21", false},
    {"G22", "G22", false},
    {"G31", "daca are autoturisme/motociclete mai noi de 10 ani", false},
    {"G32", "daca are sau nu mai multe autoturisme/motociclete mai noi de 10 ani", false},
    {"G33", "daca are sau nu alter tipuri de autovehicule", false},
    {"G34", "G34", false},
    {"G35", "daca are sau nu barci cu motor, scutere de apa, iahturi", false},
    {"G36", "G36", false},
    {"G37", "G37", false},
    {"G38", "G38", false},
    {"G39", "G39", false},
    {"G41", "daca are sau nu utilaje agricole", false},
    {"G42", "G42", false},
    {"G51", "daca are sau nu utilaje de relucrare agricola", false},
    {"G52", "G52", false},
    {"G61", "daca are sau nu utilaje de prelucrat lemnul", false},
    {"G71", "daca are sau nu terenuri intravilane de peste 1.000 M2 in zona urbana sau peste 2.000M2 in zona rurala", false},
    {"G72", "G72", false},
    {"G81", "G81", false},
    {"G82", "G82", false},
    {"G83", "G83", false},
    {"G84", "G84", false},
    {"G85", "G85", false},
    {"G86", "G86", false},
    {"G87", "G87", false},
    {"G88", "G88", false},
    {"G9", "G9", false},
};

// The label of column G2_k stands at index k-1: index 0 is G2_1, and index 51, "numarul de
// cabaline", is G2_52. Position is the only link between label and column, so a line inserted in
// the middle shifts the labels of all later columns. With the size fixed at 75, a surplus line
// does not compile, but a missing one does and leaves a null pointer at the end, which would give
// an empty label.
const char *const kG2[75] = {
    "cantitatea de grau comun",
    "cantitatea de grau dur",
    "cantitatea de secara",
    "cantitatea de orz",
    "cantitatea de orzoaica",
    "cantitatea de ovaz",
    "cantitatea de amestecuri de cereale de vara",
    "cantitatea de porumb boabe",
    "cantitatea de orez",
    "cantitatea de \"alte cereale\"",
    "cantitatea de mazare, fasole de camp, si lupin dulce",
    "cantitatea de linte, naut, marariche",
    "cantitatea de \"alte culturi proteice\"",
    "cantitatea de cartofi",
    "cantitatea de sfecla de zahar fara seminte",
    "cantitatea de rapita",
    "cantitatea de floarea soarelui",
    "cantitatea de soia",
    "cantitatea de in pentru ulei",
    "cantitatea de \"altele (ricin, mac, mustar, etc.)\"",
    "cantitatea de hamei (fara seminte)",
    "cantitatea de tutun",
    "cantitatea de plante medicinale, condimente, aromatice",
    "cantitatea de in pentru fibra",
    "cantitatea de canepa",
    "cantitatea de \"alte culturi industriale (inclusiv in, canepa pentru fibra)\"",
    "cantitatea de legume proaspete, pepeni, capsuni in camp",
    "cantitatea de legume poaspete, pepeni, capsuni in gradina",
    "cantitatea de legume proaspete, pepeni, capsuni in sistem protejat",
    "cantitatea de ciperci",
    "cantitatea de flori, plante ornamentale cultivate in aer liber",
    "cantitatea de flori, plante ornamentale cultivate in mediu protejat",
    "cantitatea de alte seminte (graminee si leguminoase furaj)",
    "cantitatea de alte seminte (pentru horticultura, culturi arabile fara cereale, cartofi, oleaginoase)",
    "cantitatea de culturi furaje radacinoase (sfecla furajera, napi, morcovi furajeri)",
    "cantitatea de porumb furajer pentru siloz",
    "cantitatea de alte cereale pentru siloz",
    "cantitatea de alte plante furajere",
    "suprafata de terenuri productive si neproductive",
    "cantitatea de alte culturi arabile neincluse",
    "suprafata de pasjisti si pasuni permanente",
    "suprafata de pasuni sarace, de obicei nefertilizate si necultivate",
    "suprafata de livezi de mar, par",
    "suprafata de livezi de prun, piersic, cais, cires",
    "suprafata de livezi de nuc, alun, migdal, castan",
    "suprafata de livezi de coacaze, smochin, smeur",
    "cantitatea de struguri de masa",
    "cantitatea de struguri de calitate",
    "cantitatea de struguri pentru vin de masa",
    "pepiniere fara silvicultura",
    "alte culturi permanente (rachita, salcie)",
    "numarul de cabaline",
    "numarul de vitei pentru ingrasat",
    "numarul de vitei sub un an",
    "numarul de taurasi de la 1 la 2 ani",
    "numarul de vitele de la 1 la 2 ani",
    "numarul de taurasi de 2 ani si mai mult",
    "numarul de juninci reproductive",
    "numarul de vitele pentru ingrasat",
    "numarul de vaci de lapte",
    "numarul de vaci de lapte la reforma",
    "numarul de alte vaci",
    "numarul de stupi",
    "numarul de iepuri, femele pentru prasila",
    "numarul de caprine, femele pentru prasila",
    "numarul de alte caprine",
    "numarul de oi mame",
    "numarul de alte ovine",
    "numarul de purcei",
    "numarul de scroafe pentru reproductie",
    "numarul de porci pentru ingrasat",
    "numarul de alte porcine",
    "numarul de pui de carne",
    "numarul de gaini ouatoare",
    "numarul de alte pasari",
};

using Sectiune = std::pair<int, std::vector<const char *>>;

// Item words of the income sections, item k at index k-1.
const std::vector<Sectiune> &cuvinteVenituri()
{
    // Each section holds the number used in its table and column names, and one text per item.
    // Adding a text also adds five audited columns that must exist in the database. Repeated texts
    // have to stay: "pensia de invaliditate" is both H5_4 and H5_8, and dropping one would shift
    // the items behind it. In sections 1 and 2 each text starts with "venituri", which the amount
    // labels cut off again.
    static const std::vector<Sectiune> s = {
        {1, {"venituri din profesii liberale",
             "venituri comerciale provenite din comert, prin prestari de servicii, precum si din practicarea unor meserii",
             "venituri din valorificara sub orice forma a drepturilor de proprietate intelectuala"}},
        {2, {"venituri din salariul obtinut pe baza de contract / rapot de munca",
             "venituri din salariul asistentului personal al persoanei cu handicap",
             "venituri din salariul asistentului maternal",
             "venituri din salariul ingrijitorului la domiciliu a persoanei varstnice dependente",
             "venituri din venitul lunar realizat ca membru asocial sau persoana autorizata sa desfasoare o activitate independenta",
             "venituri din indemnizatia de somaj si / sau venit lunar de compensare",
             "venituri din indemnizatiile din activitati desfasurate ca urmare a unei functii de demnitate publica",
             "venituri din indemnizatii din activitati desfasurate ca urmare a unei functii alese in cadrul pers. juridice, fara scop patrimonial",
             "venituri din drepturile de solda lunara, indemnizatiile, primele, premiile, sporurile, sau alte drepturi ale personalului militar",
             "venituri din indemnizatia lunara bruta ale administratorilor companiilor care au statul ca actionar majoritar",
             "venituri din remunerarea directorilor in baza contractelor de mandat",
             "venituri din remuneratia primia de presedintii de asociatii, in baza contractului de mandat",
             "venituri din sumele primite de membrii fondatori ai societatilor comerciale constituite prin subscriptie publica",
             "venituri din sumele primite de reprezentantii in adunarile generale ale actoionarilor, in consiile de administrare",
             "venituri din sumele primite de reprezentantii in organismele tripartite",
             "venituri din indemnizatia lunara a asociatului unic, la nivelul valorii inscrise in declaratia de asigurari sociale",
             "venituri din sumele acordate de organizatii nonprofit si de alte entitati neplatitoare de impozit pe profit, peste limita de 2.5 ori nivelul legal stabilit pt. indemnizatia primita pe perioada delegarii",
             "venituri din indemnizatia administratorilor si sumele din profitul net cuvenit administratorilor societatilor comerciale potrivit actului constitutiv sau stabilite de adunarea generala a actionarilor",
             "venituri din sumele reprezentand salarii sau diferente de salarii stabilite in baza unor hotarari judecatoriesti",
             "venituri din indemnizatiile lunare platite conform legii de angajatori pe perioada de neconcurenta, stablite conform contractului individual de munca",
             "venituri din orice alte sume sau avantaje de natura salariala ori asimilate salariilor in vederea impunerii"}},
        {3, {"cedarea folosintei bunurilor"}},
        {4, {"dividente", "venituri impozabile din dobanzi", "transferul titlurilor de valoare",
             "operatiuni de vanzare cumparare de valuta la termen, orice operatiuni similare",
             "lichidarea unei persoane juridice"}},
        {5, {"pensii pentru limita de varsta", "pensie anticipata", "pensie anticipata partiala", "pensia de invaliditate",
             "pensia de urmas", "pensia de agricultor", "pensia de serviciu", "pensia de invaliditate", "pensia de urmasi",
             "pensia I.V.O.R.", "indemnizatia minima pentru pensionari"}},
        {6, {"indemnizatia pentru revolutionari si urmasii acestora",
             "indemnizatia de insotitor pentru pensionari gr. I invaliditate/nevazatori, handicap grav",
             "indemnizatia pentru incapacitate temporara de munca",
             "indemnizatia lunara pentru activitatea de liber-profesionist a artistilor interpreti sau executanti"}},
        {7, {"indemnizatia pentru maternitate", "indemnizatia pentru cresterea copilului pana la varsta de 1, 2 sau 3 ani",
             "stimulentul lunar de insertie", "indemnizatia si ajutorul pentru cresterea copilului cu handicap"}},
        {8, {"indemnizatia lunara acordata magistratilor inlaturati din justitie din considerente politice",
             "indemnizatia lunara acordata persoanelor persecutate din motive politice sau etnice",
             "indemnizatia, sporul sau renta acordata invalizilor, veteranilor sau vaduvelor de razboi",
             "indemnizatia lunara pentru persoanele care au efectuat stagiul militar in cadrul Dir. Gen. a Serv. Muncii in 1950-1961",
             "indemnizatia lunara pentru pensionarii sistemului de pensii, membri ai uniunilor de creatie, legal constituite si recunoscute ca persoane juridice de utilitate publica",
             "indemnizatia lunara pentru persoanele cu handicap", "indemnizatia cuvenita revolutionarilor",
             "indemnizatia de merit acordata in temeiul Legii nr. 118/2002", "renta viagera pentru sportivi",
             "indemnizatia lunara de hrana pentru adulti si copii cu HIV sau bolnavi de SIDA"}},
        {9, {"cultivarea si valorificarea florilor, legumelor si zarzavaturilor, in sere si solarii special destinate acestor scpori si/sau in sistem irigat",
             "cultivarea si valorificarea arbustilor, plantelor decorative si ciupercilor",
             "exploatarea pepinierelor viticole si pomicole si de alte asemenea",
             "valorificarea produselor agricole obtinute dupa recoltare"}},
        {10, {"premii ce cuprind veniturile din concursuri", "castiguri realizate din jocuri de noroc"}},
        {11, {"transferul dreptului de proprietate si al dezmembrarii acestora, altele decat cele cu titlu de mostenire"}},
        {12, {"pime de asigurari suportate de o persoana fizica independenta sau de orice alta entitate, in cadrul unei activitati pentru o persoana fizica in legatura cu care suportul nu are o relatie generatoare de venituri din salarii",
              "prime de la societatile de asisgurari, ca urmare a contractului de asigurare incheiat intre parti cu ocazia tragerilor de amortizare",
              "diferente de pret pentru anumite bunuri", "onorarii din activitatea de arbitraj comercial",
              "alte surse decat orice venituri identificate ca fiind impozabile"}},
        {13, {"strainatate"}},
        {14, {"alocatii de stat pentru copii", "alocatia lunara de plasament", "alocatia de intretinere"}},
        {15, {"burse 1", "burse 2"}},
        {16, {"ajutorul banesc lunar pentru persoanele care au devenit incapabile de munca in perioada efectuarii unei pedepse private de libertate"}},
        {17, {"depozite bancare", "renta viagera", "alte venituri", "valorificarea unor bunuri mobile si imobile (conform HCL)"}},
    };
    return s;
}

// Expands the arrays and section texts into the flat list. PERSOANE_G gets its 28 hand-written
// columns and then G2_1 to G2_75, 103 entries in all. Each income item gives five entries, so the
// 21 items of section 2 make 105 for PERSOANE_H2.
QList<EtichetaColoana> construieste()
{
    QList<EtichetaColoana> out;
    // The array is taken by reference through auto so that it keeps its length; as a plain pointer
    // it could not be used in the range loop. This lets one lambda serve arrays of different
    // sizes.
    auto din = [&](const QString &tabela, const auto &randuri) {
        for (const RandEticheta &r : randuri)
            out.append({tabela, QString::fromLatin1(r.coloana), QString::fromLatin1(r.eticheta), r.cuValori});
    };
    din(QStringLiteral("PERSOANE"), kPersoane);
    din(QStringLiteral("PERSOANE_B"), kPersoaneB);
    din(QStringLiteral("PERSOANE_C"), kPersoaneC);
    din(QStringLiteral("PERSOANE_G"), kPersoaneG);
    // Counts from 1 like the column names, hence k - 1 for the array. The flag is false for all
    // 75, so a changed quantity is recorded without its figures.
    for (int k = 1; k <= 75; ++k)
        out.append({QStringLiteral("PERSOANE_G"), QStringLiteral("G2_%1").arg(k), QString::fromLatin1(kG2[k - 1]), false});
    din(QStringLiteral("PERSOANE_H"), kPersoaneH);

    // One table per section: section 5 fills PERSOANE_H5 with the items H5_1 to H5_11. The number
    // is taken from the pair and not from its place in the list, so reordering the sections would
    // not change any single trigger.
    for (const Sectiune &sec : cuvinteVenituri()) {
        const int n = sec.first;
        const QString tabela = QStringLiteral("PERSOANE_H%1").arg(n);
        const int itemi = int(sec.second.size());
        // The stem of an item's columns, for example H5_3 for item 3 of section 5. The stem alone
        // is the column that says whether the income exists; _SERIA, _NR, _DATA and _VALOARE are
        // appended for the other four.
        auto item = [&](int k) { return QStringLiteral("H%1_%2").arg(n).arg(k); };
        // Takes the same k, counted from 1, and shifts it to the vector index, so a column and its
        // text cannot drift apart.
        auto cuv = [&](int k) { return QString::fromLatin1(sec.second[k - 1]); };
        // Both branches create the same five columns per item but differ in wording and order.
        // Here all stems come first, H1_1, H1_2, H1_3, then H1_1_SERIA, H1_2_SERIA and so on. From
        // section 3 on, the five columns of one item follow each other before the next item
        // starts.
        if (n <= 2) {
            // grouped by kind: all flags, then all series, numbers, dates, amounts
            for (int k = 1; k <= itemi; ++k)
                out.append({tabela, item(k), QStringLiteral("daca are sau nu ") + cuv(k), false});
            for (int k = 1; k <= itemi; ++k)
                out.append({tabela, item(k) + QStringLiteral("_SERIA"), QStringLiteral("seria la ") + cuv(k), false});
            for (int k = 1; k <= itemi; ++k) {
                // The prefix depends on the item: H1_2 and H1_3 take the first form, H1_1 and
                // section 2 the second. The column name is the same either way.
                QString e = (n == 1 && k >= 2 ? QStringLiteral("nr. document la ") : QStringLiteral("nr. documnet la ")) + cuv(k);
                // H2_1 replaces the composed label with a fixed one that leaves out the word
                // "venituri".
                if (n == 2 && k == 1)
                    e = QStringLiteral("nr. documnet din salariul obtinut pe baza de contract / rapot de munca");
                out.append({tabela, item(k) + QStringLiteral("_NR"), e, false});
            }
            for (int k = 1; k <= itemi; ++k) {
                // Same choice of prefix as for the number labels, again with a fixed text for
                // H2_1.
                QString e = (n == 1 && k >= 2 ? QStringLiteral("data document la ") : QStringLiteral("data documnet la ")) + cuv(k);
                if (n == 2 && k == 1)
                    e = QStringLiteral("data documnet la salariul obtinut pe baza de contract / rapot de munca");
                out.append({tabela, item(k) + QStringLiteral("_DATA"), e, false});
            }
            for (int k = 1; k <= itemi; ++k) {
                // A copy, because it is cut below. "venituri din profesii liberale" loses its
                // first word and the label becomes "valoarea venitului din profesii liberale".
                QString v = cuv(k);
                // For a text without a space indexOf returns -1, the count becomes 0 and nothing
                // is removed.
                v.remove(0, v.indexOf(u' ') + 1);   // without its first word "venituri"
                out.append({tabela, item(k) + QStringLiteral("_VALOARE"), QStringLiteral("valoarea venitului ") + v, false});
            }
        } else {
            // These prefixes already contain "venituri din", so the section texts follow them
            // directly: H3_1_VALOARE gets "valoarea pentru venituri din cedarea folosintei
            // bunurilor".
            for (int k = 1; k <= itemi; ++k) {
                const QString p = cuv(k);
                QString flag = QStringLiteral("daca are sa nu venituri din ") + p;
                if (n == 9 && k == 2)
                    flag = QStringLiteral("daca are sa nu venituri din venituri din ") + p;
                out.append({tabela, item(k), flag, false});
                out.append({tabela, item(k) + QStringLiteral("_SERIA"), QStringLiteral("seria documentului pentru venituri din ") + p, false});
                out.append({tabela, item(k) + QStringLiteral("_NR"), QStringLiteral("numarul documentului pentru venituri din ") + p, false});
                out.append({tabela, item(k) + QStringLiteral("_DATA"), QStringLiteral("data documentului pentru venituri din ") + p, false});
                // Even the amount has its flag set to false, as do all the income entries: the
                // audit text says that the column changed, not from what to what.
                out.append({tabela, item(k) + QStringLiteral("_VALOARE"), QStringLiteral("valoarea pentru venituri din ") + p, false});
            }
        }
    }
    return out;
}

} // namespace

// The list is built on the first call and then shared; C++ runs the initialisation of a local
// static once, even when several threads arrive together. The reference stays valid until the
// statics are destroyed at exit, so callers can loop over it without copying. Entries of all
// tables are in this one list, so a caller that wants one table has to filter by Tabela.
const QList<EtichetaColoana> &EticheteColoane()
{
    static const QList<EtichetaColoana> t = construieste();
    return t;
}

// Gives the zone number that TextTriggerPeColoane() puts into each test. The comparison is exact
// and case-sensitive, and any name other than PERSOANE_G gets 100, including one that has no
// entries in the list.
int ZonaPeColoane(const QString &tabela)
{
    return tabela == u"PERSOANE_G" ? 300 : 100;
}

// Builds the update trigger of one table: PERSOANE_H3 gives PERSOANE_H3_BU100 with five tests. The
// name must be in upper case like the list entries; for any other spelling no entry matches and
// the definition reaches TextTrigger without tests. Pozitie is not set, so it keeps the default of
// DefinitieTrigger. No lookup is added, because the texts use only labels and values of the row
// itself.
QString TextTriggerPeColoane(const QString &tabela)
{
    DefinitieTrigger t;
    // The longest name this gives for a listed table, PERSOANE_H17_BU100, has 18 characters,
    // within Firebird 3's limit of 31 bytes, so no abbreviation is needed here.
    t.Nume = tabela + QStringLiteral("_BU100");
    t.Tabela = tabela;
    t.Ev = Eveniment::Update;
    t.Operatiune = 2;
    const int zona = ZonaPeColoane(tabela);
    for (const EtichetaColoana &e : EticheteColoane()) {
        // Whole names are compared, because every other table name in the list begins with
        // PERSOANE; a prefix test would pull foreign columns into that trigger.
        if (e.Tabela != tabela)
            continue;
        const QString col = e.Coloana.toLower();
        // With values, MOBIL gives five pieces: "numarul de telefon mobil (din ", old.mobil, " in
        // ", new.mobil and ")". Without them the label is the whole text and neither value reaches
        // the audit.
        const QString detaliu = e.CuValori
            ? Concat({Lit(e.Eticheta + QStringLiteral(" (din ")), Val(QStringLiteral("old.") + col), Lit(QStringLiteral(" in ")),
                      Val(QStringLiteral("new.") + col), Lit(QStringLiteral(")"))})
            : Lit(e.Eticheta);
        // The column name tells the test what to compare, and appending in list order keeps the
        // order laid down in construieste().
        t.Teste.append({col, detaliu, zona});
    }
    return TextTrigger(t);
}

} // namespace schema::audit
