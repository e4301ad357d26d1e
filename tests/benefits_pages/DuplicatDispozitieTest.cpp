// A decision issued on a calculation sheet printed again from its benefit page, as the program wires
// the pages to the decisions' printing.
#include "FixturaPagina.h"

#include "app/Legaturi.h"
#include "app/UListaPersoane.h"
#include "benefits/pages/DuplicatDispozitie.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/LoginGlobals.h"
#include "casemodel/UAsistentaInput_DocumentScanat.h"
#include "datamodel/TCache.h"
#include "personfile/TipuriFise.h"

#include <vector>

namespace testpagini {
namespace {

using namespace paginibeneficii;

class DuplicatDispozitie : public FixturaPagina
{
protected:
    void SetUp() override
    {
        FixturaPagina::SetUp();
        IdUtilizatorLogat = -1;
        semneaza(QStringLiteral("Dispozitia primarului"), QStringLiteral("Primar"), QStringLiteral("Ion Primarul"));
        TCONFIGURARE &c = Cache->Configurari->CONFIGURARE;
        c.RANG = 4;
        c.DENUMIRE_UNITATE = QStringLiteral("Vlad");
        scrie([&](db::Query &q) { c.FaUpdate(q); });
    }
    void TearDown() override
    {
        // what the wiring set, as it was
        for (int k : {1, 2, 3, 4, 5, 6, 7, 100, 200})
            FabricaPaginiDosar::Inregistreaza(k, nullptr);
        UAsistentaInput::TDocumentScanat::InstaleazaAlegereFisier({});
        FerestrePersoane = {};
        TiparesteDuplicatDispozitie = nullptr;
        FixturaPagina::TearDown();
    }

    // The case file saved with one sheet, and a decision numbered 57 issued on it (a grant of 312,50 lei).
    int dispozitieEmisa(const QString &stare = QStringLiteral("ACORDARE"), Currency suma = Bani(31250))
    {
        adaugaCerere(*dosar, QStringLiteral("C1"), Zi(2024, 1, 5));
        adaugaFisa(*dosar, Zi(2024, 1, 20))->LISTA_FISE_CALCUL_DOSAR->CUANTUM_AJUTOR = suma;
        salveaza(*m);
        const int fisa = dosar->ListaFiseCalcul->GetItem(0)->LISTA_FISE_CALCUL_DOSAR->ID_FISA_CALCUL;
        EXPECT_GT(fisa, 0);
        auto r = std::make_shared<TDISPOZITIA_PRIMARULUI>();
        r->InitializarePozitieNoua();
        r->ID_FISA_CALCUL = fisa;
        r->ID_DOSAR = dosar->DOSARE->ID_DOSAR;
        r->TIP_DOSAR = 1;
        r->STARE = stare;
        r->NR_INREGISTRARE = QStringLiteral("57");
        r->NR_INREGISTRARE_INT = 57;
        r->DATA_INTOCMIRII = Zi(2024, 3, 31);
        r->DATA_START_APLICARE = Zi(2024, 3, 31);
        r->DATA_START_ACORDARE = Zi(2024, 4, 1);
        r->NR_CERERE = QStringLiteral("C1");
        r->DATA_CERERE = Zi(2024, 1, 5);
        r->CUANTUM_AJUTOR = suma;
        r->NUME_PRIMAR = QStringLiteral("Ion Primarul");
        scrie([&](db::Query &q) { Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI.FaInsert(r, q); });
        return fisa;
    }

