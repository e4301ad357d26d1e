/*
 * Takes a batch of documents through numbering, assembly in memory and one final write.
 * Initializari has to run first, since it reads the field layout, the numbering lists and the
 * handling steps that the later calls rely on. Each QuickAdd turns one text into a document and
 * takes its number through TListeSpeciale::GetNumar, which reaches the database through the batch
 * passed to it. Salveaza stores all documents in a single transaction, but the numbers are
 * committed before that, so an abandoned batch needs FaRolBack to return them.
 */
#include "BaseStruct.h"

#include "core/util/EConvertError.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/MesajRefuz.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "core/util/Utilitare.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <algorithm>

// In plain characters the separator is \/\/\/. Piece 1 of a split text is the application's id,
// piece 2 the clerk's id, and the field values start at piece 3; piece 0 is not read here.
const QString TListaDocumenteIntegrare::Separator = QStringLiteral("\\/\\/\\/");

namespace {

const char *const ParolaAdministrator = "quillfern";

// Replaces a conversion error with ERegistratura and the caller's sentence, so the message tells
// which piece was wrong.
int intreg(const QString &text, const QString &mesaj)
{
    try {
        return StrToIntStrict(text);
    } catch (const EConvertError &) {
        throw ERegistratura(mesaj);
    }
}

} // namespace

// ---- TListeSpeciale

void TListeSpeciale::Populeaza(db::Query &Q)
{
    // Both maps are emptied because Initializari fills them again for each batch, and counters or
    // Date lists of an earlier one must not mix in.
    Dict.clear();
    Dict_D.clear();
    Q.SetSQL(QStringLiteral("select id_lista_speciala, g from cfg_liste_speciale"));
    for (Q.Open(); !Q.Eof(); Q.Next()) {
        TListaSpeciala l;
        l.id_lista_speciala = Q.Fields(0).AsInteger();
        l.G_CURENT = l.G_INITIAL = Q.Fields(1).AsInteger();
        Dict[l.id_lista_speciala] = l;
    }
    Q.Close();
    Q.SetSQL(QStringLiteral("select id_tip_document, id_lista_speciala from cfg_liste_speciale_d"));
    for (Q.Open(); !Q.Eof(); Q.Next())
        Dict_D[Q.Fields(0).AsInteger()] = {Q.Fields(0).AsInteger(), Q.Fields(1).AsInteger()};
    Q.Close();
    // The lists must be in Dict by now, since a reusable number whose list is missing there is
    // passed over. The order by numar lets GetNumar hand out the smallest one first.
    Q.SetSQL(QStringLiteral("select id_lista_speciala, numar from cfg_liste_speciale_restante "
                            "order by id_lista_speciala, numar"));
    for (Q.Open(); !Q.Eof(); Q.Next()) {
        const auto it = Dict.find(Q.Fields(0).AsInteger());
        if (it != Dict.end())
            it->second.Restante.push_back({Q.Fields(1).AsInteger()});
    }
    Q.Close();
}

// Dict_D leads from the document type to its list and Dict to the list itself; if either is
// missing, the call fails before a number is touched. Numbers then come from three sources in
// turn: the reusable ones, the block reserved by Initializari, and the stored counter.
int TListeSpeciale::GetNumar(int id_tip_document, TListaDocumenteIntegrare &batch)
{
    const auto legatura = Dict_D.find(id_tip_document);
    if (legatura == Dict_D.end())
        throw ERegistratura(QStringLiteral("HOPA!!!!! - inca o problema"));
    const auto it = Dict.find(legatura->second.id_lista_speciala);
    if (it == Dict.end())
        throw ERegistratura(QStringLiteral("HOPA!!!!! Ceva nu se potriveste!!!"));
    TListaSpeciala &l = it->second;

    int numar = 0;
    // 0 stands for no number yet. Restante is only a picture from Initializari, so a candidate
    // leaves it whether or not it was won. With 12 and 15 waiting and 12 already taken elsewhere,
    // the delete of 12 touches no row and the loop goes on to 15.
    while (!l.Restante.empty() && numar == 0) {
        const int candidat = l.Restante.front().NumarRestanta;
        l.Restante.erase(l.Restante.begin());
        if (batch.iaRestanta(l.id_lista_speciala, candidat))
            numar = candidat;
    }
    if (numar == 0) {
        // The block was added to the stored counter beforehand, so its numbers need no database
        // call. With 5 reserved from a counter at 100, G_CURENT gives 101, 102 and so on, and 105
        // brings Rezervate to 0.
        if (l.Rezervate > 0) {
            --l.Rezervate;
            numar = ++l.G_CURENT;
        } else {
            // rezervaContor returns the counter as it stood before the raise, hence the + 1: a
            // counter at 105 gives the document 106. The database's value is used and not
            // G_CURENT, because other workstations may have moved it.
            numar = batch.rezervaContor(l.id_lista_speciala, 1) + 1;
            l.G_CURENT = numar;
        }
    }
    l.f_curent = numar;
    l.Date.push_back(numar);
    return numar;
}

