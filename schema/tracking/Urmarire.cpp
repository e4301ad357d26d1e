/*
 * Describes a Firebird schema's change tracking as data and renders it as SQL. A registry built
 * once holds a row per tracked table; TriggeriiTabelei expands a row into trigger descriptions and
 * TextTrigger turns a description into a command. CreeazaTriggerii runs that chain for one table
 * inside a step, while TriggeriiLaVersiunea filters the same descriptions by version. Step n
 * leaves the schema at version n + 1, hence the tests of the form versiune > step. From version
 * 151 the triggers call a procedure made by ComenziInLucru, so its commands must run before such
 * triggers are created.
 */
#include "Urmarire.h"

#include "schema/SchemaStep.h"

#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace schema::urmarire {

namespace {

using F = FormaInsert;

// Sets the fields given per row; prefixes, dropping step and delete variants keep their defaults
// until the loop at the end of construiesteRegistrul. fromLatin1 copies, so temporary text may be
// passed.
TabelaUrmarita tab(const char *tabela, const char *cheie, int pas, F insert)
{
    TabelaUrmarita t;
    t.Tabela = QString::fromLatin1(tabela);
    t.Cheie = QString::fromLatin1(cheie);
    t.Pas = pas;
    t.Insert = insert;
    return t;
}

// TriggeriiLaVersiunea and ComenziInLucru give their results in the order built here. Names must
// be upper case and occur once: Gaseste compares with an upper-cased name and stops at the first
// match, while the other two would emit a duplicate twice.
std::vector<TabelaUrmarita> construiesteRegistrul()
{
    std::vector<TabelaUrmarita> r = {
        tab("ACTIVITATI_PRESTATE", "ID_ACTIVITATE", 62, F::BI0),
        tab("ADEVERINTE_FINANTE", "ID_ADEVERINTA_FINANTE", 62, F::BI0),
        tab("ADEVERINTE_FORTELE_DE_MUNCA", "ID_ADEVERINTA_FM", 62, F::BI0),
        tab("AJUTOR_INCALZIRE_FISE", "ID_FISA_AJUTOR_INCALZIRE", 62, F::BI10),
        tab("AJUTOR_INCALZIRE_MARTOR", "ID_DOSAR", 62, F::BI10),
        tab("ALOCATIE_COMPL_FISE", "ID_FISA_ALOCATIE_COMPL", 62, F::BI10),
        tab("ALOCATIE_COMPL_MARTOR", "ID_DOSAR", 62, F::BI10),
        tab("ALOCATIE_MONOPARENT_FISE", "ID_FISA_ALOCATIE_MONOPARENT", 62, F::BI10),
        tab("ALOCATIE_MONOPARENT_MARTOR", "ID_DOSAR", 62, F::BI10),
        tab("ANCHETE_SOCIALE", "ID_ANCHETA", 62, F::BI0),
        tab("ANCHETE_SOCIALE_DOSAR", "ID_ANCHETA_SOCIALA", 62, F::BI0),
        tab("BK_ADEVERINTE_FINANTE", "ID_BK_ADEVERINTE_FINANTE", 62, F::BI0),
        tab("BK_ADEVERINTE_FORTELE_DE_MUNCA", "ID_BK_ADEVERINTE_FM", 62, F::BI0),
        tab("BK_COPIII_SOLICITANTULUI", "ID_BK_COPIII_SOLICITANTULUI", 62, F::BI0),
        // the open point of the snapshot tables without a delete trigger: they get one,
        // so that every tracked table records its deletions alike
        tab("BK_PERSOANE", "ID_BK_PERSOANA", 62, F::BI0),
        tab("BK_PERSOANELE_CARE_MUNCESC", "ID_BK_PERSOANELE_CARE_MUNCESC", 62, F::BI0),
    };
    for (const char *s : {"D", "F", "G", "H", "H1", "H10", "H11", "H12", "H13", "H14", "H15", "H16", "H17",
                          "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9"}) {
        const QString t = QStringLiteral("BK_PERSOANE_") + QLatin1String(s);
        r.push_back(tab(t.toLatin1().constData(), ("ID_" + t).toLatin1().constData(), 62, F::BI0));
    }
    const std::vector<TabelaUrmarita> rest = {
        tab("BK_PERSOANE_IN_INTRETINERE", "ID_BK_PERSOANE_IN_INTRETINERE", 62, F::BI0),
        tab("CERERI_DOSAR", "ID_CERERE", 62, F::BI0),
        tab("CFG_AJUTOR_INCALZIRE", "ID_CFG_AJUTOR_INCALZIRE", 62, F::BI0),
        tab("CFG_AJUTOR_INCALZIRE_LINII", "ID_LINIE_CFG_AJUTOR_INCALZIRE", 62, F::BI0),
        tab("CFG_SAL_MIN", "ID_LINIE", 62, F::BI0),
        tab("CODURI_POSTALE", "ID_COD_POSTAL", 62, F::BI10),
        tab("COMPONENTA_PERSOANE", "ID_COMPONENTA_PERSOANE", 62, F::BI10),
        tab("CONFIGURARE", "", 62, F::Niciuna),
        tab("COPIII_SOLICITANTULUI", "ID_COPIL", 62, F::BI10),
        tab("DEBITE", "ID_DEBIT", 62, F::BI0),
        tab("DISPOZITIA_PRIMARULUI", "ID_DISPOZITIE", 62, F::BI0),
        tab("FORMULE_ISR", "ID_FORMULA_ISR", 62, F::BI0),
        tab("FORMULE_ISR_VALORI_ASF", "ID_LINIE", 62, F::BI0),
        tab("FORMULE_SALAR_MINIM", "ID_FORMULA_SALAR_MINIM", 62, F::BI0),
        tab("INDEMN_PERS_HAND_MARTOR", "ID_DOSAR", 62, F::BI0),
        tab("L416_AJUTOR_URGENTA_FISE", "ID_FISA_L416_AJUTOR_URGENTA", 62, F::BI10),
        tab("L416_AJUTOR_URGENTA_MARTOR", "ID_DOSAR", 62, F::BI10),
        tab("L416_AJ_INMORMANTARE_FISE", "ID_FISA_L416_AJ_INMORMANTARE", 62, F::BI10),
        tab("L416_AJ_INMORMANTARE_MARTOR", "ID_DOSAR", 62, F::BI10),
        tab("L416_VMG_FISE", "ID_FISA_L416_VMG", 62, F::BI10),
        tab("L416_VMG_MARTOR", "ID_DOSAR", 62, F::BI10),
        tab("LISTA_DELEGATI", "ID_DELEGAT", 62, F::BI0),
        tab("LISTA_FISE_CALCUL_DOSAR", "ID_FISA_CALCUL", 62, F::BI0),
        tab("LISTA_FUNCTIONARI", "ID_FUNCIONAR", 62, F::BI0),

        tab("PERSOANE_IN_INTRETINERE", "ID_PERSOANA_IN_INTRETINERE", 63, F::BI0),
        tab("PERSOANELE_CARE_MUNCESC", "ID_PERSOANA_CARE_MUNCESTE", 63, F::BI0),
        tab("LOCALITATI", "ID_LOCALITATE", 63, F::BI10),
        tab("ORAR_ZILNIC", "ID_ORAR", 63, F::BI10),
        tab("ORAR_ZILNIC_POZITII", "ID_ORAR_POZITIE", 63, F::BI0),
        tab("PERSOANE", "ID_PERSOANA", 63, F::BI10),
    };
    r.insert(r.end(), rest.begin(), rest.end());
    // The key is ID_PERSOANA_ plus the suffix, so H1 gives PERSOANE_H1 with ID_PERSOANA_H1. The 66
    // is the insert trigger's step; pasulTriggerului supplies those of update and delete.
    for (const char *s : {"B", "C", "D", "F", "G", "H", "H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9",
                          "H10", "H11", "H12", "H13", "H14", "H15", "H16", "H17"}) {
        const QString t = QStringLiteral("PERSOANE_") + QLatin1String(s);
        r.push_back(tab(t.toLatin1().constData(), ("ID_PERSOANA_" + QString::fromLatin1(s)).toLatin1().constData(),
                        66, F::Sectiune));
    }
    const std::vector<TabelaUrmarita> later = {
        tab("JUDETE", "ID_JUDET", 72, F::BI0),
        tab("STRAZI", "ID_STRADA", 73, F::BI10),
        tab("ISTORIC_ADEVERINTE_VENIT", "ID_ISTORIC_ADEVERINTE_VENIT", 77, F::BI0),
        tab("SUPLIMENTPRESCOLAR_MARTOR", "ID_DOSAR", 82, F::BI0),
        tab("ISTORIC_ORE_MUNCITE", "ID_ISTORIC_ORE_MUNCITE", 85, F::BI0),
        tab("SUPLIMENTPRESCOLAR_FISE", "ID_SUPLIMENTPRESCOLAR_FISE", 86, F::BI0),
        tab("FORMULE_ISR_SE", "ID_FORMULE_ISR_SE", 89, F::BI0),
        tab("PREZENTE_GRADINITA", "ID_PREZENTE_GRADINITA", 89, F::BI0),
        tab("SEMNATURI_PE_RAPOARTE", "ID_RAPORT", 92, F::BI0),
        tab("MACROU_ORAR", "ID_MACROU_ORAR", 95, F::BI0),
        tab("MACROU_ORAR_POZITII", "ID_MACROU_ORAR_POZITII", 95, F::BI0),
        tab("ORE_MUNCITE", "ID_ORE_MUNCITE", 95, F::BI0),
        tab("CERERI_DOSAR_LINK", "ID_CERERI_DOSAR_LINL", 113, F::BI0),
        tab("UTILIZATORI", "ID_UTILIZATOR", 121, F::BIU0),
        tab("SECTIUNI_ACCESE", "ID_SECTIUNE", 121, F::BIU0),
        tab("REFUZ_LOC_DE_MUNCA", "ID_REFUZ_LOC_DE_MUNCA", 122, F::BIU0),
        tab("ANGAJARI", "ID_ANGAJARE", 122, F::BIU0),
        tab("REFUZ_CURS", "ID_REFUZ_CURS", 122, F::BIU0),
        tab("SITUATIE_LUNARA", "ID_SITUATIE_LUNARA", 123, F::BIU0),
        tab("DOSARE", "ID_DOSAR", 124, F::BIU0),
        tab("CFG_DOCUMENTE_INCHIDERE", "", 127, F::BIU0DoarUpdate),
        tab("POZE_HEADER", "ID_POZA_HEADER", 127, F::BIU0),
        tab("LUNI_INCHISE", "ID_LUNA_INCHISA", 130, F::BIU0),
        tab("SUGESTIE", "ID_SUGESTIE", 133, F::BIU0),
        tab("ANCHETE_ASOCIATE", "ID_ANCHETA_ASOCIATA", 145, F::BIU0),
    };
    r.insert(r.end(), later.begin(), later.end());

    // Exceptions are matched by table name, one branch per table, so two exceptions for a table
    // must share a branch. L416_AJ_INMORMANTARE_MARTOR has 27 characters: with _BI10 it would
    // reach 32, over Firebird's classic limit of 31, while with _BU0 it is exactly 31, so its
    // insert prefix alone is shortened.
    for (TabelaUrmarita &t : r) {
        if (t.Tabela == u"ANCHETE_SOCIALE")
            t.PasEliminare = 127;
        else if (t.Tabela == u"BK_ADEVERINTE_FORTELE_DE_MUNCA")
            t.PrefixInsert = t.PrefixUpdateDelete = QStringLiteral("BK_ADEVERINTE_FORTELE_DE_M");
        else if (t.Tabela == u"BK_PERSOANELE_CARE_MUNCESC")
            t.PrefixUpdateDelete = QStringLiteral("BK_PERSOANELE_CARE_M");
        else if (t.Tabela == u"L416_AJ_INMORMANTARE_MARTOR")
            t.PrefixInsert = QStringLiteral("L416_AJ_INMORMANTARE_M");
        else if (t.Tabela == u"BK_ADEVERINTE_FINANTE")
            t.StergereDupa = true;
        else if (t.Tabela == u"PERSOANE")
            t.PasHashLaStergere = 74;
    }
    return r;
}

QString evenimentText(Eveniment e)
{
    switch (e) {
    case Eveniment::Insert: return QStringLiteral("insert");
    case Eveniment::Update: return QStringLiteral("update");
    case Eveniment::Delete: return QStringLiteral("delete");
    case Eveniment::InsertUpdate: return QStringLiteral("insert or update");
    }
    return {};
}

// The step at which a trigger of the table appears: section tables get one event per step.
int pasulTriggerului(const TabelaUrmarita &t, Eveniment e)
{
    if (t.Insert != FormaInsert::Sectiune)
        return t.Pas;
    // As callers test versiune > step, version 67 has the insert triggers of the section tables,
    // version 68 adds the update ones and version 69 the delete ones.
    return e == Eveniment::Insert ? 66 : e == Eveniment::Update ? 67 : 68;
}

} // namespace

