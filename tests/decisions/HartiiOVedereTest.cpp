// Every paper a run prints names a holder as one moment of the database saw him, however the other
// workstation changes his person file meanwhile; a decision printed alone names him as he is saved.
#include "BazaInchidere.h"

#include "decisions/DocumenteDispozitii.h"
#include "decisions/TexteDispozitie.h"
#include "decisions/ui/TDispozitiaPrimarului.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "decisions/ui/TInchidereLuna.h"
#include "platform/ui/UKebEditors.h"
#include "tests/platform/report/PdfText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <ostream>

namespace testdecizii {
namespace {

const QString NumeVechi = QStringLiteral("Bogdan Bogdan");
const QString NumeNou = QStringLiteral("SCHIMBAT INAINTEDETIPAR");

class HartiiOVedere : public BazaInchidere
{
protected:
    void SetUp() override
    {
        BazaInchidere::SetUp();
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ion"));
        A->Activeaza();
        ArataFereastraModala = [this](QDialog &d) {
            if (d.objectName() != "DispozitiaPrimarului_Documente")
                return int(QDialog::Rejected);
            if (laDocumente)
                laDocumente();
            d.findChild<TKebNumEdit *>("NrPrimDocument")->SetFaraZecimale(157);
            d.findChild<QPushButton *>("RzBitBtn1")->click();
            return d.result();
        };
    }
    void TearDown() override
    {
        B.reset();
        BazaInchidere::TearDown();
    }

    // Paid 300 lei since March, recalculated to 373 lei: modified by the run, on Annex 6, Annex 14 and
    // in the table.
    int titularModificat()
    {
        // the annexes print the street and the housing
        for (const char *sql :
             {"INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) VALUES (1, 'Deva', 'ana', 'PC')",
              "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
              "VALUES (10, 1, 'Unirii', 'ana', 'PC')",
              "INSERT INTO CODURI_POSTALE (ID_COD_POSTAL, ID_STRADA, DE_LA_NR, LA_NR, COD_POSTAL, UTILIZATOR, "
              "CALCULATOR) VALUES (100, 10, 1, 999, 330001, 'ana', 'PC')"})
            A->Exec(QLatin1String(sql));
        const int p = persoana(QStringLiteral("Bogdan"), QStringLiteral("Bogdan"), QStringLiteral("1630116266784"));
        numar(p, QStringLiteral("47"), true);
        auto locuinta = std::make_shared<TPERSOANE_F>();
        locuinta->InitializarePozitieNoua();
        locuinta->ID_PERSOANA = p;
        locuinta->F_TIP_LOCUINTA = 1;
        adauga(*Cache->InfoPersoane->ListaPERSOANE_F, locuinta);
        const int d = complet(p, 1, "P", 9, Lei(373), Lei(10), Lei(300), Lei(10));
        dispozitie(d, ultimaFisa(d), 1, stare::Acordare, Zi(2024, 2, 10), Lei(300));
        return p;
    }
    void numar(int p, const QString &nr, bool peUnirii = false)
    {
        TListaPERSOANE::PtrRand r;
        ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(p, r));
        TPERSOANE cu = *r;
        cu.NR = nr;
        if (peUnirii) {
            cu.ID_STRADA = 10;
            cu.ID_LOCALITATE = 1;
            cu.ID_COD_POSTAL = 100;
        }
        scrie([&](db::Query &q) { Cache->ListaPERSOANE->FaUpdate(cu, q); });
    }
    // The other workstation saves the holder's person file: another name, another street number.
    void schimbaPeCealaltaStatie(int p, const char *nr = "777")
    {
        B->Exec(QStringLiteral("UPDATE PERSOANE SET NUME = 'SCHIMBAT', PRENUME = 'INAINTEDETIPAR', NR = '%1', "
                               "UTILIZATOR = 'ion', CALCULATOR = 'PC2' "
                               "WHERE ID_PERSOANA = %2")
                    .arg(QLatin1String(nr))
                    .arg(p));
    }

    QString text(const QString &cale) const { return PdfPages(cale).join('\n'); }
    QString dispozitiileLunii() const { return folder.path() + "/Dispozitii/Comasate/Dispozitii_2024-3-31.PDF"; }

