/*
 * Checks the family list TComponentaFamilie in memory and against COMPONENTA_PERSOANE: adding
 * members, marking them deleted, saving, loading and sorting. Members carry a stage (seNou,
 * seVechi, seSters) that a save turns into inserts, updates or deletes. Names of partner, children
 * and dependants are kept in other tables, so the tests save those first and then the family. A
 * child's real id must also be copied into the family before the family is saved.
 */
#include "tests/legacy/BazaLegacy.h"

#include "datamodel/TabelePersoane.h"
#include "legacy/SectiuniSQL.h"
#include "legacy/UAsistentaInput_ComponentaFamiliei_ListaPersoane.h"
#include "legacy/UAsistentaInput_SectiuniDFG.h"
#include "legacy/UAsistentaInput_TE1.h"
#include "platform/db/DataModule.h"

using namespace UAsistentaInput_ComponentaFamiliei_ListaPersoane;

namespace {

class LegacyComponenta : public testlegacy::BazaLegacy
{
protected:
    void salveaza(TComponentaFamilie &f, int id) { f.Salveaza(id, *GlobalQ1, *GlobalQ2, *GlobalQ3, *GlobalQ4); }
    void incarca(TComponentaFamilie &f, int id) { f.PopuleazaDict(Q(), *GlobalQ1, *GlobalQ2, *GlobalQ3, *GlobalQ4, id); }

    int intretinut(int id, const QString &nume)
    {
        // The five columns bound by hand below. The same list goes to the constructor and to SQL,
        // so a column added here needs its own ParamByName line too.
        const QStringList numite{"ID_PERSOANA_IN_INTRETINERE", "ID_PERSOANA", "NUME", "PRENUME", "ID_JUDET"};
        const sectiuni::CompletareInsert<UStructuriDate::TPERSOANE_IN_INTRETINERE> c(numite);
        // A step of 1 takes a fresh id, which is known before the insert and can be returned to
        // the caller.
        const int nou = static_cast<int>(numar("SELECT GEN_ID(G_ID_PERSOANA_IN_INTRETINERE, 1) FROM RDB$DATABASE"));
        // Takes a county that exists instead of a fixed id; with JUDETE empty, MIN is NULL and
        // this becomes 0.
        const int judet = static_cast<int>(numar("SELECT MIN(ID_JUDET) FROM JUDETE"));
        Q().SetSQL(c.SQL(QStringLiteral("PERSOANE_IN_INTRETINERE"), numite));
        c.Leaga(Q(), nou);
        Q().ParamByName(QStringLiteral("ID_PERSOANA_IN_INTRETINERE")).SetAsInteger(nou);
        Q().ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(id);
        Q().ParamByName(QStringLiteral("NUME")).SetAsString(nume);
        Q().ParamByName(QStringLiteral("PRENUME")).SetAsString(QStringLiteral("X"));
        Q().ParamByName(QStringLiteral("ID_JUDET")).SetAsInteger(judet);
        Q().ExecSQL();
        return nou;
    }

    // "role:id of dependant or child:name" of the sorted list
    static QStringList ordine(const TComponentaFamilie &f)
    {
        // Reads the sorted list, which stays empty until Sortare has run.
        QStringList s;
        for (int i = 0; i < f.Count(); ++i)
            s << f.GetItem(i)->TIP_PERSOANA + QLatin1Char(':') + f.GetItem(i)->nume_si_prenume;
        return s;
    }

