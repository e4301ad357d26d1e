// The decisions window opens on its first decision number, proposed and selected: the clerk's first click into it
// keeps it selected, so that the number typed replaces the proposal. Clicked and typed through the window system.
#include "BazaDocumente.h"

#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "tests/support/ui/Ecran.h"

namespace testdecizii {
namespace {

using PrimulClicDocumente = BazaDocumente;

TEST_F(PrimulClicDocumente, TheProposedFirstNumberIsReplacedByWhatIsTypedAfterAClickInIt)
{
    auto L = ruleaza();
    TDispozitiaPrimarului_Documente f;
    f.AlegeDosarul = [](QWidget *, const QString &) { return QString(); };
    f.InitializareForm(nullptr, nullptr, nullptr, L.get());
    f.NrPrimDocument->SetFaraZecimale(156);
    ecran::Activeaza(&f);
    ASSERT_TRUE(f.NrPrimDocument->hasFocus()) << "the window opens on its first number";
    for (const int x : {f.NrPrimDocument->width() / 2, f.NrPrimDocument->width() - 5}) {
        SCOPED_TRACE(x);
        ecran::Clic(f.NrPrimDocument, QPoint(x, f.NrPrimDocument->height() / 2));
        ecran::Scrie(QStringLiteral("300"));
        EXPECT_EQ(f.NrPrimDocument->FaraZecimale(), 300);
        // the window comes back to it after a message, as after a refused "Genereaza"
        f.NrPrimDocument->SetFaraZecimale(156);
        QDialog mesaj;
        ecran::Activeaza(&mesaj);
        mesaj.close();
    }
}

} // namespace
} // namespace testdecizii