// ---- TListaDocumenteIntegrare

TListaDocumenteIntegrare::TListaDocumenteIntegrare() = default;
// Defined here because the unique_ptr needs the complete db::Database to delete it, and the header
// only declares that class.
TListaDocumenteIntegrare::~TListaDocumenteIntegrare() = default;

QStringList TListaDocumenteIntegrare::Imparte(const QString &Parser)
{
    return ImparteDupaSeparator(Separator, Parser);
}

// Keeps a connection that is already open, so each operation can call this first. LocatieDB must
// be filled by then, which Initializari sees to.
void TListaDocumenteIntegrare::conecteaza()
{
    if (DB && DB->Connected())
        return;
    DB = std::make_unique<db::Database>();
    DB->SetDatabaseName(LocatieDB);
    DB->Params() << QStringLiteral("user_name=SYSDBA") << QStringLiteral("password=") + ParolaAdministrator;
    DB->Open();
}

void TListaDocumenteIntegrare::deconecteaza()
{
    try {
        if (DB && DB->Connected())
            DB->Close();
    } catch (const db::ConnectionLostError &) {
        // every transaction of it has ended by now: an end the server did not answer changes nothing
        // of what was committed, and the attachment is gone all the same
    }
    DB.reset();
}

// A Salveaza that fails later does not lower the counter; FaRolBack offers the numbers again
// instead. This also closes the shared connection, so the caller may not have a transaction open
// on DB.
int TListaDocumenteIntegrare::rezervaContor(int id_lista_speciala, int n)
{
    conecteaza();
    db::Transaction tr(*DB);
    db::RollbackGuard garda(tr);
    tr.StartTransaction();
    db::Query q(*DB, tr);
    // the update locks the row until the commit, so the counter read back is ours alone
    q.SetSQL(QStringLiteral("update cfg_liste_speciale set g = g + :g where id_lista_speciala = :id"));
    q.ParamByName(QStringLiteral("g")).SetAsInteger(n);
    q.ParamByName(QStringLiteral("id")).SetAsInteger(id_lista_speciala);
    q.ExecSQL();
    // An update that finds no row raises no error by itself, so the count is what reveals a list
    // that has vanished since Populeaza read it.
    if (q.RowsAffected() != 1)
        throw ERegistratura(QStringLiteral("HOPA!!!!! Ceva nu se potriveste!!!"));
    q.SetSQL(QStringLiteral("select g from cfg_liste_speciale where id_lista_speciala = :id"));
    q.ParamByName(QStringLiteral("id")).SetAsInteger(id_lista_speciala);
    q.Open();
    const int dupa = q.Fields(0).AsInteger();
    q.Close();
    tr.Commit();
    deconecteaza();
    // With the counter at 100 and n of 5, dupa is 105 and the result 100, so the caller owns 101
    // to 105.
    return dupa - n;
}

// The delete itself decides who gets the number, since only one workstation can remove the row. A
// select beforehand could be outdated by the time of the delete.
bool TListaDocumenteIntegrare::iaRestanta(int id_lista_speciala, int numar)
{
    conecteaza();
    db::Transaction tr(*DB);
    db::RollbackGuard garda(tr);
    tr.StartTransaction();
    db::Query q(*DB, tr);
    q.SetSQL(QStringLiteral("delete from cfg_liste_speciale_restante where id_lista_speciala = :id and numar = :numar"));
    q.ParamByName(QStringLiteral("id")).SetAsInteger(id_lista_speciala);
    q.ParamByName(QStringLiteral("numar")).SetAsInteger(numar);
    q.ExecSQL();
    const bool luat = q.RowsAffected() > 0;
    tr.Commit();
    deconecteaza();
    return luat;
}

