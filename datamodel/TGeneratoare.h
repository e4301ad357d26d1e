/*
 * Turns a single table of generator names into typed readers, so that a name is written once and
 * the reader, its return type and the list of names cannot drift apart. The table is a macro that
 * takes two other macros, one for 32-bit entries and one for 64-bit entries. Here it is expanded
 * into one small method per entry, which passes its own name as text to Citeste or Citeste64; the
 * source file expands it again for Nume. The class keeps no state: the values live in the
 * database, and one that was taken is not given back by a rollback, so gaps in the numbers are
 * normal.
 */
#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace UStructuriDate {

// Every generator of the schema that has a reader, in the readers' order; X64 those whose values pass
// the 32-bit range (the documents' series takes registry numbers).
#define VELOR_GENERATOARE(X, X64) \
    X(G_BK_COPIII_SOLICITANTULUI) \
    X(G_HASH) \
    X(G_ID_ACTIVITATE) \
    X(G_ID_ADEVERINTA_FINANTE) \
    X(G_ID_ADEVERINTA_FM) \
    X(G_ID_AJUTOR_INCALZIRE_MARTOR) \
    X(G_ID_ALOCATIE_MONOPARENT_MARTOR) \
    X(G_ID_ANCHETA_ASOCIATA) \
    X(G_ID_ANCHETA_SOCIALA) \
    X(G_ID_ANGAJARE) \
    X(G_ID_BK_ADEVERINTE_FINANTE) \
    X(G_ID_BK_ADEVERINTE_FM) \
    X(G_ID_BK_ANCHETA) \
    X(G_ID_BK_ANCHETA_COPII) \
    X(G_ID_BK_ANCHETA_PERSOANE) \
    X(G_ID_BK_CERERE) \
    X(G_ID_BK_CERERE_COPII) \
    X(G_ID_BK_CERERE_PERSOANE) \
    X(G_ID_BK_PERSOANA) \
    X(G_ID_BK_PERSOANELE_CARE_MUNCESC) \
    X(G_ID_BK_PERSOANE_D) \
    X(G_ID_BK_PERSOANE_F) \
    X(G_ID_BK_PERSOANE_G) \
    X(G_ID_BK_PERSOANE_H) \
    X(G_ID_BK_PERSOANE_H1) \
    X(G_ID_BK_PERSOANE_H10) \
    X(G_ID_BK_PERSOANE_H11) \
    X(G_ID_BK_PERSOANE_H12) \
    X(G_ID_BK_PERSOANE_H13) \
    X(G_ID_BK_PERSOANE_H14) \
    X(G_ID_BK_PERSOANE_H15) \
    X(G_ID_BK_PERSOANE_H16) \
    X(G_ID_BK_PERSOANE_H17) \
    X(G_ID_BK_PERSOANE_H2) \
    X(G_ID_BK_PERSOANE_H3) \
    X(G_ID_BK_PERSOANE_H4) \
    X(G_ID_BK_PERSOANE_H5) \
    X(G_ID_BK_PERSOANE_H6) \
    X(G_ID_BK_PERSOANE_H7) \
    X(G_ID_BK_PERSOANE_H8) \
    X(G_ID_BK_PERSOANE_H9) \
    X(G_ID_BK_PERSOANE_IN_INTRETINERE) \
    X(G_ID_CERERE) \
    X(G_ID_CERERI_DOSAR_LINL) \
    X(G_ID_COD_POSTAL) \
    X(G_ID_COMPONENTA_PERSOANE) \
    X(G_ID_COPIL) \
    X(G_ID_DELEGAT) \
    X(G_ID_DISPOZITIE) \
    X(G_ID_DISPOZITIE_ISTORIC) \
    X(G_ID_DOCUMENTE_SCANATE) \
    X(G_ID_DOSAR) \
    X(G_ID_DOSAR_ALOC_COMPLEMENTARA) \
    X(G_ID_FISA_AJUTOR_INCALZIRE) \
    X(G_ID_FISA_ALOCATIE_COMPL) \
    X(G_ID_FISA_ALOCATIE_MONOPARENT) \
    X(G_ID_FISA_CALCUL) \
    X(G_ID_FISA_L416_AJUTOR_URGENTA) \
    X(G_ID_FISA_L416_AJ_INMORMANTARE) \
    X(G_ID_FISA_L416_VMG) \
    X(G_ID_FORMULE_ISR_SE) \
    X(G_ID_FUNCIONAR) \
    X(G_ID_ISTORIC_ADEVERINTE_VENIT) \
    X(G_ID_ISTORIC_ORE_MUNCITE) \
    X(G_ID_LOCALITATE) \
    X(G_ID_LUNA_INCHISA) \
    X(G_ID_MACROU_ORAR) \
    X(G_ID_MACROU_ORAR_POZITII) \
    X(G_ID_ORAR) \
    X(G_ID_ORAR_POZITIE) \
    X(G_ID_ORE_MUNCITE) \
    X(G_ID_PERSOANA) \
    X(G_ID_PERSOANA_B) \
    X(G_ID_PERSOANA_C) \
    X(G_ID_PERSOANA_D) \
    X(G_ID_PERSOANA_F) \
    X(G_ID_PERSOANA_G) \
    X(G_ID_PERSOANA_H) \
    X(G_ID_PERSOANA_H1) \
    X(G_ID_PERSOANA_H10) \
    X(G_ID_PERSOANA_H11) \
    X(G_ID_PERSOANA_H12) \
    X(G_ID_PERSOANA_H13) \
    X(G_ID_PERSOANA_H14) \
    X(G_ID_PERSOANA_H15) \
    X(G_ID_PERSOANA_H16) \
    X(G_ID_PERSOANA_H17) \
    X(G_ID_PERSOANA_H2) \
    X(G_ID_PERSOANA_H3) \
    X(G_ID_PERSOANA_H4) \
    X(G_ID_PERSOANA_H5) \
    X(G_ID_PERSOANA_H6) \
    X(G_ID_PERSOANA_H7) \
    X(G_ID_PERSOANA_H8) \
    X(G_ID_PERSOANA_H9) \
    X(G_ID_PERSOANA_IN_INTRETINERE) \
    X(G_ID_POZA_HEADER) \
    X(G_ID_POZE_DETALII) \
    X(G_ID_PREZENTE_GRADINITA) \
    X(G_ID_RAPORT) \
    X(G_ID_REFUZ_CURS) \
    X(G_ID_REFUZ_LOC_DE_MUNCA) \
    X(G_ID_SECTIUNE) \
    X(G_ID_SITUATIE_LUNARA) \
    X(G_ID_STRADA) \
    X(G_ID_SUGESTIE) \
    X(G_ID_SUPLIMENTPRESCOLAR_FISE) \
    X(G_ID_URMARIRE) \
    X(G_ID_UTILIZATOR) \
    X(G_L416_AJUTOR_URGENTA_MARTOR) \
    X(G_L416_AJ_INMORMANTARE_MARTOR) \
    X64(G_NR_DOCUMENT) \
    X(ID_DISPOZITIE) \
    X(ID_FUNCIONAR)

