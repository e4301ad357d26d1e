// The person file saved while another workstation saves the same person's rows.
#include "FixturaModel.h"

#include "platform/db/Error.h"

namespace testmodel {
namespace {

class FisaConcurenta : public FixturaModel
{
protected:
    void SetUp() override
    {
        FixturaModel::SetUp();
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("bogdan"));
        A->Activeaza();
        auto m = persoanaNoua(QStringLiteral("Pop"));
        m->Persoana->TELEFON = QStringLiteral("0736984572");
        adaugaCopil(*m, QStringLiteral("Dan"), QStringLiteral("5010101220001"));
        dosarNou(*m, tdVMG)->DOSARE->DATA_DOSAR = Zi(2024, 1, 5);
        id = salveaza(*m);
        idDosar = int(numar(QStringLiteral("SELECT ID_DOSAR FROM DOSARE WHERE ID_PERSOANA = %1").arg(id)));
    }

    std::unique_ptr<TPersoana_InFisaPersonala> deschide()
    {
        A->Activeaza();
        auto m = std::make_unique<TPersoana_InFisaPersonala>();
        m->InitializeazaPozitieExistenta(id);
        return m;
    }
    // The other workstation's save of the person's rows of `tabela`.
    void altulScrie(const char *tabela, const char *valori)
    {
        B->Exec(QStringLiteral("UPDATE %1 SET %2, UTILIZATOR = 'bogdan', CALCULATOR = 'PC2' WHERE ID_PERSOANA = %3")
                    .arg(QLatin1String(tabela), QLatin1String(valori))
                    .arg(id));
        A->Activeaza();
    }
    void esteRefuzata(TPersoana_InFisaPersonala &m)
    {
        try {
            salveaza(m);
            ADD_FAILURE() << "the person file wrote over the other workstation's save";
        } catch (const db::ConflictError &e) {
            EXPECT_EQ(e.Message(), db::MesajConflict());
        }
        EXPECT_FALSE(GlobalTR->Active());
    }
    int64_t cate(const QString &sql) { return numar(sql.arg(id)); }
    TDosarN &dosar(TPersoana_InFisaPersonala &m)
    {
        TDosarN &d = *m.ListaDosare->GetItem(0);
        d.Stadiu = slModificat;
        return d;
    }

    std::unique_ptr<testdate::Statie> B;
    int id = -1, idDosar = -1;
};

// Whichever of the file's changed rows the other workstation saved, and with the persons list read in
// between (as the person search does), the file's save is refused at every press with nothing of
// it written; opened again, the same change goes through and keeps the other's value. A row the file
// did not change is not written, so the other's save of it refuses nothing.
TEST_F(FisaConcurenta, ARowSavedElsewhereSinceTheFileOpenedRefusesItsSaveUntilItIsOpenedAgain)
{
    struct Caz
    {
        const char *tabela;
        const char *valoareaAltuia;   // what the other workstation saves
        bool fisaOSchimba;            // whether the file changes that row too
    };
    const Caz cazuri[] = {
        {"PERSOANE", "TELEFON = '0254-111-222'", true},
        {"PERSOANE_H1", "H1_1_VALOARE = 2500", true},
        {"COPIII_SOLICITANTULUI", "CNP = '5010101220002'", true},
        {"PERSOANE_H1", "H1_3_VALOARE = 700", false},
    };
    int n = 0;
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.tabela);
        const QString altul = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND ID_PERSOANA = %3")
                                  .arg(QLatin1String(c.tabela), QLatin1String(c.valoareaAltuia))
                                  .arg(id);
        const QString mail = QStringLiteral("pop%1@exemplu.ro").arg(++n);
        const QString mailScris = QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE MAIL = '%1'").arg(mail);
        auto m = deschide();
        m->Persoana->MAIL = mail;
        if (c.fisaOSchimba && QByteArray(c.tabela) == "COPIII_SOLICITANTULUI") {
            m->InfoPersoana->ListaCopiii.GetItem(0)->Stadiu = slModificat;
            m->InfoPersoana->ListaCopiii.GetItem(0)->COPIII_SOLICITANTULUI->PRENUME = QStringLiteral("Mare");
        }
        if (c.fisaOSchimba && QByteArray(c.tabela) == "PERSOANE_H1")
            m->InfoPersoana->PERSOANE_H1->H1_2_VALOARE = Currency::FromLei(100);
        altulScrie(c.tabela, c.valoareaAltuia);
        (void)Cache->ListaPERSOANE->Lista();
        (void)Cache->InfoPersoane->ListaPERSOANE_H1->Lista();
        (void)Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI->Lista();
        if (!c.fisaOSchimba) {
            ASSERT_NO_THROW(salveaza(*m));
            EXPECT_EQ(numar(altul), 1);
            EXPECT_EQ(numar(mailScris), 1);
            continue;
        }
        for (int apasare = 0; apasare < 2; ++apasare) {
            esteRefuzata(*m);
            EXPECT_EQ(numar(altul), 1);
            EXPECT_EQ(numar(mailScris), 0);
        }
        auto din = deschide();
        din->Persoana->MAIL = mail;
        ASSERT_NO_THROW(salveaza(*din));
        EXPECT_EQ(numar(altul), 1);
        EXPECT_EQ(numar(mailScris), 1);
    }
}