void TListaDocumenteIntegrare::Initializari(const QString &Parser, int NrDocumenteMasiv)
{
    // The stored setting is read only while LocatieDB is empty, so a location set earlier stays in
    // force.
    if (LocatieDB.isEmpty()) {
        if (!LocatieDBRegistratura)
            CreeazaLocatiaDBRegistratura();
        LocatieDBRegistratura->CitesteCreandCheia(LocatieDB);
    }
    if (LocatieDB.trimmed().isEmpty())
        throw ERegistratura(QStringLiteral("Baza de date pentru registratura nu a fost setata in aplicatie!"));

    const QStringList L = Imparte(Parser);
    // QStringList::value gives an empty text for a piece that is not there, so a short Parser
    // meets the conversion check and not an index out of range.
    id_din_aplicatii_externe = intreg(L.value(1), QStringLiteral("id_aplicatie a fost primit eronat!!!"));
    id_functionar_operator =
        intreg(L.value(2), QStringLiteral("id_functionar care inregistreaza operatiunea a fost primit eronat!!!"));
    fNrDocumenteDeAcelasiTipPresetat = NrDocumenteMasiv;
    Documente.clear();
    // Without this reset Salveaza and FaRolBack would return at once for a batch that follows a
    // saved one.
    m_salvat = false;

    conecteaza();
    {
        // The inner block ends this transaction before rezervaContor below, which runs its own and
        // then closes the connection.
        db::Transaction tr(*DB);
        db::RollbackGuard garda(tr);
        tr.StartTransaction();
        db::Query q(*DB, tr);
        // Day and hour come from the server, not from this workstation's clock, and are shared by
        // the whole batch. rdb$database is Firebird's one-row system table, handy when only an
        // expression is wanted.
        q.SetSQL(QStringLiteral("select cast('Now' as date) as Acum from rdb$database"));
        q.Open();
        DataInregistrariiServer = q.FieldByName(QStringLiteral("Acum")).AsDate();
        q.Close();
        q.SetSQL(QStringLiteral("select cast('Now' as Time) as Acum from rdb$database"));
        q.Open();
        OraInregistrariiServer = q.FieldByName(QStringLiteral("Acum")).AsTime();
        q.Close();

        CampuriDocumente = TCampuriDocument();
        CampuriDocumente.id_din_aplicatie_externa = id_din_aplicatii_externe;
        q.SetSQL(QStringLiteral(
            "select   x1.id_tip_document, x2.id_cfg_campuri_documente, x2.denumire, x2.tip_date from   "
            "cfg_tipuri_documente x1,   cfg_campuri_documente x2 where   (x1.id_din_aplicatii_externe = :id)   and   "
            "(x1.id_tip_document = x2.id_tip_document) order by   x2.ordine"));
        q.ParamByName(QStringLiteral("id")).SetAsInteger(id_din_aplicatii_externe);
        for (q.Open(); !q.Eof(); q.Next()) {
            // Each row sets the same member, so the batch works with a single document type. With
            // no rows Campuri stays empty, and QuickAdd then refuses for want of a number field.
            CampuriDocumente.id_tip_document = q.Fields(0).AsInteger();
            TCampDocument c;
            c.id_cfg_campuri_documente = q.Fields(1).AsInteger();
            c.denumire = q.Fields(2).AsString();
            c.tip_date = q.Fields(3).AsInteger();
            CampuriDocumente.Campuri.push_back(c);
        }
        q.Close();

        ListeSpeciale.Populeaza(q);

        ListaManagementDocumente.clear();
        q.SetSQL(QStringLiteral("select   x.CFG_MANAGEMEN_DOCUMENTE from   cfg_management_documente x where   "
                                "x.id_tip_document = :id order by   x.ordine_executie"));
        // Needs the type found by the fields query above. An empty result is accepted here;
        // Salveaza is the one to refuse it.
        q.ParamByName(QStringLiteral("id")).SetAsInteger(CampuriDocumente.id_tip_document);
        for (q.Open(); !q.Eof(); q.Next())
            ListaManagementDocumente.push_back(q.Fields(0).AsInteger());
        q.Close();
        tr.Rollback();
    }

    if (NrDocumenteMasiv > 0) {
        const auto legatura = ListeSpeciale.Dict_D.find(CampuriDocumente.id_tip_document);
        if (legatura != ListeSpeciale.Dict_D.end()) {
            const auto lista = ListeSpeciale.Dict.find(legatura->second.id_lista_speciala);
            if (lista != ListeSpeciale.Dict.end()) {
                TListaSpeciala &l = lista->second;
                // the range starts where the counter stood at the reservation, not at the earlier read
                l.G_CURENT = l.G_INITIAL = rezervaContor(l.id_lista_speciala, NrDocumenteMasiv);
                l.Rezervate = NrDocumenteMasiv;
            }
        }
    }
    deconecteaza();
}

