/*
 * Describes persons, their dependants and children, and the links between them as in-memory rows,
 * each kind paired with a keyed list. A row type supplies a static column description and its list
 * inherits TListaTabela, adding a lookup by id under its own name. Persons carry more than their
 * columns: an address and a search key are composed from the stored fields, with the address
 * nomenclature supplying the names behind the ids. That composition has an order, since the search
 * key contains the address and so must be built after it.
 */
#pragma once

#include "datamodel/TListaTabela.h"

namespace UStructuriDate {

// A forward declaration is enough because this header uses the class only by reference and by
// pointer; code that calls its members needs the full definition.
class TNomenclaturaAdrese;

// Members up to A_LUCRAT_IN_AFARA_PERIOADA2 are the person's own data, and those from
// Identificator on are derived in memory. Integers start at 0 and strings empty, so a row that was
// never filled has id 0.
struct TPERSOANE : RandTabela<TPERSOANE>
{
    int ID_PERSOANA = 0;
    QString NUME;
    QString PRENUME;
    QString CNP;
    // The address is held partly as ids (postal code, street, locality) and partly as text
    // (number, block, staircase), which is why composing Adresa needs the nomenclature.
    int ID_COD_POSTAL = 0;
    QString NR;
    QString BL;
    QString SC;
    QString ET;
    QString AP;
    QString TIP_BULETIN;
    QString SERIE_BULETIN;
    QString BULETIN_ELIBERAT_DE;
    QString NR_BULETIN;
    QString SERIE_PASAPORT;
    QString NR_PASAPORT;
    QString OFICIUL_POSTAL;
    QString TELEFON;
    QString ADRESA_AFARA;
    int STARE_CIVILA = 0;
    QString STARE_CIVILA_ALTA;
    int SITUATIA_SCOLARA = 0;
    QString SITUATIA_SCOLARA_ACT_DOVEDITOR;
    int BENEFICIAZA_DE_ALTA_ASISTENTA = 0;
    QString BENEFICIAZA_DE_ALTA_AS_TARA;
    // Spelled with two underscores here, while TPERSOANE_IN_INTRETINERE has SITUATIA_PROFESIONALA
    // with one, so code cannot be copied between the two rows unchanged.
    int SITUATIA__PROFESIONALA = 0;
    QString SITUATIA_PROFESIONALA_ALTELE;
    int LUCREAZA_IN_AFARA_TARII = 0;
    QString LUCREAZA_IN_AFARA_TARII_TARA;
    int IN_CALITATE_DE_REPREZENTANT_AL = 0;
    int MOD_PLATA = 0;
    QString TITULAR_CONT;
    QString NUMAR_CONT;
    QString BANCA;
    int TARA_UE = 0;
    QString ALTA_TARA;
    QString ALTA_LOCALITATE;
    int H0 = 0;
    QString OBSERVATII;
    QString D_TITULARUL_ESTE_SINGUR;
    TDateTime BULETIN_ELIBERAT_LA_DATA;
    int ID_STRADA = 0;
    int ID_LOCALITATE = 0;
    int A_STARE_CIVILA = 0;
    QString GRAD_DIZABILITATE;
    QString MOBIL;
    QString FAX;
    QString MAIL;
    QString A_CETATENIE_ROMANA;
    QString A_CETATENIE_UE;
    QString A_CETATENIE_TARA;
    QString B_AJUTOR_SOCIAL;
    QString B_ASF;
    QString B_AJUTOR_INCALZIRE;
    QString UTILIZATOR;
    QString CALCULATOR;
    int A_LUCRAT_IN_AFARA_TARII = 0;
    QString A_LUCRAT_IN_AFARA_TARA1;
    QString A_LUCRAT_IN_AFARA_PERIOADA1;
    QString A_LUCRAT_IN_AFARA_TARA2;
    QString A_LUCRAT_IN_AFARA_PERIOADA2;

