// The yearly income certificates of the person file: one tab per ticked item, the certificate dialog,
// and the copy of a certificate into section H.
#include "tests/casemodel/FixturaModel.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "personfile/TFRM_AnuarAdeverinteLogica.h"
#include "personfile/frame/ElementeSectiuneaH.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/ui/TAdaugaAdeverintaLunara.h"
#include "personfile/ui/TFRM_AnuarAdeverinte.h"
#include "personfile/ui/TFisaPersonala.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace testmodel;

// Serves both ways: as what the clerk is to enter in the certificate dialog, and as a record of
// what the dialog showed when it opened. With {false} the other fields stay empty, which is enough
// for a cancel.
struct Raspuns
{
    bool Ok = true;
    QDate Data;
    QString Serie, Numar, Valoare;
};

class AnuarAdeverinte_ : public FixturaModel
{
protected:
    // The hook is global and its lambda points at this fixture, so it goes back to plain exec()
    // first. The window is released next, while the base fixture still stands.
    void TearDown() override
    {
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        f.reset();
        FixturaModel::TearDown();
    }

    // The dialog answers as the clerk would; what it opened with is kept.
    void raspunde(const Raspuns &r)
    {
        // r is copied because the callers pass temporaries, while the lambda runs only when a
        // click opens the dialog. The dialog is never executed: the returned code stands for the
        // clerk's OK or Cancel. Another kind of dialog would make the reference cast throw.
        ArataFereastraModala = [this, r](QDialog &d) {
            auto &a = dynamic_cast<TAdaugaAdeverintaLunara &>(d);
            // Recorded before a field is set, so it holds the dialog's own starting values, also
            // for a cancelled one.
            deschisCu = {true, a.RzDateTimeEdit1->date(), a.RzEdit1->text(), a.RzEdit2->text(), a.RzNumericEdit1->Text()};
            titlu = a.windowTitle();
            latimeSerie = a.RzEdit1->maxLength();
            if (!r.Ok)
                return int(QDialog::Rejected);
            a.RzDateTimeEdit1->setDate(r.Data);
            a.RzEdit1->setText(r.Serie);
            a.RzEdit2->setText(r.Numar);
            a.RzNumericEdit1->SetText(r.Valoare);
            return int(QDialog::Accepted);
        };
    }

    // Ticked after the first save: the income tables' insert triggers would start the history themselves.
    int persoanaCuVenituri(std::initializer_list<const char *> coduri)
    {
        auto m = persoanaNoua(QStringLiteral("Pop"));
        salveaza(*m);
        // InModel returns pointers into the person's data, so writing through Bifa ticks the item
        // itself, ready for the second save.
        for (const char *c : coduri)
            *ElementeSectiuneaH::InModel(*m->InfoPersoana, *ElementeSectiuneaH::Cauta(QLatin1String(c))).Bifa = 1;
        return salveaza(*m);
    }

    void deschide(int id)
    {
        f = std::make_unique<TFisaPersonala>();
        f->InitializareForm(id);
    }

    TFRM_AnuarAdeverinte *frame(const char *cheie)
    {
        // The frame of a tab carries its item's key in the object name; for an item without a tab
        // findChild returns a null pointer.
        return f->findChild<TFRM_AnuarAdeverinte *>(QStringLiteral("AnuarAdeverinte_") + QLatin1String(cheie));
    }
    ElementeSectiuneaH::CampuriModel campuri(const char *cod)
    {
        // Points into the model the window works on, not into the database, so a test sees a
        // copied certificate before any save.
        return ElementeSectiuneaH::InModel(*f->PersoanaLoco->InfoPersoana, *ElementeSectiuneaH::Cauta(QLatin1String(cod)));
    }
    QString text(TFRM_AnuarAdeverinte *fr, int rand, int col)
    {
        return fr->Lista()->Model().data(fr->Lista()->Model().index(rand, col), Qt::DisplayRole).toString();
    }

    std::unique_ptr<TFisaPersonala> f;
    Raspuns deschisCu;
    QString titlu;
    int latimeSerie = 0;
    MesajeInregistrate mesaje;
};

TEST_F(AnuarAdeverinte_, TickedItemsGetTheirTabsInItemOrderTheFirstActive)
{
    // The codes are given out of order to show that the tabs follow the order of the items: H2-1
    // comes first and is active.
    deschide(persoanaCuVenituri({"H5_4", "H2_1", "H8_10"}));
    ASSERT_EQ(f->RzPageControl2->count(), 2) << "H8_10 has no certificate tab";
    EXPECT_EQ(f->RzPageControl2->tabText(0), QStringLiteral("H2-1"));
    EXPECT_EQ(f->RzPageControl2->tabText(1), QStringLiteral("H5-4"));
    EXPECT_EQ(f->RzPageControl2->currentIndex(), 0);
    EXPECT_EQ(frame("H5_4")->Label1->text(), QStringLiteral("Pensia de invaliditate"));
    // This pointer holds the frame of the last tab, H5_4, although the active tab is H2-1.
    EXPECT_EQ(f->FRM_AnuarAdeverinte, frame("H5_4"));
    EXPECT_EQ(AnuarAdeverinte::TextPrezentare(QStringLiteral("H17_4")),
              QStringLiteral("Venituri potentiale obtinute din valorificarea unor bunuri mobile si impbole (conform HCL)"));

    // ticking another item while the window is open adds no tab
    static_cast<QCheckBox *>(f->FrmDatePersonale_Mare->Control("H3_1"))->setChecked(true);
    EXPECT_EQ(f->RzPageControl2->count(), 2);
}