// Builds one document and keeps it in Documente until Salveaza. The number returned is already
// taken in the database, although the document is not yet stored.
int TListaDocumenteIntegrare::QuickAdd(const QString &Parser)
{
    const QStringList L = Imparte(Parser);
    TDocumentIntegrare d;
    d.id_cfg_functionar = intreg(L.value(2), QStringLiteral("id_functionar care inregistreaza operatiunea a fost primit eronat!!!"));
    d.data_inregistrarii = TDateTime::FromDate(QDate::currentDate());
    d.CampuriDocument = CampuriDocumente;

    // every other field is read first, so a malformed piece does not use up a number
    TCampDocument *campNumar = nullptr;
    for (size_t i = 0; i < d.CampuriDocument.Campuri.size(); ++i) {
        TCampDocument &c = d.CampuriDocument.Campuri[i];
        // Field i reads piece i + 3, so the third field reads piece 5. Types 2, 7 and 9 ignore
        // their piece, but its place must still be there, or the fields after it would shift.
        const QString piece = L.value(int(i) + 3);
        try {
            switch (c.tip_date) {
            case 1:
                c.asInteger = intreg(piece, QStringLiteral("Elementul persat nu poate fi convertit de la PChar la integer"));
                break;
            case 2:
                if (!campNumar)
                    campNumar = &c;
                break;
            case 3: c.asNumeric = GrupConversiiNumerice::StrToCurr_IndiferentDeRegionalSetings(piece); break;
            case 4:
            case 5: c.asString = piece; break;
            case 6: c.asDate = GrupConversiiData::TextRo_zz_ll_aaaa_cu_punct_intre_eleToDate(piece); break;
            case 7: c.asDate = DataInregistrariiServer; break;
            case 8: c.asTime = GrupConversiiData::TextRo_hh_mm_ss_cu_2puncte_intre_eleToTime(piece); break;
            case 9: c.asTime = OraInregistrariiServer; break;
            default:
                throw ERegistratura(QStringLiteral("Se pare ca a aparut un tip nou de date, iar aici ai uitat sa-i implementezi codul"));
            }
        } catch (const EConvertError &e) {
            throw ERegistratura(e.Message());
        }
    }
    if (!campNumar)
        throw ERegistratura(QStringLiteral("Nu exista niciun camp care sa preia un numar de document de registratura!!!"));
    for (TCampDocument &c : d.CampuriDocument.Campuri)
        if (c.tip_date == 2) {
            // -1 marks a number not yet taken. With two fields of type 2 the first calls GetNumar
            // and the second repeats its number, so a document uses up just one.
            if (d.nr_inregistrare < 0)
                d.nr_inregistrare = ListeSpeciale.GetNumar(d.CampuriDocument.id_tip_document, *this);
            c.asInteger = d.nr_inregistrare;
        }
    Documente.push_back(d);
    return d.nr_inregistrare;
}

