#pragma once

#include "benefits/calculation/VenituriTitular.h"
#include "datamodel/Eroare.h"
#include "datamodel/TabeleCereri.h"
#include "datamodel/TabeleFiseDispozitii.h"
#include "datamodel/TabelePersoane.h"
#include "datamodel/TabelePrezente.h"
#include "datamodel/TabeleSectiuni.h"
#include "datamodel/UStructuraDate_Configurari.h"

#include <unordered_map>
#include <vector>

namespace UAsistentaInput {
class TListaCopiii;
class TListaPersoaneInIntretinere;
} // namespace UAsistentaInput

// The benefit calculations: each routine fills the calculation sheet it is
// given from the holder's incomes and the legal values in force; saving the
// sheet is the caller's business.
namespace UProceduriCalcul {

// The kind of calculation of a case file.
enum class TTipDosar { tdVMG, tdUrgenta, tdInmormantare, tdASF, tdIncalzire, tdSuplimentEducational, tdEnergie };

// TIP_DOSAR to its kind: False for the kinds without a calculation (8, 200);
// any other unknown code raises "Nu stiu gestiona un dosar de tipul: "X"".
bool TipDosarDinCod(int TIP_DOSAR, TTipDosar &ou);

// A legal table without a line in force at the date the calculation needs.
class ELipsaConfigurareLegala : public UStructuriDate::EroareDate
{
public:
    ELipsaConfigurareLegala(const QString &Tabela, TDateTime Data);
    // The same error told for one case file.
    QString MesajPentruDosar(int NrDosar) const;
    const QString Tabela;
    const TDateTime Data;
};

// The minimum-wage lines as the cached FORMULE_SALAR_MINIM list holds them now, so that a line
// saved by another workstation counts from the list's next refresh; read again only when it changed.
const TFormuleCalculSalarMinim &FormuleCalculSalarMinim();

// The kindergarten ISR and multiplier, looked up at the first kindergarten
// calculation and kept; −1 in either makes the next one look them up again.
extern Currency ValoareISR_SE;
extern Currency MultiplicatorISR_SE;

void CalculeazaFisaVMG(UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &Fisa, int NrMembri, int NrCopii, TDateTime LaData,
                       const SectiuniH &H);
// A family whose income (NR_2_0) is above its level (NR_3) gets no aid: the aid, its increase, its total and the
// hours owed on it are 0, never negative. Applied by the calculation, and to a sheet stored before it was.
void FaraAjutorPesteNivel(UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &Fisa);

void CalculeazaFisaASF(UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &Fisa, int NrOrdine, Currency VenitTotal, int NrCopii,
                       int NrMembri, Currency ISR, bool Monoparental, TDateTime PentruData, Currency &Coeficient);

void CalculeazaFisaIncalzire(UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &Fisa, int NrOrdine, int NrCopii,
                             int TipIncalzire, int NrMembri, Currency VenitTotal);

// The energy supplement of an application: 30, 20, 20 and 10 lei by its four flags.
void CalculeazaFisaSuplimentEnergie(UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &Fisa,
                                    const UStructuriDate::TCERERI_DOSAR &Cerere);

// ---- kindergarten supplement

// Tallies one day's mark; raises "Nu stiu cum sa contorizez ziua pentru codificarea: "X"" on any other.
void ContorizeazaZiPrezenta(UStructuriDate::ContorZile &Contor, const QString &Cod);

// Whether a month's attendance row qualifies the child.
bool VerdictPrezente(const UStructuriDate::TPREZENTE_GRADINITA &Prezente);

// Over the cached attendance: the last row of the child's month decides; no row, no.
bool CopilCalificatPrezente(int IdCopil, int Luna, int An);

// The cached children, dependants and attendance the cache mode reads, indexed
// once, so that a run over every case file does not scan them per holder.
class TIndexGradinita
{
public:
    // From the given lists and the cached attendance.
    TIndexGradinita(UStructuriDate::TListaCOPIII_SOLICITANTULUI &Copii,
                    UStructuriDate::TListaPERSOANE_IN_INTRETINERE &Dependenti);

    const std::vector<const UStructuriDate::TCOPIII_SOLICITANTULUI *> &Copii(int id_persoana) const;
    int NrDependenti(int id_persoana) const;
    bool CopilCalificat(int IdCopil, int Luna, int An) const;

private:
    UStructuriDate::CopiiLista<UStructuriDate::TCOPIII_SOLICITANTULUI> m_copiiLista;
    UStructuriDate::CopiiLista<UStructuriDate::TPREZENTE_GRADINITA> m_prezenteLista;
    std::unordered_map<int, std::vector<const UStructuriDate::TCOPIII_SOLICITANTULUI *>> m_copii;
    std::unordered_map<int, int> m_dependenti;
    std::unordered_map<int64_t, const UStructuriDate::TPREZENTE_GRADINITA *> m_prezente;   // the last row of each
};

// Cache mode: CopiiDinCache and DependentiDinCache are the cached lists and the
// two case-model lists none. Case-model mode: the person's children and
// dependants lines of the case model, the cached lists none; lines marked
// deleted do not count, attendance is read from the cache. Any other mix raises.
void CalculeazaFisaSuplimentPrescolari(UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &Fisa,
                                       UStructuriDate::TListaCOPIII_SOLICITANTULUI *CopiiDinCache,
                                       const UAsistentaInput::TListaCopiii *CopiiDinFisa, const SectiuniH &H,
                                       const UStructuriDate::TPERSOANE_D &SectiuneaD,
                                       UStructuriDate::TListaPERSOANE_IN_INTRETINERE *DependentiDinCache,
                                       const UAsistentaInput::TListaPersoaneInIntretinere *DependentiDinFisa,
                                       int Luna, int An);

// Cache mode over an index already built (the recalculation).
void CalculeazaFisaSuplimentPrescolari(UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &Fisa, const TIndexGradinita &Index,
                                       const SectiuniH &H, const UStructuriDate::TPERSOANE_D &SectiuneaD, int Luna,
                                       int An);

} // namespace UProceduriCalcul
