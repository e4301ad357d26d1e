#include "BazaDocumente.h"

#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "platform/ui/UKebEditors.h"
#include "tests/platform/net/LocalHttpServer.h"
#include "tests/platform/report/PdfText.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace testdecizii {
namespace {

class Documente : public BazaDocumente
{
protected:
    std::unique_ptr<TDispozitiaPrimarului_Documente> fereastra(TListaDosare &L, bool cuInterogari,
                                                                 const QString &locatie = {})
    {
        auto f = std::make_unique<TDispozitiaPrimarului_Documente>();
        f->LocatieSalvare = locatie;
        f->SeteazaDataDocumente(Zi(2024, 3, 31));
        if (cuInterogari)
            f->InitializareForm(&A->DM->Q1, &A->DM->Q2, &A->DM->Q3, &L);
        else
            f->InitializareForm(nullptr, nullptr, nullptr, &L);
        return f;
    }

    // What the monthly closing does: the documents inside its transaction, then commit or rollback.
    void inTranzactiaApelantului(TDispozitiaPrimarului_Documente &f, bool commit)
    {
        A->Activeaza();
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        f.RzBitBtn1Click();
        if (commit)
            A->DM->TR.Commit();
        else
            A->DM->TR.Rollback();
    }

    static QStringList numere(const TListaDosare &L)
    {
        QStringList n;
        for (const TDescriereFel &f : FeluriDispozitie())
            for (const TDosar *d : L.Lista(f.Lista))
                n << d->NrDispozitieInregistrataACUM;
        return n;
    }

    QString comasat() const { return folder.path() + "/Dispozitii/Comasate/Dispozitii_2024-3-31.PDF"; }
};

TEST_F(Documente, FirstNumberIsOneAfterTheLargestSaved)
{
    treiAcordariDouaSuspendari();
    auto L = ruleaza();
    EXPECT_EQ(fereastra(*L, false)->NumarPrimDocument(), 1) << "no decision yet";

    auto f = fereastra(*L, false);
    f->NrPrimDocument->SetFaraZecimale(120);
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    auto L2 = ruleaza();
    EXPECT_EQ(fereastra(*L2, false)->NumarPrimDocument(), 125);
}

TEST_F(Documente, ClerkPathNumbersAndSavesWithoutAnyFile)
{
    treiAcordariDouaSuspendari();
    auto L = ruleaza();
    auto f = fereastra(*L, false);
    f->NrPrimDocument->SetFaraZecimale(120);
    A->Activeaza();
    f->RzBitBtn1->click();
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(numere(*L), (QStringList{"120", "121", "122", "123", "124"}));
    EXPECT_EQ(decizii(), 5) << "committed by the window's own transaction";
    EXPECT_EQ(previzualizari, 0);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_TRUE(f->CoadaPublicare.Goala());
}

TEST_F(Documente, MissingNumberOrDateKeepsTheWindowOpen)
{
    treiAcordariDouaSuspendari();
    auto L = ruleaza();
    auto f = fereastra(*L, false);
    f->NrPrimDocument->SetText(QString());
    f->RzBitBtn1->click();
    f->NrPrimDocument->SetFaraZecimale(5);
    f->SeteazaDataDocumente(TDateTime());
    f->RzBitBtn1->click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), (QStringList{"Nu ati specificat un numarul primului document din lista",
                                                         "Nu ati specificat data generarii!"}));
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(decizii(), 0);
}

TEST_F(Documente, UnknownRankStopsBeforeAnythingIsSaved)
{
    treiAcordariDouaSuspendari();
    auto L = ruleaza();
    Cache->Configurari->CONFIGURARE.RANG = 7;   // in memory only
    auto f = fereastra(*L, false);
    f->RzBitBtn1->click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu cunosc rangul localitatii principale!!!"});
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(decizii(), 0);
}

