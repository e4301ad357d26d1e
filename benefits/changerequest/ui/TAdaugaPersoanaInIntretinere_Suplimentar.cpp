/*
 * Holds two dialogs that collect data about a dependant and write it into a
 * DatePersoanaInIntretinereCM through Scrie. The first edits the whole person: InitializareForm
 * loads the counties and, when given a line, its values; OK checks the entries before accepting.
 * The second asks only for what a child lacks when moved to the dependants, and accepts without
 * checks. Both leave the situation questions to a GrupuriSituatiePersoana, which they own through
 * Situatie. Each Scrie leaves some fields of its target untouched, so the caller decides what
 * those hold beforehand.
 */
#include "benefits/changerequest/ui/TAdaugaPersoanaInIntretinere_Suplimentar.h"

#include "benefits/changerequest/ULiniiCerere.h"
#include "benefits/changerequest/ui/ComboNomenclator.h"
#include "benefits/changerequest/ui/LungimiColoane.h"
#include "casemodel/UAsistentaInput_CNP.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/TabeleAdrese.h"
#include "personfile/dialogs/ui/ControaleDialog.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/ZonaPeMasuraEcranului.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <tuple>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace UHelper_CerereDeModificareACereriiInitiale;
using namespace UStructuriDate;

namespace {

using Grupuri = GrupuriSituatiePersoana;

// Both button pointers are taken by reference, so the calling dialog's own members receive the new
// buttons. Call it after the rest of the content is added, since the row goes to the end of the
// layout.
void Butoane(QDialog *d, QVBoxLayout *l, QPushButton *&ok, QPushButton *&renunt)
{
    ControaleDialog::ButoaneJos(d, ok, renunt, "RzBitBtn1", "RzBitBtn2");
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(ok);
    b->addWidget(renunt);
    l->addLayout(b);
}

}  // namespace

