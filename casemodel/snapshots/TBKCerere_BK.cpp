/*
 * Freezes a filed application as one BK_CERERE row with its children and dependants, and reads it
 * back for later use. Initializare picks between the live model and the stored row, while
 * Load_OneTime gathers the same data from the ordinary tables for an application that has no copy.
 * Column work goes through the table from Coloane(). Save decides by id_cerere and Salez_OneTime
 * whether to insert, so one of the filling methods has to run before it.
 */
#include "casemodel/snapshots/TBKCerere_BK.h"

#include "casemodel/UAsistentaInput_Semnaturi.h"
#include "casemodel/snapshots/ConstructieBK.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/Eroare.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"

#include <QDateTime>

namespace UAsistentaInput {

using namespace UStructuriDate;

const std::vector<ColoanaBK> &TBKCerere_BK::Coloane()
{
    using R = TBKCerere_BK;
    static const std::vector<ColoanaBK> c = {
#include "casemodel/snapshots/TabelaCampuriBK.h"
#include "casemodel/snapshots/BK_CERERE.def"
#include "casemodel/snapshots/SfarsitCampuriBK.h"
    };
    return c;
}

namespace {

// The text depends only on the fixed column table, so it is put together once and reused for each
// insert.
const QString &SqlInsert()
{
    static const QString s = coloanebk::Insert(QStringLiteral("BK_CERERE"), TBKCerere_BK::Coloane());
    return s;
}

void Semnaturi(TBKCerere_BK &r, const QString &raport)
{
    CitesteSemnaturiRaport(raport, r.FUNCTIE1, r.FUNCTIONAR1, r.FUNCTIE2, r.FUNCTIONAR2, r.FUNCTIE3, r.FUNCTIONAR3);
}

} // namespace

// Fills an existing object, which may have been used before. With -2 it returns before touching
// anything; otherwise both lists are replaced by new ones, and id then selects the stored copy or
// the live model. Building from the model without a person raises an error.
void TBKCerere_BK::Initializare(int id, const QString &_TipDosar, const TPersoana_InFisaPersonala *PersoanaLoco,
                                const QString &_NR_CERERE, TDateTime _DATA_CERERE, const QString &Declaratiapersoanei,
                                bool IncalzireSupliment1, bool IncalzireSupliment2, bool IncalzireSupliment3,
                                bool IncalzireSupliment4, const QString &et_furnizor, const QString &et_cod_client,
                                const QString &et_cnp, const QString &gn_furnizor, const QString &gn_cod_client,
                                const QString &gn_cnp, const QString &gn_pod, const QString &ee_furnizor,
                                const QString &ee_cod_client, const QString &ee_cnp, const QString &ee_titular)
{
    if (id == -2)
        return;
    // Save reads this field: -1 lets a newly built copy be inserted, while a real id marks one
    // that came from the database.
    id_cerere = id;
    ListaCopii = std::make_unique<TListaCopriiCerere_BK>();
    ListaPersoaneInIntretinere = std::make_unique<TListaPersoaneInIntretinere_BK>();
    if (id != -1) {
        IncarcaCopiaDepusa(id);
        return;
    }
    if (!PersoanaLoco)
        throw EroareDate(QStringLiteral("<mesaj intern>\r\nCopia cererii se construieste dintr-o persoana."));
    ConstruiesteDinModel(_TipDosar, *PersoanaLoco, _NR_CERERE, _DATA_CERERE, Declaratiapersoanei);
    // The supplements and supplier data come from the form, so they are written after the model
    // copy and are what remains in these fields.
    SUPL_ENERGIE_TERMICA_10 = IncalzireSupliment1;
    SUPL_ENERGIE_TERMICA_CENTR_20 = IncalzireSupliment2;
    SUPL_COMBUSTIBILI_SOLIZI_20 = IncalzireSupliment3;
    SUPL_ENERGIE_ELECTICA_30 = IncalzireSupliment4;
    ENERGIE_TERMICA_FURNIZOR = et_furnizor;
    ENERGIE_TERMICA_COD_TIP_CONTR = et_cod_client;
    ENERGIE_TERMICA_CNP_TITULAR = et_cnp;
    GAZE_NATURALE_FURNIZOR = gn_furnizor;
    GAZE_NATURALE_COD_CLIENT = gn_cod_client;
    GAZE_NATURALE_CNP_TITULAR = gn_cnp;
    GAZE_NATURALE_POD = gn_pod;
    ENERGIE_ELECTRICA_FURNIZOR = ee_furnizor;
    ENERGIE_ELECTRICA_COD_CLIENT = ee_cod_client;
    ENERGIE_ELECTRICA_CNP_TITULAR = ee_cnp;
    ENERGIE_ELECTRICA_POD = ee_titular;
}

void TBKCerere_BK::ConstruiesteDinModel(const QString &_TipDosar, const TPersoana_InFisaPersonala &m,
                                        const QString &_NR_CERERE, TDateTime _DATA_CERERE,
                                        const QString &Declaratiapersoanei)
{
    // Held until the method returns or throws, covering the county lookup and both list fills.
    constructiebk::PauzaNomenclatura pauza;
    ID_BK_CERERE = -1;
    // Kept in the object; Save binds its own Versiune_ argument to the VERSIUNE parameter, so this
    // value does not decide what is inserted.
    Versiune = 3;
    TipDosar = _TipDosar;
    nr_copii = m.InfoPersoana->ListaCopiii.NrCopiiActivi();
    nr_total_persoane_adulte = m.nr_total_persoane_in_familie - nr_copii;
    STARE_CIVILA = m.Persoana->STARE_CIVILA;

    // The three branches choose the report whose signatories are copied. An empty kind is allowed
    // and reads no signatures; another unknown text stops the build. The spelling
    // "SuplimentEnergie", without a space, is the one Load_OneTime produces for this class.
    if (TipDosar == QLatin1String("416"))
        Semnaturi(*this, QStringLiteral("Cerere VMG"));
    else if (TipDosar == QLatin1String("277"))
        Semnaturi(*this, QStringLiteral("Cerere ASF"));
    else if (TipDosar == QLatin1String("Incalzire") || TipDosar == QLatin1String("SuplimentEnergie"))
        Semnaturi(*this, QStringLiteral("Cerere incalzire"));
    else if (!TipDosar.isEmpty())
        throw EroareDate(QStringLiteral("Aici ai uitat sa implementezi ceva!"));

    const TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
    DENUMIRE_UNITATE = cfg.DENUMIRE_UNITATE;
    NR_CERERE = _NR_CERERE;
    DATA_CERERE = _DATA_CERERE;

    constructiebk::CopiazaDinModel(*this, m);
    // the institution's county, not the person's
    TITULAR_JUDET = constructiebk::DenumireJudet(cfg.ID_JUDET);
    const TPERSOANE &p = *m.Persoana;
    // Only the value 1 counts as yes; 0 or another number gives false.
    TITULARUL_A_LUCRAT_IN_AFARA_TARII = p.A_LUCRAT_IN_AFARA_TARII == 1;
    if (TITULARUL_A_LUCRAT_IN_AFARA_TARII) {
        TITULARUL_A_LUCRAT_AFARA_TARA1 = p.A_LUCRAT_IN_AFARA_TARA1;
        TITULARUL_A_LUCRAT_AFARA_PERIOADA1 = p.A_LUCRAT_IN_AFARA_PERIOADA1;
        TITULARUL_A_LUCRAT_AFARA_TARA2 = p.A_LUCRAT_IN_AFARA_TARA2;
        TITULARUL_A_LUCRAT_AFARA_PERIOADA2 = p.A_LUCRAT_IN_AFARA_PERIOADA2;
    } else {
        // Empties the details when the answer is not yes, so countries and periods left from an
        // earlier answer are not filed beside a "no".
        TITULARUL_A_LUCRAT_AFARA_TARA1.clear();
        TITULARUL_A_LUCRAT_AFARA_PERIOADA1.clear();
        TITULARUL_A_LUCRAT_AFARA_TARA2.clear();
        TITULARUL_A_LUCRAT_AFARA_PERIOADA2.clear();
    }
    const TPERSOANE_D &d = *m.InfoPersoana->PERSOANE_D;
    A_LUCRAT_AFARA = d.A_LUCRAT_IN_AFARA_TARII == 1;
    // Here the details are copied whatever the flag says, unlike the applicant's own above.
    A_LUCRAT_IN_AFARA_TARA1 = d.A_LUCRAT_IN_AFARA_TARA1;
    A_LUCRAT_IN_AFARA_PERIOADA1 = d.A_LUCRAT_IN_AFARA_PERIOADA1;
    A_LUCRAT_IN_AFARA_TARA2 = d.A_LUCRAT_IN_AFARA_TARA2;
    A_LUCRAT_IN_AFARA_PERIOADA2 = d.A_LUCRAT_IN_AFARA_PERIOADA2;
    DECLARATIA_PERSOANEI = Declaratiapersoanei;
    ULTIMA_ZI_IN_LITERE = GrupConversiiData::DateToTextRo(DATA_CERERE);

    ListaCopii->Populeaza(&m, nullptr, -1);
    ListaPersoaneInIntretinere->Populeaza(&m, nullptr, -1);
}

// Reads the row and then its lists through the shared GlobalQ, inside the caller's transaction or
// one of its own. If the row is missing or a read fails, the query is closed, an own transaction
// is rolled back and the exception goes on to the caller.
void TBKCerere_BK::IncarcaCopiaDepusa(int id)
{
    db::Transaction &TR = *GlobalTR;
    db::Query &Q = *GlobalQ;
    const bool amPornit = !TR.Active();
    if (amPornit)
        TR.StartTransaction();
    try {
        // several stored copies of one application: the first one filed is the one printed
        Q.SetSQL(coloanebk::Select(QStringLiteral("BK_CERERE"), Coloane(), QStringLiteral("ID_CERERE"))
                 + QStringLiteral(" order by ID_BK_CERERE"));
        Q.ParamByName(QStringLiteral("ID_CERERE")).SetAsInteger(id);
        Q.Open();
        try {
            if (Q.Eof())
                throw EroareDate(QStringLiteral("Nu exista copia depusa pentru documentul cu id-ul %1").arg(id));
            coloanebk::Citeste(Coloane(), *this, Q);
        } catch (...) {
            Q.Close();
            throw;
        }
        // The lists reuse this query, so the row's cursor must be closed first. They look up their
        // rows by the ID_BK_CERERE just read.
        Q.Close();
        ListaCopii->Populeaza(nullptr, &Q, ID_BK_CERERE);
        ListaPersoaneInIntretinere->Populeaza(nullptr, &Q, ID_BK_CERERE);
    } catch (...) {
        // Rolls back only what was started here, and only if it is still active, so the original
        // error is the one rethrown.
        if (amPornit && TR.Active())
            TR.Rollback();
        throw;
    }
    if (amPornit)
        TR.Rollback();
}

void TBKCerere_BK::CloneazaDinElementul(const TBKCerere_BK &BKCerere_BK)
{
    // A self-copy would otherwise empty the lists: they are replaced before the source's are read.
    if (this == &BKCerere_BK)
        return;
    coloanebk::Copiaza(Coloane(), *this, BKCerere_BK);
    id_cerere = BKCerere_BK.id_cerere;
    ListaCopii = std::make_unique<TListaCopriiCerere_BK>();
    ListaPersoaneInIntretinere = std::make_unique<TListaPersoaneInIntretinere_BK>();
    // The source's lists are null if it was never filled. The clone still gets empty lists in that
    // case, so it can be walked without a null test.
    if (BKCerere_BK.ListaCopii)
        ListaCopii->CloneazaDinElementul(*BKCerere_BK.ListaCopii);
    if (BKCerere_BK.ListaPersoaneInIntretinere)
        ListaPersoaneInIntretinere->CloneazaDinElementul(*BKCerere_BK.ListaPersoaneInIntretinere);
}

// Summed afresh from the income columns at each call, so it follows later changes to the fields;
// nothing is cached.
Currency TBKCerere_BK::TotalVenitFamilie() const
{
    return constructiebk::SumaVenituri(Coloane(), *this);
}

// Writes in the transaction the caller holds. Ids below 1 pass the guard; a real id passes only
// after a Load_OneTime that found its application. For id 1200, OneTime true with Salez_OneTime
// true inserts, while either one false returns without writing.
void TBKCerere_BK::Save(db::Query &QBaza, int id_cerere_, int Versiune_, bool OneTime)
{
    db::Query *Qs = &QBaza;
    // a snapshot read back, or a one-time build that found nothing, is never filed again
    if (id_cerere >= 1 && !(OneTime && Salez_OneTime))
        return;
    // Taken first because the list rows need it as parent key. The generator moves on even if the
    // caller later rolls back.
    Qs = &constructiebk::Interogare(QBaza, QStringLiteral("select gen_id(G_ID_BK_CERERE, 1) as \"NextId\" from rdb$database"));
    Qs->Open();
    int nou = 0;
    try {
        nou = Qs->FieldByName(QStringLiteral("NextId")).AsInteger();
    } catch (...) {
        Qs->Close();
        throw;
    }
    Qs->Close();

    Qs = &constructiebk::Interogare(QBaza, SqlInsert());
    coloanebk::Leaga(Coloane(), *this, *Qs);
    // Overrides what Leaga bound from the object, where the key may still be -1; the order of
    // these calls therefore matters.
    Qs->ParamByName(QStringLiteral("ID_BK_CERERE")).SetAsInteger(nou);
    Qs->ParamByName(QStringLiteral("ID_CERERE")).SetAsInteger(id_cerere_);
    Qs->ParamByName(QStringLiteral("DATA")).SetAsDate(TDateTime::FromDateTime(QDateTime::currentDateTime()));
    Qs->ParamByName(QStringLiteral("VERSIUNE")).SetAsInteger(Versiune_);
    Qs->ParamByName(QStringLiteral("H5_11")).SetAsInteger(0);
    Qs->ExecSQL();

    // Runs after the parent insert, using the new key. An exception here leaves the parent row
    // pending in the caller's transaction, so the caller has to roll back.
    if (ListaCopii)
        ListaCopii->Salveaza(QBaza, nou, false);
    if (ListaPersoaneInIntretinere)
        ListaPersoaneInIntretinere->Salveaza(QBaza, nou, false);
}

// Collects the copy from the stored tables and leaves the inserting to Save. An application that
// is not found is no error here: Salez_OneTime becomes false and the method returns early.
void TBKCerere_BK::Load_OneTime(db::Query &QBaza, db::Query &Q2, int id_persoana, int id_cerere_)
{
    db::Query *Qs = &QBaza;
    ListaCopii = std::make_unique<TListaCopriiCerere_BK>();
    ListaCopii->Load_OneTime(QBaza, Q2, id_persoana);
    ListaPersoaneInIntretinere = std::make_unique<TListaPersoaneInIntretinere_BK>();
    ListaPersoaneInIntretinere->Load_OneTime(QBaza, id_persoana);
    id_cerere = id_cerere_;
    ID_BK_CERERE = -1;

    Qs = &constructiebk::Interogare(QBaza, QStringLiteral("select   x1.nr_cerere, x1.data_cerere, x2.tip_dosar, x1.persoana_declara from   "
                            "cereri_dosar x1,   dosare x2 where   (id_cerere = :id_cerere)   and   "
                            "(x1.id_dosar = x2.id_dosar)"));
    Qs->ParamByName(QStringLiteral("id_cerere")).SetAsInteger(id_cerere_);
    Qs->Open();
    try {
        // The join is an inner one, so an application whose case is missing also gives no row and
        // counts as not found.
        Salez_OneTime = !Qs->Eof();
        if (Salez_OneTime) {
            NR_CERERE = Qs->FieldByName(QStringLiteral("nr_cerere")).AsString();
            DATA_CERERE = Qs->FieldByName(QStringLiteral("data_cerere")).AsDate();
            DECLARATIA_PERSOANEI = Qs->FieldByName(QStringLiteral("persoana_declara")).AsString();
            const int tip = Qs->FieldByName(QStringLiteral("tip_dosar")).AsInteger();
            switch (tip) {
            case 1: case 2: case 3: TipDosar = QStringLiteral("416"); break;
            case 4: case 5: TipDosar = QStringLiteral("277"); break;
            case 6: TipDosar = QStringLiteral("Incalzire"); break;
            // Accepted without a kind: the report name stays empty and the signatures are not
            // read.
            case 7: case 8: TipDosar.clear(); break;
            case 100: case 200: TipDosar = QStringLiteral("SuplimentEnergie"); break;
            default: throw EroareDate(QStringLiteral("Nu stiu gestiona un dosar de tipul: %1").arg(tip));
            }
            ULTIMA_ZI_IN_LITERE = GrupConversiiData::DateToTextRo(DATA_CERERE);
        }
    } catch (...) {
        Qs->Close();
        throw;
    }
    Qs->Close();
    // Stops with the lists and ids set but the remaining fields not loaded; Save refuses the
    // object in this state.
    if (!Salez_OneTime)
        return;

    QString raport;
    if (TipDosar == QLatin1String("416"))
        raport = QStringLiteral("Cerere VMG");
    else if (TipDosar == QLatin1String("277"))
        raport = QStringLiteral("Cerere ASF");
    else if (TipDosar == QLatin1String("Incalzire") || TipDosar == QLatin1String("SuplimentEnergie"))
        raport = QStringLiteral("Cerere incalzire");
    if (!raport.isEmpty()) {
        // Six texts in pairs, function before person, in the order of the signatories.
        const auto s = constructiebk::SemnaturiDinBaza(QBaza, raport);
        FUNCTIE1 = s[0]; FUNCTIONAR1 = s[1];
        FUNCTIE2 = s[2]; FUNCTIONAR2 = s[3];
        FUNCTIE3 = s[4]; FUNCTIONAR3 = s[5];
    }
    DENUMIRE_UNITATE = constructiebk::TextDinCautare(QBaza, QStringLiteral("select denumire_unitate from configurare"),
                                                     QString(), 0);
    constructiebk::CopiazaDinTabele(*this, Coloane(), QBaza, Q2, id_persoana);
    // Comes last because it needs the columns copied from the tables and the sizes of the lists
    // loaded at the start.
    constructiebk::CalculeazaTotaluri(*this, Coloane(), ListaCopii->Count(), ListaPersoaneInIntretinere->Count());
}

} // namespace UAsistentaInput
