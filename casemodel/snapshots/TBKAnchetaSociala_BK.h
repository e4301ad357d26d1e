#pragma once

#include "casemodel/snapshots/ListeBK.h"

#include <memory>

namespace UAsistentaInput {

class TPersoana_InFisaPersonala;

// The frozen copy of a social inquiry (BK_ANCHETA) with its children and dependants.
class TBKAnchetaSociala_BK : public RandBK
{
public:
    // -2: empty; -1: built from the live model and the arguments; an inquiry's id: its stored
    // snapshot read back (the other arguments ignored).
    explicit TBKAnchetaSociala_BK(int id_ancheta, const QString &_TipDosar = QString(),
                                  const TPersoana_InFisaPersonala *PersoanaLoco = nullptr,
                                  const QString &_NR_ANCHETA = QString(), TDateTime _DATA_ANCHETA = TDateTime(),
                                  const QString &_Info_I = QString(), const QString &_Info_J = QString(),
                                  const QString &_Info_K = QString(), const QString &_Info_L = QString(),
                                  int _ULTIMELEL_SE_ACORDA = 0);
    TBKAnchetaSociala_BK(const TBKAnchetaSociala_BK &) = delete;
    TBKAnchetaSociala_BK &operator=(const TBKAnchetaSociala_BK &) = delete;

#include "casemodel/snapshots/CampuriBK.h"
#include "casemodel/snapshots/BK_ANCHETA.def"
#include "casemodel/snapshots/SfarsitCampuriBK.h"

    int versiune = 0;
    int id_ancheta = 0;
    QString F_POD_GAZE;   // kept in memory only
    std::unique_ptr<TListaCopriiCerere_BK> ListaCopii;
    std::unique_ptr<TListaPersoaneInIntretinere_BK> ListaPersoaneInIntretinere;

    void CloneazaDinElementul(const TBKAnchetaSociala_BK &BKAnchetaSociala_BK);
    void Load_OneTime(db::Query &Q, db::Query &Q2, int id_persoana, int id_ancheta);
    void Save(db::Query &Q, int id_ancheta, bool OneTime);

    // Every column of BK_ANCHETA in the order of the insert.
    static const std::vector<ColoanaBK> &Coloane();

private:
    void ConstruiesteDinModel(const QString &_TipDosar, const TPersoana_InFisaPersonala &PersoanaLoco,
                              const QString &_NR_ANCHETA, TDateTime _DATA_ANCHETA);
    void IncarcaCopiaDepusa(int id);

    bool m_citita = false;   // read back from BK_ANCHETA: never filed a second time
};

} // namespace UAsistentaInput
