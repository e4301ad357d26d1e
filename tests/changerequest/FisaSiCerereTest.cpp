// The person file and a change request of one holder saved on two workstations at once, neither filing a
// case file: each writes a certificate and a child of the holder, in its own order of the two.
#include "BazaCerere.h"
#include "StatiiPeServer.h"

#include "benefits/changerequest/SalvareCerere.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "platform/db/Error.h"

using namespace statiiserver;
using namespace testcerere;
using namespace UHelper_CerereDeModificareACereriiInitiale;

class FisaSiCerere : public BazaCerere
{
protected:
    inline static const TDateTime kData = TDateTime::EncodeDate(2024, 5, 6);

    // The holder with every section the person file holds, a finance certificate, a labour-office
    // certificate and a child.
    int gospodarie()
    {
        const int t = titular(QStringLiteral("Pop"));
        scrie([&](db::Query &q) { sectiune<TListaPERSOANE_H>(t, q, {}); });
        auto fin = std::make_shared<TADEVERINTE_FINANTE>();
        fin->InitializarePozitieNoua();
        fin->ID_PERSOANA = t;
        fin->SERIE = QStringLiteral("F");
        fin->NUMAR = QStringLiteral("1");
        fin->DATA_EMITERII = kData;
        adauga<TListaADEVERINTE_FINANTE>(fin);
        auto fm = std::make_shared<TADEVERINTE_FORTELE_DE_MUNCA>();
        fm->InitializarePozitieNoua();
        fm->ID_PERSOANA = t;
        fm->SERIE = QStringLiteral("M");
        fm->NUMAR = QStringLiteral("1");
        fm->DATA_EMITERII = kData;
        adauga<TListaADEVERINTE_FORTELE_DE_MUNCA>(fm);
        copil(t, QStringLiteral("Pop"), QStringLiteral("Ana"));
        return t;
    }

    void doiSalvatori(bool schimba, bool randuriDiferite = false);
};

// A workstation of the test below, run as a process of its own on the server's database. "cerere" saves a
// change request of the holder with the finance certificate's number, the labour-office certificate's number
// and the child's school changed; "fisa" saves the holder's person file with the same finance certificate's
// number and the same child's school changed, its surname not, as the person file's OK does.
TEST_F(FisaSiCerere, DISABLED_Statie)
{
    const auto [rol, t] = IntraCaStatie();
    MesajeInregistrate m;
    if (rol == QLatin1String("cerere")) {
        auto o = incarca(t);
        TAdeverinte &a = o->ListeDate->Adeverinte;
        ASSERT_EQ(a.ListaAdeverinteFinante.Count(), 1);
        ASSERT_EQ(a.ListaAdeverinteForteleDeMunca.Count(), 1);
        ASSERT_EQ(o->ListeDate->ListaCopii.Count(), 1);
        a.ListaAdeverinteFinante[0]->NUMAR = QStringLiteral("cerere");
        a.ListaAdeverinteFinante[0]->StareLinie = slCModificat;
        a.ListaAdeverinteForteleDeMunca[0]->NUMAR = QStringLiteral("cerere");
        a.ListaAdeverinteForteleDeMunca[0]->StareLinie = slCModificat;
        o->ListeDate->ListaCopii[0]->SCOALA = QStringLiteral("cerere");
        Gata();
        try {
            UCerereDeModificareACereriiInitiale::SalveazaCererea(*o, t, 12, QStringLiteral("12"), kData);
            Raspunde(QStringLiteral("salvat"), m);
        } catch (const std::exception &e) {
            Raspunde(QStringLiteral("refuzat ") + MesajEroare(e), m);
        }
    } else {
        UAsistentaInput::TPersoana_InFisaPersonala f;
        f.InitializeazaPozitieExistenta(t);
        if (rol == QLatin1String("fisa-nume")) {
            // only the holder's own row, which the request holds but does not change
            f.Persoana->NUME = QStringLiteral("Fisa");
        } else {
            ASSERT_EQ(f.Adeverinte->AdeverinteFinante.Count(), 1);
            ASSERT_EQ(f.InfoPersoana->ListaCopiii.Count(), 1);
            UAsistentaInput::TLinieAdeverinteFinante &fin = *f.Adeverinte->AdeverinteFinante.GetItem(0);
            fin.ADEVERINTE_FINANTE->NUMAR = QStringLiteral("fisa");
            fin.Stadiu = UAsistentaInput::slModificat;
            UAsistentaInput::TCopil &c = *f.InfoPersoana->ListaCopiii.GetItem(0);
            c.COPIII_SOLICITANTULUI->SCOALA = QStringLiteral("fisa");
            c.Stadiu = UAsistentaInput::slModificat;
        }
        Gata();
        try {
            db::RollbackGuard g(*GlobalTR);
            GlobalTR->StartTransaction();
            f.Salveaza(*GlobalQ);
            GlobalTR->Commit();
            Raspunde(QStringLiteral("salvat"), m);
        } catch (const std::exception &e) {
            Raspunde(QStringLiteral("refuzat ") + MesajEroare(e), m);
        }
    }
    ElibereazaCache();
}

