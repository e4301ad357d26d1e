// Case files and their documents in the model: numbering, links, the priority pass, sheet owners.
#include "FixturaModel.h"

#include "datamodel/Eroare.h"
#include "platform/db/Error.h"

namespace testmodel {
namespace {

// The tests build case files through the model, save them, and load them again into another model
// where the check is about what was stored.
class CasemodelDosare : public FixturaModel
{
protected:
    // A saved person with one case file of each given kind, each with the given applications (dates in March).
    int persoanaCuDosare(const std::vector<std::pair<int, std::vector<int>>> &dosare)
    {
        auto m = persoanaNoua(QStringLiteral("Pop"));
        for (const auto &[tip, zile] : dosare) {
            TDosarN *d = dosarNou(*m, tip);
            // Each number is both the application's number and its day in March: {tdVMG, {1, 2}}
            // gives application "1" of 1 March and "2" of 2 March.
            for (int zi : zile)
                adaugaCerere(*d, QString::number(zi), Zi(2024, 3, zi));
        }
        // The model ends with this method, so callers get only the person's id and have to load
        // the case files again to reach them.
        return salveaza(*m);
    }

    // Gives the first case file of that kind, or nullptr when the person has none. The pointer
    // belongs to m's list and must not outlive m.
    TDosarN *dosarDeTip(TPersoana_InFisaPersonala &m, int tip)
    {
        for (int i = 0; i < m.ListaDosare->Count(); ++i)
            if (m.ListaDosare->GetItem(i)->DOSARE->TIP_DOSAR == tip)
                return m.ListaDosare->GetItem(i);
        return nullptr;
    }

