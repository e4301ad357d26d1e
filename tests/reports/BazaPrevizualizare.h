#pragma once

#include "BazaAnexe.h"

#include "platform/report/Output.h"
#include "reports/ui/IesireRaport.h"
#include "tests/platform/report/PdfText.h"

namespace testanexe {

// The annex database whose preview writes what it would show to a PDF, which the test reads
// with pdftotext; signatories configured for the reports that only preview.
class BazaPrevizualizare : public BazaAnexe
{
protected:
    void SetUp() override
    {
        BazaAnexe::SetUp();
        for (const char *r : {"Anexa 13", "Anexa 17", "Avertizare varsta copii", "Avertizare expirare adeverinte finante",
                              "Avertizare expirare adeverinte fortele de munca"})
        {
            const QString n = QLatin1String(r);
            A->Exec(QStringLiteral("UPDATE SEMNATURI_PE_RAPOARTE SET TIP_SEMNATURI = 3, ID_FUNCTIONAR_1 = 1, "
                                   "ID_FUNCTIONAR_2 = 2, ID_FUNCTIONAR_3 = 3, UTILIZATOR = 'ana', CALCULATOR = 'PC' "
                                   "WHERE DENUMIRE_RAPORT = '%1'").arg(n));
            A->Exec(QStringLiteral("INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, "
                                   "ID_FUNCTIONAR_1, ID_FUNCTIONAR_2, ID_FUNCTIONAR_3, UTILIZATOR, CALCULATOR) "
                                   "SELECT GEN_ID(G_ID_RAPORT, 1), '%1', 3, 1, 2, 3, 'ana', 'PC' FROM RDB$DATABASE "
                                   "WHERE NOT EXISTS (SELECT 1 FROM SEMNATURI_PE_RAPOARTE WHERE DENUMIRE_RAPORT = '%1')")
                        .arg(n));
        }
        ArataPrevizualizareRaport = [this](const report::Report &r, QWidget *) {
            ++previzualizari;
            report::WritePdf(r, pdf("previzualizare.pdf"));
        };
    }
    void TearDown() override
    {
        ArataPrevizualizareRaport = [](const report::Report &r, QWidget *p) { report::Preview(r, p); };
        BazaAnexe::TearDown();
    }

    // The pages of the last preview.
    QStringList pagini() const { return PdfPages(pdf("previzualizare.pdf")); }
    QString text() const { return pagini().join(QLatin1Char('\n')); }

    // The holder of a heating-aid case file that heats with `regim`.
    int titular(const QString &nume, int regim, const QString &cnp = QStringLiteral("1"))
    {
        const int p = persoana({nume, QStringLiteral("Ion"), cnp});
        sectiuneaF(p, 1, regim);
        return p;
    }

    // A calculation sheet with the household's size and income per member.
    int fisaVenit(int dosar, int membri, Currency venit, Currency suma = Currency())
    {
        const int idCerere = cerere(dosar, QStringLiteral("F"), Zi(2023, 1, 1));
        int id = 0;
        scrie([&](db::Query &q) {
            auto f = testdosare::Fisa(dosar, idCerere, Zi(2023, 1, 2), suma);
            f->NR_MEMBRII = Currency::FromLei(membri);
            f->VENIT_NET_PER_MEMBRU = venit;
            id = TListaLISTA_FISE_CALCUL_DOSAR(false).FaInsert(f, q);
        });
        return id;
    }

    int previzualizari = 0;
};

} // namespace testanexe
