// "Modificare cerere" and the applications' and inquiries' one series of numbers.
#include "BazaCereriListate.h"

#include "benefits/tools/UListaCompletaCereri.h"
#include "datamodel/NumereDosar.h"
#include "platform/db/Query.h"

namespace testinstrumente {
namespace {

using namespace UListaSpecialaCereri;

class NumarCerereModificat : public BazaCereriListate
{
protected:
    QStringList stocata(int idCerere)
    {
        return testsupport::Randuri(
            A->DM->DB, QStringLiteral("SELECT c.NR_CERERE, c.DATA_CERERE, d.NR_DOSAR FROM CERERI_DOSAR c JOIN DOSARE d "
                                      "ON d.ID_DOSAR = c.ID_DOSAR WHERE c.ID_CERERE = %1")
                           .arg(idCerere));
    }
};

// Each case starts from the application as stored: a number another application or an inquiry stands for is
// refused with nothing written; the same number kept, retyped or written otherwise is not checked.
TEST_F(NumarCerereModificat, AChangedNumberMeetsEveryStoredApplicationAndInquiry)
{
    const int alt = dosar(2, tdAjutorIncalzire, 9);
    ancheta(2, alt, cerere(alt, QStringLiteral("777")), QStringLiteral("0778"));
    EXPECT_EQ(MesajNumarCerereLuat(QStringLiteral("777")),
              QStringLiteral("Numarul de cerere 777 este deja dat altui document. Nu s-a salvat nimic."));
    struct Caz
    {
        const char *nr;
        bool schimbDosarul;
        const char *refuz;   // nullptr: saved
        const char *stocat;
    };
    const Caz cazuri[] = {
        {"4576/2020", true, nullptr, "4576/2020 10.01.2024"},     // only the case file: the stored text kept
        {"777", false, "777", "4576/2020 10.01.2024"},            // another application's number
        {"Nr. 0778", false, "Nr. 0778", "4576/2020 10.01.2024"},  // an inquiry's, written otherwise
        {"45762020", false, nullptr, "45762020 11.01.2024"},      // its own number written otherwise
        {"4577/2020", false, nullptr, "4577/2020 11.01.2024"},
    };
    int nrDosar = 10;
    for (const Caz &caz : cazuri) {
        SCOPED_TRACE(caz.nr);
        nrDosar += 10;
        const int c = cerere(dosar(1, tdVMG, nrDosar), QStringLiteral("4576/2020"));
        const int nou = caz.schimbDosarul ? nrDosar + 1 : nrDosar;
        const QString refuz = ModificaCerere(deschisa(c), QString::fromLatin1(caz.nr),
                                             caz.schimbDosarul ? Zi(2024, 1, 10) : Zi(2024, 1, 11), nou,
                                             Zi(2024, 1, 10));
        EXPECT_EQ(refuz, caz.refuz ? MesajNumarCerereLuat(QString::fromLatin1(caz.refuz)) : QString());
        EXPECT_EQ(stocata(c), QStringList{QStringLiteral("%1 %2").arg(QLatin1String(caz.stocat))
                                              .arg(caz.refuz ? nrDosar : nou)});
    }
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR WHERE NR_CERERE = '777'")), 1);
}

// The check reads committed rows only: it runs under the numbers' lock, so a save filing numbers on another
// workstation is waited for; one holding them past the wait refuses the change with nothing written.
TEST_F(NumarCerereModificat, AChangedNumberIsCheckedUnderTheNumbersLock)
{
    const int d = dosar(1, tdVMG, 5);
    const int c = cerere(d, QStringLiteral("3"));
    const TCerere deschis = deschisa(c);
    testdate::Statie B(tmp, QStringLiteral("ion"));
    B.DM->TR.StartTransaction();
    IaNumerele(B.DM->Q);
    A->Activeaza();
    GlobalTR->SetLockTimeout(1);
    const QString refuz = ModificaCerere(deschis, QStringLiteral("4"), Zi(2024, 1, 10), 5, Zi(2024, 1, 10));
    EXPECT_TRUE(refuz.contains(QStringLiteral("Nu s-a salvat nimic."))) << refuz.toStdString();
    EXPECT_NE(refuz, MesajNumarCerereLuat(QStringLiteral("4")));
    EXPECT_EQ(stocata(c), QStringList{QStringLiteral("3 10.01.2024 5")});
    // the date alone does not wait for the numbers
    EXPECT_EQ(ModificaCerere(deschis, QStringLiteral("3"), Zi(2024, 1, 12), 5, Zi(2024, 1, 10)), QString());
    B.DM->TR.Rollback();
    GlobalTR->SetLockTimeout(30);
    A->Activeaza();
}

} // namespace
} // namespace testinstrumente