TEST_F(AnuarAdeverinte_, AnAddedCertificateGoesIntoItsItemOnlyAndACancelledOneNowhere)
{
    // Two neighbouring items of the same page, so a copy that went by the page alone would show up
    // in H5_10.
    deschide(persoanaCuVenituri({"H5_10", "H5_11"}));
    TFRM_AnuarAdeverinte *fr = frame("H5_11");
    // A cancel must leave the list empty; the title and the starting date are still recorded,
    // since the dialog did open.
    raspunde({false});
    fr->AdaugaClick();
    EXPECT_EQ(f->PersoanaLoco->Adeverinte->ListaAdeverinteVenit.Count(), 0);
    EXPECT_EQ(titlu, QStringLiteral("Adauga date adeverinte"));
    EXPECT_EQ(deschisCu.Data, QDate::currentDate());

    raspunde({true, QDate(2025, 4, 2), QStringLiteral("AB"), QStringLiteral("77"), QStringLiteral("812,40")});
    fr->AdaugaClick();
    ASSERT_EQ(fr->Lista()->Model().NrRanduri(), 1);
    EXPECT_EQ(text(fr, 0, 0), QStringLiteral("02.04.2025"));
    EXPECT_EQ(text(fr, 0, 3), QStringLiteral("812,40"));
    EXPECT_EQ(frame("H5_10")->Lista()->Model().NrRanduri(), 0);
    const auto c = campuri("H5_11");
    EXPECT_EQ(*c.Seria, QStringLiteral("AB"));
    EXPECT_EQ(*c.Nr, QStringLiteral("77"));
    EXPECT_EQ(*c.Data, TDateTime::EncodeDate(2025, 4, 2));
    // The value was entered as 812,40 with a decimal comma; in ten-thousandths that is 8124000.
    EXPECT_EQ(*c.Valoare, Currency::FromRaw(8124000));
    EXPECT_EQ(*c.Bifa, 1);
    TFrameDate_DatePersonale &d = *f->FrmDatePersonale_Mare;
    // The certificate has to reach the controls of the personal data frame as well, not only the
    // model behind them.
    EXPECT_EQ(d.Edit("H5_11_Adeverinta_Seria")->text(), QStringLiteral("AB"));
    EXPECT_EQ(static_cast<QDateEdit *>(d.Control("H5_11_Adeverinta_Data"))->date(), QDate(2025, 4, 2));
    EXPECT_EQ(d.RzEdit1->text(), QStringLiteral("812,40")) << "the totals follow";
    EXPECT_TRUE(campuri("H5_10").Seria->isEmpty());
    EXPECT_EQ(*campuri("H5_10").Valoare, Currency());
}

