/*
 * Two configuration pages that save each change as it is made, with no save button. The HCL page
 * builds its numeric fields from the CampuriHclG table and writes the changed ones for the year it
 * was loaded with. The other page edits eight settings of one configuration row: it compares its
 * controls with the values last shown, writes the columns that differ against the copy of the row
 * it read, then shows the stored row and passes it to the rest of the program. Both raise a flag
 * while they fill their own controls, so that loading is not taken for typing. InitializareFrame
 * has to run before a page is edited.
 */
#include "UHcl.h"

#include "ElementeFormular.h"
#include "configuration/ScriereInTranzactie.h"
#include "configuration/SetariConfigurare.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/LoginGlobals.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "configuration/ValoriHclG.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "platform/ui/UKebEditors.h"
#include "platform/ui/RotitaDoarCuFocus.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace UStructuriDate;

namespace {

// The size is relative to the widget's own font, so a 9 point font gives a 15 point title.
QLabel *Titlu(const QString &text, QWidget *parinte)
{
    auto *t = new QLabel(text, parinte);
    QFont f = t->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    t->setFont(f);
    t->setWordWrap(true);
    return t;
}

} // namespace

// ---- section G

TConfigFrame_HCL_G::TConfigFrame_HCL_G()
{
    setObjectName(QStringLiteral("TConfigFrame_HCL_G"));
    RotitaDoarCuFocus::SalveazaLaFiecareSchimbare(this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto *continut = new QWidget(scroll);
    auto *lc = new QVBoxLayout(continut);
    // a grid, not a form layout: a caption that wraps gets the height of its lines there, not its field's
    QGridLayout *grup = nullptr;
    const char *grupCurent = nullptr;
    for (const CampHclG &c : CampuriHclG()) {
        // Compares pointers, not text: the fields of a group must follow one another in the table
        // and share the same string, or the group is split into several boxes.
        if (c.Grup != grupCurent) {
            grupCurent = c.Grup;
            auto *g = new QGroupBox(QLatin1String(c.Grup), continut);
            grup = new QGridLayout(g);
            grup->setColumnStretch(0, 1);
            lc->addWidget(g);
        }
        // The column name is what Edit later looks for as the object name.
        TKebNumEdit *e = EditNumeric(c.Coloana, 2, continut);
        e->setMinimumWidth(120);
        auto *eticheta = new QLabel(QLatin1String(c.Eticheta), continut);
        eticheta->setWordWrap(true);
        const int rand = grup->rowCount();
        grup->addWidget(eticheta, rand, 0);
        grup->addWidget(e, rand, 1, Qt::AlignTop);
        // The position in Edituri is also the index into Stocate and Tastate, so all three follow
        // the order of CampuriHclG.
        const size_t i = Edituri.size();
        Edituri.push_back(e);
        // A change made while InitializareFrame fills the fields is ignored; any other marks the
        // field as typed and saves at once.
        connect(e, &TKebNumEdit::OnChange, this, [this, i] {
            if (InitializareInitiala)
                return;
            Tastate.insert(i);
            AfiseazaErorile([this] { Salveaza(); });
        });
    }
    lc->addStretch();
    scroll->setWidget(continut);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Titlu(QStringLiteral("Configurari HCL"), this));
    l->addWidget(scroll, 1);
}

// Finds a field by the exact name of its column, case included; gives nullptr when no field has
// it, so the caller has to check.
TKebNumEdit *TConfigFrame_HCL_G::Edit(const QString &coloana) const
{
    for (TKebNumEdit *e : Edituri)
        if (e->objectName() == coloana)
            return e;
    return nullptr;
}

void TConfigFrame_HCL_G::InitializareFrame()
{
    InitializareInitiala = true;
    // Lowers the flag on every way out, an exception from the read included; left raised, it would
    // keep later typing from being saved.
    struct Sfarsit
    {
        bool &f;
        ~Sfarsit() { f = false; }
    } sfarsit{InitializareInitiala};
    // Kept for Salveaza, so that the values go back to the year they were read from.
    an_curent = AnCurentConfigurare();
    Stocate = CitesteHclG(an_curent);
    Tastate.clear();
    // Relies on CitesteHclG giving a value for each field, in the order of the table.
    for (size_t i = 0; i < Edituri.size(); ++i)
        Edituri[i]->SetAsCurrency(Stocate[i]);
}