TAdaugaPersoanaInIntretinere_Suplimentar::TAdaugaPersoanaInIntretinere_Suplimentar(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AdaugaPersoanaInIntretinere_Suplimentar"));
    auto *l = new QVBoxLayout(this);
    auto *zona = new ZonaPeMasuraEcranului(this);
    l->addWidget(zona);
    // two columns: the person and the address beside the situation, most of it seen without scrolling
    QVBoxLayout *stanga, *dreapta;
    std::tie(stanga, dreapta) = zona->DouaColoane();
    QFormLayout *p = Grupuri::Grup(this, stanga, "Date personale");
    D1Nume = Grupuri::Rand(p, "D1Nume", "Nume:", 64);
    D1Prenume = Grupuri::Rand(p, "D1Prenume", "Prenume:", 64);
    D1CNP = Grupuri::Rand(p, "D1CNP", "CNP:", 13);
    D1TipBuletin = ControaleDialog::Lista(this, "D1TipBuletin",
                                          {"BI", "CI", "CIP", "P", "PST", "DI", "PSTL", "CIN", "CR"});
    p->addRow(QStringLiteral("Tip act identitate:"), D1TipBuletin);
    D1SerieBuletin = Grupuri::Rand(p, "D1SerieBuletin", "Serie:");
    D1NrBuletin = Grupuri::Rand(p, "D1NrBuletin", "NR:");
    D1EliberatDe = Grupuri::Rand(p, "D1EliberatDe", "Eliberat de:");
    D1BuletinEliberatLaData = ControaleDialog::Data(this, "D1BuletinEliberatLaData");
    p->addRow(QStringLiteral("La data:"), D1BuletinEliberatLaData);
    D1SeriePasaport = Grupuri::Rand(p, "D1SeriePasaport", "Serie:");
    D1NumarPasaport = Grupuri::Rand(p, "D1NumarPasaport", "Numar:");

    QFormLayout *c = Grupuri::Grup(this, stanga, "Date de contact");
    D2Localitate = Grupuri::Rand(c, "D2Localitate", "Localitate:");
    D2Strada = Grupuri::Rand(c, "D2Strada", "Strada:");
    D2Nr = Grupuri::Rand(c, "D2Nr", "Nr:", 10);
    D2CodPostal = Grupuri::Rand(c, "D2CodPostal", "Cod postal:");
    D2Bloc = Grupuri::Rand(c, "D2Bloc", "Bloc:");
    D2Scara = Grupuri::Rand(c, "D2Scara", "Scara:");
    D2Etaj = Grupuri::Rand(c, "D2Etaj", "Etaj:");
    D2Apartament = Grupuri::Rand(c, "D2Apartament", "Apartament:");
    D2OficiuPostal = Grupuri::Rand(c, "D2OficiuPostal", "Oficiul postal:");
    D2Telefon = Grupuri::Rand(c, "D2Telefon", "Telefon:");
    D2Judet = ControaleDialog::Lista(this, "D2Judet", {QStringLiteral("   ---== Selectati judetul ==---")});
    c->addRow(QStringLiteral("Judet:"), D2Judet);

    // Pairs each text field with its column in the persons table, so that what is typed is limited
    // to the length LungimiColoane gives for that column. A new text field needs a line here to
    // get the same limit.
    const std::pair<QLineEdit *, const char *> coloane[] = {
        {D1Nume, "NUME"}, {D1Prenume, "PRENUME"}, {D1CNP, "CNP"}, {D1SerieBuletin, "SERIE_BULETIN"},
        {D1NrBuletin, "NR_BULETIN"}, {D1EliberatDe, "BULETIN_ELIBERAT_DE"}, {D1SeriePasaport, "SERIE_PASAPORT"},
        {D1NumarPasaport, "NR_PASAPORT"}, {D2Localitate, "LOCALITATE"}, {D2Strada, "STRADA"}, {D2Nr, "NR"},
        {D2CodPostal, "COD_POSTAL"}, {D2Bloc, "BLOC"}, {D2Scara, "SC"}, {D2Etaj, "ETAJ"}, {D2Apartament, "AP"},
        {D2OficiuPostal, "OFICIU_POSTAL"}, {D2Telefon, "TELEFON"},
    };
    for (const auto &[e, coloana] : coloane)
        LimiteazaLa(e, LungimiColoane::Lungime(Grupuri::TabelaPersoane, QLatin1String(coloana)));

    Situatie = std::make_unique<GrupuriSituatiePersoana>(this, dreapta, true);
    QFormLayout *g = Grupuri::Grup(this, dreapta, "Grad de dizabilitate");
    // The positions carry the meaning: 0 is the prompt, 1 yes, 2 no. InitializareForm and Scrie
    // both rely on them, so a reordered list means changing all three places.
    GradDizabilitate = ControaleDialog::Lista(
        this, "GradDizabilitate", {QStringLiteral("   ---== Selectati ==---"), QStringLiteral("Da"), QStringLiteral("Nu")});
    g->addRow(GradDizabilitate);
    stanga->addStretch();
    dreapta->addStretch();
    // Added to the outer layout and not to a column, so the buttons stay outside the scrolling
    // zone.
    Butoane(this, l, RzBitBtn1, RzBitBtn2);
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    CentreazaForma(this);
    PazaRenuntare::Instaleaza(this);
}

// Defined here, where GrupuriSituatiePersoana is a complete type, as its deletion through Situatie
// requires.
TAdaugaPersoanaInIntretinere_Suplimentar::~TAdaugaPersoanaInIntretinere_Suplimentar() = default;

