/*
 * Shows the list of users and lets one be added, modified or deleted, with access rights and
 * password. The page reads the cached user list into Randuri and draws its cells from there; after
 * a change it reads the list again. The user dialog edits its own row in UTILIZATORI: text fields
 * write into it as they change, while the ticked rights and the typed password are gathered when
 * the dialog validates and saves. InitializareForm must run before either dialog is shown, since
 * it sets the row or the id that validation and saving use. The password dialog stores its change
 * on its own, apart from the user dialog's save.
 */
#include "UUtilizatori.h"

#include "datamodel/TCache.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "platform/db/Error.h"
#include "platform/ui/ListaVirtuala.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UStructuriDate;

namespace {

// Returns a reference, so the page and both dialogs look at the same cached list and see a reload
// of it at once.
TListaUTILIZATORI &lista()
{
    return Cache->Configurari->ListaUTILIZATORI;
}

// The parent given here owns the field, so nothing in this code deletes it. Masking is off unless
// asked for.
QLineEdit *Camp(const char *nume, QWidget *parinte, bool parola = false)
{
    auto *e = new QLineEdit(parinte);
    e->setObjectName(QLatin1String(nume));
    if (parola)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

QString SauLinii(const QString &s)
{
    return s.isEmpty() ? QStringLiteral("-----") : s;
}

} // namespace

// The headings, the widths and the cases in VTGetText share one column order; moving a column
// means changing them together.
TConfigFrame_Utilizatori::TConfigFrame_Utilizatori()
    : TPaginaLista(QStringLiteral("TConfigFrame_Utilizatori"), QStringLiteral("Configurare utilizatori"),
                   {QStringLiteral("Utilizator"), QStringLiteral("Nume si prenume"), QStringLiteral("Functie"),
                    QStringLiteral("Legitimatie")})
{
    Latimi = {120, 0, 150, 100};
    Impart = {1};
}

void TConfigFrame_Utilizatori::PopuleazaVT()
{
    // The filter accepts each row, so the page lists the whole cache.
    Randuri.Citeste(lista(), [](const TUTILIZATORI &) { return true; });
    Afiseaza(Randuri.Count());
}

// The row number is an index into Randuri, so it is valid only for the rows counted at the last
// PopuleazaVT. An unknown column gives an empty text.
QString TConfigFrame_Utilizatori::VTGetText(int rand, int coloana) const
{
    const TUTILIZATORI &u = *Randuri[rand];
    switch (coloana) {
    case 0: return u.NUME_UTILIZATOR;
    case 1: return u.NUME + QLatin1Char(' ') + u.PRENUME;
    case 2: return SauLinii(u.FUNCTIE);
    case 3: return SauLinii(u.LEGITIMATIE);
    }
    return {};
}

void TConfigFrame_Utilizatori::RzBitBtn1Click()
{
    TAdaugaUtilizator d(this);
    // A null row asks for a new user.
    d.InitializareForm(nullptr);
    if (ArataDialog(d))
        PopuleazaVT();
}

void TConfigFrame_Utilizatori::RzBitBtn2Click()
{
    const auto rand = Randuri.Copie(RandSelectat());
    // With no row selected the result is null, which is tested here in place of the index.
    if (!rand) {
        ShowMessage(QStringLiteral("Nu ati selectat utilizatorul caruia doriti sa-i aduceti modificari!"));
        return;
    }
    TAdaugaUtilizator d(this);
    d.InitializareForm(rand);
    // a user deleted elsewhere leaves the list as soon as a save says so, the dialog still open
    d.RandSters = [this] { PopuleazaVT(); };
    if (ArataDialog(d))
        PopuleazaVT();
}

void TConfigFrame_Utilizatori::RzBitBtn3Click()
{
    const int i = RandSelectat();
    if (i < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat utilizatorul pe care doriti sa-l stergeti!"));
        return;
    }
    // Taken by value: the name in the question and the row handed to the deletion stay the same
    // whatever happens to the list meanwhile.
    const TUTILIZATORI u = *Randuri[i];
    if (MessageDlg(QStringLiteral("Sunteti pe cale sa stergeti utilizatorul ") + u.NUME_UTILIZATOR +
                       QStringLiteral(".\r\nSigur doriti acest lucru?"),
                   TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    // If this throws, the reload below is skipped and the page keeps its rows.
    StergeUtilizator(u);
    PopuleazaVT();
}

TAdaugaUtilizator::TAdaugaUtilizator(QWidget *owner) : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("AdaugaUtilizator"));
    auto *info = new QGroupBox(QStringLiteral("   Informatii despre utilizator   "), this);
    Nume = Camp("Nume", info);
    Prenume = Camp("Prenume", info);
    Utilizator = Camp("Utilizator", info);
    Functie = Camp("Functie", info);
    Parola = Camp("Parola", info, true);
    ParolaRe = Camp("ParolaRe", info, true);
    Legitimatie = Camp("Legitimatie", info);
    // The first element spells out std::pair so that the braced ones after it can take its type.
    // The password fields are left out because they hold the typed text, not a column's value.
    for (const auto &[e, m] : {std::pair{Nume, &TUTILIZATORI::NUME}, {Prenume, &TUTILIZATORI::PRENUME},
                               {Utilizator, &TUTILIZATORI::NUME_UTILIZATOR}, {Functie, &TUTILIZATORI::FUNCTIE},
                               {Legitimatie, &TUTILIZATORI::LEGITIMATIE}})
        LimiteazaLa(e, LungimiColoane::Lungime(m));
    auto *f = new QFormLayout(info);
    f->addRow(QStringLiteral("Nume:"), Nume);
    f->addRow(QStringLiteral("Prenume:"), Prenume);
    f->addRow(QStringLiteral("Nume utilizator:"), Utilizator);
    f->addRow(QStringLiteral("Functie:"), Functie);
    f->addRow(QStringLiteral("Parola:"), Parola);
    f->addRow(QStringLiteral("Repeta parola:"), ParolaRe);
    f->addRow(QStringLiteral("Legitimatia:"), Legitimatie);

    auto *drepturi = new QGroupBox(QStringLiteral("   Drepturi de acces   "), this);
    RzDrepturiAcces = new QListWidget(drepturi);
    RzDrepturiAcces->setObjectName(QStringLiteral("RzDrepturiAcces"));
    (new QVBoxLayout(drepturi))->addWidget(RzDrepturiAcces);

    RzBitBtn3 = new QPushButton(QStringLiteral("Schimba parola"), this);
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    // Without this, Enter pressed in the dialog could trigger the password button, as Qt makes
    // buttons in a dialog auto-default.
    RzBitBtn3->setAutoDefault(false);
    LaClic(RzBitBtn3, [this] { RzBitBtn3Click(); });

    Continut->addWidget(info);
    Continut->addWidget(RzBitBtn3, 0, Qt::AlignLeft);
    Continut->addWidget(drepturi, 1);
    resize(520, 640);

    // each field goes into the row as typed; the password stays in its field until it is hashed
    auto leaga = [this](QLineEdit *e, QString TUTILIZATORI::*coloana) {
        // The handler looks up UTILIZATORI when it fires, so it follows the pointer when
        // InitializareForm replaces the row. The null test covers changes made before a row
        // exists.
        connect(e, &QLineEdit::textChanged, this, [this, coloana](const QString &t) {
            if (UTILIZATORI)
                (*UTILIZATORI).*coloana = t;
        });
    };
    leaga(Nume, &TUTILIZATORI::NUME);
    leaga(Prenume, &TUTILIZATORI::PRENUME);
    leaga(Utilizator, &TUTILIZATORI::NUME_UTILIZATOR);
    leaga(Functie, &TUTILIZATORI::FUNCTIE);
    leaga(Legitimatie, &TUTILIZATORI::LEGITIMATIE);
}

// The row must be set first, because filling the rights reads its id and filling the fields fires
// the handlers that write into it.
void TAdaugaUtilizator::InitializareForm(const std::shared_ptr<TUTILIZATORI> &rand)
{
    const bool nou = !rand;
    if (nou) {
        UTILIZATORI = std::make_shared<TUTILIZATORI>();
        UTILIZATORI->InitializarePozitieNoua();
    } else {
        UTILIZATORI = std::make_shared<TUTILIZATORI>(*rand);
    }
    Mod(nou, QStringLiteral("Adauga utilizator"), QStringLiteral("Modifica utilizator"));
    // A new user's password is typed here. For a stored user these fields stay disabled and empty,
    // and the password changes through RzBitBtn3, which needs a stored id.
    Parola->setEnabled(nou);
    ParolaRe->setEnabled(nou);
    RzBitBtn3->setEnabled(!nou);
    PopuleazaElementarRzDrepturiAcces();
    // A separate copy is the source, since each setText below may write back into *UTILIZATORI
    // through textChanged.
    const TUTILIZATORI u = *UTILIZATORI;
    Nume->setText(u.NUME);
    Prenume->setText(u.PRENUME);
    Utilizator->setText(u.NUME_UTILIZATOR);
    Functie->setText(u.FUNCTIE);
    Legitimatie->setText(u.LEGITIMATIE);
    Parola->clear();
    ParolaRe->clear();
    // The list widget now carries the section ids and ticks itself, so the groups are no longer
    // needed.
    ListaGrupeSectiuni.clear();
}

// Lays groups and sections out as one flat list: a bold heading, then its indented sections. Two
// groups with 3 and 2 sections give 7 items.
void TAdaugaUtilizator::PopuleazaElementarRzDrepturiAcces()
{
    RzDrepturiAcces->clear();
    ListaGrupeSectiuni.PopuleazaLista(UTILIZATORI->ID_UTILIZATOR);
    for (const TGrupaSectiuni &g : ListaGrupeSectiuni) {
        auto *titlu = new QListWidgetItem(g.Denumire, RzDrepturiAcces);
        QFont f = titlu->font();
        f.setBold(true);
        titlu->setFont(f);
        // Headings are neither selectable nor checkable; SectiuniBifate relies on the missing
        // checkable flag to skip them.
        titlu->setFlags(Qt::ItemIsEnabled);
        for (const TSectiuneMica &s : g.ListaMicaSectiuni) {
            auto *item = new QListWidgetItem(QStringLiteral("    ") + s.Denumire, RzDrepturiAcces);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(s.Bifata ? Qt::Checked : Qt::Unchecked);
            // The id travels with the item, so reading the ticks does not depend on its position
            // or text.
            item->setData(Qt::UserRole, s.id_sectiune);
        }
    }
}

QList<int> TAdaugaUtilizator::SectiuniBifate() const
{
    QList<int> r;
    for (int i = 0; i < RzDrepturiAcces->count(); ++i) {
        const QListWidgetItem *item = RzDrepturiAcces->item(i);
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked)
            r << item->data(Qt::UserRole).toInt();
    }
    return r;
}

