// The inquiry window as a clerk reads it on a 1366x768 screen.
#include "FixturaAncheta.h"

#include "tests/support/ui/LatimiCampuri.h"

#include <QComboBox>
#include <QLabel>

namespace testdocumente {
namespace {

using LatimiAncheta = FixturaAncheta;

// Every caption, the chosen application and the note on when the paper comes, whole.
TEST_F(LatimiAncheta, TheInquiryWindowShowsItsCaptionsAndItsApplicationWhole)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    salveazaCuCereri({{"123456/2024", Zi(2024, 3, 5)}});
    for (bool dupaSalvare : {false, true}) {
        SCOPED_TRACE(dupaSalvare ? "printed after the save" : "printed at its button");
        auto f = fereastra(anchetaNoua(), 1);
        f->TiparireDupaSalvare = dupaSalvare;
        f->RzComboBox1->setCurrentIndex(1);
        latimi::Afiseaza(*f);
        EXPECT_EQ(f->NotaTiparire->isVisible(), dupaSalvare);
        EXPECT_EQ(latimi::Probleme(f.get()).join(u'\n').toStdString(), "");
        if (dupaSalvare) {
            EXPECT_GE(f->NotaTiparire->height(), f->NotaTiparire->heightForWidth(f->NotaTiparire->width()));
        }
    }
}

} // namespace
} // namespace testdocumente