// In Firebird's codes the before form is odd and the matching after form one higher: before delete
// is 5, after delete 6. Position plays no part; a value outside the enum gives 0.
int TriggerUrmarire::TipSistem() const
{
    switch (Ev) {
    case Eveniment::Insert: return Dupa ? 2 : 1;
    case Eveniment::Update: return Dupa ? 4 : 3;
    case Eveniment::Delete: return Dupa ? 6 : 5;
    case Eveniment::InsertUpdate: return Dupa ? 18 : 17;
    }
    return 0;
}

// Built on the first call, which C++ makes thread-safe for a local static, and unchanged
// afterwards, so the pointers Gaseste returns into it stay valid until the program ends.
const std::vector<TabelaUrmarita> &TabeleUrmarite()
{
    static const std::vector<TabelaUrmarita> r = construiesteRegistrul();
    return r;
}

// Accepts the name in either case. A table that is not tracked gives nullptr, which
// CreeazaTriggerii turns into an exception.
const TabelaUrmarita *Gaseste(const QString &tabela)
{
    const QString n = tabela.toUpper();
    for (const TabelaUrmarita &t : TabeleUrmarite())
        if (t.Tabela == n)
            return &t;
    return nullptr;
}

// Written out and not derived from the registry, since the two differ: PLATI has a column here but
// no registry row, DOSARE a row but no column here. Insert and update triggers below version 151
// write the column named after their table, so a table absent here needs its column added before
// they are created.
const QStringList &ColoaneHashInitiale()
{
    static const QStringList c = [] {
        QStringList l = {
            "ACTIVITATI_PRESTATE", "ADEVERINTE_FINANTE", "ADEVERINTE_FORTELE_DE_MUNCA", "AJUTOR_INCALZIRE_FISE",
            "AJUTOR_INCALZIRE_MARTOR", "ALOCATIE_COMPL_FISE", "ALOCATIE_COMPL_MARTOR", "ALOCATIE_MONOPARENT_FISE",
            "ALOCATIE_MONOPARENT_MARTOR", "ANCHETE_SOCIALE", "ANCHETE_SOCIALE_DOSAR", "BK_ADEVERINTE_FINANTE",
            "BK_ADEVERINTE_FORTELE_DE_MUNCA", "BK_COPIII_SOLICITANTULUI", "BK_PERSOANE", "BK_PERSOANE_D",
            "BK_PERSOANE_F", "BK_PERSOANE_G", "BK_PERSOANE_H", "BK_PERSOANE_H1", "BK_PERSOANE_H10",
            "BK_PERSOANE_H11", "BK_PERSOANE_H12", "BK_PERSOANE_H13", "BK_PERSOANE_H14", "BK_PERSOANE_H15",
            "BK_PERSOANE_H16", "BK_PERSOANE_H17", "BK_PERSOANE_H2", "BK_PERSOANE_H3", "BK_PERSOANE_H4",
            "BK_PERSOANE_H5", "BK_PERSOANE_H6", "BK_PERSOANE_H7", "BK_PERSOANE_H8", "BK_PERSOANE_H9",
            "BK_PERSOANE_IN_INTRETINERE", "BK_PERSOANELE_CARE_MUNCESC", "CERERI_DOSAR", "CFG_AJUTOR_INCALZIRE",
            "CFG_AJUTOR_INCALZIRE_LINII", "CFG_HCL", "CFG_SAL_MIN", "CODURI_POSTALE", "COMPONENTA_PERSOANE",
            "CONFIGURARE", "COPIII_SOLICITANTULUI", "DEBITE", "DISPOZITIA_PRIMARULUI",
            "DISPOZITIA_PRIMARULUI_ISTORIC", "DREPTURI_ACCES", "FORMULE_ISR", "FORMULE_ISR_VALORI_ASF",
            "FORMULE_SALAR_MINIM", "INDEMN_PERS_HAND_MARTOR", "ISTORIC_ADEVERINTE_VENIT", "ISTORIC_ORE_MUNCITE",
            "JUDETE", "L416_AJ_INMORMANTARE_FISE", "L416_AJ_INMORMANTARE_MARTOR", "L416_AJUTOR_URGENTA_FISE",
            "L416_AJUTOR_URGENTA_MARTOR", "L416_VMG_FISE", "L416_VMG_MARTOR", "LISTA_DELEGATI",
            "LISTA_FISE_CALCUL_DOSAR", "LISTA_FUNCTIONARI", "LOCALITATI", "ORAR_ZILNIC", "ORAR_ZILNIC_POZITII",
            "PERSOANE", "PERSOANE_D", "PERSOANE_F", "PERSOANE_G", "PERSOANE_H", "PERSOANE_H1", "PERSOANE_H10",
            "PERSOANE_H11", "PERSOANE_H12", "PERSOANE_H13", "PERSOANE_H14", "PERSOANE_H15", "PERSOANE_H16",
            "PERSOANE_H17", "PERSOANE_H2", "PERSOANE_H3", "PERSOANE_H4", "PERSOANE_H5", "PERSOANE_H6",
            "PERSOANE_H7", "PERSOANE_H8", "PERSOANE_H9", "PERSOANE_IN_INTRETINERE", "PERSOANELE_CARE_MUNCESC",
            "PLATI", "ROLL_META_TRIGGER", "RULARE_INITIALIZARI", "SECTIUNI_ACCESE", "SEMNATURI_PE_RAPOARTE",
            "STRAZI", "UTILIZATORI",
        };
        return l;
    }();
    return c;
}