    // computed, never read or written
    QString Identificator;
    // The counters start at 0 and nothing in the row itself recounts them; a 0 can mean either no
    // files or not counted yet.
    int NrDosareSuplimentEducational = 0;
    int NrDosareAlocatieComplementara = 0;
    int NrDosareAjutorInmormantare = 0;
    QString Adresa;
    int NrDosareVMG = 0;
    int NrDosareAjutorUrgenta = 0;
    int NrDosareAjutorIncalzire = 0;
    int NrDosareAlocatieMonoparentala = 0;
    // The one computed field that does not start at zero or empty: a newly built row holds true
    // until some code clears it.
    bool Afisez = true;

    static const DescriereTabela<TPERSOANE> &Descriere();

    // Columns and the computed fields; the writer fields stay.
    void CloneazaDinElementul(const TPERSOANE &sursa);
    // The search key of the persons window: id, names, CNP and the address, joined by blanks.
    void CompuneIdentificator();
    // Adresa from the nomenclature (no county, no sector), then the search key.
    void CompuneAdresaSiIdentificator(TNomenclaturaAdrese &nomenclatura, bool FacCompunereMasiva);
};

class TListaPERSOANE : public TListaTabela<TPERSOANE>
{
public:
    using TListaTabela::TListaTabela;

    // The result says whether the id was found and the row comes back through ouPERSOANE, so test
    // the result before using the row.
    bool GetPERSOANE(int ID_PERSOANA, PtrRand &ouPERSOANE) const { return Get(ID_PERSOANA, ouPERSOANE); }

    // Criteria: 1 id, 2 name, 3 CNP, 4 address, each ending on the id. Never refreshes.
    void Sortare(int Param, bool CuREscriereLista);

    // Columns and writer fields into the master; its computed fields stay.
    void ModificaLinieDict(const TPERSOANE &PERSOANE, bool CuSortare);

    // When set, persons another workstation changed or added get their address
    // and search key composed again at the refresh that brings them.
    TNomenclaturaAdrese *Nomenclatura = nullptr;

protected:
    // Protected because it is a step of the refresh and not a call for users of the list. It
    // receives the keys concerned, so the composing described at Nomenclatura can be limited to
    // those rows instead of the whole list.
    void DupaRecitire(const std::vector<int> &chei) override;
};

// Links a person to a dependant or a child by id. ID_PERSOANA_IN_INTRETINERE and ID_COPIL are the
// ids that the getters of those two lists take, and 0 is their starting value.
struct TCOMPONENTA_PERSOANE : RandTabela<TCOMPONENTA_PERSOANE>
{
    int ID_COMPONENTA_PERSOANE = 0;
    int ID_PERSOANA = 0;
    int ID_PERSOANA_IN_INTRETINERE = 0;
    int ID_COPIL = 0;
    QString TIP_PERSOANA;
    QString DREPT_DE_MUNCA;
    QString MUNCESTE;
    QString UTILIZATOR;
    QString CALCULATOR;

    // computed, set by the writers
    int VARSTA_COPIL = 0;
    // TCOPIII_SOLICITANTULUI has a field of the same name, but here it is a computed value, so it
    // holds 0 until a writer sets it.
    int FRECVENTEAZA_SCOALA = 0;
    QString NUME_SI_PRENUME;

    static const DescriereTabela<TCOMPONENTA_PERSOANE> &Descriere();
    void CloneazaDinElementul(const TCOMPONENTA_PERSOANE &sursa);
};

class TListaCOMPONENTA_PERSOANE : public TListaTabela<TCOMPONENTA_PERSOANE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetCOMPONENTA_PERSOANE(int ID_COMPONENTA_PERSOANE, PtrRand &ouCOMPONENTA_PERSOANE) const
    {
        return Get(ID_COMPONENTA_PERSOANE, ouCOMPONENTA_PERSOANE);
    }
    void ModificaLinieDict(const TCOMPONENTA_PERSOANE &COMPONENTA_PERSOANE, bool CuSortare);
};