// Passes on the values of all the fields together with the indexes of those to be written. An
// exception leaves Stocate and Tastate as they were, so the next change tries the same fields
// again.
void TConfigFrame_HCL_G::Salveaza()
{
    std::vector<Currency> v;
    std::vector<size_t> schimbate;
    Stocate.resize(Edituri.size());
    for (size_t i = 0; i < Edituri.size(); ++i) {
        v.push_back(Edituri[i]->AsCurrency());   // an empty edit reads 0
        // A typed field is written even when its value equals the stored one: with 5 stored and 5
        // typed again, the comparison finds no difference but Tastate still holds the index.
        if (v[i] != Stocate[i] || Tastate.count(i))
            schimbate.push_back(i);
    }
    SalveazaHclG(an_curent, v, schimbate);
    // Reached only when the save did not throw, so Stocate never takes over a value that was
    // refused.
    for (size_t i : schimbate)
        Stocate[i] = v[i];
    Tastate.clear();
}

// ---- other settings

namespace {

QCheckBox *Bifa(const char *nume, const QString &text, QWidget *parinte)
{
    auto *b = new QCheckBox(text, parinte);
    b->setObjectName(QLatin1String(nume));
    return b;
}

// A label that wraps to its pane's width instead of widening the page past it.
QLabel *Eticheta(const QString &text, QWidget *parinte)
{
    auto *e = new QLabel(text, parinte);
    e->setWordWrap(true);
    return e;
}

// A tick's text, wrapped beside it; a click on the text ticks as a click on the box does.
class TextBifa : public QLabel
{
public:
    TextBifa(const QString &text, QCheckBox *bifa, QWidget *parinte) : QLabel(text, parinte), m_bifa(bifa)
    {
        setWordWrap(true);
        setBuddy(bifa);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QLabel::mouseReleaseEvent(e);
        // click() flips the box and emits toggled, so a tick made through its text is saved the
        // same way as one made on the box.
        if (m_bifa->isEnabled())
            m_bifa->click();
    }

private:
    // Not owned: GrupBife gives the box and this label the same group box as parent.
    QCheckBox *m_bifa;
};

QGroupBox *GrupBife(const QString &titlu, std::initializer_list<std::pair<QCheckBox *, QString>> bife,
                    QWidget *parinte)
{
    auto *g = new QGroupBox(titlu, parinte);
    auto *l = new QGridLayout(g);
    int rand = 0;
    for (const auto &[bifa, text] : bife) {
        bifa->setParent(g);
        l->addWidget(bifa, rand, 0, Qt::AlignTop);
        // The row number goes up after the label has taken it, so a box and its text share a row.
        l->addWidget(new TextBifa(text, bifa, g), rand++, 1);
    }
    l->setColumnStretch(1, 1);
    return g;
}

// Gives the same two letters as BifaStocata, so that the page and the row can be compared as plain
// text.
QString DaNu(const QCheckBox *b)
{
    return b->isChecked() ? QStringLiteral("D") : QStringLiteral("N");
}

// The page's eight settings, in the order of its controls: the column and its member in the row.
struct SetareAlta
{
    const char *Coloana;
    // Exactly one of the two pointers is set in each entry; DinCopie and InRand take a non-null
    // Numar as the sign of a numeric setting.
    int TCONFIGURARE::*Numar;
    QString TCONFIGURARE::*Text;
};

const std::array<SetareAlta, TConfigFrame_AlteConfigurari::NrSetari> &SetariAlte()
{
    // Positions 0 to 2 are the numbers and 3 to 7 the boxes. Arata, DinPagina and IaInProgram use
    // these positions directly, so a setting added or moved here must be followed there.
    static const std::array<SetareAlta, TConfigFrame_AlteConfigurari::NrSetari> s{{
        {"NR_LUNI_VAL_ADV_FINANTE", &TCONFIGURARE::NR_LUNI_VAL_ADV_FINANTE, nullptr},
        {"NR_LUNI_VAL_ADV_F_MUNCA", &TCONFIGURARE::NR_LUNI_VAL_ADV_F_MUNCA, nullptr},
        {"VARSTA_MINIMA_MUNCA", &TCONFIGURARE::VARSTA_MINIMA_MUNCA, nullptr},
        {"NUME_IN_CLAR_CERERE", nullptr, &TCONFIGURARE::NUME_IN_CLAR_CERERE},
        {"NUME_IN_CLAR_ANCHETA", nullptr, &TCONFIGURARE::NUME_IN_CLAR_ANCHETA},
        {"FISA_CALCUL_VMG_AUTOMAT", nullptr, &TCONFIGURARE::FISA_CALCUL_VMG_AUTOMAT},
        {"VALIDEZ_NR_DOSAR", nullptr, &TCONFIGURARE::VALIDEZ_NR_DOSAR},
        {"SUPL_CU_ANCHETE_ASOC_AUTOMAT", nullptr, &TCONFIGURARE::SUPL_CU_ANCHETE_ASOC_AUTOMAT},
    }};
    return s;
}

// A setting as the page shows it: a number 0 or empty is stored as NULL (-1 here), a box is "D" or "N".
QString NumarStocat(int v)
{
    return QString::number(v > 0 ? v : -1);
}
// Trimmed before the comparison, so "D" padded with spaces still counts as ticked; anything else,
// empty text included, is "N".
QString BifaStocata(const QString &v)
{
    return v.trimmed() == u"D" ? QStringLiteral("D") : QStringLiteral("N");
}

using ValoriAlte = TConfigFrame_AlteConfigurari::ValoriAlte;

// Both reads of the row ask for this list, so a setting added to SetariAlte is read without
// further change here.
QStringList ColoaneAlte()
{
    QStringList c;
    for (const SetareAlta &s : SetariAlte())
        c << QLatin1String(s.Coloana);
    return c;
}

// The settings as the page shows them, from the row's values.
ValoriAlte DinCopie(const RandUnicBaza::Copie &c)
{
    ValoriAlte v;
    for (size_t i = 0; i < v.size(); ++i) {
        const SetareAlta &s = SetariAlte()[i];
        const auto it = c.Coloane.find(QLatin1String(s.Coloana));
        // A column absent from the copy counts as an empty value instead of failing.
        const RandUnicBaza::Valoare stocata = it == c.Coloane.end() ? RandUnicBaza::Valoare::Gol() : it->second;
        v[i] = s.Numar ? NumarStocat(stocata.I) : BifaStocata(stocata.S);
    }
    return v;
}

// The page's value of setting `i` as the row stores it.
RandUnicBaza::Valoare InRand(size_t i, const QString &v)
{
    // The text "6" becomes the number 6, while "0", "-1" and text that is no number become -1, the
    // mark for not set.
    if (SetariAlte()[i].Numar)
        return RandUnicBaza::Valoare::Numar(v.toInt() > 0 ? v.toInt() : -1);
    return RandUnicBaza::Valoare::Text(v);
}

// Used when the field is made and again in Arata, which lifts the limit for a moment and must put
// the same one back.
constexpr int CifreVarsta = 2;

} // namespace

