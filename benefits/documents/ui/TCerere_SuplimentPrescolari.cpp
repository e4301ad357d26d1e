/*
 * Collects an application's number, date and declaration from the clerk and prints them together
 * with data read from the applicant's case model. InitializareForm must run before any printing,
 * since it stores the pointers and the file type that umple reads. Tipareste then checks the
 * input, has umple fill Tabele and Raport2 inside a read transaction, attaches the page layout,
 * previews or writes the PDF and closes with OK. TiparireDupaSalvare splits that path: the button
 * only validates and accepts, and the opener calls Tipareste afterwards on the same object, whose
 * fields still hold the input.
 */
#include "TCerere_SuplimentPrescolari.h"

#include "CampuriCerere.h"
#include "CompleteazaCasuteCaractere.h"
#include "MachetaSuplimentPrescolari.h"
#include "UmplereCerere.h"
#include "benefits/documents/TexteFormular.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "casemodel/UAsistentaInput_Semnaturi.h"
#include "casemodel/snapshots/ConstructieBK.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "platform/report/Output.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace UAsistentaInput;

namespace {

// Hands back the pointer it was given with its own type, so a widget can be created, named and
// assigned in one expression.
template <class W>
W *numit(W *w, const char *nume)
{
    w->setObjectName(QString::fromLatin1(nume));
    return w;
}
} // namespace

