// The pages' document flows: adding, deleting, scanning and the sheets that follow an inquiry.
#include "FixturaPagina.h"

#include "benefits/calculation/ui/FereastraFisaCalcul.h"
#include "benefits/documents/ui/TAnchetaSociala_InlocuiesteCererea.h"

#include <QComboBox>
#include <QFile>
#include <QImage>

namespace testpagini {
namespace {

using namespace paginibeneficii;

// The tests drive a page through its menu while the modal windows are answered by code. A window's
// answer edits the document the window holds, and the tests then check the model, the recorded
// window names and messages, and the printed PDF.
class PaginaDocumente : public FixturaPagina
{
protected:
    // Inquiry windows accept with the given number, date and application; sheet windows accept
    // with the given amount; every other window is cancelled.
    void raspunde(const QString &nrAncheta, TDateTime data, int idCerere, Currency cuantum, bool anchetaOk = true)
    {
        // The arguments are captured by value, so a later call replaces the whole answer.
        // Inlocuitor is read through this when the window opens, so a test can change it without
        // calling raspunde again.
        Raspuns = [=, this](QDialog &d) {
            if (auto *a = qobject_cast<TAnchetaSociala_L416_VMG *>(&d)) {
                // The record is filled in even when the window is then rejected, so a cancelled
                // inquiry still carries the number, date and application given here.
                auto &r = *a->AnchetaSocialaN->ANCHETE_SOCIALE_DOSAR;
                r.NR_DOCUMENT = nrAncheta;
                r.DATA_ANCHETA = data;
                r.ID_CERERE = idCerere;
                return int(anchetaOk ? QDialog::Accepted : QDialog::Rejected);
            }
            if (auto *f = qobject_cast<FereastraFisaCalcul *>(&d)) {
                // Copied before the amount is overwritten, so the tests can see what the sheet
                // held when its window opened.
                FiseDeschise.push_back(*f->FisaCalculN->LISTA_FISE_CALCUL_DOSAR);
                f->FisaCalculN->LISTA_FISE_CALCUL_DOSAR->CUANTUM_AJUTOR = cuantum;
                return int(QDialog::Accepted);
            }
            if (auto *r = qobject_cast<TAnchetaSociala_InlocuiesteCererea *>(&d)) {
                // A negative index cancels the replacement; any other value is the row picked in
                // the combo box.
                if (Inlocuitor < 0)
                    return int(QDialog::Rejected);
                r->RzComboBox1->setCurrentIndex(Inlocuitor);
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        };
    }

    int sterse(const TListaFiseCalculN &l) const
    {
        int n = 0;
        for (int i = 0; i < l.Count(); ++i)
            n += l.GetItem(i)->StareLinie == slSters;
        return n;
    }

    // One entry for each sheet window answered through raspunde, in opening order.
    std::vector<UStructuriDate::TLISTA_FISE_CALCUL_DOSAR> FiseDeschise;
    int Inlocuitor = -1;
};

// The same application is deleted repeatedly under different conditions: refused by the clerk,
// replacement cancelled, replacement chosen. Then the other one is deleted when nothing live
// refers to it.
TEST_F(PaginaDocumente, DeletingAnApplicationReplacesItOnlyWhereLiveDocumentsPointAtIt)
{
    salveazaCuCereri({{"C1", Zi(2024, 1, 5)}, {"C2", Zi(2024, 3, 5)}});
    TCerereN *c1 = dosar->ListaCereri->GetItem(0);
    TCerereN *c2 = dosar->ListaCereri->GetItem(1);
    const int id1 = c1->CERERI_DOSAR->ID_CERERE;
    // Puts an inquiry straight into the model in the wanted state, without a window. The list
    // takes ownership and the returned pointer is used for the checks.
    auto ancheta = [&](int idCerere, TStareLinie stare) {
        auto a = std::make_unique<TAnchetaSocialaN>();
        a->ANCHETE_SOCIALE_DOSAR->ID_CERERE = idCerere;
        a->StareLinie = stare;
        return dosar->ListaAncheteSociale->Add(std::move(a));
    };
    // Only the replacement window matters here, and with Inlocuitor still at -1 it is cancelled.
    raspunde({}, {}, -1, {});
    auto p = pagina<TUFramePagina_F416_VMG>();
    p->ListaDeInformatiiEsteCorecta = true;
    // Selects by pointer, because alege takes the first row of a kind and could not reach a chosen
    // application. The menu is rebuilt after the selection, since its entries belong to the
    // selected row.
    auto stergeC = [&](TCerereN *c) {
        for (size_t i = 0; i < p->Noduri().size(); ++i)
            if (p->Noduri()[i].Cerere == c)
                p->Selecteaza(int(i));
        p->PopuleazaMeniu();
        for (QAction *a : p->Meniu->actions())
            if (a->text() == QLatin1String("Sterge cererea selectata"))
                p->MeniuLaClick(a);
    };

    // "No" keeps it
    const TStareLinie stare = c1->StareLinie;
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    stergeC(c1);
    EXPECT_EQ(c1->StareLinie, stare);
    // The comparison stops before the date, so its format is not tied down here.
    EXPECT_TRUE(mesaje.Inregistrator.Texte().value(0).startsWith(
        QStringLiteral("Sunteti pe cale sa stergeti din acest dosar cererea:\r\nNr. C1,\r\nDin data: ")));

    // bound to a live inquiry: Cancel of the replacement changes nothing
    TAnchetaSocialaN *stearsa = ancheta(id1, slSters);
    // Of the two inquiries on C1 only this one is live, and it is what makes the replacement
    // window open.
    TAnchetaSocialaN *vie = ancheta(id1, slVechi);
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    stergeC(c1);
    EXPECT_EQ(c1->StareLinie, stare);
    // The list has not been cleared since the start, so a single name also proves that the earlier
    // "No" opened no window.
    EXPECT_EQ(Deschise, QStringList{QStringLiteral("TAnchetaSociala_InlocuiesteCererea")});
    EXPECT_EQ(vie->ANCHETE_SOCIALE_DOSAR->ID_CERERE, id1);

    // choosing C2 repoints the deleted inquiry too
    Inlocuitor = 1;
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    stergeC(c1);
    EXPECT_EQ(c1->StareLinie, slSters);
    // The live inquiry triggered the question, but the deleted one must not keep the key of a
    // deleted application either.
    for (TAnchetaSocialaN *a : {stearsa, vie}) {
        EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->ID_CERERE, c2->CERERI_DOSAR->ID_CERERE);
        EXPECT_TRUE(a->db_update_prioritar);
    }