// All documents, fields and steps share one transaction, so a failure at the last document leaves
// none of them stored.
void TListaDocumenteIntegrare::Salveaza()
{
    if (m_salvat)
        return;
    try {
        if (ListaManagementDocumente.empty())
            throw ERegistratura(QStringLiteral("HOPA!!!!! ceva eroare?!?!?!"));
        conecteaza();
        db::Transaction tr(*DB);
        db::RollbackGuard garda(tr);
        tr.StartTransaction();
        db::Query q1(*DB, tr), q2(*DB, tr), q3(*DB, tr), q4(*DB, tr), q5(*DB, tr), q6(*DB, tr);
        q1.SetSQL(QStringLiteral(
            "insert into documente   (     ID_DOCUMENT, ID_TIP_DOCUMENT, ID_CFG_FUNCTIONAR, NR_INREGISTRARE, "
            "DATA_INREGISTRARII,     DOCUMENT_INTRARE, GENERAT_INTEGRAT   ) values   (     :ID_DOCUMENT, "
            ":ID_TIP_DOCUMENT, :ID_CFG_FUNCTIONAR, :NR_INREGISTRARE, :DATA_INREGISTRARII,     :DOCUMENT_INTRARE, "
            ":GENERAT_INTEGRAT   )"));
        q2.SetSQL(QStringLiteral(
            "insert into campuri_documente   (     ID_CAMP_DOCUMENTE, ID_DOCUMENT, ID_CFG_CAMPURI_DOCUMENTE, "
            "AS_INTEGER, AS_NUMERIC,     AS_STRING, AS_DATE, AS_TIME, TIP_DATE, ORDINE   ) values   (     "
            ":ID_CAMP_DOCUMENTE, :ID_DOCUMENT, :ID_CFG_CAMPURI_DOCUMENTE, :AS_INTEGER, :AS_NUMERIC,     "
            ":AS_STRING, :AS_DATE, :AS_TIME, :TIP_DATE, :ORDINE   )"));
        q3.SetSQL(QStringLiteral(
            "insert into documente_management   (     ID_MANAGEMENT_DOCUMENT, ID_DOCUMENT, "
            "ID_CFG_MANAGEMENT_DOCUMENTE, OPERAT_LA_DATA,     ID_FUNCTIONAR_OPERATOR, ID_FUNCTIONAR_CURENT, "
            "ID_FUNCTIE_PREDAT, ID_FUNCTIONAR_PREDAT,     ID_DEPARTAMENT_PREDAT, PREDAT_LA_DATA   ) values   (     "
            ":ID_MANAGEMENT_DOCUMENT, :ID_DOCUMENT, :ID_CFG_MANAGEMENT_DOCUMENTE, :OPERAT_LA_DATA,     "
            ":ID_FUNCTIONAR_OPERATOR, :ID_FUNCTIONAR_CURENT, :ID_FUNCTIE_PREDAT, :ID_FUNCTIONAR_PREDAT,     "
            ":ID_DEPARTAMENT_PREDAT, :PREDAT_LA_DATA   )"));
        q4.SetSQL(QStringLiteral("select gen_id(g_id_document, 1) as NextId from rdb$database"));
        q5.SetSQL(QStringLiteral("select gen_id(g_id_camp_documente, 1) as NextId from rdb$database"));
        q6.SetSQL(QStringLiteral("select gen_id(g_id_management_document, 1) as NextId from rdb$database"));
        // Open and Close around each read let the same query run again for the next id. gen_id
        // works outside transaction control, so ids drawn by a batch that is rolled back are not
        // given out again.
        auto urmatorul = [](db::Query &q) {
            q.Open();
            const int id = q.FieldByName(QStringLiteral("NextId")).AsInteger();
            q.Close();
            return id;
        };

        for (TDocumentIntegrare &d : Documente) {
            d.id_document = urmatorul(q4);
            q1.ParamByName(QStringLiteral("ID_DOCUMENT")).SetAsInteger(d.id_document);
            q1.ParamByName(QStringLiteral("ID_TIP_DOCUMENT")).SetAsInteger(d.CampuriDocument.id_tip_document);
            q1.ParamByName(QStringLiteral("ID_CFG_FUNCTIONAR")).SetAsInteger(d.id_cfg_functionar);
            q1.ParamByName(QStringLiteral("NR_INREGISTRARE")).SetAsInteger(d.nr_inregistrare);
            q1.ParamByName(QStringLiteral("DATA_INREGISTRARII")).SetAsDate(DataInregistrariiServer);
            q1.ParamByName(QStringLiteral("DOCUMENT_INTRARE")).SetAsString(QStringLiteral("N"));
            q1.ParamByName(QStringLiteral("GENERAT_INTEGRAT")).SetAsString(QStringLiteral("D"));
            q1.ExecSQL();

            int ordine = 0;
            for (TCampDocument &c : d.CampuriDocument.Campuri) {
                c.id_camp_documente = urmatorul(q5);
                q2.ParamByName(QStringLiteral("ID_CAMP_DOCUMENTE")).SetAsInteger(c.id_camp_documente);
                q2.ParamByName(QStringLiteral("ID_DOCUMENT")).SetAsInteger(d.id_document);
                q2.ParamByName(QStringLiteral("ID_CFG_CAMPURI_DOCUMENTE")).SetAsInteger(c.id_cfg_campuri_documente);
                // The value columns are all filled for every field, the unused ones with the
                // defaults of TCampDocument. TIP_DATE tells which one counts, for example
                // AS_NUMERIC for 3 and AS_DATE for 6 or 7.
                q2.ParamByName(QStringLiteral("AS_INTEGER")).SetAsInteger(c.asInteger);
                q2.ParamByName(QStringLiteral("AS_NUMERIC")).SetAsCurrency(c.asNumeric);
                q2.ParamByName(QStringLiteral("AS_STRING")).SetAsString(c.asString);
                q2.ParamByName(QStringLiteral("AS_DATE")).SetAsDate(c.asDate);
                q2.ParamByName(QStringLiteral("AS_TIME")).SetAsTime(c.asTime);
                q2.ParamByName(QStringLiteral("TIP_DATE")).SetAsInteger(c.tip_date);
                q2.ParamByName(QStringLiteral("ORDINE")).SetAsInteger(++ordine);
                q2.ExecSQL();
            }

            bool primul = true;
            for (int pas : ListaManagementDocumente) {
                q3.ParamByName(QStringLiteral("ID_MANAGEMENT_DOCUMENT")).SetAsInteger(urmatorul(q6));
                q3.ParamByName(QStringLiteral("ID_DOCUMENT")).SetAsInteger(d.id_document);
                q3.ParamByName(QStringLiteral("ID_CFG_MANAGEMENT_DOCUMENTE")).SetAsInteger(pas);
                // Only the first step gets a day and an operator; the later ones are written with
                // null in these columns.
                if (primul) {
                    q3.ParamByName(QStringLiteral("OPERAT_LA_DATA")).SetAsDate(DataInregistrariiServer);
                    q3.ParamByName(QStringLiteral("ID_FUNCTIONAR_OPERATOR")).SetAsInteger(id_functionar_operator);
                    q3.ParamByName(QStringLiteral("ID_FUNCTIONAR_CURENT")).SetAsInteger(id_functionar_operator);
                } else {
                    // q3 is shared by all steps and documents, so the values set for a first step
                    // have to be cleared before a later step is written.
                    q3.ParamByName(QStringLiteral("OPERAT_LA_DATA")).Clear();
                    q3.ParamByName(QStringLiteral("ID_FUNCTIONAR_OPERATOR")).Clear();
                    q3.ParamByName(QStringLiteral("ID_FUNCTIONAR_CURENT")).Clear();
                }
                for (const char *p : {"ID_FUNCTIE_PREDAT", "ID_FUNCTIONAR_PREDAT", "ID_DEPARTAMENT_PREDAT", "PREDAT_LA_DATA"})
                    q3.ParamByName(QString::fromLatin1(p)).Clear();
                q3.ExecSQL();
                primul = false;
            }
        }
        // the counters were stored when each number was taken; writing them back here could undo
        // another workstation's numbers
        tr.Commit();
        m_salvat = true;
        deconecteaza();
    } catch (const std::exception &) {
        // Unwinding has already destroyed the queries, the guard and the transaction by now, so
        // the connection is closed last.
        deconecteaza();
        throw NimicSalvat<ERegistratura>(
            QStringLiteral("Exista probleme la inregistrarea automata a documentelor, nu au fost salvate!!!"));
    }
}

