#pragma once

#include "tests/casemodel/FixturaModel.h"

#include "casemodel/snapshots/TBKAnchetaSociala_BK.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "platform/db/Query.h"

namespace testcopii {

using namespace testmodel;

// A workstation over a copy of the template database, with persons saved through the live model.
class FixturaCopii : public FixturaModel
{
protected:
    int64_t generator(const char *g) { return numar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(g))); }

    // Clerks signing the named report.
    void semneaza(const QString &raport, const QString &functie1, const QString &nume1)
    {
        static int id = 900;
        ++id;
        A->Exec(QStringLiteral("INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, "
                               "CALCULATOR) VALUES (%1, '%2', '%3', 'ana', 'PC')")
                    .arg(id)
                    .arg(nume1, functie1));
        A->Exec(QStringLiteral("UPDATE SEMNATURI_PE_RAPOARTE SET ID_FUNCTIONAR_1 = %1 WHERE DENUMIRE_RAPORT = '%2'")
                    .arg(id)
                    .arg(raport));
    }

    // A live model with the section-D code, `copii` children and `intretinuti` dependants, its totals computed.
    std::unique_ptr<TPersoana_InFisaPersonala> model(const QString &cod, int copii, int intretinuti)
    {
        auto m = persoanaNoua(QStringLiteral("Pop"));
        m->Persoana->CNP = QStringLiteral("1800101123456");
        m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = cod;
        for (int i = 0; i < copii; ++i)
            adaugaCopil(*m, QStringLiteral("Copil%1").arg(i));
        for (int i = 0; i < intretinuti; ++i)
            adaugaIntretinut(*m, QStringLiteral("Bunic%1").arg(i));
        m->CalculeazaVenituri();
        return m;
    }

    // A saved person with one case file of kind `tip` and one application; returns (person, application).
    std::pair<int, int> cerereSalvata(int tip, const QString &cod = QStringLiteral("2"), int copii = 0,
                                      int intretinuti = 0)
    {
        auto m = model(cod, copii, intretinuti);
        TDosarN *d = dosarNou(*m, tip);
        TCerereN *c = adaugaCerere(*d, QStringLiteral("C1"), Zi(2024, 3, 5));
        const int id = salveaza(*m);
        return {id, c->CERERI_DOSAR->ID_CERERE};
    }

    // An inquiry of the person's case file of kind `tip`, written directly; returns its id.
    int anchetaSalvata(int id_persoana, int tip)
    {
        const int dosar = int(numar(QStringLiteral("SELECT MIN(ID_DOSAR) FROM DOSARE WHERE ID_PERSOANA = %1 AND TIP_DOSAR = %2")
                                        .arg(id_persoana)
                                        .arg(tip)));
        const int id = int(numar(QStringLiteral("SELECT GEN_ID(G_ID_ANCHETA_SOCIALA, 1) FROM RDB$DATABASE")));
        A->Exec(QStringLiteral("INSERT INTO ANCHETE_SOCIALE_DOSAR (ID_ANCHETA_SOCIALA, ID_PERSOANA, ID_DOSAR, DATA_ANCHETA, "
                               "NR_DOCUMENT, ID_CERERE, INFO_I, INFO_J, INFO_K, INFO_L, SE_APROBA, VERSIUNE, UTILIZATOR, "
                               "CALCULATOR) VALUES (%1, %2, %3, '2024-03-07', 'A7', -1, 'i', 'j', 'k', 'l', 'D', 1, "
                               "'ana', 'PC')")
                    .arg(id)
                    .arg(id_persoana)
                    .arg(dosar));
        return id;
    }

    template <class F>
    void inTranzactie(F &&f)
    {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        f();
        GlobalTR->Commit();
    }
};

} // namespace testcopii
