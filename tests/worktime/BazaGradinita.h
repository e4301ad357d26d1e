/*
 * Gives kindergarten tests a fresh database with two holders and three children, a workstation
 * connected to it and a loaded cache. SetUp commits the people first and builds the cache last, so
 * tests start with both in agreement. From then on rows can be written in a transaction through
 * scrie, or by plain SQL that bypasses the cache, and read back with numar and marcajeInBaza. The
 * ids that SetUp stores in the members are what tests use to address the people.
 */
#pragma once

#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/ui/FerestreModale.h"
#include "tests/datamodel_dosare/Ajutor.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace testgradinita {

using namespace UStructuriDate;

// POPESCU Ion with Ana (kindergarten) and Dan (not), ENE Maria with Mihai (kindergarten);
// the current year 2023; the cache loaded.
class BazaGradinita : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The database must be prepared before a workstation is opened on it, and the workstation
        // made active before scrie uses the global transaction and query.
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        IdUtilizatorLogat = -1;
        A->Activeaza();
        // The holders go in first because their new ids are the parents of the children below.
        scrie([&](db::Query &q) {
            TListaPERSOANE persoane(false);
            popescu = persoane.FaInsert(persoana("POPESCU", "Ion", "1800101123455"), q);
            ene = persoane.FaInsert(persoana("ENE", "Maria", "2850202123456"), q);
            TListaCOPIII_SOLICITANTULUI copii(false);
            ana = copii.FaInsert(copil(popescu, "Popescu", "Ana", "6180315123451", "D"), q);
            dan = copii.FaInsert(copil(popescu, "Popescu", "Dan", "5100510123452", "N"), q);
            mihai = copii.FaInsert(copil(ene, "Ene", "Mihai", "5190720123453", "D"), q);
        });
        // The year and the people are in the database before CreeazaCache runs, so the cache is
        // built from the finished data.
        A->Exec(QStringLiteral("UPDATE CONFIGURARE SET AN_CURENT = 2023"));
        GlobalTR->StartTransaction();
        CreeazaCache();
        GlobalTR->Commit();
    }

    void TearDown() override
    {
        // Tests replace this global hook with lambdas that capture their own locals by reference.
        // Putting the plain exec back keeps a later test from calling into variables that no
        // longer exist.
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        ElibereazaCache();
    }

    static std::shared_ptr<TPERSOANE> persoana(const char *nume, const char *prenume, const char *cnp)
    {
        auto p = std::make_shared<TPERSOANE>();
        // Called before the assignments, so that the values given here are the ones that remain.
        p->InitializarePozitieNoua();
        p->NUME = QString::fromLatin1(nume);
        p->PRENUME = QString::fromLatin1(prenume);
        p->CNP = QString::fromLatin1(cnp);
        return p;
    }

    // The last argument is the kindergarten flag, "D" for a child who goes and "N" for one who
    // does not.
    static std::shared_ptr<TCOPIII_SOLICITANTULUI> copil(int parinte, const char *nume, const char *prenume,
                                                         const char *cnp, const char *gradinita)
    {
        auto c = std::make_shared<TCOPIII_SOLICITANTULUI>();
        c->InitializarePozitieNoua();
        c->ID_PERSOANA = parinte;
        c->NUME = QString::fromLatin1(nume);
        c->PRENUME = QString::fromLatin1(prenume);
        c->CNP = QString::fromLatin1(cnp);
        c->MERGE_LA_GRADINITA = QString::fromLatin1(gradinita);
        return c;
    }

    // A month stored behind the cache's back, as another workstation would store it.
    void prezentaInBaza(int id_copil, int luna, int an, const QString &marcaje)
    {
        // Makes exactly 31 quoted marks whatever the month's length. A shorter marcaje is filled
        // up with L, so "PP" gives P, P and 29 times L, and characters after the 31st are ignored.
        QStringList z;
        for (int d = 0; d < 31; ++d)
            z << QStringLiteral("'%1'").arg(d < marcaje.size() ? marcaje.at(d) : QLatin1Char('L'));
        QStringList coloane;
        for (int d = 1; d <= 31; ++d)
            coloane << QStringLiteral("Z%1").arg(d);
        // Each arg call fills the lowest marker still left, so the calls must keep the order
        // columns, child, month, year, marks. The columns Z1 to Z31 and the marks pair up by
        // position.
        A->Exec(QStringLiteral("INSERT INTO PREZENTE_GRADINITA (ID_PREZENTE_GRADINITA, ID_COPIL, LUNA, AN, %1, "
                               "UTILIZATOR, CALCULATOR) VALUES (GEN_ID(G_ID_PREZENTE_GRADINITA, 1), %2, %3, %4, %5, "
                               "'ana', 'PC')")
                    .arg(coloane.join(QStringLiteral(", ")))
                    .arg(id_copil)
                    .arg(luna)
                    .arg(an)
                    .arg(z.join(QStringLiteral(", "))));
        A->Activeaza();
    }

    // Runs f with the global query inside one transaction, which is committed only if f returns.
    // The guard is built before the transaction starts and is still in scope if f throws.
    template <class F>
    void scrie(F &&f)
    {
        A->Activeaza();
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        f(*GlobalQ);
        GlobalTR->Commit();
    }

    int64_t numar(const QString &sql) { return A->Int64(sql); }
    // Reads the 31 marks back as one string, first day first. numar returns only integers, so each
    // mark travels as its character code and is turned back into a character here. That takes one
    // query per day, and the child's month must already be stored.
    QString marcajeInBaza(int id_copil, int luna, int an)
    {
        QString s;
        for (int d = 1; d <= 31; ++d)
            s += QChar(char16_t(numar(QStringLiteral("SELECT ASCII_VAL(Z%1) FROM PREZENTE_GRADINITA WHERE ID_COPIL = %2 "
                                                     "AND LUNA = %3 AND AN = %4")
                                          .arg(d)
                                          .arg(id_copil)
                                          .arg(luna)
                                          .arg(an))));
        return s;
    }

    // Declared before A and therefore destroyed after it, so the workstation is gone before its
    // database.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
    MesajeInregistrate mesaje;
    int popescu = -1, ene = -1, ana = -1, dan = -1, mihai = -1;
};

} // namespace testgradinita