// A null line means adding: only the counties, the title and the button text are set, and the
// early return leaves the other fields as built. The scope guard below covers both ways out.
void TAdaugaPersoanaInIntretinere_Suplimentar::InitializareForm(const TPersoanaInIntretinereCM *x)
{
    // centred at the size its rows give it, not at the size of a window not yet laid out
    const auto centreaza = qScopeGuard([this] {
        adjustSize();
        CentreazaForma(this);
    });
    // Each county is taken, with its ID as the item's data; the lookup by ID further down and
    // Scrie both depend on that data.
    AdaugaRanduri(
        D2Judet, Cache->NomenclaturaAdrese->ListaJUDETE, -1, [](const TJUDETE &) { return true; },
        [](const TJUDETE &r) { return r.ID_JUDET; }, [](const TJUDETE &r) { return r.DENUMIRE; });
    D2Judet->setCurrentIndex(0);
    if (!x) {
        setWindowTitle(QStringLiteral("Adauga persoana in intretinere"));
        RzBitBtn1->setText(QStringLiteral("Adauga"));
        return;
    }
    setWindowTitle(QStringLiteral("Modifica informatii pentru persoana in intretinere"));
    RzBitBtn1->setText(QStringLiteral("Modifica"));
    D1Nume->setText(x->NUME);
    D1Prenume->setText(x->PRENUME);
    D1CNP->setText(x->CNP);
    // a type never given, or one the list does not hold, shows no item and stays as stored
    D1TipBuletin->setCurrentIndex(D1TipBuletin->findText(x->TIP_BULETIN));
    D1SerieBuletin->setText(x->SERIE_BULETIN);
    D1NrBuletin->setText(x->NR_BULETIN);
    D1EliberatDe->setText(x->BULETIN_ELIBERAT_DE);
    ControaleDialog::ScrieData(D1BuletinEliberatLaData, x->BULETIN_ELIBERAT_LA_DATA);
    D1SeriePasaport->setText(x->SERIE_PASAPORT);
    D1NumarPasaport->setText(x->NR_PASAPORT);
    D2Localitate->setText(x->LOCALITATE);
    D2Strada->setText(x->STRADA);
    D2Nr->setText(x->NR);
    D2CodPostal->setText(x->COD_POSTAL);
    D2Bloc->setText(x->BLOC);
    D2Scara->setText(x->SC);
    D2Etaj->setText(x->ETAJ);
    D2Apartament->setText(x->AP);
    D2OficiuPostal->setText(x->OFICIU_POSTAL);
    D2Telefon->setText(x->TELEFON);
    // An ID of 0 or less, or one not among the counties, falls back to the prompt in row 0. For
    // example, an ID found in row 5 selects row 5, while a missing one gives -1 and so row 0, and
    // OK then asks for a county.
    const int j = x->ID_JUDET > 0 ? D2Judet->findData(x->ID_JUDET) : -1;
    D2Judet->setCurrentIndex(j > 0 ? j : 0);
    Situatie->Arata(*x);
    // "D" selects yes, blank text or spaces only select the prompt, and anything else, such as
    // "N", selects no.
    GradDizabilitate->setCurrentIndex(x->GRAD_DIZABILITATE == u"D"                ? 1
                                      : x->GRAD_DIZABILITATE.trimmed().isEmpty() ? 0
                                                                                 : 2);
}

void TAdaugaPersoanaInIntretinere_Suplimentar::RzBitBtn1Click()
{
    QString mesaj;
    // Only the name, the CNP and the county are required, and the first failure gives the single
    // message. Row 0 of the county list is its prompt, hence the test for 0 or less.
    if (D1Nume->text().isEmpty())
        mesaj = QStringLiteral("Nu ati specificat numele persoanei!");
    else if (!UAsistentaInput::EsteCNPValid(D1CNP->text()))
        mesaj = QStringLiteral("CNP introdus nu este unu-l valid!");
    else if (D2Judet->currentIndex() <= 0)
        mesaj = QStringLiteral("Nu ati selectat judetul din adresa persoanei!");
    if (!mesaj.isEmpty()) {
        ShowMessage(mesaj);
        return;
    }
    accept();
}

