// Section D of the person-data frame: what its selectors and the partner's postal code show is what
// the case model holds, for a partner added to a new file and for a saved file opened again.
#include "tests/personfile/FixturaFrame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace {

using namespace testmodel;

class SectiuneaD : public FixturaFrame
{
protected:
    // A saved file opened again on a frame of its own.
    TFrameDate_DatePersonale &redeschide(int id)
    {
        d.reset();
        m = std::make_unique<TPersoana_InFisaPersonala>();
        m->InitializeazaPozitieExistenta(id);
        return incarca();
    }
    int64_t coloanaD(const char *coloana, int id)
    {
        return numar(QStringLiteral("SELECT %1 FROM PERSOANE_D WHERE ID_PERSOANA = %2").arg(QLatin1String(coloana)).arg(id));
    }
};

TEST_F(SectiuneaD, APartnerAddedToANewFileShowsNoAnswerTheModelDoesNotHold)
{
    TFrameDate_DatePersonale &f = incarca();
    ASSERT_TRUE(f.RzRadioButton4->isChecked());
    f.RzRadioButton5->click();
    f.Edit(QStringLiteral("D1Nume"))->setText(QStringLiteral("Popescu"));
    const TPERSOANE_D &D = *m->InfoPersoana->PERSOANE_D;
    const TPERSOANE &P = *m->Persoana;

    // D3 has no prompt: "Nu" would be an answer, so an unanswered D3 shows nothing, its row hidden
    EXPECT_EQ(f.Combo(QStringLiteral("D3ResedintaAfara"))->currentIndex(), -1);
    EXPECT_EQ(D.D3_RESEDINTA_AFARA, -1);
    EXPECT_TRUE(f.Control(QStringLiteral("D3TipStat"))->isHidden());
    EXPECT_EQ(f.Combo(QStringLiteral("D4SituatiaScolara"))->currentIndex(), 0) << "the prompt";
    EXPECT_EQ(f.Edit(QStringLiteral("D2CodPostal"))->text(), QString());
    EXPECT_EQ(D.D2_COD_POSTAL, -1);
    // a yes/no question the model holds no answer for shows its prompt, or nothing where the list has none,
    // and stays empty until the clerk answers
    const struct
    {
        const char *control;
        const QString *valoare;
        int arata;
    } daNu[] = {{"A3ResedintaAfara", &P.ADRESA_AFARA, -1},
                {"A7GradDizabilitate", &P.GRAD_DIZABILITATE, 0},
                {"D8GradDizabilitate", &D.D1_GRAD_DIZABILITATE, 0}};
    for (const auto &x : daNu) {
        EXPECT_EQ(f.Combo(QLatin1String(x.control))->currentIndex(), x.arata) << x.control;
        EXPECT_EQ(*x.valoare, QString()) << x.control;
    }
    EXPECT_EQ(f.Combo(QStringLiteral("D1TipBuletin"))->currentIndex(), -1) << "no kind";

    f.Combo(QStringLiteral("D3ResedintaAfara"))->setCurrentIndex(0);
    EXPECT_EQ(D.D3_RESEDINTA_AFARA, 0) << "a \"Nu\" picked is stored";
    EXPECT_TRUE(f.Control(QStringLiteral("D3TipStat"))->isHidden());
    f.Combo(QStringLiteral("D3ResedintaAfara"))->setCurrentIndex(1);
    EXPECT_EQ(D.D3_RESEDINTA_AFARA, 1);
    EXPECT_FALSE(f.Control(QStringLiteral("D3TipStat"))->isHidden());
}

TEST_F(SectiuneaD, APartnerWhoReturnsShowsTheAnswersTheModelKept)
{
    TPERSOANE_D &D = *m->InfoPersoana->PERSOANE_D;
    D.D_TITULARUL_ESTE_SINGUR = QStringLiteral("1");
    D.D3_RESEDINTA_AFARA = 1;
    D.D3_STATUT_AFARA__ALTA_TARA = 0;
    D.D3_TARA = QStringLiteral("Italia");
    D.D4_SITUATIA_SCOLARA = 3;
    D.D4_ACT_DOVEDITOR = QStringLiteral("diploma");
    D.D5_BENEFICIAZA_DE_ALTA_AS = -1;
    TFrameDate_DatePersonale &f = incarca();
    f.RzRadioButton5->click();
    EXPECT_EQ(f.Combo(QStringLiteral("D3ResedintaAfara"))->currentText(), QStringLiteral("Da"));
    EXPECT_FALSE(f.Control(QStringLiteral("D3AltaTara"))->isHidden());
    EXPECT_EQ(f.Edit(QStringLiteral("D3AltaTara"))->text(), QStringLiteral("Italia"));
    EXPECT_EQ(f.Combo(QStringLiteral("D3TipStat"))->currentText(), QStringLiteral("UE"));
    EXPECT_EQ(f.Grup(QStringLiteral("RzGroupBoxD3"))->height(), 64);
    EXPECT_EQ(f.Combo(QStringLiteral("D4SituatiaScolara"))->currentText(), QStringLiteral("Studii medii"));
    EXPECT_EQ(f.Edit(QStringLiteral("D4ActDoveditor"))->text(), QStringLiteral("diploma"));
    EXPECT_EQ(f.Combo(QStringLiteral("D5BeneficiazaDeAltaAsistenta"))->currentIndex(), 0);
    EXPECT_EQ(D.D4_ACT_DOVEDITOR, QStringLiteral("diploma")) << "loading writes nothing";
}

TEST_F(SectiuneaD, ASavedFileReopensWithoutMinusOneAndKeepsWhatIsStored)
{
    m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("2");
    m->InfoPersoana->PERSOANE_D->D1_NUME = QStringLiteral("Popescu");
    const int id = salveaza(*m);
    ASSERT_EQ(coloanaD("D2_COD_POSTAL", id), -1);
    ASSERT_EQ(coloanaD("D3_RESEDINTA_AFARA", id), -1);

    // -1 as the program stores it, and the 0 an older database may hold for no code
    const struct
    {
        int stocat;
        const char *arata;
    } coduri[] = {{-1, ""}, {0, ""}, {330, "330"}};
    for (const auto &c : coduri) {
        SCOPED_TRACE(c.stocat);
        A->Exec(QStringLiteral("UPDATE PERSOANE_D SET D2_COD_POSTAL = %1 WHERE ID_PERSOANA = %2").arg(c.stocat).arg(id));
        ElibereazaCache();
        CreeazaCache();
        TFrameDate_DatePersonale &f = redeschide(id);
        EXPECT_EQ(f.Edit(QStringLiteral("D2CodPostal"))->text(), QLatin1String(c.arata));
        EXPECT_EQ(m->InfoPersoana->PERSOANE_D->D2_COD_POSTAL, c.stocat) << "read, not rewritten";
        EXPECT_EQ(f.Combo(QStringLiteral("D3ResedintaAfara"))->currentIndex(), -1);
        EXPECT_TRUE(f.Control(QStringLiteral("D3TipStat"))->isHidden()) << "no answer, no details";
        EXPECT_EQ(apeluri, 0);
    }
    EXPECT_EQ(coloanaD("D3_RESEDINTA_AFARA", id), -1);
}

} // namespace