TEST_F(AnuarAdeverinte_, ModifyAndDeleteCopyTheItemsOwnCertificateAndNeverAnotherOne)
{
    deschide(persoanaCuVenituri({"H2_1", "H4_2"}));
    TFRM_AnuarAdeverinte *h2 = frame("H2_1");
    raspunde({true, QDate(2025, 1, 10), QStringLiteral("S1"), QStringLiteral("1"), QStringLiteral("100")});
    h2->AdaugaClick();
    raspunde({true, QDate(2025, 2, 10), QStringLiteral("S2"), QStringLiteral("2"), QStringLiteral("200")});
    h2->AdaugaClick();
    raspunde({true, QDate(2025, 3, 10), QStringLiteral("X"), QStringLiteral("9"), QStringLiteral("900")});
    frame("H4_2")->AdaugaClick();   // the last line of the whole list is another item's

    // Emptied first, because the whole list of texts is compared below. Adding a line selects
    // nothing, so both clicks find no selection and only warn.
    mesaje.Inregistrator.Goleste();
    h2->ModificaClick();
    h2->StergeClick();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              (QStringList{"Nu ati selectat adeverinta careia doriti sa-i aduceti modificari!",
                           "Doriti sa eliminati o adeverinta, dar nu ati selectat-o!"}));

    // Row 0 is the older certificate. Section H takes the line just modified, S1b of 11 January,
    // though S2 carries the later date of 10 February.
    h2->Lista()->Selecteaza(0);
    raspunde({true, QDate(2025, 1, 11), QStringLiteral("S1b"), QStringLiteral("1"), QStringLiteral("150")});
    h2->ModificaClick();
    EXPECT_EQ(titlu, QStringLiteral("Modifica date adeverinte"));
    EXPECT_EQ(deschisCu.Serie, QStringLiteral("S1"));
    EXPECT_EQ(latimeSerie, 10);
    EXPECT_EQ(*campuri("H2_1").Seria, QStringLiteral("S1b")) << "the modified line";
    EXPECT_EQ(*campuri("H2_1").Valoare, Currency::FromLei(150));
    EXPECT_EQ(*campuri("H4_2").Seria, QStringLiteral("X"));
    EXPECT_EQ(f->PersoanaLoco->Adeverinte->ListaAdeverinteVenit.GetItem(0)->Stadiu, slModificat);

    h2->Lista()->Selecteaza(1);
    // The answer is set before the click, because the question comes up and is answered inside
    // StergeClick.
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    h2->StergeClick();
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(),
              QStringLiteral("Sunteti pe cale sa stergeti adeverinta SERIA: S2, NR: 2, DIN DATA: 10 februarie 2025.\r\n"
                             "Sigur doriti acest lucru?"));
    EXPECT_EQ(h2->Lista()->Model().NrRanduri(), 1);
    EXPECT_EQ(*campuri("H2_1").Seria, QStringLiteral("S1b")) << "the item's latest remaining certificate";

    h2->Lista()->Selecteaza(0);
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    // After this the item has no certificate to copy from, so its fields keep S1b; the X of H4_2,
    // still in the shared list, must not slip in.
    h2->StergeClick();
    EXPECT_EQ(h2->Lista()->Model().NrRanduri(), 0);
    EXPECT_EQ(*campuri("H2_1").Seria, QStringLiteral("S1b")) << "none left: section H keeps what it has";
    EXPECT_EQ(*campuri("H4_2").Seria, QStringLiteral("X"));

    frame("H4_2")->Lista()->Selecteaza(0);
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    frame("H4_2")->StergeClick();
    EXPECT_EQ(frame("H4_2")->Lista()->Model().NrRanduri(), 1) << "\"Nu\" keeps it";
}

TEST_F(AnuarAdeverinte_, TheSaveStoresWhatRemainsAndAnAddedThenDeletedCertificateNever)
{
    const int id = persoanaCuVenituri({"H2_1"});
    deschide(id);
    const int64_t inainte = numar(QStringLiteral("SELECT COUNT(*) FROM ISTORIC_ADEVERINTE_VENIT"));
    TFRM_AnuarAdeverinte *h2 = frame("H2_1");
    raspunde({true, QDate(2025, 1, 10), QStringLiteral("KEEP"), QStringLiteral("1"), QStringLiteral("100")});
    h2->AdaugaClick();
    raspunde({true, QDate(2025, 2, 10), QStringLiteral("DROP"), QStringLiteral("2"), QStringLiteral("200")});
    h2->AdaugaClick();
    // Row 1 is DROP, as the rows stand in the order of adding. Section H goes from KEEP to DROP
    // with the second certificate and back to KEEP once that is deleted, which is what the save
    // then stores in H2_1_SERIA.
    h2->Lista()->Selecteaza(1);
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    h2->StergeClick();
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM ISTORIC_ADEVERINTE_VENIT WHERE SERIE_ADEVERINTA = 'DROP'")), 0);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM ISTORIC_ADEVERINTE_VENIT WHERE SERIE_ADEVERINTA = 'KEEP' "
                                   "AND TIP_ADEVERINTA = 'H2_1'")),
              1);
    // A lower bound only, since the count runs over the whole table.
    EXPECT_GE(numar(QStringLiteral("SELECT COUNT(*) FROM ISTORIC_ADEVERINTE_VENIT")), inainte + 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_H2 WHERE H2_1_SERIA = 'KEEP' AND ID_PERSOANA = %1")
                        .arg(id)),
              1);
}

TEST_F(AnuarAdeverinte_, AKeyWithoutATabRaisesTheDevelopersMessage)
{
    auto m = persoanaNoua(QStringLiteral("Pop"));
    UStructuriDate::TISTORIC_ADEVERINTE_VENIT r;
    // H8_10 is an item that can be ticked but has no tab; it must end in the same message as a key
    // that belongs to no item.
    for (const char *cheie : {"H8_10", "H99_1", ""}) {
        try {
            AnuarAdeverinte::CopiazaInSectiuneaH(*m->InfoPersoana, QLatin1String(cheie), r);
            // ADD_FAILURE lets the loop go on with the next key, where FAIL would leave the test.
            ADD_FAILURE() << cheie;
        } catch (const EroareAplicatie &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Ar trebui sa modific pe structura \"") + QLatin1String(cheie) +
                          QStringLiteral("\", dar nu cunosc modul in care tre sa o gestinez (nu cunosc colrelarile de "
                                         "GUI!)"));
        }
    }
    // The reverse of how frame() builds the object name.
    EXPECT_EQ(AnuarAdeverinte::CheiaDinNume(QStringLiteral("AnuarAdeverinte_H2_1")), QStringLiteral("H2_1"));
}

} // namespace
