/*
 * Runs TInfoDosar, the model of a whole form, through its life: new page, completeness checks,
 * first save, second save, load and clone. The sections hang off it as pointers (_A1, A2, E1, H
 * and others) and are there only after one of the Initializeaza calls, so each test that fills or
 * checks a form makes that call first. Most of them then use completeaza, which answers what
 * EsteComplet would otherwise report. A save goes through several shared queries and leaves the
 * new person id in id_persoana.
 */
#include "tests/legacy/BazaLegacy.h"

#include "legacy/UAsistentaInput.h"
#include "platform/db/DataModule.h"

using namespace UAsistentaInput;

namespace {

class LegacyInfoDosar : public testlegacy::BazaLegacy
{
protected:
    void salveaza(TInfoDosar &d) { d.Salveaza(Q(), *GlobalQ2, *GlobalQ3, *GlobalQ4); }

    // A new form with every answer that a check asks for, and one child.
    static void completeaza(TInfoDosar &d)
    {
        // Reaches straight into the sections, so InitializeazaPaginaNoua must have run on `d`.
        // Each call adds one more child.
        d._A1->Nume = QStringLiteral("Pop");
        d._A1->Prenume = QStringLiteral("Ion");
        d._A1->CNP = QStringLiteral("1800101221144");
        d._A1->ActIdentitateSeria = QStringLiteral("XV");
        d._A1->ActIdentitateNr = QStringLiteral("123456");
        d._A1->ActIdentitateEliberatDe = QStringLiteral("SPCLEP");
        d.A2->id_localitate = 1;
        d.A2->id_strada = 1;
        d.A4->StareCivila = 1;
        d.A5->SituatiaScolara = 1;
        d.InCalitateDeReprezentantAl->InCalitateDeReprezentantAl = 1;
        auto c = std::make_unique<UAsistentaInput_TE1::TCopil>();
        c->id_copil = -1;
        c->Nume = QStringLiteral("Pop");
        c->Prenume = QStringLiteral("Dan");
        c->Varsta = 3;
        c->cnp = QStringLiteral("5001012267891");
        c->TipScoala = 1;
        c->BeneficiazaDeAltaAsistenta = 1;
        // AdaugaCopilNou wants a family to add the child to as well; this one is dropped on
        // return, as only E1 matters here.
        UAsistentaInput_ComponentaFamiliei_ListaPersoane::TComponentaFamilie familie;
        d.E1->AdaugaCopilNou(std::move(c), familie);
        d.F->SetF_GOSPODARESTE(1);
        d.F->SetF_TIP_LOCUINTA(1);
        d.F->SetF_REGIM_JURIDIC(1);
        d.H->H0->Gospodareste = 1;
        d.I->ModPlata = 1;
    }
};

TEST_F(LegacyInfoDosar, CompletenessInTheFormsOrder)
{
    TInfoDosar d;
    d.InitializeazaPaginaNoua();
    UAsistentaInput_ComponentaFamiliei_ListaPersoane::TComponentaFamilie familie;
    // A child with names alone is unfinished, which is what brings E1 into the expected sections.
    d.E1->AdaugaCopilNou(std::make_unique<UAsistentaInput_TE1::TCopil>(), familie);
    d.E1->GetItem(0)->Nume = QStringLiteral("Dan");
    d.E1->GetItem(0)->Prenume = QStringLiteral("Pop");
    const auto L = d.EsteComplet();
    QStringList ordine;
    for (int i = 0; i < L->Count(); ++i)
        if (ordine.isEmpty() || ordine.last() != L->GetItem(i)->Sectiune)
            ordine << L->GetItem(i)->Sectiune;
    EXPECT_EQ(ordine, (QStringList{"A1", "A2", "A4", "A5", "In calitate de reprezentant al", "E1", "F", "H0", "I"}));
    // Three gaps block a save, far fewer than the completeness check lists: a form can be stored
    // before it is finished.
    EXPECT_EQ(*d.PotSalva(), (QStringList{"In sectiunea A1 nu a fost introdus numele solicitantului",
                                          "In sectiunea A2 nu ati selectat localitatea din adresa titularului!",
                                          "In sectiunea A2 nu ati selectat strada din adresa titularului!"}));

    // This adds a second, finished child; the unfinished one is still at index 0 and is marked
    // deleted below.
    completeaza(d);
    // the unfinished child is deleted: a deleted line is no longer checked
    d.E1->ModificaCopil(*d.E1->GetItem(0), UAsistentaInput_TE1::tlSters, familie);
    const auto gol = d.EsteComplet();
    // Nothing missing comes back as an empty list, not as a null pointer.
    ASSERT_TRUE(gol);
    EXPECT_EQ(explicatii(*gol), QStringList());
    EXPECT_TRUE(d.PotSalva()->isEmpty());
}

TEST_F(LegacyInfoDosar, NewFormSavedEndToEnd)
{
    TInfoDosar d;
    d.InitializeazaPaginaNoua();
    completeaza(d);
    // Overrides the 1 set by completeaza; the save must accept -1 for both.
    d.A2->id_localitate = -1;  // the template has no nomenclature to choose from
    d.A2->id_strada = -1;
    d.D->SetD1_NUME(QStringLiteral("Pop Ana"));
    d.H->H(2).SetDeclarat(14, true);
    d.H->H(2).SetValoare(14, Currency::FromLei(150));
    d.I->TitularCont = QStringLiteral("Pop Ion");

    // Read before the save, so that id == gen + 1 shows that exactly one person id was taken.
    const int64_t gen = generator("G_ID_PERSOANA");
    salveaza(d);
    const int id = d.id_persoana;
    EXPECT_EQ(id, gen + 1);
    // TIP_BULETIN and A_CETATENIE_ROMANA were not set by the test: "BI" and "D" come from the new
    // form itself.
    EXPECT_EQ(rand(QStringLiteral("PERSOANE"), QStringLiteral("NUME, TIP_BULETIN, A_CETATENIE_ROMANA, H0, TITULAR_CONT"),
                   id),
              "Pop|BI|D|1|Pop Ion");
    EXPECT_EQ(randuri(QStringLiteral("PERSOANE_H"), id), 1);
    // One row in each, even for sections the test left as they were, such as G; the income history
    // has its row from the one amount declared in H(2).
    for (const char *t : {"PERSOANE_D", "PERSOANE_F", "PERSOANE_G", "PERSOANE_H1", "PERSOANE_H17",
                          "COPIII_SOLICITANTULUI", "ISTORIC_ADEVERINTE_VENIT"})
        EXPECT_EQ(randuri(QString::fromLatin1(t), id), 1) << t;
    EXPECT_EQ(rand(QStringLiteral("PERSOANE_D"), QStringLiteral("D1_NUME"), id), "Pop Ana");

    // the second save updates every section
    d._A1->Prenume = QStringLiteral("Ioan");
    d.H->H(2).SetValoare(14, Currency::FromLei(175));
    salveaza(d);
    EXPECT_EQ(d.id_persoana, id);
    // Both "Ion" and the new "Ioan" start with 'Io', so a second person inserted by mistake would
    // make this 2.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Pop' AND PRENUME STARTING 'Io'")), 1);
    for (const char *t : {"PERSOANE_D", "PERSOANE_F", "PERSOANE_G", "PERSOANE_H2", "COPIII_SOLICITANTULUI"})
        EXPECT_EQ(randuri(QString::fromLatin1(t), id), 1) << t;
    // "H2_14" joins group 2 and element 14, and 175.00 is the amount of the second save, not the
    // first 150.
    EXPECT_EQ(rand(QStringLiteral("ISTORIC_ADEVERINTE_VENIT"), QStringLiteral("TIP_ADEVERINTA, VALOARE"), id),
              "H2_14|175.00");

    // loaded back, the model holds what was saved
    TInfoDosar citit;
    citit.InitializeazaPaginaExistenta(id, Q(), *GlobalQ2, *GlobalQ3, *GlobalQ4, *GlobalQ5);
    EXPECT_EQ(citit.id_persoana, id);
    EXPECT_EQ(citit._A1->Prenume, "Ioan");
    EXPECT_EQ(citit.D->D1_NUME(), "Pop Ana");
    ASSERT_EQ(citit.E1->Count(), 1);
    EXPECT_EQ(citit.E1->GetItem(0)->Prenume, "Dan");
    EXPECT_EQ(citit.H->H(2).Element(14).Valoare, Currency::FromLei(175));
    EXPECT_EQ(citit.I->ModPlata, 1);
    EXPECT_FALSE(Q().Active());
}

TEST_F(LegacyInfoDosar, ListingsAndClone)
{
    TInfoDosar d;
    // These three answer with a list, empty here, while the ones in the next loop answer with a
    // null pointer; callers must tell the two apart. All run on a model with no sections loaded.
    for (auto f : {&TInfoDosar::ListaCuDosareleComplete_VMG, &TInfoDosar::ListaCuDosareleComplete_AjutorulDeUrgenta,
                   &TInfoDosar::ListaCuDosareleComplete_AjutorulDeInmormantare}) {
        const auto L = (d.*f)(Q());
        ASSERT_TRUE(L);
        EXPECT_EQ(L->Count(), 0);
    }
    for (auto f : {&TInfoDosar::ListaCuDosareleComplete_AjutorulPentruIncalzire,
                   &TInfoDosar::ListaCuDosareleComplete_AlocatiaPentruSustinereComplementara,
                   &TInfoDosar::ListaCuDosareleComplete_AlocatiePentruSustinereMonoparentala,
                   &TInfoDosar::ListaCuDosareleInComplete, &TInfoDosar::ListaCuDosareleInComplete_VMG,
                   &TInfoDosar::ListaCuDosareleInComplete_AjutorulDeUrgenta,
                   &TInfoDosar::ListaCuDosareleInComplete_AjutorulDeInmormantare,
                   &TInfoDosar::ListaCuDosareleInComplete_AjutorulPentruIncalzire,
                   &TInfoDosar::ListaCuDosareleInComplete_AlocatiaPentruSustinereComplementara,
                   &TInfoDosar::ListaCuDosareleInComplete_AlocatiePentruSustinereMonoparentala})
        EXPECT_FALSE((d.*f)(Q()));

    EXPECT_THROW(d.EsteComplet(), EroareAplicatie) << "a model never loaded has no sections to check";

    d.InitializeazaPaginaNoua();
    completeaza(d);
    d.nr_persoane_calculate = 4;
    d.H->H(3).SetDeclarat(1, true);
    // The source is the argument, here the same object the method is called on.
    const auto c = d.Cloneaza(d);
    EXPECT_EQ(c->nr_persoane_calculate, 4);
    EXPECT_EQ(c->_A1->Nume, "Pop");
    // The child must be a new object, not a shared pointer to the old one; the change to the
    // clone's name below checks the same for A1.
    EXPECT_NE(c->E1->GetItem(0), d.E1->GetItem(0));
    EXPECT_TRUE(c->H->H(3).Element(1).Declarat);
    EXPECT_EQ(c->F->F_GOSPODARESTE(), 1);
    c->_A1->Nume = QStringLiteral("Alt");
    EXPECT_EQ(d._A1->Nume, "Pop");
}

} // namespace
