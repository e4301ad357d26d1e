/*
 * Fills the calculation sheets of the benefits: the routines take incomes and household counts,
 * find the legal values in the shared Cache and write the amounts into the sheet passed by
 * reference; the energy supplement needs only the application. Group sums come from
 * SumeazaVenituri, unless the caller hands in a ready total. The kindergarten supplement has two
 * entry points that meet in one template, fed from a TIndexGradinita over cached lists or from the
 * live case model. When a needed legal line is missing an error is raised, by which time part of
 * the sheet is already written. The minimum-wage formulas and the kindergarten ISR pair are kept
 * between calls.
 */
#include "UProceduriCalcul.h"

#include "core/util/AritmeticaCalcul.h"
#include "core/util/GrupFormuleRotunjiri.h"
#include "casemodel/UAsistentaInput_Linii.h"
#include "datamodel/TCache.h"

#include <QDate>

namespace UProceduriCalcul {

using namespace UStructuriDate;
using namespace AritmeticaCalcul;

Currency ValoareISR_SE;
Currency MultiplicatorISR_SE;

namespace {

const QString Da = QStringLiteral("D");

QString TextData(TDateTime d) { return d.ToDate().toString(QStringLiteral("dd.MM.yyyy")); }

// The body does nothing but throw, so code placed after a check that calls this may rely on the
// check having passed.
[[noreturn]] void Neimplementat()
{
    throw EroareDate(QStringLiteral("<mesaj intern>\r\naici ai uitat sa implementezi ceva!"));
}

// Clears the three kindergarten fields, so that a sheet filled earlier as a kindergarten one does
// not keep its ticket value when calculated as another kind. The VMG, ASF and heating routines
// call it as their last step.
void GolesteSuplimentEducational(TLISTA_FISE_CALCUL_DOSAR &Fisa)
{
    Fisa.NR_COPII_CARE_PRIMESC_SE = 0;
    Fisa.MULTIPLICATOR_ISR_PT_SE = Currency();
    Fisa.VALOARE_TICHET_SE = Currency();
}

// Packs child, year and month into one 64-bit key, the id in the upper 32 bits. Months up to 12
// fit in the 16 steps between two years, so month 9 of 2015 gives 32249 in the lower half and no
// two months collide. The index both writes and reads its map through this function.
int64_t CheiePrezente(int IdCopil, int Luna, int An)
{
    return (int64_t(IdCopil) << 32) | uint32_t(An * 16 + Luna);
}

} // namespace

// Rebuilds the formulas only when the cached list is no longer the snapshot they were built from.
// The returned reference is to a static object and stays valid, but a later call may replace its
// contents, so pointers to its lines should not be held across calls.
const TFormuleCalculSalarMinim &FormuleCalculSalarMinim()
{
    // the start-up copy in ConfigurariAlternativ would miss a line saved since by any workstation
    static CopiiLista<TFORMULE_SALAR_MINIM> citite;
    static TFormuleCalculSalarMinim formule;
    const auto lista = Cache->Configurari->ListaFORMULE_SALAR_MINIM.Lista();
    if (!lista.AcelasiInstantaneu(citite)) {
        std::vector<TLinieFormuleCalculSalarMinim> linii;
        linii.reserve(size_t(lista.Count()));
        for (const auto &l : lista)
            linii.push_back({l->ID_FORMULA_SALAR_MINIM, l->DATA_START, l->DATA_STOP, l->VALOARE, l->LEGEA,
                             l->NR_ORE_LUNAR});
        formule.PopuleazaDict(std::move(linii));
        // Remembered last: if building the formulas raises, the old snapshot stays and the next
        // call tries again.
        citite = lista;
    }
    return formule;
}

// Both allowance codes give the one kind tdASF. When the result is False, ou is left untouched, so
// the caller must test the result before using it.
bool TipDosarDinCod(int TIP_DOSAR, TTipDosar &ou)
{
    switch (TIP_DOSAR) {
    case tdVMG: ou = TTipDosar::tdVMG; return true;
    case tdAjutorUrgenta: ou = TTipDosar::tdUrgenta; return true;
    case tdAjutorInmormantare: ou = TTipDosar::tdInmormantare; return true;
    case tdAlocatieSustinereFamilie:
    case tdAlocatieComplementara: ou = TTipDosar::tdASF; return true;
    case tdAjutorIncalzire: ou = TTipDosar::tdIncalzire; return true;
    case tdSuplimentEducational: ou = TTipDosar::tdSuplimentEducational; return true;
    case tdSuplimentEnergieLemne: ou = TTipDosar::tdEnergie; return true;
    case tdIndemnizatieHandicap:
    case tdSuplimentEnergieElectrica: return false;
    default:
        throw EroareDate(QStringLiteral("Nu stiu gestiona un dosar de tipul: \"%1\"").arg(TIP_DOSAR));
    }
}

// The base message is built from the constructor's parameters, since the members of the same names
// are not yet set while the base is constructed. Both values are then kept so that
// MesajPentruDosar can word the error again.
ELipsaConfigurareLegala::ELipsaConfigurareLegala(const QString &Tabela, TDateTime Data)
    : EroareDate(QStringLiteral("Nu exista configurarea legala necesara la data %1 (%2)").arg(TextData(Data), Tabela)),
      Tabela(Tabela), Data(Data)
{
}

// The date and the table name go in through one two-argument call, which replaces both at once, so
// text in the first that looks like a placeholder is not filled with the second.
QString ELipsaConfigurareLegala::MesajPentruDosar(int NrDosar) const
{
    return QStringLiteral("Nu exista configurarea legala necesara pentru dosarul nr. %1 la data %2 (%3)")
        .arg(NrDosar)
        .arg(TextData(Data), Tabela);
}

// The steps build on each other: income groups, level by household size, difference, increase,
// hours, and last the refusal of incomes above the level. With a level of 400 and a wage of 100 as
// the only income, NR_4 is 300, NR_5 is 15 and CUANTUM_AJUTOR is 315.
void CalculeazaFisaVMG(TLISTA_FISE_CALCUL_DOSAR &Fisa, int NrMembri, int NrCopii, TDateTime LaData, const SectiuniH &H)
{
    Fisa.NR_1 = NrMembri;
    Fisa.NR_MEMBRII = Currency::FromLei(NrMembri);
    Fisa.NR_COPII = Currency::FromLei(NrCopii);
    Fisa.ESTE_ALOCATIE = QStringLiteral("N");

    const SumeVenit s = SumeazaVenituri(H);
    Fisa.NR_2_B = s.GrupaB;
    // Whether the H14 allowances join group A goes by the configured working year, while the level
    // and the wage below go by LaData.
    Fisa.NR_2_A = s.GrupaAVMG(Cache->Configurari->CONFIGURARE.AN_CURENT);
    Fisa.VENIT_TOTAL_FAMILIE = Fisa.NR_2_A;
    Fisa.VENIT_NET_PER_MEMBRU = Cat(Fisa.NR_2_A, NrMembri);
    Fisa.NR_2_C = s.GrupaC;
    Fisa.NR_2_0 = Fisa.NR_2_A + Fisa.NR_2_B + Fisa.NR_2_C;

    const auto nivel = Cache->Configurari->Get_Linie_CFG_SAL_MIN_DupaData(LaData);
    switch (Fisa.NR_1) {
    case 0: Fisa.NR_3 = Currency(); break;
    case 1: Fisa.NR_3 = GrupFormuleRotunjiri::RoundUp(nivel->PERS1); break;
    case 2: Fisa.NR_3 = GrupFormuleRotunjiri::RoundUp(nivel->PERS2); break;
    case 3: Fisa.NR_3 = GrupFormuleRotunjiri::RoundUp(nivel->PERS3); break;
    case 4: Fisa.NR_3 = GrupFormuleRotunjiri::RoundUp(nivel->PERS4); break;
    case 5: Fisa.NR_3 = GrupFormuleRotunjiri::RoundUp(nivel->PERS5); break;
    // Each member above five adds PERS_EXTRA, and the rounding comes after the sum: seven members
    // give PERS5 plus twice PERS_EXTRA, rounded up once.
    default: Fisa.NR_3 = GrupFormuleRotunjiri::RoundUp(nivel->PERS5 + nivel->PERS_EXTRA * (Fisa.NR_1 - 5)); break;
    }

    Fisa.NR_4 = Fisa.NR_3 - Fisa.NR_2_0;
    Fisa.NR_5 = s.AreSalariu ? Fractie(Fisa.NR_2_A, 15, 100) : Currency();
    Fisa.NR_6 = Fisa.NR_4 + Fisa.NR_5;
    Fisa.CUANTUM_AJUTOR = Fisa.NR_6;
    // Set before the wage lookup, which takes its date from the sheet.
    Fisa.DATA_INTOCMIRII = LaData;

    // no line in force keeps the sheet's earlier wage, hours and law
    const TLinieFormuleCalculSalarMinim *salar = nullptr;
    if (FormuleCalculSalarMinim().GetLiniePentruData(Fisa.DATA_INTOCMIRII, salar)) {
        Fisa.NR_ORE_LEGE_CURR = salar->NR_ORE_LUNAR;
        Fisa.SALARIUL_MINIM_PE_TARA = salar->VALOARE;
        Fisa.LEGEA_APLICATA = salar->LEGEA;
    }
    // The wage divides the hours below, so a zero must stop here. The error comes when the wage is
    // still zero after both the line in force and the sheet's earlier value have had their say.
    if (Fisa.SALARIUL_MINIM_PE_TARA.IsZero())
        throw ELipsaConfigurareLegala(QStringLiteral("FORMULE_SALAR_MINIM"), Fisa.DATA_INTOCMIRII);
    // from NR_4, the aid before the 15 % increase
    Fisa.NR_ORE_MUNCA_CALCULAT = ProdusImpartitIntreg(Fisa.NR_ORE_LEGE_CURR, Fisa.NR_4, Fisa.SALARIUL_MINIM_PE_TARA);
    // Has to follow the hours, which it also zeroes; run before them, a negative NR_4 would bring
    // negative hours back.
    FaraAjutorPesteNivel(Fisa);

    GolesteSuplimentEducational(Fisa);
}

void FaraAjutorPesteNivel(TLISTA_FISE_CALCUL_DOSAR &Fisa)
{
    // An income equal to the level is not above it: with both at 400 the sheet stays as
    // calculated, with NR_4 already 0. At 401 the five fields below are set to 0.
    if (Fisa.NR_2_0 <= Fisa.NR_3)
        return;
    // the increase too: the sheet's "6 = 4 + 5" stays true, and a refused family is not shown an amount
    Fisa.NR_4 = Currency();
    Fisa.NR_5 = Currency();
    Fisa.NR_6 = Currency();
    Fisa.CUANTUM_AJUTOR = Currency();
    Fisa.NR_ORE_MUNCA_CALCULAT = Currency();
}

// The coefficient is chosen by family type, income per member and number of children, then
// multiplied by ISR and the product rounded up. It is also handed back through Coeficient, which
// is cleared before the lookup, so a missing scale leaves the caller 0 along with the error.
void CalculeazaFisaASF(TLISTA_FISE_CALCUL_DOSAR &Fisa, int NrOrdine, Currency VenitTotal, int NrCopii, int NrMembri,
                       Currency ISR, bool Monoparental, TDateTime PentruData, Currency &Coeficient)
{
    Fisa.NR_ORDINE = NrOrdine;
    Fisa.VENIT_TOTAL_FAMILIE = VenitTotal;
    Fisa.NR_MEMBRII = Currency::FromLei(NrMembri);
    Fisa.VENIT_NET_PER_MEMBRU = Cat(VenitTotal, NrMembri);
    Fisa.ISR = ISR;
    Fisa.NR_COPII = Currency::FromLei(NrCopii);

    Coeficient = Currency();
    const auto l = Cache->Configurari->GetLinie_FORMULE_ISR_VALORI_ASF(PentruData);
    if (!l)
        throw ELipsaConfigurareLegala(QStringLiteral("FORMULE_ISR_VALORI_ASF"), PentruData);

    struct Scara
    {
        Currency Start1, Stop1, Start2, Stop2;
        Currency Interval1[4], Interval2[4];   // 1, 2, 3 children, then every other count
    };
    // Monoparental picks the P1 columns, otherwise the P2 ones are taken, so the interval search
    // below is written once for both.
    const Scara sc = Monoparental
        ? Scara{l->P1_START_INTERVAL_1, l->P1_STOP_INTERVAL_1, l->P1_START_INTERVAL_2, l->P1_STOP_INTERVAL_2,
                {l->P1_INTERVAL_1_1_COPIL, l->P1_INTERVAL_1_2_COPII, l->P1_INTERVAL_1_3_COPII, l->P1_INTERVAL_1_4_COPII},
                {l->P1_INTERVAL_2_1_COPIL, l->P1_INTERVAL_2_2_COPIL, l->P1_INTERVAL_2_3_COPIL, l->P1_INTERVAL_2_4_COPIL}}
        : Scara{l->P2_START_INTERVAL_1, l->P2_STOP_INTERVAL_1, l->P2_START_INTERVAL_2, l->P2_STOP_INTERVAL_2,
                {l->P2_INTERVAL_1_1_COPIL, l->P2_INTERVAL_1_2_COPII, l->P2_INTERVAL_1_3_COPII, l->P2_INTERVAL_1_4_COPII},
                {l->P2_INTERVAL_2_1_COPIL, l->P2_INTERVAL_2_2_COPIL, l->P2_INTERVAL_2_3_COPIL, l->P2_INTERVAL_2_4_COPIL}};

    const Currency v = Fisa.VENIT_NET_PER_MEMBRU;
    const int n = int(Fisa.NR_COPII.WholeLei());
    // Two children take column 1 and five take column 3, the last, so the index stays within the
    // four entries whatever the count.
    const int coloana = (n >= 1 && n <= 3) ? n - 1 : 3;
    Currency suma;
    // Both bounds belong to their interval and the first interval is tried first, so an income on
    // a shared bound gets the first one's coefficient. An income in neither leaves the coefficient
    // at 0.
    if (sc.Start1 <= v && v <= sc.Stop1)
        Coeficient = sc.Interval1[coloana];
    else if (sc.Start2 <= v && v <= sc.Stop2)
        Coeficient = sc.Interval2[coloana];
    suma = Produs(ISR, Coeficient);
    Fisa.CUANTUM_AJUTOR = GrupFormuleRotunjiri::RoundUp(suma);

    GolesteSuplimentEducational(Fisa);
}

// DATA_INTOCMIRII must already be set on the sheet: it picks the heating scale, and this routine
// does not write it.
void CalculeazaFisaIncalzire(TLISTA_FISE_CALCUL_DOSAR &Fisa, int NrOrdine, int NrCopii, int TipIncalzire, int NrMembri,
                             Currency VenitTotal)
{
    Fisa.NR_ORDINE = NrOrdine;
    Fisa.VENIT_TOTAL_FAMILIE = VenitTotal;
    Fisa.NR_COPII = Currency::FromLei(NrCopii);
    Fisa.NR_MEMBRII = Currency::FromLei(NrMembri);
    Fisa.VENIT_NET_PER_MEMBRU = Cat(VenitTotal, NrMembri);
    try {
        Fisa.CUANTUM_AJUTOR = Cache->Configurari->GetValoareAjutor_Incalzire(Fisa.DATA_INTOCMIRII,
                                                                             Fisa.VENIT_NET_PER_MEMBRU, TipIncalzire);
    } catch (const EroareDate &) {
        // 0 and -1 are a section F saved with no heating kind chosen: the clerk can mend that, service need not
        if (TipIncalzire == 0 || TipIncalzire == -1)
            throw EroareDate(QStringLiteral("Nu este specificat regimul termic al locuintei.\r\nAlegeti \"Tipul de "
                                            "incalzire al locuintei\" in sectiunea F a fisei personale, apoi refaceti "
                                            "calculul."));
        // Other failures go on with their own type, so a caller can still tell them apart.
        // CUANTUM_AJUTOR then keeps its earlier value, though the household fields are already
        // new.
        throw;
    }
    GolesteSuplimentEducational(Fisa);
}

// Writes nothing but the amount; the household and income fields keep what the caller had in them.
void CalculeazaFisaSuplimentEnergie(TLISTA_FISE_CALCUL_DOSAR &Fisa, const TCERERI_DOSAR &Cerere)
{
    Fisa.CUANTUM_AJUTOR = SumaSuplimentEnergie(Cerere);
}

// A free day returns before ZileProgram is raised, the other known marks go on to it, and an
// unknown one raises before it is counted. ZileProgram therefore includes absences and medical
// leave, and is the base VerdictPrezente measures against.
void ContorizeazaZiPrezenta(ContorZile &Contor, const QString &Cod)
{
    if (Cod == marcaj::ZiLibera) {
        ++Contor.ZileLibere;
        return;
    }
    if (Cod == marcaj::AbsentMotivat)
        ++Contor.Motivate;
    else if (Cod == marcaj::AbsentNemotivat)
        ++Contor.Nemotivate;
    else if (Cod == marcaj::ScutireMedicala)
        ++Contor.Scutiri;
    else if (Cod != marcaj::Prezent)
        throw EroareDate(QStringLiteral("Nu stiu cum sa contorizez ziua pentru codificarea: \"%1\"").arg(Cod));
    ++Contor.ZileProgram;
}

bool VerdictPrezente(const TPREZENTE_GRADINITA &Prezente)
{
    ContorZile c;
    // All 31 days are tallied whatever the length of the month, so what Zi gives for day 31 of a
    // shorter month must also be a known mark, or the tally raises.
    for (int z = 1; z <= 31; ++z)
        ContorizeazaZiPrezenta(c, Prezente.Zi(z));
    if (c.Motivate > 0)
        return false;
    if (c.Scutiri <= 0)
        return true;
    // Whole division rounds the half down: of 21 programme days 10 may be medical leave, while 11
    // no longer qualify.
    return c.ZileProgram / 2 >= c.Scutiri;
}

// There is no early exit, so that a later row for the same child and month overrides an earlier
// one. TIndexGradinita gets the same result by overwriting its map entry, and the two must keep
// agreeing.
bool CopilCalificatPrezente(int IdCopil, int Luna, int An)
{
    bool rezultat = false;
    for (const auto &p : Cache->ListaPREZENTE_GRADINITA->Lista())
        if (p->ID_COPIL == IdCopil && p->LUNA == Luna && p->AN == An)
            rezultat = VerdictPrezente(*p);
    return rezultat;
}

// The maps hold bare pointers to rows of the two lists kept as members, so those lists must live
// as long as the maps. Dependants are only counted, so their list is not kept.
TIndexGradinita::TIndexGradinita(TListaCOPIII_SOLICITANTULUI &Copii, TListaPERSOANE_IN_INTRETINERE &Dependenti)
    : m_copiiLista(Copii.Lista()), m_prezenteLista(Cache->ListaPREZENTE_GRADINITA->Lista())
{
    for (const auto &c : m_copiiLista)
        m_copii[c->ID_PERSOANA].push_back(c.get());
    for (const auto &d : Dependenti.Lista())
        ++m_dependenti[d->ID_PERSOANA];
    for (const auto &p : m_prezenteLista)
        m_prezente[CheiePrezente(p->ID_COPIL, p->LUNA, p->AN)] = p.get();
}

// An unknown holder gets one shared empty vector, so the result can be walked without a check and
// does not refer to a temporary.
const std::vector<const TCOPIII_SOLICITANTULUI *> &TIndexGradinita::Copii(int id_persoana) const
{
    static const std::vector<const TCOPIII_SOLICITANTULUI *> niciunul;
    const auto it = m_copii.find(id_persoana);
    return it == m_copii.end() ? niciunul : it->second;
}

int TIndexGradinita::NrDependenti(int id_persoana) const
{
    const auto it = m_dependenti.find(id_persoana);
    return it == m_dependenti.end() ? 0 : it->second;
}

bool TIndexGradinita::CopilCalificat(int IdCopil, int Luna, int An) const
{
    const auto it = m_prezente.find(CheiePrezente(IdCopil, Luna, An));
    return it != m_prezente.end() && VerdictPrezente(*it->second);
}

namespace {

// Both modes: the holder's children in list order, the number of dependants,
// and the attendance verdict of a child for the month.
template <class CopilCalificat>
void CompleteazaSuplimentPrescolari(TLISTA_FISE_CALCUL_DOSAR &Fisa, const std::vector<const TCOPIII_SOLICITANTULUI *> &copii,
                                    int NrDependenti, CopilCalificat Calificat, const SectiuniH &H,
                                    const TPERSOANE_D &SectiuneaD)
{
    // Codes 2 and 4 start the household at two people, anything else, blank included, at one. With
    // code 2, three children and one dependant, NR_1 becomes 2 + 3 + 1 = 6, which then divides the
    // income.
    const QString familie = SectiuneaD.D_TITULARUL_ESTE_SINGUR.trimmed();
    Fisa.NR_1 = (familie == u"2" || familie == u"4") ? 2 : 1;
    Fisa.NR_1 += int(copii.size());
    Fisa.NR_1 += NrDependenti;
    Fisa.NR_MEMBRII = Currency::FromLei(Fisa.NR_1);

    // These fields serve other kinds of sheet; resetting them keeps a reused sheet from showing an
    // earlier calculation's level, hours or law.
    Fisa.ID_CERERE = -1;
    Fisa.NR_2_0 = Fisa.NR_2_A = Fisa.NR_2_B = Fisa.NR_2_C = Fisa.NR_3 = Currency();
    Fisa.NR_ORE_LEGE = 0;
    Fisa.SALARIUL_MINIM_PE_TARA = Currency();
    Fisa.NR_ORE_MUNCA_CALCULAT = Currency();
    Fisa.LEGEA_APLICATA.clear();
    Fisa.SE_ACORDA.clear();
    Fisa.NR_ORE_LEGE_CURR = Currency();
    Fisa.NR_ORDINE = -1;
    Fisa.ESTE_ALOCATIE = QStringLiteral("N");

    Fisa.NR_2_A = SumeazaVenituri(H).VenitGradinita();
    Fisa.VENIT_TOTAL_FAMILIE = Fisa.NR_2_A;
    Fisa.VENIT_NET_PER_MEMBRU = Cat(Fisa.NR_2_A, Fisa.NR_1);

    // The lookup runs while neither value is above 0, as on the first call.
    if (!(ValoareISR_SE > Currency()) && !(MultiplicatorISR_SE > Currency())) {
        // both or neither: a failed multiplier lookup must not leave the ISR alone remembered
        const TDateTime azi = TDateTime::FromDate(QDate::currentDate());
        const Currency isr = Cache->Configurari->GetValoare_ISR(azi);
        const Currency multiplicator = Cache->Configurari->Get_LinieLFORMULE_ISR_SE(azi)->VALOARE;
        ValoareISR_SE = isr;
        MultiplicatorISR_SE = multiplicator;
    }
    Fisa.ISR = ValoareISR_SE;

    // NR_COPII takes in every child given, while only those at kindergarten with a qualifying
    // month are paid for. Attendance is asked about just for children marked as going, so an
    // unknown mark on another child's row raises nothing.
    Fisa.NR_COPII = Currency::FromLei(int64_t(copii.size()));
    int calificati = 0;
    for (const TCOPIII_SOLICITANTULUI *c : copii)
        if (c->MERGE_LA_GRADINITA == Da && Calificat(c->ID_COPIL))
            ++calificati;

    Fisa.NR_COPII_CARE_PRIMESC_SE = calificati;
    Fisa.MULTIPLICATOR_ISR_PT_SE = MultiplicatorISR_SE;
    // With an ISR of 500 and a multiplier of 0.1 a ticket is 50, and three qualifying children
    // bring 150; with none the aid is 0.
    Fisa.VALOARE_TICHET_SE = Produs(Fisa.ISR, Fisa.MULTIPLICATOR_ISR_PT_SE);
    Fisa.CUANTUM_AJUTOR = Fisa.VALOARE_TICHET_SE * calificati;
}

} // namespace

void CalculeazaFisaSuplimentPrescolari(TLISTA_FISE_CALCUL_DOSAR &Fisa, TListaCOPIII_SOLICITANTULUI *CopiiDinCache,
                                       const UAsistentaInput::TListaCopiii *CopiiDinFisa, const SectiuniH &H,
                                       const TPERSOANE_D &SectiuneaD, TListaPERSOANE_IN_INTRETINERE *DependentiDinCache,
                                       const UAsistentaInput::TListaPersoaneInIntretinere *DependentiDinFisa, int Luna,
                                       int An)
{
    // Each mode needs both its own lists and neither of the other two, so at most one of the flags
    // can be true.
    const bool dinCache = CopiiDinCache && DependentiDinCache && !CopiiDinFisa && !DependentiDinFisa;
    const bool dinFisa = CopiiDinFisa && DependentiDinFisa && !CopiiDinCache && !DependentiDinCache;
    if (dinCache) {
        // Building the index walks the whole lists for this one holder; a run over many should
        // build it once and call the other overload.
        const TIndexGradinita index(*CopiiDinCache, *DependentiDinCache);
        CalculeazaFisaSuplimentPrescolari(Fisa, index, H, SectiuneaD, Luna, An);
        return;
    }
    if (!dinFisa)
        Neimplementat();
    // lines marked deleted are no longer part of the household
    std::vector<const TCOPIII_SOLICITANTULUI *> copii;
    for (int i = 0; i < CopiiDinFisa->Count(); ++i) {
        const UAsistentaInput::TCopil *c = CopiiDinFisa->GetItem(i);
        if (c->Stadiu != UAsistentaInput::slSters)
            copii.push_back(c->COPIII_SOLICITANTULUI.get());
    }
    CompleteazaSuplimentPrescolari(
        Fisa, copii, DependentiDinFisa->NrPersoaneActive(),
        [&](int IdCopil) { return CopilCalificatPrezente(IdCopil, Luna, An); }, H, SectiuneaD);
}

// The holder is found by SectiuneaD.ID_PERSOANA. A person the index does not know counts as having
// no children and no dependants, and raises no error.
void CalculeazaFisaSuplimentPrescolari(TLISTA_FISE_CALCUL_DOSAR &Fisa, const TIndexGradinita &Index, const SectiuniH &H,
                                       const TPERSOANE_D &SectiuneaD, int Luna, int An)
{
    CompleteazaSuplimentPrescolari(
        Fisa, Index.Copii(SectiuneaD.ID_PERSOANA), Index.NrDependenti(SectiuneaD.ID_PERSOANA),
        [&](int IdCopil) { return Index.CopilCalificat(IdCopil, Luna, An); }, H, SectiuneaD);
}

} // namespace UProceduriCalcul
