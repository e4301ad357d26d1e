/*
 * Ties two database tables to their row structs and interprets the state text of a decision. Each
 * Descriere builds one DescriereTabela holding the table name, the key member, the
 * column-to-member pairs and, for the sheets, a row order. The state functions share the stare
 * constants: one lists the issued states, one tests a text against that list, and one turns a
 * state into the stage of the case file.
 */
#include "TabeleFiseDispozitii.h"

#include "datamodel/ComparareRomana.h"
#include "datamodel/Eroare.h"
#include "datamodel/TabeleDosare.h"

namespace UStructuriDate {

// Columns are bound through member pointers, so the field order in the struct is irrelevant. The
// compiler checks the member but not the quoted column name, which must be kept in step with the
// database by hand.
const DescriereTabela<TLISTA_FISE_CALCUL_DOSAR> &TLISTA_FISE_CALCUL_DOSAR::Descriere()
{
    using R = TLISTA_FISE_CALCUL_DOSAR;
    static const DescriereTabela<R> d{
        "LISTA_FISE_CALCUL_DOSAR", "G_ID_FISA_CALCUL", &R::ID_FISA_CALCUL,
        {Col("ID_FISA_CALCUL", &R::ID_FISA_CALCUL), Col("ID_DOSAR", &R::ID_DOSAR), Col("ID_CERERE", &R::ID_CERERE),
         ColData("DATA_INTOCMIRII", &R::DATA_INTOCMIRII), Col("NR_1", &R::NR_1), Col("NR_2_0", &R::NR_2_0),
         Col("NR_2_A", &R::NR_2_A), Col("NR_2_B", &R::NR_2_B), Col("NR_2_C", &R::NR_2_C), Col("NR_3", &R::NR_3),
         Col("NR_4", &R::NR_4), Col("NR_5", &R::NR_5), Col("NR_6", &R::NR_6), Col("NR_ORE_LEGE", &R::NR_ORE_LEGE),
         Col("CUANTUM_AJUTOR", &R::CUANTUM_AJUTOR), Col("SALARIUL_MINIM_PE_TARA", &R::SALARIUL_MINIM_PE_TARA),
         Col("NR_ORE_MUNCA_CALCULAT", &R::NR_ORE_MUNCA_CALCULAT), Col("LEGEA_APLICATA", &R::LEGEA_APLICATA),
         Col("SE_ACORDA", &R::SE_ACORDA), Col("NR_ORE_LEGE_CURR", &R::NR_ORE_LEGE_CURR),
         Col("ID_FISA_CALCUL_PARINTE", &R::ID_FISA_CALCUL_PARINTE, RegulaNull::Gol), Col("NR_ORDINE", &R::NR_ORDINE),
         Col("ESTE_ALOCATIE", &R::ESTE_ALOCATIE), Col("VENIT_TOTAL_FAMILIE", &R::VENIT_TOTAL_FAMILIE),
         Col("NR_MEMBRII", &R::NR_MEMBRII), Col("VENIT_NET_PER_MEMBRU", &R::VENIT_NET_PER_MEMBRU),
         Col("ISR", &R::ISR), Col("NR_COPII", &R::NR_COPII),
         Col("NR_COPII_CARE_PRIMESC_SE", &R::NR_COPII_CARE_PRIMESC_SE),
         Col("MULTIPLICATOR_ISR_PT_SE", &R::MULTIPLICATOR_ISR_PT_SE),
         Col("VALOARE_TICHET_SE", &R::VALOARE_TICHET_SE)},
        &R::UTILIZATOR, &R::CALCULATOR,
        [](const R &a, const R &b) {
            // A nonzero result on the date settles the order and the key breaks ties: sheets 8 and
            // 5 with the same DATA_INTOCMIRII come out as 5, 8.
            if (int c = ComparaMomente(a.DATA_INTOCMIRII, b.DATA_INTOCMIRII)) return c;
            return ComparaIntregi(a.ID_FISA_CALCUL, b.ID_FISA_CALCUL);
        },
        {}};
    return d;
}

const DescriereTabela<TDISPOZITIA_PRIMARULUI> &TDISPOZITIA_PRIMARULUI::Descriere()
{
    using R = TDISPOZITIA_PRIMARULUI;
    // MOTIV, NR_PERSOANE and NR_COPII take RegulaNull::Gol, in line with the header, where an
    // empty text or -1 stands for NULL. No comparator is supplied for this table.
    static const DescriereTabela<R> d{
        "DISPOZITIA_PRIMARULUI", "G_ID_DISPOZITIE", &R::ID_DISPOZITIE,
        {Col("ID_DISPOZITIE", &R::ID_DISPOZITIE), Col("ID_FISA_CALCUL", &R::ID_FISA_CALCUL), Col("STARE", &R::STARE),
         Col("NR_INREGISTRARE", &R::NR_INREGISTRARE), ColData("DATA_START_APLICARE", &R::DATA_START_APLICARE),
         ColData("DATA_INTOCMIRII", &R::DATA_INTOCMIRII), Col("NR_INREGISTRARE_INT", &R::NR_INREGISTRARE_INT),
         Col("TIP_DOSAR", &R::TIP_DOSAR), Col("ID_DOSAR", &R::ID_DOSAR), Col("NUME_PRIMAR", &R::NUME_PRIMAR),
         Col("NR_CERERE", &R::NR_CERERE), ColData("DATA_CERERE", &R::DATA_CERERE),
         ColData("DATA_START_ACORDARE", &R::DATA_START_ACORDARE), Col("CUANTUM_AJUTOR", &R::CUANTUM_AJUTOR),
         Col("SEMNATURA2_NUME", &R::SEMNATURA2_NUME), Col("SEMNATURA2_FUNCTIE", &R::SEMNATURA2_FUNCTIE),
         Col("MOTIV", &R::MOTIV, RegulaNull::Gol), Col("NR_PERSOANE", &R::NR_PERSOANE, RegulaNull::Gol),
         Col("NR_COPII", &R::NR_COPII, RegulaNull::Gol)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

const QStringList &StariDispozitie()
{
    // A state added here is accepted at once by EsteDispozitieEmisa, so it also needs a branch in
    // StadiuDinStareDispozitie, which otherwise throws on it.
    static const QStringList s{stare::Acordare,   stare::Modificare, stare::Repunere,
                               stare::RepunereSiModificare, stare::Suspendare, stare::Incetare,
                               stare::Neacordare, stare::Respingere};
    return s;
}

bool EsteDispozitieEmisa(const QString &s)
{
    // The match is exact and case-sensitive: "ACORDARE" gives true, "acordare" or "N" gives false.
    return StariDispozitie().contains(s);
}

QString StadiuDinStareDispozitie(const QString &s)
{
    // The waiting state is a known text although StariDispozitie() leaves it out, so it needs its
    // own exit ahead of the throw.
    if (s == stare::Asteptare)
        return QString();
    if (s == stare::Acordare || s == stare::Modificare || s == stare::Repunere || s == stare::RepunereSiModificare)
        return stadiu::InPlata;
    if (s == stare::Suspendare)
        return stadiu::Suspendat;
    if (s == stare::Incetare)
        return stadiu::Incetat;
    if (s == stare::Neacordare || s == stare::Respingere)
        return stadiu::Neacordat;
    // An empty text or a stage letter read back from STARE also ends here; a caller that may hold
    // such a row can ask EsteDispozitieEmisa first.
    throw EroareDate(QStringLiteral("Stare de dispozitie necunoscuta: \"%1\"").arg(s));
}

} // namespace UStructuriDate
