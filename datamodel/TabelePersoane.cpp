/*
 * Describes the tables of persons, their household components, children and dependants, and keeps
 * the cached rows usable after edits and re-reads. A person row holds database columns plus
 * derived values: the address, the search text and the case counts. DupaRecitire refreshes the
 * address nomenclature and then recomposes address and search text for the re-read persons.
 * ModificaLinieDict copies an edited row into the master row, notes the change and can sort. A
 * full clone, by contrast, also carries the derived values over.
 */
#include "TabelePersoane.h"

#include "datamodel/ComparareRomana.h"
#include "datamodel/Eroare.h"
#include "datamodel/TabeleAdrese.h"

namespace UStructuriDate {

namespace {

constexpr auto Gol = RegulaNull::Gol;

// Signed comparison by a chosen criterion, used both by the table's own order (criterion 1) and by
// TListaPERSOANE::Sortare. A criterion that finds no difference falls through to the key, so
// persons with different keys do not tie.
int ComparaPersoane(int criteriu, const TPERSOANE &a, const TPERSOANE &b)
{
    int c = 0;
    switch (criteriu) {
    // Leaves c at 0, so the key comparison at the end decides alone.
    case 1: break;
    case 2:
        // First names are compared only when the family names are equal.
        if ((c = ComparaText(a.NUME, b.NUME)) == 0)
            c = ComparaText(a.PRENUME, b.PRENUME);
        break;
    case 3: c = ComparaText(a.CNP, b.CNP); break;
    // Adresa is a composed text, not a column, so this order is meaningful only after the
    // addresses have been composed.
    case 4: c = ComparaText(a.Adresa, b.Adresa); break;
    // The criterion is checked inside the comparison, so a wrong value is reported when two rows
    // are actually compared.
    default: throw EroareDate(QStringLiteral("Nu stiu ordona dupa criteriul asta!!!"));
    }
    // Two persons with the same name and keys 12 and 7 come out as 7, 12.
    return c ? c : ComparaIntregi(a.ID_PERSOANA, b.ID_PERSOANA);
}

} // namespace

// The derived members, such as Adresa, Identificator and the case counts, are absent from the
// column list because they are computed in memory. The doubled underscore in
// SITUATIA__PROFESIONALA appears in both the column name and the member and must stay in both.
const DescriereTabela<TPERSOANE> &TPERSOANE::Descriere()
{
    using R = TPERSOANE;
    // The order delegates to criterion 1, the same criterion for which TListaPERSOANE::Sortare
    // uses the base sort; the two places have to agree.
    static const DescriereTabela<R> d{
        "PERSOANE", "G_ID_PERSOANA", &R::ID_PERSOANA,
        {Col("ID_PERSOANA", &R::ID_PERSOANA), Col("NUME", &R::NUME), Col("PRENUME", &R::PRENUME),
         Col("CNP", &R::CNP), Col("ID_COD_POSTAL", &R::ID_COD_POSTAL, Gol), Col("NR", &R::NR), Col("BL", &R::BL),
         Col("SC", &R::SC), Col("ET", &R::ET), Col("AP", &R::AP), Col("TIP_BULETIN", &R::TIP_BULETIN),
         Col("SERIE_BULETIN", &R::SERIE_BULETIN), Col("BULETIN_ELIBERAT_DE", &R::BULETIN_ELIBERAT_DE),
         Col("NR_BULETIN", &R::NR_BULETIN), Col("SERIE_PASAPORT", &R::SERIE_PASAPORT),
         Col("NR_PASAPORT", &R::NR_PASAPORT), Col("OFICIUL_POSTAL", &R::OFICIUL_POSTAL),
         Col("TELEFON", &R::TELEFON), Col("ADRESA_AFARA", &R::ADRESA_AFARA), Col("STARE_CIVILA", &R::STARE_CIVILA),
         Col("STARE_CIVILA_ALTA", &R::STARE_CIVILA_ALTA), Col("SITUATIA_SCOLARA", &R::SITUATIA_SCOLARA),
         Col("SITUATIA_SCOLARA_ACT_DOVEDITOR", &R::SITUATIA_SCOLARA_ACT_DOVEDITOR),
         Col("BENEFICIAZA_DE_ALTA_ASISTENTA", &R::BENEFICIAZA_DE_ALTA_ASISTENTA, Gol),
         Col("BENEFICIAZA_DE_ALTA_AS_TARA", &R::BENEFICIAZA_DE_ALTA_AS_TARA, Gol),
         Col("SITUATIA__PROFESIONALA", &R::SITUATIA__PROFESIONALA, Gol),
         Col("SITUATIA_PROFESIONALA_ALTELE", &R::SITUATIA_PROFESIONALA_ALTELE, Gol),
         Col("LUCREAZA_IN_AFARA_TARII", &R::LUCREAZA_IN_AFARA_TARII, Gol),
         Col("LUCREAZA_IN_AFARA_TARII_TARA", &R::LUCREAZA_IN_AFARA_TARII_TARA, Gol),
         Col("IN_CALITATE_DE_REPREZENTANT_AL", &R::IN_CALITATE_DE_REPREZENTANT_AL), Col("MOD_PLATA", &R::MOD_PLATA),
         Col("TITULAR_CONT", &R::TITULAR_CONT), Col("NUMAR_CONT", &R::NUMAR_CONT), Col("BANCA", &R::BANCA),
         Col("TARA_UE", &R::TARA_UE), Col("ALTA_TARA", &R::ALTA_TARA), Col("ALTA_LOCALITATE", &R::ALTA_LOCALITATE),
         Col("H0", &R::H0), Col("OBSERVATII", &R::OBSERVATII),
         Col("D_TITULARUL_ESTE_SINGUR", &R::D_TITULARUL_ESTE_SINGUR, Gol),
         ColData("BULETIN_ELIBERAT_LA_DATA", &R::BULETIN_ELIBERAT_LA_DATA), Col("ID_STRADA", &R::ID_STRADA, Gol),
         Col("ID_LOCALITATE", &R::ID_LOCALITATE, Gol), Col("A_STARE_CIVILA", &R::A_STARE_CIVILA),
         Col("GRAD_DIZABILITATE", &R::GRAD_DIZABILITATE), Col("MOBIL", &R::MOBIL), Col("FAX", &R::FAX),
         Col("MAIL", &R::MAIL), Col("A_CETATENIE_ROMANA", &R::A_CETATENIE_ROMANA),
         Col("A_CETATENIE_UE", &R::A_CETATENIE_UE), Col("A_CETATENIE_TARA", &R::A_CETATENIE_TARA),
         Col("B_AJUTOR_SOCIAL", &R::B_AJUTOR_SOCIAL, Gol), Col("B_ASF", &R::B_ASF, Gol),
         Col("B_AJUTOR_INCALZIRE", &R::B_AJUTOR_INCALZIRE, Gol),
         Col("A_LUCRAT_IN_AFARA_TARII", &R::A_LUCRAT_IN_AFARA_TARII),
         Col("A_LUCRAT_IN_AFARA_TARA1", &R::A_LUCRAT_IN_AFARA_TARA1),
         Col("A_LUCRAT_IN_AFARA_PERIOADA1", &R::A_LUCRAT_IN_AFARA_PERIOADA1),
         Col("A_LUCRAT_IN_AFARA_TARA2", &R::A_LUCRAT_IN_AFARA_TARA2),
         Col("A_LUCRAT_IN_AFARA_PERIOADA2", &R::A_LUCRAT_IN_AFARA_PERIOADA2)},
        &R::UTILIZATOR, &R::CALCULATOR,
        [](const R &a, const R &b) { return ComparaPersoane(1, a, b); },
        {}};
    return d;
}

// Extends the base clone with the ten members that are not columns. A new derived member has to be
// added here too, or clones would keep their old value for it.
void TPERSOANE::CloneazaDinElementul(const TPERSOANE &sursa)
{
    // Cloning a row onto itself changes nothing, so it stops early.
    if (this == &sursa)
        return;
    RandTabela::CloneazaDinElementul(sursa);
    Identificator = sursa.Identificator;
    NrDosareSuplimentEducational = sursa.NrDosareSuplimentEducational;
    NrDosareAlocatieComplementara = sursa.NrDosareAlocatieComplementara;
    NrDosareAjutorInmormantare = sursa.NrDosareAjutorInmormantare;
    Adresa = sursa.Adresa;
    NrDosareVMG = sursa.NrDosareVMG;
    NrDosareAjutorUrgenta = sursa.NrDosareAjutorUrgenta;
    NrDosareAjutorIncalzire = sursa.NrDosareAjutorIncalzire;
    NrDosareAlocatieMonoparentala = sursa.NrDosareAlocatieMonoparentala;
    Afisez = sursa.Afisez;
}

// Joins the key, name, CNP and address into one text. The key comes first, as in "12 ...". An
// empty part still gets its separator, so a missing CNP leaves two spaces in a row. The text is a
// snapshot: changing NUME later does not update it.
void TPERSOANE::CompuneIdentificator()
{
    Identificator = QStringList{QString::number(ID_PERSOANA), NUME, PRENUME, CNP, Adresa}.join(QLatin1Char(' '));
}

// The address must be composed before the identifier, because CompuneIdentificator includes
// Adresa; in the opposite order the identifier would hold the previous address. FacCompunereMasiva
// is simply passed on to the nomenclature.
void TPERSOANE::CompuneAdresaSiIdentificator(TNomenclaturaAdrese &nomenclatura, bool FacCompunereMasiva)
{
    Adresa = nomenclatura.GetAdresa(-1, ID_LOCALITATE, ID_STRADA, ID_COD_POSTAL, NR, BL, SC, ET, AP, QString(),
                                    FacCompunereMasiva);
    CompuneIdentificator();
}

// Criterion 1 goes to the base sort; the others order the copies with ComparaPersoane. The choice
// applies to this call and is not stored here.
void TListaPERSOANE::Sortare(int Param, bool CuREscriereLista)
{
    if (Param == 1) {   // the table's own order: changed rows can then be patched into the copies
        TListaTabela::Sortare(CuREscriereLista);
        return;
    }
    // The signed result becomes the "comes before" answer a sort needs: only a negative value
    // means that a goes first.
    OrdoneazaCopiile(CuREscriereLista,
                     [Param](const TPERSOANE &a, const TPERSOANE &b) { return ComparaPersoane(Param, a, b) < 0; });
}

// Brings an edited person into the master row of the cache without writing to the database itself.
// An unknown key is ignored silently, with no row added and no change noted.
void TListaPERSOANE::ModificaLinieDict(const TPERSOANE &PERSOANE, bool CuSortare)
{
    TPERSOANE *master = Master(PERSOANE.ID_PERSOANA);
    if (!master)
        return;
    // The caller may have edited the master row directly; then there is nothing to copy, but the
    // change below still has to be noted.
    if (master != &PERSOANE) {
        // The qualified call goes past TPERSOANE's own clone, which would also overwrite the
        // derived values. A master row with NrDosareVMG 2 therefore keeps 2 even if the edited row
        // holds 0. Adresa and Identificator are likewise not recomposed here.
        master->RandTabela::CloneazaDinElementul(PERSOANE);
        master->UTILIZATOR = PERSOANE.UTILIZATOR;
        master->CALCULATOR = PERSOANE.CALCULATOR;
    }
    // Noted after the copy, so the key is marked once the master already holds the new values.
    noteazaSchimbareInMemorie(PERSOANE.ID_PERSOANA);
    // The base sort is named explicitly, since this class has a Sortare of its own whose first
    // argument is a criterion. The result is the table's order by key, whatever criterion was used
    // before.
    if (CuSortare)
        TListaTabela::Sortare(true);
}

// Receives the keys of the re-read rows and fills in what the database does not store for them.
// Rows outside chei keep the address they had.
void TListaPERSOANE::DupaRecitire(const std::vector<int> &chei)
{
    // Without a nomenclature no address can be composed, so Adresa and Identificator stay as they
    // are.
    if (!Nomenclatura)
        return;
    // the nomenclature is brought up to date once, its four counters in one read, then every
    // address is composed from it
    ReimprospateazaImpreuna({&Nomenclatura->ListaJUDETE, &Nomenclatura->ListaLOCALITATI, &Nomenclatura->ListaSTRAZI,
                             &Nomenclatura->ListaCODURI_POSTALE});
    // The pauses come after the joint refresh, so the loop works on lists that are already
    // current. They are held until the function returns and so cover every address composed below;
    // keys that have no master row are skipped.
    PauzaValidare<TListaJUDETE> p1(Nomenclatura->ListaJUDETE, false);
    PauzaValidare<TListaLOCALITATI> p2(Nomenclatura->ListaLOCALITATI, false);
    PauzaValidare<TListaSTRAZI> p3(Nomenclatura->ListaSTRAZI, false);
    PauzaValidare<TListaCODURI_POSTALE> p4(Nomenclatura->ListaCODURI_POSTALE, false);
    for (int cheie : chei)
        if (TPERSOANE *p = Master(cheie))
            p->CompuneAdresaSiIdentificator(*Nomenclatura, true);
}

// Links a person to a household member. ID_PERSOANA_IN_INTRETINERE and ID_COPIL carry the keys of
// the dependants and children tables, and both use the Gol rule, so either link can be left out.
const DescriereTabela<TCOMPONENTA_PERSOANE> &TCOMPONENTA_PERSOANE::Descriere()
{
    using R = TCOMPONENTA_PERSOANE;
    static const DescriereTabela<R> d{
        "COMPONENTA_PERSOANE", "G_ID_COMPONENTA_PERSOANE", &R::ID_COMPONENTA_PERSOANE,
        {Col("ID_COMPONENTA_PERSOANE", &R::ID_COMPONENTA_PERSOANE), Col("ID_PERSOANA", &R::ID_PERSOANA),
         Col("ID_PERSOANA_IN_INTRETINERE", &R::ID_PERSOANA_IN_INTRETINERE, Gol), Col("ID_COPIL", &R::ID_COPIL, Gol),
         Col("TIP_PERSOANA", &R::TIP_PERSOANA), Col("DREPT_DE_MUNCA", &R::DREPT_DE_MUNCA),
         Col("MUNCESTE", &R::MUNCESTE)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

// Besides the base clone, it copies three members that are not in the column list: the child's
// age, the school attendance and the full name.
void TCOMPONENTA_PERSOANE::CloneazaDinElementul(const TCOMPONENTA_PERSOANE &sursa)
{
    if (this == &sursa)
        return;
    RandTabela::CloneazaDinElementul(sursa);
    VARSTA_COPIL = sursa.VARSTA_COPIL;
    FRECVENTEAZA_SCOALA = sursa.FRECVENTEAZA_SCOALA;
    NUME_SI_PRENUME = sursa.NUME_SI_PRENUME;
}

// Follows the same steps as TListaPERSOANE::ModificaLinieDict, with the same silent return for an
// unknown key.
void TListaCOMPONENTA_PERSOANE::ModificaLinieDict(const TCOMPONENTA_PERSOANE &COMPONENTA_PERSOANE, bool CuSortare)
{
    TCOMPONENTA_PERSOANE *master = Master(COMPONENTA_PERSOANE.ID_COMPONENTA_PERSOANE);
    if (!master)
        return;
    if (master != &COMPONENTA_PERSOANE) {
        // Goes past the row's own clone, so VARSTA_COPIL, FRECVENTEAZA_SCOALA and NUME_SI_PRENUME
        // of the master are not taken from the edited row.
        master->RandTabela::CloneazaDinElementul(COMPONENTA_PERSOANE);
        master->UTILIZATOR = COMPONENTA_PERSOANE.UTILIZATOR;
        master->CALCULATOR = COMPONENTA_PERSOANE.CALCULATOR;
    }
    noteazaSchimbareInMemorie(COMPONENTA_PERSOANE.ID_COMPONENTA_PERSOANE);
    if (CuSortare)
        Sortare(true);
}

// The school's locality is the only column under the Gol rule; the order below is by birth, then
// by name.
const DescriereTabela<TCOPIII_SOLICITANTULUI> &TCOPIII_SOLICITANTULUI::Descriere()
{
    using R = TCOPIII_SOLICITANTULUI;
    static const DescriereTabela<R> d{
        "COPIII_SOLICITANTULUI", "G_ID_COPIL", &R::ID_COPIL,
        {Col("ID_COPIL", &R::ID_COPIL), Col("ID_PERSOANA", &R::ID_PERSOANA), Col("NUME", &R::NUME),
         Col("PRENUME", &R::PRENUME), Col("VARSTA", &R::VARSTA), Col("CNP", &R::CNP),
         Col("TIP_ACT_IDENTITATE", &R::TIP_ACT_IDENTITATE), Col("SERIE_ACT_IDENTITATE", &R::SERIE_ACT_IDENTITATE),
         Col("NR_ACT_IDENTITATE", &R::NR_ACT_IDENTITATE), Col("TIP_SCOALA", &R::TIP_SCOALA),
         Col("SCOALA", &R::SCOALA), Col("CLASA", &R::CLASA),
         Col("REALIZEAZA_VENITURI_DIN_MUNCA", &R::REALIZEAZA_VENITURI_DIN_MUNCA),
         Col("BENEFICIAZA_DE_ALTA_ASISTENTA", &R::BENEFICIAZA_DE_ALTA_ASISTENTA),
         Col("TARA_ALTA_ASISTENTA", &R::TARA_ALTA_ASISTENTA), Col("GRAD_DIZABILITATE", &R::GRAD_DIZABILITATE),
         Col("GRAD_RUDENIE", &R::GRAD_RUDENIE), Col("ID_LOCALITATE_SCOALA", &R::ID_LOCALITATE_SCOALA, Gol),
         ColData("DATA_NASTERII", &R::DATA_NASTERII), Col("FRECVENTEAZA_SCOALA", &R::FRECVENTEAZA_SCOALA),
         Col("REPETENT", &R::REPETENT), Col("MERGE_LA_GRADINITA", &R::MERGE_LA_GRADINITA),
         ColData("BULETIN_ELIBERAT_LA_DATA", &R::BULETIN_ELIBERAT_LA_DATA),
         Col("BULETIN_ELIBERAT_DE", &R::BULETIN_ELIBERAT_DE)},
        &R::UTILIZATOR, &R::CALCULATOR,
        [](const R &a, const R &b) {
            // Comparing Days() leaves out the time of day, so two children born on the same day
            // tie here and are ordered by name. Earlier birth dates come first.
            if (int c = ComparaIntregi(a.DATA_NASTERII.Days(), b.DATA_NASTERII.Days())) return c;
            if (int c = ComparaText(a.NUME, b.NUME)) return c;
            if (int c = ComparaText(a.PRENUME, b.PRENUME)) return c;
            // Reached only for children with the same birth day and full name; the key then
            // settles equal CNPs.
            if (int c = ComparaText(a.CNP, b.CNP)) return c;
            return ComparaIntregi(a.ID_COPIL, b.ID_COPIL);
        },
        {}};
    return d;
}

// Tells whether another child in this list already has the CNP. Except_id_copil leaves out the row
// being edited, which would otherwise match itself: if child 5 alone has the CNP, the answer is
// false with 5 and true with 6.
bool TListaCOPIII_SOLICITANTULUI::CNPExistaDeja(const QString &CNP, int Except_id_copil) const
{
    bool exista = false;
    // The walk covers the master rows, so the answer does not depend on how the copies are sorted.
    PentruFiecareMaster([&](const TCOPIII_SOLICITANTULUI &copil) {
        // Once true, the flag stays true while the walk continues. The texts are compared exactly,
        // so an empty CNP matches another child's empty CNP.
        exista = exista || (copil.CNP == CNP && copil.ID_COPIL != Except_id_copil);
    });
    return exista;
}

// The address is kept in the row itself, through LOCALITATE and STRADA, where TPERSOANE stores
// ID_LOCALITATE and ID_STRADA and composes the text from the nomenclature. No column here uses the
// Gol rule.
const DescriereTabela<TPERSOANE_IN_INTRETINERE> &TPERSOANE_IN_INTRETINERE::Descriere()
{
    using R = TPERSOANE_IN_INTRETINERE;
    static const DescriereTabela<R> d{
        "PERSOANE_IN_INTRETINERE", "G_ID_PERSOANA_IN_INTRETINERE", &R::ID_PERSOANA_IN_INTRETINERE,
        {Col("ID_PERSOANA_IN_INTRETINERE", &R::ID_PERSOANA_IN_INTRETINERE), Col("ID_PERSOANA", &R::ID_PERSOANA),
         Col("NUME", &R::NUME), Col("PRENUME", &R::PRENUME), Col("CNP", &R::CNP),
         Col("TIP_BULETIN", &R::TIP_BULETIN), Col("SERIE_BULETIN", &R::SERIE_BULETIN),
         Col("NR_BULETIN", &R::NR_BULETIN), Col("BULETIN_ELIBERAT_DE", &R::BULETIN_ELIBERAT_DE),
         ColData("BULETIN_ELIBERAT_LA_DATA", &R::BULETIN_ELIBERAT_LA_DATA), Col("SERIE_PASAPORT", &R::SERIE_PASAPORT),
         Col("NR_PASAPORT", &R::NR_PASAPORT), Col("LOCALITATE", &R::LOCALITATE), Col("STRADA", &R::STRADA),
         Col("NR", &R::NR), Col("COD_POSTAL", &R::COD_POSTAL), Col("BLOC", &R::BLOC), Col("SC", &R::SC),
         Col("ETAJ", &R::ETAJ), Col("AP", &R::AP), Col("OFICIU_POSTAL", &R::OFICIU_POSTAL),
         Col("TELEFON", &R::TELEFON), Col("ID_JUDET", &R::ID_JUDET),
         Col("RESEDINTA_IN_AFARA_TARII", &R::RESEDINTA_IN_AFARA_TARII), Col("TIP_ALTA_TARA", &R::TIP_ALTA_TARA),
         Col("ALTA_TARA", &R::ALTA_TARA), Col("ALTA_LOCALITATE", &R::ALTA_LOCALITATE),
         Col("SITUATIA_SCOLARA", &R::SITUATIA_SCOLARA),
         Col("SITUATIE_SCOLARA_ACT_DOVEDITOR", &R::SITUATIE_SCOLARA_ACT_DOVEDITOR),
         Col("BENEFICIAZA_DE_ALTA_ASISTENTA", &R::BENEFICIAZA_DE_ALTA_ASISTENTA),
         Col("BENEFICIAZA_DE_ALTA_ASIST_DIN_T", &R::BENEFICIAZA_DE_ALTA_ASIST_DIN_T),
         Col("SITUATIA_PROFESIONALA", &R::SITUATIA_PROFESIONALA),
         Col("SITUATIA_PROFESIONALA_DETALII", &R::SITUATIA_PROFESIONALA_DETALII),
         Col("LUCREAZA_IN_AFARA_TARII", &R::LUCREAZA_IN_AFARA_TARII),
         Col("LUCREAZA_IN_AFARA_TARII_TARA", &R::LUCREAZA_IN_AFARA_TARII_TARA),
         Col("GRAD_DIZABILITATE", &R::GRAD_DIZABILITATE)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

} // namespace UStructuriDate
