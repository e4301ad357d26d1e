/*
 * Builds tabs F (housing), G (goods and land) and I (payment) of the request dialog. F and G are
 * driven mostly by the tables in CampuriLocuinta: each row names a control, its text and a
 * database column, and Proprietate turns that column into the property of the working copy the
 * control is bound to. Numeric fields also pass through FaraMinus, which forbids negative entry
 * but still shows a negative value already stored. Fields that depend on an answer start hidden
 * and are found by object name when the answer changes.
 */
#include "benefits/changerequest/ui/TCerereDeModificareACereriiInitiale.h"

#include "benefits/changerequest/ProprietatiDupaNume.h"
#include "personfile/frame/CampuriLocuinta.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

using namespace UHelper_CerereDeModificareACereriiInitiale;

namespace {

// The working copy's name of a column of PERSOANE_F or PERSOANE_G where it is not the column's own.
QByteArray Proprietate(const char *coloana)
{
    // Exceptions to the lower-case rule below. Without its entry, F_REG_TERMIC would become
    // f_reg_termic and miss the property f_regim_termic.
    static const std::pair<const char *, const char *> alte[] = {
        {"F_REG_TERMIC", "f_regim_termic"},
        {"F_INCALIZRE_COD_TITULAR", "f_incalzire_cod_titular"},
    };
    for (const auto &[c, p] : alte)
        if (qstrcmp(c, coloana) == 0)
            return p;
    // The usual case: F_ASIGURARE becomes f_asigurare.
    return QByteArray(coloana).toLower();
}

// A surface, a rooms count or a quantity held: never below zero. A value stored below zero still shows, for
// the save to ask for it corrected.
TKebNumEdit *FaraMinus(TCerereDeModificareACereriiInitiale *w, TKebNumEdit *e, const QByteArray &proprietate,
                       bool zecimale)
{
    // The cast is unchecked, so the edit passed in must really be a TKebNumEditLimitat.
    static_cast<TKebNumEditLimitat *>(e)->SetFaraMinus(true);
    if (zecimale) {
        // The property is resolved by name once, while the page is built, but the object is read
        // only when the loader runs, so the value comes from whatever working copy the dialog
        // holds then.
        const Membru<Currency> m = ProprietateSuma(QString::fromLatin1(proprietate));
        w->laIncarcare([w, e, m] {
            if (const Currency v = (w->Obiect.get()->*m).Valoare(); v < Currency())
                e->SetAsCurrency(v);
        });
    } else {
        const Membru<int> m = ProprietateIntreg(QString::fromLatin1(proprietate));
        w->laIncarcare([w, e, m] {
            // Only values from -2 down are put in the edit here: -1 is left alone, while the
            // decimal branch above acts on anything below zero.
            if (const int v = (w->Obiect.get()->*m).Valoare(); v < -1)   // -1: never given
                e->SetFaraZecimale(v);
        });
    }
    return e;
}

}  // namespace

