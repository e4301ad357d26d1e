// A duplicate is printed only of what is stored: a document added since the person file opened is refused with
// a word to the clerk, and once stored it is printed again at once.
#include "FixturaPagina.h"

#include "personfile/ui/TPaginaDosar.h"

#include <QFile>
#include <QImage>

namespace testpagini {
namespace {

using namespace paginibeneficii;

const QString CerereNestocata =
    QStringLiteral("Cererea a fost introdusa in sesiunea curenta, inca nu a ajuns in istoric.");
const QString AnchetaNestocata =
    QStringLiteral("Ancheta a fost introdusa in sesiunea curenta, inca nu a ajuns in istoric.");
const QString FisaNestocata =
    QStringLiteral("Fisa de calcul a fost introdusa in sesiunea curenta, inca nu a ajuns in istoric.");

// One duplicate entry of one page: the case type, the document it is chosen on and what the clerk is told.
struct Duplicat
{
    const char *Nume;
    int TipDosar;
    TipNod Nod;
    const char *Optiune;
    const QString *Mesaj;
    bool DupaScanare = false;   // the page offers the entry only on a scanned document
};

const Duplicat Duplicate[] = {
    {"VmgApplication", 1, TipNod::Cerere, "Tipareste duplicat cerere (original)", &CerereNestocata},
    {"FuneralApplication", 3, TipNod::Cerere, "Tipareste duplicat cerere (original)", &CerereNestocata},
    {"HeatingApplication", 6, TipNod::Cerere, "Tipareste duplicat cerere (original)", &CerereNestocata},
    {"KindergartenApplication", 7, TipNod::Cerere, "Tipareste duplicat cerere (original)", &CerereNestocata},
    {"VmgInquiry", 1, TipNod::Ancheta, "Tipareste duplicat ancheta (documentul initial)", &AnchetaNestocata},
    {"HeatingInquiry", 6, TipNod::Ancheta, "Tipareste duplicat ancheta (documentul initial)", &AnchetaNestocata},
    {"VmgSheet", 1, TipNod::Fisa, "Tipareste duplicat fisa calcul", &FisaNestocata},
    {"EmergencySheet", 2, TipNod::Fisa, "Tipareste duplicat fisa calcul", &FisaNestocata, true},
    {"AllowanceSheet", 4, TipNod::Fisa, "Tipareste duplicat fisa calcul", &FisaNestocata, true},
    {"HeatingSheet", 6, TipNod::Fisa, "Tipareste duplicat fisa calcul", &FisaNestocata},
    {"WoodSupplementSheet", 100, TipNod::Fisa, "Tipareste duplicat fisa calcul", &FisaNestocata},
};

class DuplicatNestocat : public FixturaPagina, public ::testing::WithParamInterface<Duplicat>
{
protected:
    void SetUp() override
    {
        FixturaPagina::SetUp();
        InregistreazaPaginileBeneficiilor();
    }
    void TearDown() override
    {
        TDocumentScanat::InstaleazaAlegereFisier({});
        for (int tip : {1, 2, 3, 4, 5, 6, 7, 100, 200})
            FabricaPaginiDosar::Inregistreaza(tip, {});
        FixturaPagina::TearDown();
    }
};

TEST_P(DuplicatNestocat, NoPaperBeforeTheSaveAndAtOnceAfterIt)
{
    const Duplicat &d = GetParam();
    m->InfoPersoana->PERSOANE_F->F_REG_TERMIC = 3;
    TDosarN *dosarul = d.TipDosar == 1 ? dosar : dosarNou(*m, d.TipDosar);
    const TCerereN *c1 = adaugaCerere(*dosarul, QStringLiteral("C1"), Zi(2024, 3, 1));
    salveaza(*m);
    const int idCerere = c1->CERERI_DOSAR->ID_CERERE;
    ASSERT_GT(idCerere, 0);

    // the document added in this session
    const void *nou = nullptr;
    switch (d.Nod) {
    case TipNod::Cerere: {
        TCerereN *c = adaugaCerere(*dosarul, QStringLiteral("C2"), Zi(2024, 4, 1));
        c->BKCerere = copie();   // filed with it, as the page files what its form laid out
        nou = c;
        break;
    }
    case TipNod::Ancheta: {
        auto a = std::make_unique<TAnchetaSocialaN>();
        auto &r = *a->ANCHETE_SOCIALE_DOSAR;
        r.ID_PERSOANA = m->Persoana->ID_PERSOANA;
        r.ID_DOSAR = dosarul->DOSARE->ID_DOSAR;
        r.ID_CERERE = idCerere;
        r.NR_DOCUMENT = QStringLiteral("A2");
        r.DATA_ANCHETA = Zi(2024, 4, 2);
        nou = dosarul->ListaAncheteSociale->Add(std::move(a));
        break;
    }
    case TipNod::Fisa: {
        TFisaCalculN *f = adaugaFisa(*dosarul, Zi(2024, 4, 3), idCerere);
        f->LISTA_FISE_CALCUL_DOSAR->NR_ORDINE = 5;
        f->LISTA_FISE_CALCUL_DOSAR->ID_DOSAR = dosarul->DOSARE->ID_DOSAR;
        nou = f;
        break;
    }
    case TipNod::Grup: break;
    }

    std::unique_ptr<TPaginaDosar> pagina = FabricaPaginiDosar::Creeaza(d.TipDosar);
    auto *p = dynamic_cast<PaginaBeneficiu *>(pagina.get());
    ASSERT_TRUE(p);
    p->CalePdf = pdf("duplicat.pdf");
    p->InitializareFrame(dosarul, m.get());
    p->ListaDeInformatiiEsteCorecta = true;
    // the entry chosen on the new document's own row
    auto alegePeNou = [&](const QString &optiune) {
        const auto &n = p->Noduri();
        for (size_t i = 0; i < n.size(); ++i)
            if (n[i].Tip == d.Nod && (n[i].Cerere == nou || n[i].Ancheta == nou || n[i].Fisa == nou))
                p->Selecteaza(int(i));
        p->PopuleazaMeniu();
        for (QAction *a : p->Meniu->actions())
            if (TextOptiuneCurat(a->text()) == optiune)
                return p->MeniuLaClick(a);
        ADD_FAILURE() << "no such entry: " << optiune.toStdString();
    };
    if (d.DupaScanare) {
        const QString jpg = pdf("scan.jpg");
        QImage img(20, 30, QImage::Format_RGB32);
        img.fill(Qt::gray);
        ASSERT_TRUE(img.save(jpg, "JPG"));
        TDocumentScanat::InstaleazaAlegereFisier(
            [jpg](bool, const QString &, const QString &) { return std::optional(jpg); });
        alegePeNou(QStringLiteral("Scaneza fisa calcul"));
    }
    const QString optiune = QString::fromLatin1(d.Optiune);
    mesaje.Inregistrator.Goleste();
    alegePeNou(optiune);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{*d.Mesaj});
    EXPECT_FALSE(QFile::exists(p->CalePdf)) << "a paper for a document not stored";
    EXPECT_TRUE(Deschise.isEmpty()) << Deschise.join(u' ').toStdString();

