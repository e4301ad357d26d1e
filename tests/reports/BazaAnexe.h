/*
 * Gives the annex tests a database of their own and short functions to fill it. SetUp prepares the
 * database, opens a station on it and inserts the reference rows; a test then calls the writers,
 * and incarca builds the global cache from what they committed. The writers chain through the ids
 * they return: a person leads to its sections and case files, a case file to applications and
 * sheets, and a sheet to decisions. Each insert runs in its own transaction through scrie, on the
 * station held in A.
 */
#pragma once

#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "tests/datamodel_dosare/Ajutor.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testanexe {

using namespace UStructuriDate;
using testdosare::Zi;

// The real template database with a commune's town hall (Deva, county 20, rank 4), one street with
// its postal code, the signatories of every annex, and helpers that write persons, case files and decisions as
// the program writes them. The cache is loaded by `incarca`, after the data.
class BazaAnexe : public ::testing::Test
{
protected:
    // Keys of the locality, street and postal code inserted in SetUp. They repeat the literals 1,
    // 10 and 100 of that SQL, so a change has to be made in both places.
    static constexpr int Strada = 10, Localitate = 1, CodPostal = 100;

    // A derived fixture has to call this before its own statements, because A does not exist until
    // here.
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        // A global that outlives a test, so it is set again for each one.
        IdUtilizatorLogat = -1;
        // The order follows the references: the street names its locality and the postal code its
        // street. The three officials come before the signature rows below, which name them by the
        // ids 1, 2 and 3.
        for (const char *s : {
                 "INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) VALUES (1, 'Deva', 'ana', 'PC')",
                 "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                 "VALUES (10, 1, 'Unirii', 'ana', 'PC')",
                 "INSERT INTO CODURI_POSTALE (ID_COD_POSTAL, ID_STRADA, DE_LA_NR, LA_NR, COD_POSTAL, UTILIZATOR, "
                 "CALCULATOR) VALUES (100, 10, 1, 99, 330001, 'ana', 'PC')",
                 "INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
                 "VALUES (1, 'Primarescu Ion', 'Primar', 'ana', 'PC')",
                 "INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
                 "VALUES (2, 'Delegatu Ana', 'Secretar', 'ana', 'PC')",
                 "INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
                 "VALUES (3, 'Referentu Dan', 'Referent', 'ana', 'PC')",
                 "UPDATE CONFIGURARE SET DENUMIRE_UNITATE = 'Primaria Deva', LOCALITATE = 'Deva', STRADA = 'Piata "
                 "Unirii', NUMAR = '4', COD_FISCAL = '4374380', COD_POSTAL = '330152', ID_JUDET = 20, AN_CURENT = 2024, "
                 "RANG = 4, UTILIZATOR = 'ana', CALCULATOR = 'PC'",
             })
            A->Exec(QString::fromLatin1(s));
        // Report ids are given by position in this list, starting at 1: "Anexa 14" gets 7 and
        // "Anexa Nr. 1d" gets 11. Inserting a name in the middle shifts the ids after it.
        int id = 1;
        for (const char *r : {"Dispozitia primarului", "Anexa 3", "Anexa 4", "Anexa 5", "Anexa 6", "Anexa 7", "Anexa 14",
                              "Anexa Nr. 1a", "Anexa Nr. 1b", "Anexa Nr. 1c", "Anexa Nr. 1d"})
            A->Exec(QStringLiteral("INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, "
                                   "ID_FUNCTIONAR_1, ID_FUNCTIONAR_2, ID_FUNCTIONAR_3, UTILIZATOR, CALCULATOR) "
                                   "VALUES (%1, '%2', 3, 1, 2, 3, 'ana', 'PC')")
                        .arg(id++)
                        .arg(QLatin1String(r)));
        A->Activeaza();
    }

    // Runs before the members are destroyed, so the cache is released while the station and the
    // database still exist.
    void TearDown() override { ElibereazaCache(); }

    // Call it once the rows a test needs are written. The previous cache is released first, so a
    // test may call it again after adding data. The load runs inside a GlobalTR transaction, which
    // is committed once the cache is built.
    void incarca()
    {
        A->Activeaza();
        ElibereazaCache();
        GlobalTR->StartTransaction();
        CreeazaCache();
        GlobalTR->Commit();
    }

    // Runs f with the station's query inside one transaction, committed before returning. The
    // guard is built before the transaction starts, so an exception from f unwinds through it. Do
    // not call another writer from inside f: it would start the same transaction a second time.
    template <class F>
    void scrie(F &&f)
    {
        A->Activeaza();
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        f(A->DM->Q);
        A->DM->TR.Commit();
    }

    // The last two fields have defaults, so a test can give just the three texts, as in {"Lemne",
    // "Ion", "3"}.
    struct Persoana
    {
        QString nume, prenume, cnp;
        int strada = Strada;
        int modPlata = 1;
    };

    // Returns the new person's id, which the section, child, dependant and case file writers take.
    // Locality and postal code are fixed, whatever street is given.
    int persoana(const Persoana &d)
    {
        int id = 0;
        scrie([&](db::Query &q) {
            auto p = std::make_shared<TPERSOANE>();
            p->InitializarePozitieNoua();
            p->NUME = d.nume;
            p->PRENUME = d.prenume;
            p->CNP = d.cnp;
            p->ID_STRADA = d.strada;
            p->ID_LOCALITATE = Localitate;
            p->ID_COD_POSTAL = CodPostal;
            p->NR = QStringLiteral("7");
            p->MOD_PLATA = d.modPlata;
            p->BANCA = QStringLiteral("BCR");
            p->NUMAR_CONT = QStringLiteral("RO49AAAA1B31007593840000");
            id = TListaPERSOANE(false).FaInsert(p, q);
        });
        return id;
    }

    // Section D: `singur` "1" alone, "2"/"4" with a partner.
    void sectiuneaD(int persoana, const QString &singur, const QString &d1Nume = QString(),
                    const QString &d1Prenume = QString(), const QString &d1Cnp = QString())
    {
        scrie([&](db::Query &q) {
            auto d = std::make_shared<TPERSOANE_D>();
            d->InitializarePozitieNoua();
            d->ID_PERSOANA = persoana;
            d->D_TITULARUL_ESTE_SINGUR = singur;
            d->D1_NUME = d1Nume;
            d->D1_PRENUME = d1Prenume;
            d->D1_CNP = d1Cnp;
            // Differs from the holder's own town, Deva, so the two can be told apart in a report.
            d->D2_LOCALITATE = QStringLiteral("Simeria");
            TListaPERSOANE_D(false).FaInsert(d, q);
        });
    }

    // regimTermic is what the heating annexes select by: in the Annex 21 test, 2 lands on the gas
    // page, 3 on the solid-fuel page and 4 on none.
    void sectiuneaF(int persoana, int tipLocuinta, int regimTermic = 0, const QString &codFurnizor = QString())
    {
        scrie([&](db::Query &q) {
            auto f = std::make_shared<TPERSOANE_F>();
            f->InitializarePozitieNoua();
            f->ID_PERSOANA = persoana;
            f->F_TIP_LOCUINTA = tipLocuinta;
            f->F_REG_TERMIC = regimTermic;
            f->F_INCALIZRE_COD_TITULAR = codFurnizor;
            TListaPERSOANE_F(false).FaInsert(f, q);
        });
    }

    // The age is fixed at 10 and the CNP may stay empty. The returned id is the one apt expects in
    // its last parameter.
    int copil(int persoana, const QString &nume, const QString &cnp = QString())
    {
        int id = 0;
        scrie([&](db::Query &q) {
            auto c = std::make_shared<TCOPIII_SOLICITANTULUI>();
            c->InitializarePozitieNoua();
            c->ID_PERSOANA = persoana;
            c->NUME = nume;
            c->PRENUME = QStringLiteral("Copil");
            c->CNP = cnp;
            c->VARSTA = 10;
            id = TListaCOPIII_SOLICITANTULUI(false).FaInsert(c, q);
        });
        return id;
    }

    int intretinut(int persoana, const QString &nume)
    {
        int id = 0;
        scrie([&](db::Query &q) {
            auto p = std::make_shared<TPERSOANE_IN_INTRETINERE>();
            p->InitializarePozitieNoua();
            p->ID_PERSOANA = persoana;
            p->NUME = nume;
            p->PRENUME = QStringLiteral("Intretinut");
            p->LOCALITATE = QStringLiteral("Deva");
            p->ID_JUDET = 20;
            id = TListaPERSOANE_IN_INTRETINERE(false).FaInsert(p, q);
        });
        return id;
    }

    // Adds one row of household composition under the holder. The optional ids come from
    // intretinut and copil; with both left at -1 the row refers to the holder alone.
    void apt(int titular, const QString &tip, int intretinut = -1, int copil = -1)
    {
        scrie([&](db::Query &q) {
            auto m = std::make_shared<TCOMPONENTA_PERSOANE>();
            m->InitializarePozitieNoua();
            m->ID_PERSOANA = titular;
            m->TIP_PERSOANA = tip;
            m->DREPT_DE_MUNCA = QStringLiteral("D");
            m->MUNCESTE = QStringLiteral("N");
            m->ID_PERSOANA_IN_INTRETINERE = intretinut;
            m->ID_COPIL = copil;
            TListaCOMPONENTA_PERSOANE(false).FaInsert(m, q);
        });
    }

    int dosar(int persoana, int tip, const QString &st = stadiu::InPlata)
    {
        int id = 0;
        scrie([&](db::Query &q) {
            // Incremented before use, so the first case file of a test has number 1 and the next
            // one 2.
            auto d = testdosare::Dosar(persoana, ++m_nrDosar, tip);
            d->STADIU = st;
            id = TListaDOSARE(false).FaInsert(d, q);
        });
        return id;
    }

    int cerere(int dosar, const QString &nr, TDateTime data)
    {
        int id = 0;
        scrie([&](db::Query &q) { id = TListaCERERI_DOSAR(false).FaInsert(testdosare::Cerere(dosar, nr, data), q); });
        return id;
    }

    // A sheet (which gives a case file without decisions its waiting decision).
    // Without an application given, one numbered "F" dated 1.01.2023 is made for it.
    int fisa(int dosar, Currency suma, Currency membri = Currency::FromLei(1), Currency copii = Currency(),
             int idCerere = -1, Currency venitPerMembru = Currency())
    {
        // The application is written before scrie is entered below, because cerere opens a
        // transaction of its own. Two calls without an application leave two applications on the
        // case file.
        if (idCerere == -1)
            idCerere = cerere(dosar, QStringLiteral("F"), Zi(2023, 1, 1));
        int id = 0;
        scrie([&](db::Query &q) {
            auto f = testdosare::Fisa(dosar, idCerere, Zi(2023, 1, 2), suma);
            // The member count is stored as a Currency, so three members are passed as
            // Currency::FromLei(3).
            f->NR_MEMBRII = membri;
            f->NR_COPII = copii;
            f->VENIT_NET_PER_MEMBRU = venitPerMembru;
            id = TListaLISTA_FISE_CALCUL_DOSAR(false).FaInsert(f, q);
        });
        return id;
    }

    // Tests fill this by position. The first three fields are all int, so swapping the case file,
    // the sheet and the type still compiles and writes a wrong row.
    struct Dispozitie
    {
        int dosar, fisa, tip;
        QString stare;
        TDateTime intocmire;
        Currency suma;
        QString nr;
        TDateTime startAplicare = TDateTime();
    };

    int dispozitie(const Dispozitie &d)
    {
        int id = 0;
        scrie([&](db::Query &q) {
            auto z = std::make_shared<TDISPOZITIA_PRIMARULUI>();
            z->InitializarePozitieNoua();
            z->ID_DOSAR = d.dosar;
            z->ID_FISA_CALCUL = d.fisa;
            z->TIP_DOSAR = d.tip;
            z->STARE = d.stare;
            z->DATA_INTOCMIRII = d.intocmire;
            // Unless a start date is given, the decision applies from the day it was drawn up.
            z->DATA_START_APLICARE = d.startAplicare.IsZero() ? d.intocmire : d.startAplicare;
            z->CUANTUM_AJUTOR = d.suma;
            z->NR_INREGISTRARE = d.nr;
            // toInt gives 0 for text that is not a plain number: "10" is stored as 10, but "10/A"
            // would be stored as 0.
            z->NR_INREGISTRARE_INT = d.nr.toInt();
            id = TListaDISPOZITIA_PRIMARULUI(false).FaInsert(z, q);
        });
        return id;
    }

    // The code goes into LUNA unchanged, so the caller has to pass it in the form the program
    // stores.
    void lunaInchisa(int cod)
    {
        scrie([&](db::Query &q) {
            auto l = std::make_shared<TLUNI_INCHISE>();
            l->InitializarePozitieNoua();
            l->LUNA = cod;
            TListaLUNI_INCHISE(false).FaInsert(l, q);
        });
    }

    // The path lies in the test's temporary directory, which is deleted together with the fixture.
    QString pdf(const char *nume) const { return dir.filePath(QLatin1String(nume)); }

    // Members are destroyed in reverse order, so the station in A goes before the database it
    // works on. Keep tmp declared first.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
    // Collects the texts of the messages shown. They add up over a test until
    // Inregistrator.Goleste() is called, so comparisons against Texte() cover all since the last
    // clearing.
    MesajeInregistrate mesaje;
    QTemporaryDir dir;

private:
    // Starts again at 0 in each test, since the framework builds a new fixture object for each.
    int m_nrDosar = 0;
};

} // namespace testanexe
