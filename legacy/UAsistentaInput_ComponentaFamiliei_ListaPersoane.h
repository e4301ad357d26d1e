#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace db {
class Query;
}

// The household of an applicant (COMPONENTA_PERSOANE) as the section pages keep it:
// members added in memory carry temporary negative ids until they are written.
namespace UAsistentaInput_ComponentaFamiliei_ListaPersoane {

enum TStadiuElement { seNou, seVechi, seModificat, seSters };

class TPersoanaComponenta
{
public:
    int ID_COMPONENTA_PERSOANE = 0;
    // 0 for a member made in memory, -1 after a load; the stored key once a save inserted it
    int ID_COMPONENTA_PERSOANE_REAL = 0;
    int ID_PERSOANA = 0;
    int ID_PERSOANA_IN_INTRETINERE = 0;
    int ID_COPIL = 0;
    QString TIP_PERSOANA;
    QString DREPT_DE_MUNCA;
    QString MUNCESTE;
    QString nume_si_prenume;
    TStadiuElement StadiuElement = seNou;

    void CloneazaDinElementul(const TPersoanaComponenta &PersoanaComponenta) { *this = PersoanaComponenta; }
};

class TComponentaFamilie
{
public:
    int ID_COMPONENTA_PERSOANE_nou_si_negativ = -1;
    bool are_partener = false;
    bool are_alte_persoane_in_intretinere = false;

    void PopuleazaDict(db::Query &Q, db::Query &Q_Titular, db::Query &Q_Partener, db::Query &Q_ALTUL,
                       db::Query &Q_COPIL, int id_persoana);
    void IntializareFisaNoua();
    // Takes the member; a key already present is refused and the member is dropped.
    void AdaugaLaDict_Extern(std::unique_ptr<TPersoanaComponenta> PersoanaComponenta, bool IgnorSortarea);
    void AdaugaPartener(const QString &Nume_si_prenume);
    void AdaugaPersoanaInIntretinere(int ID_PERSOANA_IN_INTRETINERE_relativ);
    void Marcheaza_DELETE_PartenerulTitularului();
    void Marcheaza_DELETE_ToatePersoaneleAflateInIntretinere();
    int Get_new_id_nou_si_negativ() { return --ID_COMPONENTA_PERSOANE_nou_si_negativ; }

    bool GetPersoanaComponenta(int ID_COMPONENTA_PERSOANA, TPersoanaComponenta *&ouPersoanaComponenta) const;
    bool GetPartener(TPersoanaComponenta *&ouPersoanaComponenta) const;
    bool GetPozitieDupa_id_copil(int id_copil, TPersoanaComponenta *&ouPersoanaComponenta) const;
    bool GetPozitieDupa_id_persoana_in_intretinere(int id_persoana_in_intretinere,
                                                   TPersoanaComponenta *&ouPersoanaComponenta) const;

    void Adaugaid_urile_noi_copil(int id_copil_vechi_si_negativ, int id_nou_fabricat);
    void Adaugaid_urile_noi_persoane_in_intretinere(int id_persoana_in_intretinere,
                                                    int id_persoana_in_intretinere_nou_real);

    // Q1 inserts, Q2 updates, Q3 deletes, Q4 reads the key generator.
    void Salveaza(int id_persoana, db::Query &Q1, db::Query &Q2, db::Query &Q3, db::Query &Q4);
    void Sortare();

    // The sorted list, current after Sortare.
    int Count() const { return static_cast<int>(m_lista.size()); }
    TPersoanaComponenta *GetItem(int i) const { return m_lista.at(static_cast<size_t>(i)); }
    // Every member, in the order they were taken in.
    int NumarMembri() const { return static_cast<int>(m_dict.size()); }
    TPersoanaComponenta *Membru(int i) const { return m_dict.at(static_cast<size_t>(i)).get(); }

private:
    TPersoanaComponenta *cauta(int id) const;
    TPersoanaComponenta *ultimul(bool (*potrivire)(const TPersoanaComponenta &, int), int valoare) const;
    void adauga(std::unique_ptr<TPersoanaComponenta> p);
    std::unique_ptr<TPersoanaComponenta> membruNou(const QString &tip);
    void marcheazaSterse(const QString &tip);

    std::vector<std::unique_ptr<TPersoanaComponenta>> m_dict;
    std::vector<TPersoanaComponenta *> m_lista;
};

} // namespace UAsistentaInput_ComponentaFamiliei_ListaPersoane