// After a successful Salveaza this returns at once, since the numbers belong to stored documents.
// Otherwise they go into the table that Populeaza reads, so a later Initializari can offer them
// again, here or on another workstation.
void TListaDocumenteIntegrare::FaRolBack()
{
    if (m_salvat)
        return;
    // the numbers taken stay used in the counters; handing them back as reusable keeps the list without gaps
    std::vector<std::pair<int, int>> numere;
    for (auto &[id, l] : ListeSpeciale.Dict) {
        for (int n : l.Date)
            numere.emplace_back(id, n);
        // Emptied as soon as the numbers are collected, so a second call does not insert them
        // twice.
        l.Date.clear();
    }
    Documente.clear();
    if (numere.empty())
        return;
    conecteaza();
    db::Transaction tr(*DB);
    db::RollbackGuard garda(tr);
    tr.StartTransaction();
    db::Query q(*DB, tr);
    q.SetSQL(QStringLiteral("insert into cfg_liste_speciale_restante (id_lista_speciala, numar) values (:id, :numar)"));
    for (const auto &[id, n] : numere) {
        q.ParamByName(QStringLiteral("id")).SetAsInteger(id);
        q.ParamByName(QStringLiteral("numar")).SetAsInteger(n);
        q.ExecSQL();
    }
    tr.Commit();
    deconecteaza();
}
