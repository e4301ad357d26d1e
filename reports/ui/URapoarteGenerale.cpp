/*
 * Shows a window whose menu opens report frames one at a time in a central panel. The constructor
 * turns a table of entries into menus and actions, and each working entry carries a function that
 * creates its frame. Triggering a command goes to Gazduieste, which deletes the frame on show and
 * creates the new one inside RzPanel5. Some creators come from the global CadreRapoarte, which is
 * read only while the window is being built, so it must be filled before that.
 */
#include "URapoarteGenerale.h"

#include "CadruRaport.h"
#include "CadreMici.h"
#include "TFRM_Anexa17.h"
#include "TFRM_RAP_Borderou_ASF.h"
#include "TFrm_Borderou_StabilirePlatiNoi.h"
#include "TFrm_SituatieLunara_Anexa10.h"
#include "TFrm_rap_Centralizator_VMG_plati_aferente_lunii.h"
#include "platform/ui/PlasareFereastra.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

// Its members start as empty functions. One filled after a window was built has no effect on that
// window, whose command stays disabled.
CadreRapoarteGenerale CadreRapoarte;

namespace {

// Gives a function that creates a T, not the T itself, so building the menu creates no frame. The
// owner passed later becomes the constructor argument of the frame.
template <class T>
CadreRapoarteGenerale::Creare Cadru()
{
    return [](QWidget *owner) -> QWidget * { return new T(owner); };
}

struct IntrareMeniu
{
    const char *meniu;     // top-level item; "Distinct" items sit in its submenu
    const char *text;      // "-": a separator
    const char *nume;
    CadreRapoarteGenerale::Creare creare;
    // Differs from an empty creare, which disables the command: with fara set the action stays
    // enabled but is connected to nothing.
    bool fara = false;     // no handler: does nothing
};

// A fixed 5 by 5 spacer. Placed on the four sides, these leave the remaining room to RzPanel5,
// which is added with stretch 1.
QFrame *Margine(QWidget *p, const char *nume)
{
    auto *f = new QFrame(p);
    f->setObjectName(QLatin1String(nume));
    f->setFixedSize(5, 5);
    return f;
}

} // namespace

