/*
 * Loads the window for one person and keeps its views and address pickers in step with Obiect.
 * Initializare checks the person's case files first, then creates the working lists, loads Obiect
 * from the cache and runs the fillers collected in m_umpleri. PopulareInitiala is true during that
 * fill, so that handlers testing it do not take loading for a choice of the clerk. The pickers
 * form a cascade of locality, street and postal code, in which a change at one level empties the
 * levels below.
 */
#include "benefits/changerequest/ui/TCerereDeModificareACereriiInitiale.h"

#include "benefits/changerequest/SalvareCerere.h"
#include "benefits/changerequest/ui/ComboNomenclator.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/Eroare.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/TabeleAdrese.h"
#include "datamodel/TabelePersoane.h"
#include "personfile/dialogs/ui/ControaleDialog.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UHelper_CerereDeModificareACereriiInitiale;
using namespace UCerereDeModificareACereriiInitiale;
using namespace UStructuriDate;

namespace {

// Goleste puts a prompt in as item 0 with the data -1, which is why the handlers take only an
// index above 0 as a real choice. Each prompt also serves the picker one level lower, while the
// level it names has nothing chosen.
const QString PromptLocalitate = QStringLiteral("   ---== Selectati localitatea ==---");
const QString PromptStrada = QStringLiteral("   ---== Selectati strada ==---");

// Empties a list down to its prompt (none for an empty text), without a write.
void Goleste(QComboBox *c, const QString &prompt)
{
    const QSignalBlocker b(c);
    c->clear();
    if (!prompt.isEmpty())
        c->addItem(prompt, -1);
    // With a prompt the list starts on it; without one it is empty and -1 means no selection.
    c->setCurrentIndex(c->count() ? 0 : -1);
}

}  // namespace

// Returns false and sets m_refuzat when the check of the case files yields a refusal, before
// anything is loaded. Throws EroareDate if the person is not in the cache. The controls must
// already be built, since the date, the number and the views are written here.
bool TCerereDeModificareACereriiInitiale::Initializare(int id_persoana_)
{
    const QString refuz = MesajRefuzIncarcare(VerificaDosareleTitularului(id_persoana_));
    if (!refuz.isEmpty()) {
        ShowMessage(refuz);
        m_refuzat = true;
        return false;
    }
    ControaleDialog::ScrieData(RzDateTimeEdit1, TDateTime::FromDate(QDate::currentDate()));
    KebNumEdit1->SetText(QString::number(NumarCerereImplicit()));

    id_persoana = id_persoana_;
    // Filled before creeazaBifeDosareInPlata, which derives both the tick boxes and the Are...
    // flags from this list.
    ListaDosare->PopuleazaListele(id_persoana);
    AranjeazaColoanele();
    creeazaBifeDosareInPlata();

    if (!Cache->ListaPERSOANE->GetPERSOANE(id_persoana, PERSOANE))
        throw EroareDate(QStringLiteral("<mesaj intern>:\r\nSe initializeaza acest form fara un id_persoana valid "
                                        "(care sa existe in baza de date!)"));
    Obiect->ListeDate = std::make_unique<TListeDate>(id_persoana);
    Obiect->ListaDosareNoi = std::make_unique<TListaDosareNoi>();
    // The three views read the lists of Obiect, so they can be drawn only once both objects above
    // exist.
    AfiseazaCopiii();
    AfiseazaPersoaneleInIntretinere();
    AfiseazaDosareleNoi();

    Obiect->id_persoana = id_persoana;
    Obiect->IncarcaDinCache(id_persoana);
    umplePagini();
    // Closes the load, so it has to stay after both IncarcaDinCache and umplePagini.
    Obiect->AmTerminatDeImplementatInitialele();
    return true;
}

void TCerereDeModificareACereriiInitiale::creeazaBifeDosareInPlata()
{
    auto *l = qobject_cast<QVBoxLayout *>(GrupInPlataSuport->layout());
    for (const BifaDosarInPlata &b : BifeDosareInPlata(*ListaDosare)) {
        auto *c = new QCheckBox(b.Titlu, GrupInPlataSuport);
        c->setObjectName(b.Nume);
        c->setEnabled(false);
        l->addWidget(c);
        // Connected before the tick is set on purpose: a new check box starts unticked, so
        // setChecked(true) emits toggled and BifaDosarInPlataClick runs once for each case file.
        // The box is disabled, so the clerk cannot change it afterwards.
        connect(c, &QCheckBox::toggled, this,
                [this, c](bool bifat) { BifaDosarInPlataClick(*ListaDosare, c->objectName(), bifat); });
        c->setChecked(true);
    }
    // The flags are kept as members because dosarNou needs them later, both for its dialog and for
    // the line it builds.
    const DosareExistente e = DosareExistenteDin(*ListaDosare);
    AreVMG = e.AreVMG;
    AreASF = e.AreASF;
    AreIncalzire = e.AreIncalzire;
    AreStimulentEducational = e.AreStimulentEducational;
    AreSuplimentEnergie = e.AreSuplimentEnergie;
}

