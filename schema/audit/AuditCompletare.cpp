/*
 * Generates the Firebird statements for audit triggers on inserts, updates and deletes. Three
 * constant tables hold the data: one row per insert or delete trigger, and one row per compared
 * column for the update triggers. A caller passes a step number, the rows of that step become
 * DefinitieTrigger values, and TextTrigger turns each value into SQL. The audit texts are
 * templates, which DinSablon splits into fixed text and row values. The functions keep no state
 * between calls, so a result depends only on the argument and the tables, and table order decides
 * statement order within each kind of trigger.
 */
#include "AuditCompletare.h"

#include "TriggereAudit.h"

#include <QRegularExpression>

namespace schema::audit {

// Walks the template once from left to right, making a Lit piece of the text outside braces and a
// Val piece of each pair of braces, then joins them with Concat. For example "dosar ({N})" gives
// Lit of "dosar (", Val of ":n" and Lit of ")". A template without braces, such as "utilizator",
// gives a single Lit. Column names inside braces are not checked here; a mistyped one shows up
// only when the database compiles the trigger.
QString DinSablon(const QString &sablon)
{
    // Matches an opening brace and everything up to the nearest closing one, so two placeholders
    // side by side are found separately. An opening brace that is never closed does not match and
    // stays in the fixed text. Static, so the pattern is not set up again on each call.
    static const QRegularExpression re(QStringLiteral("\\{([^}]*)\\}"));
    QStringList piese;
    // Index of the first character not yet turned into a piece.
    int poz = 0;
    auto it = re.globalMatch(sablon);
    while (it.hasNext()) {
        const auto m = it.next();
        // In "angajare (din {new.LA_DATA}{N})" the second match starts exactly where the first
        // ended, so this test keeps an empty literal from going between the two values.
        if (m.capturedStart() > poz)
            piese << Lit(sablon.mid(poz, m.capturedStart() - poz));
        const QString x = m.captured(1);
        // N and D are reserved names, compared exactly and in upper case. They become :n and
        // :nr_dosar, the colon form that refers to a variable of the trigger body. Anything else
        // is taken as a row reference and lowercased, so {new.SERIE} becomes new.serie; Firebird
        // reads that as the same column because unquoted names ignore case.
        if (x == u"N")
            piese << Val(QStringLiteral(":n"));
        else if (x == u"D")
            piese << Val(QStringLiteral(":nr_dosar"));
        else
            piese << Val(x.toLower());
        // Moves past the closing brace; otherwise the placeholder itself would be copied into the
        // next literal.
        poz = m.capturedEnd();
    }
    // Text after the last placeholder, often just a closing parenthesis, is not reached by the
    // loop. If a template ends with a placeholder, poz equals the size and nothing is added.
    if (poz < sablon.size())
        piese << Lit(sablon.mid(poz));
    return Concat(piese);
}

namespace {

// One insert or delete trigger. The event is not stored: it follows from the table the row stands
// in, and so from whether insert() or sterge() reads it. Rows are filled by position, so a field
// added in the middle means editing every row of both tables.
struct Rand
{
    // Schema step that creates the trigger. TriggereCompletare filters on it, so rows of different
    // steps may be mixed in a table, while rows of one step keep their table order in the result.
    int pas;
    // Written out in full because it cannot always be derived from the table name: Firebird 3
    // limits identifiers to 31 bytes. ALOCATIE_MONOPARENT_MARTOR_BI100 would need 32, so the row
    // has ALOC_MONOPARENT_MARTOR_BI100, while SUPLIMENTPRESCOLAR_MARTOR_BI100 fits with exactly
    // 31. The shortened form can differ between the insert, update and delete triggers of the same
    // table.
    const char *trigger;
    const char *tabela;
    // Firebird fires the triggers of one table and event in ascending position. This number is
    // what reaches the definition; the digits at the end of the trigger name are not parsed.
    int pozitie;
    // Copied unchanged into the trigger's single test; nothing in this code interprets it.
    int zona;
    // Key handed to AdaugaCautare. Rows with "-" have neither {N} nor {D} in their text, and the
    // rows with another key use {N}. Keep the two in step when editing: a text that refers to :n
    // needs a lookup to supply it.
    const char *cautare;
    // Template for DinSablon. Its row references must suit the event, new. in kInsert and old. in
    // kDelete, since Firebird has no OLD row on insert and no NEW row on delete. Keep it to ASCII:
    // it is read with fromLatin1, so a letter with a diacritic saved as UTF-8 would come out as
    // two or more wrong characters.
    const char *sablon;
};

// Insert triggers of steps 139 and 140; step 141 has none. The LISTA_FISE_CALCUL_DOSAR_BI100 row
// is also read by TextListaFiseBi100, which finds it by trigger name, so a change to that row
// reaches both statements and renaming it breaks the search.
const Rand kInsert[] = {
    {139, "ADEVERINTE_FINANTE_BI100", "ADEVERINTE_FINANTE", 100, 1000, "-", "adeverinta finante ({new.SERIE} {new.NUMAR})"},
    {139, "ADV_FORTELE_DE_MUNCA_BI100", "ADEVERINTE_FORTELE_DE_MUNCA", 100, 1000, "-", "adeverinta fortele de munca ({new.SERIE} {new.NUMAR})"},
    {139, "AJUTOR_INCALZIRE_FISE_BI100", "AJUTOR_INCALZIRE_FISE", 100, 2000, "K6", "ajutor incalzire fise (CNP: {N} NrDosar:{D})"},
    {139, "AJUTOR_INCALZIRE_MARTOR_BI0", "AJUTOR_INCALZIRE_MARTOR", 0, 2000, "K3", "ajutor incalzire martor ({N})"},
    {139, "ALOCATIE_COMPL_FISE_BI100", "ALOCATIE_COMPL_FISE", 100, 2000, "K1", "alocatie complementara ({N})"},
    {139, "ALOCATIE_COMPL_MARTOR_BI100", "ALOCATIE_COMPL_MARTOR", 100, 2000, "K1", "alocatie complementara ({N})"},
    {139, "ALOCATIE_MONOPARENT_FISE_BI100", "ALOCATIE_MONOPARENT_FISE", 100, 2000, "K1", "alocatie monoparentala ({N})"},
    {139, "ALOC_MONOPARENT_MARTOR_BI100", "ALOCATIE_MONOPARENT_MARTOR", 100, 2000, "K1", "alocatie monoparentala ({N})"},
    {139, "ANCHETE_SOCIALE_DOSAR_BI100", "ANCHETE_SOCIALE_DOSAR", 100, 3000, "K1", "ancheta sociala (Nr. {new.NR_DOCUMENT}, din {new.DATA_ANCHETA}{N})"},
    {139, "ANGAJARI_BI100", "ANGAJARI", 100, 1000, "P3", "angajare (din {new.LA_DATA}{N})"},
    {139, "CERERI_DOSAR_BI100", "CERERI_DOSAR", 100, 3000, "K2", "cerere (Nr. {new.NR_CERERE} din {new.DATA_CERERE}{N})"},
    {139, "CERERI_DOSAR_LINK_BI100", "CERERI_DOSAR_LINK", 100, 1000, "K2", "cerere ({N})"},
    {139, "CFG_AJUTOR_INCALZIRE_BI100", "CFG_AJUTOR_INCALZIRE", 100, 1, "-", "configurare ajutor incalzire"},
    {139, "CFG_AJ_INCALZIRE_LINII_BI100", "CFG_AJUTOR_INCALZIRE_LINII", 100, 1, "-", "configurare ajutor incalzire - detalii"},
    {139, "CFG_HCL_BI100", "CFG_HCL", 100, 1, "-", "configurare HCL"},
    {139, "CFG_SAL_MIN_BI100", "CFG_SAL_MIN", 100, 1, "-", "configurare salar minim"},
    {139, "COMPONENTA_PERSOANE_BI100", "COMPONENTA_PERSOANE", 100, 150, "P1", "componenta familiei ({N})"},
    {139, "COPIII_SOLICITANTULUI_BI100", "COPIII_SOLICITANTULUI", 100, 150, "P1", "copil minor ({N})"},
    {139, "DISPOZITIA_PRIMARULUI_BI100", "DISPOZITIA_PRIMARULUI", 100, 3000, "K1", "dispozitia primarului ({N})"},
    {139, "DOSARE_BI100", "DOSARE", 100, 3000, "K1", "dosar ({N})"},
    {139, "FORMULE_ISR_BI100", "FORMULE_ISR", 100, 1, "-", "formula calcul isr"},
    {139, "FORMULE_ISR_SE_BI100", "FORMULE_ISR_SE", 100, 1, "-", "formula calcul isr-SE"},
    {139, "FORMULE_ISR_VALORI_ASF_BI100", "FORMULE_ISR_VALORI_ASF", 100, 1, "-", "formula calcul isr - Valori ASF"},
    {139, "INDEMN_PERS_HAND_MARTOR_BI100", "INDEMN_PERS_HAND_MARTOR", 100, 2000, "K1", "indemnizatie persoane cu handicap ({N})"},
    {139, "ISTORIC_ORE_MUNCITE_BI100", "ISTORIC_ORE_MUNCITE", 100, 4000, "P1", "istoric ore muncite ({N})"},
    {139, "L416_AJUTOR_URGENTA_FISE_BI100", "L416_AJUTOR_URGENTA_FISE", 100, 2000, "K1", "Fisa VMG ({N})"},
    {139, "L416_AJUTOR_URG_MARTOR_BI100", "L416_AJUTOR_URGENTA_MARTOR", 100, 2000, "K1", "Ajutor urgenta martor ({N})"},
    {139, "L416_AJ_INMORMANTARE_FISE_BI100", "L416_AJ_INMORMANTARE_FISE", 100, 2000, "K1", "Ajutor inmormantare fisa ({N})"},
    {139, "L416_AJ_INM_MARTOR_BI100", "L416_AJ_INMORMANTARE_MARTOR", 100, 2000, "K1", "Ajutor inmormantare martor ({N})"},
    {139, "L416_VMG_FISE_BI0", "L416_VMG_FISE", 0, 2000, "K1", "Fisa VMG ({N})"},
    {139, "L416_VMG_MARTOR_BI100", "L416_VMG_MARTOR", 100, 2000, "K1", "Martor VMG ({N})"},
    {139, "LISTA_FISE_CALCUL_DOSAR_BI100", "LISTA_FISE_CALCUL_DOSAR", 100, 3000, "K1", "fisa calcul (Nr. {new.NR_1}, din {new.DATA_INTOCMIRII}{N})"},
    {139, "LUNI_INCHISE_BI100", "LUNI_INCHISE", 100, 3, "-", "Inchidere de luna"},
    {139, "MACROU_ORAR_BI100", "MACROU_ORAR", 100, 10000, "-", "configurare macrou orar"},
    {139, "MACROU_ORAR_POZITII_BI100", "MACROU_ORAR_POZITII", 100, 10000, "-", "configurare macrou orar - Pozitii"},
    {139, "ORAR_ZILNIC_BI100", "ORAR_ZILNIC", 100, 10000, "-", "Orar zilnic"},
    {139, "ORAR_ZILNIC_POZITII_BI100", "ORAR_ZILNIC_POZITII", 100, 10000, "-", "Orar zilnic - Pozitie"},
    {139, "ORE_MUNCITE_BI100", "ORE_MUNCITE", 100, 10000, "-", "Ore muncite"},
    {139, "PERSOANELE_CARE_MUNCESC_BI100", "PERSOANELE_CARE_MUNCESC", 100, 150, "P1", "persoana care munceste ( la titularul {N})"},
    {139, "PERSOANE_B_BI100", "PERSOANE_B", 100, 150, "P1", "daca beneficiaza de alte ajutoare ( la titularul {N})"},
    {139, "PERSOANE_C_BI100", "PERSOANE_C", 100, 150, "P1", "Sectiunea C ( la titularul {N})"},
    {139, "PERSOANE_D_BI100", "PERSOANE_D", 100, 150, "P1", "In calitate de reprezentant al (la titularul {N})"},
    {139, "PERSOANE_F_BI100", "PERSOANE_F", 100, 150, "P1", "Informatii despre situatia locativa (la titularul {N})"},
    {139, "PERSOANE_G_BI100", "PERSOANE_G", 100, 150, "P1", "Informatii despre gospodarie (la titularul {N})"},
    {139, "PERSOANE_H_BI100", "PERSOANE_H", 100, 150, "P1", "Informatii despre sectiunea primara H (la titularul {N})"},
    {139, "PERSOANE_H1_BI100", "PERSOANE_H1", 100, 150, "P1", "Informatii despre venituri din activitatiindendente (la titularul {N})"},
    {139, "PERSOANE_H2_BI100", "PERSOANE_H2", 100, 150, "P1", "Informatii despre venituri din salarii si alte drepturi salariale (la titularul {N})"},
    {139, "PERSOANE_H3_BI100", "PERSOANE_H3", 100, 150, "P1", "Informatii despre venituri din cedarea folosintei bunurilor (la titularul {N})"},
    {139, "PERSOANE_H4_BI100", "PERSOANE_H4", 100, 150, "P1", "Informatii despre venituri din investitii (la titularul {N})"},
    {139, "PERSOANE_H5_BI100", "PERSOANE_H5", 100, 150, "P1", "Informatii despre venituri din pensii (la titularul {N})"},
    {139, "PERSOANE_H6_BI100", "PERSOANE_H6", 100, 150, "P1", "Informatii despre venituri din indemnizatii (la titularul {N})"},
    {139, "PERSOANE_H7_BI100", "PERSOANE_H7", 100, 150, "P1", "Informatii despre venituri din indemnizatii si stimulente pentru cresterea copilului (la titularul {N})"},
    {139, "PERSOANE_H8_BI100", "PERSOANE_H8", 100, 150, "P1", "Informatii despre venituri din indemnizatii cu caracter permanent (la titularul {N})"},
    {139, "PERSOANE_H9_BI100", "PERSOANE_H9", 100, 150, "P1", "Informatii despre venituri din activitati agricole (la titularul {N})"},
    {139, "PERSOANE_H10_BI100", "PERSOANE_H10", 100, 150, "P1", "Informatii despre venituri din premii si jocuri de noroc (la titularul {N})"},
    {139, "PERSOANE_H11_BI100", "PERSOANE_H11", 100, 150, "P1", "Informatii despre venituri din transferul proprietatilor din patrimoniul personal (la titularul {N})"},
    {139, "PERSOANE_H12_BI100", "PERSOANE_H12", 100, 150, "P1", "Informatii despre venituri din alte surse (la titularul {N})"},
    {139, "PERSOANE_H13_BI100", "PERSOANE_H13", 100, 150, "P1", "Informatii despre venituri din strainatate (la titularul {N})"},
    {139, "PERSOANE_H14_BI100", "PERSOANE_H14", 100, 150, "P1", "Informatii despre venituri din alocatii (la titularul {N})"},
    {139, "PERSOANE_H15_BI100", "PERSOANE_H15", 100, 150, "P1", "Informatii despre venituri din burse (la titularul {N})"},
    {139, "PERSOANE_H16_BI100", "PERSOANE_H16", 100, 150, "P1", "Informatii despre venituri din ajutoare (la titularul {N})"},
    {139, "PERSOANE_H17_BI100", "PERSOANE_H17", 100, 150, "P1", "Informatii despre venituri din alte surse de venituri (la titularul {N})"},
    {139, "PERSOANE_IN_INTRETINERE_BI100", "PERSOANE_IN_INTRETINERE", 100, 150, "P1", "persoana in intretinere (la titularul {N})"},
    {139, "PREZENTE_GRADINITA_BI100", "PREZENTE_GRADINITA", 100, 150, "C1", "prezenta la gradinita {N})"},
    {139, "REFUZ_CURS_BI100", "REFUZ_CURS", 100, 150, "P1", "refuz curs {N})"},
    {139, "REFUZ_LOC_DE_MUNCA_BI100", "REFUZ_LOC_DE_MUNCA", 100, 150, "P1", "refuz loc de munca {N})"},
    {139, "SECTIUNI_ACCESE_BI100", "SECTIUNI_ACCESE", 100, 20000, "-", "acces utilizatori in program"},
    {140, "SUPLIMENTPRESCOLAR_FISE_BI100", "SUPLIMENTPRESCOLAR_FISE", 100, 2000, "K1", "fisa supliment educational ({N})"},
    {140, "SUPLIMENTPRESCOLAR_MARTOR_BI100", "SUPLIMENTPRESCOLAR_MARTOR", 100, 2000, "K1", "martor supliment educational ({N})"},
    {140, "UTILIZATORI_BI100", "UTILIZATORI", 100, 20000, "-", "utilizator"},
};

// Delete triggers, five in step 139 and the rest in step 140. A table may need another lookup key
// here than on insert: AJUTOR_INCALZIRE_FISE has K6 in kInsert and K4 here, COPIII_SOLICITANTULUI
// has P1 and P2. Do not copy a key across from the insert row without checking it.
const Rand kDelete[] = {
    {139, "ADV_FORTELE_DE_MUNCA_BD100", "ADEVERINTE_FORTELE_DE_MUNCA", 100, 1000, "-", "adeverinta de la fortele de munca ({old.SERIE} {old.NUMAR} din {old.DATA_EMITERII})"},
    {139, "AJUTOR_INCALZIRE_FISE_BD100", "AJUTOR_INCALZIRE_FISE", 100, 2000, "K4", "ajutor incalzire FISA ({N})"},
    {139, "AJUTOR_INCALZIRE_MARTOR_BD100", "AJUTOR_INCALZIRE_MARTOR", 100, 2000, "K5", "ajutor incalzire martor ({N})"},
    {139, "ADEVERINTE_FINANTE_BD100", "ADEVERINTE_FINANTE", 100, 1000, "-", "adeverinta de la finante ({old.SERIE} {old.NUMAR} din {old.DATA_EMITERII})"},
    {139, "PERSOANE_BD100", "PERSOANE", 100, 2, "-", "titularul de dosar ({old.NUME} {old.PRENUME})"},
    {140, "PERSOANE_IN_INTRETINERE_BD100", "PERSOANE_IN_INTRETINERE", 100, 150, "P2", "persoana in intretinere (la titularul: {N})"},
    {140, "PREZENTE_GRADINITA_BD100", "PREZENTE_GRADINITA", 100, 150, "C2", "prezenta la gradinita (la titularul: {N})"},
    {140, "REFUZ_CURS_BD100", "REFUZ_CURS", 100, 150, "P2", "refuz participare la curs (la titularul: {N})"},
    {140, "REFUZ_LOC_DE_MUNCA_BD100", "REFUZ_LOC_DE_MUNCA", 100, 150, "P2", "refuz loc de munca (la titularul: {N})"},
    {140, "SECTIUNI_ACCESE_BD100", "SECTIUNI_ACCESE", 100, 20000, "-", "acces utilizatori in program"},
    {140, "SUPLIMENTPRESCOLAR_FISE_BD100", "SUPLIMENTPRESCOLAR_FISE", 100, 2000, "K1", "fisa supliment educational ({N})"},
    {140, "SUPLIMENTPRESCOLAR_MARTOR_BD100", "SUPLIMENTPRESCOLAR_MARTOR", 100, 2000, "K1", "martor supliment educational ({N})"},
    {140, "UTILIZATORI_BD100", "UTILIZATORI", 100, 20000, "-", "utilizator"},
    {140, "PERSOANE_H16_BD100", "PERSOANE_H16", 100, 150, "P2", "informatii despre venituri din ajutoare ({N})"},
    {140, "PERSOANE_H17_BD100", "PERSOANE_H17", 100, 150, "P2", "informatii despre venituri din alte surse de venituri ({N})"},
    {140, "PERSOANE_H2_BD100", "PERSOANE_H2", 100, 150, "P2", "informatii despre venituri din salarii si alte drepturi salariale ({N})"},
    {140, "PERSOANE_H3_BD100", "PERSOANE_H3", 100, 150, "P2", "informatii despre venituri din cedarea folosintei bunurilor ({N})"},
    {140, "PERSOANE_H4_BD100", "PERSOANE_H4", 100, 150, "P2", "informatii despre venituri din investitii ({N})"},
    {140, "PERSOANE_H5_BD100", "PERSOANE_H5", 100, 150, "P2", "informatii despre venituri din pensii ({N})"},
    {140, "PERSOANE_H6_BD100", "PERSOANE_H6", 100, 150, "P2", "informatii despre venituri din indemnizatii ({N})"},
    {140, "PERSOANE_H7_BD100", "PERSOANE_H7", 100, 150, "P2", "informatii despre venituri din indemnizatii si stimulente pentru cresterea copilului ({N})"},
    {140, "PERSOANE_H8_BD100", "PERSOANE_H8", 100, 150, "P2", "informatii despre venituri din indemnizatii cu caracter permanent ({N})"},
    {140, "PERSOANE_H9_BD100", "PERSOANE_H9", 100, 150, "P2", "informatii despre venituri din activitati agricole ({N})"},
    {140, "ORE_MUNCITE_BD100", "ORE_MUNCITE", 100, 10000, "-", "ore muncite"},
    {140, "PERSOANELE_CARE_MUNCESC_BD100", "PERSOANELE_CARE_MUNCESC", 100, 150, "P2", "persoana care munceste (la titularul {N})"},
    {140, "PERSOANE_B_BD100", "PERSOANE_B", 100, 150, "P2", "daca beneficiaza de alte ajutoare (la titularul {N})"},
    {140, "PERSOANE_C_BD100", "PERSOANE_C", 100, 150, "P2", "sectiunea C {N})"},
    {140, "PERSOANE_D_BD100", "PERSOANE_D", 100, 150, "P2", "in calitate de reprezentant al {N})"},
    {140, "PERSOANE_F_BD100", "PERSOANE_F", 100, 150, "P2", "informatii despre gospodarie {N})"},
    {140, "PERSOANE_G_BD100", "PERSOANE_G", 100, 150, "P2", "informatii despre gospodarie {N})"},
    {140, "PERSOANE_H_BD100", "PERSOANE_H", 100, 150, "P2", "informatii despre sectiunea H {N})"},
    {140, "PERSOANE_H1_BD100", "PERSOANE_H1", 100, 150, "P2", "informatii despre venituri din activitati indendente {N})"},
    {140, "PERSOANE_H10_BD100", "PERSOANE_H10", 100, 150, "P2", "informatii despre venituri din premii si jocuri de noroc ({N})"},
    {140, "PERSOANE_H11_BD100", "PERSOANE_H11", 100, 150, "P2", "informatii despre venituri din transferul proprietatilor din patrimoniul personal ({N})"},
    {140, "PERSOANE_H12_BD100", "PERSOANE_H12", 100, 150, "P2", "informatii despre venituri din alte surse ({N})"},
    {140, "PERSOANE_H13_BD100", "PERSOANE_H13", 100, 150, "P2", "informatii despre venituri din strainatate ({N})"},
    {140, "PERSOANE_H14_BD100", "PERSOANE_H14", 100, 150, "P2", "informatii despre venituri din alocatii ({N})"},
    {140, "PERSOANE_H15_BD100", "PERSOANE_H15", 100, 150, "P2", "informatii despre venituri din burse ({N})"},
    {140, "FORMULE_ISR_VALORI_ASF_BD100", "FORMULE_ISR_VALORI_ASF", 100, 1, "-", "formula ISR valori ASF"},
    {140, "INDEMN_PERS_HAND_MARTOR_BD100", "INDEMN_PERS_HAND_MARTOR", 100, 2000, "K1", "martor indemnizatie persoana cu handicap (la titularul: {N})"},
    {140, "ISTORIC_ORE_MUNCITE_BD100", "ISTORIC_ORE_MUNCITE", 100, 4000, "P2", "istoric ore muncite (la titularul: {N})"},
    {140, "L416_AJUTOR_URGENTA_FISE_BD100", "L416_AJUTOR_URGENTA_FISE", 100, 2000, "K1", "Fisa ajutor urgenta (la titularul: {N})"},
    {140, "L416_AJ_URGENTA_MARTOR_BD100", "L416_AJUTOR_URGENTA_MARTOR", 100, 2000, "K1", "Martor ajutor urgenta (la titularul: {N})"},
    {140, "L416_AJ_INM_FISE_BD100", "L416_AJ_INMORMANTARE_FISE", 100, 2000, "K1", "Fisa ajutor inmormantare (la titularul: {N})"},
    {140, "L416_AJ_INM_MARTOR_BD100", "L416_AJ_INMORMANTARE_MARTOR", 100, 2000, "K1", "Martor ajutor inmormantare (la titularul: {N})"},
    {140, "L416_VMG_FISE_BD100", "L416_VMG_FISE", 100, 2000, "K1", "Fisa VMG (la titularul: {N})"},
    {140, "L416_VMG_MARTOR_BD100", "L416_VMG_MARTOR", 100, 2000, "K1", "Martor VMG (la titularul: {N})"},
    {140, "LISTA_FISE_CALCUL_DOSAR_BD100", "LISTA_FISE_CALCUL_DOSAR", 100, 3000, "K1", "fisa calcul (la titularul: {N})"},
    {140, "LUNI_INCHISE_BD100", "LUNI_INCHISE", 100, 3, "-", "luna inchisa"},
    {140, "MACROU_ORAR_BD100", "MACROU_ORAR", 100, 10000, "-", "macrou orar"},
    {140, "MACROU_ORAR_POZITII_BD100", "MACROU_ORAR_POZITII", 100, 10000, "-", "pozitie macrou orar"},
    {140, "ORAR_ZILNIC_BD100", "ORAR_ZILNIC", 100, 10000, "-", "orar zilnic"},
    {140, "ORAR_ZILNIC_POZITII_BD100", "ORAR_ZILNIC_POZITII", 100, 10000, "-", "pozitie orar zilnic"},
    {140, "ALOCATIE_COMPL_FISE_BD100", "ALOCATIE_COMPL_FISE", 100, 2000, "K1", "Fisa alocatie complementara ({N})"},
    {140, "ALOCATIE_COMPL_MARTOR_BD100", "ALOCATIE_COMPL_MARTOR", 100, 2000, "K1", "Martor alocatie complementara ({N})"},
    {140, "ALOCATIE_MONOPARENT_FISE_BD100", "ALOCATIE_MONOPARENT_FISE", 100, 2000, "K1", "Fisa alocatie monoparentala ({N})"},
    {140, "ALOCATIE_MONOP_MARTOR_BD100", "ALOCATIE_MONOPARENT_MARTOR", 100, 2000, "K1", "Martor alocatie monoparentala ({N})"},
    {140, "ANCHETE_SOCIALE_DOSAR_BD100", "ANCHETE_SOCIALE_DOSAR", 100, 3000, "K1", "ancheta sociala ({N})"},
    {140, "ANGAJARI_BD100", "ANGAJARI", 100, 1000, "P4", "angajare ({N})"},
    {140, "CERERI_DOSAR_BD100", "CERERI_DOSAR", 100, 3000, "K1", "cerere ({N})"},
    {140, "CFG_AJUTOR_INCALZIRE_BD100", "CFG_AJUTOR_INCALZIRE", 100, 1, "-", "ajutor incalzire"},
    {140, "CFG_AJ_INCALZIRE_LINII_BD100", "CFG_AJUTOR_INCALZIRE_LINII", 100, 1, "-", "ajutor incalzire - detaliu"},
    {140, "CFG_HCL_BD100", "CFG_HCL", 100, 1, "-", "HCL"},
    {140, "CFG_SAL_MIN_BD100", "CFG_SAL_MIN", 100, 1, "-", "Salariul minim"},
    {140, "COMPONENTA_PERSOANE_BD100", "COMPONENTA_PERSOANE", 100, 150, "P2", "Componenta persoane (la titularul: {N})"},
    {140, "COPIII_SOLICITANTULUI_BD100", "COPIII_SOLICITANTULUI", 100, 150, "P2", "copil (la titularul: {N})"},
    {140, "DISPOZITIA_PRIMARULUI_BD100", "DISPOZITIA_PRIMARULUI", 1000, 3000, "K1", "dispozitia primarului (la titularul: {N})"},
    {140, "DOSARE_BD100", "DOSARE", 100, 3000, "K1", "dosar (la titularul: {N})"},
    {140, "FORMULE_ISR_BD100", "FORMULE_ISR", 100, 1, "-", "formula calcul isr"},
    {140, "FORMULE_ISR_SE_BD100", "FORMULE_ISR_SE", 100, 1, "-", "formula calcul isr - SE"},
};

// One comparison of an update trigger, so a trigger that watches five columns takes five rows, as
// AJUTOR_INCALZIRE_MARTOR_BU100 does. The table and position are repeated on each row, but only
// those of the group's first row are used; zona, column and text are read from each row.
struct Comparatie
{
    // Must be the same on all rows of a trigger. A row with a different step would yield a second
    // statement for the same trigger name in that other step.
    int pas;
    const char *trigger;
    const char *tabela;
    int pozitie;
    int zona;
    const char *coloana;   // nullptr: a trigger that compares nothing
    // Null exactly where coloana is null. The other texts show the old and the new value of the
    // compared column, which works because an update trigger has both rows.
    const char *sablon;
};

// The rows of one trigger must stand together: its statement is written as soon as another name
// turns up, so a name that came back later would be written twice. Row order within a group
// becomes the order of the comparisons. No text here uses {N} or {D}, which is why the update
// triggers are built without a lookup.
const Comparatie kUpdate[] = {
    {139, "ADEVERINTE_FINANTE_BU100", "ADEVERINTE_FINANTE", 100, 1000, "SERIE", "seria adeverintei de la finante din {old.SERIE} in {new.SERIE}"},
    {139, "ADEVERINTE_FINANTE_BU100", "ADEVERINTE_FINANTE", 100, 1000, "NUMAR", "nr adeverintei de la finante din {old.NUMAR} in {new.NUMAR}"},
    {139, "ADEVERINTE_FINANTE_BU100", "ADEVERINTE_FINANTE", 100, 1000, "DATA_EMITERII", "data adeverintei de la finante din {old.DATA_EMITERII} in {new.DATA_EMITERII}"},
    {139, "ADV_FORTELE_DE_MUNCA_BU100", "ADEVERINTE_FORTELE_DE_MUNCA", 100, 1000, "SERIE", "seria adeverintei de la fortele de munca din {old.SERIE} in {new.SERIE}"},
    {139, "ADV_FORTELE_DE_MUNCA_BU100", "ADEVERINTE_FORTELE_DE_MUNCA", 100, 1000, "NUMAR", "nr adeverintei de la fortele de munca din {old.NUMAR} in {new.NUMAR}"},
    {139, "ADV_FORTELE_DE_MUNCA_BU100", "ADEVERINTE_FORTELE_DE_MUNCA", 100, 1000, "DATA_EMITERII", "data adeverintei de la fortele de munca din {old.DATA_EMITERII} in {new.DATA_EMITERII}"},
    {139, "AJUTOR_INCALZIRE_FISE_BU100", "AJUTOR_INCALZIRE_FISE", 100, 0, nullptr, nullptr},
    {139, "AJUTOR_INCALZIRE_MARTOR_BU100", "AJUTOR_INCALZIRE_MARTOR", 100, 2000, "SUSPENDAT", "data suspendarii fisa incalzire din {old.SUSPENDAT} in {new.SUSPENDAT}"},
    {139, "AJUTOR_INCALZIRE_MARTOR_BU100", "AJUTOR_INCALZIRE_MARTOR", 100, 2000, "NR_SUSPENDARE", "nr act suspendare fisa incalzire din {old.NR_SUSPENDARE} in {new.NR_SUSPENDARE}"},
    {139, "AJUTOR_INCALZIRE_MARTOR_BU100", "AJUTOR_INCALZIRE_MARTOR", 100, 2000, "NR_DOSAR", "nr dosar fisa incalzire din {old.NR_DOSAR} in {new.NR_DOSAR}"},
    {139, "AJUTOR_INCALZIRE_MARTOR_BU100", "AJUTOR_INCALZIRE_MARTOR", 100, 2000, "DATA_DOSAR", "data dosar fisa incalzire din {old.DATA_DOSAR} in {new.DATA_DOSAR}"},
    {139, "AJUTOR_INCALZIRE_MARTOR_BU100", "AJUTOR_INCALZIRE_MARTOR", 100, 2000, "STADIU_CURENT_DOSAR", "stadiu dosar fisa incalzire din {old.STADIU_CURENT_DOSAR} in {new.STADIU_CURENT_DOSAR}"},
    {140, "ALOCATIE_COMPL_MARTOR_BU100", "ALOCATIE_COMPL_MARTOR", 100, 2000, "SUSPENDAT", "alocatie complementara data suspendarii (din {old.SUSPENDAT} in {new.SUSPENDAT})"},
    {140, "ALOCATIE_COMPL_MARTOR_BU100", "ALOCATIE_COMPL_MARTOR", 100, 2000, "NR_SUSPENDARE", "alocatie complementara nr act suspendare (din {old.NR_SUSPENDARE} in {new.NR_SUSPENDARE})"},
    {140, "ALOCATIE_COMPL_MARTOR_BU100", "ALOCATIE_COMPL_MARTOR", 100, 2000, "DATA_DOSAR", "alocatie complementara data dosarului (din {old.DATA_DOSAR} in {new.DATA_DOSAR})"},
    {140, "ALOCATIE_COMPL_MARTOR_BU100", "ALOCATIE_COMPL_MARTOR", 100, 2000, "NR_DOSAR", "alocatie complementara nr doar (din {old.NR_DOSAR} in {new.NR_DOSAR})"},
    {140, "ALOCATIE_COMPL_MARTOR_BU100", "ALOCATIE_COMPL_MARTOR", 100, 2000, "STADIU_CURENT_DOSAR", "alocatie complementara stadiul dosarului (din {old.STADIU_CURENT_DOSAR} in {new.STADIU_CURENT_DOSAR})"},
    {140, "ALOCATIE_MNP_MARTOR_BU100", "ALOCATIE_MONOPARENT_MARTOR", 100, 2000, "SUSPENDAT", "alocatie monoprental data suspendarii (din {old.SUSPENDAT} in {new.SUSPENDAT})"},
    {140, "ALOCATIE_MNP_MARTOR_BU100", "ALOCATIE_MONOPARENT_MARTOR", 100, 2000, "NR_SUSPENDARE", "alocatie monoprentala nr act suspendare (din {old.NR_SUSPENDARE} in {new.NR_SUSPENDARE})"},
    {140, "ALOCATIE_MNP_MARTOR_BU100", "ALOCATIE_MONOPARENT_MARTOR", 100, 2000, "DATA_DOSAR", "alocatie monoprentala data dosarului (din {old.DATA_DOSAR} in {new.DATA_DOSAR})"},
    {140, "ALOCATIE_MNP_MARTOR_BU100", "ALOCATIE_MONOPARENT_MARTOR", 100, 2000, "NR_DOSAR", "alocatie monoprentala nr doar (din {old.NR_DOSAR} in {new.NR_DOSAR})"},
    {140, "ALOCATIE_MNP_MARTOR_BU100", "ALOCATIE_MONOPARENT_MARTOR", 100, 2000, "STADIU_CURENT_DOSAR", "alocatie monoprentala stadiul dosarului (din {old.STADIU_CURENT_DOSAR} in {new.STADIU_CURENT_DOSAR})"},
    {141, "ANCHETE_SOCIALE_DOSAR_BU100", "ANCHETE_SOCIALE_DOSAR", 100, 3000, "DATA_ANCHETA", "ancheta data document (din {old.DATA_ANCHETA} in {new.DATA_ANCHETA})"},
    {141, "ANCHETE_SOCIALE_DOSAR_BU100", "ANCHETE_SOCIALE_DOSAR", 100, 3000, "NR_DOCUMENT", "ancheta nr document (din {old.NR_DOCUMENT} in {new.NR_DOCUMENT})"},
    {141, "ANCHETE_SOCIALE_DOSAR_BU100", "ANCHETE_SOCIALE_DOSAR", 100, 3000, "INFO_I", "alocatie info sectiunea I (din {old.INFO_I} in {new.INFO_I})"},
    {141, "ANCHETE_SOCIALE_DOSAR_BU100", "ANCHETE_SOCIALE_DOSAR", 100, 3000, "INFO_J", "alocatie info sectiunea J (din {old.INFO_J} in {new.INFO_J})"},
    {141, "ANCHETE_SOCIALE_DOSAR_BU100", "ANCHETE_SOCIALE_DOSAR", 100, 3000, "INFO_K", "alocatie info sectiunea K (din {old.INFO_K} in {new.INFO_K})"},
    {141, "ANCHETE_SOCIALE_DOSAR_BU100", "ANCHETE_SOCIALE_DOSAR", 100, 3000, "INFO_L", "alocatie info sectiunea L (din {old.INFO_L} in {new.INFO_L})"},
    {141, "ANCHETE_SOCIALE_DOSAR_BU100", "ANCHETE_SOCIALE_DOSAR", 100, 3000, "SE_APROBA", "alocatie starea \"se aproba\" (din {old.SE_APROBA} in {new.SE_APROBA})"},
    {141, "ANCHETE_SOCIALE_DOSAR_BU100", "ANCHETE_SOCIALE_DOSAR", 100, 3000, "VERSIUNE", "alocatie versiune document (din {old.VERSIUNE} in {new.VERSIUNE})"},
    {141, "ANGAJARI_BU1000", "ANGAJARI", 1000, 1000, "LA_DATA", "angajare data angajarii (din {old.LA_DATA} in {new.LA_DATA})"},
    {141, "CERERI_DOSAR_BU100", "CERERI_DOSAR", 100, 1000, "NR_CERERE", "cerere nr document (din {old.NR_CERERE} in {new.NR_CERERE})"},
    {141, "CERERI_DOSAR_BU100", "CERERI_DOSAR", 100, 1000, "DATA_CERERE", "cerere data document (din {old.DATA_CERERE} in {new.DATA_CERERE})"},
    {141, "CERERI_DOSAR_BU100", "CERERI_DOSAR", 100, 1000, "PERSOANA_DECLARA", "cerere declaratia persoanei (din {old.PERSOANA_DECLARA} in {new.PERSOANA_DECLARA})"},
    {141, "CERERI_DOSAR_BU100", "CERERI_DOSAR", 100, 1000, "VERSIUNE", "cerere versiune document (din {old.VERSIUNE} in {new.VERSIUNE})"},
    {141, "CFG_AJUTOR_INCALZIRE_BU100", "CFG_AJUTOR_INCALZIRE", 100, 1, "DATA_START", "configurari ajutor incalzire data start perioada (din {old.DATA_START} in {new.DATA_START})"},
    {141, "CFG_AJUTOR_INCALZIRE_BU100", "CFG_AJUTOR_INCALZIRE", 100, 1, "DATA_STOP", "configurari ajutor incalzire data final perioada (din {old.DATA_STOP} in {new.DATA_STOP})"},
    {141, "CFG_AJUTOR_INCALZIRE_BU100", "CFG_AJUTOR_INCALZIRE", 100, 1, "LEGEA", "configurari ajutor incalzire legea (din {old.LEGEA} in {new.LEGEA})"},
    {141, "CFG_AJ_INCALZIRE_LINII_BU100", "CFG_AJUTOR_INCALZIRE_LINII", 100, 1, "VALOARE_START", "detaliu configurari ajutor incalzire valoare start (din {old.VALOARE_START} in {new.VALOARE_START})"},
    {141, "CFG_AJ_INCALZIRE_LINII_BU100", "CFG_AJUTOR_INCALZIRE_LINII", 100, 1, "VALOARE_STOP", "detaliu configurari ajutor incalzire valoare stop (din {old.VALOARE_STOP} in {new.VALOARE_STOP})"},
    {141, "CFG_AJ_INCALZIRE_LINII_BU100", "CFG_AJUTOR_INCALZIRE_LINII", 100, 1, "AJUTOR_ACORDAT", "detaliu configurari ajutor incalzire valoare ajutor (din {old.AJUTOR_ACORDAT} in {new.AJUTOR_ACORDAT})"},
    {141, "CFG_AJ_INCALZIRE_LINII_BU100", "CFG_AJUTOR_INCALZIRE_LINII", 100, 1, "AJUTOR_GAZE", "detaliu configurari ajutor incalzire data valoare ajutor - gaze (din {old.AJUTOR_GAZE} in {new.AJUTOR_GAZE})"},
};

// Makes the definition of an insert trigger from a kInsert row. Fields that are not set here keep
// the defaults of DefinitieTrigger; TextListaFiseBi100 changes two of them afterwards.
DefinitieTrigger insert(const Rand &r)
{
    DefinitieTrigger t;
    t.Nume = QString::fromLatin1(r.trigger);
    t.Tabela = QString::fromLatin1(r.tabela);
    t.Ev = Eveniment::Insert;
    t.Pozitie = r.pozitie;
    // Operation code of the audit: 1 for insert here, 2 for update in TriggereCompletare, 3 for
    // delete in sterge().
    t.Operatiune = 1;
    // The lookup is told to work from the new row, the only one that exists on insert.
    AdaugaCautare(t, QString::fromLatin1(r.cautare), QStringLiteral("new"));
    // A single test with an empty column name, since an insert has no earlier value to compare
    // with. Update tests carry the column to compare in that place.
    t.Teste = {{QString(), DinSablon(QString::fromLatin1(r.sablon)), r.zona}};
    return t;
}

// Delete counterpart of insert(), with the same row layout but every value taken from the old row.
// A delete supplies no NEW row, so the identity cannot be read from one and Id is set to
// TmpForDelete instead of being left at its default.
DefinitieTrigger sterge(const Rand &r)
{
    DefinitieTrigger t;
    t.Nume = QString::fromLatin1(r.trigger);
    t.Tabela = QString::fromLatin1(r.tabela);
    t.Ev = Eveniment::Delete;
    t.Pozitie = r.pozitie;
    t.Operatiune = 3;
    t.Id = Identitate::TmpForDelete;
    // The only delete trigger with CreateOrAlter set; in Firebird CREATE OR ALTER replaces a
    // trigger of that name if there is one, where a plain CREATE fails. The line relies on Nume
    // having been assigned above.
    t.CreateOrAlter = t.Nume == u"PERSOANE_BD100";
    AdaugaCautare(t, QString::fromLatin1(r.cautare), QStringLiteral("old"));
    t.Teste = {{QString(), DinSablon(QString::fromLatin1(r.sablon)), r.zona}};
    return t;
}

} // namespace

// Returns the inserts first, then the updates, then the deletes, each group in table order. Step
// 140, for example, starts with three insert triggers and two update triggers, followed by its
// deletes. Step 141 has only update rows and returns five statements. A number that no table
// contains gives an empty list, not an error.
QStringList TriggereCompletare(int pas)
{
    QStringList out;
    for (const Rand &r : kInsert)
        if (r.pas == pas)
            out << TextTrigger(insert(r));
    // one update trigger per name, its comparisons in table order
    QString curent;
    // The update trigger being collected. Its content counts only while curent, which holds its
    // name, is not empty.
    DefinitieTrigger u;
    // Finishes the open group by writing its statement and clearing the name. Because of the test
    // on curent, the call made before the first group does nothing, and so does one with no group
    // open. The captures are references, so each call sees the current state of u and out.
    auto inchide = [&] {
        if (!curent.isEmpty())
            out << TextTrigger(u);
        curent.clear();
    };
    for (const Comparatie &c : kUpdate) {
        // Skipped before names are compared, so a row of another step does not end the group being
        // collected.
        if (c.pas != pas)
            continue;
        // A new name opens a new group. In step 140 the first ALOCATIE_COMPL_MARTOR_BU100 row
        // finds curent empty and opens one, the next four rows only append, and the first
        // ALOCATIE_MNP_MARTOR_BU100 row writes that trigger with its five tests before opening its
        // own.
        if (curent != QLatin1String(c.trigger)) {
            // Has to come before curent and u are overwritten, or the previous trigger would be
            // lost.
            inchide();
            curent = QString::fromLatin1(c.trigger);
            // Back to defaults; otherwise the tests of the previous trigger would remain in Teste
            // and name columns of another table.
            u = DefinitieTrigger{};
            u.Nume = curent;
            u.Tabela = QString::fromLatin1(c.tabela);
            u.Ev = Eveniment::Update;
            u.Pozitie = c.pozitie;
            u.Operatiune = 2;
        }
        // With a null column no test is added, but the group is already open, so
        // AJUTOR_INCALZIRE_FISE_BU100 still gets its statement. Without this check fromLatin1
        // would turn the null into an empty name, and the trigger would receive a test of the kind
        // insert() and sterge() make.
        if (c.coloana)
            u.Teste.append({QString::fromLatin1(c.coloana).toLower(), DinSablon(QString::fromLatin1(c.sablon)), c.zona});
    }
    // The loop writes a group only when it meets the next name, so the last trigger of the step is
    // written here. If the step has no update rows, curent is empty and nothing is added.
    inchide();
    for (const Rand &r : kDelete)
        if (r.pas == pas)
            out << TextTrigger(sterge(r));
    return out;
}

// Builds the trigger from the same row and through the same insert() as step 139, then sets two
// flags that are opposites: true gives CreateOrAlter without StergeIdentitatea, false the reverse.
// The step number of the row is not looked at, so the text can be requested from a different step.
QString TextListaFiseBi100(bool pastreazaIdentitatea)
{
    for (const Rand &r : kInsert) {
        // Wrapped in QLatin1String so that characters are compared; comparing the bare pointers
        // would compare addresses.
        if (QLatin1String(r.trigger) != QLatin1String("LISTA_FISE_CALCUL_DOSAR_BI100"))
            continue;
        // A definition of its own, so the flags set below do not reach what TriggereCompletare
        // builds from this row.
        DefinitieTrigger t = insert(r);
        t.CreateOrAlter = pastreazaIdentitatea;
        t.StergeIdentitatea = !pastreazaIdentitatea;
        return TextTrigger(t);
    }
    // Reached only if kInsert no longer has a row with that name; the null string is then the
    // caller's only sign of it.
    return {};
}

} // namespace schema::audit