    // Chooses a menu row on the node of one sheet.
    void alegePeFisa(PaginaBeneficiu &p, int id_fisa, const QString &optiune)
    {
        const auto &n = p.Noduri();
        for (size_t i = 0; i < n.size(); ++i)
            if (n[i].Tip == TipNod::Fisa && n[i].Fisa->LISTA_FISE_CALCUL_DOSAR->ID_FISA_CALCUL == id_fisa) {
                p.Selecteaza(int(i));
                p.PopuleazaMeniu();
                for (QAction *a : p.Meniu->actions())
                    if (TextOptiuneCuratTest(a->text()) == TextOptiuneCuratTest(optiune))
                        return p.MeniuLaClick(a);
            }
        ADD_FAILURE() << "no menu row " << optiune.toStdString() << " on sheet " << id_fisa;
    }
};

TEST_F(DuplicatDispozitie, TheSheetsDecisionPrintsAgainThroughTheProgramsWiring)
{
    const int fisa = dispozitieEmisa();
    ASSERT_GT(UltimaDispozitieAFisei(fisa), 0);
    LeagaModulele();
    ASSERT_TRUE(TiparesteDuplicatDispozitie) << "the wiring leaves the pages without the decisions' printing";

    auto p = pagina<TUFramePagina_F416_VMG>();
    p->ListaDeInformatiiEsteCorecta = true;
    EXPECT_TRUE(meniu(*p, TipNod::Fisa).contains(QStringLiteral("Tipareste duplicat dispozitie")));
    alege(*p, TipNod::Fisa, QStringLiteral("Tipareste duplicat dispozitie"));
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    const QStringList pagini = PdfPages(p->CalePdf);
    ASSERT_EQ(pagini.size(), 1);
    EXPECT_TRUE(pagini[0].contains("Nr. 57")) << pagini[0].toStdString();
    EXPECT_TRUE(pagini[0].contains("Din 31.03.2024"));
    EXPECT_TRUE(pagini[0].contains("Popescu"));
    EXPECT_TRUE(pagini[0].contains("312,50"));
}

TEST_F(DuplicatDispozitie, ASheetWithoutADecisionSaysSo)
{
    adaugaFisa(*dosar, Zi(2024, 1, 20));   // not saved: no decision can rest on it
    LeagaModulele();
    auto p = pagina<TUFramePagina_L416_AjutorulDeUrgenta>();
    alege(*p, TipNod::Fisa, QStringLiteral("Tipareste duplicat dispozitie"));
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Pe aceasta fisa de calcul nu a fost emisa inca nicio dispozitie."});
    EXPECT_FALSE(QFile::exists(p->CalePdf));
}

// A refused case file still gets sheets (a general recalculation computes them too): the second rewrites
// the first one's waiting decision into the case file's stage letter, with its amount. That row was never
// issued: the new sheets have no decision, and the refusal prints the amount it was issued with.
TEST_F(DuplicatDispozitie, TheNewSheetsOfARefusedCaseFileHaveNoDecision)
{
    const int refuzata = dispozitieEmisa(QStringLiteral("NEACORDARE"), Bani(0));
    // two recalculations, each saving the latest sheet again with its new amount
    std::vector<int> noi;
    auto &fise = Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR;
    TListaLISTA_FISE_CALCUL_DOSAR::PtrRand ultima;
    ASSERT_TRUE(fise.GetLISTA_FISE_CALCUL_DOSAR(refuzata, ultima));
    for (int64_t suma : {30000, 40150}) {
        auto f = std::make_shared<TLISTA_FISE_CALCUL_DOSAR>(*ultima);
        f->ID_FISA_CALCUL = -1;
        f->CUANTUM_AJUTOR = Bani(suma);
        scrie([&](db::Query &q) { noi.push_back(fise.FaInsert(f, q)); });
        ASSERT_TRUE(fise.GetLISTA_FISE_CALCUL_DOSAR(noi.back(), ultima));
    }
    dosar->PopuleazaListeleCuDocumenteleDinDisar();   // the person file opened again
    ASSERT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE ID_FISA_CALCUL = %1 AND "
                                   "CHAR_LENGTH(TRIM(STARE)) = 1 AND CUANTUM_AJUTOR = 401.5")
                        .arg(noi.back())),
              1)
        << "the database no longer leaves its stage letter on the newest sheet";
    LeagaModulele();
    auto p = pagina<TUFramePagina_F416_VMG>();
    p->ListaDeInformatiiEsteCorecta = true;

    for (int f : noi) {
        SCOPED_TRACE(f);
        alegePeFisa(*p, f, QStringLiteral("Tipareste duplicat dispozitie"));
        EXPECT_EQ(mesaje.Inregistrator.Texte(),
                  QStringList{"Pe aceasta fisa de calcul nu a fost emisa inca nicio dispozitie."});
        EXPECT_FALSE(QFile::exists(p->CalePdf));
        mesaje.Inregistrator.Goleste();
    }

    alegePeFisa(*p, refuzata, QStringLiteral("Tipareste duplicat dispozitie"));
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    const QStringList pagini = PdfPages(p->CalePdf);
    ASSERT_EQ(pagini.size(), 1);
    const QString t = pagini[0].simplified();
    EXPECT_TRUE(t.contains("Nr. 57")) << t.toStdString();
    EXPECT_TRUE(t.contains("Se dispune neacordarea")) << t.toStdString();
    EXPECT_TRUE(t.contains("in cuantum de 0,00 lei.")) << t.toStdString();
    EXPECT_FALSE(t.contains("401,50")) << t.toStdString();
}

} // namespace
} // namespace testpagini