// Gives the full set for a registry row without checking its step or whether the table was
// dropped; TriggeriiLaVersiunea does that. versiune affects the flags MutaHash and InLucru, not
// names, events or positions.
std::vector<TriggerUrmarire> TriggeriiTabelei(const TabelaUrmarita &t, int versiune)
{
    std::vector<TriggerUrmarire> out;
    const bool sectiune = t.Insert == FormaInsert::Sectiune;
    const int pozitie = sectiune ? 100 : 0;
    // An empty prefix means the full table name. There are two because BK_PERSOANELE_CARE_MUNCESC
    // keeps its full name for insert but has BK_PERSOANELE_CARE_M_BU0 for update.
    const QString prefI = t.PrefixInsert.isEmpty() ? t.Tabela : t.PrefixInsert;
    const QString prefUD = t.PrefixUpdateDelete.isEmpty() ? t.Tabela : t.PrefixUpdateDelete;
    auto add = [&](const QString &nume, Eveniment ev, int poz, bool dupa = false) {
        TriggerUrmarire tr;
        tr.Nume = nume;
        tr.Tabela = t.Tabela;
        tr.Ev = ev;
        tr.Pozitie = poz;
        tr.Dupa = dupa;
        // For PERSOANE the limit is 74, so version 74 gives false and version 75 true; a limit of
        // 0 keeps MutaHash false. From version 151 it may be true beside InLucru, which
        // TextTrigger tests first.
        if (ev == Eveniment::Delete) {
            tr.Cheie = t.Cheie;
            tr.MutaHash = t.PasHashLaStergere && versiune > t.PasHashLaStergere;
        }
        tr.InLucru = versiune >= VersiuneInLucru;
        out.push_back(tr);
    };
    switch (t.Insert) {
    case FormaInsert::Niciuna:
        add(prefUD + QStringLiteral("_BU0"), Eveniment::Update, 0);
        break;
    case FormaInsert::BIU0DoarUpdate:
        add(prefI + QStringLiteral("_BIU0"), Eveniment::Update, 0);
        break;
    case FormaInsert::BIU0:
        add(prefI + QStringLiteral("_BIU0"), Eveniment::InsertUpdate, 0);
        break;
    // Firebird fires the triggers of one event in rising position, so at 10 this insert trigger
    // runs after those at 0.
    case FormaInsert::BI10:
        add(prefI + QStringLiteral("_BI10"), Eveniment::Insert, 10);
        add(prefUD + QStringLiteral("_BU0"), Eveniment::Update, 0);
        break;
    case FormaInsert::BI0:
    case FormaInsert::Sectiune:
        add(prefI + QStringLiteral("_BI0"), Eveniment::Insert, pozitie);
        add(prefUD + QStringLiteral("_BU0"), Eveniment::Update, pozitie);
        break;
    }
    // The delete body stores the old key value, so a table without a key gets no delete trigger.
    // In the after delete form Firebird still lets the trigger read the old row.
    if (!t.Cheie.isEmpty()) {
        if (t.StergereDupa)
            add(prefUD + QStringLiteral("_AD0"), Eveniment::Delete, 0, true);
        else
            add(prefUD + QStringLiteral("_BD0"), Eveniment::Delete, pozitie);
    }
    return out;
}

