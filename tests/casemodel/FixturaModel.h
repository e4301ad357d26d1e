/*
 * Gives the model tests a database of their own, a workstation on it and a cache, together with
 * builders that fill the model of a person. The setup goes in that order, and the cache is
 * released before the workstation and the database. The builders write nothing to the database:
 * they move a new line into one of the model's lists and return a pointer that the list owns. Rows
 * are written when salveaza or scrie runs its work in one transaction on the shared GlobalTR and
 * GlobalQ, and numar then reads the result back with plain SQL.
 */
#pragma once

#include "tests/datamodel/BazaTest.h"

#include "casemodel/UAsistentaInput.h"
#include "datamodel/TCache.h"
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

namespace testmodel {

using namespace UAsistentaInput;
using namespace UStructuriDate;

inline TDateTime Zi(int an, int luna, int zi) { return TDateTime::EncodeDate(an, luna, zi); }

// A copy of the template database with one workstation and its cache.
class FixturaModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        CreeazaCache();
    }
    void TearDown() override { ElibereazaCache(); }

    // The person file's save: the shared transaction, committed, rolled back on failure.
    int salveaza(TPersoana_InFisaPersonala &m)
    {
        // The guard stands before the start of the transaction, so an exception from the save or
        // the commit passes through it and still reaches the test.
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        const int id = m.Salveaza(*GlobalQ);
        GlobalTR->Commit();
        return id;
    }

    // The same transaction frame for writes made outside a person's model. The callable gets the
    // shared query and leaves the commit to this method.
    template <class F>
    void scrie(F &&f)
    {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        f(*GlobalQ);
        GlobalTR->Commit();
    }

    // Meant for queries with a single numeric result, such as a COUNT(*) or one id.
    int64_t numar(const QString &sql) { return A->Int64(sql); }

    // A new person with names and a titular household line, as the person-data frame makes it.
    static std::unique_ptr<TPersoana_InFisaPersonala> persoanaNoua(const QString &nume)
    {
        auto m = std::make_unique<TPersoana_InFisaPersonala>();
        m->InitializeazaPozitieGoala();
        m->Persoana->NUME = nume;
        m->Persoana->PRENUME = QStringLiteral("Ion");
        auto t = std::make_unique<TLinieComponentaFamilie>();
        t->COMPONENTA_PERSOANE->TIP_PERSOANA = QStringLiteral("TITULAR");
        // The titular's line refers to neither a child nor a dependant, hence the two null
        // records.
        m->InfoPersoana->ComponentaFamilie.Add(std::move(t), nullptr, nullptr, true, false, nullptr);
        return m;
    }

    // A child line and its household line.
    static TCopil *adaugaCopil(TPersoana_InFisaPersonala &m, const QString &nume, const QString &cnp = QString())
    {
        auto c = std::make_unique<TCopil>();
        c->COPIII_SOLICITANTULUI->NUME = nume;
        c->COPIII_SOLICITANTULUI->PRENUME = QStringLiteral("Mic");
        c->COPIII_SOLICITANTULUI->CNP = cnp;
        // The child goes in first because its household line needs the child's record.
        TCopil *copil = m.InfoPersoana->ListaCopiii.Add(std::move(c));
        auto l = std::make_unique<TLinieComponentaFamilie>();
        l->COMPONENTA_PERSOANE->TIP_PERSOANA = QStringLiteral("COPIL");
        // The line shares the child's record instead of copying it, so the id the child gets at
        // the save can reach the household row.
        m.InfoPersoana->ComponentaFamilie.Add(std::move(l), copil->COPIII_SOLICITANTULUI, nullptr, false, false,
                                              nullptr);
        return copil;
    }

    TPersoanaInIntretinere *adaugaIntretinut(TPersoana_InFisaPersonala &m, const QString &nume)
    {
        auto p = std::make_unique<TPersoanaInIntretinere>();
        p->PERSOANE_IN_INTRETINERE->NUME = nume;
        // Takes a county that exists in the database; this read is why the method is not static.
        p->PERSOANE_IN_INTRETINERE->ID_JUDET = int(numar(QStringLiteral("SELECT MIN(ID_JUDET) FROM JUDETE")));
        TPersoanaInIntretinere *x = m.InfoPersoana->ListaPersoaneInIntretinere.Add(std::move(p));
        auto l = std::make_unique<TLinieComponentaFamilie>();
        l->COMPONENTA_PERSOANE->TIP_PERSOANA = QStringLiteral("ALTUL");
        m.InfoPersoana->ComponentaFamilie.Add(std::move(l), nullptr, x->PERSOANE_IN_INTRETINERE, false, false,
                                              nullptr);
        return x;
    }

    static TCerereN *adaugaCerere(TDosarN &d, const QString &nr, TDateTime data)
    {
        auto c = std::make_unique<TCerereN>();
        c->CERERI_DOSAR->NR_CERERE = nr;
        c->CERERI_DOSAR->DATA_CERERE = data;
        c->DocumentScanat = std::make_unique<TDocumentScanat>(tdocCerere, nr);
        return d.ListaCereri->Add(std::move(c));
    }

    // With cerere left at -1 the sheet has no application, and the save looks for one in the case
    // file.
    static TFisaCalculN *adaugaFisa(TDosarN &d, TDateTime data, int cerere = -1)
    {
        auto f = std::make_unique<TFisaCalculN>();
        f->LISTA_FISE_CALCUL_DOSAR->DATA_INTOCMIRII = data;
        f->LISTA_FISE_CALCUL_DOSAR->ID_CERERE = cerere;
        f->LISTA_FISE_CALCUL_DOSAR->ESTE_ALOCATIE = QStringLiteral("N");
        f->DocumentScanat = std::make_unique<TDocumentScanat>(tdocFisaCalcul, QStringLiteral("1"));
        return d.ListaFiseCalcul->Add(std::move(f));
    }

    static TDosarN *dosarNou(TPersoana_InFisaPersonala &m, int tip)
    {
        auto d = std::make_unique<TDosarN>();
        d->AdaugaPozitieNouaSiGoala(tip);
        return m.ListaDosare->Add(std::move(d));
    }

    // Declared before A and so destroyed after it: the workstation goes while its database still
    // exists.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
};

} // namespace testmodel
