// A change request open here while another workstation saves the same holder's person file.
#include "BazaCerere.h"

#include "casemodel/UAsistentaInput_Persoana.h"
#include "platform/db/Error.h"

using namespace testcerere;

namespace {

class CerereDupaFisa : public BazaCerere
{
protected:
    void SetUp() override
    {
        BazaCerere::SetUp();
        t = titular(QStringLiteral("Pop"));
        copil(t, QStringLiteral("Pop"), QStringLiteral("Ion"));
        intretinut(t, QStringLiteral("Pop"), QStringLiteral("Ana"));
        scrie([&](db::Query &q) { sectiune<TListaPERSOANE_H>(t, q, {}); });   // every section stored, as a file leaves them
        cache();
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("bogdan"));
        peB([] {
            GlobalTR->StartTransaction();
            CreeazaCache();
            GlobalTR->Commit();
        });
    }
    void TearDown() override
    {
        peB([] { ElibereazaCache(); });
        BazaCerere::TearDown();
    }

    template <class F>
    void peB(F &&f)
    {
        testdate::PeAltaStatie(*B, cacheB, *A, std::forward<F>(f));
    }

    // The person file's model as the window holds it, opened on B.
    std::unique_ptr<UAsistentaInput::TPersoana_InFisaPersonala> fisaPeB()
    {
        auto m = std::make_unique<UAsistentaInput::TPersoana_InFisaPersonala>();
        peB([&] { m->InitializeazaPozitieExistenta(t); });
        return m;
    }
    void salveazaPeB(UAsistentaInput::TPersoana_InFisaPersonala &m)
    {
        peB([&] {
            db::RollbackGuard g(*GlobalTR);
            GlobalTR->StartTransaction();
            m.Salveaza(*GlobalQ);
            GlobalTR->Commit();
        });
    }

    int t = -1;
    std::unique_ptr<testdate::Statie> B;
    std::unique_ptr<TCache> cacheB;
};

// The person file on B changes only the surname: one row written, so the request opened before on A
// still saves its new income. A row the file did change meets the request's save and is refused.
TEST_F(CerereDupaFisa, AFileThatChangedOnlyTheSurnameWritesOneRowAndRefusesNoOtherForm)
{
    auto o = incarca(t);
    auto fisa = fisaPeB();
    auto fisaVenit = fisaPeB();

    marcheazaScriitorii();
    const auto contorH = [&] { return A->Int64(QStringLiteral("SELECT MAX(FC_HASH) FROM PERSOANE_H")); };
    const int64_t h = contorH();
    fisa->Persoana->NUME = QStringLiteral("Popescu");
    salveazaPeB(*fisa);
    EXPECT_EQ(scrise(), QStringList{QStringLiteral("PERSOANE")});
    EXPECT_EQ(scriseIn(QStringLiteral("PERSOANE")), 1);
    EXPECT_EQ(contorH(), h);

    o->h(1, 2).Bifa = 1;
    o->h(1, 2).Valoare = Currency::FromLei(200);
    EXPECT_TRUE(salveaza(*o));
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_H1 WHERE H1_2_VALOARE = 200 AND ID_PERSOANA = %1")
                           .arg(t)),
              1);
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Popescu' AND ID_PERSOANA = %1").arg(t)),
              1);

    // a second file, opened before the request's save, changes the same income: refused, the request's stays
    fisaVenit->InfoPersoana->PERSOANE_H1->H1_2_VALOARE = Currency::FromLei(50);
    EXPECT_THROW(salveazaPeB(*fisaVenit), db::ConflictError);
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_H1 WHERE H1_2_VALOARE = 200 AND ID_PERSOANA = %1")
                           .arg(t)),
              1);
}

} // namespace
