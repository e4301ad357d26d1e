/*
 * Turns a table of numbered codes into registry entries that seed values, report rows, counters
 * and generators. A row names its work by bit flags, by a function of its own, or not at all.
 * Registration only builds closures: corp wraps a copy of the row, and when the driver later calls
 * that closure inside the code's transaction, scrieCod runs the flagged steps in a fixed order. A
 * row without work gets an empty body, so the driver only records its GUID, or does nothing where
 * the GUID is missing too.
 */
#include "CoduriRulareUnica.h"

#include "valori/ContoareSiGeneratoare.h"
#include "valori/RapoarteSiSectiuni.h"
#include "valori/Stema.h"
#include "valori/ValoriLegale.h"

#include <functional>
#include <optional>
#include <vector>

// The codes that seed values and settings: legal values by period, report signatures, access
// sections, switches, change counters, generator alignments and the emblem. Each one's rows live
// in the tables under valori/; the table here gives its place, its GUID and which tables it walks.
namespace schema {

namespace {

using namespace valori;

// Bits, so that one code can ask for several steps: code 73 holds 8 | 2 = 10, in which scrieCod
// finds both the generator and the report bit. A further value has to be an unused power of two.
// The steps run in the order of the tests in scrieCod, not in the order of these values.
enum Scrie : unsigned {
    // No table step, which is not the same as no work: code 16 carries it and still runs its own
    // function.
    Nimic = 0,
    Valori = 1,       // legal values and the configuration row
    Rapoarte = 2,     // report-signature rows and access sections
    Contoare = 4,     // change counters
    Generatoare = 8,  // generator alignments (before the rows, so code 073's report takes the new numbers)
};

struct Cod
{
    // Serves twice: as the key that orders the codes in the registry, and as the argument that
    // tells the functions under valori/ which code is running. Renumbering a row therefore changes
    // both its turn and the number those functions receive.
    int numar;
    // The code's lasting identity in RULARE_INITIALIZARI: under a new GUID it would count as not
    // run, and its work would be repeated on databases that already have it.
    const char *guid;   // none: an empty routine
    // Held as unsigned because Generatoare | Rapoarte yields an integer, which C++ does not
    // convert back to Scrie by itself.
    unsigned scrie;
    // Receives the first query only, which is why code 71, working on the second one, has nullptr
    // here and is picked out by number in scrieCod and corp.
    void (*propriu)(db::Query &Q);   // a change that is no row of the tables
};

// The order of the rows does not affect the run, as the registry's map sorts by number. Gaps such
// as 13 and 24 belong to the data corrections; a row added here under one of those numbers would
// be lost, because CodurileGenerice adds the corrections afterwards and the later entry wins.
const std::vector<Cod> &coduri()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Cod> t = {
        {1, "{2E9E1F35-B2E1-46F2-B7D2-BF089EBAC9BB}", Rapoarte, nullptr},
        {2, "{910B8C60-C525-4EAC-AAC1-97BDDEC65DCE}", Rapoarte, nullptr},
        {3, "{BA763395-7E87-4A41-9195-7AC375C6FE23}", Rapoarte, nullptr},
        {4, "{A9568625-FF70-434F-8C7F-C5F882AE6D1B}", Rapoarte, nullptr},
        {5, "{EE72EB94-E810-46D6-AF2C-2BC016E4D4F8}", Rapoarte, nullptr},
        {6, "{86A2A4CA-4D6D-4E30-B6EF-7741C817A614}", Rapoarte, nullptr},
        {7, "{08D7CA35-3373-4C62-8941-7C71D9257563}", Rapoarte, nullptr},
        {8, "{6C562D52-5534-4F07-AB1B-8EAED48BBFC3}", Rapoarte, nullptr},
        {9, "{0D247244-1246-4271-A877-8EBD8E88577A}", Rapoarte, nullptr},
        {10, "{1082AEE6-37C5-4734-9E07-227852200F08}", Valori, nullptr},
        {11, "{F99BB384-AAD5-4532-81D9-42E71E8E857E}", Valori, nullptr},
        {12, "{69280847-A7A7-47BB-8695-71A2E56BEDEB}", Valori, nullptr},
        {14, "{5847F8AE-0F51-49A2-B450-D6B763D94B68}", Valori, nullptr},
        {15, "{CF020214-C17C-43B9-B68C-DC5BF5A7B29C}", Valori, nullptr},
        {16, "{9AEF0547-8C1B-40E3-8093-83D54E924186}", Nimic, CodPerioadaUnicaVenitMinim},
        {17, "{F682E6B6-86E9-41F8-99F1-F1D12A99D399}", Valori, nullptr},
        {18, "{5B3F624A-A486-48DC-B0A9-BDC7E4207B4F}", Valori, nullptr},
        {19, "{CAA1BFFE-83FA-42C4-B0B5-E9E5F0077554}", Valori, nullptr},
        {20, "{25B80E3A-AE86-4A8D-AF6E-088B666F4870}", Valori, nullptr},
        {21, "{11B2DFB9-000E-413F-8E90-CA6427DB8DE8}", Nimic, CodRedenumesteSectiunea3},
        {22, "{C7599370-DC41-420D-B7C3-93E32B1624CA}", Rapoarte, nullptr},
        {23, "{9E81EE35-0431-4B77-82C6-CB5F1959FFBB}", Rapoarte, nullptr},
        {25, "{5FEA34C2-8195-4373-AAAD-257B1793DFAC}", Rapoarte, nullptr},
        {26, "{CC13722A-B145-4DAA-B3CB-7F3DD7477774}", Valori, nullptr},
        {27, "{F4742150-756D-46E5-BB06-9B79A391945F}", Valori, nullptr},
        {28, "{59780626-7EBF-41A6-B7F3-1C15927E5A79}", Nimic, CodPrimaLinieSalarMinimDeLaData0},
        {32, "{BC7419BE-9F18-4B5B-812D-51C818B14921}", Rapoarte, nullptr},
        {33, "{FC5C8C4E-630B-4088-BEE8-805E9502557A}", Rapoarte, nullptr},
        {34, "{3891CB99-9224-4D89-8E53-C4A6CDD20B5D}", Rapoarte, nullptr},
        {35, "{2743EF6E-8550-4764-82EB-CDD5905EECF3}", Valori, nullptr},
        {37, "{F5C7C757-0E2B-4D0B-B4BC-97CC8B63F4B0}", Valori, nullptr},
        {38, "{B5D6F339-C170-4ED9-94DC-6CD984238EA8}", Nimic, CodFisaDeCalculCuDouaSemnaturi},
        {39, "{41EAFF32-6716-4ECC-8BB9-A7E99E9879B6}", Valori, nullptr},
        {40, "{7D256FCA-0EF6-4524-84E1-5165A4CB9A50}", Valori, nullptr},
        {41, "{1960D9E6-7A37-4071-8531-42EE014CAA85}", Valori, nullptr},
        {42, "{E91F82F6-4A27-42FA-8355-A7558C4DC0BA}", Nimic, CodOreLunareSalarMinim},
        {46, "{3444AEFB-26D0-4074-9394-BFDDA4218001}", Valori, nullptr},
        {48, "{D4B7B6C2-73BB-4BDC-A63A-D796491FAA06}", Valori, nullptr},
        {57, nullptr, Nimic, nullptr},
        {58, "{84FD7543-B1BA-4F37-8A50-D63C9C8170D7}", Contoare, nullptr},
        {59, "{7E4575FC-1AE5-4AD7-B121-B4485D5ACA03}", Contoare, nullptr},
        {60, "{74BB0E9E-6BB3-4BFF-9A06-1F5CA65BE554}", Contoare, nullptr},
        {62, "{67C5421C-046C-4540-9267-EC10408D5CF3}", Nimic, CodRandulHash},
        {63, "{8551893A-1F46-4609-B02B-54289F45D151}", Contoare, nullptr},
        {64, "{56B80316-8D55-434B-9191-DC40F0D76CBA}", Generatoare, nullptr},
        {65, "{276523F5-2991-4F7D-A660-9E1007163C89}", Valori, nullptr},
        {66, "{F0FDFA8F-B185-449F-8EBC-BCCBA7D69ABD}", Contoare, nullptr},
        {67, "{ABE3DD2B-C788-400F-9135-32328AABDE14}", Valori, nullptr},
        {69, "{45824752-0842-428D-80EF-092B0F1D35C0}", Valori, nullptr},
        {71, "{7A240665-BA4A-441B-A38D-6EAA1B631C94}", Nimic, nullptr},   // on the second query, below
        {72, "{B904DE52-1AD9-4828-839C-7AAABB03A5C3}", Generatoare, nullptr},
        {73, "{54059A0E-A44F-4278-A313-6D4077574AB9}", Generatoare | Rapoarte, nullptr},
        {74, "{E3F6A586-1C66-4E55-83C9-4B898A329B45}", Rapoarte, nullptr},
        {76, "{B1EB7ACA-EE37-4106-81DC-312DD7AC268F}", Generatoare, nullptr},
        {77, "{621E2142-B8CF-4E7B-8142-455A6C836BB2}", Valori, nullptr},
        {78, "{6CCB108A-D3AA-4CD5-BE68-02C25EE68C50}", Valori, nullptr},
        {81, "{CC3C091C-D406-4A09-A6C2-C2914AE6EC35}", Nimic, nullptr},
        {82, "{1299699B-9D41-4F33-8CAA-7B6EEA8A64DD}", Valori, nullptr},
        {83, "{0748E298-660B-447C-B9F6-680D562C25ED}", Generatoare, nullptr},
        {85, "{49C95A67-5C57-4028-AD10-25319EB9510F}", Valori, nullptr},
        {91, "{A300AF8A-D420-4895-A4C2-39D6CF3A8961}", Valori, nullptr},
        {94, "{C3447ECF-BCB2-4FB8-BFD4-A0E40DC08B21}", Rapoarte, nullptr},
        {97, "{8C54EB9D-8915-4B6A-93E6-BB215976DB39}", Valori, nullptr},
        {98, "{86CFA3BB-9FA0-40D8-B543-C2DEF628FA39}", Valori, nullptr},
        {99, "{B2E020BD-9ECC-434A-90AE-E26D5707D27A}", Nimic, CodRandulDocumentelorDeInchidere},
        {101, "{D7B85A47-FD8F-46CE-B740-3A755701D0F3}", Nimic, CodStema},
        {102, "{005C972A-6AB4-4ECC-AFA0-CCE90EC17153}", Rapoarte, nullptr},
        {103, "{D11DD9C6-F53E-49F8-9536-C34278A9B958}", Rapoarte, nullptr},
        {104, "{C0D58509-97C0-4260-8BF9-DD19628C9D9D}", Rapoarte, nullptr},
        {105, "{04B65706-0D1D-4B69-8BA4-49DAA1A7F5E5}", Rapoarte, nullptr},
        // same GUID as 105, which runs just before it: always found recorded
        {106, "{04B65706-0D1D-4B69-8BA4-49DAA1A7F5E5}", Nimic, nullptr},
        {107, "{026491AE-1E8B-455A-AC5A-0D1F3A03EA96}", Rapoarte, nullptr},
        {108, "{97D94794-95DF-44E0-B0B1-498ACBD5D74A}", Rapoarte, nullptr},
        {109, "{78771123-8AAA-4CF8-BEDC-82900E945A7B}", Valori, nullptr},
        {110, "{4244987D-74EE-4753-AF55-907EF66C8971}", Valori, nullptr},
        {111, "{F0427AE7-89A5-48A1-A953-AC4D52F19A02}", Valori, nullptr},
        {112, "{FB11B38C-962D-4738-AB35-8D99410FA33C}", Valori, nullptr},
        {113, "{B2ABCD63-8104-42C6-9993-7BF0062B4AC5}", Valori, nullptr},
        {114, "{A15E74B8-100B-4E8D-905C-34AC7581BA25}", Valori, nullptr},
        {115, "{7D2A1D3B-035B-4AE1-B38E-123FBC4ACA40}", Rapoarte, nullptr},
        {117, "{0464F8F4-46C4-4115-8C7E-B7920C610589}", Valori, nullptr},
        {118, "{6E9A9FAD-5C99-4648-9276-CEEB2E6CEB92}", Valori, nullptr},
        {119, "{43DB4064-FAD0-48D5-92C7-CE3EBB9AE1A5}", Valori, nullptr},
        {120, "{CEB02C5D-2BB7-4866-91B5-AF262F0C7B4C}", Valori, nullptr},
        {121, "{CDEA8170-5C21-4E2B-AE5F-21DAC4355DBF}", Valori, nullptr},
        {122, "{660D8F5D-8C81-4769-9962-5895716DDF3F}", Valori, nullptr},
        {123, "{49676288-CB17-436F-89C2-DF610C598BF2}", Valori, nullptr},
        {124, "{15E6B4BC-F229-4B6E-B342-00F3B45E2593}", Valori, nullptr},
        {125, "{D17AF7EA-83A7-4C1D-9033-BDBA99FF73C6}", Valori, nullptr},
        {126, "{F40FFDE2-F382-4642-95BB-1A1F410912B3}", Valori, nullptr},
        {127, "{64C71A9F-AA48-42A5-95D3-33E3776DC444}", Valori, nullptr},
        {128, "{375AEED7-4EAC-4A52-BC46-ADAF1606E2F6}", Valori, nullptr},
    };
    return t;
}

// Carries out one row while the driver holds the transaction open and the audit switch off. The
// tests are separate ifs because a row may set several bits. An exception from a step skips the
// remaining ones and leaves the run unrecorded, since the driver rolls everything back.
void scrieCod(const Cod &c, db::Query &Q, db::Query &Q2)
{
    // For code 73, 10 & 8 is nonzero here and 10 & 2 at the report step, while the two tests
    // between them give 0.
    if (c.scrie & Generatoare)
        AliniazaGeneratoareleCodului(c.numar, Q);
    if (c.scrie & Contoare)
        ScrieContoareleCodului(c.numar, Q);
    if (c.scrie & Valori)
        ScrieValorileCodului(c.numar, Q);
    if (c.scrie & Rapoarte)
        ScrieRapoarteSiSectiunileCodului(c.numar, Q);
    // The table's rows that have a function of their own set no flags, so this call is their whole
    // work; a row with both would run it after its table steps.
    if (c.propriu)
        c.propriu(Q);
    // Chosen by number because this step needs Q2, for which the signature of propriu has no room.
    // If the code is renumbered, this test and the one in corp must change together.
    if (c.numar == 71)
        CodContorSuplimentPrescolar(Q2);
}

CorpCod corp(const Cod &c)
{
    // Rows 57, 81 and 106 end here. Code 71 also has Nimic and no function, so without the
    // exception it would be recorded as done while its work never ran.
    if (c.scrie == Nimic && !c.propriu && c.numar != 71)
        return {};   // records its GUID only
    // The row is captured by value, so the body depends neither on the loop nor on the table; the
    // copied guid pointer still refers to a string literal.
    return [c](db::Query &Q, db::Query &Q2, db::Query &, db::Transaction &) {
        scrieCod(c, Q, Q2);
    };
}

} // namespace

// Runs no SQL, it only fills the map; CodurileGenerice calls it once, ahead of the other two
// groups.
void AdaugaCoduriValoriSiConfigurare(RegistruCoduri &r)
{
    // A missing GUID becomes an empty QString, on which RuleazaCod returns before starting a
    // transaction. Code 57 thus leaves no record, while 81, which has a GUID but an empty body, is
    // recorded.
    for (const Cod &c : coduri())
        r.Adauga(c.numar, c.guid ? QString::fromLatin1(c.guid) : QString(), corp(c));
}

} // namespace schema
