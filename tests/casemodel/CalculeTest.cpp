// The parts of the model that need no database: CNP check, positions, member
// count, incomes, household operations, certificate checks and sorts.
#include "casemodel/UAsistentaInput.h"
#include "core/util/GrupFunctiiValidari.h"
#include "datamodel/ElementeVenit.h"
#include "datamodel/Eroare.h"

#include <gtest/gtest.h>

namespace {

using namespace UAsistentaInput;
using namespace UStructuriDate;

Currency Lei(int64_t bani) { return Currency::FromRaw(bani * 100); }   // bani: 1/100 leu

TEST(CasemodelCNP, OwnCheckStripsNonDigitsAcceptsEmptyAndOnlySomeFirstDigits)
{
    struct Caz
    {
        const char *cnp;
        bool model, core;
    };
    // The check digit is the weighted sum of the first twelve digits modulo 11. For 180010122000
    // the sum is 91 and 91 mod 11 is 3, so a final 3 passes and a 4 fails. A remainder of 10 is
    // written as 1, as in 1008000000001. The number starting with 0 has a matching check digit and
    // is refused by both checks for its first digit alone.
    const Caz cazuri[] = {
        {"1800101220003", true, true},    // weighted remainder 3
        {"1800101220004", false, false},
        {"180-0101-220003", true, false}, // typed with dashes: the same digits for the model, refused as typed
        {"180 0101 220003", true, false},
        {"", true, false},
        {"   ", true, false},
        {"7800101220004", false, true},   // 7 and 8 pass the core check only
        {"8800101220006", false, true},
        {"0800101220001", false, false},
        {"180010122000", false, false},
        {"1008000000001", true, true},    // remainder 10: only 1 is the check digit
        {"1008000000000", false, false},
    };
    for (const auto &c : cazuri) {
        const QString s = QString::fromLatin1(c.cnp);
        EXPECT_EQ(EsteCNPValid(s), c.model) << c.cnp;
        EXPECT_EQ(GrupFunctiiValidari::ValidareCNP(s), c.core) << c.cnp;
    }
    // Letters, dashes and blanks are dropped and the digits keep their order.
    EXPECT_EQ(DoarCifre(QStringLiteral("a1-2 b3")), QStringLiteral("123"));
}

TEST(CasemodelPozitiiIncomplete, QuickAddKeepsTheShortTextAndOneInfoEntryCopiedByAdaugaListaCompleta)
{
    TListaPozitiiIncomplete l;
    // The third text becomes the position's own explanation; the last two become the first entry
    // of its menu, a title and a longer text.
    l.QuickAdd(QStringLiteral("Cerere"), QStringLiteral("F"), QStringLiteral("scurt"), QStringLiteral("Info"),
               QStringLiteral("lung"));
    // This second menu entry is there to be lost: the copy takes over the first entry only, so its
    // menu counts 1.
    l.GetItem(0)->Meniu.QuickAdd(QStringLiteral("Alta"), QStringLiteral("nu se copiaza"));
    TListaPozitiiIncomplete copie;
    copie.AdaugaListaCompleta(TListaPozitiiIncomplete());
    EXPECT_EQ(copie.Count(), 0);
    copie.AdaugaListaCompleta(l);
    ASSERT_EQ(copie.Count(), 1);
    const TPozitieIncompleta &p = *copie.GetItem(0);
    EXPECT_EQ(p.Explicatie, QStringLiteral("scurt"));
    ASSERT_EQ(p.Meniu.Count(), 1);
    EXPECT_EQ(p.Meniu.GetItem(0)->Pozitie, QStringLiteral("Info"));
    EXPECT_EQ(p.Meniu.GetItem(0)->TextDeInfo, QStringLiteral("lung"));
}

TEST(CasemodelVenituri, PerMemberRoundsHalfToEven)
{
    // Raw 1000100 / 8 is 125012.5 and goes down to the even 125012, while 1000300 / 8 is 125037.5
    // and goes up to the even 125038. Only exact halves follow that rule; 2000 / 3 is 666.67 and
    // simply goes to the nearest, 667.
    EXPECT_EQ(ImparteJumatateLaPar(Currency::FromRaw(1000100), 8), Currency::FromRaw(125012));
    EXPECT_EQ(ImparteJumatateLaPar(Currency::FromRaw(1000300), 8), Currency::FromRaw(125038));
    EXPECT_EQ(ImparteJumatateLaPar(Currency::FromRaw(-1000100), 8), Currency::FromRaw(-125012));
    EXPECT_EQ(ImparteJumatateLaPar(Currency::FromRaw(1000), 3), Currency::FromRaw(333));
    EXPECT_EQ(ImparteJumatateLaPar(Currency::FromRaw(2000), 3), Currency::FromRaw(667));
}

// Starts from an empty person and adds members the way the model holds them: a record in its own
// list, and a line in the family list that points to the same record. Both are needed, since some
// calculations and removals work on one list and some on the other.
class CasemodelModelGol : public ::testing::Test
{
protected:
    TCopil *copil(const QString &cnp = QString())
    {
        auto c = std::make_unique<TCopil>();
        c->COPIII_SOLICITANTULUI->CNP = cnp;
        TCopil *x = m.InfoPersoana->ListaCopiii.Add(std::move(c));
        auto l = std::make_unique<TLinieComponentaFamilie>();
        // The kind of member follows from which argument is filled: the child's record here, the
        // dependant's in the next helper, the last one for a partner. The line shares the child's
        // record, so a change made through the family list shows in the child too.
        m.InfoPersoana->ComponentaFamilie.Add(std::move(l), x->COPIII_SOLICITANTULUI, nullptr, false, false, nullptr);
        return x;
    }
    TPersoanaInIntretinere *intretinut()
    {
        TPersoanaInIntretinere *x = m.InfoPersoana->ListaPersoaneInIntretinere.Add(std::make_unique<TPersoanaInIntretinere>());
        m.InfoPersoana->ComponentaFamilie.Add(std::make_unique<TLinieComponentaFamilie>(), nullptr,
                                              x->PERSOANE_IN_INTRETINERE, false, false, nullptr);
        return x;
    }
    TComponentaFamilie &familie() { return m.InfoPersoana->ComponentaFamilie; }

