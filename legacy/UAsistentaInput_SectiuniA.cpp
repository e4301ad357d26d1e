/*
 * Loads, checks and stores the sections of an applicant's form (A1 to A6, representative, H0, I),
 * each a small class over the applicant's PERSOANE row; H0 also uses PERSOANE_H. A section is
 * filled from the database or reset for a new form, then reports its gaps through EsteComplet and
 * its objections to saving through PotSalva, and writes itself with Salveaza. For a new person
 * TA1::Salveaza has to run first: it inserts both rows and returns the key, while the other
 * sections only update rows that already exist. The caller's Query is shared by all of them, so
 * each statement replaces the one before it.
 */
#include "legacy/UAsistentaInput_SectiuniA.h"

#include "casemodel/UAsistentaInput_CNP.h"
#include "legacy/SectiuniSQL.h"
#include "datamodel/TabelePersoane.h"
#include "datamodel/TabeleVenituri.h"
#include "platform/db/Query.h"

namespace UAsistentaInput {

using sectiuni::Adauga;
using sectiuni::InchideLaIesire;
using sectiuni::Verificare;

namespace {

// The position in this list is the number kept in TipActIdentitate, and the text is what
// TIP_BULETIN stores: 0 is "BI", 3 is "P". A new type belongs at the end, since inserting one
// earlier would shift the numbers used elsewhere for the types after it.
const QStringList &TipuriAct()
{
    // Built on the first call and then shared, so no other static object has to be initialised
    // before it.
    static const QStringList t{"BI", "CI", "CIP", "P", "PST", "DI", "PSTL", "CIN", "CR"};
    return t;
}

// The placeholder takes the number when TextTipAct refuses and the text when TipActDinText does.
const QString MesajTipAct = QStringLiteral("Nu stiu gestiona tipul actului de identitate: \"%1\"");

// Checks of section A, in the order they are reported.
const Verificare VerificariA[] = {
    {"A1", "Nu exista nume",
     "In sectiunea \"A1\" nu exista inregistrat numele persoanei care inregistreaza cererea."},
    {"A1", "Nu exista prenume",
     "In sectiunea \"A1\" nu exista inregistrat prenumele persoanei care inregistreaza cererea"},
    {"A1", "Nu exista CNP", "In sectiunea \"A1\" nu exista inregistrat CNP-ul persoanei care inregistreaza cererea."},
    {"A1", "CNP invalid",
     "In sectiunea \"A1\" s-a inregistrat un CNP pentru persoana care depune cererea, dar acesta nu este unul valid"},
    {"A1", "Date incomplete pentru actul de identitate",
     "In sectiunea \"A1\", nu au fost inregistrate informatii privind actul de identitate a persoanei care depune "
     "cererea."},
    {"A2", "Adresa solicitantului este incompleta",
     "In sectiunea \"A2\" nu a fost inregistrata localitatea din adresa persoanei care depune cererea."},
    {"A2", "Adresa solicitantului este incompleta",
     "In sectiunea \"A2\" nu a fost inregistrata strada din adresa persoanei care depune cererea."},
    {"A3", "Resedinta solicitantului din afara tarii este incompleta",
     "In sectiunea \"A3\" a fost selectat faptul ca persoana care depune cererea are resedinta in afara tarii, dar "
     "nu a fost inregistrat nicio informatie cu privire la aceasta."},
    {"A4", "Nu ati clarificat starea civila a solicitantului",
     "In sectiunea \"A4\" nu exista informatii despre starea civila a persoanei care depune cererea."},
    {"A4", "Starea civila a solicitantului este neclara",
     "In sectiunea \"A4\" s-a inregistrat faptul ca starea civila este una in afara celor \"cunoscute\", dar nu s-au "
     "inregistrat detalii."},
    {"A5", "Situatia scolara a solicitantului este neclara",
     "In sectiunea \"A5\" nu s-a stabilit situatia scolara a persoanei care depune cererea."},
    {"A5", "Nu a fost atasat niciun act doveditor pentru studii",
     "In sectiunea \"A5\" nu s-a inregistrat un act doveditor pentru scoala aboslvita de persoana care depune cererea"},
    {"In calitate de reprezentant al", "Care este calitatea solicitnantului in acest dosar?",
     "In sectiunea \"In calitate de reprezentant al\", nu s-a facut nicio specificatie."},
};
// Indexes into VerificariA, so the names must follow the order of its rows exactly: A1Nume is row
// 0, A2Localitate row 5, Reprezentant row 12. Nothing checks this at compile time; a row added to
// the table needs its name at the same place here, or later checks report the wrong message.
enum { A1Nume, A1Prenume, A1CNP, A1CNPInvalid, A1Act, A2Localitate, A2Strada, A3Afara, A4Stare, A4Detalii, A5Situatie,
       A5Act, Reprezentant };

const Verificare VerificareH0 = {"H0", "Cu cine gospodareste bunurile?",
                                 "In sectiunea \"H0\" nu ati specificat impreuna cu cine gospodareste bunurile."};

// TI::EsteComplet picks these rows by bare position, 0 to 3, so their order is fixed. Row 0 is for
// a missing payment method, and rows 1 to 3 apply only to payment by bank transfer.
const Verificare VerificariI[] = {
    {"I", "Nu ati selectat modul platii",
     "La sectiunea \"I\" nu a fost selectat modul prin care se face plata ajutorului!"},
    {"I", "Cine este titularul contului?",
     "La sectiunea \"I\" s-a specificat faptul ca plata se face prin virament bancar, dar nu s-a specificat "
     "titularul contului in care se va depune suma!"},
    {"I", "Nu aveti inregistrat nr. cont",
     "La sectiunea \"I\" s-a specificat faptul ca plata se face prin virament bancar, dar nu s-a specificat numarul "
     "contului in care se va depune suma!"},
    {"I", "Nu ati introdus banca",
     "La sectiunea \"I\" s-a specificat faptul ca plata se face prin virament bancar, dar nu s-a specificat banca la "
     "care este inregistrat contul in care se va depune suma!"},
};

// A check that finds nothing hands back a list with no entries, not a null pointer, so callers can
// go through the result without testing it first.
ListaPozitii listaGoala() { return std::make_unique<TListaPozitiiIncomplete>(); }
ListaMotive motiveGoale() { return std::make_unique<QStringList>(); }

// Runs a SELECT whose one parameter is :id_persoana; the text must contain it under that name. Q
// is closed first because it is shared and may still hold the previous result. Closing afterwards
// is not done here: callers declare their InchideLaIesire before the call, so it also covers a
// failure while opening.
void deschide(db::Query &Q, const QString &sql, int id_persoana)
{
    Q.Close();
    Q.SetSQL(sql);
    Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    Q.Open();
}

void executa(db::Query &Q)
{
    Q.ExecSQL();
}

// Accepts both cases of the letter; any other text, the empty one included, counts as no.
bool esteDa(const QString &s) { return s == QLatin1String("D") || s == QLatin1String("d"); }

} // namespace

// ---- A1

QString TA1::TextTipAct(int tip)
{
    // Valid numbers are 0 to 8, the nine entries of the list; -1 or 9 throws. Salveaza relies on
    // this throw to refuse an unknown type before it writes.
    if (tip < 0 || tip >= TipuriAct().size())
        throw db::Error(MesajTipAct.arg(tip));
    return TipuriAct().at(tip);
}

// The reverse of TextTipAct: "CIP" gives 2. NULL is told apart from unknown text by the separate
// flag and gives 0, the same number as "BI". Text that is not in the list, including the empty
// string or the same letters in lower case, throws.
int TA1::TipActDinText(const QString &text, bool esteNull)
{
    if (esteNull)
        return 0;
    const int i = TipuriAct().indexOf(text);
    if (i < 0)
        throw db::Error(MesajTipAct.arg(text));
    return i;
}

void TA1::InitializarePaginaExistenta(int id_persoana, db::Query &Q)
{
    InchideLaIesire inchide(Q);
    deschide(Q,
             QStringLiteral("SELECT NUME, PRENUME, CNP, TIP_BULETIN, NR_BULETIN, SERIE_BULETIN, BULETIN_ELIBERAT_DE, "
                            "SERIE_PASAPORT, NR_PASAPORT, BULETIN_ELIBERAT_LA_DATA, GRAD_DIZABILITATE "
                            "FROM PERSOANE WHERE ID_PERSOANA = :id_persoana"),
             id_persoana);
    // The row is demanded before any field is read, as the lines below have no end-of-data test of
    // their own.
    sectiuni::CereRand(Q, QStringLiteral("PERSOANE"));
    Nume = Q.FieldByName(QStringLiteral("NUME")).AsString();
    Prenume = Q.FieldByName(QStringLiteral("PRENUME")).AsString();
    CNP = Q.FieldByName(QStringLiteral("CNP")).AsString();
    const auto &tip = Q.FieldByName(QStringLiteral("TIP_BULETIN"));
    TipActIdentitate = TipActDinText(tip.IsNull() ? QString() : tip.AsString(), tip.IsNull());
    ActIdentitateNr = Q.FieldByName(QStringLiteral("NR_BULETIN")).AsString();
    ActIdentitateSeria = Q.FieldByName(QStringLiteral("SERIE_BULETIN")).AsString();
    ActIdentitateEliberatDe = Q.FieldByName(QStringLiteral("BULETIN_ELIBERAT_DE")).AsString();
    PasaportSerie = Q.FieldByName(QStringLiteral("SERIE_PASAPORT")).AsString();
    PasaportNr = Q.FieldByName(QStringLiteral("NR_PASAPORT")).AsString();
    BuletinEliberatLaData = Q.FieldByName(QStringLiteral("BULETIN_ELIBERAT_LA_DATA")).AsDate();
    // Only the exact text "D" gives true. Salveaza writes the flag back through sectiuni::DN.
    GradDizabilitate = Q.FieldByName(QStringLiteral("GRAD_DIZABILITATE")).AsString() == QLatin1String("D");
}

void TA1::InitializareFisaNoua()
{
    *this = TA1();
}

// The checks are independent and run to the end, so one call can report several gaps, in the order
// of VerificariA.
ListaPozitii TA1::EsteComplet() const
{
    auto L = listaGoala();
    if (Nume.isEmpty())
        Adauga(*L, VerificariA[A1Nume]);
    if (Prenume.isEmpty())
        Adauga(*L, VerificariA[A1Prenume]);
    if (CNP.isEmpty())
        Adauga(*L, VerificariA[A1CNP]);
    // The test for an empty CNP keeps a missing number from being reported twice: an empty CNP
    // gives only the A1CNP entry, a filled but wrong one only A1CNPInvalid.
    if (!CNP.isEmpty() && !EsteCNPValid(CNP))
        Adauga(*L, VerificariA[A1CNPInvalid]);
    // Series, number and issuer share one entry, however many of them are missing. The passport
    // fields and the issue date are not part of the check.
    if (ActIdentitateSeria.isEmpty() || ActIdentitateNr.isEmpty() || ActIdentitateEliberatDe.isEmpty())
        Adauga(*L, VerificariA[A1Act]);
    return L;
}

// Much narrower than EsteComplet: only an empty surname gives a reason here. A form without first
// name, CNP or identity document is reported as incomplete, yet this method has no objection to
// saving it.
ListaMotive TA1::PotSalva() const
{
    auto L = motiveGoale();
    if (Nume.isEmpty())
        L->append(QStringLiteral("In sectiunea A1 nu a fost introdus numele solicitantului"));
    return L;
}

// A positive id_persoana updates that row and is returned unchanged. Zero or a negative value
// means a new person: a key is drawn, PERSOANE and then PERSOANE_H get a row, and the new key is
// returned. The caller must pass that returned key to the Salveaza of the other sections. Nothing
// here starts or ends a transaction.
int TA1::Salveaza(int id_persoana, db::Query &Q)
{
    // Both the UPDATE and the INSERT are built from these names, so a column added here also needs
    // its line in leaga below, and the other way round.
    static const QStringList coloane{"NUME", "PRENUME", "CNP", "TIP_BULETIN", "NR_BULETIN", "SERIE_BULETIN",
                                     "BULETIN_ELIBERAT_DE", "BULETIN_ELIBERAT_LA_DATA", "SERIE_PASAPORT",
                                     "NR_PASAPORT", "GRAD_DIZABILITATE"};
    // Binds the eleven shared columns for either statement. It must be called after SetSQL,
    // because the parameters it looks up belong to the text currently set on Q.
    auto leaga = [&] {
        Q.ParamByName(QStringLiteral("NUME")).SetAsString(Nume);
        Q.ParamByName(QStringLiteral("PRENUME")).SetAsString(Prenume);
        Q.ParamByName(QStringLiteral("CNP")).SetAsString(CNP);
        Q.ParamByName(QStringLiteral("TIP_BULETIN")).SetAsString(TextTipAct(TipActIdentitate));
        Q.ParamByName(QStringLiteral("NR_BULETIN")).SetAsString(ActIdentitateNr);
        Q.ParamByName(QStringLiteral("SERIE_BULETIN")).SetAsString(ActIdentitateSeria);
        Q.ParamByName(QStringLiteral("BULETIN_ELIBERAT_DE")).SetAsString(ActIdentitateEliberatDe);
        Q.ParamByName(QStringLiteral("BULETIN_ELIBERAT_LA_DATA")).SetAsDate(BuletinEliberatLaData);
        Q.ParamByName(QStringLiteral("SERIE_PASAPORT")).SetAsString(PasaportSerie);
        Q.ParamByName(QStringLiteral("NR_PASAPORT")).SetAsString(PasaportNr);
        Q.ParamByName(QStringLiteral("GRAD_DIZABILITATE")).SetAsString(sectiuni::DN(GradDizabilitate));
    };
    if (id_persoana > 0) {
        // Called only for its throw; the result is dropped. An unknown document type is refused
        // here, before the query is touched.
        TextTipAct(TipActIdentitate);
        Q.Close();
        Q.SetSQL(sectiuni::TextUpdate(QStringLiteral("PERSOANE"), coloane, QStringLiteral("ID_PERSOANA"),
                                      QStringLiteral("id_persoana")));
        leaga();
        Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
        sectiuni::LeagaScriitor(Q);
        executa(Q);
        return id_persoana;
    }

    int nou = 0;
    {
        InchideLaIesire inchide(Q);
        Q.Close();
        // GEN_ID with step 1 moves the generator on and returns the new value, so two stations
        // saving at once get different keys. CONFIGURARE only supplies the row the expression is
        // evaluated on. The quotes keep the mixed case of MaxId, which would otherwise be folded
        // to upper case.
        Q.SetSQL(QStringLiteral("SELECT GEN_ID(G_ID_PERSOANA, 1) AS \"MaxId\" FROM CONFIGURARE"));
        Q.Open();
        nou = static_cast<int>(Q.FieldByName(QStringLiteral("MaxId")).AsInt64());
    }
    // The same refusal as in the update branch, placed before the first INSERT so that no row is
    // written. The key has been drawn by now, so a refusal leaves a gap in the numbering, which
    // does no harm.
    TextTipAct(TipActIdentitate);

    QStringList numite{"ID_PERSOANA"};
    // ID_COD_POSTAL joins the list only for the insert; the update branch leaves that column to
    // TA2::Salveaza.
    numite << coloane << QStringLiteral("ID_COD_POSTAL");
    // CompletareInsert is told which columns are bound by hand, makes the statement text, and does
    // its own binding in Leaga further down. Each name in numite must therefore get its value in
    // this method: the key, the eleven from leaga, and the postal code.
    const sectiuni::CompletareInsert<UStructuriDate::TPERSOANE> persoana(numite);
    Q.SetSQL(persoana.SQL(QStringLiteral("PERSOANE"), numite));
    leaga();
    Q.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(nou);
    // Without a chosen postal code the column is set to NULL; writing 0 or -1 would store a key
    // that stands for no postal code.
    if (id_cod_postal > 0)
        Q.ParamByName(QStringLiteral("ID_COD_POSTAL")).SetAsInteger(id_cod_postal);
    else
        Q.ParamByName(QStringLiteral("ID_COD_POSTAL")).Clear();
    persoana.Leaga(Q, nou);
    executa(Q);

    // The companion row under the same key. TH0 only updates PERSOANE_H and demands the row when
    // loading, so a person saved without this insert could not keep the incomes of section H0.
    const QStringList numiteH{"ID_PERSOANA"};
    const sectiuni::CompletareInsert<UStructuriDate::TPERSOANE_H> h(numiteH);
    Q.SetSQL(h.SQL(QStringLiteral("PERSOANE_H"), numiteH));
    Q.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(nou);
    h.Leaga(Q, nou);
    executa(Q);
    return nou;
}

// Copies the argument, not the object it is called on, as the other Cloneaza methods here do.
// Unlike them it drops one value, id_cod_postal, so a copy saved as a new person is inserted with
// a NULL postal code unless one is set first.
std::unique_ptr<TA1> TA1::Cloneaza(const TA1 &Element) const
{
    auto c = std::make_unique<TA1>(Element);
    c->id_cod_postal = 0;
    return c;
}

// ---- A2

void TA2::InitializarePaginaExistenta(int id_persoana, db::Query &Q)
{
    {
        // Up to four queries run one after another on the same Q. Each sits in its own block, so
        // its guard has ended before the next statement is set.
        InchideLaIesire inchide(Q);
        // The LEFT JOINs keep the person's row when no street or locality is recorded; with inner
        // joins such a person would seem not to exist. The names then come back NULL and are read
        // as empty text.
        deschide(Q,
                 QStringLiteral("SELECT P.ID_LOCALITATE, L.DENUMIRE AS DENUMIRE_LOCALITATE, P.ID_STRADA, "
                                "S.DENUMIRE AS DENUMIRE_STRADA, P.ID_COD_POSTAL, P.BL, P.SC, P.ET, P.AP, "
                                "P.OFICIUL_POSTAL, P.TELEFON, P.MOBIL, P.FAX, P.MAIL, P.NR "
                                "FROM PERSOANE P LEFT JOIN STRAZI S ON S.ID_STRADA = P.ID_STRADA "
                                "LEFT JOIN LOCALITATI L ON L.ID_LOCALITATE = P.ID_LOCALITATE "
                                "WHERE P.ID_PERSOANA = :id_persoana"),
                 id_persoana);
        sectiuni::CereRand(Q, QStringLiteral("PERSOANE"));
        // Takes the value to use for NULL as an argument, because the keys differ: locality and
        // street fall back to 0, the postal code to -1. The later tests ask for a value above 0,
        // so both count as not chosen.
        auto intreg = [&](const char *n, int gol) {
            const auto &f = Q.FieldByName(QString::fromLatin1(n));
            return f.IsNull() ? gol : f.AsInteger();
        };
        auto text = [&](const char *n) {
            const auto &f = Q.FieldByName(QString::fromLatin1(n));
            return f.IsNull() ? QString() : f.AsString();
        };
        id_localitate = intreg("ID_LOCALITATE", 0);
        DenumireLocalitate = text("DENUMIRE_LOCALITATE");
        id_strada = intreg("ID_STRADA", 0);
        DenumireStrada = text("DENUMIRE_STRADA");
        id_cod_postal = intreg("ID_COD_POSTAL", -1);
        Bloc = Q.FieldByName(QStringLiteral("BL")).AsString();
        Scara = Q.FieldByName(QStringLiteral("SC")).AsString();
        Etaj = Q.FieldByName(QStringLiteral("ET")).AsString();
        Apartament = Q.FieldByName(QStringLiteral("AP")).AsString();
        OficiuPostal = Q.FieldByName(QStringLiteral("OFICIUL_POSTAL")).AsString();
        Telefon = Q.FieldByName(QStringLiteral("TELEFON")).AsString();
        Mobil = Q.FieldByName(QStringLiteral("MOBIL")).AsString();
        Fax = Q.FieldByName(QStringLiteral("FAX")).AsString();
        Mail = Q.FieldByName(QStringLiteral("MAIL")).AsString();
        nr = Q.FieldByName(QStringLiteral("NR")).AsString();
    }
    {
        InchideLaIesire inchide(Q);
        Q.SetSQL(QStringLiteral("SELECT COD_POSTAL FROM CODURI_POSTALE WHERE ID_COD_POSTAL = :id_cod_postal"));
        Q.ParamByName(QStringLiteral("id_cod_postal")).SetAsInteger(id_cod_postal);
        Q.Open();
        // End of data is tested first, since there is no field to read without a row. An unknown
        // key and a NULL code both end up as 0.
        const bool are = !Q.Eof() && !Q.FieldByName(QStringLiteral("COD_POSTAL")).IsNull();
        CodPostal = are ? Q.FieldByName(QStringLiteral("COD_POSTAL")).AsInteger() : 0;
    }
    {
        InchideLaIesire inchide(Q);
        // The county comes from the installation's settings and not from the person's row, so it
        // is the same whichever id_persoana is loaded.
        Q.SetSQL(QStringLiteral("SELECT ID_JUDET FROM CONFIGURARE"));
        Q.Open();
        const bool are = !Q.Eof() && !Q.FieldByName(QStringLiteral("ID_JUDET")).IsNull();
        id_judet = are ? Q.FieldByName(QStringLiteral("ID_JUDET")).AsInteger() : 0;
    }
    // Emptied up front because the lookup below is skipped for county 0 and may find nothing;
    // otherwise the name from an earlier load would remain.
    DenumireJudet.clear();
    if (id_judet != 0) {
        InchideLaIesire inchide(Q);
        Q.SetSQL(QStringLiteral("SELECT DENUMIRE FROM JUDETE WHERE ID_JUDET = :id_judet"));
        Q.ParamByName(QStringLiteral("id_judet")).SetAsInteger(id_judet);
        Q.Open();
        if (!Q.Eof() && !Q.FieldByName(QStringLiteral("DENUMIRE")).IsNull())
            DenumireJudet = Q.FieldByName(QStringLiteral("DENUMIRE")).AsString();
    }
}

void TA2::InitializareFisaNoua()
{
    *this = TA2();
    // Must follow the reset, which would overwrite these values. A new form thus starts with -1
    // where a load gives 0 for a missing locality or street; code testing for "not chosen" should
    // compare with <= 0, as the checks below do.
    id_localitate = id_strada = id_cod_postal = CodPostal = id_judet = -1;
}

ListaPozitii TA2::EsteComplet() const
{
    auto L = listaGoala();
    if (id_localitate <= 0)
        Adauga(*L, VerificariA[A2Localitate]);
    if (id_strada <= 0)
        Adauga(*L, VerificariA[A2Strada]);
    return L;
}

ListaMotive TA2::PotSalva() const
{
    auto L = motiveGoale();
    if (id_localitate <= 0)
        L->append(QStringLiteral("In sectiunea A2 nu ati selectat localitatea din adresa titularului!"));
    if (id_strada <= 0)
        L->append(QStringLiteral("In sectiunea A2 nu ati selectat strada din adresa titularului!"));
    return L;
}

// Updates only, so the row must already exist. The locality, street and county names, the county
// key and CodPostal are not written: the load derives them again from the stored keys and the
// settings.
void TA2::Salveaza(int id_persoana, db::Query &Q)
{
    Q.Close();
    Q.SetSQL(QStringLiteral("UPDATE PERSOANE SET ID_COD_POSTAL = :ID_COD_POSTAL, ID_LOCALITATE = :ID_LOCALITATE, "
                            "ID_STRADA = :ID_STRADA, BL = :BL, SC = :SC, ET = :ET, AP = :AP, NR = :NR, "
                            "OFICIUL_POSTAL = :OFICIUL_POSTAL, TELEFON = :TELEFON, MOBIL = :MOBIL, FAX = :FAX, "
                            "MAIL = :MAIL"
                            ", UTILIZATOR = :UTILIZATOR, CALCULATOR = :CALCULATOR WHERE ID_PERSOANA = :id_persoana"));
    if (id_cod_postal > 0)
        Q.ParamByName(QStringLiteral("ID_COD_POSTAL")).SetAsInteger(id_cod_postal);
    else
        Q.ParamByName(QStringLiteral("ID_COD_POSTAL")).Clear();
    // a locality or street not chosen is stored as none: the keys refer to the nomenclature
    for (auto [nume, id] : {std::pair{"ID_LOCALITATE", id_localitate}, std::pair{"ID_STRADA", id_strada}}) {
        if (id > 0)
            Q.ParamByName(QString::fromLatin1(nume)).SetAsInteger(id);
        else
            Q.ParamByName(QString::fromLatin1(nume)).Clear();
    }
    Q.ParamByName(QStringLiteral("BL")).SetAsString(Bloc);
    Q.ParamByName(QStringLiteral("SC")).SetAsString(Scara);
    Q.ParamByName(QStringLiteral("ET")).SetAsString(Etaj);
    Q.ParamByName(QStringLiteral("AP")).SetAsString(Apartament);
    Q.ParamByName(QStringLiteral("NR")).SetAsString(nr);
    Q.ParamByName(QStringLiteral("OFICIUL_POSTAL")).SetAsString(OficiuPostal);
    Q.ParamByName(QStringLiteral("TELEFON")).SetAsString(Telefon);
    Q.ParamByName(QStringLiteral("MOBIL")).SetAsString(Mobil);
    Q.ParamByName(QStringLiteral("FAX")).SetAsString(Fax);
    Q.ParamByName(QStringLiteral("MAIL")).SetAsString(Mail);
    Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    // UTILIZATOR and CALCULATOR appear in the statement but are not bound above; this call is
    // there for them and has to come after SetSQL and before the execution. The other section
    // updates follow the same pattern.
    sectiuni::LeagaScriitor(Q);
    executa(Q);
}

std::unique_ptr<TA2> TA2::Cloneaza(const TA2 &Element) const { return std::make_unique<TA2>(Element); }

// ---- A3

void TA3::InitializarePaginaExistenta(int id_persoana, db::Query &Q)
{
    InchideLaIesire inchide(Q);
    deschide(Q,
             QStringLiteral("SELECT ADRESA_AFARA, TARA_UE, ALTA_TARA, ALTA_LOCALITATE FROM PERSOANE "
                            "WHERE ID_PERSOANA = :id_persoana"),
             id_persoana);
    sectiuni::CereRand(Q, QStringLiteral("PERSOANE"));
    const auto &a = Q.FieldByName(QStringLiteral("ADRESA_AFARA"));
    // Only a stored "N" gives 0. NULL or any other text gives 1, and EsteComplet then asks for the
    // country and the locality.
    ResedintaAfara = (!a.IsNull() && a.AsString() == QLatin1String("N")) ? 0 : 1;
    TipAltaTara = Q.FieldByName(QStringLiteral("TARA_UE")).AsInteger();
    AltaTara = Q.FieldByName(QStringLiteral("ALTA_TARA")).AsString();
    AltaLocalitate = Q.FieldByName(QStringLiteral("ALTA_LOCALITATE")).AsString();
}

void TA3::IntializareFisaNoua() { *this = TA3(); }

ListaPozitii TA3::EsteComplet() const
{
    auto L = listaGoala();
    // One entry covers both fields, and it appears as soon as either is empty. TipAltaTara is not
    // looked at.
    if (ResedintaAfara == 1 && (AltaTara.isEmpty() || AltaLocalitate.isEmpty()))
        Adauga(*L, VerificariA[A3Afara]);
    return L;
}

ListaMotive TA3::PotSalva() const { return motiveGoale(); }

void TA3::Salveaza(int id_persoana, db::Query &Q)
{
    // With a residence inside the country the foreign details are blanked in the database:
    // AltaTara "Italia" with ResedintaAfara 0 is stored as an empty text and TARA_UE as 0. The
    // object itself keeps its values, so switching back before the form is reloaded does not lose
    // them.
    const bool afara = ResedintaAfara != 0;
    Q.Close();
    Q.SetSQL(QStringLiteral("UPDATE PERSOANE SET ADRESA_AFARA = :ADRESA_AFARA, TARA_UE = :TARA_UE, "
                            "ALTA_TARA = :ALTA_TARA, ALTA_LOCALITATE = :ALTA_LOCALITATE "
                            ""
                            ", UTILIZATOR = :UTILIZATOR, CALCULATOR = :CALCULATOR WHERE ID_PERSOANA = :id_persoana"));
    Q.ParamByName(QStringLiteral("ADRESA_AFARA")).SetAsString(sectiuni::DN(afara));
    Q.ParamByName(QStringLiteral("TARA_UE")).SetAsInteger(afara ? TipAltaTara : 0);
    Q.ParamByName(QStringLiteral("ALTA_TARA")).SetAsString(afara ? AltaTara : QString());
    Q.ParamByName(QStringLiteral("ALTA_LOCALITATE")).SetAsString(afara ? AltaLocalitate : QString());
    Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    sectiuni::LeagaScriitor(Q);
    executa(Q);
}

std::unique_ptr<TA3> TA3::Cloneaza(const TA3 &Element) const { return std::make_unique<TA3>(Element); }

// ---- A4, A5: an integer and a text each

namespace {

// Shared load of TA4 and TA5; i and t refer straight to the caller's fields. The column names
// become part of the SQL text, as a parameter cannot stand for a column, so ci and ct must stay
// literals from the code and never come from input.
void citesteIntregText(db::Query &Q, int id_persoana, const char *ci, const char *ct, int &i, QString &t)
{
    InchideLaIesire inchide(Q);
    deschide(Q,
             QStringLiteral("SELECT %1, %2 FROM PERSOANE WHERE ID_PERSOANA = :id_persoana")
                 .arg(QString::fromLatin1(ci), QString::fromLatin1(ct)),
             id_persoana);
    sectiuni::CereRand(Q, QStringLiteral("PERSOANE"));
    i = Q.FieldByName(QString::fromLatin1(ci)).AsInteger();
    t = Q.FieldByName(QString::fromLatin1(ct)).AsString();
}

void scrieIntregText(db::Query &Q, int id_persoana, const char *ci, const char *ct, int i, const QString &t)
{
    const QString a = QString::fromLatin1(ci), b = QString::fromLatin1(ct);
    Q.Close();
    // Each name is put in twice, as column and as parameter: STARE_CIVILA becomes "STARE_CIVILA =
    // :STARE_CIVILA". That is why the binds below can use the column names themselves.
    Q.SetSQL(QStringLiteral("UPDATE PERSOANE SET %1 = :%1, %2 = :%2"
                            ", UTILIZATOR = :UTILIZATOR, CALCULATOR = :CALCULATOR WHERE ID_PERSOANA = :id_persoana").arg(a, b));
    Q.ParamByName(a).SetAsInteger(i);
    Q.ParamByName(b).SetAsString(t);
    Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    sectiuni::LeagaScriitor(Q);
    executa(Q);
}

} // namespace

void TA4::InitializarePaginaExistenta(int id_persoana, db::Query &Q)
{
    citesteIntregText(Q, id_persoana, "STARE_CIVILA", "STARE_CIVILA_ALTA", StareCivila, Detalii);
}

void TA4::InitializareFisaNoua() { *this = TA4(); }

ListaPozitii TA4::EsteComplet() const
{
    auto L = listaGoala();
    if (StareCivila == 0)
        Adauga(*L, VerificariA[A4Stare]);
    // 7 is the status outside the listed ones and needs an explanation: 7 with empty Detalii is
    // reported, 3 with empty Detalii is not.
    if (StareCivila == 7 && Detalii.isEmpty())
        Adauga(*L, VerificariA[A4Detalii]);
    return L;
}

ListaMotive TA4::PotSalva() const { return motiveGoale(); }

void TA4::Salveaza(int id_persoana, db::Query &Q)
{
    // Detalii is stored as it stands for any status; nothing is blanked here, unlike the foreign
    // address in TA3.
    scrieIntregText(Q, id_persoana, "STARE_CIVILA", "STARE_CIVILA_ALTA", StareCivila, Detalii);
}

std::unique_ptr<TA4> TA4::Cloneaza(const TA4 &Element) const { return std::make_unique<TA4>(Element); }

void TA5::InitializarePaginaExistenta(int id_persoana, db::Query &Q)
{
    citesteIntregText(Q, id_persoana, "SITUATIA_SCOLARA", "SITUATIA_SCOLARA_ACT_DOVEDITOR", SituatiaScolara,
                      ActDoveditor);
}

void TA5::IntializareFisaNoua() { *this = TA5(); }

ListaPozitii TA5::EsteComplet() const
{
    auto L = listaGoala();
    if (SituatiaScolara == 0)
        Adauga(*L, VerificariA[A5Situatie]);
    // A proof is expected from 2 upwards. With ActDoveditor empty, 0 gives only the A5Situatie
    // entry, 1 gives nothing, and 2 gives A5Act.
    if (ActDoveditor.isEmpty() && SituatiaScolara > 1)
        Adauga(*L, VerificariA[A5Act]);
    return L;
}

ListaMotive TA5::PotSalva() const { return motiveGoale(); }

void TA5::Salveaza(int id_persoana, db::Query &Q)
{
    scrieIntregText(Q, id_persoana, "SITUATIA_SCOLARA", "SITUATIA_SCOLARA_ACT_DOVEDITOR", SituatiaScolara,
                    ActDoveditor);
}

std::unique_ptr<TA5> TA5::Cloneaza(const TA5 &Element) const { return std::make_unique<TA5>(Element); }

// ---- A6

void TA6::InitializarePaginaExistenta(int id_persoana, db::Query &Q)
{
    InchideLaIesire inchide(Q);
    deschide(Q,
             QStringLiteral("SELECT A_CETATENIE_ROMANA, A_CETATENIE_UE, A_CETATENIE_TARA FROM PERSOANE "
                            "WHERE ID_PERSOANA = :id_persoana"),
             id_persoana);
    sectiuni::CereRand(Q, QStringLiteral("PERSOANE"));
    Cetatenie_romana = esteDa(Q.FieldByName(QStringLiteral("A_CETATENIE_ROMANA")).AsString());
    Cetatenie_ue = esteDa(Q.FieldByName(QStringLiteral("A_CETATENIE_UE")).AsString());
    Cetatenie_tara = Q.FieldByName(QStringLiteral("A_CETATENIE_TARA")).AsString();
}

void TA6::IntializareFisaNoua()
{
    *this = TA6();
    // Set after the reset, which would undo it: a new form starts with Romanian citizenship
    // ticked.
    Cetatenie_romana = true;
}

// Section A6 has no checks, so it is never listed as incomplete, even when both citizenship flags
// are off and the country is empty.
ListaPozitii TA6::EsteComplet() const { return listaGoala(); }
ListaMotive TA6::PotSalva() const { return motiveGoale(); }

void TA6::Salveaza(int id_persoana, db::Query &Q)
{
    Q.Close();
    Q.SetSQL(QStringLiteral("UPDATE PERSOANE SET A_CETATENIE_ROMANA = :A_CETATENIE_ROMANA, "
                            "A_CETATENIE_UE = :A_CETATENIE_UE, A_CETATENIE_TARA = :A_CETATENIE_TARA "
                            ""
                            ", UTILIZATOR = :UTILIZATOR, CALCULATOR = :CALCULATOR WHERE ID_PERSOANA = :id_persoana"));
    Q.ParamByName(QStringLiteral("A_CETATENIE_ROMANA")).SetAsString(sectiuni::DN(Cetatenie_romana));
    Q.ParamByName(QStringLiteral("A_CETATENIE_UE")).SetAsString(sectiuni::DN(Cetatenie_ue));
    Q.ParamByName(QStringLiteral("A_CETATENIE_TARA")).SetAsString(Cetatenie_tara);
    Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    sectiuni::LeagaScriitor(Q);
    executa(Q);
}

std::unique_ptr<TA6> TA6::Cloneaza(const TA6 &Element) const { return std::make_unique<TA6>(Element); }

// ---- representative

void TInCalitateDeReprezentantAl::InitializarePaginaExistenta(int id_persoana, db::Query &Q)
{
    InchideLaIesire inchide(Q);
    deschide(Q,
             QStringLiteral("SELECT IN_CALITATE_DE_REPREZENTANT_AL FROM PERSOANE WHERE ID_PERSOANA = :id_persoana"),
             id_persoana);
    sectiuni::CereRand(Q, QStringLiteral("PERSOANE"));
    InCalitateDeReprezentantAl = Q.FieldByName(QStringLiteral("IN_CALITATE_DE_REPREZENTANT_AL")).AsInteger();
}

void TInCalitateDeReprezentantAl::IntializareFisaNoua() { InCalitateDeReprezentantAl = 0; }

ListaPozitii TInCalitateDeReprezentantAl::EsteComplet() const
{
    auto L = listaGoala();
    // Zero, the value of a new form, and negative values both count as no choice made.
    if (InCalitateDeReprezentantAl <= 0)
        Adauga(*L, VerificariA[Reprezentant]);
    return L;
}

ListaMotive TInCalitateDeReprezentantAl::PotSalva() const { return motiveGoale(); }

void TInCalitateDeReprezentantAl::Salveaza(int id_persoana, db::Query &Q)
{
    Q.Close();
    Q.SetSQL(QStringLiteral("UPDATE PERSOANE SET IN_CALITATE_DE_REPREZENTANT_AL = :IN_CALITATE_DE_REPREZENTANT_AL "
                            ""
                            ", UTILIZATOR = :UTILIZATOR, CALCULATOR = :CALCULATOR WHERE ID_PERSOANA = :id_persoana"));
    Q.ParamByName(QStringLiteral("IN_CALITATE_DE_REPREZENTANT_AL")).SetAsInteger(InCalitateDeReprezentantAl);
    Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    sectiuni::LeagaScriitor(Q);
    executa(Q);
}

std::unique_ptr<TInCalitateDeReprezentantAl>
TInCalitateDeReprezentantAl::Cloneaza(const TInCalitateDeReprezentantAl &Element) const
{
    return std::make_unique<TInCalitateDeReprezentantAl>(Element);
}

// ---- H0

void TH0::InitializarePaginaExistenta(int id_persoana, db::Query &Q)
{
    {
        // The first query has its own block so that its guard ends before the second one below
        // takes over Q; the section's data lies in two tables.
        InchideLaIesire inchide(Q);
        deschide(Q, QStringLiteral("SELECT H0 FROM PERSOANE WHERE ID_PERSOANA = :id_persoana"), id_persoana);
        sectiuni::CereRand(Q, QStringLiteral("PERSOANE"));
        Gospodareste = Q.FieldByName(QStringLiteral("H0")).AsInteger();
    }
    InchideLaIesire inchide(Q);
    deschide(Q,
             QStringLiteral("SELECT H0_VENIT_LUNAR_TOTAL, H0_VENIT_LUNAR_PERS FROM PERSOANE_H "
                            "WHERE ID_PERSOANA = :id_persoana"),
             id_persoana);
    // This row is made by TA1::Salveaza together with the person, and is required here just like
    // the one in PERSOANE.
    sectiuni::CereRand(Q, QStringLiteral("PERSOANE_H"));
    VenitLunarTotal = Q.FieldByName(QStringLiteral("H0_VENIT_LUNAR_TOTAL")).AsCurrency();
    VenitLunarPerPersoana = Q.FieldByName(QStringLiteral("H0_VENIT_LUNAR_PERS")).AsCurrency();
}

void TH0::IntializareFisaNoua() { *this = TH0(); }

ListaPozitii TH0::EsteComplet() const
{
    auto L = listaGoala();
    // Only the choice of household is checked; the two income amounts may be zero without being
    // reported.
    if (Gospodareste == 0)
        Adauga(*L, VerificareH0);
    return L;
}

ListaMotive TH0::PotSalva() const { return motiveGoale(); }

// Two updates, one for each table. If the second fails, the first has already been sent, so
// keeping both tables in step depends on the transaction the caller works in.
void TH0::Salveaza(int id_persoana, db::Query &Q)
{
    Q.Close();
    Q.SetSQL(QStringLiteral("UPDATE PERSOANE SET H0 = :H0"
                            ", UTILIZATOR = :UTILIZATOR, CALCULATOR = :CALCULATOR WHERE ID_PERSOANA = :id_persoana"));
    Q.ParamByName(QStringLiteral("H0")).SetAsInteger(Gospodareste);
    Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    sectiuni::LeagaScriitor(Q);
    executa(Q);
    Q.SetSQL(QStringLiteral("UPDATE PERSOANE_H SET H0_VENIT_LUNAR_TOTAL = :H0_VENIT_LUNAR_TOTAL, "
                            "H0_VENIT_LUNAR_PERS = :H0_VENIT_LUNAR_PERS"
                            ", UTILIZATOR = :UTILIZATOR, CALCULATOR = :CALCULATOR WHERE ID_PERSOANA = :id_persoana"));
    Q.ParamByName(QStringLiteral("H0_VENIT_LUNAR_TOTAL")).SetAsCurrency(VenitLunarTotal);
    Q.ParamByName(QStringLiteral("H0_VENIT_LUNAR_PERS")).SetAsCurrency(VenitLunarPerPersoana);
    Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    sectiuni::LeagaScriitor(Q);
    executa(Q);
}

// ---- I

void TI::InitializarePaginaExistenta(int id_persoana, db::Query &Q)
{
    InchideLaIesire inchide(Q);
    deschide(Q,
             QStringLiteral("SELECT MOD_PLATA, TITULAR_CONT, NUMAR_CONT, BANCA FROM PERSOANE "
                            "WHERE ID_PERSOANA = :id_persoana"),
             id_persoana);
    sectiuni::CereRand(Q, QStringLiteral("PERSOANE"));
    ModPlata = Q.FieldByName(QStringLiteral("MOD_PLATA")).AsInteger();
    TitularCont = Q.FieldByName(QStringLiteral("TITULAR_CONT")).AsString();
    NumarCont = Q.FieldByName(QStringLiteral("NUMAR_CONT")).AsString();
    Banca = Q.FieldByName(QStringLiteral("BANCA")).AsString();
}

void TI::IntializareFisaNoua() { *this = TI(); }

ListaPozitii TI::EsteComplet() const
{
    auto L = listaGoala();
    if (ModPlata == 0)
        Adauga(*L, VerificariI[0]);
    // 2 is payment by bank transfer, the only method that needs account details. Each missing
    // detail has its own entry, so a transfer with nothing filled in reports three; any other
    // non-zero method reports none.
    if (ModPlata == 2 && TitularCont.isEmpty())
        Adauga(*L, VerificariI[1]);
    if (ModPlata == 2 && NumarCont.isEmpty())
        Adauga(*L, VerificariI[2]);
    if (ModPlata == 2 && Banca.isEmpty())
        Adauga(*L, VerificariI[3]);
    return L;
}

ListaMotive TI::PotSalva() const { return motiveGoale(); }

// The account fields are written whatever ModPlata holds, so details entered for a transfer stay
// stored when another method is chosen later.
void TI::Salveaza(int id_persoana, db::Query &Q)
{
    Q.Close();
    Q.SetSQL(QStringLiteral("UPDATE PERSOANE SET MOD_PLATA = :MOD_PLATA, TITULAR_CONT = :TITULAR_CONT, "
                            "NUMAR_CONT = :NUMAR_CONT, BANCA = :BANCA"
                            ", UTILIZATOR = :UTILIZATOR, CALCULATOR = :CALCULATOR WHERE ID_PERSOANA = :id_persoana"));
    Q.ParamByName(QStringLiteral("MOD_PLATA")).SetAsInteger(ModPlata);
    Q.ParamByName(QStringLiteral("TITULAR_CONT")).SetAsString(TitularCont);
    Q.ParamByName(QStringLiteral("NUMAR_CONT")).SetAsString(NumarCont);
    Q.ParamByName(QStringLiteral("BANCA")).SetAsString(Banca);
    Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    sectiuni::LeagaScriitor(Q);
    executa(Q);
}

} // namespace UAsistentaInput
