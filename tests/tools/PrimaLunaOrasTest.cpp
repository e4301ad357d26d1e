// The first month of a generated town as the decisions workbench runs it for the month after the
// town's last closed one: the general recalculation, the decision lists, their save.
#include "benefits/calculation/RecalculGeneral.h"
#include "benefits/calculation/TListaDosareLoco.h"
#include "decisions/SalvareDispozitii.h"
#include "decisions/UHelper_DispozitiaPrimarului_N.h"
#include "tests/datamodel/BazaTest.h"
#include "tools/velor-gen/GeneratorOras.h"

#include "core/util/GrupConversiiData.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/TCache.h"

#include <QDateTime>
#include <iostream>
#include <map>
#include <gtest/gtest.h>

namespace {

using namespace UHelper_DispozitiaPrimarului_N;

TEST(PrimaLunaOras, TheFirstDecisionsRunEndsFewRightsAndKeepsEveryKindInPayment)
{
    testsupport::TempDatabase tmp;
    testdate::PregatesteBazaReala(tmp);
    velorgen::GenereazaOras(tmp.Db(), {11, 0.01, {}});
    const int luna = 1;
    const int64_t inPlata = testsupport::Scalar(tmp.Db(), QStringLiteral("select count(*) from dosare where stadiu = 'P'"));

    testdate::Statie A(tmp, QStringLiteral("ana"));
    A.Exec(QStringLiteral("update configurare set utilizator = 'ana', calculator = 'PC'"));
    GlobalTR->StartTransaction();
    CreeazaCache();
    GlobalTR->Commit();
    // the workbench decides the month after the last closed one, in the working year the town left
    const int an = Cache->Configurari->CONFIGURARE.AN_CURENT;
    EXPECT_EQ(an, velorgen::AnSfarsit + 1);
    UProceduriCalcul::TListaDosareLoco set;
    const int fiseNoi = UProceduriCalcul::RuleazaRecalculGeneral(TDateTime::FromDateTime(QDateTime::currentDateTime()),
                                                                 &set, nullptr, nullptr, [](const QString &) {});
    TListaDosare lista;
    lista.Populeaza(luna, an, set);
    std::map<int, int> modificatePeTip;
    for (const TLista l : {TLista::Modificare, TLista::RepunereInPlataSiModificare})
        for (const TDosar *d : lista.Lista(l))
            ++modificatePeTip[d->TipDosar_INT];
    const TSalvareDispozitii salvare(lista, 1, UltimaZiDinLuna(TDateTime::EncodeDate(an, luna, 1)));
    salvare.Numeroteaza();
    salvare.Salveaza(nullptr, nullptr, nullptr);
    ElibereazaCache();

    // the month the decisions take effect pays each holder one VMG at most: the new case files it grants
    // and the suspended ones it reinstates belong to holders paid no other; and no more kindergarten
    // files than he has children at kindergarten
    GlobalTR->StartTransaction();
    CreeazaCache();
    GlobalTR->Commit();
    std::map<int, int> vmgPeTitular, gradinitaPeTitular;
    for (const UStructuriDate::TDosarPlatit &p : UStructuriDate::DosarePlatitePeLuna(
             TDateTime::EncodeDate(an, luna + 1, 1),
             [](int tip) { return tip == UStructuriDate::tdVMG || tip == UStructuriDate::tdSuplimentEducational; }))
        ++(p.TIP_DOSAR == UStructuriDate::tdVMG ? vmgPeTitular : gradinitaPeTitular)[p.ID_PERSOANA];
    ElibereazaCache();
    EXPECT_GT(vmgPeTitular.size(), 0u);
    for (const auto &[titular, n] : vmgPeTitular)
        EXPECT_EQ(n, 1) << "holder " << titular;
    EXPECT_GT(gradinitaPeTitular.size(), 0u);
    for (const auto &[titular, n] : gradinitaPeTitular)
        EXPECT_LE(n, testsupport::Scalar(tmp.Db(), QStringLiteral("select count(*) from copiii_solicitantului where "
                                                                   "id_persoana = %1 and merge_la_gradinita = 'D'")
                                                        .arg(titular)))
            << "holder " << titular;

    // a town whose data hold what the calculation reads ends a few rights, not every allowance,
    // energy and kindergarten supplement at once, nor the heating rights its scales pay nothing
    EXPECT_GT(inPlata, 200);
    EXPECT_LE(lista.NrDosarePtIncetare(), inPlata / 25) << "more than the households that changed";
    std::cout << "[ first month ] rights in payment: " << inPlata << ", modifications: " << lista.NrDosarePtModificare()
              << ", reinstatements with modification: " << lista.NrDosarePtRepunereInPlataSiModificare()
              << ", cessations: " << lista.NrDosarePtIncetare() << ", sheets the recalculation added: " << fiseNoi
              << "\n[ first month ] modified by kind:";
    for (const auto &[tip, n] : modificatePeTip)
        std::cout << ' ' << tip << ':' << n;
    std::cout << std::endl;
    // the town's sheets are those the recalculation keeps: it modifies the few households that changed
    // since their last sheet, not every right in payment
    EXPECT_LE(lista.NrDosarePtModificare() + lista.NrDosarePtRepunereInPlataSiModificare(), inPlata / 10);
    EXPECT_GT(lista.NrDosarePtModificare(), 0) << "a few households changed since their last sheet";
    EXPECT_LE(lista.NrDosarePtSuspendare(), 20) << "the rights in payment have their inquiries in term";
    // the electricity supplement (200) has no calculation and receives no decision: never decided, it stays new
    for (const int tip : {1, 4, 6, 7, 100}) {
        SCOPED_TRACE(tip);
        EXPECT_GT(testsupport::Scalar(tmp.Db(), QStringLiteral("select count(*) from dosare where tip_dosar = %1 "
                                                               "and stadiu = 'P'").arg(tip)),
                  0);
    }
}

} // namespace
