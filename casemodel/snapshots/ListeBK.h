#pragma once

#include "casemodel/snapshots/CititorCerereModificare.h"

#include <memory>
#include <vector>

namespace UAsistentaInput {

class TPersoana_InFisaPersonala;

struct DateCopilBK : RandBK
{
    QString NUME, PRENUME;
    int VARSTA = 0;
    QString CNP, SCOALA, CLASA;
    int REALIZEAZA_VENITURI_DIN_MUNCA = 0;
    int BENEFICIAZA_DE_ALTA_ASISTENTA = 0;
    QString TARA_ALTA_ASISTENTA;
    int TIP_ACT_IDENTITATE = 0;
    QString SERIE_ACT_IDENTITATE, NR_ACT_IDENTITATE;
    int GRAD_RUDERINE = 0;   // column GRAD_RUDENIE
    int TIP_SCOALA = 0;
    QString GRAD_DIZABILITATE, LOCALITATE_SCOALA;
    // application tables only
    bool PERSOANA_NOUA = false;
    QString CI_ELIBERAT_DE;
    TDateTime CI_ELIBERAT_LA_DATA;
    int RELATIE_RUDENIE = 0;
    int MOTIVUL_SCHIMBARII = 0;
};

// One child of a filed application or inquiry; keys -1 until read back from stored rows.
struct TCopilCerere_BK : DateCopilBK
{
    int ID_BK_CERERE_COPII = -1;
    int ID_BK_CERERE = -1;
    void CloneazaDinElementul(const TCopilCerere_BK &CopilCerere_BK) { *this = CopilCerere_BK; }
};

// One dependant of a filed application or inquiry.
struct TPersoanaInIntretinere_bk : DatePersoanaBK
{
    int ID_BK_CERERE_PERSOANE = -1;
    int ID_BK_CERERE = -1;
    void CloneazaDinElementul(const TPersoanaInIntretinere_bk &PersoanaInIntretinere_bk) { *this = PersoanaInIntretinere_bk; }
};

// The data columns of the child and dependant tables (after the key and the owner); the
// inquiry tables lack the change request's columns.
const std::vector<ColoanaBK> &ColoaneCopilBK(bool PentruAncheta);
const std::vector<ColoanaBK> &ColoanePersoanaBK(bool PentruAncheta);

template <class Item>
class TListaBK
{
public:
    Item *Add(std::unique_ptr<Item> X)
    {
        FItems.push_back(std::move(X));
        return FItems.back().get();
    }
    Item *GetItem(int Index) const { return FItems.at(static_cast<size_t>(Index)).get(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }
    void Delete(int Index) { FItems.erase(FItems.begin() + Index); }

protected:
    std::vector<std::unique_ptr<Item>> FItems;
};

class TListaCopriiCerere_BK : public TListaBK<TCopilCerere_BK>
{
public:
    void AdaugaCopilDinCM(const LinieCopilCM &CopilCM, bool PERSOANA_NOUA);
    void CloneazaDinElementul(const TListaCopriiCerere_BK &ListaCopriiCerere_BK);
    void Load_OneTime(db::Query &Q, db::Query &Q2, int id_persoana);
    // With a person: the live model's children (lines not deleted); without: the rows stored under the id.
    void Populeaza(const TPersoana_InFisaPersonala *PersoanaLoco, db::Query *Q, int ID_BK_ANCHETA,
                   bool PentruAncheta = false);
    void Salveaza(db::Query &Q, int ID_BK_CERERE, bool PentruAncheta);
    bool FacInsertul() const { return FacInsert; }

private:
    bool FacInsert = false;
};

class TListaPersoaneInIntretinere_BK : public TListaBK<TPersoanaInIntretinere_bk>
{
public:
    void AdaugaDinObiect(const LiniePersoanaCM &PersoanaInIntretinereCM, bool PersoanaNoua);
    void CloneazaDinElementul(const TListaPersoaneInIntretinere_BK &ListaPersoaneInIntretinere_BK);
    void Load_OneTime(db::Query &Q, int id_persoana);
    void Populeaza(const TPersoana_InFisaPersonala *PersoanaLoco, db::Query *Q, int ID_BK_CERERE,
                   bool PentruAncheta = false);
    void Salveaza(db::Query &Q, int ID_BK_CERERE, bool PentruAnchete);

private:
    bool _FacInsert = false;
};

} // namespace UAsistentaInput