void TCerereDeModificareACereriiInitiale::umplePagini()
{
    PopulareInitiala = true;
    // The guard resets the flag even when a filler throws. If it stayed true, the handlers that
    // test it would ignore the clerk's choices from then on.
    const auto sfarsit = qScopeGuard([this] { PopulareInitiala = false; });
    for (const auto &f : m_umpleri)
        f();
    bifaComponenta(Obiect->d_titularul_este_singur.Valoare());
    RzRadioButton4Click();
    // The stored ids are read from Obiect, not from the combo boxes, and each list is filtered by
    // the id of the level above it.
    PopuleazaComboLocalitati(Obiect->a1_id_localitate.Valoare());
    PopuleazaComboStrazi(Obiect->a1_id_localitate.Valoare(), Obiect->a2_id_strada.Valoare());
    PopuleazaComboCoduriPostale(Obiect->a2_id_strada.Valoare(), Obiect->a2_id_cod_postal.Valoare());
    PopuleazaComboJudete(C<QComboBox>(QStringLiteral("A2Judet")));
    PopuleazaComboJudete(C<QComboBox>(QStringLiteral("D2Judet")));
}

// Code "3" ticks the third button (i = 2, compared as i + 1); an empty or unknown code leaves all
// four off. Exclusivity is lifted around each change because Qt does not let the ticked button of
// an exclusive group be unticked directly.
void TCerereDeModificareACereriiInitiale::bifaComponenta(const QString &cod)
{
    const char *butoane[] = {"RzRadioButton4", "RzRadioButton5", "RzRadioButton6", "RzRadioButton7"};
    for (int i = 0; i < 4; ++i) {
        auto *b = C<QRadioButton>(QLatin1String(butoane[i]));
        b->setAutoExclusive(false);
        b->setChecked(cod == QString::number(i + 1));
        b->setAutoExclusive(true);
    }
}

// ---- address pickers ----

void TCerereDeModificareACereriiInitiale::PopuleazaComboLocalitati(int id_localitate)
{
    auto *c = C<QComboBox>(QStringLiteral("A2Localitate"));
    Goleste(c, PromptLocalitate);
    AdaugaRanduri(
        c, Cache->NomenclaturaAdrese->ListaLOCALITATI, id_localitate, [](const TLOCALITATI &) { return true; },
        [](const TLOCALITATI &r) { return r.ID_LOCALITATE; }, [](const TLOCALITATI &r) { return r.DENUMIRE; });
}

// An id of -1 means no locality is chosen, and the list then holds just the request to choose one.
// Otherwise only the streets of that locality pass the filter.
void TCerereDeModificareACereriiInitiale::PopuleazaComboStrazi(int id_localitate, int id_strada)
{
    auto *c = C<QComboBox>(QStringLiteral("A2Strada"));
    if (id_localitate == -1) {
        Goleste(c, PromptLocalitate);
        return;
    }
    Goleste(c, PromptStrada);
    AdaugaRanduri(
        c, Cache->NomenclaturaAdrese->ListaSTRAZI, id_strada,
        [id_localitate](const TSTRAZI &r) { return r.ID_LOCALITATE == id_localitate; },
        [](const TSTRAZI &r) { return r.ID_STRADA; }, [](const TSTRAZI &r) { return r.DENUMIRE; });
}

void TCerereDeModificareACereriiInitiale::PopuleazaComboCoduriPostale(int id_strada, int id_cod_postal)
{
    auto *c = C<QComboBox>(QStringLiteral("A2CodPostal"));
    if (id_strada == -1) {
        Goleste(c, PromptStrada);
        return;
    }
    Goleste(c, QStringLiteral("   ---== Selectati codul postal ==---"));
    AdaugaRanduri(
        c, Cache->NomenclaturaAdrese->ListaCODURI_POSTALE, id_cod_postal,
        [id_strada](const TCODURI_POSTALE &r) { return r.ID_STRADA == id_strada; },
        [](const TCODURI_POSTALE &r) { return r.ID_COD_POSTAL; },
        [](const TCODURI_POSTALE &r) {
            QString t = QString::number(r.COD_POSTAL);
            // The range of house numbers is added only when both ends are set: code 300001 with 1
            // and 15 reads "300001(1 - 15)", while a 0 at either end leaves the bare code.
            if (r.DE_LA_NR != 0 && r.LA_NR != 0)
                t += QStringLiteral("(%1 - %2)").arg(r.DE_LA_NR).arg(r.LA_NR);
            return t;
        });
}

// Both county pickers receive the county from the configuration, not one stored with the request,
// and are locked for that reason. The empty prompt means there is no placeholder item.
void TCerereDeModificareACereriiInitiale::PopuleazaComboJudete(QComboBox *c)
{
    Goleste(c, QString());
    AdaugaRanduri(
        c, Cache->NomenclaturaAdrese->ListaJUDETE, Cache->Configurari->CONFIGURARE.ID_JUDET,
        [](const TJUDETE &) { return true; }, [](const TJUDETE &r) { return r.ID_JUDET; },
        [](const TJUDETE &r) { return r.DENUMIRE + QStringLiteral(" (") + r.COD_JUDET + QLatin1Char(')'); });
    c->setEnabled(false);
}