    // bound only to a deleted inquiry: no dialog
    Deschise.clear();
    // After the replacement both inquiries point at C2, so marking this one deleted leaves C2 with
    // deleted references only.
    vie->StareLinie = slSters;
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    stergeC(c2);
    EXPECT_EQ(c2->StareLinie, slSters);
    EXPECT_TRUE(Deschise.isEmpty());
    // Deleted documents stay in the model's lists, marked slSters, but get no row in the tree.
    EXPECT_EQ(p->Noduri().size(), 3u);   // only the groups are left
}

// A key of -1 on both sides counts as a link, so deleting an application that was never saved
// still asks for a replacement when a sheet refers to it.
TEST_F(PaginaDocumente, AnUnsavedApplicationIsBoundToUnsavedSheets)
{
    TCerereN *c = adaugaCerere(*dosar, QStringLiteral("N1"), Zi(2024, 1, 5));
    c->CERERI_DOSAR->ID_CERERE = -1;
    adaugaFisa(*dosar, Zi(2024, 1, 6), -1);
    raspunde({}, {}, -1, {});
    auto p = pagina<TUFramePagina_L416_AjutorulDeInmormantare>();
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    alege(*p, TipNod::Cerere, QStringLiteral("Sterge cererea selectata"));
    EXPECT_EQ(Deschise, QStringList{QStringLiteral("TAnchetaSociala_InlocuiesteCererea")});
    EXPECT_EQ(c->StareLinie, slNou);   // the replacement was cancelled
}

// The amount decides whether the automatic sheet stays. Live sheets of 100 and 200 lei and a
// deleted one of 300 are in place: a new 200 equals the latest live sheet and is dropped, a new
// 300 equals only the deleted one and is kept.
TEST_F(PaginaDocumente, TheAutomaticVmgSheetFollowsEvenACancelledInquiryAndIsDroppedWhenItMatchesTheLatest)
{
    ConfigurariAlternativ->FISA_CALCUL_VMG_AUTOMAT = QStringLiteral("D");
    TFisaCalculN *veche = adaugaFisa(*dosar, Zi(2024, 1, 6));
    veche->LISTA_FISE_CALCUL_DOSAR->CUANTUM_AJUTOR = Bani(10000);
    TFisaCalculN *noua = adaugaFisa(*dosar, Zi(2024, 2, 6));
    noua->LISTA_FISE_CALCUL_DOSAR->CUANTUM_AJUTOR = Bani(20000);
    // It has the latest date but is deleted, so the comparison has to pass over it and use the
    // sheet of 200 lei.
    TFisaCalculN *stearsa = adaugaFisa(*dosar, Zi(2024, 3, 6));
    stearsa->LISTA_FISE_CALCUL_DOSAR->CUANTUM_AJUTOR = Bani(30000);
    stearsa->StareLinie = slSters;
    auto p = pagina<TUFramePagina_F416_VMG>();
    p->ListaDeInformatiiEsteCorecta = true;

    // the inquiry cancelled, the sheet equal to the latest live one (200 lei): nothing is added
    raspunde(QStringLiteral("A1"), Zi(2024, 4, 1), -1, Bani(20000), false);
    alege(*p, TipNod::Grup, QStringLiteral("Adauga ancheta la dosar"), GrupAnchete);
    // The sheet's window opened although the inquiry was rejected; the counts below show that
    // neither document was added.
    EXPECT_EQ(Deschise, (QStringList{"TAnchetaSociala_L416_VMG", "TFisaCalcul_L416_VMG"}));
    EXPECT_EQ(dosar->ListaAncheteSociale->Count(), 0);
    EXPECT_EQ(dosar->ListaFiseCalcul->Count(), 3);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());

