/*
 * Freezes a social inquiry as one BK_ANCHETA row with a list of children and a list of dependants,
 * and reads such a copy back. An object is filled in one of three ways: from the live model, from
 * its stored row, or by Load_OneTime from the ordinary tables. The column table returned by
 * Coloane() drives the select, the reading, the binding and the cloning, so these steps share one
 * definition. Save then inserts the object under a fresh key, unless m_citita or id_ancheta shows
 * that it must not be filed.
 */
#include "casemodel/snapshots/TBKAnchetaSociala_BK.h"

#include "casemodel/UAsistentaInput_Semnaturi.h"
#include "casemodel/snapshots/ConstructieBK.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/Eroare.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"

#include <QDateTime>

namespace UAsistentaInput {

using namespace UStructuriDate;

// The same BK_ANCHETA.def is expanded in the class body to declare the fields and here to list
// them, so a column added there reaches both. The closing include undefines the macros, which lets
// the .def be used again with another meaning. The table is built on the first call and shared
// afterwards.
const std::vector<ColoanaBK> &TBKAnchetaSociala_BK::Coloane()
{
    using R = TBKAnchetaSociala_BK;
    static const std::vector<ColoanaBK> c = {
#include "casemodel/snapshots/TabelaCampuriBK.h"
#include "casemodel/snapshots/BK_ANCHETA.def"
#include "casemodel/snapshots/SfarsitCampuriBK.h"
    };
    return c;
}

namespace {

const QString &SqlInsert()
{
    static const QString s = coloanebk::Insert(QStringLiteral("BK_ANCHETA"), TBKAnchetaSociala_BK::Coloane());
    return s;
}

// Gives the report whose configured signatures belong on the copy. The match is on exact text, so
// "Supliment energie" must keep the spelling that Load_OneTime writes. An unknown or empty kind
// gives an empty name, which ConstruiesteDinModel treats as an error and Load_OneTime accepts.
QString RaportAncheta(const QString &TipDosar)
{
    if (TipDosar == QLatin1String("416"))
        return QStringLiteral("Ancheta VMG");
    if (TipDosar == QLatin1String("277"))
        return QStringLiteral("Ancheta ASF");
    if (TipDosar == QLatin1String("Incalzire") || TipDosar == QLatin1String("Supliment energie"))
        return QStringLiteral("Ancheta incalzire");
    return QString();
}

} // namespace

TBKAnchetaSociala_BK::TBKAnchetaSociala_BK(int id, const QString &_TipDosar,
                                           const TPersoana_InFisaPersonala *PersoanaLoco, const QString &_NR_ANCHETA,
                                           TDateTime _DATA_ANCHETA, const QString &_Info_I, const QString &_Info_J,
                                           const QString &_Info_K, const QString &_Info_L, int _ULTIMELEL_SE_ACORDA)
{
    // Returns before the lists exist: both pointers stay null and id_ancheta stays 0, which is why
    // cloning and Save test the lists before using them.
    if (id == -2)
        return;
    id_ancheta = id;
    ListaCopii = std::make_unique<TListaCopriiCerere_BK>();
    ListaPersoaneInIntretinere = std::make_unique<TListaPersoaneInIntretinere_BK>();
    if (id != -1) {
        IncarcaCopiaDepusa(id);
        return;
    }
    if (!PersoanaLoco)
        throw EroareDate(QStringLiteral("<mesaj intern>\r\nCopia anchetei se construieste dintr-o persoana."));
    ConstruiesteDinModel(_TipDosar, *PersoanaLoco, _NR_ANCHETA, _DATA_ANCHETA);
    // Set after the model copy, so the caller's values are the ones that remain in these fields.
    INFO_I = _Info_I;
    INFO_J = _Info_J;
    INFO_K = _Info_K;
    INFO_L = _Info_L;
    ULTIMELEL_SE_ACORDA = _ULTIMELEL_SE_ACORDA;
}

void TBKAnchetaSociala_BK::ConstruiesteDinModel(const QString &_TipDosar, const TPersoana_InFisaPersonala &m,
                                                const QString &_NR_ANCHETA, TDateTime _DATA_ANCHETA)
{
    // Lives until the method ends, by return or by exception, so the county lookup, the model copy
    // and the list filling run under it.
    constructiebk::PauzaNomenclatura pauza;

    ID_BK_ANCHETA = -1;
    TipDosar = _TipDosar;
    nr_copii = m.InfoPersoana->ListaCopiii.NrCopiiActivi();
    // The family total includes the children: 5 people with 2 active children give 3 adults.
    nr_total_persoane_adulte = m.nr_total_persoane_in_familie - nr_copii;
    STARE_CIVILA = m.Persoana->STARE_CIVILA;
    const QString raport = RaportAncheta(TipDosar);
    if (raport.isEmpty())
        throw EroareDate(QStringLiteral("Aici ai uitat sa implementezi ceva!"));
    CitesteSemnaturiRaport(raport, FUNCTIE1, FUNCTIONAR1, FUNCTIE2, FUNCTIONAR2, FUNCTIE3, FUNCTIONAR3);

    const TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
    DENUMIRE_UNITATE = cfg.DENUMIRE_UNITATE;
    DENUMIRE_JUDET = constructiebk::DenumireJudet(cfg.ID_JUDET);
    NR_ANCHETA = _NR_ANCHETA;
    DATA_ANCHETA = _DATA_ANCHETA;
    constructiebk::CopiazaDinModel(*this, m);
    // Has to follow CopiazaDinModel, so that the institution's county is what stays here whatever
    // the copy wrote.
    TITULAR_JUDET = DENUMIRE_JUDET;
    ULTIMA_ZI_IN_LITERE = GrupConversiiData::DateToTextRo(DATA_ANCHETA);

    // The source is the model, so there is no query, and -1 stands in for the parent key that does
    // not exist yet.
    ListaCopii->Populeaza(&m, nullptr, -1);
    ListaPersoaneInIntretinere->Populeaza(&m, nullptr, -1);
}

// Works on the shared GlobalQ and GlobalTR, so the query must not be in use by the caller. A
// missing copy raises EroareDate instead of leaving an empty object.
void TBKAnchetaSociala_BK::IncarcaCopiaDepusa(int id)
{
    db::Transaction &TR = *GlobalTR;
    db::Query &Q = *GlobalQ;
    // Remembers who opened the transaction. One that the caller already had running is neither
    // committed nor rolled back here.
    const bool amPornit = !TR.Active();
    if (amPornit)
        TR.StartTransaction();
    try {
        // One row is read, so if an inquiry has several copies the one with the lowest key is
        // taken.
        Q.SetSQL(coloanebk::Select(QStringLiteral("BK_ANCHETA"), Coloane(), QStringLiteral("ID_ANCHETA"))
                 + QStringLiteral(" order by ID_BK_ANCHETA"));
        Q.ParamByName(QStringLiteral("ID_ANCHETA")).SetAsInteger(id);
        Q.Open();
        try {
            if (Q.Eof())
                throw EroareDate(QStringLiteral("Nu exista copia depusa pentru documentul cu id-ul %1").arg(id));
            coloanebk::Citeste(Coloane(), *this, Q);
            // From here on Save returns at once for this object, whatever its OneTime argument.
            m_citita = true;
        } catch (...) {
            Q.Close();
            throw;
        }
        // The lists run their own selects on the same query, so it is closed first. ID_BK_ANCHETA,
        // just read from the row, is the parent key they search by.
        Q.Close();
        ListaCopii->Populeaza(nullptr, &Q, ID_BK_ANCHETA, true);
        ListaPersoaneInIntretinere->Populeaza(nullptr, &Q, ID_BK_ANCHETA, true);
    } catch (...) {
        if (amPornit && TR.Active())
            TR.Rollback();
        throw;
    }
    // The method has only read, so a rollback ends its own transaction without losing anything.
    if (amPornit)
        TR.Rollback();
}

void TBKAnchetaSociala_BK::CloneazaDinElementul(const TBKAnchetaSociala_BK &s)
{
    // Without this test a self-copy would replace the lists with empty ones before reading them.
    if (this == &s)
        return;
    coloanebk::Copiaza(Coloane(), *this, s);
    versiune = s.versiune;
    m_citita = s.m_citita;
    id_ancheta = s.id_ancheta;
    F_POD_GAZE = s.F_POD_GAZE;
    ListaCopii = std::make_unique<TListaCopriiCerere_BK>();
    ListaPersoaneInIntretinere = std::make_unique<TListaPersoaneInIntretinere_BK>();
    if (s.ListaCopii)
        ListaCopii->CloneazaDinElementul(*s.ListaCopii);
    if (s.ListaPersoaneInIntretinere)
        ListaPersoaneInIntretinere->CloneazaDinElementul(*s.ListaPersoaneInIntretinere);
}

// Rebuilds the copy from the ordinary tables. The lists are loaded first because their counts feed
// the totals at the end. id_ancheta receives the real id, so a later Save inserts only when called
// with OneTime set.
void TBKAnchetaSociala_BK::Load_OneTime(db::Query &QBaza, db::Query &Q2, int id_persoana, int id_ancheta_)
{
    db::Query *Qs = &QBaza;
    ListaCopii = std::make_unique<TListaCopriiCerere_BK>();
    ListaCopii->Load_OneTime(QBaza, Q2, id_persoana);
    ListaPersoaneInIntretinere = std::make_unique<TListaPersoaneInIntretinere_BK>();
    ListaPersoaneInIntretinere->Load_OneTime(QBaza, id_persoana);
    id_ancheta = id_ancheta_;
    ID_BK_ANCHETA = -1;

    // the case kind through the case file: the inquiry row has no kind of its own
    Qs = &constructiebk::Interogare(QBaza, QStringLiteral("select x1.nr_document, x1.data_ancheta, x1.info_i, x1.info_j, x1.info_k, x1.info_l, "
                            "x2.tip_dosar from anchete_sociale_dosar x1 left join dosare x2 on x2.id_dosar = "
                            "x1.id_dosar where x1.ID_ANCHETA_SOCIALA = :ID_ANCHETA_SOCIALA"));
    Qs->ParamByName(QStringLiteral("ID_ANCHETA_SOCIALA")).SetAsInteger(id_ancheta_);
    Qs->Open();
    try {
        if (Qs->Eof())
            throw EroareDate(QStringLiteral("Nu exista ancheta sociala cu id-ul %1").arg(id_ancheta_));
        NR_ANCHETA = Qs->FieldByName(QStringLiteral("nr_document")).AsString();
        DATA_ANCHETA = Qs->FieldByName(QStringLiteral("data_ancheta")).AsDate();
        INFO_I = Qs->FieldByName(QStringLiteral("info_i")).AsString();
        INFO_J = Qs->FieldByName(QStringLiteral("info_j")).AsString();
        INFO_K = Qs->FieldByName(QStringLiteral("info_k")).AsString();
        INFO_L = Qs->FieldByName(QStringLiteral("info_l")).AsString();
        const db::Field &t = Qs->FieldByName(QStringLiteral("tip_dosar"));
        // The left join yields NULL when the inquiry has no matching case; it becomes 0, matches
        // no kind and ends in the exception below.
        const int tip = t.IsNull() ? 0 : t.AsInteger();
        switch (tip) {
        case 1: case 2: case 3: TipDosar = QStringLiteral("416"); break;
        case 4: case 5: TipDosar = QStringLiteral("277"); break;
        case 6: TipDosar = QStringLiteral("Incalzire"); break;
        // Kinds 7 and 8 are accepted with an empty TipDosar, so no report is found below and the
        // signature fields are left as they were.
        case 7: case 8: TipDosar.clear(); break;
        case 100: case 200: TipDosar = QStringLiteral("Supliment energie"); break;
        default: throw EroareDate(QStringLiteral("Aici am ratat identificarea pentru un tip de dosar!!!"));
        }
        ULTIMA_ZI_IN_LITERE = GrupConversiiData::DateToTextRo(DATA_ANCHETA);
    } catch (...) {
        Qs->Close();
        throw;
    }
    Qs->Close();

    const QString raport = RaportAncheta(TipDosar);
    if (!raport.isEmpty()) {
        // The result alternates function and person: s[2] and s[3] are the second signatory.
        const auto s = constructiebk::SemnaturiDinBaza(QBaza, raport);
        FUNCTIE1 = s[0]; FUNCTIONAR1 = s[1];
        FUNCTIE2 = s[2]; FUNCTIONAR2 = s[3];
        FUNCTIE3 = s[4]; FUNCTIONAR3 = s[5];
    }
    // the institution and its county; an institution without a county files an empty one
    Qs = &constructiebk::Interogare(QBaza, QStringLiteral("select x1.denumire_unitate, x2.denumire from configurare x1 left join judete x2 on "
                            "x1.id_judet = x2.id_judet"));
    Qs->Open();
    try {
        if (!Qs->Eof()) {
            DENUMIRE_UNITATE = Qs->Fields(0).IsNull() ? QString() : Qs->Fields(0).AsString();
            DENUMIRE_JUDET = Qs->Fields(1).IsNull() ? QString() : Qs->Fields(1).AsString();
        }
    } catch (...) {
        Qs->Close();
        throw;
    }
    Qs->Close();
    constructiebk::CopiazaDinTabele(*this, Coloane(), QBaza, Q2, id_persoana);
    // Runs after the tables are copied, since it works on the column values already in the object,
    // together with the sizes of the two lists.
    constructiebk::CalculeazaTotaluri(*this, Coloane(), ListaCopii->Count(), ListaPersoaneInIntretinere->Count());
    ULTIMELEL_SE_ACORDA = 1;
}

// Files the copy and its lists without starting or ending a transaction. A copy read back is
// refused; id -1 passes; another id needs OneTime. After Load_OneTime for inquiry 57, Save with
// OneTime true inserts and with false does nothing.
void TBKAnchetaSociala_BK::Save(db::Query &QBaza, int id_ancheta_, bool OneTime)
{
    db::Query *Qs = &QBaza;
    if (m_citita || (id_ancheta != -1 && !OneTime))
        return;
    // The key is drawn before the insert because the lists need it as their parent key. A Firebird
    // generator is not undone by a rollback, so gaps in the keys are normal.
    Qs = &constructiebk::Interogare(QBaza, QStringLiteral("select gen_id(G_ID_BK_ANCHETA, 1) as \"NextId\" from rdb$database"));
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
    // These values must be set after Leaga, which binds the object's own fields; ID_BK_ANCHETA,
    // for one, is still -1 in a newly built object.
    Qs->ParamByName(QStringLiteral("ID_BK_ANCHETA")).SetAsInteger(nou);
    Qs->ParamByName(QStringLiteral("ID_ANCHETA")).SetAsInteger(id_ancheta_);
    // The day of filing by the computer's clock, not the date of the inquiry.
    Qs->ParamByName(QStringLiteral("DATA")).SetAsDate(TDateTime::FromDateTime(QDateTime::currentDateTime()));
    Qs->ParamByName(QStringLiteral("VERSIUNE")).SetAsInteger(2);
    Qs->ParamByName(QStringLiteral("H5_11")).SetAsInteger(0);
    Qs->ParamByName(QStringLiteral("H8_10")).SetAsInteger(0);
    Qs->ExecSQL();

    // The parent row is already inserted, so the children can refer to it. The final true matches
    // the one given to Populeaza on reading; applications use false.
    if (ListaCopii)
        ListaCopii->Salveaza(QBaza, nou, true);
    if (ListaPersoaneInIntretinere)
        ListaPersoaneInIntretinere->Salveaza(QBaza, nou, true);
}

} // namespace UAsistentaInput
