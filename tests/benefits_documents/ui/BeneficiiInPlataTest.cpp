// "Beneficii in plata" of a printed application: what the holder drew when the application was filed,
// never the case file the application itself opened, also when a duplicate finds it granted since.
#include "FixturaCerere.h"

#include "benefits/documents/ui/CerereDinForma.h"
#include "benefits/documents/ui/TCerere_L416_VMG.h"
#include "datamodel/TabeleCereri.h"
#include "datamodel/TabeleDosare.h"

#include <QRegularExpression>

namespace testdocumente {
namespace {

// The four boxes, in the form's order.
const char *const Casute[] = {"AreVMG", "AreASF", "AreIncalzire", "AreSuplimentEnergie"};
const char *const Etichete[] = {"Ajutor social", "Alocatie familie", "Ajutor incalzire", "Supliment energie"};

struct Tiparit
{
    QList<bool> Randuri;   // the header row's four flags
    QString Linie;         // the printed line of the four boxes
};

class BeneficiiInPlata : public FixturaCerere
{
protected:
    // A decisions run grants the case file: it is in payment from then on.
    void inPlata(int id_dosar)
    {
        A->Exec(QStringLiteral("UPDATE DOSARE SET STADIU = '%1', SUMA_IN_PLATA = 100 WHERE ID_DOSAR = %2")
                    .arg(UStructuriDate::stadiu::InPlata)
                    .arg(id_dosar));
    }

    // The person file opened again, as the clerk finds it.
    std::unique_ptr<TPersoana_InFisaPersonala> redeschide(int id_persoana)
    {
        auto p = std::make_unique<TPersoana_InFisaPersonala>();
        p->InitializeazaPozitieExistenta(id_persoana);
        return p;
    }

    static TDosarN *dosarCu(TPersoana_InFisaPersonala &p, int id_dosar)
    {
        for (int i = 0; i < p.ListaDosare->Count(); ++i)
            if (p.ListaDosare->GetItem(i)->DOSARE->ID_DOSAR == id_dosar)
                return p.ListaDosare->GetItem(i);
        return nullptr;
    }

    Tiparit citeste(TCerere_L416_VMG &f)
    {
        Tiparit t;
        EXPECT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'|').toStdString();
        for (const char *c : Casute)
            t.Randuri.push_back(bifat(f.Tabele.ClientDataSet1, c));
        // the bold heading comes out with the "fi" ligature
        const QString text = PdfPages(f.CalePdf).join(u'\n').replace(QChar(0xFB01), QStringLiteral("fi"));
        const qsizetype i = text.indexOf(QStringLiteral("Beneficii in plata:"));
        EXPECT_GE(i, 0) << text.left(300).toStdString();
        for (const QString &l : text.mid(i).split(u'\n'))
            if (l.contains(QLatin1String(Etichete[0])) && l.contains(QLatin1String(Etichete[3]))) {
                t.Linie = l.simplified();
                break;
            }
        EXPECT_FALSE(t.Linie.isEmpty()) << text.mid(i, 400).toStdString();
        return t;
    }

    static bool bifatPeHartie(const QString &linie, const char *eticheta)
    {
        return linie.contains(QRegularExpression(QStringLiteral("(^|\\s)X\\s+") + QRegularExpression::escape(QLatin1String(eticheta))));
    }

    // "Tipareste duplicat cerere (original)" of the benefit page: the window over the stored application.
    Tiparit duplicat(TPersoana_InFisaPersonala &p, TDosarN *d, int id_cerere, const char *fisier)
    {
        TCerere_L416_VMG f;
        f.CalePdf = pdf(fisier);
        f.InitializareForm(id_cerere, d, &p, QStringLiteral("C1"), Zi(2024, 3, 5), QString(), QStringLiteral("416-VMG"));
        f.Tipareste();
        return citeste(f);
    }
};

TEST_F(BeneficiiInPlata, AGrantedApplicationsDuplicateTicksOnlyWhatItsIssuedPrintTicked)
{
    // the holder draws a family allowance when a VMG case file is opened for him
    TDosarN *asf = dosarNou(*m, 4);
    const int persoana = salveaza(*m);
    const int id_vmg = dosar->DOSARE->ID_DOSAR, id_asf = asf->DOSARE->ID_DOSAR;
    inPlata(id_asf);

    // the application is issued and filed as the benefit page files it
    auto p = redeschide(persoana);
    TDosarN *vmg = dosarCu(*p, id_vmg);
    ASSERT_NE(vmg, nullptr);
    TCerere_L416_VMG f;
    f.CalePdf = pdf("emisa.pdf");
    f.InitializareForm(-1, vmg, p.get(), QString(), TDateTime(), QString(), QStringLiteral("416-VMG"));
    f.RzEdit1->setText(QStringLiteral("C1"));
    f.Tipareste();
    const Tiparit emisa = citeste(f);
    auto c = CerereNouaDinForma(f, id_vmg);
    auto bk = std::make_shared<TBKCerere_BK>();
    bk->Initializare(-2);
    bk->CloneazaDinElementul(*f.BKCerere);
    c->BKCerere = std::move(bk);
    TCerereN *cerere = vmg->ListaCereri->Add(std::move(c));
    salveaza(*p);
    const int id_cerere = cerere->CERERI_DOSAR->ID_CERERE;
    ASSERT_GT(id_cerere, 0);
    EXPECT_EQ(emisa.Randuri, (QList<bool>{false, true, false, false}));
    EXPECT_TRUE(bifatPeHartie(emisa.Linie, "Alocatie familie")) << emisa.Linie.toStdString();
    EXPECT_FALSE(bifatPeHartie(emisa.Linie, "Ajutor social")) << emisa.Linie.toStdString();

    // before and after its case file is granted, the duplicate says what the issued print said
    {
        auto q = redeschide(persoana);
        const Tiparit inainte = duplicat(*q, dosarCu(*q, id_vmg), id_cerere, "inainte.pdf");
        EXPECT_EQ(inainte.Randuri, emisa.Randuri);
        EXPECT_EQ(inainte.Linie.toStdString(), emisa.Linie.toStdString());
    }
    inPlata(id_vmg);
    auto q = redeschide(persoana);
    ASSERT_EQ(dosarCu(*q, id_vmg)->DOSARE->STADIU, UStructuriDate::stadiu::InPlata);
    const Tiparit acordata = duplicat(*q, dosarCu(*q, id_vmg), id_cerere, "acordata.pdf");
    EXPECT_EQ(acordata.Randuri, emisa.Randuri);
    EXPECT_EQ(acordata.Linie.toStdString(), emisa.Linie.toStdString());
    // the stored row names the case file even when the window is handed none
    EXPECT_EQ(duplicat(*q, nullptr, id_cerere, "fara_dosar.pdf").Randuri, emisa.Randuri);

    // the case file is told by identity, not by kind: another VMG case file in payment ticks
    TDosarN *alt = dosarNou(*q, 1);
    salveaza(*q);
    inPlata(alt->DOSARE->ID_DOSAR);
    auto r = redeschide(persoana);
    const Tiparit cuAlt = duplicat(*r, dosarCu(*r, id_vmg), id_cerere, "alt.pdf");
    EXPECT_EQ(cuAlt.Randuri, (QList<bool>{true, true, false, false}));
    EXPECT_TRUE(bifatPeHartie(cuAlt.Linie, "Ajutor social")) << cuAlt.Linie.toStdString();
}

} // namespace
} // namespace testdocumente