    // accepted, with the deleted sheet's amount: a new sheet
    raspunde(QStringLiteral("A1"), Zi(2024, 4, 1), -1, Bani(30000));
    alege(*p, TipNod::Grup, QStringLiteral("Adauga ancheta la dosar"), GrupAnchete);
    ASSERT_EQ(dosar->ListaAncheteSociale->Count(), 1);
    // The accepted inquiry's scan record is captioned with the number and date entered in the
    // window.
    EXPECT_EQ(dosar->ListaAncheteSociale->GetItem(0)->DocumentScanat->fInfoDocument,
              QStringLiteral("A1, din ") + GrupConversiiData::DateToTextRo(Zi(2024, 4, 1)));
    // Three sheets from the setup plus the new one, which is appended last at index 3.
    ASSERT_EQ(dosar->ListaFiseCalcul->Count(), 4);
    EXPECT_EQ(dosar->ListaFiseCalcul->GetItem(3)->StareLinie, slNou);

    // without the setting no sheet follows
    ConfigurariAlternativ->FISA_CALCUL_VMG_AUTOMAT = QStringLiteral("N");
    // Needed because the names recorded by the two earlier additions are still in the list.
    Deschise.clear();
    alege(*p, TipNod::Grup, QStringLiteral("Adauga ancheta la dosar"), GrupAnchete);
    EXPECT_EQ(Deschise, QStringList{QStringLiteral("TAnchetaSociala_L416_VMG")});
}

// Compares two page types under the same answers: the emergency page marks its sheet as granted
// and opens none after an inquiry, while the allowance page opens one after each accepted inquiry
// and leaves the mark empty.
TEST_F(PaginaDocumente, EmergencySheetsAreGrantedAndAllowanceSheetsFollowEachAcceptedInquiry)
{
    raspunde(QStringLiteral("A1"), Zi(2024, 4, 1), 55, Bani(5000));
    auto u = pagina<TUFramePagina_L416_AjutorulDeUrgenta>();
    alege(*u, TipNod::Grup, QStringLiteral("Adauga fisa de calcul la dosar"), GrupFise);
    ASSERT_EQ(dosar->ListaFiseCalcul->Count(), 1);
    // The window's answer sets only the amount, so this value does not come from the test.
    EXPECT_EQ(dosar->ListaFiseCalcul->GetItem(0)->LISTA_FISE_CALCUL_DOSAR->SE_ACORDA, QStringLiteral("D"));
    // no sheet after an inquiry there
    Deschise.clear();
    alege(*u, TipNod::Grup, QStringLiteral("Adauga ancheta la dosar"), GrupAnchete);
    EXPECT_EQ(Deschise, QStringList{QStringLiteral("TAnchetaSociala_L416_VMG")});

    TDosarN *asf = dosarNou(*m, 4);
    auto a = pagina<TUFramePagina_AlocatieComplementara>(asf);
    Deschise.clear();
    // The emergency sheet above was recorded too and would otherwise shift the indexes checked
    // below.
    FiseDeschise.clear();
    for (int i = 0; i < 2; ++i)
        alege(*a, TipNod::Grup, QStringLiteral("Adauga ancheta la dosar"), GrupAnchete);
    EXPECT_EQ(Deschise, (QStringList{"TAnchetaSociala_L416_VMG", "TFisaCalcul_Alocatii", "TAnchetaSociala_L416_VMG",
                                     "TFisaCalcul_Alocatii"}));
    ASSERT_EQ(FiseDeschise.size(), 2u);
    // Date and application were already in the sheet when its window opened, taken over from the
    // inquiry just accepted.
    EXPECT_EQ(FiseDeschise[0].DATA_INTOCMIRII, Zi(2024, 4, 1));
    EXPECT_EQ(FiseDeschise[0].ID_CERERE, 55);
    // Both sheets are of 50 lei; unlike the automatic VMG sheet, an equal amount is no reason to
    // drop the second.
    EXPECT_EQ(asf->ListaFiseCalcul->Count(), 2);   // equal amounts, both kept
    EXPECT_TRUE(asf->ListaFiseCalcul->GetItem(0)->LISTA_FISE_CALCUL_DOSAR->SE_ACORDA.isEmpty());

    // a cancelled inquiry opens no sheet
    raspunde(QStringLiteral("A2"), Zi(2024, 4, 2), 55, Bani(5000), false);
    Deschise.clear();
    alege(*a, TipNod::Grup, QStringLiteral("Adauga ancheta la dosar"), GrupAnchete);
    EXPECT_EQ(Deschise, QStringList{QStringLiteral("TAnchetaSociala_L416_VMG")});
}

// The application has not been saved, yet its menu follows the scan at once, and the duplicate of
// a scanned application prints the picture.
TEST_F(PaginaDocumente, ScanRowsSwitchAsSoonAsAScanIsTaken)
{
    const QString jpg = pdf("scan.jpg");
    QImage img(20, 30, QImage::Format_RGB32);
    img.fill(Qt::gray);
    ASSERT_TRUE(img.save(jpg, "JPG"));
    // The file chooser is replaced for the whole class, not for one page, so the empty function at
    // the end of the test puts an end to it.
    TDocumentScanat::InstaleazaAlegereFisier([jpg](bool, const QString &, const QString &) { return std::optional(jpg); });
    adaugaCerere(*dosar, QStringLiteral("C1"), Zi(2024, 1, 5))->CERERI_DOSAR->ID_CERERE = -1;
    auto p = pagina<TUFramePagina_F416_VMG>();
    p->ListaDeInformatiiEsteCorecta = true;
    EXPECT_TRUE(meniu(*p, TipNod::Cerere).contains(QStringLiteral("Scaneza cerere")));
    alege(*p, TipNod::Cerere, QStringLiteral("Scaneza cerere"));
    // The menu has to be built again here, as the captions read earlier describe the row before
    // the scan.
    const QStringList dupa = meniu(*p, TipNod::Cerere);
    EXPECT_FALSE(dupa.contains(QStringLiteral("Scaneza cerere")));
    EXPECT_TRUE(dupa.contains(QStringLiteral("Rescaneaza cererea")));
    EXPECT_TRUE(dupa.contains(QStringLiteral("Tipareste duplicat cerere")));

    // the VMG, emergency and funeral pages print the picture alone on one page, not the application form
    alege(*p, TipNod::Cerere, QStringLiteral("Tipareste duplicat cerere"));
    const QStringList vmg = PdfPages(p->CalePdf);
    ASSERT_EQ(vmg.size(), 1);
    // A picture yields no extractable text, so an empty page shows that the form, which would
    // bring its wording, was not printed.
    EXPECT_TRUE(vmg[0].trimmed().isEmpty()) << vmg[0].toStdString();
    std::vector<std::unique_ptr<PaginaBeneficiu>> altele;
    // These pages are bound to the same case file, so they find the scan taken through the VMG
    // page.
    altele.push_back(pagina<TUFramePagina_L416_AjutorulDeUrgenta>());
    altele.push_back(pagina<TUFramePagina_L416_AjutorulDeInmormantare>());
    for (auto &a : altele) {
        // All pages of the fixture print to the same path; without the removal a page that printed
        // nothing would pass on the previous page's file.
        QFile::remove(a->CalePdf);
        alege(*a, TipNod::Cerere, QStringLiteral("Tipareste duplicat cerere"));
        const QStringList pagini = PdfPages(a->CalePdf);
        ASSERT_EQ(pagini.size(), 1) << a->metaObject()->className();
        EXPECT_TRUE(pagini[0].trimmed().isEmpty()) << pagini[0].toStdString();
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    TDocumentScanat::InstaleazaAlegereFisier({});
}

// The version stored with the application chooses the form: 4 gives the supplementary one, 3 the
// statutory one.
TEST_F(PaginaDocumente, TheVmgDuplicateOfAChangeRequestApplicationPrintsTheSupplementaryForm)
{
    TCerereN *c = adaugaCerere(*dosar, QStringLiteral("C417"), Zi(2024, 3, 5));
    c->CERERI_DOSAR->VERSIUNE = 4;
    TCerereN *v3 = adaugaCerere(*dosar, QStringLiteral("C318"), Zi(2024, 2, 5));
    v3->CERERI_DOSAR->VERSIUNE = 3;
    salveaza(*m);
    // The copies are written after the save because each is filed under its application's key,
    // which is only final then.
    for (TCerereN *x : {c, v3}) {
        TBKCerere_BK bk;
        bk.Initializare(-1, QStringLiteral("416"), m.get(), x->CERERI_DOSAR->NR_CERERE, x->CERERI_DOSAR->DATA_CERERE);
        inTranzactie([&] { bk.Save(*GlobalQ, x->CERERI_DOSAR->ID_CERERE, x->CERERI_DOSAR->VERSIUNE, false); });
    }

    // the tree lists the newest application first
    auto p = pagina<TUFramePagina_F416_VMG>();
    // Picks the first application row, which is C417: it is dated 5 March and C318 5 February.
    alege(*p, TipNod::Cerere, QStringLiteral("Tipareste duplicat cerere (original)"));
    ASSERT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join(u'|').toStdString();
    const QString suplimentar = PdfPages(p->CalePdf).join(u'\n');
    EXPECT_TRUE(suplimentar.contains(QStringLiteral("cererii de acordare a unor drepturi de asistenta sociala"))) << suplimentar.toStdString();
    EXPECT_TRUE(suplimentar.contains(QStringLiteral("C417")));
    EXPECT_TRUE(suplimentar.contains(QStringLiteral("05.03.2024")));

    // a version-3 application reprints the statutory form
    QFile::remove(p->CalePdf);
    // Selected by pointer, since alege would land on C417 again.
    for (size_t i = 0; i < p->Noduri().size(); ++i)
        if (p->Noduri()[i].Tip == TipNod::Cerere && p->Noduri()[i].Cerere == v3)
            p->Selecteaza(int(i));
    p->PopuleazaMeniu();
    for (QAction *a : p->Meniu->actions())
        if (a->text() == QStringLiteral("Tipareste duplicat cerere (original)"))
            p->MeniuLaClick(a);
    const QString statutar = PdfPages(p->CalePdf).join(u'\n');
    // The wording that identifies the supplementary form must be missing; the number checked next
    // shows that the right application was printed and not an empty page.
    EXPECT_FALSE(statutar.contains(QStringLiteral("cererii de acordare a unor drepturi"))) << statutar.left(400).toStdString();
    EXPECT_TRUE(statutar.contains(QStringLiteral("C318")));
}

// Follows the ticks from the window into the model and then into both tables, and ends with a
// heating type that must be refused.
TEST_F(PaginaDocumente, TheWoodSupplementApplicationRecordsTheTicksOfTheHeatingType)
{
    m->InfoPersoana->PERSOANE_F->F_REG_TERMIC = 3;
    TDosarN *lemne = dosarNou(*m, 100);
    // Fills in the form and presses its own button instead of returning Accepted, so the window's
    // checks and its copying of fields into the record really run.
    Raspuns = [this](QDialog &d) {
        auto *c = qobject_cast<TCerere_L416_VMG *>(&d);
        if (!c)
            return int(QDialog::Rejected);
        c->RzDateTimeEdit1->setDate(QDate(2024, 5, 6));
        // the electricity contract the clerk types in
        c->RzEdit9->setText(QStringLiteral("Furnizor"));
        c->RzEdit10->setText(QStringLiteral("123"));
        c->RzEdit11->setText(QStringLiteral("1800101123450"));
        c->RzEdit12->setText(QStringLiteral("POD1"));
        c->RzBitBtn1Click();
        // If the window refuses the input, its messages are reported here, where the cause is
        // still known.
        if (c->result() != QDialog::Accepted)
            ADD_FAILURE() << mesaje.Inregistrator.Texte().join(u'|').toStdString();
        return c->result();
    };
    auto p = pagina<TFramePagina_SuplimentIncalzireLemne>(lemne);
    alege(*p, TipNod::Grup, QStringLiteral("Adauga cerere la dosar"), GrupCereri);
    ASSERT_EQ(lemne->ListaCereri->Count(), 1);
    const TCerereN &c = *lemne->ListaCereri->GetItem(0);
    EXPECT_EQ(c.CERERI_DOSAR->SUPL_COMBUSTIBILI_SOLIZI_20, QStringLiteral("D"));
    EXPECT_EQ(c.CERERI_DOSAR->SUPL_ENERGIE_ELECTICA_30, QStringLiteral("D"));
    // Kinds of heating not asked for are stored as an explicit "N", not left empty.
    EXPECT_EQ(c.CERERI_DOSAR->SUPL_ENERGIE_TERMICA_CENTR_20, QStringLiteral("N"));
    EXPECT_EQ(c.CERERI_DOSAR->SUPL_ENERGIE_TERMICA_10, QStringLiteral("N"));
    EXPECT_EQ(c.CERERI_DOSAR->VERSIUNE, 0);
    // The copy of the application is made together with it, before anything is saved.
    ASSERT_TRUE(c.BKCerere);
    salveaza(*m);
    // Read after the save, which gives the application its key; c refers to the record in the
    // model and sees the new value.
    const int id = c.CERERI_DOSAR->ID_CERERE;
    // One query serves both tables: a count of 1 means that the row exists under this key and
    // carries all four ticks as expected.
    for (const char *tabela : {"CERERI_DOSAR", "BK_CERERE"})
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_CERERE = %2 AND SUPL_COMBUSTIBILI_SOLIZI_20 = 'D' "
                                       "AND SUPL_ENERGIE_ELECTICA_30 = 'D' AND SUPL_ENERGIE_TERMICA_CENTR_20 = 'N' AND "
                                       "SUPL_ENERGIE_TERMICA_10 = 'N'")
                            .arg(QLatin1String(tabela))
                            .arg(id)),
                  1)
            << tabela;

    // a heating type the window does not know: no application
    m->InfoPersoana->PERSOANE_F->F_REG_TERMIC = 5;
    // The failure has to reach the caller as an error with a text, and the count below shows that
    // no half-made application stays in the case file.
    EXPECT_FALSE(mesajEroare([&] { alege(*p, TipNod::Grup, QStringLiteral("Adauga cerere la dosar"), GrupCereri); })
                     .isEmpty());
    EXPECT_EQ(lemne->ListaCereri->Count(), 1);
}

