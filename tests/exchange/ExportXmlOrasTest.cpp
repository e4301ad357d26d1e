/*
 * Exports a whole generated town, where the other export tests use a few hand-made families. The
 * number of entries must equal the number of distinct holders counted by SQL, and xmllint must
 * accept the result. The cache has to be loaded after the town is generated and before the list is
 * filled.
 */
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "exchange/UExportXML_ANPIS.h"
#include "tests/datamodel/BazaTest.h"
#include "tools/velor-gen/GeneratorOras.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace UExportXML_ANPIS;

namespace {

// The generated town: every family of a case file in payment is exported, with the rights its
// filed applications ask for, and the file reads as XML.
TEST(ExportXmlOras, TheGeneratedTownExportsWithRightsAndIncomes)
{
    testsupport::TempDatabase tmp;
    testdate::PregatesteBazaReala(tmp);
    velorgen::GenereazaOras(tmp.Db(), {11, 0.02, {}});
    // Counts persons and not case files: a holder with both kinds in payment is one entry.
    const int64_t inPlata = testsupport::Scalar(
        tmp.Db(), QStringLiteral("select count(distinct id_persoana) from dosare where stadiu = 'P' and tip_dosar in (6, 100)"));
    // With no holders the comparison below would hold for an empty export too.
    ASSERT_GT(inPlata, 0);
    EXPECT_GT(testsupport::Scalar(tmp.Db(), QStringLiteral("select count(*) from bk_cerere")), 0);

    testdate::Statie A(tmp, QStringLiteral("ana"));
    GlobalTR->StartTransaction();
    CreeazaCache();
    GlobalTR->Commit();
    TListaCereri l;
    l.Populeaza();
    EXPECT_EQ(l.Numar(), inPlata);
    const QByteArray text = l.Continut(QStringLiteral("Martie"), 2024);
    ElibereazaCache();

    EXPECT_GT(text.count("<drepturiAI"), 0);
    EXPECT_GT(text.count("<drepturiSup"), 0);
    EXPECT_GT(text.count("<venituriC"), 0);
    QTemporaryDir dir;
    const QString cale = dir.filePath(QStringLiteral("oras.xml"));
    QFile f(cale);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    // Closed before xmllint starts, so that buffered bytes are on disk.
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), cale});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

} // namespace