std::vector<TriggerUrmarire> TriggeriiLaVersiunea(int versiune)
{
    std::vector<TriggerUrmarire> out;
    for (const TabelaUrmarita &t : TabeleUrmarite()) {
        // ANCHETE_SOCIALE is dropped by step 127: version 127 still lists its triggers, version
        // 128 skips the table.
        if (t.PasEliminare && versiune > t.PasEliminare)
            continue;
        for (const TriggerUrmarire &tr : TriggeriiTabelei(t, versiune))
            if (versiune > pasulTriggerului(t, tr.Ev))
                out.push_back(tr);
    }
    return out;
}

// Picks one of four bodies: registering, delete that moves the HASH column, plain delete, insert
// or update. The result is one command whose body contains semicolons, so it must be executed
// whole.
QString TextTrigger(const TriggerUrmarire &t, Creare mod)
{
    // Firebird folds unquoted identifiers to upper case, so lower case is fine for the table and
    // its HASH column. The den_tabela value is text, where case counts, and is therefore written
    // in upper case.
    const QString tabela = t.Tabela.toLower();
    QStringList l;
    l << (mod == Creare::CreateOrAlter ? QStringLiteral("CREATE OR ALTER trigger ") : QStringLiteral("CREATE trigger "))
             + t.Nume.toLower() + QStringLiteral(" for ") + tabela;
    l << QStringLiteral("active %1 %2 position %3")
             .arg(t.Dupa ? QStringLiteral("after") : QStringLiteral("before"), evenimentText(t.Ev))
             .arg(t.Pozitie);
    l << QStringLiteral("AS");
    if (t.InLucru) {
        // the transaction is registered before it draws its first counter, so that a
        // reader who sees a later counter also sees that this one may still commit
        l << QStringLiteral("begin");
        // The context variable is null until the transaction registers, and "is distinct from"
        // treats null as different. For transaction 512 the first tracked write finds null and
        // calls the procedure; the next finds '512' and skips it. A value left under another
        // number also differs, and the procedure then deletes that older row.
        l << QStringLiteral("  if (rdb$get_context('USER_TRANSACTION', 'HASH_IN_LUCRU') is distinct from "
                            "cast(current_transaction as varchar(20))) then");
        l << QStringLiteral("    execute procedure hash_in_lucru_start;");
        // A delete has no new row to stamp, so its counter goes to hash_deleted with the key.
        // Assigning new.fc_hash needs a before trigger, which holds because TriggeriiTabelei sets
        // Dupa for deletes alone.
        if (t.Ev == Eveniment::Delete)
            l << QStringLiteral("  insert into hash_deleted (fc_hash, den_tabela, pk) values ((gen_id(g_hash, 1)), '%1', old.%2);")
                     .arg(t.Tabela.toUpper(), t.Cheie.toLower());
        else
            l << QStringLiteral("  new.fc_hash = gen_id(g_hash, 1);");
    } else if (t.Ev == Eveniment::Delete && t.MutaHash) {
        // one counter value for the deletion row and the HASH column; 64-bit like the generator
        l << QStringLiteral("declare variable val bigint;");
        l << QStringLiteral("begin");
        l << QStringLiteral("  val = gen_id(g_hash, 1);");
        l << QStringLiteral("  insert into hash_deleted (fc_hash, den_tabela, pk) values (:val, '%1', old.%2);")
                 .arg(t.Tabela.toUpper(), t.Cheie.toLower());
        // No where clause is needed, as HASH has a single row. A second gen_id call here would
        // store a higher number than the one just written to hash_deleted.
        l << QStringLiteral("  update hash set %1 = :val;").arg(tabela);
    } else if (t.Ev == Eveniment::Delete) {
        l << QStringLiteral("begin");
        l << QStringLiteral("  insert into hash_deleted (fc_hash, den_tabela, pk) values ((gen_id(g_hash, 1)), '%1', old.%2);")
                 .arg(t.Tabela.toUpper(), t.Cheie.toLower());
    } else {
        // The row's counter is copied to the table's column in HASH, so both agree. Transactions
        // writing different tables still update the same HASH row; the registering form has no
        // such update.
        l << QStringLiteral("begin");
        l << QStringLiteral("  new.fc_hash = gen_id(g_hash, 1);");
        l << QStringLiteral("  update hash x set x.%1 = new.fc_hash;").arg(tabela);
    }
    l << QStringLiteral("end");
    return l.join(u'\n');
}