    std::unique_ptr<testdate::Statie> B;
    std::function<void()> laDocumente;
};

// The rename lands either while the clerk reads the documents window (before "Genereaza") or right after
// Annex 6 was written: the decision, Annex 6, Annex 14 and the table all carry the name read at
// "Genereaza", and the next run reads the new one.
struct CazRedenumire
{
    const char *cand;
    bool laDocumente;
    QString nume, numar;
};
void PrintTo(const CazRedenumire &c, std::ostream *o) { *o << c.cand; }

class OInchidere : public HartiiOVedere, public ::testing::WithParamInterface<CazRedenumire>
{
};

TEST_P(OInchidere, NamesEachHolderOneWayOnEveryPaper)
{
    const CazRedenumire &c = GetParam();
    documente({"ANEXA_6", "ANEXA_14"});
    const int p = titularModificat();
    lunaInchisa(202402);
    if (c.laDocumente)
        laDocumente = [&] { schimbaPeCealaltaStatie(p); };

    TInchidereLuna f;
    f.PregatesteBancul = [](TDispozitiaPrimarului &b) {
        b.RecalculGeneral = [](TDateTime, UProceduriCalcul::TListaDosareLoco &set, db::Query *, db::Query *) {
            set.Populeaza();
        };
    };
    f.AlegeFolder = [this](QWidget *) { return folder.path(); };
    f.RzBitBtn16Click();
    f.RzComboBox1->setCurrentIndex(3);
    f.RzComboBox2->setCurrentIndex(f.RzComboBox2->findText("2024"));
    f.GenereazaAnexa = [&](int i, QWidget *o, const QString &cale) {
        const bool scrisa = TInchidereLuna::GenereazaAnexaStandard(i, o, cale);
        if (i == 3 && !c.laDocumente)
            schimbaPeCealaltaStatie(p);
        return scrisa;
    };
    f.RzBitBtn13Click();
    ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join('\n').toStdString();

    const QString celalalt = c.nume == NumeNou ? NumeVechi : NumeNou;
    const QString dispozitia = text(dispozitiileLunii());
    EXPECT_TRUE(dispozitia.contains(c.nume)) << dispozitia.toStdString();
    EXPECT_TRUE(dispozitia.contains("Nr. " + c.numar)) << dispozitia.toStdString();
    EXPECT_FALSE(dispozitia.contains(celalalt));
    for (const char *anexa : {"Borderouri VMG/Anexa6.PDF", "Borderouri VMG/Anexa14.PDF"}) {
        const QString t = text(this->anexa(anexa));
        EXPECT_TRUE(t.contains(c.nume.section(' ', 0, 0))) << anexa << "\n" << t.toStdString();
        EXPECT_FALSE(t.contains(celalalt.section(' ', 0, 0))) << anexa << "\n" << t.toStdString();
    }
    const Tabela t = CitesteDbf(tabela(3));
    ASSERT_EQ(t.Randuri.size(), 1);
    EXPECT_EQ(t.Randuri[0]["NUMEPREN"].toStdString(), c.nume.toStdString());

    // the view ends with the run: the next one reads what is saved
    const auto persoane = Cache->ListaPERSOANE->Lista();
    TListaPERSOANE::PtrRand r;
    ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(p, r));
    EXPECT_EQ(r->NUME, "SCHIMBAT");
}

INSTANTIATE_TEST_SUITE_P(Redenumire, OInchidere,
                         ::testing::Values(CazRedenumire{"LaDocumente", true, NumeNou, "777"},
                                           CazRedenumire{"DupaAnexa6", false, NumeVechi, "47"}),
                         [](const ::testing::TestParamInfo<CazRedenumire> &i) { return std::string(i.param.cand); });

