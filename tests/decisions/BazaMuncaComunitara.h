/*
 * Builds the rows behind the community-work report on top of the annex preview fixture. SetUp
 * fixes the signatories and contact details for each test, and the helpers then add the data of
 * single people, linked by ids: acordare returns its case file, and activitate returns the id that
 * ore expects. Plain SQL goes through A->Exec, while records made from the table classes are
 * inserted inside a scrie callback, which supplies the query.
 */
#pragma once

#include "tests/reports/BazaPrevizualizare.h"

#include "datamodel/TabeleMunca.h"

namespace testmunca {

using namespace testanexe;

// The annex database with the community-work report's signatories, the town hall's telephone, fax
// and mail, granting decisions with their hours, working members, activities and hours worked.
class BazaMuncaComunitara : public BazaPrevizualizare
{
protected:
    void SetUp() override
    {
        BazaPrevizualizare::SetUp();
        // Inserts the report's row only when none has this name yet; arg fills both %1 places with
        // the same text.
        A->Exec(QStringLiteral("INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, "
                               "ID_FUNCTIONAR_1, ID_FUNCTIONAR_2, ID_FUNCTIONAR_3, UTILIZATOR, CALCULATOR) "
                               "SELECT GEN_ID(G_ID_RAPORT, 1), '%1', 2, 1, 2, 3, 'ana', 'PC' FROM RDB$DATABASE "
                               "WHERE NOT EXISTS (SELECT 1 FROM SEMNATURI_PE_RAPOARTE WHERE DENUMIRE_RAPORT = '%1')")
                    .arg(NumeRaport));
        // Runs whether or not the insert did, so a row that already existed also ends with
        // signatories 1 and 2.
        A->Exec(QStringLiteral("UPDATE SEMNATURI_PE_RAPOARTE SET ID_FUNCTIONAR_1 = 1, ID_FUNCTIONAR_2 = 2, UTILIZATOR = "
                               "'ana', CALCULATOR = 'PC' WHERE DENUMIRE_RAPORT = '%1'")
                    .arg(NumeRaport));
        A->Exec(QStringLiteral("UPDATE CONFIGURARE SET TELEFON = '0254 111', FAX = '0254 222', MAIL = 'primaria@deva.ro', "
                               "UTILIZATOR = 'ana', CALCULATOR = 'PC'"));
    }

    static inline const QString NumeRaport = QStringLiteral("Persoanele apte de munca si activitatile prestate pentru luna ...");

    // A case file of `titular` with a sheet of `ore` hours a month and a decision of `stare` on it.
    int acordare(int titular, int ore, const QString &stare = QStringLiteral("ACORDARE"), int tip = tdVMG)
    {
        // Each step needs the id of the one before: the request hangs on the case file, the sheet
        // on both, and the decision on the case file and the sheet. The amount stays 100 lei
        // whatever the hours.
        const int d = dosar(titular, tip);
        const int c = cerere(d, QStringLiteral("C"), Zi(2024, 1, 1));
        int f = 0;
        scrie([&](db::Query &q) {
            auto x = testdosare::Fisa(d, c, Zi(2024, 1, 2), Currency::FromLei(100));
            x->NR_ORE_MUNCA_CALCULAT = Currency::FromLei(ore);
            x->SE_ACORDA = QStringLiteral("D");
            f = TListaLISTA_FISE_CALCUL_DOSAR(false).FaInsert(x, q);
        });
        dispozitie({d, f, tip, stare, Zi(2024, 1, 5), Currency::FromLei(100), QString::number(++m_nrDispozitie)});
        return d;
    }

    // A household member whose community work is recorded (`munceste` "D") or not.
    void munceste(int titular, const QString &tip, int intretinut = -1, int copil = -1, const char *munceste = "D")
    {
        apt(titular, tip, intretinut, copil);
        // The member is found by the highest id, so this must directly follow apt, with no other
        // member inserted in between.
        A->Exec(QStringLiteral("UPDATE COMPONENTA_PERSOANE SET MUNCESTE = '%1', UTILIZATOR = 'ana', CALCULATOR = 'PC' WHERE "
                               "ID_COMPONENTA_PERSOANE = (SELECT MAX(ID_COMPONENTA_PERSOANE) FROM COMPONENTA_PERSOANE)")
                    .arg(QLatin1String(munceste)));
    }

    int activitate(const QString &denumire)
    {
        int id = 0;
        scrie([&](db::Query &q) {
            auto a = std::make_shared<TACTIVITATI_PRESTATE>();
            a->InitializarePozitieNoua();
            a->DENUMIRE = denumire;
            id = TListaACTIVITATI_PRESTATE(false).FaInsert(a, q);
        });
        return id;
    }

    void ore(int persoana, int idActivitate, TDateTime zi, int nr)
    {
        scrie([&](db::Query &q) {
            auto o = std::make_shared<TISTORIC_ORE_MUNCITE>();
            o->InitializarePozitieNoua();
            o->ID_PERSOANA = persoana;
            o->ID_ACTIVITATE = idActivitate;
            o->DATA = zi;
            o->NR_ORE = nr;
            TListaISTORIC_ORE_MUNCITE(false).FaInsert(o, q);
        });
    }

private:
    // Incremented before use, so the decisions of one test are numbered 1, 2, 3; googletest builds
    // a new fixture object for each test, which starts the count again.
    int m_nrDispozitie = 0;
};

} // namespace testmunca