TRapoarteGenerale::TRapoarteGenerale(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RapoarteGenerale"));
    setWindowTitle(QStringLiteral("Rapoarte generale"));
    resize(815, 438);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    l->setMenuBar(MainMenu1);
    l->addWidget(Margine(this, "RzPanel1"));
    auto *mijloc = new QHBoxLayout;
    mijloc->addWidget(Margine(this, "RzPanel2"));
    RzPanel5 = new QFrame(this);
    RzPanel5->setObjectName(QStringLiteral("RzPanel5"));
    // A layout constructed with a widget installs itself on it, so the next line can reach it
    // through layout() and no pointer is kept.
    new QVBoxLayout(RzPanel5);
    RzPanel5->layout()->setContentsMargins(0, 0, 0, 0);
    mijloc->addWidget(RzPanel5, 1);
    mijloc->addWidget(Margine(this, "RzPanel3"));
    l->addLayout(mijloc, 1);
    l->addWidget(Margine(this, "RzPanel4"));

    const CadreRapoarteGenerale &h = CadreRapoarte;
    // Shared by the four statistics entries, so each of them opens a new frame of this same type.
    const auto statistic = Cadru<TFRM_RAP_Statistice_AjutorulPtInmormantare>();
    // The order of the rows is the order on screen. The "Distinct" rows stand before the
    // "Exporturi" ones, so the submenu comes first in that menu, followed by the separator N3 and
    // "Centralizat".
    const IntrareMeniu comenzi[] = {
        {"Borderouri", "Documente stabilire plati drepturi noi (Anexa 7)", "Anexa71", Cadru<TFrm_Borderou_StabilirePlatiNoi>()},
        {"Borderouri", "Dispozitii schimbari (Anexa 14)", "Anexa141", Cadru<TFRM_Situatie_Amexa14>()},
        {"Borderouri", "Anexa 18", "Anexa181", Cadru<TFRM_RAP_Anexa18>()},
        {"Borderouri", "Borderou lunar plati aferente lunii ...", "Borderoulunar1", Cadru<TFRM_RAP_Borderou_ASF>()},
        {"Borderouri", "Anexa 17", "Anexa171", Cadru<TFRM_Anexa17>()},
        {"Borderouri", "Anexa 5", "Anexa51", Cadru<TFRM_Anexa_5>()},
        {"Distinct", "VMG", "VMG1", h.Export_PresAsJ_VMG},
        {"Distinct", "Ajutorul de urgenta", "Ajutoruldeurgenta1", h.Export_PresAsJ_AjutorulDeUrgenta},
        {"Distinct", "Ajutorul de inmormantare", "Ajutoruldeinmormantare1", h.ExportPresAsJ_AjutorulDeInmormantare},
        {"Distinct", "-", "N1", {}},
        {"Distinct", "Alocatia de sustinere complementara", "Alocatiadesustinerecomplementara1",
         h.Export_PresAsJ_AlocatiaComplementara},
        {"Distinct", "Ajutorul de sustinere monoparentala", "Ajutoruldesustineremonoparentala1",
         h.Export_PresAsJ_AlocatiaMonoparentala},
        {"Distinct", "-", "N2", {}},
        {"Distinct", "Ajutorul de incalzire", "Ajutoruldeincalzire1", h.Export_PresAsJ_AjutorulDeIncalzire},
        {"Exporturi", "-", "N3", {}},
        {"Exporturi", "Centralizat", "Contralizat1", h.ExportTotal},
        {"Centralizatoare", "Plati VMG aferente lunii (Anexa 8)", "Anexa81",
         Cadru<TFrm_rap_Centralizator_VMG_plati_aferente_lunii>()},
        {"Alte rapoarte", "Certificat medical de constatare a capacitatii de munca MODEL (Anexa nr. 11)", "Anexa111",
         Cadru<TFRM_RAP_CertificatMedicalBlank>()},
        {"Alte situatii", "Situatia lunara privind persoanele apte de munca (Anexa 10)", "Anexa101",
         Cadru<TFrm_SituatieLunara_Anexa10>()},
        {"Alte situatii", "Situatia zilnica a orelor de munca", "Situatiazilnicaaorelordemunca1",
         Cadru<TFRM_SituatieStatisticaCuImpartealaOrelorDeMuncaPerZile>()},
        {"Rapoarte statistice", "Situatia cererilor aprobate pentru acordarea ajutorului social", "Statistic1", statistic},
        {"Rapoarte statistice", "Ajutoare sociale platite", "Statistic2", statistic},
        {"Rapoarte statistice", "Ajutorul de urgenta", "Statistic3", statistic},
        {"Rapoarte statistice", "Ajutor pentru inmormantare", "Statistic4", statistic},
        {"Raportari lunare", "VMG", "VMG2", Cadru<TFRM_Rap_RaportariLunareVMG>()},
        {"Raportari lunare", "ASF", "ASF1", {}, true},
        {"Raportari lunare", "Incalzire", "Incalzire1", {}, true},
    };
    QHash<QString, QMenu *> meniuri;
    for (const IntrareMeniu &c : comenzi) {
        // A name not met before gives nullptr, so a menu is created at its first row and reused by
        // the later ones.
        QMenu *m = meniuri.value(QLatin1String(c.meniu));
        if (!m) {
            const QString nume = QLatin1String(c.meniu);
            if (nume == QLatin1String("Distinct")) {
                QMenu *exp = meniuri.value(QStringLiteral("Exporturi"));
                // The first "Distinct" row arrives before any "Exporturi" row, so the parent menu
                // is created here and recorded. The later "Exporturi" rows then find it instead of
                // adding a second one.
                if (!exp)
                    exp = meniuri[QStringLiteral("Exporturi")] = MainMenu1->addMenu(QStringLiteral("Exporturi"));
                m = exp->addMenu(nume);
            } else {
                m = MainMenu1->addMenu(nume);
            }
            m->setObjectName(nume);
            meniuri[nume] = m;
        }
        if (QLatin1String(c.text) == QLatin1String("-")) {
            m->addSeparator()->setObjectName(QLatin1String(c.nume));
            continue;
        }
        QAction *a = m->addAction(QLatin1String(c.text));
        a->setObjectName(QLatin1String(c.nume));
        // Has to be tested before creare: these entries have an empty creare too and would
        // otherwise be disabled.
        if (c.fara)
            continue;
        if (!c.creare) {
            a->setEnabled(false);
            continue;
        }
        // Copied so that the lambda owns its creator: comenzi is local and is gone once the
        // constructor returns, long before a command is triggered.
        const CadreRapoarteGenerale::Creare creare = c.creare;
        connect(a, &QAction::triggered, this, [this, creare] { Gazduieste(creare); });
    }
    // The result is used unchecked, so the "Anexa51" row must stay in the table for as long as
    // this line does.
    Comanda("Anexa51")->setVisible(false);
    CentreazaForma(this);
}

QAction *TRapoarteGenerale::Comanda(const char *nume) const
{
    // The search goes down through the menus and returns nullptr for an unknown name. Separators
    // are actions as well, so "N1" is found too. Names must be unique, as only one match is
    // returned.
    return findChild<QAction *>(QLatin1String(nume));
}

QWidget *TRapoarteGenerale::CadruGazduit() const
{
    // Only direct children count, because the widgets deeper down belong to the hosted frame
    // itself.
    const auto l = RzPanel5->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return l.isEmpty() ? nullptr : l.first();
}

// findChildren returns a separate list, so deleting the widgets while looping over it does not
// disturb the loop. The deletion is immediate, so the old frame is gone before the new one is
// constructed.
void TRapoarteGenerale::Gazduieste(const CadreRapoarteGenerale::Creare &creare)
{
    // the old frame goes first: a frame whose creation fails leaves the panel empty
    for (QWidget *w : RzPanel5->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        delete w;
    CuMesajLaEroare([&] {
        QWidget *c = creare(RzPanel5);
        RzPanel5->layout()->addWidget(c);
        // The window is normally on screen by now, and Qt does not immediately show a child
        // created inside a visible parent, hence the explicit call.
        c->setVisible(true);
    });
}
