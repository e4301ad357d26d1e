/*
 * Builds the rows a recalculation works on and then runs it, so a test can describe a household in
 * a few calls. The order follows the keys: a case file first, then its application, then a sheet
 * that carries both keys, while salary, partner and child rows hang on the person. The helpers
 * write through the cache lists, and ruleaza works on what was saved before it. Comparing
 * cheiTabela with cheiCache shows whether database and cache hold the same sheets.
 */
#pragma once

#include "BazaCalcul.h"

#include "benefits/calculation/TListaDosareLoco.h"

#include <set>

namespace testcalcul {

// Case files with their applications and sheets, written through the cache as the program writes them.
class Recalculare : public BazaCalcul
{
protected:
    int dosar(int persoana, int tip, int nr)
    {
        auto d = std::make_shared<TDOSARE>();
        d->InitializarePozitieNoua();
        d->ID_PERSOANA = persoana;
        d->NR_DOSAR = nr;
        d->TIP_DOSAR = tip;
        d->DATA_DOSAR = Zi(2024, 1, 10);
        d->STADIU = stadiu::Nou;
        return adauga(Cache->ListaCuDosare->ListaDOSARE, d);
    }

    // One flag fills both the electricity and the solid fuel help, so "D" asks for 30 + 20 = 50
    // lei and the default asks for nothing.
    int cerere(int idDosar, const char *energie = "N")
    {
        auto c = std::make_shared<TCERERI_DOSAR>();
        c->InitializarePozitieNoua();
        c->ID_DOSAR = idDosar;
        c->NR_CERERE = QStringLiteral("1/2024");
        c->DATA_CERERE = Zi(2024, 1, 10);
        c->SUPL_ENERGIE_ELECTICA_30 = QString::fromLatin1(energie);
        c->SUPL_COMBUSTIBILI_SOLIZI_20 = QString::fromLatin1(energie);
        c->SUPL_ENERGIE_TERMICA_CENTR_20 = QStringLiteral("N");
        c->SUPL_ENERGIE_TERMICA_10 = QStringLiteral("N");
        return adauga(Cache->ListaCuDosare->ListaCERERI_DOSAR, c);
    }

    // Returns the sheet unsaved, so a test can change its fields before handing it to adauga. The
    // amount is the one given, not a calculated one.
    std::shared_ptr<TLISTA_FISE_CALCUL_DOSAR> fisaNoua(int idDosar, int idCerere, Currency suma, int membri = 2,
                                                       TDateTime data = Zi(2024, 2, 1))
    {
        auto f = std::make_shared<TLISTA_FISE_CALCUL_DOSAR>();
        f->InitializarePozitieNoua();
        f->ID_DOSAR = idDosar;
        f->ID_CERERE = idCerere;
        f->DATA_INTOCMIRII = data;
        f->NR_1 = membri;
        f->NR_ORDINE = 1;
        f->CUANTUM_AJUTOR = suma;
        f->ISR = Lei("500");
        f->ESTE_ALOCATIE = QStringLiteral("N");
        f->SE_ACORDA = QStringLiteral("D");
        f->LEGEA_APLICATA = QStringLiteral("HG 1/2000");
        return f;
    }

    // The sheet takes the default date, 1 February 2024, one month before the default date of
    // ruleaza.
    int fisa(int idDosar, int idCerere, Currency suma, int membri = 2)
    {
        return adauga(Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR, fisaNoua(idDosar, idCerere, suma, membri));
    }

    void salariu(int persoana, Currency suma)
    {
        auto &l = *Cache->InfoPersoane->ListaPERSOANE_H2;
        TListaPERSOANE_H2::PtrRand r;
        if (l.GetPERSOANE_H2(persoana, r)) {
            // The change is made on a copy of the whole row, so the other amounts of section H2
            // are written back as they were.
            TPERSOANE_H2 nou = *r;
            nou.H2_1_VALOARE = suma;
            scrie([&](db::Query &q) { l.FaUpdate(nou, q); });
            return;
        }
        auto h = std::make_shared<TPERSOANE_H2>();
        h->InitializarePozitieNoua();
        h->ID_PERSOANA = persoana;
        h->H2_1_VALOARE = suma;
        adauga(l, h);
    }

    // Inserts without looking for an existing row, unlike salariu.
    void sectiuneaD(int persoana, const char *familie, const char *partener)
    {
        auto d = std::make_shared<TPERSOANE_D>();
        d->InitializarePozitieNoua();
        d->ID_PERSOANA = persoana;
        d->D_TITULARUL_ESTE_SINGUR = QString::fromLatin1(familie);
        d->D1_NUME = QString::fromLatin1(partener);
        adauga(*Cache->InfoPersoane->ListaPERSOANE_D, d);
    }

    int copil(int persoana, int repetent)
    {
        auto c = std::make_shared<TCOPIII_SOLICITANTULUI>();
        c->InitializarePozitieNoua();
        c->ID_PERSOANA = persoana;
        c->NUME = QStringLiteral("Pop");
        c->PRENUME = QStringLiteral("Copil");
        c->REPETENT = repetent;
        // With "N" the child brings no kindergarten voucher, whatever its attendance.
        c->MERGE_LA_GRADINITA = QStringLiteral("N");
        return adauga(*Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI, c);
    }

    // A whole run as the general recalculation makes it; returns the sheets inserted.
    int ruleaza(TListaDosareLoco &set, TDateTime data = Zi(2024, 3, 1))
    {
        // The set must be filled before it is calculated, and calculated before there are changes
        // to save.
        set.Populeaza();
        set.CalculeazaDosare(data);
        return set.SalveazaModificarile(nullptr, nullptr);
    }

    std::set<int> cheiTabela()
    {
        std::set<int> s;
        // Reads the table itself in a transaction of its own, so the result does not depend on the
        // cache.
        db::Transaction tr(A->DM->DB);
        tr.StartTransaction();
        db::Query q(A->DM->DB, tr);
        q.SetSQL(QStringLiteral("SELECT ID_FISA_CALCUL FROM LISTA_FISE_CALCUL_DOSAR"));
        for (q.Open(); !q.Eof(); q.Next())
            s.insert(q.Fields(0).AsInteger());
        q.Close();
        tr.Commit();
        return s;
    }

    std::set<int> cheiCache()
    {
        std::set<int> s;
        for (const auto &f : Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR.Lista())
            s.insert(f->ID_FISA_CALCUL);
        return s;
    }
};

} // namespace testcalcul