    // Keeps the order of the list, so a comparison with the result checks the sorting as well as
    // the content.
    QStringList numereCereri(const TDosarN &d)
    {
        QStringList r;
        for (int i = 0; i < d.ListaCereri->Count(); ++i)
            r << d.ListaCereri->GetItem(i)->CERERI_DOSAR->NR_CERERE;
        return r;
    }
};

TEST_F(CasemodelDosare, ANewCaseFileTakesTheNextNumberOverEveryKindAndTheCreationMoment)
{
    auto m = persoanaNoua(QStringLiteral("Pop"));
    // The higher number sits on the other kind than the one created later. Counting per kind would
    // give 10 + 1 = 11; counting over both kinds gives 25 + 1 = 26.
    dosarNou(*m, tdVMG)->DOSARE->NR_DOSAR = 25;
    dosarNou(*m, tdAjutorIncalzire)->DOSARE->NR_DOSAR = 10;
    const int id = salveaza(*m);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE ID_PERSOANA = %1 AND STADIU = 'A'").arg(id)), 2);

    TPersoana_InFisaPersonala alta;
    alta.InitializeazaPozitieExistenta(id);
    // Taken before the case file is made, so its creation moment can be equal to this one or
    // later, but not earlier.
    const TDateTime inainte = TDateTime::FromDateTime(QDateTime::currentDateTime());
    TDosarN *d = dosarNou(alta, tdAjutorIncalzire);
    EXPECT_EQ(d->DOSARE->NR_DOSAR, 26);
    EXPECT_EQ(d->DOSARE->ID_DOSAR, -1);
    EXPECT_EQ(d->Stadiu, slNou);
    EXPECT_GE(d->DOSARE->DATA_DOSAR, inainte);
    EXPECT_EQ(d->ListaCereri->Count(), 0);
}

TEST_F(CasemodelDosare, AFuneralCaseFileListsItsLinkedApplicationsOnceAfterItsOwnSorted)
{
    const int id = persoanaCuDosare({{tdVMG, {1, 2}}, {tdAjutorInmormantare, {5, 9}}});
    TPersoana_InFisaPersonala m;
    m.InitializeazaPozitieExistenta(id);
    TDosarN *vmg = dosarDeTip(m, tdVMG);
    TDosarN *inm = dosarDeTip(m, tdAjutorInmormantare);
    ASSERT_TRUE(vmg && inm);
    EXPECT_EQ(numereCereri(*inm), (QStringList{"9", "5"})) << "newest first";
    // The lists run newest first, so index 1 is the older of the two applications in each case
    // file.
    const int idLegata = vmg->ListaCereri->GetItem(1)->CERERI_DOSAR->ID_CERERE;   // application "1"
    const int idProprie = inm->ListaCereri->GetItem(1)->CERERI_DOSAR->ID_CERERE;   // application "5"
    // the link column names the funeral benefit's own record, which this fixture does not make
    A->Exec(QStringLiteral("ALTER TABLE CERERI_DOSAR_LINK DROP CONSTRAINT FK_CERERI_DOSAR_LINK_6"));
    scrie([&](db::Query &q) {
        // One link brings in an application of the other case file, the second names an
        // application the funeral file already owns. Without a check for duplicates the list would
        // read "9", "5", "5", "1".
        for (int cerere : {idLegata, idProprie}) {
            auto l = std::make_shared<TCERERI_DOSAR_LINK>();
            l->InitializarePozitieNoua();
            l->ID_CERERE = cerere;
            l->ID_DOSAR = vmg->DOSARE->ID_DOSAR;
            l->ID_DOSAR_AJ_INMORMANTARE = inm->DOSARE->ID_DOSAR;
            Cache->ListaCuDosare->ListaCERERI_DOSAR_LINK.FaInsert(l, q);
        }
    });
    // The first model was loaded before the links existed, so the result is read from a model
    // loaded after the commit.
    TPersoana_InFisaPersonala dinNou;
    dinNou.InitializeazaPozitieExistenta(id);
    EXPECT_EQ(numereCereri(*dosarDeTip(dinNou, tdAjutorInmormantare)), (QStringList{"9", "5", "1"}));
    EXPECT_EQ(numereCereri(*dosarDeTip(dinNou, tdVMG)), (QStringList{"2", "1"})) << "the VMG column is empty";
    const TCerereN *c = dosarDeTip(dinNou, tdAjutorInmormantare)->ListaCereri->GetItem(0);
    EXPECT_EQ(c->StareLinie, slVechi);
    // The text shown for the document is put together from the stored number and date: "9" and 9
    // March 2024.
    EXPECT_EQ(c->DocumentScanat->fInfoDocument, QStringLiteral("9, din 09 martie 2024"));
}

TEST_F(CasemodelDosare, ASheetMovedToAnotherApplicationSurvivesTheDeleteOfItsFormerOne)
{
    const int id = persoanaCuDosare({{tdVMG, {1, 2}}});
    int idFisa = -1, idRamas = -1;
    {
        // The sheet is stored under application "2" by a first model. The second model then meets
        // it as an existing row, which is what makes the later change an update and not an insert.
        TPersoana_InFisaPersonala m;
        m.InitializeazaPozitieExistenta(id);
        TDosarN *d = dosarDeTip(m, tdVMG);
        const int idSters = d->ListaCereri->GetItem(0)->CERERI_DOSAR->ID_CERERE;   // "2", newest
        adaugaFisa(*d, Zi(2024, 4, 1), idSters);
        salveaza(m);
    }
    TPersoana_InFisaPersonala m;
    m.InitializeazaPozitieExistenta(id);
    TDosarN *d = dosarDeTip(m, tdVMG);
    ASSERT_EQ(d->ListaFiseCalcul->Count(), 1);
    TFisaCalculN *f = d->ListaFiseCalcul->GetItem(0);
    idFisa = f->LISTA_FISE_CALCUL_DOSAR->ID_FISA_CALCUL;
    idRamas = d->ListaCereri->GetItem(1)->CERERI_DOSAR->ID_CERERE;
    // Application "2" is deleted and its sheet moved to "1" in one save. The sheet must already
    // name "1" when "2" goes, which is why its update is marked as a priority one below.
    d->ListaCereri->GetItem(0)->StareLinie = slSters;
    f->LISTA_FISE_CALCUL_DOSAR->ID_CERERE = idRamas;
    f->StareLinie = slModificat;
    f->db_update_prioritar = true;
    salveaza(m);
    EXPECT_EQ(numar(QStringLiteral("SELECT ID_CERERE FROM LISTA_FISE_CALCUL_DOSAR WHERE ID_FISA_CALCUL = %1").arg(idFisa)),
              idRamas);
}

TEST_F(CasemodelDosare, ANewSheetWithoutApplicationTakesTheLargestRemainingOne)
{
    const int id = persoanaCuDosare({{tdVMG, {1, 2}}, {tdAlocatieSustinereFamilie, {3}}});
    {
        TPersoana_InFisaPersonala m;
        m.InitializeazaPozitieExistenta(id);
        TDosarN *vmg = dosarDeTip(m, tdVMG);
        // The expected owner is chosen by the largest ID_CERERE, not by date or place in the list,
        // so the test works it out from both ids.
        const int maxim = std::max(vmg->ListaCereri->GetItem(0)->CERERI_DOSAR->ID_CERERE,
                                   vmg->ListaCereri->GetItem(1)->CERERI_DOSAR->ID_CERERE);
        // No application is passed, so the sheet starts with ID_CERERE -1 and the save has to
        // choose one.
        TFisaCalculN *f = adaugaFisa(*vmg, Zi(2024, 4, 1));
        salveaza(m);
        EXPECT_EQ(numar(QStringLiteral("SELECT ID_CERERE FROM LISTA_FISE_CALCUL_DOSAR WHERE ID_FISA_CALCUL = %1")
                            .arg(f->LISTA_FISE_CALCUL_DOSAR->ID_FISA_CALCUL)),
                  maxim);
    }
    // every application removed: the sheet would have none, and the save is refused before any write
    TPersoana_InFisaPersonala m;
    m.InitializeazaPozitieExistenta(id);
    TDosarN *asf = dosarDeTip(m, tdAlocatieSustinereFamilie);
    asf->ListaCereri->GetItem(0)->StareLinie = slSters;
    // This unrelated edit is a probe: the name belongs to the person's row, so finding it stored
    // after the refusal would mean that part of the save had been written.
    m.Persoana->NUME = QStringLiteral("Schimbat");
    TFisaCalculN *fara = adaugaFisa(*asf, Zi(2024, 4, 1));
    // The exception is caught by hand because the clerk's whole message is compared, including the
    // number of the case file.
    try {
        salveaza(m);
        ADD_FAILURE() << "a sheet without application was stored";
    } catch (const UStructuriDate::EroareDate &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Dosarul de alocatie pentru sustinerea familiei cu numarul %1 are o fisa "
                                              "de calcul noua, dar nicio cerere: cererile lui au fost sterse.\r\n"
                                              "Adaugati o cerere la acest dosar sau renuntati la fisa de calcul noua. "
                                              "Nu s-a salvat nimic.")
                                   .arg(asf->DOSARE->NR_DOSAR));
    }
    // The refusal must leave the model as it was: the sheet still without an owner and the
    // application still with its id. The second save below depends on both.
    EXPECT_EQ(fara->LISTA_FISE_CALCUL_DOSAR->ID_CERERE, -1);
    EXPECT_EQ(asf->ListaCereri->GetItem(0)->CERERI_DOSAR->ID_CERERE > 0, true);
    // Application "3" was marked for deletion in the refused save, so its row must still be there.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR WHERE NR_CERERE = '3'")), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Schimbat'")), 0);