// Choosing another locality or street empties what hangs on it, in the working copy too, so
// that a street of the old locality is never saved with the new one.
void TCerereDeModificareACereriiInitiale::A2LocalitateChange()
{
    // Without this test, filling the list at load time could wipe the loaded street and postal
    // code, since everything below sets them to -1.
    if (PopulareInitiala)
        return;
    auto *c = C<QComboBox>(QStringLiteral("A2Localitate"));
    // Index 0 is the prompt and -1 an empty list; both are stored as -1, no locality.
    const int id = c->currentIndex() > 0 ? c->currentData().toInt() : -1;
    Obiect->a1_id_localitate = id;
    PopuleazaComboStrazi(id, -1);
    Obiect->a2_id_strada = -1;
    PopuleazaComboCoduriPostale(-1, -1);
    Obiect->a2_id_cod_postal = -1;
}

// The same cascade one level lower: a new street clears the postal code in the picker and in
// Obiect, while the locality stays.
void TCerereDeModificareACereriiInitiale::A2StradaChange()
{
    if (PopulareInitiala)
        return;
    auto *c = C<QComboBox>(QStringLiteral("A2Strada"));
    const int id = c->currentIndex() > 0 ? c->currentData().toInt() : -1;
    Obiect->a2_id_strada = id;
    PopuleazaComboCoduriPostale(id, -1);
    Obiect->a2_id_cod_postal = -1;
}

void TCerereDeModificareACereriiInitiale::A2CodPostalChange()
{
    auto *c = C<QComboBox>(QStringLiteral("A2CodPostal"));
    // Nothing depends on the postal code, so there is no list to empty and only its id is written.
    scrie([&](TObiect &o) { o.a2_id_cod_postal = c->currentIndex() > 0 ? c->currentData().toInt() : -1; });
}

// ---- list views ----

std::vector<TCopilCM *> TCerereDeModificareACereriiInitiale::copiiAfisati() const
{
    // The pointers are borrowed from ListaCopii, which owns the lines, and keep its order. Before
    // ListeDate exists the result is empty.
    std::vector<TCopilCM *> v;
    if (Obiect->ListeDate)
        for (TCopilCM *c : Obiect->ListeDate->ListaCopii.Ordine())
            if (c->GetStadiuLinie() != slCSters)
                v.push_back(c);
    return v;
}

std::vector<TPersoanaInIntretinereCM *> TCerereDeModificareACereriiInitiale::persoaneAfisate() const
{
    std::vector<TPersoanaInIntretinereCM *> v;
    if (Obiect->ListeDate)
        for (TPersoanaInIntretinereCM *p : Obiect->ListeDate->ListaPersoaneInIntretinere.Ordine())
            if (p->GetStareLinieC() != slCSters)
                v.push_back(p);
    return v;
}

void TCerereDeModificareACereriiInitiale::AfiseazaCopiii()
{
    // Kept as a member because the text callback and the button handlers both index it by view
    // row. It has to be rebuilt whenever a line is added or marked deleted, or a row would stand
    // for the wrong child.
    m_copii = copiiAfisati();
    ListaCopii->Model().SeteazaText([this](int r, int c) {
        const TCopilCM &x = *m_copii[static_cast<size_t>(r)];
        return c == 0 ? x.NUME : c == 1 ? x.PRENUME : x.CNP;
    });
    ListaCopii->Populeaza(static_cast<int>(m_copii.size()));
}

void TCerereDeModificareACereriiInitiale::AfiseazaPersoaneleInIntretinere()
{
    m_persoane = persoaneAfisate();
    ListaPersoane->Model().SeteazaText([this](int r, int c) {
        const TPersoanaInIntretinereCM &x = *m_persoane[static_cast<size_t>(r)];
        // no text is kept for the relationship codes of dependants
        return c == 0 ? x.NUME + QLatin1Char(' ') + x.PRENUME : c == 1 ? x.CNP : QStringLiteral("XX");
    });
    ListaPersoane->Populeaza(static_cast<int>(m_persoane.size()));
}

void TCerereDeModificareACereriiInitiale::AfiseazaDosareleNoi()
{
    const TListaDosareNoi *l = Obiect->ListaDosareNoi.get();
    // The callback keeps the raw pointer, so this method must run again if Obiect->ListaDosareNoi
    // is ever replaced by another object. With no list the view gets 0 rows.
    ListaDosareNoi->Model().SeteazaText([l](int r, int c) {
        const TLinieDosarNou &x = *(*l)[r];
        return c == 0 ? TextTipDosarCM(x.tip_dosar)
                      : c == 1 ? QString::number(x.nr_dosar) : GrupConversiiData::DateToTextRo(x.DinData);
    });
    ListaDosareNoi->Populeaza(l ? l->Count() : 0);
}
