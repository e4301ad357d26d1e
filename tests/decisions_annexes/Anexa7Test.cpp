/*
 * Checks the list of persons able to work, which names one person for each household whose case
 * file is in payment. The tests write holders, their relatives and the apt marks, run incarca,
 * then either read the list directly or let the window produce the report. Conflicting or
 * incomplete households must stop the window, by exception in one case and by message in the
 * other.
 */
#include "tests/reports/BazaAnexe.h"

#include "decisions/ui/TAnexa7.h"
#include "platform/report/Output.h"
#include "reports/Clipboard.h"
#include "reports/ui/IesireRaport.h"
#include "tests/platform/report/PdfText.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace testanexe;

namespace {

class Anexa7 : public BazaAnexe
{
protected:
    // Returns the person's id, since sections, children and apt marks all attach to the person;
    // the case file's id is dropped.
    int titular(const char *nume, const char *cnp, const QString &st = stadiu::InPlata)
    {
        const int p = persoana({QString::fromLatin1(nume), "Ion", QString::fromLatin1(cnp)});
        dosar(p, tdVMG, st);
        return p;
    }

    // Gives each row as name/locality, in list order, so one comparison covers choice, place and
    // sorting.
    QStringList lista()
    {
        incarca();
        UAnexa7::TListaLiniiRaport l;
        EXPECT_TRUE(l.Populeaza());
        QStringList r;
        for (const auto *x : l.Lista)
            r << x->Nume + QLatin1Char('/') + x->Localitate;
        return r;
    }
};

} // namespace

TEST_F(Anexa7, OneAblePersonPerHouseholdByRoleAndTheHolderLast)
{
    // Alfa has both a child and a partner marked, and the partner is the one listed, with the
    // partner's own locality.
    const int cuPartener = titular("Alfa", "1");
    sectiuneaD(cuPartener, "2", "Partener", "Pan", "2");
    apt(cuPartener, "COPIL", -1, copil(cuPartener, "CopilAlfa"));
    apt(cuPartener, "PARTENER");
    const int faraApti = titular("Aaron", "3");
    const int cuCopil = titular("Beta", "4");
    apt(cuCopil, "COPIL", -1, copil(cuCopil, "CopilBeta"));
    const int cuIntretinut = titular("Gama", "5");
    apt(cuIntretinut, "ALTUL", intretinut(cuIntretinut, "Bunic"));
    const int elInsusi = titular("Delta", "6");
    apt(elInsusi, "TITULAR");
    apt(titular("Suspendat", "7", stadiu::Suspendat), "TITULAR");
    (void)faraApti;

    // The marked persons come in alphabetical order. Aaron has nobody marked, so the holder stands
    // in and goes after them; Suspendat is marked but not in payment and is left out.
    EXPECT_EQ(lista(), QStringList({"Bunic/Deva", "CopilBeta/Deva", "Delta/Deva", "Partener/Simeria", "Aaron/Deva"}));
}

TEST_F(Anexa7, TwoAblePersonsOfOneRoleStopWithTheHoldersCnpOnTheClipboard)
{
    const int p = titular("Dublu", "1800101223344");
    apt(p, "COPIL", -1, copil(p, "Unu"));
    apt(p, "COPIL", -1, copil(p, "Doi"));
    incarca();
    TAnexa7 w;   // installs the system clipboard
    try {
        w.Genereaza(pdf("Anexa7.PDF"));
        FAIL();
    } catch (const EroareAplicatie &e) {
        EXPECT_TRUE(e.Message().startsWith("La persoana cu CNP 1800101223344 are inregistrat ca fiind persoana apta"));
    }
    EXPECT_EQ(UltimulTextCopiat(), "1800101223344");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1800101223344");
    EXPECT_TRUE(Cache->InfoPersoane->ListaCOMPONENTA_PERSOANE->ValidezHASH());
}

TEST_F(Anexa7, AMissingPartnerSectionStopsItAndTheListPrintsTwoSignatures)
{
    const int p = titular("FaraD", "1");
    apt(p, "PARTENER");
    incarca();
    TAnexa7 w;
    EXPECT_FALSE(w.Genereaza(pdf("lipsa.pdf")));
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Exista titulari de dosare care au carente in inregistrarile la nivelul partenerului"});

    sectiuneaD(p, "2", "Partener", "Pan", "2");
    incarca();
    bool previzualizat = false;
    // The hook is global and this lambda captures locals by reference, so it must be put back
    // before the test ends.
    ArataPrevizualizareRaport = [&](const report::Report &r, QWidget *) {
        previzualizat = true;
        report::WritePdf(r, pdf("Anexa7.PDF"));
    };
    TAnexa7 v;
    // An empty path leads to the preview, and the result is false even though the report was
    // built.
    EXPECT_FALSE(v.Genereaza(QString()));
    ArataPrevizualizareRaport = [](const report::Report &r, QWidget *parinte) { report::Preview(r, parinte); };
    EXPECT_TRUE(previzualizat);
    const QString text = PdfPages(pdf("Anexa7.PDF")).join("\n");
    EXPECT_TRUE(text.contains("Lista persoanelor apte de munca din"));
    EXPECT_TRUE(text.contains("Partener"));
    EXPECT_TRUE(text.contains("Primarescu Ion"));
    EXPECT_TRUE(text.contains("Delegatu Ana"));
    EXPECT_TRUE(text.contains("Str. Piata Unirii, Nr. 4"));
}
