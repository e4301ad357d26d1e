#pragma once

#include "core/util/TDateTime.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace db {
class Query;
}

// The repeating lines a change request edits (children, dependants, the two
// kinds of certificates). The case model has lists of the same names.
namespace UHelper_CerereDeModificareACereriiInitiale {

enum TStareLinieC : unsigned char { slCNou = 0, slCVechi = 1, slCModificat = 2, slCSters = 3 };

struct DatePersoanaInIntretinereCM
{
    int ID_PERSOANA_IN_INTRETINERE = 0;
    int ID_PERSOANA = 0;
    QString NUME, PRENUME, CNP, TIP_BULETIN, SERIE_BULETIN, NR_BULETIN, BULETIN_ELIBERAT_DE;
    TDateTime BULETIN_ELIBERAT_LA_DATA;
    QString SERIE_PASAPORT, NR_PASAPORT, LOCALITATE, STRADA, NR, COD_POSTAL, BLOC, SC, ETAJ, AP, OFICIU_POSTAL,
        TELEFON;
    int ID_JUDET = 0;
    int RESEDINTA_IN_AFARA_TARII = 0;
    int TIP_ALTA_TARA = 0;
    QString ALTA_TARA, ALTA_LOCALITATE;
    int SITUATIA_SCOLARA = 0;
    QString SITUATIE_SCOLARA_ACT_DOVEDITOR;
    int BENEFICIAZA_DE_ALTA_ASISTENTA = 0;
    QString BENEFICIAZA_DE_ALTA_ASIST_DIN_T;
    int SITUATIA_PROFESIONALA = 0;
    QString SITUATIA_PROFESIONALA_DETALII;
    int LUCREAZA_IN_AFARA_TARII = 0;
    QString LUCREAZA_IN_AFARA_TARII_TARA;
    QString GRAD_DIZABILITATE;
    bool PERSOANA_NOUA = false;
    int RELATIE_RUDENIE = 0;
    int MOTIVUL_SCHIMBARII = 0;
};

struct DateCopilCM
{
    int ID_COPIL = 0;
    int ID_PERSOANA = 0;
    QString NUME, PRENUME;
    int VARSTA = 0;
    QString CNP;
    int TIP_ACT_IDENTITATE = 0;
    QString SERIE_ACT_IDENTITATE, NR_ACT_IDENTITATE;
    int TIP_SCOALA = 0;
    QString SCOALA, CLASA;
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
    bool PERSOANA_NOUA = false;
    int MOTIVUL_SCHIMBARII = 0;
};

struct DateAdeverintaCM
{
    int ID_PERSOANA = 0;
    QString SERIE, NUMAR;
    TDateTime DATA_EMITERII;
    QString EMISA_DE;
    int ID_COMPONENTA_PERSOANE = 0;
};

}  // namespace UHelper_CerereDeModificareACereriiInitiale

namespace UStructuriDate {
struct TPERSOANE_IN_INTRETINERE;
struct TCOPIII_SOLICITANTULUI;
struct TADEVERINTE_FINANTE;
struct TADEVERINTE_FORTELE_DE_MUNCA;
}  // namespace UStructuriDate