// One reader per generator: each call takes (and spends) the generator's next value.
class TGeneratoare
{
public:
    // With a query: on it, in its transaction. Without: on GlobalQ1, in the shared
    // transaction, started (and rolled back) here when it was not active.
    static int Citeste(const QString &generator, db::Query *Q = nullptr);
    // Follows the same rule for the query as Citeste, but carries the value as 64 bits all the
    // way. A generator that can pass 2147483647 must be read through this one, as an int cannot
    // hold its values.
    static int64_t Citeste64(const QString &generator, db::Query *Q = nullptr);

    // Built at the first call and kept for the life of the process, so the reference stays valid.
    // The order is that of the macro table, with both kinds together.
    static const QStringList &Nume();

// Pastes the name into the method and also quotes it: the entry X(G_ID_DOSAR) becomes
// Get_value_G_ID_DOSAR, which calls Citeste with "G_ID_DOSAR". The entry must therefore be spelled
// as the generator is in the database; a wrong name compiles and fails only when read.
#define VELOR_CITITOR_GENERATOR(g) \
    int Get_value_##g(db::Query *Q = nullptr) const { return Citeste(QStringLiteral(#g), Q); }
// Differs only in the return type and the function called. Moving an entry from X to X64 widens
// its reader, and callers that store the result in an int must be changed with it.
#define VELOR_CITITOR_GENERATOR64(g) \
    int64_t Get_value_##g(db::Query *Q = nullptr) const { return Citeste64(QStringLiteral(#g), Q); }
    // Declares all the readers. A name entered twice in the table would declare the same method
    // twice and stop the build. The two helper macros are dropped afterwards so they do not reach
    // the including files, while the table itself stays defined for the source file's use.
    VELOR_GENERATOARE(VELOR_CITITOR_GENERATOR, VELOR_CITITOR_GENERATOR64)
#undef VELOR_CITITOR_GENERATOR
#undef VELOR_CITITOR_GENERATOR64
};

} // namespace UStructuriDate