    QString randuriFamilie(int id)
    {
        // LIST skips NULL, so without the COALESCE a member with no child id would vanish from the
        // text. The inner ORDER BY puts the rows in the order of their ids, as in
        // "TITULAR:NULL,COPIL:12". A person with no rows gives "<NULL>".
        return text(QStringLiteral("SELECT LIST(TIP_PERSOANA || ':' || COALESCE(ID_COPIL, 'NULL'), ',') FROM "
                                   "(SELECT TIP_PERSOANA, ID_COPIL FROM COMPONENTA_PERSOANE WHERE ID_PERSOANA = %1 "
                                   "ORDER BY ID_COMPONENTA_PERSOANE)")
                        .arg(id));
    }
};

TEST_F(LegacyComponenta, NewFormHolderPartnerAndDependants)
{
    TComponentaFamilie f;
    f.IntializareFisaNoua();
    ASSERT_EQ(f.NumarMembri(), 1);
    EXPECT_EQ(f.Membru(0)->ID_COMPONENTA_PERSOANE, -2);
    EXPECT_EQ(f.Membru(0)->TIP_PERSOANA, "TITULAR");
    EXPECT_EQ(f.Membru(0)->StadiuElement, seNou);
    // Temporary ids run downwards: the holder has -2, so the next one is -3.
    EXPECT_EQ(f.Get_new_id_nou_si_negativ(), -3);

    f.AdaugaPartener(QStringLiteral("Pop Ana"));
    // A second partner takes the place of the first: the count stays at 2 and the name is the
    // later one.
    f.AdaugaPartener(QStringLiteral("Pop Maria"));
    EXPECT_EQ(f.NumarMembri(), 2);
    TPersoanaComponenta *p = nullptr;
    ASSERT_TRUE(f.GetPartener(p));
    EXPECT_EQ(p->nume_si_prenume, "Pop Maria");

    f.Marcheaza_DELETE_PartenerulTitularului();
    // Marking keeps the member in memory, so the pointer fetched earlier still reaches it; the
    // flag are_partener drops at once.
    EXPECT_EQ(p->StadiuElement, seSters);
    EXPECT_FALSE(f.are_partener);

    f.AdaugaPersoanaInIntretinere(5);
    EXPECT_TRUE(f.GetPozitieDupa_id_persoana_in_intretinere(5, p));
    EXPECT_EQ(p->TIP_PERSOANA, "ALTUL");
    EXPECT_FALSE(f.GetPozitieDupa_id_copil(77, p));
    EXPECT_EQ(p->TIP_PERSOANA, "ALTUL") << "a lookup that finds nothing leaves its out-parameter alone";
    // The copy carries the same ids as the holder already in the list, and adding it must throw.
    EXPECT_THROW(f.AdaugaLaDict_Extern(std::make_unique<TPersoanaComponenta>(*f.Membru(0)), true), EroareAplicatie);
}

TEST_F(LegacyComponenta, SaveWritesByStageAndNeverInsertsTwice)
{
    const int id = persoanaNoua();
    TComponentaFamilie f;
    f.IntializareFisaNoua();
    f.AdaugaPartener(QStringLiteral("Pop Ana"));
    f.Marcheaza_DELETE_PartenerulTitularului();  // never stored: nothing to write

    UAsistentaInput_TE1::TE1 e1;
    e1.IntializareFisaNoua();
    for (const char *n : {"Ana", "Bogdan"}) {
        auto c = std::make_unique<UAsistentaInput_TE1::TCopil>();
        c->id_copil = -1;
        c->Nume = QString::fromLatin1(n);
        // One call feeds both models: the child goes into e1 and a COPIL member into f.
        e1.AdaugaCopilNou(std::move(c), f);
    }
    // Children are saved before the family because id_copil_real_nou is needed for the next step.
    e1.Salveaza(id, *GlobalQ1, *GlobalQ2, *GlobalQ3, *GlobalQ4);
    // the first child's stored id is put in; the second keeps its temporary one
    f.Adaugaid_urile_noi_copil(-1, e1.GetItem(0)->id_copil_real_nou);

    const int64_t gen = generator("G_ID_COMPONENTA_PERSOANE");
    salveaza(f, id);
    // The child whose id was not passed on is still written, with ID_COPIL NULL. The partner,
    // added and marked before any save, leaves no row.
    EXPECT_EQ(randuriFamilie(id),
              QStringLiteral("TITULAR:NULL,COPIL:%1,COPIL:NULL").arg(e1.GetItem(0)->id_copil_real_nou));
    // Three ids for three rows, the holder and two children; the dropped partner used none.
    EXPECT_EQ(generator("G_ID_COMPONENTA_PERSOANE"), gen + 3);

    f.Membru(0)->MUNCESTE = QStringLiteral("N");
    // The members are stored now, so this save must update: still 3 rows, no new generator value,
    // and the changed MUNCESTE in the table.
    salveaza(f, id);
    EXPECT_EQ(randuri(QStringLiteral("COMPONENTA_PERSOANE"), id), 3);
    EXPECT_EQ(generator("G_ID_COMPONENTA_PERSOANE"), gen + 3);
    EXPECT_EQ(text(QStringLiteral("SELECT MUNCESTE FROM COMPONENTA_PERSOANE WHERE ID_PERSOANA = %1 AND "
                                  "TIP_PERSOANA = 'TITULAR'")
                       .arg(id)),
              "N");

    // a member stored by this model and then marked leaves the table
    f.Membru(0)->StadiuElement = seSters;
    salveaza(f, id);
    EXPECT_EQ(randuriFamilie(id), QStringLiteral("COPIL:%1,COPIL:NULL").arg(e1.GetItem(0)->id_copil_real_nou));
    // The delete must leave no rows behind in TMP_FOR_DELETE.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM TMP_FOR_DELETE"), 0);
}

TEST_F(LegacyComponenta, LoadNamesSortAndMarkDependants)
{
    const int id = persoanaNoua(QStringLiteral("Pop"));
    UAsistentaInput::TD d;
    d.IntializareFisaNoua();
    d.SetD1_NUME(QStringLiteral("Pop"));
    d.SetD1_PRENUME(QStringLiteral("Ana"));
    d.Salveaza(id, Q());

    TComponentaFamilie nou;
    nou.IntializareFisaNoua();
    // Added with an empty name on purpose: the "Pop Ana" expected after the load can come only
    // from the partner page saved above.
    nou.AdaugaPartener(QString());
    nou.AdaugaPersoanaInIntretinere(intretinut(id, QStringLiteral("Ionescu")));
    nou.AdaugaPersoanaInIntretinere(intretinut(id, QStringLiteral("Vasile")));
    UAsistentaInput_TE1::TE1 e1;
    e1.IntializareFisaNoua();
    auto c = std::make_unique<UAsistentaInput_TE1::TCopil>();
    c->id_copil = -1;
    c->Nume = QStringLiteral("Pop");
    c->Prenume = QStringLiteral("Dan");
    e1.AdaugaCopilNou(std::move(c), nou);
    e1.Salveaza(id, *GlobalQ1, *GlobalQ2, *GlobalQ3, *GlobalQ4);
    nou.Adaugaid_urile_noi_copil(-1, e1.GetItem(0)->id_copil_real_nou);
    salveaza(nou, id);

    TComponentaFamilie f;
    incarca(f, id);
    EXPECT_FALSE(Q().Active());
    // Holder, partner, two dependants and one child.
    EXPECT_EQ(f.NumarMembri(), 5);
    EXPECT_EQ(f.Count(), 0) << "the sorted list is built by Sortare only";
    EXPECT_TRUE(f.are_partener);
    EXPECT_TRUE(f.are_alte_persoane_in_intretinere);
    EXPECT_EQ(f.Membru(0)->StadiuElement, seVechi);
    EXPECT_EQ(f.Membru(0)->ID_COMPONENTA_PERSOANE_REAL, -1);
    f.Sortare();
    // Alphabetical by role, then by name within ALTUL. The holder has no first name, so the
    // joining space stays at the end of "Pop ".
    EXPECT_EQ(ordine(f), (QStringList{"ALTUL:Ionescu X", "ALTUL:Vasile X", "COPIL:Pop Dan", "PARTENER:Pop Ana",
                                      "TITULAR:Pop "}));

    f.Marcheaza_DELETE_ToatePersoaneleAflateInIntretinere();
    EXPECT_EQ(f.GetItem(0)->StadiuElement, seSters);
    EXPECT_EQ(f.GetItem(1)->StadiuElement, seSters);
    EXPECT_FALSE(f.are_alte_persoane_in_intretinere);
    // Puts one dependant back by hand. The flag are_alte_persoane_in_intretinere is already false,
    // so the second call must pass it by.
    f.GetItem(1)->StadiuElement = seVechi;
    f.Marcheaza_DELETE_ToatePersoaneleAflateInIntretinere();
    EXPECT_EQ(f.GetItem(1)->StadiuElement, seVechi) << "a second call does nothing";

    salveaza(f, id);
    // Of the five stored members only the first dependant is still marked, so 5 - 1 = 4 rows
    // remain.
    EXPECT_EQ(randuri(QStringLiteral("COMPONENTA_PERSOANE"), id), 4);
}

TEST_F(LegacyComponenta, UnknownRoleStopsTheLoad)
{
    const int id = persoanaNoua();
    TComponentaFamilie nou;
    nou.IntializareFisaNoua();
    salveaza(nou, id);
    // Written by SQL straight into the table. The holder's is the family's single row, so the load
    // meets the unknown role at once.
    exec(QStringLiteral("UPDATE COMPONENTA_PERSOANE SET TIP_PERSOANA = 'ALTA', UTILIZATOR = 'ana', "
                        "CALCULATOR = 'pc' WHERE ID_PERSOANA = %1")
             .arg(id));
    TComponentaFamilie f;
    try {
        incarca(f, id);
        // FAIL returns from the test and throws nothing, so the handler below cannot swallow it.
        FAIL() << "an unknown role must stop the load";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), "Nu stiu de unde preiau numele si prenumele persoanelor apte de munca pentru tipul de "
                               "persoana: \"ALTA\"");
    }
    // A load that breaks off must still close the query and leave no half-filled list.
    EXPECT_FALSE(Q().Active());
    EXPECT_EQ(f.NumarMembri(), 0);
}

} // namespace