// Adds the radio groups first, then the kinds of dwelling with their rooms and surface, and last
// the remaining tick boxes in that same group.
void TCerereDeModificareACereriiInitiale::construiestePaginaF(QTabWidget *pc)
{
    using namespace CampuriLocuinta;
    QWidget *p = pagina(pc, QStringLiteral("F"));
    for (const GrupRadio &g : GrupuriRadio()) {
        Pagina gr = grup(p, g.Titlu.trimmed(), g.Grup);
        const QByteArray col(g.Coloana);
        // Stays empty for groups with no dependent fields, and is handed to gr.radio in either
        // case.
        std::function<void(int)> dupa;
        if (col == "F_REGIM_JURIDIC") {
            // Leaving code 3 also empties the edit, so its text does not survive in a hidden
            // field; for F_MOD_DOBANDIRE below the edit is only hidden.
            dupa = [this](int cod) {
                auto *e = C<QLineEdit>(QStringLiteral("RzEdit3"));
                arata(e, cod == 3);
                if (cod != 3)
                    e->clear();
            };
        } else if (col == "F_MOD_DOBANDIRE") {
            dupa = [this](int cod) { arata(C<QLineEdit>(QStringLiteral("RzEdit4")), cod == 3); };
        } else if (col == "F_ASIGURARE") {
            // The four policy fields are created further down, after the radio buttons, so they
            // can only be looked up when this runs.
            dupa = [this](int cod) {
                for (const char *n : {"FAsigurareSocietatea", "FAsigurareNrPolita", "FAsigurareDataStart",
                                      "FAsigurareDataStop"})
                    arata(C<QWidget>(QLatin1String(n)), cod == 2);
            };
        }
        // The converted name is a temporary that lives until this call returns.
        const std::vector<QRadioButton *> b = gr.radio(g.Butoane, g.Texte, g.Coduri, Proprietate(g.Coloana).constData(), dupa);
        if (col == "F_REG_TERMIC") {
            // the combined codes check their kinds in turn: the last one stays chosen
            laIncarcare([this, b] {
                const int cod = Obiect->f_regim_termic.Valoare();
                // Code 4 selects the second button and 5 to 7 the third; other codes are left as
                // they are.
                if (cod >= 4 && cod <= 7)
                    b[cod == 4 ? 1 : 2]->setChecked(true);
            });
            for (const CampText &t : CampuriTextF())
                if (qstrcmp(t.Grup, g.Grup) == 0 && QByteArray(t.Control).startsWith("FIncalzire"))
                    gr.text(t.Control, t.Titlu.toUtf8().constData(), Proprietate(t.Coloana).constData());
        }
        if (g.EditAlte) {
            QLineEdit *e = gr.text(g.EditAlte, "", Proprietate(g.ColoanaAlte).constData());
            arata(e, false);
        }
        if (col == "F_ASIGURARE") {
            gr.text("FAsigurareSocietatea", "La societatea:", "f_asigurare_societate");
            gr.text("FAsigurareNrPolita", "Nr. polita asigurare:", "f_asigurare_nr_polita");
            gr.data("FAsigurareDataStart", "Valabila din data:", "f_asigurare_d_start");
            gr.data("FAsigurareDataStop", "Valabila pana in data:", "f_asigurare_d_stop");
            // Any code but 2 hides the policy fields. This must follow their creation, because the
            // lookup is by name.
            dupa(0);
        }
    }

    Pagina sl = grup(p, QStringLiteral("Situatia locativa"), "RzGroupBoxFSituatiaLocativa");
    for (const FelLocuinta &f : FeluriLocuinta()) {
        const QByteArray camere = f.Camere().toLatin1(), suprafata = f.Suprafata().toLatin1();
        const QByteArray prop = Proprietate(f.Coloana);
        // The names are captured by value because the tick can change long after the loop
        // variables are gone.
        sl.bifa(f.Bifa, f.Text, prop.constData(), [this, camere, suprafata](bool bifat) {
            arata(C<QWidget>(QLatin1String(camere)), bifat);
            arata(C<QWidget>(QLatin1String(suprafata)), bifat);
        });
        // Works from the inside out: numar creates the edit, FaraMinus limits it, arata hides it
        // until its box is ticked. The last flag must be the same for numar and FaraMinus: false
        // for whole rooms, true for a surface with decimals.
        arata(FaraMinus(this, sl.numar(camere.constData(), "Nr camere:", (prop + "_camere").constData(), false),
                        prop + "_camere", false),
              false);
        arata(FaraMinus(this, sl.numar(suprafata.constData(), "Suprafata:", (prop + "_suprafata").constData(), true),
                        prop + "_suprafata", true),
              false);
    }
    for (const Bifa &b : BifeF())
        sl.bifa(b.Control, b.Text, Proprietate(b.Coloana).constData());
}

void TCerereDeModificareACereriiInitiale::construiestePaginaG(QTabWidget *pc)
{
    using namespace CampuriLocuinta;
    QWidget *p = pagina(pc, QStringLiteral("G"));
    Pagina imobile = grup(p, QStringLiteral("Bunuri imobile"), "RzGroupBoxGImobile");
    Pagina mobile = grup(p, QStringLiteral("Bunuri mobile, aflate in stare de functionare"), "RzGroupBoxGMobile");
    // Any row not marked for the immovable goods group lands among the movable ones.
    for (const Bifa &b : BifeG())
        (qstrcmp(b.Grup, "RzGroupBoxGImobile") == 0 ? imobile : mobile).bifa(b.Control, b.Text, Proprietate(b.Coloana).constData());
    Pagina t = grup(p, QStringLiteral("Terenuri, animale si pasari din gospodarie"), "RzGroupBoxGTerenuri");
    const QStringList &c = Cantitati();
    // Counts from 1 because the names do: the first text, c[0], belongs to G2_1 and property g2_1.
    // Reordering the texts would therefore put quantities under the wrong label.
    for (int k = 1; k <= c.size(); ++k) {
        const QByteArray nume = "G2_" + QByteArray::number(k);
        FaraMinus(this, t.numar(nume.constData(), c[k - 1].toUtf8().constData(), nume.toLower().constData(), true),
                  nume.toLower(), true);
    }
}

void TCerereDeModificareACereriiInitiale::construiestePaginaI(QTabWidget *pc)
{
    QWidget *p = pagina(pc, QStringLiteral("I"));
    Pagina i = grup(p, QStringLiteral("I. Mod de plata"));
    i.index("IModPlata", "",
            {QStringLiteral("   ---== Selectati modul de plata ==---"), QStringLiteral("Prin mandat postal"),
             QStringLiteral("Prin virament bancar"), QStringLiteral("Prin caseria proprie")},
            "MOD_PLATA", [this](int cod) {
                // Index 2 is the bank transfer, as the prompt takes 0. Any other choice hides the
                // account fields and empties them, so switching away and back means typing them
                // again.
                for (const char *n : {"INumeTitularCont", "INumarCont", "IBanca"}) {
                    auto *e = C<QLineEdit>(QLatin1String(n));
                    arata(e, cod == 2);
                    if (cod != 2)
                        e->clear();
                }
            });
    // These fields are given no property name, unlike the other text fields here, and stay hidden
    // until bank transfer is chosen.
    for (const auto &[n, t] : {std::pair{"INumeTitularCont", "Nume titular cont:"},
                               std::pair{"INumarCont", "Numar cont:"}, std::pair{"IBanca", "Banca:"}})
        arata(i.text(n, t, nullptr), false);
}
