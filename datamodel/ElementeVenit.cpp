/*
 * Holds the fixed catalogue of income items and the headings of their sections, and hands both out
 * as read-only data. Two constant tables, private to this source, are the single source of the
 * texts; the accessors copy them into vectors, either once for the whole program or afresh for one
 * section. An item is identified by its section number together with its number inside that
 * section, and the two text forms of that pair are built on demand from the item itself. Nothing
 * here reads the cache or depends on an earlier call, so the accessors can be used in any order.
 */
#include "ElementeVenit.h"

namespace UStructuriDate {

namespace {

// The 82 items of section H, in section and item order; texts as the application form shows them.
const ElementVenit Elemente[] = {
    {1, 1, false,
     "Venituri din profesii libere, venituri obtinute din exercitarea profesiilor medicale, de avocat, notar, auditor financiar, consultant fiscal, expert contabil, contabil autorizat, consultant de plasament in valori mobiliare, arhitect sau alte profesii reglementate, desfasurate in mod independent, in conditiile legii", "Adeverinta eliberata de Administratia financiara:", ""},
    {1, 2, false,
     "Venituri comerciale provenite din fapte de comert ale contribuabililor, din prestari de servicii, precum si din practicarea unor meserii", "Adeverinta eliberata de Administratia financiara:", ""},
    {1, 3, false,
     "Venituri din valorificarea sub orice forma a drepturilor de proprietate intelectuala provin din brevete de inventie, desene si modele, mostre, marci de fabrica si de comert, procedee tehnice, know-how, din drepturi de autor si drepturi conexe dreptului de autor si altele asemenea", "Adeverinta eliberata de Administratia financiara:", ""},
    {2, 1, false,
     "Salariu obtinut pe baza de contract de munca / raport de serviciu", "Adeverinta eliberata de angajator:", ""},
    {2, 2, false,
     "Salariul asistentului personal al persoanei cu handicap", "Adeverinta eliberata de angajator:", ""},
    {2, 3, false,
     "Salariul asistentului maternal", "Adeverinta eliberata de angajator:", ""},
    {2, 4, false,
     "Salariul ingrijitorului la domiciliu a persoanei varstnice dependente", "Adeverinta eliberata de angajator:", ""},
    {2, 5, false,
     "Venitul lunar realizat ca membru asociat sau persoana autorizata sa desfasoare o activitate independenta", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 6, false,
     "Indemnizatia de somaj si / sau venit lunar de completare", "Mandat postal / extras de cont", ""},
    {2, 7, false,
     "Indemnizatiile din activitati desfasurate ca urmare a unei functii de demnitate publica, stabilite potrivit legii", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 8, false,
     "Indemnizatii din activitati desfasurate ca urmare a unei functii alese in cadrul unor persoane juridice, fara scop patrimonial", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 9, false,
     "Drepturile de solda lunara, indemnizatiile, primele premiile, sporurile si alte drepturi ale personalului militar, acordate potrivit legii", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 10, false,
     "Indemnizatia lunara bruta, precum si suma din profitul net, cuvenite administratorilor la companii/societati nationale, societati comerciale la care statul sau o autoritate a administratiei publice locale este actionar majoritar, precum si regiile autonome", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 11, false,
     "Remuneratia obtinuta de directori in baza unui contract de mandat conform prevederilor legii societ. comerciale", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 12, false,
     "Remuneratia primita de presedintele asociatiei de proprietari sau de alte persoane, in baza contractului de mandat, potrivit legii privind infiintarea, organizarea si functionarea asociatiilor de proprietari", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 13, false,
     "Sumele primite de membrii fondatori ai societatilor comerciale constituite prin subscriptie publica", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 14, false,
     "Sumele primite de reprezentantii in adunarea generala a actionarilor, in consiliul de administratie, membrii directoratului si ai consiliului de supraveghere, precum si in comisia de conzori", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 15, false,
     "Sumele primite de reprezentantii in organismele tripartite, potrivit legii", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 16, false,
     "Indemnizatia lunara a asociatului unic, la nivelul valorii inscrise in declaratia de asigurari sociale", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 17, false,
     "Sumele acordate de organizatii nonprofit si de alte entitati neplatitoare de impozit pe profit, peste limita de 2,5 ori nivelul legal stabilit pentru indemnizatia primita pe perioada delegarii si detasarii in alta localitate, in tara si in strainatate, in interesul serviciului, pentru salariatii din institutiile publice", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 18, false,
     "Indemnizatia administratorilor, precum si sumele din profitul net cuvenite administratorilor societatilor comerciale potrivit actului constitutiv sau stabilite de adunarea generala a actionarilor", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 19, false,
     "Sume reprezentand salarii sau diferente de salarii stabilite in baza unor hotarari judecatoresti ramase definitive si irevocabile, precum si actualizarea acestora cu indicele de inflatie", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 20, false,
     "Indemnizatiile lunare platite conform legii de angajatori pe perioada de neconcurenta, stabilite conform contractului individual de munca", "Adeverinta eliberata de administratia financiara:", ""},
    {2, 21, false,
     "Orice alte sume sau avantaje de natura salariala ori asimilate salariilor in vederea impunerii", "Adeverinta eliberata de administratia financiara:", ""},
    {3, 1, false,
     "Venituri in bani si / sau natura provenind din cedarea folosintei bunurilor mobile si imobile, obtinute de catre proprietar, sau alt detinator legal, altele decat veniturile din activitati independente", "Adeverinta eliberata de angajator:", ""},
    {4, 1, false,
     "Dividente", "Adeverinta eliberata de angajator:", ""},
    {4, 2, false,
     "Venituri impozabile din dobanzi", "Adeverinta eliberata de angajator:", ""},
    {4, 3, false,
     "Castiguri din transferul titlurilor de valoare", "Adeverinta eliberata de angajator:", ""},
    {4, 4, false,
     "Venituri din operatiuni de vanzare-cumparare de valuta la termen, pe baza de contract, orice operatiuni similare", "Adeverinta eliberata de angajator:", ""},
    {4, 5, false,
     "Venituri din lichidarea unei persoane juridice", "Adeverinta eliberata de angajator:", ""},
    {5, 1, false,
     "Pensia pentru limita de varsta", "Mandat postal / extras de cont / decizie", "   Pensii de stat   "},
    {5, 2, false,
     "Pensia anticipata", "Mandat postal / extras de cont / decizie", "   Pensii de stat   "},
    {5, 3, false,
     "Pensia anticipata partiala", "Mandat postal / extras de cont / decizie", "   Pensii de stat   "},
    {5, 4, false,
     "Pensia de invaliditate", "Mandat postal / extras de cont / decizie", "   Pensii de stat   "},
    {5, 5, false,
     "Pensia de urmas", "Mandat postal / extras de cont / decizie", "   Pensii de stat   "},
    {5, 6, false,
     "Pensia de agricultor", "Mandat postal / extras de cont / decizie", "   Pensii agricultori   "},
    {5, 7, false,
     "Pensia de serviciu", "Mandat postal / extras de cont / decizie", "   Pensii militare   "},
    {5, 8, false,
     "Pensia de invaliditate", "Mandat postal / extras de cont / decizie", "   Pensii militare   "},
    {5, 9, false,
     "Pensia de urmasi", "Mandat postal / extras de cont / decizie", "   Pensii militare   "},
    {5, 10, false,
     "Pensia I.V.O.R.", "Mandat postal / extras de cont / decizie", "   Pensii militare   "},
    {5, 11, true,
     "Indemnizatia minima pentru pensionari", "Mandat postal / extras de cont / decizie", "   Pensii agricultori   "},
    {6, 1, false,
     "Indemnizatia pentru persoane care si-au pierdut total sau partial capacitatea de munca ca urmare a participarii la revolutie si pentru urmasii acestora", "Mandat postal / extras de cont / decizie", ""},
    {6, 2, false,
     "Indemnizatia de insotitor pentru pernsionari gr. I invaliditate / nevazatori, handicap grav", "Mandat postal / extras de cont / decizie", ""},
    {6, 3, false,
     "Indemnizatia pentru incapacitarea temporara de munca", "Adeverinta eliberata de angajator:", ""},
    {6, 4, false,
     "Indemnizatia lunara pentru activitatea de liber-profesionist a artistilor interpreti sau executanti", "Adeverinta eliberata de angajator:", ""},
    {7, 1, false,
     "Indemnizatia pentru maternitate", "Mandat postal / extras de cont / decizie", ""},
    {7, 2, false,
     "Indemnizatia pentru cresterea copilului pana la varsta de 1, 2 sau 3 ani", "Mandat postal / extras de cont / decizie", ""},
    {7, 3, false,
     "Stimulent lunar / de insertie", "Adeverinta eliberata de angajator:", ""},
    {7, 4, false,
     "Indemnizatia si ajutoare pentru cresterea copilului cu handicap", "Adeverinta eliberata de angajator:", ""},
    {8, 1, false,
     "Indemnizatia lunara acordata magistratilor inlaturati din justitie din considerente politice", "Mandat postal / extras de cont / decizie", ""},
    {8, 2, false,
     "Indemnizatia lunara acordata persoanelor persecutate din motive politice sau etnice", "Mandat postal / extras de cont / decizie", ""},
    {8, 3, false,
     "Indemnizatia, sporul sau renta acordata invalizilor, veteranilor si vaduvelor de razboi", "Mandat postal / extras de cont / decizie", ""},
    {8, 4, false,
     "Indemnizatia lunara pentru pers. care au efectuat stagiul militar in cadrul Dir.Gen. a Serv. Muncii in 1950-1961", "Mandat postal / extras de cont / decizie", ""},
    {8, 5, false,
     "Indemnizatia lunara pentru pensionarii sistemului de pensii, membri ai uniunilor de creatie, legal constituite si recunoscute ca persoane juridice de utilitate publica", "Mandat postal / extras de cont / decizie", ""},
    {8, 6, false,
     "Indemnizatia lunara pentru persoanele cu handicap", "Mandat postal / extras de cont / decizie", ""},
    {8, 7, false,
     "Indemnizatia cuvenita revolutionarilor", "Mandat postal / extras de cont / decizie", ""},
    {8, 8, false,
     "Indemnizatia de merit acordata in temeiul Legii nr. 118 / 2002", "Mandat postal / extras de cont / decizie", ""},
    {8, 9, false,
     "Renta viagera pentru sportivi", "Mandat postal / extras de cont / decizie", ""},
    {8, 10, true,
     "Indemnizatie lunara de hrana pentru adulti si copii cu HIV sau bolnavi de SIDA", "Mandat postal / extras de cont / decizie", ""},
    {9, 1, false,
     "Venituri din cultivarea si valorificarea florilor, legumelor si zarzavaturilor, in sere si solarii special destinate acestor scopuri si / sau in sistem irigat", "Adeverinta eliberata de administratia financiara", ""},
    {9, 2, false,
     "Venituri din cultivarea si valorificarea arbustilor, plantelor decorative si ciupercilor", "Adeverinta eliberata de administratia financiara", ""},
    {9, 3, false,
     "Venituri din exploatarea pepinierelor viticole si pomicole si alte asemenea", "Adeverinta eliberata de administratia financiara", ""},
    {9, 4, false,
     "Venituri din valorificarea produselor agricole obtinute dupa recoltare, in stare naturala, de pe terenurile agricole proprietate privata sau luate in arenda. catre unitati specializate pentru colectare, unitati de procesare industriala sau catre unitati, pentru utilizare ca atare", "Adeverinta eliberata de administratia financiara", ""},
    {10, 1, false,
     "Venituri din premii ce cuprind veniturile din concursuri", "Adeverinta eliberata de administratia financiara", ""},
    {10, 2, false,
     "Veniturile ce cuprind castigurile realizate ca urmare a participarii la jocuri de noroc, inclusiv cele de tip jack-pot", "Adeverinta eliberata de administratia financiara", ""},
    {11, 1, false,
     "Venituri din transferul de dreptului de proprietate si al dezmembramintelor acestuia, altele decat cele cu titlul de mostenire", "Adeverinta eliberata de administratia financiara", ""},
    {12, 1, false,
     "Prime de asigurari suportate de o persoana fizica independenta sau de orice alta entitate, in cadrul unei activitati pentru o persoana fizica in legatura cu care suportul nu are o relatie generatoare de venituri din salarii", "Adeverinta eliberata de administratia financiara", ""},
    {12, 2, false,
     "Castiguri primite de la societatile de asigurari, ca urmare a contractului de asigurare incheiat intre parti cu ocazia tragerilor de amortizare", "Adeverinta eliberata de administratia financiara", ""},
    {12, 3, false,
     "Venituri, dub forma diferentelor de pret pentru anumite bunuri, servicii si alte drepturi primite de persoanele fizice pensionari, fosti salariati, potrivit clauzelor contractului de munca in baza unor legi speciale", "Adeverinta eliberata de administratia financiara", ""},
    {12, 4, false,
     "Venituri primite de persoanele fizice reprezentand onorarii din activitatea de arbitraj comercial", "Adeverinta eliberata de administratia financiara", ""},
    {12, 5, false,
     "Venituri din alte surse decat orice venituri identificate ca fiind impozabile", "Adeverinta eliberata de administratia financiara", ""},
    {13, 1, false,
     "Venituri obtinute din strainatate", "Contract de munca", ""},
    {14, 1, false,
     "Alocatia de stat pentru copii", "Mandat postal / extras de cont / decizia:", ""},
    {14, 2, false,
     "Alocatia lunara de plasament", "Mandat postal / extras de cont / decizia:", ""},
    {14, 3, false,
     "Alocatia de intretinere", "Hotarare judecatoreasca:", ""},
    {15, 1, false,
     "Pentru elevi", "Adeverinta institutie de invatamant:", ""},
    {15, 2, false,
     "Pentru studenti", "Adeverinta institutie de invatamant:", ""},
    {16, 1, false,
     "Ajutorul banesc lunar pentru persoanele care au devenit incapabile de munca in perioada evectuarii unei pedepse private de libertate", "Mandat postal / extras de cont / decizie", ""},
    {17, 1, false,
     "Depozite bancare", "Adeverinta eliberata de administratia financiara:", ""},
    {17, 2, false,
     "Renta viagera", "Adeverinta eliberata de administratia financiara:", ""},
    {17, 3, false,
     "Alte venituri", "Adeverinta eliberata de administratia financiara:", ""},
    {17, 4, false,
     "Venituri potentiale obtinute din valorificarea unor bunuri mobile si imobile (conform HCL)", "Act doveditor local (primarie):", ""},
};

// One heading for each section number used in `Elemente`, 1 to 17, in ascending order. The two
// tables are joined by that number alone and nothing checks the match: an item added under section
// 18 would compile and be listed, yet have no heading here until a row 18 is added. The last text
// is a note to the heading; section 15 has one, the others leave it empty. The values are given by
// position, so swapping the two texts of a row would also compile, and the note would then stand
// where the heading belongs.
const CategorieVenit Categorii[] = {
    {1, "Venituri din activitati independente", ""},
    {2, "Salarii si alte drepturi salariale", ""},
    {3, "Venituri din cedarea folosintei bunurilor", ""},
    {4, "Venituri din investitii", ""},
    {5, "Pensii", ""},
    {6, "Indemnizatii", ""},
    {7, "Indemnizatii si stimulente pentru cresterea copilului", ""},
    {8, "Indemnizatii cu caracter permanent", ""},
    {9, "Venituri din activitati agricole", ""},
    {10, "Venituri din premii si jocuri de noroc", ""},
    {11, "Venituri din tranferul proprietatilor din patrimoniul personal", ""},
    {12, "Venituri din alte surse", ""},
    {13, "Venituri obtinute din straintate", ""},
    {14, "Alocatii", ""},
    {15, "Burse", "* Cu exceptia burselor de studiu si a burselor sociale precum si a sprijinului financiar prevazut de H.G. 1488/2004"},
    {16, "Ajutoare", ""},
    {17, "Alte surse de venit", ""},
};

} // namespace

// Gives the whole catalogue, the 82 items in table order, as a reference to one shared vector. The
// reference stays valid until the program shuts down its statics, so a caller may keep it, or the
// address of an item in it, without owning anything. Being const, it cannot be sorted or filtered
// in place; a caller that needs another order has to work on its own copy.
const std::vector<ElementVenit> &ElementeVenit()
{
    // Filled at the first call and kept for later ones; the language makes sure that this happens
    // once even if several threads arrive together. The size comes from the array bounds, so a row
    // added to the table appears here with no count to update. Without `static` the returned
    // reference would point to a vector already destroyed.
    static const std::vector<ElementVenit> v(std::begin(Elemente), std::end(Elemente));
    return v;
}

// Gives the items of one section, in table order, as a new vector that belongs to the caller, who
// may change it without touching the catalogue. Section 5 gives 11 items and section 3 just one. A
// number that no row carries, such as 0 or 18, gives an empty vector rather than an error, so a
// caller that must tell a wrong number from a valid one has to check for emptiness.
std::vector<ElementVenit> ElementeVenitSectiune(int sectiune)
{
    std::vector<ElementVenit> r;
    // The whole table is scanned, without stopping after the last match, so the result stays
    // complete even if the rows of a section are one day no longer next to each other. The order
    // of the result is then still the order of the rows, not a sort by `Numar`: a new row has to
    // be put in its place in the table to be listed there. The scan reads the table itself, so it
    // does not need the shared vector to have been built.
    for (const auto &e : Elemente)
        if (e.Sectiune == sectiune)
            r.push_back(e);
    return r;
}

// Gives the 17 section headings in table order, under the same terms as the full item list: one
// shared, read-only vector that outlives the call. To show the catalogue grouped, walk these
// headings and pass the number of each to `ElementeVenitSectiune`. The position in the vector
// starts at 0 while the section numbers start at 1, so section 5 stands at index 4; matching by
// number rather than by index keeps working if rows are moved.
const std::vector<CategorieVenit> &CategoriiVenit()
{
    // A copy made once, at the first call, with its length taken from the table. Since it is never
    // refilled, pointers and references to its rows stay good between calls.
    static const std::vector<CategorieVenit> v(std::begin(Categorii), std::end(Categorii));
    return v;
}

// Builds the code of an item from its section and its number, joined by an underscore: section 5,
// item 11 gives "H5_11". The code is unique as long as no two rows share the same pair of numbers,
// and it changes when a row is renumbered, so whatever compares or stores such codes depends on
// the numbers in the table. The number alone is not enough to name an item, since it starts again
// at 1 in each section.
QString ElementVenit::Cod() const
{
    // The separator keeps the pair readable in one way only: without it, section 11 item 1 and a
    // section 1 item 11 would both give "H111". The first `arg` fills %1 and the second %2, so the
    // order of the two calls matters. Numbers are not padded with zeros, so sorting these codes as
    // text would put "H10_1" before "H2_1"; the order of the table is the one to rely on.
    return QStringLiteral("H%1_%2").arg(Sectiune).arg(Numar);
}

// The same pair of numbers written with a hyphen, so section 5, item 11 gives "H5-11". It differs
// from `Cod` in that one character, which means the two cannot stand in for each other in a
// comparison: "H5-11" never equals "H5_11". A lookup by one form has to build that same form on
// both sides.
QString ElementVenit::EtichetaTab() const
{
    // Computed from the fields at each call and not stored, so the label and the code cannot drift
    // apart when the numbers of an item change. A change to the shape of one, such as padding the
    // numbers, has to be made in the other as well if they are to keep matching.
    return QStringLiteral("H%1-%2").arg(Sectiune).arg(Numar);
}

} // namespace UStructuriDate