// A file saved twice by its clerk, and a file saved with nothing else saved meanwhile, go through.
TEST_F(FisaConcurenta, AFileSavedAgainByItsOwnClerkIsNeverRefused)
{
    auto m = deschide();
    for (const char *tel : {"0722000001", "0722000002"}) {
        m->Persoana->TELEFON = QString::fromLatin1(tel);
        ASSERT_NO_THROW(salveaza(*m));
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE TELEFON = '%1'").arg(QLatin1String(tel))), 1);
    }
}

// The case file's stage, amount in payment and hours are the decisions': a file whose clerk corrected
// the case file's date never sets them back, whether the decision was saved on another workstation
// (refused at every press) or on this one (the date written, the decided stage kept).
TEST_F(FisaConcurenta, TheCaseFilesStageDecidedMeanwhileIsNeverSetBack)
{
    const QString stadiu = QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE STADIU = 'S' AND ID_PERSOANA = %1");
    const QString data = QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE DATA_DOSAR = '2024-02-05' AND ID_PERSOANA = %1");
    altulScrie("DOSARE", "STADIU = 'P'");

    auto m = deschide();
    dosar(*m).DOSARE->DATA_DOSAR = Zi(2024, 2, 5);
    altulScrie("DOSARE", "STADIU = 'S'");
    (void)Cache->ListaCuDosare->ListaDOSARE.Lista();
    for (int apasare = 0; apasare < 2; ++apasare) {
        esteRefuzata(*m);
        EXPECT_EQ(cate(stadiu), 1);
        EXPECT_EQ(cate(data), 0);
    }

    // this workstation's own decision, saved after the file opened
    m = deschide();
    dosar(*m).DOSARE->DATA_DOSAR = Zi(2024, 2, 5);
    scrie([&](db::Query &q) {
        TListaDOSARE &l = Cache->ListaCuDosare->ListaDOSARE;
        TListaDOSARE::PtrRand r;
        ASSERT_TRUE(l.GetDOSARE(idDosar, r));
        TDOSARE decis = *r;
        decis.STADIU = QStringLiteral("T");
        decis.SUMA_IN_PLATA = Currency::FromLei(120);
        decis.ORE_MUNCITE = Currency::FromLei(12);
        l.FaUpdate(decis, q);
    });
    ASSERT_NO_THROW(salveaza(*m));
    EXPECT_EQ(cate(data), 1);
    EXPECT_EQ(cate(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE STADIU = 'T' AND SUMA_IN_PLATA = 120 AND "
                                  "ORE_MUNCITE = 12 AND ID_PERSOANA = %1")),
              1);
}

} // namespace
} // namespace testmodel
