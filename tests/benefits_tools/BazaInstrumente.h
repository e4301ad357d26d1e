/*
 * Gives the tests short builders for case files, applications, inquiries and household sections,
 * and checks that compare the cached lists with their tables. A builder prepares a new row, sets
 * its keys and writes it through the cached list, so that list and table change together. The
 * builders of documents return the new key, so a test makes the case file first, then the
 * application on it, then the inquiry that names both. The checks and single-value queries read
 * the database through A.
 */
#pragma once

#include "BazaRecalculare.h"

#include "benefits/tools/UGenDisareIncalizrePtToateVMG.h"

#include <optional>

namespace testinstrumente {

using namespace testcalcul;
using namespace UGenDisareIncalizrePtToateVMG;

// Holders, case files and household rows written through the cache, and what the tables then hold.
class Instrumente : public Recalculare
{
protected:
    using Recalculare::dosar;

    // A case file in another stage than a new one.
    int dosar(int persoana, int tip, int nr, const QString &stadiu)
    {
        // This calls the base's overload with three arguments, which stays visible beside this one
        // only through the using-declaration above.
        const int id = dosar(persoana, tip, nr);
        TListaDOSARE &l = Cache->ListaCuDosare->ListaDOSARE;
        TListaDOSARE::PtrRand r;
        l.GetDOSARE(id, r);
        // The stage is changed on a copy, so the row that r points at is left alone until FaUpdate
        // writes the new one.
        TDOSARE copie = *r;
        copie.STADIU = stadiu;
        scrie([&](db::Query &q) { l.FaUpdate(copie, q); });
        return id;
    }

    // The number is text and is stored as given, so tests can pass blanks around it, letters or
    // nothing at all.
    int cerere(int idDosar, const QString &nr, TDateTime data = Zi(2024, 1, 10))
    {
        auto c = std::make_shared<TCERERI_DOSAR>();
        c->InitializarePozitieNoua();
        c->ID_DOSAR = idDosar;
        c->NR_CERERE = nr;
        c->DATA_CERERE = data;
        return adauga(Cache->ListaCuDosare->ListaCERERI_DOSAR, c);
    }

    int ancheta(int persoana, int idDosar, int idCerere, const QString &nr)
    {
        auto a = std::make_shared<TANCHETE_SOCIALE_DOSAR>();
        a->InitializarePozitieNoua();
        a->ID_PERSOANA = persoana;
        a->ID_DOSAR = idDosar;
        a->ID_CERERE = idCerere;
        a->DATA_ANCHETA = Zi(2024, 1, 20);
        a->NR_DOCUMENT = nr;
        return adauga(Cache->ListaCuDosare->ListaANCHETE_SOCIALE_DOSAR, a);
    }

    // Stands apart from sectiuni so that a test can give a person a heating code without the other
    // sections.
    void sectiuneaF(int persoana, int regimTermic)
    {
        auto f = std::make_shared<TPERSOANE_F>();
        f->InitializarePozitieNoua();
        f->ID_PERSOANA = persoana;
        f->F_REG_TERMIC = regimTermic;
        adauga(*Cache->InfoPersoane->ListaPERSOANE_F, f);
    }

    // Sections B, C, D (the partner's first name), F (none without a heating code) and G.
    void sectiuni(int persoana, std::optional<int> regimTermic, const char *partener = "")
    {
        TInfoPersoane &p = *Cache->InfoPersoane;
        auto b = std::make_shared<TPERSOANE_B>();
        b->InitializarePozitieNoua();
        b->ID_PERSOANA = persoana;
        adauga(*p.ListaPERSOANE_B, b);
        auto c = std::make_shared<TPERSOANE_C>();
        c->InitializarePozitieNoua();
        c->ID_PERSOANA = persoana;
        adauga(*p.ListaPERSOANE_C, c);
        auto d = std::make_shared<TPERSOANE_D>();
        d->InitializarePozitieNoua();
        d->ID_PERSOANA = persoana;
        // The partner's row is written even for an empty name, so "no partner" here means a row
        // that names nobody, not a missing row.
        d->D1_PRENUME = QString::fromUtf8(partener);
        adauga(*p.ListaPERSOANE_D, d);
        // No value means no row in section F. That is a different case from a row with a code the
        // scale does not know, such as 5.
        if (regimTermic)
            sectiuneaF(persoana, *regimTermic);
        auto g = std::make_shared<TPERSOANE_G>();
        g->InitializarePozitieNoua();
        g->ID_PERSOANA = persoana;
        adauga(*p.ListaPERSOANE_G, g);
    }

