/*
 * Registers the numbered one-off data corrections with the shared registry, pairing each with the
 * GUID under which the database remembers it. A row with a function gets a wrapper that fits the
 * registry's body signature; a row without one gets an empty body. Nothing touches the database
 * here: the driver calls the bodies later, in ascending number order and mixed with the other
 * groups' codes, each inside its own transaction.
 */
#include "CoduriRulareUnica.h"

#include "corectii/Corectii.h"

namespace schema {

namespace {

using namespace corectii;

using Corectie = int (*)(db::Query &, db::Query &, db::Query &, db::Transaction &);

struct CodCorectie
{
    // Key in the registry's map, so it decides the code's turn: 13 runs between 12 and 14 of the
    // values table. A number added twice silently replaces the earlier entry.
    int Numar;
    // Looked up in RULARE_INITIALIZARI to tell whether the code has run; a changed GUID would make
    // an already corrected database run the correction again.
    const char *Guid;
    Corectie Corp;   // nullptr: the code only records its GUID
};

// The frozen copies of applications and inquiries (086, 088) are made by the
// case model's classes and are registered with them.
const CodCorectie Coduri[] = {
    {13, "{1678AD88-B3C1-41FD-A512-99781CEF3B3A}", CodRulareUnica_013},
    {24, "{CC104939-A3ED-4103-A315-8B0EF4955603}", nullptr},
    {29, "{D408F31B-8E9B-44DF-B952-255996EF2639}", CodRulareUnica_029},
    {30, "{117A48FC-DC1C-4C0D-873F-1B0B4F4EC577}", CodRulareUnica_030},
    {31, "{866DBD62-2BDB-4917-8E2A-0C6AD74FEF1F}", CodRulareUnica_031},
    {36, "{030E9855-B4B0-47CC-9CDB-86291897A8E5}", CodRulareUnica_036},
    {43, "{807D1009-5C05-4B67-9F2C-C3C3C6EA1347}", CodRulareUnica_043},
    {44, "{45E1103C-6CA5-4424-8DF9-6C3EE9B01A2D}", CodRulareUnica_044},
    {45, "{18E480A7-5FD4-4088-911B-5A4B1B3ADCD2}", CodRulareUnica_045},
    {47, "{1F35DA81-DE13-4D4B-9A95-4045C3C1D036}", CodRulareUnica_047},
    {49, "{E7300C25-926F-4131-8CB3-3FABA3F62E52}", CodRulareUnica_049},
    {50, "{2ED085DB-810F-40AB-A079-62F186F03919}", CodRulareUnica_050},
    {51, "{3997198F-2232-40B4-8392-2D1F12DFB650}", CodRulareUnica_051},
    {52, "{FC647F34-4840-466C-B01C-86ADCD35F55F}", CodRulareUnica_052},
    {53, "{796A98E2-6332-4F7F-A424-4FF5C55A2450}", CodRulareUnica_053},
    {54, "{CBCABF07-C6E3-4E54-BD6B-41E5888C0167}", nullptr},
    {55, "{169AC897-55A0-4B71-B4B6-30F0F37F5D9D}", CodRulareUnica_055},
    {56, "{2B5E2C7E-9605-4543-A2A9-17B57B0DBE7A}", CodRulareUnica_056},
    {61, "{BA4D43F5-6000-4378-82EB-EE4A59E74AA1}", CodRulareUnica_061},
    {68, "{58EE8ABD-3FDA-46E2-9A60-DD364C746D6B}", CodRulareUnica_068},
    {70, "{DEB8E289-ACEC-4950-B8DF-7525E43AA29E}", CodRulareUnica_070},
    {75, "{BC7793DF-A04B-4A63-88C1-177C78D701E9}", CodRulareUnica_075},
    {79, "{CE7A8FE4-4237-49E4-AB3C-398D1406C98A}", CodRulareUnica_079},
    {80, "{CD138E4C-43F8-4DCE-99AC-FFE5B85CC30F}", CodRulareUnica_080},
    {84, "{5CB9164F-8869-4BF1-8D23-17A015C96307}", CodRulareUnica_084},
    {87, "{F68C926D-F11E-4C50-88FB-8667104E5D4A}", CodRulareUnica_087},
    {89, "{B6E443A2-AF46-4FFE-A548-3AB60A551193}", CodRulareUnica_089},
    {90, "{CDB7E19A-6F88-4C26-BAE9-482537375CB5}", CodRulareUnica_090},
    {92, "{FAC9523E-A845-4062-A1CA-49B167E7C020}", CodRulareUnica_092},
    {93, "{801035E8-3BF8-4BC2-81E2-81D5905E9CFD}", CodRulareUnica_093},
    {95, "{A20D495B-DF12-4AAD-936A-818A02EF3091}", CodRulareUnica_095},
    {96, "{7A666C2A-0305-481E-941F-B3E1DD835A71}", CodRulareUnica_096},
    {100, "{6DE5AB74-E52B-4407-962C-EA98D47924F4}", CodRulareUnica_100},
    {116, "{A151B159-29F2-4ED0-9CA1-A6E8822711BF}", CodRulareUnica_116},
};

} // namespace

void AdaugaCoduriCorectiiDate(RegistruCoduri &r)
{
    for (const CodCorectie &c : Coduri) {
        CorpCod corp;
        // Codes 24 and 54 leave the body an empty std::function, which the driver tests before
        // calling. A wrapper around nullptr would pass that test and then call a null pointer.
        if (c.Corp) {
            // Number and pointer are captured as copies, because the registry keeps the body after
            // this loop has ended.
            corp = [numar = c.Numar, f = c.Corp](db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR) {
                RaporteazaSarite(numar, f(Q, Q2, Q3, TR));
            };
        }
        r.Adauga(c.Numar, QString::fromLatin1(c.Guid), std::move(corp));
    }
}

} // namespace schema
