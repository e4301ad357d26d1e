// Scanned documents of the model's documents and the signature lookup of printed documents.
#include "FixturaModel.h"

#include "core/util/ServiciuMesaje.h"
#include "datamodel/Eroare.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace testmodel {
namespace {

TEST(CasemodelScanareText, TheEncodingIsCutIntoPiecesOf3200Characters)
{
    // An exact multiple leaves no empty tail: 6400 characters make two full pieces of 3200, and
    // one character more opens a third.
    EXPECT_EQ(TDocumentScanat::ImparteInBucati(QString(6400, QLatin1Char('x'))).size(), 2);
    const QStringList b = TDocumentScanat::ImparteInBucati(QString(6401, QLatin1Char('x')));
    // Fatal on purpose, because the next check indexes b[2] and a shorter list would be read out
    // of range.
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b[2].size(), 1);
    // An empty encoding gives an empty list, not a list holding one empty piece.
    EXPECT_TRUE(TDocumentScanat::ImparteInBucati(QString()).isEmpty());
}

TEST(CasemodelScanareText, AnUndecodableScanPrintsAWhitePictureAndTheClerkIsTold)
{
    // Declared ahead of the call, so that the message raised while the picture is decoded lands in
    // the recorder read at the end.
    MesajeInregistrate mesaje;
    TDocumentScanat d(tdocAncheta, QStringLiteral("12 05 martie 2024"));
    // The piece is put straight into the list, so neither a file nor the database takes part; the
    // text simply does not decode to a picture.
    d.Inregistrari << QStringLiteral("nu este o imagine");
    const QImage img = d.GetImage_Raport();
    EXPECT_EQ(img.size(), QSize(30, 40));
    // The point (15, 20) is the middle of the 30 by 40 replacement picture.
    EXPECT_EQ(img.pixelColor(15, 20), QColor(Qt::white));
    EXPECT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
}

// Replaces the file dialog by a function that logs each request in cereri and answers with
// whatever raspuns holds at that moment. A test sets raspuns before each scan and can then check
// which kind of request was made.
class CasemodelScanare : public FixturaModel
{
protected:
    void SetUp() override
    {
        FixturaModel::SetUp();
        // The function captures this, so it must not stay installed longer than the fixture lives.
        // The third argument is ignored; the log keeps the request kind and the document type, for
        // example "scan cerere".
        TDocumentScanat::InstaleazaAlegereFisier([this](bool Scanez, const QString &tip, const QString &) {
            cereri << QStringLiteral("%1 %2").arg(Scanez ? QStringLiteral("scan") : QStringLiteral("rescan"), tip);
            return raspuns;
        });
    }
    void TearDown() override
    {
        // The chooser is installed on the class and not on one document, so it would otherwise
        // outlast this fixture and call into a destroyed object.
        TDocumentScanat::InstaleazaAlegereFisier(nullptr);
        FixturaModel::TearDown();
    }

    // The height is fixed at 20 and the caller picks the width, so a picture read back later can
    // be recognised by its size. A failed save is reported, but the path is still returned.
    QString jpeg(const QString &nume, int latime, QColor culoare)
    {
        QImage img(latime, 20, QImage::Format_RGB32);
        img.fill(culoare);
        const QString cale = dir.filePath(nume);
        EXPECT_TRUE(img.save(cale, "JPEG"));
        return cale;
    }

    // A scan is stored as one row per piece, so this count is compared with the size of
    // Inregistrari.
    int64_t randuriScanate(int idCerere)
    {
        return numar(QStringLiteral("SELECT COUNT(*) FROM DOCUMENTE_SCANATE WHERE ID_CERERE = %1").arg(idCerere));
    }

    // Qt deletes the directory and the pictures in it when the fixture is destroyed.
    QTemporaryDir dir;
    // No value plays the cancelled dialog; a path plays the chosen file.
    std::optional<QString> raspuns;
    QStringList cereri;
};