struct TCOPIII_SOLICITANTULUI : RandTabela<TCOPIII_SOLICITANTULUI>
{
    int ID_COPIL = 0;
    int ID_PERSOANA = 0;
    QString NUME;
    QString PRENUME;
    // Stored as a number of its own beside DATA_NASTERII; changing one does not update the other.
    int VARSTA = 0;
    QString CNP;
    int TIP_ACT_IDENTITATE = 0;
    QString SERIE_ACT_IDENTITATE;
    QString NR_ACT_IDENTITATE;
    int TIP_SCOALA = 0;
    QString SCOALA;
    QString CLASA;
    int REALIZEAZA_VENITURI_DIN_MUNCA = 0;
    int BENEFICIAZA_DE_ALTA_ASISTENTA = 0;
    QString TARA_ALTA_ASISTENTA;
    QString GRAD_DIZABILITATE;
    int GRAD_RUDENIE = 0;
    int ID_LOCALITATE_SCOALA = 0;
    TDateTime DATA_NASTERII;
    int FRECVENTEAZA_SCOALA = 0;
    int REPETENT = 0;
    QString MERGE_LA_GRADINITA;
    TDateTime BULETIN_ELIBERAT_LA_DATA;
    QString BULETIN_ELIBERAT_DE;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TCOPIII_SOLICITANTULUI> &Descriere();
};

// In CNPExistaDeja the excepted id lets a child being edited keep its own CNP. If only child 4 has
// the CNP, excepting 4 gives false; if child 9 has it too, the answer is true.
class TListaCOPIII_SOLICITANTULUI : public TListaTabela<TCOPIII_SOLICITANTULUI>
{
public:
    using TListaTabela::TListaTabela;
    bool GetCOPIII_SOLICITANTULUI(int ID_COPIL, PtrRand &ouCOPIII_SOLICITANTULUI) const
    {
        return Get(ID_COPIL, ouCOPIII_SOLICITANTULUI);
    }
    // Every cached child but `Except_id_copil` with exactly this CNP; reads the masters, no refresh.
    bool CNPExistaDeja(const QString &CNP, int Except_id_copil) const;
};

// Unlike TPERSOANE, locality, street and postal code are plain text here, so they can be shown
// without a nomenclature lookup; only the county is an id.
struct TPERSOANE_IN_INTRETINERE : RandTabela<TPERSOANE_IN_INTRETINERE>
{
    int ID_PERSOANA_IN_INTRETINERE = 0;
    // The person this dependant belongs to. The getter below takes ID_PERSOANA_IN_INTRETINERE, not
    // this id.
    int ID_PERSOANA = 0;
    QString NUME;
    QString PRENUME;
    QString CNP;
    QString TIP_BULETIN;
    QString SERIE_BULETIN;
    QString NR_BULETIN;
    QString BULETIN_ELIBERAT_DE;
    TDateTime BULETIN_ELIBERAT_LA_DATA;
    QString SERIE_PASAPORT;
    QString NR_PASAPORT;
    QString LOCALITATE;
    QString STRADA;
    QString NR;
    QString COD_POSTAL;
    QString BLOC;
    QString SC;
    QString ETAJ;
    QString AP;
    QString OFICIU_POSTAL;
    QString TELEFON;
    int ID_JUDET = 0;
    int RESEDINTA_IN_AFARA_TARII = 0;
    int TIP_ALTA_TARA = 0;
    QString ALTA_TARA;
    QString ALTA_LOCALITATE;
    int SITUATIA_SCOLARA = 0;
    QString SITUATIE_SCOLARA_ACT_DOVEDITOR;
    int BENEFICIAZA_DE_ALTA_ASISTENTA = 0;
    QString BENEFICIAZA_DE_ALTA_ASIST_DIN_T;
    int SITUATIA_PROFESIONALA = 0;
    QString SITUATIA_PROFESIONALA_DETALII;
    int LUCREAZA_IN_AFARA_TARII = 0;
    QString LUCREAZA_IN_AFARA_TARII_TARA;
    QString GRAD_DIZABILITATE;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TPERSOANE_IN_INTRETINERE> &Descriere();
};

class TListaPERSOANE_IN_INTRETINERE : public TListaTabela<TPERSOANE_IN_INTRETINERE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetPERSOANE_IN_INTRETINERE(int ID_PERSOANA_IN_INTRETINERE, PtrRand &ouPERSOANE_IN_INTRETINERE) const
    {
        return Get(ID_PERSOANA_IN_INTRETINERE, ouPERSOANE_IN_INTRETINERE);
    }
};

} // namespace UStructuriDate