    // with an application left, the same sheet is stored under it
    asf->ListaCereri->GetItem(0)->StareLinie = slVechi;
    // The same model is saved again. The sheet still has -1, and application "3", now kept, is the
    // only one it can take.
    salveaza(m);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR WHERE ID_CERERE = %1")
                        .arg(asf->ListaCereri->GetItem(0)->CERERI_DOSAR->ID_CERERE)),
              1);
}

TEST_F(CasemodelDosare, ARemovedCaseFileTakesNoNewDocuments)
{
    const int id = persoanaCuDosare({{tdVMG, {1}}});
    TPersoana_InFisaPersonala m;
    m.InitializeazaPozitieExistenta(id);
    TDosarN *d = dosarDeTip(m, tdVMG);
    d->Stadiu = slSters;
    // The existing application is removed together with its case file, so the one added next is
    // the only document that could still ask to be written.
    d->ListaCereri->GetItem(0)->StareLinie = slSters;
    // The new application is in the list with a state of its own, but its case file is being
    // deleted. Stored, it would name a case file that no longer exists, so the save has to pass
    // over it.
    adaugaCerere(*d, QStringLiteral("noua"), Zi(2024, 5, 1));
    salveaza(m);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE ID_PERSOANA = %1").arg(id)), 0);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR WHERE NR_CERERE = 'noua'")), 0);
}

} // namespace
} // namespace testmodel