TEST_F(CasemodelScanare, AScanIsStoredWithItsApplicationAndARescanLeavesOnlyTheNewRows)
{
    auto m = persoanaNoua(QStringLiteral("Pop"));
    TDosarN *d = dosarNou(*m, tdVMG);
    TCerereN *c = adaugaCerere(*d, QStringLiteral("7"), Zi(2024, 3, 1));
    // The id -1 is passed for an application that has no row yet.
    EXPECT_FALSE(c->DocumentScanat->AmDocumentScanat(-1)) << "a document never stored has no scan";
    raspuns = jpeg(QStringLiteral("a.jpg"), 400, Qt::red);
    c->DocumentScanat->ScaneazaDocument();
    EXPECT_EQ(cereri, QStringList{QStringLiteral("scan cerere")});
    EXPECT_EQ(c->DocumentScanat->fStareLinie, slNou);
    EXPECT_TRUE(c->DocumentScanat->AmDocumentScanat(-1)) << "known without reading";
    // Remembered before the save, to be compared with the number of rows written.
    const int piese = c->DocumentScanat->Inregistrari.size();
    const int id = salveaza(*m);
    const int idCerere = c->CERERI_DOSAR->ID_CERERE;
    EXPECT_EQ(randuriScanate(idCerere), piese);
    // There may be several rows for one scan; MIN folds them into one value to compare with the
    // person's id.
    EXPECT_EQ(numar(QStringLiteral("SELECT MIN(ID_PERSOANA) FROM DOCUMENTE_SCANATE WHERE ID_CERERE = %1").arg(idCerere)), id);

    // A second model is loaded by id, so the scan it shows has to come from the tables and not
    // from the memory of the first. The reference s points into dinNou, which must therefore stay
    // alive while s is used.
    TPersoana_InFisaPersonala dinNou;
    dinNou.InitializeazaPozitieExistenta(id);
    TDocumentScanat &s = *dinNou.ListaDosare->GetItem(0)->ListaCereri->GetItem(0)->DocumentScanat;
    ASSERT_TRUE(s.AmDocumentScanat(idCerere));
    EXPECT_FALSE(GlobalTR->Active()) << "the read rolled back the transaction it started";
    EXPECT_EQ(s.GetImage_Raport().size(), QSize(400, 20));

    // The width goes from 400 to 16, so the size alone tells which of the two scans is read back.
    raspuns = jpeg(QStringLiteral("b.jpg"), 16, Qt::blue);
    s.RescaneazaDocument();
    EXPECT_EQ(s.fStareLinie, slModificat);
    // The rescan marks the scan's own line; the line of the application that owns it is marked
    // here by hand before the person is saved.
    dinNou.ListaDosare->GetItem(0)->ListaCereri->GetItem(0)->StareLinie = slModificat;
    salveaza(dinNou);
    // Rows of the first scan left beside the new ones would make this count larger than the number
    // of pieces in memory.
    EXPECT_EQ(randuriScanate(idCerere), s.Inregistrari.size());
    TPersoana_InFisaPersonala alTreilea;
    alTreilea.InitializeazaPozitieExistenta(id);
    TDocumentScanat &t = *alTreilea.ListaDosare->GetItem(0)->ListaCereri->GetItem(0)->DocumentScanat;
    ASSERT_TRUE(t.AmDocumentScanat(idCerere));
    EXPECT_EQ(t.GetImage_Raport().size(), QSize(16, 20));
}

TEST_F(CasemodelScanare, ACancelledDialogOrAFileThatIsNoJpegChangesNothing)
{
    MesajeInregistrate mesaje;
    TDocumentScanat d(tdocFisaCalcul, QStringLiteral("3 01 aprilie 2024"));
    // First case: the dialog is cancelled, so neither the validation flag nor the line state may
    // move.
    raspuns.reset();
    d.ScaneazaDocument();
    EXPECT_FALSE(d.ffAmValidatScanareaDocumentului);
    EXPECT_EQ(d.fStareLinie, slVechi);

    // Second case: the name ends in .jpg but the content is plain text, so the refusal has to come
    // from the content and not from the extension.
    const QString text = dir.filePath(QStringLiteral("nu.jpg"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nu este o imagine");
    // Closing flushes the text to disk before the scan opens the same path.
    f.close();
    raspuns = text;
    d.ScaneazaDocument();
    // The list holds exactly one text, which also shows that the cancelled dialog before it raised
    // no message.
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{QStringLiteral("Fisierul selectat nu este o imagine JPEG valida!")});
    EXPECT_EQ(d.fStareLinie, slVechi);
    EXPECT_TRUE(d.Inregistrari.isEmpty());
    EXPECT_FALSE(d.fAmDocumentScanat);
}

class CasemodelSemnaturi : public FixturaModel
{
};

TEST_F(CasemodelSemnaturi, AMissingThirdClerkLeavesItsPairEmptyAndTheNameMustMatchExactly)
{
    // The clerks go in before the report row that refers to them by id. The key column here is
    // spelled ID_FUNCIONAR, unlike the ID_FUNCTIONAR_1 to 3 columns of the report table.
    A->Exec(QStringLiteral("INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
                           "VALUES (901, 'Ion Primar', 'Primar', 'ana', 'PC')"));
    A->Exec(QStringLiteral("INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
                           "VALUES (902, 'Ana Secretar', 'Secretar', 'ana', 'PC')"));
    A->Exec(QStringLiteral("INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, ID_FUNCTIONAR_1, "
                           "ID_FUNCTIONAR_2, ID_FUNCTIONAR_3, UTILIZATOR, CALCULATOR) "
                           "VALUES (901, 'Raport de test', 1, 901, 902, NULL, 'ana', 'PC')"));
    // Filled with "x" so that an empty third pair proves that the lookup cleared it, not that it
    // was never touched.
    QString f1 = "x", n1 = "x", f2 = "x", n2 = "x", f3 = "x", n3 = "x";
    CitesteSemnaturiRaport(QStringLiteral("Raport de test"), f1, n1, f2, n2, f3, n3);
    EXPECT_EQ(QStringList({f1, n1, f2, n2, f3, n3}),
              QStringList({"Primar", "Ion Primar", "Secretar", "Ana Secretar", "", ""}));
    // The names differ from the stored one by case, by a trailing blank and entirely; each has to
    // be refused.
    for (const char *nume : {"raport de test", "Raport de test ", "cerere vmg"}) {
        try {
            CitesteSemnaturiRaport(QString::fromLatin1(nume), f1, n1, f2, n2, f3, n3);
            ADD_FAILURE() << nume;
        } catch (const EroareDate &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Raportul \"%1\" nu exista configurat inca in baza de date!")
                                       .arg(QString::fromLatin1(nume)));
        }
        // On the first pass f1 still holds "Primar" from the successful lookup, so finding it
        // empty shows that the outputs are cleared even when the call throws.
        EXPECT_TRUE(f1.isEmpty() && n3.isEmpty()) << "emptied before the lookup";
    }
}

} // namespace
} // namespace testmodel