// The case file is of type 200, but its windows are those of heating: the application's type reads
// "Incalzire" and the inquiry's 6.
TEST_F(PaginaDocumente, TheElectricityPageOpensTheHeatingDocuments)
{
    TDosarN *energie = dosarNou(*m, 200);
    QString tip;
    // Captured by reference, so the two windows build one string in turn: the application sets
    // "Incalzire" and the inquiry appends "/6".
    Raspuns = [&tip](QDialog &d) {
        if (auto *c = qobject_cast<TCerere_L416_VMG *>(&d))
            tip = c->TipDosar;
        if (auto *a = qobject_cast<TAnchetaSociala_L416_VMG *>(&d))
            tip += QStringLiteral("/%1").arg(a->tip_dosar);
        // Cancelling does not get in the way, because the test looks only at which windows open
        // and with what type.
        return int(QDialog::Rejected);
    };
    auto p = pagina<TFramePagina_SuplimentEnergie>(energie);
    alege(*p, TipNod::Grup, QStringLiteral("Adauga cerere la dosar"), GrupCereri);
    alege(*p, TipNod::Grup, QStringLiteral("Adauga ancheta la dosar"), GrupAnchete);
    alege(*p, TipNod::Grup, QStringLiteral("Adauga fisa de calcul la dosar"), GrupFise);
    EXPECT_EQ(tip, QStringLiteral("Incalzire/6"));
    // The third window opened is the sheet's; value() gives an empty string if fewer were opened,
    // so the check fails without an index error.
    EXPECT_EQ(Deschise.value(2), QStringLiteral("TFisaCalcul_Incalzire"));
}

} // namespace
} // namespace testpagini