// The change request has written the holder's finance certificate and waits on its labour-office certificate,
// which a third attachment holds; the person file's OK of the same holder meanwhile. Once the row is let go
// both end within a few seconds, neither waiting on the other for the whole lock wait, and neither told that
// another computer holds the record. Let go unchanged: the request saved, the file refused for the
// certificate and the child the request changed first. Changed there: the request refused, the file saved.
void FisaSiCerere::doiSalvatori(bool schimba, bool randuriDiferite)
{
    SalvariPeServer s;
    if (s.Server.Gazda.isEmpty())
        GTEST_SKIP() << "no Firebird server could be started";
    const int t = gospodarie();
    A.reset();
    ASSERT_NO_FATAL_FAILURE(
        s.Porneste(tmp, "FisaSiCerere.DISABLED_Statie", {"cerere", randuriDiferite ? "fisa-nume" : "fisa"}, t));
    ASSERT_NO_FATAL_FAILURE(
        s.SalveazaPesteRandTinut(QStringLiteral("UPDATE ADEVERINTE_FORTELE_DE_MUNCA SET NUMAR = 'X9', UTILIZATOR = 'c', "
                                                "CALCULATOR = 'PC3' WHERE ID_PERSOANA = %1")
                                     .arg(t),
                                 schimba));
    const QString refuzat = QStringLiteral("refuzat %1 |").arg(db::MesajConflict());
    EXPECT_EQ(s.Cerere, schimba ? refuzat : QStringLiteral("salvat |"));
    if (randuriDiferite)
        EXPECT_EQ(s.Fisa, QStringLiteral("salvat |")) << "refused for a row only the other held";
    else
        EXPECT_EQ(s.Fisa, schimba ? QStringLiteral("salvat |") : refuzat);
    // nothing lost: what the saved one wrote and the third attachment's change when kept, nothing of the other
    const auto valoare = [&](const char *tabela, const char *coloana) {
        db::Transaction tr(s.Baza);
        db::Query q(s.Baza, tr);
        tr.StartTransaction();
        q.SetSQL(QStringLiteral("SELECT %1 FROM %2 WHERE ID_PERSOANA = %3")
                     .arg(QLatin1String(coloana), QLatin1String(tabela))
                     .arg(t));
        q.Open();
        const QString v = q.Fields(0).AsString().trimmed();
        q.Close();
        tr.Commit();
        return v;
    };
    if (randuriDiferite) {
        EXPECT_EQ(valoare("PERSOANE", "NUME"), QStringLiteral("Fisa"));
        EXPECT_EQ(valoare("ADEVERINTE_FINANTE", "NUMAR"), QStringLiteral("cerere"));
        EXPECT_EQ(valoare("COPIII_SOLICITANTULUI", "SCOALA"), QStringLiteral("cerere"));
    } else {
        const QString castigator = schimba ? QStringLiteral("fisa") : QStringLiteral("cerere");
        EXPECT_EQ(valoare("ADEVERINTE_FINANTE", "NUMAR"), castigator);
        EXPECT_EQ(valoare("COPIII_SOLICITANTULUI", "SCOALA"), castigator);
    }
    EXPECT_EQ(valoare("ADEVERINTE_FORTELE_DE_MUNCA", "NUMAR"), schimba ? QStringLiteral("X9") : QStringLiteral("cerere"));
    s.Incheie();
}

TEST_F(FisaSiCerere, APersonFileAndAChangeRequestOfOneHolderWaitOnlyForTheOneAheadWhenItsRowIsLetGoUnchanged)
{
    doiSalvatori(false);
}

TEST_F(FisaSiCerere, APersonFileAndAChangeRequestOfOneHolderWaitOnlyForTheOneAheadWhenItsRowWasChanged)
{
    doiSalvatori(true);
}

// The file changes only the holder's surname, a row the request holds for its order but leaves as it was: once
// the request commits, the file's save goes on instead of being refused as changed meanwhile.
TEST_F(FisaSiCerere, APersonFileChangingARowTheRequestOnlyHeldIsSavedAfterIt)
{
    doiSalvatori(false, true);
}