namespace UHelper_CerereDeModificareACereriiInitiale {

// The values are public; the twin keeps them as loaded.
class TPersoanaInIntretinereCM : public DatePersoanaInIntretinereCM
{
public:
    void CloneazaDin(const UStructuriDate::TPERSOANE_IN_INTRETINERE &PERSOANE_IN_INTRETINERE);
    void FinalInitializare();
    TStareLinieC GetStareLinieC() const { return StareLinie; }
    void SetStareNou();
    void SetStareModificat() { StareLinie = slCModificat; }
    void SetStareSters();

private:
    friend class TListaPersoaneInIntretinere;
    friend class TListeDate;
    TStareLinieC StareLinie = slCNou;
    DatePersoanaInIntretinereCM fINITIAL;
};

class TCopilCM : public DateCopilCM
{
public:
    void CloneazaDin(const UStructuriDate::TCOPIII_SOLICITANTULUI &COPIII_SOLICITANTULUI);
    void FinalInitializare();
    TStareLinieC GetStadiuLinie() const { return StareLinie; }
    void SetStadiuLinieNou() { StareLinie = slCNou; }
    void SetStadiuLinieSters() { StareLinie = slCSters; }
    // Some compared value differs from the loaded one.
    bool DiferaDeInitial() const;

private:
    friend class TListaCopii;
    void SetStadiuLinieModificatDacaDifera();
    TStareLinieC StareLinie = slCNou;
    DateCopilCM fINITIAL;
};

class TAdeverintaFinante : public DateAdeverintaCM
{
public:
    int ID_ADEVERINTA_FINANTE = 0;
    void CloneazaDin(const UStructuriDate::TADEVERINTE_FINANTE &ADEVERINTE_FINANTE);
    void FinalInitializare();
    TStareLinieC StareLinie = slCNou;   // set by its list only

private:
    friend class TListaAdeverinteFinante;
    DateAdeverintaCM fINITIAL;
};

class TAdeverintaForteleDeMunca : public DateAdeverintaCM
{
public:
    int ID_ADEVERINTA_FM = 0;
    void CloneazaDin(const UStructuriDate::TADEVERINTE_FORTELE_DE_MUNCA &ADEVERINTE_FORTELE_DE_MUNCA);
    void FinalInitializare();
    TStareLinieC StareLinie = slCNou;

private:
    friend class TListaAdeverinteForteleDeMunca;
    DateAdeverintaCM fInitial;
};

// The dictionary owns the loaded lines; the ordered view also holds lines the
// form appends, which the list then owns as well.
template <class Linie>
class ListaLiniiCM
{
public:
    int Count() const { return static_cast<int>(m_ordine.size()); }
    Linie *operator[](int i) const { return m_ordine.at(static_cast<size_t>(i)); }
    const std::vector<Linie *> &Ordine() const { return m_ordine; }
    // Whether `f` holds for a line, loaded or appended.
    template <class F>
    bool OriceLinie(F &&f) const
    {
        for (const auto &[cheie, l] : Dict)
            if (f(*l))
                return true;
        for (const Linie *l : m_ordine)
            if (f(*l))
                return true;
        return false;
    }
    // Appends a line the form made; the list keeps it alive.
    Linie *Adauga(std::unique_ptr<Linie> linie)
    {
        m_ordine.push_back(linie.get());
        m_adaugate.push_back(std::move(linie));
        return m_ordine.back();
    }

protected:
    void Goleste()
    {
        m_ordine.clear();
        m_adaugate.clear();
        Dict.clear();
    }
    // Empties the list, then takes the holder's rows of a cached list as lines keyed like the table.
    template <class ListaCache, class Rand>
    void Incarca(ListaCache &lista, int id_persoana, int Rand::*cheie);
    Linie *Cauta(int id) const
    {
        auto it = Dict.find(id);
        return it == Dict.end() ? nullptr : it->second.get();
    }
    std::map<int, std::unique_ptr<Linie>> Dict;
    std::vector<Linie *> m_ordine;
    std::vector<std::unique_ptr<Linie>> m_adaugate;
};

class TListaCopii;

class TListaPersoaneInIntretinere : public ListaLiniiCM<TPersoanaInIntretinereCM>
{
public:
    void PopuleazaLista(int id_persoana);
    bool GetPersoanaInIntretinere(int id_persoana_in_intretinere, TPersoanaInIntretinereCM *&ou) const;
    bool Salveaza(db::Query &Q, int id_persoana);
    // Changed, deleted and new lines; a child moved here counts with the children only.
    int Count_NrPersoane_Modificate_adaugate() const;
    // Lines that remain in the household.
    int NumarActive() const;
    const TListaCopii *Copii = nullptr;   // set by TListeDate, for the moved children

private:
    void Sortare();
};

class TListaCopii : public ListaLiniiCM<TCopilCM>
{
public:
    void PopuleazaLista(int id_persoana);
    bool GetCopil(int id_copil, TCopilCM *&ou) const;
    bool Salveaza(db::Query &Q, int id_persoana);
    int Count_Copii_Modificati_noi() const;
    int NumarActive() const;
    // A deleted child with this CNP (a child moved to the dependants).
    bool CopilStersCuCNP(const QString &cnp) const;

private:
    void Sortare();
};

template <class Linie>
class ListaAdeverinteCM : public ListaLiniiCM<Linie>
{
public:
    // A blank new line under the next temporary key (-1, -2, ...), in no list.
    std::unique_ptr<Linie> PregatestePozitieNoua();
    // Puts a line made by PregatestePozitieNoua into the dictionary, so that it is saved.
    void AdaugaNoua(std::unique_ptr<Linie> linie);

protected:
    int min_id = 0;
};

class TListaAdeverinteFinante : public ListaAdeverinteCM<TAdeverintaFinante>
{
public:
    void PopuleazaLista(int id_persoana);
    bool GetAdeverintaFinante(int ID_ADEVERINTA_FINANTE, TAdeverintaFinante *&ou) const;
    bool Salveaza(db::Query &Q, int id_persoana);

private:
    void Sortare();
};

class TListaAdeverinteForteleDeMunca : public ListaAdeverinteCM<TAdeverintaForteleDeMunca>
{
public:
    void PopuleazaLista(int id_persoana);
    bool GetAdeverintaForteleDeMunca(int ID_ADEVERINTA_FM, TAdeverintaForteleDeMunca *&ou) const;
    bool Salveaza(db::Query &Q, int id_persoana);

private:
    void Sortare();
};

class TAdeverinte
{
public:
    explicit TAdeverinte(int id_persoana);
    bool Salveaza(db::Query &Q, int id_persoana);
    TListaAdeverinteFinante ListaAdeverinteFinante;
    TListaAdeverinteForteleDeMunca ListaAdeverinteForteleDeMunca;
};

class TListeDate
{
public:
    explicit TListeDate(int id_persoana);
    TListeDate(const TListeDate &) = delete;
    TListeDate &operator=(const TListeDate &) = delete;
    bool Salveaza(db::Query &Q, int id_persoana);
    void PartenerulIeseDinLista() {}
    void Toti_ALTUL_IesDinLista();

    TAdeverinte Adeverinte;
    TListaCopii ListaCopii;
    TListaPersoaneInIntretinere ListaPersoaneInIntretinere;
};

}  // namespace UHelper_CerereDeModificareACereriiInitiale