TCerere_SuplimentPrescolari::TCerere_SuplimentPrescolari(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TCerere_SuplimentPrescolari"));
    setWindowTitle(QStringLiteral("Cerere stimulent educational prescolari"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Label1 = numit(new QLabel(QStringLiteral("Nr cerere:"), this), "Label1");
    RzEdit1 = numit(new QLineEdit(this), "RzEdit1");
    // The limit is read from the NR_CERERE column itself, so a change of the column's length
    // reaches this field without an edit here.
    LimiteazaLa(RzEdit1, LungimiColoane::Lungime(&UStructuriDate::TCERERI_DOSAR::NR_CERERE));
    Label2 = numit(new QLabel(QStringLiteral("Data inregistrarii cererii:"), this), "Label2");
    RzDateTimeEdit1 = campuricerere::CreeazaData(this);
    Label3 = numit(new QLabel(QStringLiteral("Persoana declara urmatoarele:"), this), "Label3");
    DeclaratiaPersoanei = numit(new QPlainTextEdit(this), "DeclaratiaPersoanei");
    DeclaratiaPersoanei->setMinimumSize(449, 89);
    RzBitBtn1 = numit(new QPushButton(QStringLiteral("Tipareste"), this), "RzBitBtn1");
    RzBitBtn2 = numit(new QPushButton(QStringLiteral("Renunt"), this), "RzBitBtn2");
    auto *l = new QVBoxLayout(this);
    // The order of this list is the order on screen, top to bottom. The element type is spelled
    // out because the pointers have different widget types and none could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, RzEdit1, Label2, RzDateTimeEdit1, Label3, DeclaratiaPersoanei})
        l->addWidget(w);
    // this form is saved by the person file's OK or, from the kindergarten list, by its own button
    NotaTiparire = numit(new QLabel(QStringLiteral("Cererea se tipareste dupa ce este salvata."), this), "NotaTiparire");
    NotaTiparire->setWordWrap(true);
    NotaTiparire->hide();
    auto *b = new QHBoxLayout;
    b->addWidget(RzBitBtn1);
    b->addWidget(RzBitBtn2);
    b->addWidget(NotaTiparire, 1);
    b->addStretch();
    l->addLayout(b);
    resize(461, 238);
    // umple throws for an unknown file type, and an exception must not escape a slot into Qt's
    // event loop, hence the wrapper. An opener that calls Tipareste directly gets the exception
    // itself.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    connect(DeclaratiaPersoanei, &QPlainTextEdit::textChanged, this, [this] { DeclaratiaPersoaneiChange(); });
    Tabele.LeagaDe(Raport2);
    CentreazaForma(this);
    PazaRenuntare::Instaleaza(this);
}

TCerere_SuplimentPrescolari::~TCerere_SuplimentPrescolari() = default;

// Keeps DosarN_ and PersoanaLoco_ as plain pointers and never deletes them, so the caller's model
// must stay alive until the last Tipareste. The unnamed fourth argument is not used.
void TCerere_SuplimentPrescolari::InitializareForm(int id_cerere_, TDosarN *DosarN_, TPersoana_InFisaPersonala *PersoanaLoco_,
                                                   const QString &, TDateTime DataCerere, const QString &DeclPersoanei,
                                                   const QString &TipDosar_)
{
    id_cerere = id_cerere_;
    TipDosar = TipDosar_;
    PersoanaLoco = PersoanaLoco_;
    DosarN = DosarN_;
    // Setting the text fires textChanged, so DeclaratiaPersoaneiChange also runs for text loaded
    // here, not just for typing.
    DeclaratiaPersoanei->setPlainText(DeclPersoanei);
    // A zero date means none was recorded yet, and today is offered instead.
    campuricerere::SeteazaData(RzDateTimeEdit1, DataCerere.IsZero() ? TDateTime::FromDate(QDate::currentDate()) : DataCerere);
    // Runs last because it works on the same three widgets: whatever it writes for this id
    // replaces the defaults set above.
    campuricerere::NumarDataDeclaratie(id_cerere, RzEdit1, RzDateTimeEdit1, DeclaratiaPersoanei);
}

TDateTime TCerere_SuplimentPrescolari::Data() const
{
    return campuricerere::Data(RzDateTimeEdit1);
}

// The flag is read here and not in the constructor because an opener can only set it once the
// object exists. Changing it while the window is visible has no effect on the note until the next
// show.
void TCerere_SuplimentPrescolari::showEvent(QShowEvent *e)
{
    NotaTiparire->setVisible(TiparireDupaSalvare);
    QDialog::showEvent(e);
}

// The direct branch needs no check of its own, as Tipareste starts with DateComplete. In the other
// branch an incomplete form stays open.
void TCerere_SuplimentPrescolari::RzBitBtn1Click()
{
    if (!TiparireDupaSalvare)
        Tipareste();
    else if (DateComplete())
        accept();
}

// Stops at the first missing value, number before date, so the clerk gets one message per attempt.
// It tests presence only, not the form of the number.
bool TCerere_SuplimentPrescolari::DateComplete()
{
    if (RzEdit1->text().isEmpty()) {
        ShowMessage(QStringLiteral("Nu ati introdus numarul cererii"));
        return false;
    }
    if (Data().IsZero()) {
        ShowMessage(QStringLiteral("Nu ati introdus data cererii!"));
        return false;
    }
    return true;
}

void TCerere_SuplimentPrescolari::RzBitBtn2Click()
{
    reject();
}

// SugestieSmart may be null, in which case typing has no further effect. Otherwise the whole
// current text is passed on, not just the last change.
void TCerere_SuplimentPrescolari::DeclaratiaPersoaneiChange()
{
    if (SugestieSmart)
        SugestieSmart->ListaPentruLocatia(LocatieSugestieInteligenta).PreiaTextulCurent(DeclaratiaPersoanei->toPlainText());
}

// The inner braces end the read transaction before the preview opens, so it is not held while the
// clerk looks at the paper. If umple throws, the transaction still ends during unwinding, nothing
// is shown and accept is not reached.
void TCerere_SuplimentPrescolari::Tipareste()
{
    if (!DateComplete())
        return;
    {
        UStructuriDate::TranzactieCitire tr;   // rolled back at the end when this printout started it
        umple();
    }
    // Pages and title are set after umple, because umple replaces Raport2 with a new report and
    // would discard them.
    Raport2.pages = machetasuplimentprescolari::Raport2();
    Raport2.title = QStringLiteral("CERERE - DECLARATIE PE PROPRIA RASPUNDERE");
    report::PreviewOrWritePdf(Raport2, CalePdf, this);
    accept();
}

// Gathers the values in a local bk, then lets the umplerecerere functions spread them over the
// tables. PersoanaLoco and its InfoPersoana are dereferenced unchecked, so both must be set.
void TCerere_SuplimentPrescolari::umple()
{
    static const QStringList tipuri = {QStringLiteral("Incalzire"), QStringLiteral("416"), QStringLiteral("277")};
    // Checked before Raport2 and Tabele are touched, so a refused type leaves the previous
    // contents as they were.
    if (!tipuri.contains(TipDosar))
        throw EroareAplicatie(QStringLiteral("Aici nu inteleg ce tip de dosar este \"%1\"").arg(TipDosar));
    const TPersoana_InFisaPersonala &m = *PersoanaLoco;
    const TInfoPersoana &info = *m.InfoPersoana;

    // the form prints the live model; a frozen copy built here only carries the values to the tables
    TBKCerere_BK bk;
    bk.Initializare(-2);
    bk.ListaCopii = std::make_unique<TListaCopriiCerere_BK>();
    bk.ListaPersoaneInIntretinere = std::make_unique<TListaPersoaneInIntretinere_BK>();
    constructiebk::CopiazaDinModel(bk, m);
    // These assignments follow the copy from the model so that they win: the paper shows what
    // stands in the dialog now, even if it differs from the model.
    bk.TipDosar = TipDosar;
    bk.Versiune = 3;
    bk.nr_copii = info.ListaCopiii.Count();
    // Needs nr_copii from the line above: a family of 5 with 2 children gives 3 adults.
    bk.nr_total_persoane_adulte = m.nr_total_persoane_in_familie - bk.nr_copii;
    bk.NR_ALTE_PERSOANE = info.ListaPersoaneInIntretinere.Count();
    bk.NR_CERERE = RzEdit1->text();
    bk.DATA_CERERE = Data();
    bk.DECLARATIA_PERSOANEI = DeclaratiaPersoanei->toPlainText();
    bk.TITULAR_JUDET.clear();
    bk.ULTIMA_ZI_IN_LITERE = GrupConversiiData::DateToTextRo(TDateTime::FromDate(QDate::currentDate()));
    // The last branch can only be "Incalzire", since the check at the top let no fourth type
    // through.
    const QString document = TipDosar == u"416"   ? QStringLiteral("Cerere VMG")
                             : TipDosar == u"277" ? QStringLiteral("Cerere ASF")
                                                  : QStringLiteral("Cerere incalzire");
    CitesteSemnaturiRaport(document, bk.FUNCTIE1, bk.FUNCTIONAR1, bk.FUNCTIE2, bk.FUNCTIONAR2, bk.FUNCTIE3, bk.FUNCTIONAR3);
    const UStructuriDate::TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
    bk.DENUMIRE_UNITATE = cfg.DENUMIRE_UNITATE;
    const int an = cfg.AN_CURENT;

    // A new report has no tables bound, so LeagaDe is repeated after the assignment. Goleste
    // removes the rows of an earlier run; without it a second printout would list the children
    // twice.
    Raport2 = report::Report();
    Tabele.Goleste();
    Tabele.LeagaDe(Raport2);
    umplerecerere::Antet(Tabele, Raport2, bk, TipDosar, {});
    // A CNP has 13 digits, hence the 13 boxes.
    CompleteazaCasuteCaractere(bk.TITULAR_CNP, QStringLiteral("T3_"), Raport2, 13);
    CompleteazaCasuteCaractere(bk.TITULAR_FAX, QStringLiteral("T20_"), Raport2, 15);
    CompleteazaCasuteCaractere(bk.TITULAR_MAIL, QStringLiteral("T21_"), Raport2, 31);

    report::DataTable &c = Tabele.Copii;
    for (int i = 0; i < info.ListaCopiii.Count(); ++i) {
        const UStructuriDate::TCOPIII_SOLICITANTULUI &r = *info.ListaCopiii.GetItem(i)->COPIII_SOLICITANTULUI;
        c.Append();
        // Only "D" counts as yes; an empty or different value prints as no.
        c.Set(QStringLiteral("FrecventeazaGradinita"), r.MERGE_LA_GRADINITA == u"D");
        c.Set(QStringLiteral("Nume"), r.NUME);
        c.Set(QStringLiteral("Prenume"), r.PRENUME);
        c.Set(QStringLiteral("Varsta"), r.VARSTA);
        c.Set(QStringLiteral("CNP"), r.CNP);
        c.Set(QStringLiteral("Scoala"), r.SCOALA);
        c.Set(QStringLiteral("clasa"), r.CLASA);
        c.Set(QStringLiteral("RealizeazaVenituriDinMunca"), r.REALIZEAZA_VENITURI_DIN_MUNCA);
        c.Set(QStringLiteral("BeneficiazaDeAjutorDinTara"), r.TARA_ALTA_ASISTENTA);
        c.Set(QStringLiteral("TipActIdentitate"), TipActIdentitate(r.TIP_ACT_IDENTITATE, false));
        c.Set(QStringLiteral("ActIdentitateSerie"), r.SERIE_ACT_IDENTITATE);
        c.Set(QStringLiteral("ActIdentitateNr"), r.NR_ACT_IDENTITATE);
        c.Set(QStringLiteral("LocalitateScoala"), constructiebk::DenumireLocalitate(r.ID_LOCALITATE_SCOALA));
        // Works on the row appended above, turning the coded columns into that child's check
        // boxes.
        umplerecerere::BifeazaCopil(c, r.GRAD_RUDENIE, r.TIP_SCOALA, r.GRAD_DIZABILITATE, r.BENEFICIAZA_DE_ALTA_ASISTENTA);
    }
    // Must come before AltePersoane, which receives the people through bk.
    bk.ListaPersoaneInIntretinere->Populeaza(&m, nullptr, -1);
    umplerecerere::AltePersoane(Tabele.ListaAltePersoaneMajore, bk);
    umplerecerere::Locuinta(Tabele.F_Client, bk, false, [&] {
        // The three known codes select a pair of box groups, and other codes give 0, which matches
        // no pair. With code 2, familie is 31: the supplier goes to T31_ and the holder's code to
        // T32_, while T29_, T30_, T33_ and T34_ are filled with empty text.
        const int regim = RegimTermicCunoscut(bk.F_REG_TERMIC);
        const int familie = regim == 1 ? 29 : regim == 2 ? 31 : regim == 8 ? 33 : 0;
        for (int f = 29; f <= 33; f += 2) {
            CompleteazaCasuteCaractere(f == familie ? bk.F_INCALZIRE_FURNIZOR : QString(), QStringLiteral("T%1_").arg(f), Raport2, 21);
            CompleteazaCasuteCaractere(f == familie ? bk.F_INCALIZRE_COD_TITULAR : QString(), QStringLiteral("T%1_").arg(f + 1),
                                       Raport2, 25);
        }
    });
    umplerecerere::Folosinta(Tabele.F_G_Folosinta, bk);
    // For 2016 or later, "416" passes true and true, "277" true and false, "Incalzire" false
    // twice. Before 2016 both are false for all three types.
    umplerecerere::Venituri(Tabele.H_Venituri, bk, (TipDosar == u"416" || TipDosar == u"277") && an >= 2016,
                            TipDosar == u"416" && an >= 2016);
    umplerecerere::Ultima(Tabele.I_Ultima, bk);
    // When an alternative configuration exists, its current setting takes precedence over the
    // cached one.
    const QString clar = ConfigurariAlternativ ? ConfigurariAlternativ->Actuale().NUME_IN_CLAR_CERERE : cfg.NUME_IN_CLAR_CERERE;
    umplerecerere::Semnatura(Raport2, clar == u"D", bk.TITULAR_NUME + u' ' + bk.TITULAR_PRENUME, RzDateTimeEdit1->text());
}