    void dependent(int persoana)
    {
        auto d = std::make_shared<TPERSOANE_IN_INTRETINERE>();
        d->InitializarePozitieNoua();
        d->ID_PERSOANA = persoana;
        // Takes the smallest key in JUDETE so that the row names a county that exists, whatever
        // the test database holds.
        d->ID_JUDET = static_cast<int>(numar(QStringLiteral("SELECT MIN(ID_JUDET) FROM JUDETE")));
        d->NUME = QStringLiteral("Pop");
        d->PRENUME = QStringLiteral("Dependent");
        adauga(*Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE, d);
    }

    // Persons from 7 up to `ultima`, beside the six of the fixture.
    void persoane(int ultima)
    {
        // All the persons go in through one write. A call with 12 adds six of them, and a call
        // with 6 or less adds none.
        scrie([&](db::Query &q) {
            for (int id = 7; id <= ultima; ++id) {
                auto p = std::make_shared<TPERSOANE>();
                p->InitializarePozitieNoua();
                p->NUME = QStringLiteral("Pop");
                p->PRENUME = QStringLiteral("P%1").arg(id);
                // The key is set by hand so that a test can loop over the persons from 1 to
                // `ultima` without asking for their keys.
                Cache->ListaPERSOANE->FaInsertCuCheie(p, id, q);
            }
        });
    }

    int64_t numar(const QString &sql) { return A->Int64(sql); }

    // The keys the cached list holds equal those its table holds.
    template <class Lista, class Row>
    void cacheEgalCuTabela(Lista &l, int Row::*cheie, const char *tabela, const char *coloana)
    {
        // Sets make the comparison independent of order; a row found only in the cache or only in
        // the table shows up as a difference.
        std::set<int> cache, baza;
        for (const auto &r : l.Lista())
            cache.insert((*r).*cheie);
        // Table and column names cannot be bound as query parameters, so they are put into the
        // text; the callers here pass literals.
        for (const QString &r : testsupport::Randuri(A->DM->DB, QStringLiteral("SELECT %1 FROM %2")
                                                                    .arg(QLatin1String(coloana), QLatin1String(tabela))))
            baza.insert(r.toInt());
        EXPECT_EQ(cache, baza) << tabela;
    }

    void cacheEgalCuTabelele()
    {
        TListaCuDosare &d = *Cache->ListaCuDosare;
        cacheEgalCuTabela(d.ListaDOSARE, &TDOSARE::ID_DOSAR, "DOSARE", "ID_DOSAR");
        cacheEgalCuTabela(d.ListaCERERI_DOSAR, &TCERERI_DOSAR::ID_CERERE, "CERERI_DOSAR", "ID_CERERE");
        cacheEgalCuTabela(d.ListaANCHETE_SOCIALE_DOSAR, &TANCHETE_SOCIALE_DOSAR::ID_ANCHETA_SOCIALA,
                          "ANCHETE_SOCIALE_DOSAR", "ID_ANCHETA_SOCIALA");
        cacheEgalCuTabela(d.ListaLISTA_FISE_CALCUL_DOSAR, &TLISTA_FISE_CALCUL_DOSAR::ID_FISA_CALCUL,
                          "LISTA_FISE_CALCUL_DOSAR", "ID_FISA_CALCUL");
    }

    // Switches every kind of document on, and a test turns off what it does not want. The default
    // date makes the inquiries fall on 15 March 2024.
    static OptiuniGenerare toate(TDateTime data = Zi(2024, 3, 1))
    {
        OptiuniGenerare o;
        o.AdaugCereri = o.AdaugAnchete = o.AdaugFiseCalcul = true;
        o.DataCerere = data;
        o.DeclaratiaPersoanei = QStringLiteral("Declaratie pe propria raspundere");
        o.info_i = QStringLiteral("I");
        o.info_j = QStringLiteral("J");
        o.info_k = QStringLiteral("K");
        o.info_l = QStringLiteral("L");
        return o;
    }

    // For runs whose progress the test does not watch.
    static void faraProgres(int, int) {}
};

} // namespace testinstrumente
