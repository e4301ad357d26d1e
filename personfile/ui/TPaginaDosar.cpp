/*
 * Provides the page shown inside a case file's tab. FabricaPaginiDosar keeps a creator for each
 * registered page kind and falls back to TPaginaDosarRezumat, a read-only summary, for the rest. A
 * page is first created and then given its data through InitializareFrame, which ends in the
 * page's own Initializeaza.
 */
#include "personfile/ui/TPaginaDosar.h"

#include "casemodel/UAsistentaInput_Dosare.h"
#include "core/util/GrupConversiiData.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <map>

using namespace UAsistentaInput;

TPaginaDosar::TPaginaDosar(QWidget *parent) : QWidget(parent) {}

void TPaginaDosar::InitializareFrame(TDosarN *d, TPersoana_InFisaPersonala *p)
{
    DosarN = d;
    PersoanaLoco = p;
    // Called after both pointers are set, since the page reads its case file through DosarN.
    Initializeaza();
}

namespace {

std::map<int, FabricaPaginiDosar::Creator> &Creatori()
{
    // A static inside the function is built on first use, so creators can be registered even while
    // other global objects are still being constructed.
    static std::map<int, FabricaPaginiDosar::Creator> c;
    return c;
}

template <class Lista>
int Active(const Lista *l)
{
    // Counts the lines not marked slSters, each comparison adding 0 or 1: three lines with one
    // deleted give 2. A null list gives 0.
    int n = 0;
    if (l)
        for (int i = 0; i < l->Count(); ++i)
            n += l->GetItem(i)->StareLinie != slSters;
    return n;
}

QString TextStadiu(const QString &s)
{
    if (s == QLatin1String("A"))
        return QStringLiteral("inregistrat");
    if (s == QLatin1String("P"))
        return QStringLiteral("in plata");
    if (s == QLatin1String("S"))
        return QStringLiteral("suspendat");
    if (s == QLatin1String("I"))
        return QStringLiteral("incetat");
    if (s == QLatin1String("N"))
        return QStringLiteral("neacordat");
    // A code other than the five above, an empty one included, reads as not saved.
    return QStringLiteral("nesalvat");
}

} // namespace

// Registering a kind again replaces its creator, and passing an empty creator removes it, which
// brings the summary page back for that kind.
void FabricaPaginiDosar::Inregistreaza(int tipPagina, Creator creator)
{
    if (creator)
        Creatori()[tipPagina] = std::move(creator);
    else
        Creatori().erase(tipPagina);
}

bool FabricaPaginiDosar::EsteInregistrat(int tipPagina)
{
    return Creatori().count(tipPagina) > 0;
}

std::unique_ptr<TPaginaDosar> FabricaPaginiDosar::Creeaza(int tipPagina)
{
    auto it = Creatori().find(tipPagina);
    if (it != Creatori().end())
        return it->second();
    return std::make_unique<TPaginaDosarRezumat>();
}

TPaginaDosarRezumat::TPaginaDosarRezumat(QWidget *parent) : TPaginaDosar(parent)
{
    setObjectName(QStringLiteral("PaginaDosarRezumat"));
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    // Adds one titled row and returns its label, whose text can be selected with the mouse for
    // copying.
    auto eticheta = [&](const char *nume, const QString &titlu) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nume));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        f->addRow(titlu, l);
        return l;
    };
    LabelNumar = eticheta("LabelNumar", QStringLiteral("Numar dosar:"));
    LabelData = eticheta("LabelData", QStringLiteral("Data dosarului:"));
    LabelStadiu = eticheta("LabelStadiu", QStringLiteral("Stadiu:"));
    LabelDocumente = eticheta("LabelDocumente", QStringLiteral("Documente:"));
    v->addLayout(f);
    auto *nota = new QLabel(QStringLiteral("Pagina acestui tip de dosar nu este disponibila in aceasta versiune."),
                            this);
    nota->setObjectName(QStringLiteral("LabelNota"));
    v->addWidget(nota);
    v->addStretch();
}

void TPaginaDosarRezumat::Initializeaza()
{
    const auto &r = *DosarN->DOSARE;
    LabelNumar->setText(QString::number(r.NR_DOSAR));
    // A case file without a date leaves the label blank.
    LabelData->setText(r.DATA_DOSAR.Days() > 0 ? GrupConversiiData::DateToTextRo(r.DATA_DOSAR) : QString());
    // The model's own state is looked at before the STADIU code, so a new case file reads
    // "nesalvat" whatever code its record carries.
    LabelStadiu->setText(DosarN->Stadiu == slNou || r.ID_DOSAR == -1 ? QStringLiteral("nesalvat")
                                                                      : TextStadiu(r.STADIU));
    LabelDocumente->setText(QStringLiteral("%1 cereri, %2 anchete sociale, %3 fise de calcul")
                                .arg(Active(DosarN->ListaCereri.get()))
                                .arg(Active(DosarN->ListaAncheteSociale.get()))
                                .arg(Active(DosarN->ListaFiseCalcul.get())));
}