// When a line is modified, the target should already hold its stored values: the identity document
// type and the disability answer are written only if something is selected, and otherwise keep
// what was there.
void TAdaugaPersoanaInIntretinere_Suplimentar::Scrie(DatePersoanaInIntretinereCM &p) const
{
    p.NUME = D1Nume->text();
    p.PRENUME = D1Prenume->text();
    p.CNP = D1CNP->text();
    // Without a selection currentText() is empty and would wipe a stored type that the list does
    // not hold.
    if (D1TipBuletin->currentIndex() >= 0)
        p.TIP_BULETIN = D1TipBuletin->currentText();
    p.SERIE_BULETIN = D1SerieBuletin->text();
    p.NR_BULETIN = D1NrBuletin->text();
    p.BULETIN_ELIBERAT_DE = D1EliberatDe->text();
    p.BULETIN_ELIBERAT_LA_DATA = ControaleDialog::CitesteData(D1BuletinEliberatLaData);
    p.SERIE_PASAPORT = D1SeriePasaport->text();
    p.NR_PASAPORT = D1NumarPasaport->text();
    p.LOCALITATE = D2Localitate->text();
    p.STRADA = D2Strada->text();
    p.NR = D2Nr->text();
    p.COD_POSTAL = D2CodPostal->text();
    p.BLOC = D2Bloc->text();
    p.SC = D2Scara->text();
    p.ETAJ = D2Etaj->text();
    p.AP = D2Apartament->text();
    p.OFICIU_POSTAL = D2OficiuPostal->text();
    p.TELEFON = D2Telefon->text();
    // -1 stands for no county; after an accepted OK the index is above 0, so the chosen ID is
    // written.
    p.ID_JUDET = D2Judet->currentIndex() > 0 ? D2Judet->currentData().toInt() : -1;
    Situatie->ScrieToate(p);
    // the prompt declares nothing: what the line held stays
    if (GradDizabilitate->currentIndex() > 0)
        p.GRAD_DIZABILITATE = GradDizabilitate->currentIndex() == 1 ? QStringLiteral("D") : QStringLiteral("N");
}

TSincDateMutareCopilLaPersInIntretinere::TSincDateMutareCopilLaPersInIntretinere(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SincDateMutareCopilLaPersInIntretinere"));
    setWindowTitle(QStringLiteral("Colectare date suplimentare pentru mutarea copilului ca persoana in intretinere"));
    auto *l = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    l->addLayout(f);
    EdNumeSiPrenume = ControaleDialog::Text(this, "EdNumeSiPrenume");
    // The name is shown only to tell which child is meant; it cannot be edited and Scrie does not
    // write it.
    EdNumeSiPrenume->setEnabled(false);
    f->addRow(QStringLiteral("Pentru copilul:"), EdNumeSiPrenume);
    EdTelefon = ControaleDialog::Text(this, "EdTelefon", 64);
    LimiteazaLa(EdTelefon, LungimiColoane::Lungime(GrupuriSituatiePersoana::TabelaPersoane, QStringLiteral("TELEFON")));
    f->addRow(QStringLiteral("Telefon:"), EdTelefon);
    // Built with false, where the full dialog passes true, and read back through ScrieVizibile
    // instead of ScrieToate.
    Situatie = std::make_unique<GrupuriSituatiePersoana>(this, l, false);
    Butoane(this, l, RzBitBtn1, RzBitBtn2);
    // Goes straight to accept(), so an empty telephone is let through as well.
    connect(RzBitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    adjustSize();
    CentreazaForma(this);
    PazaRenuntare::Instaleaza(this);
}

TSincDateMutareCopilLaPersInIntretinere::~TSincDateMutareCopilLaPersInIntretinere() = default;

void TSincDateMutareCopilLaPersInIntretinere::InitializareForm(const QString &NumeSiPrenume)
{
    EdNumeSiPrenume->setText(NumeSiPrenume);
}

// Sets the telephone and whatever ScrieVizibile writes, nothing else; the name, CNP, address and
// the rest of the person must come from the caller.
void TSincDateMutareCopilLaPersInIntretinere::Scrie(DatePersoanaInIntretinereCM &p) const
{
    p.TELEFON = EdTelefon->text();
    Situatie->ScrieVizibile(p);
}