    salveaza(*m);
    mesaje.Inregistrator.Goleste();
    alegePeNou(optiune);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(p->CalePdf)) << "a stored document reprints at once";
}

INSTANTIATE_TEST_SUITE_P(Documente, DuplicatNestocat, ::testing::ValuesIn(Duplicate),
                         [](const auto &i) { return std::string(i.param.Nume); });

} // namespace
} // namespace testpagini

namespace testpagini {
namespace {

// The paper of a new application printed after the OK states the number the OK stored, also on a page that
// files no copy of the application (the copy the form laid out still holds the number shown), and spends no
// number of the series.
class HartieDupaOk : public FixturaPagina
{
};

TEST_F(HartieDupaOk, ANewApplicationsPaperStatesTheNumberStoredNotTheOneShown)
{
    TCerereN c;
    c.CERERI_DOSAR->ID_CERERE = 1;
    c.CERERI_DOSAR->NR_CERERE = QStringLiteral("90502");
    c.CERERI_DOSAR->DATA_CERERE = Zi(2024, 4, 5);
    TBKCerere_BK aratata;
    aratata.Initializare(-2);
    aratata.NR_CERERE = QStringLiteral("90501");
    aratata.Versiune = 4;
    aratata.TipDosar = QStringLiteral("416");
    const QString cale = pdf("cerere.pdf");
    const QString serie = QStringLiteral("SELECT GEN_ID(G_NR_DOCUMENT, 0) FROM RDB$DATABASE");
    const int64_t inainte = numar(serie);
    PaginaBeneficiu::TiparesteCerereNoua(c, aratata, dosar, m.get(), QStringLiteral("416-VMG"), cale, nullptr);
    EXPECT_EQ(numar(serie), inainte) << "the paper of a numbered application draws no number of the series";
    const QString text = PdfPages(cale).join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("90502"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("90501")));
}

} // namespace
} // namespace testpagini
