#pragma once

#include "casemodel/snapshots/ListeBK.h"

#include <memory>

namespace UAsistentaInput {

class TPersoana_InFisaPersonala;

// The frozen copy of a filed application (BK_CERERE) with its children and dependants.
class TBKCerere_BK : public RandBK
{
public:
    TBKCerere_BK() = default;
    TBKCerere_BK(const TBKCerere_BK &) = delete;
    TBKCerere_BK &operator=(const TBKCerere_BK &) = delete;

#include "casemodel/snapshots/CampuriBK.h"
#include "casemodel/snapshots/BK_CERERE.def"
#include "casemodel/snapshots/SfarsitCampuriBK.h"

    int id_cerere = 0;
    std::unique_ptr<TListaCopriiCerere_BK> ListaCopii;
    std::unique_ptr<TListaPersoaneInIntretinere_BK> ListaPersoaneInIntretinere;

    // -2: left empty; -1: built from the live model and the form's values; an application's
    // id: its stored snapshot loaded (the other arguments ignored).
    void Initializare(int id_cerere, const QString &_TipDosar = QString(),
                      const TPersoana_InFisaPersonala *PersoanaLoco = nullptr, const QString &_NR_CERERE = QString(),
                      TDateTime _DATA_CERERE = TDateTime(), const QString &Declaratiapersoanei = QString(),
                      bool IncalzireSupliment1 = false, bool IncalzireSupliment2 = false,
                      bool IncalzireSupliment3 = false, bool IncalzireSupliment4 = false,
                      const QString &et_furnizor = QString(), const QString &et_cod_client = QString(),
                      const QString &et_cnp = QString(), const QString &gn_furnizor = QString(),
                      const QString &gn_cod_client = QString(), const QString &gn_cnp = QString(),
                      const QString &gn_pod = QString(), const QString &ee_furnizor = QString(),
                      const QString &ee_cod_client = QString(), const QString &ee_cnp = QString(),
                      const QString &ee_titular = QString());
    void CloneazaDinElementul(const TBKCerere_BK &BKCerere_BK);
    Currency TotalVenitFamilie() const;
    // From a change request's working copy; writes nothing.
    void Initializare_CerereDeModificare(const TCititorCerereDeModificare &Obiect, const QString &TipDosar,
                                         const QString &NrCerere, TDateTime DataCerere);
    // From the stored tables, for an application filed without a snapshot.
    void Load_OneTime(db::Query &Q, db::Query &Q2, int id_persoana, int id_cerere);
    // Inserts the snapshot under a new key, in the caller's transaction.
    void Save(db::Query &Q, int id_cerere, int Versiune, bool OneTime);

    // Every column of BK_CERERE in the order of the insert.
    static const std::vector<ColoanaBK> &Coloane();

private:
    void ConstruiesteDinModel(const QString &_TipDosar, const TPersoana_InFisaPersonala &PersoanaLoco,
                              const QString &_NR_CERERE, TDateTime _DATA_CERERE, const QString &Declaratiapersoanei);
    void IncarcaCopiaDepusa(int id);

    bool Salez_OneTime = false;
};

} // namespace UAsistentaInput
