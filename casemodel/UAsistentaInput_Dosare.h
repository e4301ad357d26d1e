#pragma once

#include "casemodel/UAsistentaInput_DocumentScanat.h"
#include "casemodel/UAsistentaInput_Linii.h"
#include "datamodel/TabeleAnchete.h"
#include "datamodel/TabeleCereri.h"
#include "datamodel/TabeleDosare.h"
#include "datamodel/TabeleFiseDispozitii.h"

#include <functional>
#include <memory>
#include <vector>

namespace UAsistentaInput {

// The filed snapshot of a new application (casemodel/snapshots).
class TBKCerere_BK;

struct TCerereN
{
    TStareLinie StareLinie = slNou;
    std::shared_ptr<UStructuriDate::TCERERI_DOSAR> CERERI_DOSAR = RandNou<UStructuriDate::TCERERI_DOSAR>();
    std::unique_ptr<TDocumentScanat> DocumentScanat;
    std::shared_ptr<TBKCerere_BK> BKCerere;   // filed with the application's first insert, version 2
};

struct TAnchetaSocialaN
{
    TStareLinie StareLinie = slNou;
    bool db_update_prioritar = false;
    std::shared_ptr<UStructuriDate::TANCHETE_SOCIALE_DOSAR> ANCHETE_SOCIALE_DOSAR =
        RandNou<UStructuriDate::TANCHETE_SOCIALE_DOSAR>();
    std::unique_ptr<TDocumentScanat> DocumentScanat;
    // The application the inquiry follows while that one has no id yet; the save takes its id.
    std::shared_ptr<UStructuriDate::TCERERI_DOSAR> CerereNesalvata;
};

struct TFisaCalculN
{
    TStareLinie StareLinie = slNou;
    std::shared_ptr<UStructuriDate::TLISTA_FISE_CALCUL_DOSAR> LISTA_FISE_CALCUL_DOSAR =
        RandNou<UStructuriDate::TLISTA_FISE_CALCUL_DOSAR>();
    int tip_dosar = 0;
    bool db_update_prioritar = false;
    QString TextPrezentare;
    std::unique_ptr<TDocumentScanat> DocumentScanat;

    // Whether a granting decision stands on this sheet.
    bool EsteInPlata() const;
};

struct TAnchetaSocialaAsociata
{
    TStareLinie StareLinie = slNou;
    std::shared_ptr<UStructuriDate::TANCHETE_ASOCIATE> ANCHETE_ASOCIATE =
        RandNou<UStructuriDate::TANCHETE_ASOCIATE>();
};

template <class Linie>
class TListaDocumente
{
public:
    virtual ~TListaDocumente() = default;
    Linie *Add(std::unique_ptr<Linie> X)
    {
        if constexpr (requires { X->db_update_prioritar; })
            X->db_update_prioritar = false;
        FLinii.push_back(std::move(X));
        return FLinii.back().get();
    }
    Linie *GetItem(int i) const { return FLinii.at(static_cast<size_t>(i)).get(); }
    int Count() const { return static_cast<int>(FLinii.size()); }

protected:
    std::vector<std::unique_ptr<Linie>> FLinii;
};

class TListaCereri : public TListaDocumente<TCerereN>
{
public:
    void Sortare();
    // The largest id of the applications that remain, -1 when none does.
    int Salveaza(int id_persoana, int id_dosar_loco, db::Query &Q, bool doarStergeri = false);
};

class TListaAncheteSocialeN : public TListaDocumente<TAnchetaSocialaN>
{
public:
    void Sortare();
    void Salveaza(int id_persoana, int id_dosar_loco, db::Query &Q, bool doarStergeri = false);
    void SalveazaPrioritare(db::Query &Q);
};

class TListaFiseCalculN : public TListaDocumente<TFisaCalculN>
{
public:
    void Sortare();
    void Salveaza(int id_persoana, int id_dosar, int id_cerere_supliment_educational, db::Query &Q,
                  bool doarStergeri = false);
    void SalveazaPrioritare(db::Query &Q);
};

class TListaAncheteSocialeAsociate : public TListaDocumente<TAnchetaSocialaAsociata>
{
public:
    void Sortare();
    void Salveaza(int id_persoana, int id_dosar_loco, int id_dosar_vechi, int id_ancheta_refolosita, db::Query &Q);
};

// One case file with its documents. A bare case file has neither row nor lists
// until it is made new or loaded.
class TDosarN
{
public:
    std::shared_ptr<UStructuriDate::TDOSARE> DOSARE;
    TStareLinie Stadiu = slVechi;
    std::unique_ptr<TListaCereri> ListaCereri;
    std::unique_ptr<TListaAncheteSocialeN> ListaAncheteSociale;
    std::unique_ptr<TListaAncheteSocialeAsociate> ListaAncheteSocialeAsociate;
    std::unique_ptr<TListaFiseCalculN> ListaFiseCalcul;

    void AdaugaPozitieNouaSiGoala(int TipDosar);
    void PopuleazaListeleCuDocumenteleDinDisar();
    void Salveaza(int id_persoana, db::Query &Q);
};

class TListaDosare
{
public:
    TDosarN *Add(std::unique_ptr<TDosarN> X)
    {
        FDosare.push_back(std::move(X));
        return FDosare.back().get();
    }
    TDosarN *GetItem(int i) const { return FDosare.at(static_cast<size_t>(i)).get(); }
    int Count() const { return static_cast<int>(FDosare.size()); }
    // Raises, naming the case file, when a new calculation sheet would be stored in a case file
    // whose applications are all removed: the sheet must belong to an application.
    void RefuzaFiseFaraCerere() const;
    void Salveaza(int id_persoana, db::Query &Q);

private:
    std::vector<std::unique_ptr<TDosarN>> FDosare;
};

} // namespace UAsistentaInput