int TAdaugaUtilizator::NrBifePuse() const
{
    return static_cast<int>(SectiuniBifate().size());
}

// Returns the first message found, or an empty text when the data is accepted. The search for a
// free user name runs only after the other checks pass.
QString TAdaugaUtilizator::Valideaza()
{
    DateUtilizator d;
    // An id of -1 marks a user not yet stored.
    d.Nou = UTILIZATORI->ID_UTILIZATOR == -1;
    d.Parola = Parola->text();
    d.ParolaRe = ParolaRe->text();
    d.Utilizator = Utilizator->text();
    d.Nume = Nume->text();
    d.Prenume = Prenume->text();
    d.NrBife = NrBifePuse();
    const QString mesaj = VerificaUtilizator(d);
    return mesaj.isEmpty() ? VerificaNumeUtilizatorLiber(UTILIZATORI->ID_UTILIZATOR, d.Utilizator) : mesaj;
}

void TAdaugaUtilizator::Scrie()
{
    try {
        // For a stored user the password text is empty here, because InitializareForm cleared and
        // disabled the field.
        SalveazaUtilizator(*UTILIZATORI, Parola->text(), SectiuniBifate());
    } catch (...) {
        dacaNuMaiExista();
        // Passed on so that the caller still learns the save failed; the page has only been told
        // to refresh.
        throw;
    }
}

