#include "tests/casemodel/FixturaModel.h"

#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/ui/TFisaPersonala.h"
#include "tests/support/FunctionaraLogata.h"

#include <QLineEdit>

namespace {

using namespace testmodel;

// A clerk who opened a person file with her rights, which the administrator's workstation then takes away
// (every one but the persons window) or deletes with her account, before she presses OK.
class FisaDrepturiRetrase : public FixturaModel
{
protected:
    void SetUp() override
    {
        FixturaModel::SetUp();
        // the program's answer (back to its login) stays out of a test process
        LaContInexistent = nullptr;
    }
    void TearDown() override
    {
        testsupport::UitaLogarea();
        FixturaModel::TearDown();
    }

    void intra() { testsupport::IntraFunctionara(*A); }

    MesajeInregistrate mesaje;
};

} // namespace

TEST_F(FisaDrepturiRetrase, ThePersonFileSavesNothingOnceTheRightsAreGoneAndKeepsItsTyping)
{
    const int id = salveaza(*persoanaNoua(QStringLiteral("Pop")));
    for (bool contSters : {false, true}) {
        intra();
        TFisaPersonala f;
        f.InitializareForm(id);
        QLineEdit *nume = f.FrmDatePersonale_Mare->Edit("A1Nume");
        const QString nou = contSters ? QStringLiteral("Vasilescu") : QStringLiteral("Ionescu");
        nume->setText(nou);
        {
            testdate::Statie admin(tmp, QStringLiteral("admin"));
            admin.Sterge(QStringLiteral("DREPTURI_ACCES"),
                         QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4") +
                             (contSters ? QString() : QStringLiteral(" AND ID_SECTIUNE <> 25")));
            if (contSters)
                admin.Sterge(QStringLiteral("UTILIZATORI"), QStringLiteral("DELETE FROM UTILIZATORI WHERE ID_UTILIZATOR = 4"));
        }
        A->Activeaza();
        mesaje.Inregistrator.Goleste();
        f.RzBitBtn1Click();
        EXPECT_EQ(mesaje.Inregistrator.Texte(),
                  QStringList{contSters ? MesajContInexistent() : MesajFaraAccesLaSalvare()});
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = '%1'").arg(nou)), 0);
        EXPECT_EQ(nume->text(), nou);

        // given back on the other workstation: the same window saves what was typed
        intra();
        f.RzBitBtn1Click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = '%1' AND ID_PERSOANA = %2")
                            .arg(nou)
                            .arg(id)),
                  1);
    }
}
