/*
 * Clicks the export button of the persons window and checks that a single dialog, known by its
 * object name and title, is requested and no message appears.
 */
#include "tests/reports/BazaAnexe.h"

#include "app/UListaPersoane.h"
#include "platform/ui/FerestreModale.h"

#include <QPushButton>

using namespace testanexe;

namespace {

class ExportXmlButon : public BazaAnexe
{
protected:
    void TearDown() override
    {
        // The replaced hook is global and captures a local list of the test by reference, so it
        // must not outlive the test.
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        BazaAnexe::TearDown();
    }
};

TEST_F(ExportXmlButon, ThePersonsWindowOpensTheNationalAgencyExport)
{
    incarca();
    QStringList deschise;
    ArataFereastraModala = [&](QDialog &d) {
        deschise << d.objectName() + QLatin1Char('/') + d.windowTitle();
        return int(QDialog::Rejected);
    };
    TListaPersoane w;
    ASSERT_TRUE(w.BtnExportXML->isEnabled());
    w.BtnExportXML->click();
    EXPECT_EQ(deschise, QStringList{QStringLiteral("ExportXML_ANPIS/Export XML ANPIS")});
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
}

} // namespace