TEST_F(Documente, ClosingPathPrintsTheCombinedFileAndQueuesOnlyTheWebFiles)
{
    treiAcordariDouaSuspendari();
    LocalHttpServer http;
    http.SetRoute("/publica", {200, "Succes!!!"});
    web("1", http.Url("/publica"));
    auto L = ruleaza();
    auto f = fereastra(*L, true, folder.path());
    f->NrPrimDocument->SetFaraZecimale(120);
    inTranzactiaApelantului(*f, true);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(numere(*L), (QStringList{"120", "121", "122", "123", "124"})) << "the web variant numbers the same";
    EXPECT_EQ(decizii(), 5);
    EXPECT_EQ(previzualizari, 1);
    EXPECT_TRUE(http.Requests().isEmpty()) << "nothing is announced before the caller's commit";

    const QStringList pagini = PdfPages(comasat());
    ASSERT_EQ(pagini.size(), 5) << "one decision per page";
    const QString tot = pagini.join('\n');
    EXPECT_TRUE(tot.contains("Incepand cu data de 01.04.2024")) << tot.toStdString();
    EXPECT_TRUE(pagini[0].contains("Din 31.03.2024"));
    EXPECT_TRUE(pagini[0].contains("Nr. 120"));
    EXPECT_TRUE(pagini[4].contains("Nr. 124"));
    EXPECT_TRUE(pagini[1].contains("doamnei"));
    EXPECT_TRUE(pagini[1].contains("domiciliata"));
    EXPECT_TRUE(pagini[1].contains("6000101000001"));
    EXPECT_FALSE(tot.contains("<b>"));
    EXPECT_TRUE(tot.contains("COMUNA VLAD"));

    const auto &coada = f->CoadaPublicare.Documente();
    ASSERT_EQ(coada.size(), 5u) << "one web file per decision; the print file stays local";
    EXPECT_EQ(coada[0].FileName, "Acordare_VMG_Nou0 X_31_3_2024.PDF");
    EXPECT_EQ(coada[3].FileName, "Suspendare_ASF_Vechi0 Y_31_3_2024.PDF");
    EXPECT_EQ(coada[0].Title, "Dispozitie acordare VMG pentru Nou0 X");
    EXPECT_EQ(coada[0].DateText, "2024-3-31");
    for (const auto &d : coada)
        EXPECT_NE(d.FilePath, comasat());
    const QString webPagina = PdfPages(coada[1].FilePath).join('\n');
    EXPECT_FALSE(webPagina.contains("6000101000001")) << "no CNP on the web";
    EXPECT_TRUE(webPagina.contains("Nr. 121"));

    f->CoadaPublicare.Publica(TSetariPublicare::DinConfigurare());
    EXPECT_EQ(http.Requests().size(), 5);
}

TEST_F(Documente, OneCombinedWebFileWhenAsked)
{
    treiAcordariDouaSuspendari();
    web("2");
    auto L = ruleaza();
    auto f = fereastra(*L, true, folder.path());
    f->NrPrimDocument->SetFaraZecimale(1);
    inTranzactiaApelantului(*f, true);
    const auto &coada = f->CoadaPublicare.Documente();
    ASSERT_EQ(coada.size(), 1u);
    EXPECT_EQ(coada[0].FilePath, folder.path() + "/Dispozitii/OnLine/Dispozitii_2024-3-31.PDF");
    EXPECT_EQ(coada[0].Title, "Dispozitiile primarului pentru luna martie 2024");
    EXPECT_EQ(PdfPages(coada[0].FilePath).size(), 5);
}

TEST_F(Documente, ARolledBackCallerPublishesNothing)
{
    treiAcordariDouaSuspendari();
    LocalHttpServer http;
    http.SetRoute("/publica", {200, "Succes!!!"});
    web("3", http.Url("/publica"));
    auto L = ruleaza();
    auto f = fereastra(*L, true, folder.path());
    inTranzactiaApelantului(*f, false);
    f->CoadaPublicare.Goleste();   // the caller drops the queue with its rollback
    EXPECT_EQ(decizii(), 0);
    EXPECT_TRUE(http.Requests().isEmpty());
}

} // namespace
} // namespace testdecizii