void TAdaugaUtilizator::RzBitBtn3Click()
{
    TSchimbaParola d(this);
    d.InitializareForm(*UTILIZATORI);
    // The edited row takes over the stored form of the new password, otherwise it would go on
    // holding the old one. When the dialog ends without a change, the user may have been found
    // deleted, so that is checked.
    if (ArataDialog(d))
        UTILIZATORI->PAROLA = d.ParolaStocata;
    else
        dacaNuMaiExista();
}

void TAdaugaUtilizator::dacaNuMaiExista()
{
    // a failed save has read the list again: a row it no longer holds is gone from the database
    TListaUTILIZATORI::PtrRand stocat;
    // New users are excluded by their id of -1: they are never in the list and would look deleted.
    if (RandSters && UTILIZATORI && UTILIZATORI->ID_UTILIZATOR != -1
        && !lista().Get(UTILIZATORI->ID_UTILIZATOR, stocat))
        RandSters();
}

TSchimbaParola::TSchimbaParola(QWidget *owner) : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("SchimbaParola"));
    auto *veche = new QGroupBox(QStringLiteral("   Informatii parola veche   "), this);
    RzMaskEdit1 = Camp("RzMaskEdit1", veche, true);
    (new QFormLayout(veche))->addRow(QStringLiteral("Parola veche:"), RzMaskEdit1);
    auto *noua = new QGroupBox(QStringLiteral("   Parola noua   "), this);
    // masked too: no password shows on the screen
    RzMaskEdit2 = Camp("RzMaskEdit2", noua, true);
    RzMaskEdit3 = Camp("RzMaskEdit3", noua, true);
    auto *f = new QFormLayout(noua);
    f->addRow(QStringLiteral("Parola noua:"), RzMaskEdit2);
    f->addRow(QStringLiteral("Reintroduceti noua parola:"), RzMaskEdit3);
    Continut->addWidget(veche);
    Continut->addWidget(noua);
}

void TSchimbaParola::InitializareForm(const TUTILIZATORI &rand)
{
    // Only the id is kept; the stored password is looked up again at validation.
    IdUtilizator = rand.ID_UTILIZATOR;
    setWindowTitle(QStringLiteral("Schimba parola pentru utilizatoru ") + rand.NUME_UTILIZATOR);
}

QString TSchimbaParola::Valideaza()
{
    TListaUTILIZATORI::PtrRand stocat;
    // a user the list no longer holds was deleted elsewhere: no old password to compare
    if (!lista().Get(IdUtilizator, stocat))
        return db::MesajRandSters();
    // The old password is compared with the cached row, not with the copy being edited in the user
    // dialog.
    return VerificaSchimbareParola(RzMaskEdit1->text(), RzMaskEdit2->text(), RzMaskEdit3->text(), stocat->PAROLA);
}

void TSchimbaParola::Scrie()
{
    // Kept for the user dialog, which copies it into its row after this one is accepted.
    ParolaStocata = SchimbaParola(IdUtilizator, RzMaskEdit2->text());
}
