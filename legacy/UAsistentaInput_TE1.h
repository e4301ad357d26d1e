#pragma once

#include "legacy/UAsistentaInput_ComponentaFamiliei_ListaPersoane.h"
#include "legacy/UAsistentaInput_SectiuniA.h"

#include <iterator>
#include <map>

// Section E1: the applicant's children (COPIII_SOLICITANTULUI), one line each, written
// back line by line by the line's state.
namespace UAsistentaInput_TE1 {

using UAsistentaInput::ListaMotive;
using UAsistentaInput::ListaPozitii;
using UAsistentaInput_ComponentaFamiliei_ListaPersoane::TComponentaFamilie;

enum TTipLinie { tlVechi, tlNou, tlModificat, tlSters };

class TCopil
{
public:
    int id_copil = 0;             // negative: a temporary id of a child not yet stored
    int id_copil_real_nou = 0;    // the stored id
    int id_persoana = 0;
    QString Nume, Prenume;
    int Varsta = 0;               // negative: not stated
    TDateTime DataNasterii;
    QString cnp;
    int TipActIdentitate = 0;
    QString SerieActIdentitate, NrActIdentitate;
    int TipScoala = 0;
    QString Scoala, clasa;
    int RealizeazaVenituriDinMunca = 0;
    int BeneficiazaDeAltaAsistenta = 0;
    QString TaraAltaAsistenta;
    int GradRudenie = 0;
    bool GradDizabilitate = false;
    bool FRECVENTEAZA_SCOALA = false;
    bool REPETENT = false;
    int id_localitate_scoala = -1;  // -1: none (NULL)
    QString denumire_localitate_scoala;
    TTipLinie tip_linie = tlNou;

    // Reads the current row of an open query.
    void InitializarePaginaExistenta(db::Query &Q);
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    // Q inserts, Q2 updates, Q3 deletes, Q4 reads the key generator.
    void Salveaza(int id_persoana, db::Query &Q, db::Query &Q2, db::Query &Q3, db::Query &Q4);
    // Copies Element's form fields and state; the stored id and the school marks stay.
    void Cloneaza(const TCopil &Element);

private:
    friend class TE1;
    void leaga(db::Query &q, int id_persoana) const;
    int idStocat() const;
};

class TE1
{
public:
    int next_id_copil_nou = 0;

    void InitializarePaginaExistenta(int id_persoana, db::Query &Q, db::Query &Q2);
    void IntializareFisaNoua();
    int GetNext_id_copil_nou() { return --next_id_copil_nou; }
    bool GetCopil(int id_copil, TCopil *&ouCopil) const;
    // Takes the child and gives the household a member for it; a child whose id is
    // already held is refused before anything changes.
    void AdaugaCopilNou(std::unique_ptr<TCopil> Copil, TComponentaFamilie &ComponentaFamilie);
    // Copil may be the held child itself or an edited copy of it.
    void ModificaCopil(TCopil &Copil, TTipLinie TipStare, TComponentaFamilie &ComponentaFamilie);
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    void Salveaza(int id_persoana, db::Query &Q, db::Query &Q2, db::Query &Q3, db::Query &Q4);
    std::unique_ptr<TE1> Cloneaza(const TE1 &Element) const;

    // The children in the order they were loaded or added.
    int Count() const { return static_cast<int>(m_lista.size()); }
    TCopil *GetItem(int i) const { return m_lista.at(static_cast<size_t>(i)); }

private:
    void adauga(std::unique_ptr<TCopil> c);

    std::map<int, std::unique_ptr<TCopil>> Dict;
    std::vector<TCopil *> m_lista;
};

} // namespace UAsistentaInput_TE1