// The closing without windows (its decisions saved without documents) holds its view as well: a rename
// after Annex 6 reaches neither Annex 14 nor the table.
TEST_F(HartiiOVedere, AClosingWithoutWindowsHoldsItsViewToo)
{
    documente({"ANEXA_6", "ANEXA_14"});
    const int p = titularModificat();
    lunaInchisa(202402);
    UInchidereLuna::TRulareInchidere r;
    QStringList j;
    TListaDosare lista;
    pregatesteRulare(r, 3, j, lista);
    r.AcceptaEfecte = [](const QString &) { return true; };
    r.GenereazaAnexa = [&](int i, const QString &cale) {
        const bool scrisa = TInchidereLuna::GenereazaAnexaStandard(i, nullptr, cale);
        if (i == 3)
            schimbaPeCealaltaStatie(p);
        return scrisa;
    };
    A->Activeaza();
    ASSERT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::Reusita) << j.join('\n').toStdString();

    const QString anexa14 = text(anexa("Borderouri VMG/Anexa14.PDF"));
    EXPECT_TRUE(anexa14.contains("Bogdan")) << anexa14.toStdString();
    EXPECT_FALSE(anexa14.contains("SCHIMBAT"));
    const Tabela t = CitesteDbf(tabela(3));
    ASSERT_EQ(t.Randuri.size(), 1);
    EXPECT_EQ(t.Randuri[0]["NUMEPREN"].toStdString(), NumeVechi.toStdString());
}

// The clerk's decisions window built its lists before the holder was renamed elsewhere: the decision
// printed and saved at "Genereaza" names him as the database does then.
TEST_F(HartiiOVedere, TheDecisionsWindowPrintsTheHolderAsSaved)
{
    const int p = persoana(QStringLiteral("Bogdan"), QStringLiteral("Bogdan"), QStringLiteral("1630116266784"));
    numar(p, QStringLiteral("47"));
    complet(p, 1, "A", 9, Lei(529), Lei(10));
    auto L = ruleaza();
    schimbaPeCealaltaStatie(p);

    TDispozitiaPrimarului_Documente f;
    f.AlegeDosarul = [](QWidget *, const QString &) { return QString(); };
    f.SeteazaDataDocumente(Zi(2024, 3, 31));
    f.InitializareForm(nullptr, nullptr, nullptr, L.get());
    f.LocatiePDF->setText(folder.path());
    f.NrPrimDocument->SetFaraZecimale(157);
    A->Activeaza();
    f.RzBitBtn1Click();
    ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join('\n').toStdString();

    const QString t = text(f.CaleFisierPDF);
    EXPECT_TRUE(t.contains("domnului " + NumeNou)) << t.toStdString();
    EXPECT_TRUE(t.contains("Nr. 777")) << t.toStdString();
    EXPECT_FALSE(t.contains(NumeVechi));
    // and a reprint of that number says the same
    const QString duplicat = folder.path() + "/duplicat.pdf";
    TiparesteDuplicatulDispozitiei(UltimaDispozitieADosarului(L->ListaDosareInAsteptare().front()->id_dosar), nullptr,
                                   duplicat);
    EXPECT_TRUE(text(duplicat).contains("domnului " + NumeNou));
}

// A duplicate printed after the holder was renamed and moved on the other workstation reads the saved
// rows, though nothing on this workstation read the persons list since.
TEST_F(HartiiOVedere, ADuplicatePrintsTheHolderAsSavedNow)
{
    const int p = persoana(QStringLiteral("Bogdan"), QStringLiteral("Bogdan"), QStringLiteral("1630116266784"));
    numar(p, QStringLiteral("2"));
    const int d = complet(p, 1, "A", 9, Lei(300), Lei(10));
    const int id = dispozitie(d, ultimaFisa(d), 1, stare::Acordare, Zi(2024, 2, 10), Lei(300));
    const QString inainte = folder.path() + "/inainte.pdf";
    TiparesteDuplicatulDispozitiei(id, nullptr, inainte);
    ASSERT_TRUE(text(inainte).contains("domnului " + NumeVechi)) << text(inainte).toStdString();

    schimbaPeCealaltaStatie(p, "888");
    const QString dupa = folder.path() + "/dupa.pdf";
    TiparesteDuplicatulDispozitiei(id, nullptr, dupa);
    const QString t = text(dupa);
    EXPECT_TRUE(t.contains("domnului " + NumeNou)) << t.toStdString();
    EXPECT_TRUE(t.contains("Nr. 888")) << t.toStdString();
    EXPECT_FALSE(t.contains(NumeVechi));
}

} // namespace
} // namespace testdecizii