TConfigFrame_AlteConfigurari::TConfigFrame_AlteConfigurari()
{
    setObjectName(QStringLiteral("TConfigFrame_AlteConfigurari"));
    RotitaDoarCuFocus::SalveazaLaFiecareSchimbare(this);
    // read as ints: every 9-digit number fits
    RzNumericEdit1 = EditNumeric("RzNumericEdit1", 0, this, 9);
    RzNumericEdit2 = EditNumeric("RzNumericEdit2", 0, this, 9);
    // an age in years: two digits, never below zero
    KebNumEdit1 = EditNumeric("KebNumEdit1", 0, this, CifreVarsta);
    // The cast is not checked at run time: it holds as long as EditNumeric makes a
    // TKebNumEditLimitat for a field with a digit limit.
    static_cast<TKebNumEditLimitat *>(KebNumEdit1)->SetFaraMinus(true);
    RzBitBtn1 = new QPushButton(QStringLiteral("Configurari implicite"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    // In a dialog a push button is an auto default one, and Enter typed in a field could press it.
    RzBitBtn1->setAutoDefault(false);
    // The boxes carry no text because a QCheckBox does not wrap its own; GrupBife sets a wrapping
    // TextBifa beside each.
    RzCheckBox1 = Bifa("RzCheckBox1", QString(), this);
    RzCheckBox2 = Bifa("RzCheckBox2", QString(), this);
    RzCheckBox3 = Bifa("RzCheckBox3", QString(), this);
    RzCheckBox4 = Bifa("RzCheckBox4", QString(), this);
    RzCheckBox5 = Bifa("RzCheckBox5", QString(), this);
    // a number of months or years: the field as wide as such a number, beside its label
    for (TKebNumEdit *e : {RzNumericEdit1, RzNumericEdit2, KebNumEdit1})
        e->setFixedWidth(64);

    auto *adeverinte = new QGroupBox(QStringLiteral("   Numar luni de valabilitate pentru adeverinte   "), this);
    auto *fa = new QGridLayout(adeverinte);
    fa->addWidget(Eticheta(QStringLiteral("Pentru adeverintele de la administratia financiara:"), adeverinte), 0, 0);
    fa->addWidget(RzNumericEdit1, 0, 1, Qt::AlignLeft);
    fa->addWidget(Eticheta(QStringLiteral("Pentru adeverintele de la fortele de munca:"), adeverinte), 1, 0);
    fa->addWidget(RzNumericEdit2, 1, 1, Qt::AlignLeft);
    fa->addWidget(RzBitBtn1, 2, 0, 1, 2, Qt::AlignLeft);
    fa->setColumnStretch(0, 1);
    auto *varsta = new QGroupBox(QStringLiteral("   Varsta minima pentru prestarea orelor de munca in folosul "
                                                "comunicatii   "),
                                 this);
    auto *fv = new QGridLayout(varsta);
    fv->addWidget(Eticheta(QStringLiteral("Varsta minima (ani):"), varsta), 0, 0);
    fv->addWidget(KebNumEdit1, 0, 1, Qt::AlignLeft);
    fv->setColumnStretch(0, 1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Titlu(QStringLiteral("Alte configurari"), this));
    l->addWidget(adeverinte);
    l->addWidget(varsta);
    l->addWidget(GrupBife(QStringLiteral("   Valori implicite pentru configurarile cererilor si ale anchetelor "
                                         "sociale   "),
                          {{RzCheckBox1, QStringLiteral("Cereri - Scriu automat pe cerere datele titularului de dosar")},
                           {RzCheckBox2, QStringLiteral("Anchete sociale - Scriu automat pe cerere datele titularului "
                                                        "de dosar")}},
                          this));
    l->addWidget(GrupBife(QStringLiteral("   Configurare automatizari documente la dosare   "),
                          {{RzCheckBox3, QStringLiteral("VMG - fisa de calcul se genereaza automat odata cu ancheta "
                                                        "sociala")}},
                          this));
    l->addWidget(GrupBife(QStringLiteral("   Validarea duplicatelor la numerele de dosare   "),
                          {{RzCheckBox4, QStringLiteral("Daca este bifat, programul nu accepta dosare cu numere "
                                                        "duplicate. Validarea se face doar pe numarul dosarului, nu si "
                                                        "pe perechea numar si data.")}},
                          this));
    l->addWidget(GrupBife(QStringLiteral("   Despre dosarele cu suplimente de energie   "),
                          {{RzCheckBox5, QStringLiteral("La dosarele de suplimente de energie si de incalzire, ancheta "
                                                        "sociala poate fi preluata automat: din dosarul de incalzire, "
                                                        "daca exista si are ancheta in termen; altfel cea mai recenta "
                                                        "ancheta VMG sau ASF aflata in termen.")}},
                          this));
    l->addStretch();

    for (TKebNumEdit *e : {RzNumericEdit1, RzNumericEdit2, KebNumEdit1})
        connect(e, &TKebNumEdit::OnChange, this, [this] {
            if (!PopulariInitiale)
                AfiseazaErorile([this] { AmSchimbatCeva(); });
        });
    // setChecked emits toggled just as a click does, so the flag is what tells a box filled by
    // Arata from one ticked by the clerk.
    for (QCheckBox *b : {RzCheckBox1, RzCheckBox2, RzCheckBox3, RzCheckBox4, RzCheckBox5})
        connect(b, &QCheckBox::toggled, this, [this] {
            if (!PopulariInitiale)
                AfiseazaErorile([this] { AmSchimbatCeva(); });
        });
    LaClic(RzBitBtn1, [this] { RzBitBtn1Click(); });
}

// Reads the row and shows it whole; when neither period is set, it also writes 3 months for both,
// then reads and shows the row again.
void TConfigFrame_AlteConfigurari::InitializareFrame()
{
    // what is stored now, not the copy taken when this program started
    CitesteDirect([&](db::Query &q) { Copia = Configurare().CopiazaStocate(ColoaneAlte(), q); });
    const ValoriAlte v = DinCopie(Copia);
    {
        PopulariInitiale = true;
        // The flag falls at the end of this block, also when Arata throws, so that changes made
        // afterwards are saved.
        struct Sfarsit
        {
            bool &f;
            ~Sfarsit() { f = false; }
        } sfarsit{PopulariInitiale};
        Arata(v, true);
    }
    // One period set is enough to count as configured: with "-1" and "6" the page stays as read
    // and the unset period is not filled in.
    if (v[0].toInt() > 0 || v[1].toInt() > 0)
        return;
    // the first visit's setup is a write like the clerk's, of both periods as this page read them unset:
    // of two workstations opening the page together one sets them and tells it, the other shows them
    bool facut = false;
    try {
        // The update works on its own copy, so Copia still holds the row as read if the write
        // fails.
        RandUnicBaza::Copie c = Copia;
        ScrieDirect([&](db::Query &q) {
            Configurare().FaUpdate({{QStringLiteral("NR_LUNI_VAL_ADV_FINANTE"), RandUnicBaza::Valoare::Numar(3)},
                                    {QStringLiteral("NR_LUNI_VAL_ADV_F_MUNCA"), RandUnicBaza::Valoare::Numar(3)}},
                                   c, q);
        });
        facut = true;
    } catch (const db::RowHeldError &) {
        // A row held by someone else does not mean the periods were set meanwhile, so this error
        // goes to the caller instead of ending in the handler below.
        throw;
    } catch (const db::ConflictError &) {
        // set meanwhile on another workstation: shown below
    }
    // Runs after a successful write and after a conflict alike, so the page and the program take
    // the periods from the row, whoever set them.
    ArataStocate();
    if (facut)
        ShowMessage(QStringLiteral("Este prima accesare a acestei pagini de configurare, in consecinta se va face o "
                                   "configurare automata, dupa cum urmeaza:\r\nPentru adeverintele eliberate de "
                                   "administratia financiara: 3 luni,\r\nPentru adeverintele eliberate de fortele de "
                                   "munca: 3 luni"));
}

// Reads the row anew and renews Copia with it, so the next update is checked against this read and
// not an older one.
void TConfigFrame_AlteConfigurari::ArataStocate()
{
    CitesteDirect([&](db::Query &q) { Copia = Configurare().CopiazaStocate(ColoaneAlte(), q); });
    const ValoriAlte v = DinCopie(Copia);
    Arata(v, false);
    IaInProgram(v);
}

void TConfigFrame_AlteConfigurari::IaInProgram(const ValoriAlte &stocate)
{
    // the cached row and the settings the rest of this program decides with
    ConfigurareCitita();
    if (!ConfigurariAlternativ)
        return;
    TConfigurariAlternativ &c = *ConfigurariAlternativ;
    // A period not set arrives as "-1" and becomes 0 here, while the age below keeps its -1.
    c.NR_LUNI_VAL_ADV_FINANTE = std::max(0, stocate[0].toInt());
    c.NR_LUNI_VAL_ADV_F_MUNCA = std::max(0, stocate[1].toInt());
    c.VARSTA_MINIMA_MUNCA = stocate[2].toInt();
    c.NUME_IN_CLAR_CERERE = stocate[3];
    c.NUME_IN_CLAR_ANCHETA = stocate[4];
    c.FISA_CALCUL_VMG_AUTOMAT = stocate[5];
    c.VALIDEZ_NR_DOSAR = stocate[6];
    // This setting is held as a bool; the four before it keep their "D" or "N" text.
    c.SUPL_CU_ANCHETE_ASOC_AUTOMAT = stocate[7] == u"D";
}

// Fills in the two periods and leaves the age and the boxes alone. PopulariInitiale is not raised,
// so a change the fields report is saved like a typed one.
void TConfigFrame_AlteConfigurari::SetariImplicite()
{
    RzNumericEdit1->SetText(QStringLiteral("3"));
    RzNumericEdit2->SetText(QStringLiteral("3"));
}

void TConfigFrame_AlteConfigurari::RzBitBtn1Click()
{
    if (MessageDlg(QStringLiteral("Sunteti pe cale sa modificati automat configurarile implicite.\r\n\r\nSigur doriti "
                                  "acest lucru?"),
                   TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu}) == ButonMesaj::Da)
        SetariImplicite();
}

// With toate false, a control is set only when it reads differently from v; an empty age and an
// age stored as not set both read "-1", so that field is left untouched.
void TConfigFrame_AlteConfigurari::Arata(const ValoriAlte &v, bool toate)
{
    // a control the clerk is typing in keeps its text and its cursor
    const ValoriAlte acum = DinPagina();
    // Put back to its former value rather than to false: InitializareFrame calls this with the
    // flag already raised and lowers it itself.
    const bool inainte = PopulariInitiale;
    PopulariInitiale = true;
    struct Sfarsit
    {
        bool &f;
        bool v;
        ~Sfarsit() { f = v; }
    } sfarsit{PopulariInitiale, inainte};
    TKebNumEdit *numere[] = {RzNumericEdit1, RzNumericEdit2, KebNumEdit1};
    for (size_t i = 0; i < 3; ++i) {
        if (!toate && acum[i] == v[i])
            continue;
        const int n = v[i].toInt();
        // an empty age reads as not set; an empty period as 0, which the first visit fills in
        if (n > 0 && i == 2) {
            // an age stored before the bound still shows whole, so that a change elsewhere never drops it
            auto *varsta = static_cast<TKebNumEditLimitat *>(numere[i]);
            // The limit is off just while the value goes in: an age of 100 has three digits and
            // would not fit the two allowed in typing.
            varsta->SetCifre(0);
            varsta->SetFaraZecimale(n);
            varsta->SetCifre(CifreVarsta);
        } else if (n > 0)
            numere[i]->SetFaraZecimale(n);
        else if (i == 2)
            numere[i]->SetText(QString());
        else
            numere[i]->SetFaraZecimale(0);
    }
    QCheckBox *bife[] = {RzCheckBox1, RzCheckBox2, RzCheckBox3, RzCheckBox4, RzCheckBox5};
    // Setting 3 belongs to the first box and setting 7 to the fifth, hence the shift by 3.
    for (size_t i = 3; i < NrSetari; ++i)
        if (toate || acum[i] != v[i])
            bife[i - 3]->setChecked(v[i] == u"D");
    // From here on this is the baseline for AmSchimbatCeva: a control that reads differently from
    // it counts as changed by the clerk.
    Afisate = v;
}

// Gives the controls in the same text form as DinCopie gives the row, so that the two can be
// compared entry by entry.
TConfigFrame_AlteConfigurari::ValoriAlte TConfigFrame_AlteConfigurari::DinPagina() const
{
    ValoriAlte v;
    v[0] = NumarStocat(int(RzNumericEdit1->FaraZecimale()));
    v[1] = NumarStocat(int(RzNumericEdit2->FaraZecimale()));
    // Unlike the periods, a typed 0 stays "0" here and differs from an empty "-1". InRand then
    // stores it as not set, and the Arata that follows the save empties the field.
    v[2] = KebNumEdit1->Text().trimmed().isEmpty() ? QStringLiteral("-1")
                                                     : QString::number(KebNumEdit1->FaraZecimale());
    const QCheckBox *bife[] = {RzCheckBox1, RzCheckBox2, RzCheckBox3, RzCheckBox4, RzCheckBox5};
    for (size_t i = 3; i < NrSetari; ++i)
        v[i] = DaNu(bife[i - 3]);
    return v;
}

// Collects the settings that differ from Afisate and writes those alone. With "3" shown and 6
// typed in the first field, noi holds just NR_LUNI_VAL_ADV_FINANTE with 6.
void TConfigFrame_AlteConfigurari::AmSchimbatCeva()
{
    const ValoriAlte pagina = DinPagina();
    RandUnicBaza::Valori noi;
    for (size_t i = 0; i < NrSetari; ++i)
        if (pagina[i] != Afisate[i])
            noi[QLatin1String(SetariAlte()[i].Coloana)] = InRand(i, pagina[i]);
    if (noi.empty())
        return;   // nothing the clerk changed: nothing to write, nothing to refuse
    // the row's guard goes on over settings this clerk did not change and refuses one she did
    RandUnicBaza::Copie c;
    try {
        ScrieDirect([&](db::Query &q) {
            // Copied inside the lambda, so that each run of it starts from the row as the page
            // read it, not from a copy an earlier run has worked on.
            c = Copia;
            Configurare().FaUpdate(noi, c, q);
        });
    } catch (...) {
        // refused, nothing written: the page shows what is stored, the clerk's change included only once saved
        try {
            // Also renews Afisate and Copia, so the refused change is gone from the page and is
            // not sent again with the next one.
            ArataStocate();
        } catch (...) {
        }
        // A failure of the read above has been dropped by then, so what goes on to the caller is
        // the error of the write itself.
        throw;
    }
    // Taken over only once the write is done; the next change is then checked against the row as
    // this update left it.
    Copia = std::move(c);
    const ValoriAlte stocate = DinCopie(Copia);
    // the page shows what is stored, the other workstation's settings too
    Arata(stocate, false);
    IaInProgram(stocate);
}