    TPersoana_InFisaPersonala m;
};

TEST_F(CasemodelModelGol, MemberCountByFamilyKindSkipsRemovedLines)
{
    copil();
    // The mark is put on the child itself and not on its family line; the count has to leave this
    // child out.
    copil()->Stadiu = slSters;
    for (int i = 0; i < 3; ++i)
        intretinut();
    struct Caz
    {
        const char *cod;
        int membri;
    };
    // One child and three dependants remain. Blank, "0" and "1" count the holder and the child, 2;
    // "2" adds a partner, 3; "3" counts holder, child and dependants, 5; "4" adds the partner to
    // those, 6.
    for (const Caz &c : {Caz{"", 2}, Caz{" ", 2}, Caz{"0", 2}, Caz{"1", 2}, Caz{"2", 3}, Caz{"3", 5}, Caz{"4", 6}}) {
        m.InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QString::fromLatin1(c.cod);
        m.CalculeazaNrTotalPersoaneInFamilie();
        EXPECT_EQ(m.nr_total_persoane_in_familie, c.membri) << "code '" << c.cod << "'";
    }
    // " 3" is refused although "3" is known and a lone blank counts as empty: the code is not
    // trimmed before it is compared.
    for (const char *cod : {"7", " 3", "X"}) {
        m.InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QString::fromLatin1(cod);
        try {
            m.CalculeazaNrTotalPersoaneInFamilie();
            ADD_FAILURE() << cod;
        } catch (const EroareDate &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Nu stiu calcula numarul de persoane din familie!"));
        }
    }
}

TEST_F(CasemodelModelGol, IncomesCountEveryAmountTickedOrNotAndTheChildAllowanceOnlyInTheFamilyTotal)
{
    // Guards the number of income elements, so adding or dropping one makes this test fail and
    // calls for a look at the totals.
    EXPECT_EQ(ElementeVenit().size(), 82u);
    m.InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("1");
    for (int i = 0; i < 7; ++i)
        copil();   // 8 members
    m.InfoPersoana->PERSOANE_H2->H2_7 = 0;   // not ticked: still counted
    // The amounts are 60.00, 0.01 and 40.00 lei. The family total takes all three, 100.01; the VMG
    // total leaves out the 0.01 of H14_1 and stays at 100.00. Divided by 8 members, the first
    // gives raw 125012.5, rounded to 125012, and the second exactly 125000.
    m.InfoPersoana->PERSOANE_H2->H2_7_VALOARE = Lei(6000);
    m.InfoPersoana->PERSOANE_H14->H14_1_VALOARE = Lei(1);
    m.InfoPersoana->PERSOANE_H17->H17_4_VALOARE = Lei(4000);
    m.CalculeazaVenituri();
    EXPECT_EQ(m.nr_total_persoane_in_familie, 8);
    EXPECT_EQ(m.VenitLunarTotalAlFamiliei, Lei(10001));
    EXPECT_EQ(m.VenitLunarTotalAlFaimilieiPentruVMG_2016, Lei(10000));
    EXPECT_EQ(m.VenitLunarPerMembruDeFamilie, Currency::FromRaw(125012));   // 100.01 / 8, half to even
    EXPECT_EQ(m.VenitLunarPerMembruDeFamilieVMG_2016, Currency::FromRaw(125000));

    // No family kind has code "9", so the member count throws and the exception passes through
    // CalculeazaVenituri to the caller.
    m.InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("9");
    EXPECT_THROW(m.CalculeazaVenituri(), EroareDate);
    EXPECT_EQ(m.VenitLunarTotalAlFamiliei, Lei(10001)) << "the totals are filled before the count fails";
}

TEST_F(CasemodelModelGol, ANewPersonHasElevenPositionsAndATypedCnpPassesTheCheckButBlocksTheSave)
{
    auto l = m.EsteComplet();
    QStringList sectiuni;
    for (int i = 0; i < l->Count(); ++i) {
        sectiuni << l->GetItem(i)->Sectiune;
        EXPECT_EQ(l->GetItem(i)->TipVerificare, QStringLiteral("Cerere"));
        EXPECT_EQ(l->GetItem(i)->Meniu.GetItem(0)->Pozitie, QStringLiteral("Info"));
    }
    EXPECT_EQ(sectiuni, (QStringList{"A1", "A1", "A1", "A1", "A2", "A2", "In calitate de reprezentant al", "H0", "C1",
                                     "C2", "F"}));
    EXPECT_EQ(l->GetItem(2)->Explicatie, QStringLiteral("Nu exista CNP"));
    // An empty text means the person can be saved. A missing CNP is listed as an incomplete
    // position but does not block the save.
    EXPECT_EQ(m.PotSalva(), QString());

    // The two checks part here. EsteComplet looks at the digits alone and drops the CNP position,
    // leaving ten; PotSalva takes the text as typed and refuses it for its dashes.
    m.Persoana->CNP = QStringLiteral("180-0101-220003");
    l = m.EsteComplet();
    EXPECT_EQ(l->Count(), 10);
    for (int i = 0; i < l->Count(); ++i)
        EXPECT_FALSE(l->GetItem(i)->Explicatie.contains(QStringLiteral("CNP")));
    EXPECT_EQ(m.PotSalva(),
              QStringLiteral("\r\n     - CNP introdus pentru titularul de dosar (180-0101-220003) este invalid"));
    // A wrong check digit keeps the position in the same place in the list, with another text than
    // a missing CNP has.
    m.Persoana->CNP = QStringLiteral("1800101220004");
    l = m.EsteComplet();
    EXPECT_EQ(l->GetItem(2)->Explicatie, QStringLiteral("CNP invalid"));
}

TEST_F(CasemodelModelGol, RemovalsTakeTheLinesOfThatVeryRow)
{
    TCopil *a = copil(QString());
    TCopil *b = copil(QString());   // same (empty) CNP
    // Both children have the same empty CNP, so the line can only be found by the address of the
    // record passed in. The second child's line must stay new.
    familie().CopilulIeseDinLista(a->COPIII_SOLICITANTULUI.get());
    EXPECT_EQ(familie().GetItem(0)->Stadiu, slSters);
    EXPECT_EQ(familie().GetItem(1)->Stadiu, slNou);

    TPersoanaInIntretinere *x = intretinut();
    intretinut();   // alike in every column
    familie().AltulIeseDinLista(x->PERSOANE_IN_INTRETINERE.get());
    EXPECT_EQ(familie().GetItem(2)->Stadiu, slSters);
    EXPECT_EQ(familie().GetItem(3)->Stadiu, slNou);

    // a renamed copy reaches the lines of its CNP only
    b->COPIII_SOLICITANTULUI->CNP = QStringLiteral("5010101220001");
    // An edited copy has an address of its own, so here the lines are found by CNP. The first
    // child still has an empty CNP and keeps its empty name.
    TCOPIII_SOLICITANTULUI editat = *b->COPIII_SOLICITANTULUI;
    editat.NUME = QStringLiteral("Nou");
    familie().ModificaInfoCopil(editat);
    EXPECT_EQ(b->COPIII_SOLICITANTULUI->NUME, QStringLiteral("Nou"));
    EXPECT_EQ(a->COPIII_SOLICITANTULUI->NUME, QString());
}

TEST_F(CasemodelModelGol, PartnerLinesComeBackNewOrChangedAndAMissingOneIsAddedOnce)
{
    try {
        // With no child, no dependant and no partner given, the line has no kind, and Add throws
        // instead of storing it.
        familie().Add(std::make_unique<TLinieComponentaFamilie>(), nullptr, nullptr, false, false, nullptr);
        ADD_FAILURE();
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Nu cunosc tipul persoanei care se doreste a fi adaugata in componenta familiei."));
    }
    // The first call finds no partner line and adds one; the second finds it and only changes the
    // name, so the count stays at 1.
    familie().ModificaInfoPartener(QStringLiteral("Pop"), QStringLiteral("Ana"), m.InfoPersoana->PERSOANE_D);
    familie().ModificaInfoPartener(QStringLiteral("Pop"), QStringLiteral("Maria"), m.InfoPersoana->PERSOANE_D);
    ASSERT_EQ(familie().Count(), 1);
    TLinieComponentaFamilie *nou = familie().GetItem(0);
    EXPECT_EQ(nou->COMPONENTA_PERSOANE->TIP_PERSOANA, QStringLiteral("PARTENER"));
    EXPECT_EQ(nou->COMPONENTA_PERSOANE->NUME_SI_PRENUME, QStringLiteral("Pop Maria"));
    EXPECT_EQ(nou->Persoana_D, m.InfoPersoana->PERSOANE_D);

    auto stocat = std::make_unique<TLinieComponentaFamilie>();
    // An ID and the state slVechi make this line one that came from the database, beside the new
    // line that was never stored.
    stocat->COMPONENTA_PERSOANE->ID_COMPONENTA_PERSOANE = 40;
    stocat->Stadiu = slVechi;
    TLinieComponentaFamilie *vechi =
        familie().Add(std::move(stocat), nullptr, nullptr, false, true, m.InfoPersoana->PERSOANE_D);
    // "Titularul este singur", then "Partener si persoane in intretinere"
    familie().PartenerulIeseDinLista();
    familie().Toti_ALTUL_IesDinLista();
    m.InfoPersoana->ListaPersoaneInIntretinere.TotiIesDinLista();
    EXPECT_EQ(vechi->Stadiu, slSters);
    // Both partner lines come back, each in the state the next save needs: the stored one as
    // changed, so that its row is updated, and the unsaved one as new, so that it is inserted.
    familie().PartenerulReintraInLista();
    EXPECT_EQ(vechi->Stadiu, slModificat);
    EXPECT_EQ(nou->Stadiu, slNou);
}

TEST_F(CasemodelModelGol, CertificateChecksSkipRemovedLinesOfBothOffices)
{
    auto fin = std::make_unique<TLinieAdeverinteFinante>();
    // Removed lines are left out of the check, so the missing issuer must not be reported yet. The
    // labour office certificate has an issuer but neither identification nor issue date, which
    // makes exactly two positions.
    fin->Stadiu = slSters;   // no issuer, but removed
    fin->ADEVERINTE_FINANTE->SERIE = QStringLiteral("A");
    fin->ADEVERINTE_FINANTE->DATA_EMITERII = TDateTime::EncodeDate(2024, 1, 1);
    m.Adeverinte->AdeverinteFinante.Add(std::move(fin));
    auto fm = std::make_unique<TLinieAdeverinteForteleDeMunca>();
    fm->ADEVERINTE_FORTELE_DE_MUNCA->EMISA_DE = QStringLiteral("AJOFM");
    m.Adeverinte->AdeverinteForteleDeMunca.Add(std::move(fm));
    auto l = m.Adeverinte->EsteComplet();
    ASSERT_EQ(l->Count(), 2);
    EXPECT_EQ(l->GetItem(0)->Meniu.GetItem(0)->TextDeInfo,
              QStringLiteral("In sectiunea adeverintelor de la fortele de munca exista adeverinte fara date de "
                             "identificare"));
    EXPECT_EQ(l->GetItem(1)->Meniu.GetItem(0)->TextDeInfo,
              QStringLiteral("In sectiunea adeverintelor de la fortele de munca exista adeverinte fara data emiterii"));
    EXPECT_EQ(l->GetItem(0)->Sectiune, QStringLiteral("Adeverinte fortele de munca"));

    // Once the line counts again its missing issuer is reported, after the two labour office
    // positions and so at index 2.
    m.Adeverinte->AdeverinteFinante.GetItem(0)->Stadiu = slVechi;
    l = m.Adeverinte->EsteComplet();
    ASSERT_EQ(l->Count(), 3);
    EXPECT_EQ(l->GetItem(2)->Meniu.GetItem(0)->TextDeInfo,
              QStringLiteral("In sectiunea adeverintelor de la finante exista adeverinte fara informatii despre emitent"));
}

TEST_F(CasemodelModelGol, CertificatesSortNewestFirstThenLargerIdWithUnstoredLast)
{
    auto &lista = m.Adeverinte->AdeverinteFinante;
    // An ID of -1 stands for a certificate not stored yet. The three of them share a date and are
    // added in the order A, C, B, so the expected A, B, C can come only from sorting by series.
    const struct
    {
        int id;
        int zi;
        const char *serie;
    } randuri[] = {{5, 1, "B"}, {-1, 2, "A"}, {7, 2, "A"}, {-1, 2, "C"}, {-1, 2, "B"}, {3, 1, "A"}};
    for (const auto &r : randuri) {
        auto l = std::make_unique<TLinieAdeverinteFinante>();
        l->ADEVERINTE_FINANTE->ID_ADEVERINTA_FINANTE = r.id;
        l->ADEVERINTE_FINANTE->DATA_EMITERII = TDateTime::EncodeDate(2024, 1, r.zi);
        l->ADEVERINTE_FINANTE->SERIE = QString::fromLatin1(r.serie);
        lista.Add(std::move(l));
    }
    lista.Sortare();
    QStringList ordine;
    for (int i = 0; i < lista.Count(); ++i)
        ordine << QStringLiteral("%1%2").arg(lista.GetItem(i)->ADEVERINTE_FINANTE->ID_ADEVERINTA_FINANTE)
                      .arg(lista.GetItem(i)->ADEVERINTE_FINANTE->SERIE);
    // Day 2 comes before day 1. Within a day the larger ID goes first, 7 before the -1 rows and 5
    // before 3, and equal IDs are ordered by series.
    EXPECT_EQ(ordine, (QStringList{"7A", "-1A", "-1B", "-1C", "5B", "3A"}));
}

} // namespace