// The table comes first because the procedures and database triggers refer to it. Each string is
// one command, to be run whole despite its inner semicolons. The generator g_hash, HASH_DELETED
// and the FC_HASH columns must already exist.
QStringList ComenziInLucru()
{
    QStringList c;
    // One row per registered transaction. HASH_START takes gen_id(g_hash, 0), which reads the
    // generator without advancing it, before the trigger draws its counter: with the generator at
    // 500 the row holds 500 and the transaction's own counters start at 501 or higher. It is thus
    // a lower bound for counters still uncommitted.
    c << QStringLiteral("CREATE TABLE HASH_IN_LUCRU (\n"
                        "  TRANZACTIE BIGINT NOT NULL,\n"
                        "  HASH_START BIGINT NOT NULL,\n"
                        "  CONEXIUNE BIGINT,\n"
                        "  MOMENT TIMESTAMP,\n"
                        "  CONSTRAINT PK_HASH_IN_LUCRU PRIMARY KEY (TRANZACTIE))");
    // the row commits at once, in a transaction of its own, so that every reader sees it
    // while the writer's own transaction is still open; the current transaction's number
    // is taken before, since inside the autonomous block it would be that block's own
    c << QStringLiteral("CREATE PROCEDURE HASH_IN_LUCRU_START\n"
                        "AS\n"
                        "declare variable tr bigint;\n"
                        "declare variable vechi bigint;\n"
                        "begin\n"
                        "  tr = current_transaction;\n"
                        "  vechi = rdb$get_context('USER_TRANSACTION', 'HASH_IN_LUCRU');\n"
                        "  in autonomous transaction do\n"
                        "  begin\n"
                        "    if (vechi is not null) then\n"
                        "      delete from hash_in_lucru where tranzactie = :vechi;\n"
                        "    insert into hash_in_lucru (tranzactie, hash_start, conexiune, moment)\n"
                        "      values (:tr, gen_id(g_hash, 0), current_connection, current_timestamp);\n"
                        "  end\n"
                        "  rdb$set_context('USER_TRANSACTION', 'HASH_IN_LUCRU', :tr);\n"
                        "end");
    // a workstation that died mid-transaction fired no trigger: its row goes once the
    // transaction is gone from the server; only rows a minute old, so that one registered
    // after the monitoring snapshot is never taken for dead
    c << QStringLiteral("CREATE PROCEDURE HASH_IN_LUCRU_CURATA\n"
                        "AS\n"
                        "begin\n"
                        "  in autonomous transaction do\n"
                        "    delete from hash_in_lucru h\n"
                        "    where h.moment < dateadd(-60 second to current_timestamp)\n"
                        "      and not exists (select 1 from mon$transactions t where t.mon$transaction_id = h.tranzactie);\n"
                        "end");
    // the row leaves with the commit itself, so a reader sees the rows and the end of the register at once
    c << QStringLiteral("CREATE TRIGGER HASH_IN_LUCRU_COMMIT\n"
                        "ACTIVE ON TRANSACTION COMMIT POSITION 0\n"
                        "AS\n"
                        "declare variable tr bigint;\n"
                        "begin\n"
                        "  tr = rdb$get_context('USER_TRANSACTION', 'HASH_IN_LUCRU');\n"
                        "  if (tr is not null) then\n"
                        "    delete from hash_in_lucru where tranzactie = :tr;\n"
                        "end");
    // A delete made in the transaction being rolled back would be undone with it and the row would
    // stay, so here, unlike at commit, it runs in an autonomous transaction.
    c << QStringLiteral("CREATE TRIGGER HASH_IN_LUCRU_ROLLBACK\n"
                        "ACTIVE ON TRANSACTION ROLLBACK POSITION 0\n"
                        "AS\n"
                        "declare variable tr bigint;\n"
                        "begin\n"
                        "  tr = rdb$get_context('USER_TRANSACTION', 'HASH_IN_LUCRU');\n"
                        "  if (tr is not null) then\n"
                        "    in autonomous transaction do\n"
                        "      delete from hash_in_lucru where tranzactie = :tr;\n"
                        "end");
    // the largest counter of a table is one step down a descending index
    QSet<QString> folosite;
    // Keeps index names unique and within 31 characters: L416_AJ_INMORMANTARE_MARTOR loses its
    // last letter to the cut. On a clash the table name is cut to 22 and numbered, 5 + 22 + 1
    // characters plus the digits, which fits up to three digits.
    auto nume = [&](const QString &tabela) {
        QString n = (QStringLiteral("FCHD_") + tabela).left(31);
        for (int i = 1; folosite.contains(n); ++i)
            n = QStringLiteral("FCHD_%1_%2").arg(tabela.left(22)).arg(i);
        folosite.insert(n);
        return n;
    };
    // A table with a dropping step gets no index: ANCHETE_SOCIALE is gone after step 127, and
    // creating an index on it would fail.
    for (const TabelaUrmarita &t : TabeleUrmarite()) {
        if (t.PasEliminare)
            continue;
        c << QStringLiteral("CREATE DESCENDING INDEX %1 ON %2 (FC_HASH)").arg(nume(t.Tabela), t.Tabela);
    }
    // DEN_TABELA leads, so the deletions of one table lie together and their largest counter is
    // found directly.
    c << QStringLiteral("CREATE DESCENDING INDEX %1 ON HASH_DELETED (DEN_TABELA, FC_HASH)").arg(nume(QStringLiteral("HASH_DELETED")));
    return c;
}

// Does not check whether the table's own step has come or its triggers exist. The caller chooses
// mod accordingly, since a plain CREATE fails on an existing trigger.
void CreeazaTriggerii(ContextPas &c, const QString &tabela, Creare mod, int pas, std::vector<Eveniment> evenimente)
{
    const TabelaUrmarita *t = Gaseste(tabela);
    if (!t)
        throw std::logic_error("tabela fara urmarire: " + tabela.toStdString());
    // Step 74 gives version 75, so the delete trigger of PERSOANE already moves the HASH column;
    // step 150 gives 151, so the bodies register their transaction.
    for (const TriggerUrmarire &tr : TriggeriiTabelei(*t, pas + 1)) {
        // Events must match exactly: a BIU0 table has InsertUpdate, so asking for Insert or Update
        // there creates nothing and raises no error.
        if (!evenimente.empty() && std::find(evenimente.begin(), evenimente.end(), tr.Ev) == evenimente.end())
            continue;
        c.Sql(TextTrigger(tr, mod));
    }
}

} // namespace schema::urmarire
