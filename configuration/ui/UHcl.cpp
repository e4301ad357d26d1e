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
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace UStructuriDate;

namespace {

QLabel *Titlu(const QString &text, QWidget *parinte)
{
    auto *t = new QLabel(text, parinte);
    QFont f = t->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    t->setFont(f);
    return t;
}

} // namespace

// ---- section G

TConfigFrame_HCL_G::TConfigFrame_HCL_G()
{
    setObjectName(QStringLiteral("TConfigFrame_HCL_G"));
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto *continut = new QWidget(scroll);
    auto *lc = new QVBoxLayout(continut);
    QFormLayout *grup = nullptr;
    const char *grupCurent = nullptr;
    for (const CampHclG &c : CampuriHclG()) {
        if (c.Grup != grupCurent) {
            grupCurent = c.Grup;
            auto *g = new QGroupBox(QLatin1String(c.Grup), continut);
            grup = new QFormLayout(g);
            lc->addWidget(g);
        }
        TKebNumEdit *e = EditNumeric(c.Coloana, 2, continut);
        e->setMinimumWidth(120);
        auto *eticheta = new QLabel(QLatin1String(c.Eticheta), continut);
        eticheta->setWordWrap(true);
        grup->addRow(eticheta, e);
        const size_t i = Edituri.size();
        Edituri.push_back(e);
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
    struct Sfarsit
    {
        bool &f;
        ~Sfarsit() { f = false; }
    } sfarsit{InitializareInitiala};
    an_curent = AnCurentConfigurare();
    Stocate = CitesteHclG(an_curent);
    Tastate.clear();
    for (size_t i = 0; i < Edituri.size(); ++i)
        Edituri[i]->SetAsCurrency(Stocate[i]);
}

void TConfigFrame_HCL_G::Salveaza()
{
    std::vector<Currency> v;
    std::vector<size_t> schimbate;
    Stocate.resize(Edituri.size());
    for (size_t i = 0; i < Edituri.size(); ++i) {
        v.push_back(Edituri[i]->AsCurrency());   // an empty edit reads 0
        if (v[i] != Stocate[i] || Tastate.count(i))
            schimbate.push_back(i);
    }
    SalveazaHclG(an_curent, v, schimbate);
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

QString DaNu(const QCheckBox *b)
{
    return b->isChecked() ? QStringLiteral("D") : QStringLiteral("N");
}

// The page's eight settings, in the order of its controls: the column and its member in the row.
struct SetareAlta
{
    const char *Coloana;
    int TCONFIGURARE::*Numar;
    QString TCONFIGURARE::*Text;
};

const std::array<SetareAlta, TConfigFrame_AlteConfigurari::NrSetari> &SetariAlte()
{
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
QString BifaStocata(const QString &v)
{
    return v.trimmed() == u"D" ? QStringLiteral("D") : QStringLiteral("N");
}

using ValoriAlte = TConfigFrame_AlteConfigurari::ValoriAlte;

ValoriAlte DinRand(const TCONFIGURARE &c)
{
    ValoriAlte v;
    for (size_t i = 0; i < v.size(); ++i) {
        const SetareAlta &s = SetariAlte()[i];
        v[i] = s.Numar ? NumarStocat(c.*s.Numar) : BifaStocata(c.*s.Text);
    }
    return v;
}

// The settings as stored now, the row locked against another save until this one ends.
ValoriAlte StocateSubBlocare(db::Query &q)
{
    QStringList coloane;
    for (const SetareAlta &s : SetariAlte())
        coloane << QLatin1String(s.Coloana);
    q.SetSQL(QStringLiteral("SELECT %1 FROM CONFIGURARE WITH LOCK").arg(coloane.join(QStringLiteral(", "))));
    q.Open();
    ValoriAlte v;
    for (size_t i = 0; i < v.size(); ++i) {
        const db::Field &f = q.Fields(int(i));
        const bool gol = q.Eof() || f.IsNull();
        v[i] = SetariAlte()[i].Numar ? NumarStocat(gol ? -1 : f.AsInteger()) : BifaStocata(gol ? QString() : f.AsString());
    }
    q.Close();
    return v;
}

// The page's value of setting `i` as the row stores it.
void LeagaValoarea(db::Query &q, size_t i, const QString &v)
{
    db::Param &p = q.ParamByName(QLatin1String(SetariAlte()[i].Coloana));
    if (!SetariAlte()[i].Numar)
        p.SetAsString(v);
    else if (v.toInt() < 0)
        p.Clear();
    else
        p.SetAsInteger(v.toInt());
}

} // namespace

TConfigFrame_AlteConfigurari::TConfigFrame_AlteConfigurari()
{
    setObjectName(QStringLiteral("TConfigFrame_AlteConfigurari"));
    RzNumericEdit1 = EditNumeric("RzNumericEdit1", 0, this);
    RzNumericEdit2 = EditNumeric("RzNumericEdit2", 0, this);
    KebNumEdit1 = EditNumeric("KebNumEdit1", 0, this);
    RzBitBtn1 = new QPushButton(QStringLiteral("Configurari implicite"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setAutoDefault(false);
    RzCheckBox1 = Bifa("RzCheckBox1", QStringLiteral("Cereri - Scriu automat pe cerere datele titularului de dosar"), this);
    RzCheckBox2 = Bifa("RzCheckBox2",
                       QStringLiteral("Anchete sociale - Scriu automat pe cerere datele titularului de dosar"), this);
    RzCheckBox3 = Bifa("RzCheckBox3",
                       QStringLiteral("VMG - fisa de calcul se genereaza automat odata cu ancheta sociala"), this);
    RzCheckBox4 = Bifa("RzCheckBox4",
                       QStringLiteral("Daca este bifat, programul nu accepta dosare cu numere duplicate. Validarea se "
                                      "face doar pe numarul dosarului, nu si pe perechea numar si data."),
                       this);
    RzCheckBox5 = Bifa("RzCheckBox5",
                       QStringLiteral("La dosarele de suplimente de energie si de incalzire, ancheta sociala poate fi "
                                      "preluata automat: din dosarul de incalzire, daca exista si are ancheta in "
                                      "termen; altfel cea mai recenta ancheta VMG sau ASF aflata in termen."),
                       this);
    for (QCheckBox *b : {RzCheckBox4, RzCheckBox5})
        b->setStyleSheet(QStringLiteral("QCheckBox { spacing: 8px; }"));

    auto *adeverinte = new QGroupBox(QStringLiteral("   Numar luni de valabilitate pentru adeverinte   "), this);
    auto *fa = new QFormLayout(adeverinte);
    fa->addRow(new QLabel(QStringLiteral("Pentru adeverintele de la administratia financiara:"), adeverinte),
               RzNumericEdit1);
    fa->addRow(new QLabel(QStringLiteral("Pentru adeverintele de la fortele de munca:"), adeverinte), RzNumericEdit2);
    fa->addRow(RzBitBtn1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Titlu(QStringLiteral("Alte configurari"), this));
    l->addWidget(adeverinte);
    l->addWidget(Grup(QStringLiteral("   Varsta minima pentru prestarea orelor de munca in folosul comunicatii   "),
                      {KebNumEdit1}, this));
    l->addWidget(Grup(QStringLiteral("   Valori implicite pentru configurarile cererilor si ale anchetelor sociale   "),
                      {RzCheckBox1, RzCheckBox2}, this));
    l->addWidget(Grup(QStringLiteral("   Configurare automatizari documente la dosare   "), {RzCheckBox3}, this));
    l->addWidget(Grup(QStringLiteral("   Validarea duplicatelor la numerele de dosare   "), {RzCheckBox4}, this));
    l->addWidget(Grup(QStringLiteral("   Despre dosarele cu suplimente de energie   "), {RzCheckBox5}, this));
    l->addStretch();

    for (TKebNumEdit *e : {RzNumericEdit1, RzNumericEdit2, KebNumEdit1})
        connect(e, &TKebNumEdit::OnChange, this, [this] {
            if (!PopulariInitiale)
                AfiseazaErorile([this] { AmSchimbatCeva(); });
        });
    for (QCheckBox *b : {RzCheckBox1, RzCheckBox2, RzCheckBox3, RzCheckBox4, RzCheckBox5})
        connect(b, &QCheckBox::toggled, this, [this] {
            if (!PopulariInitiale)
                AfiseazaErorile([this] { AmSchimbatCeva(); });
        });
    LaClic(RzBitBtn1, [this] { RzBitBtn1Click(); });
}

void TConfigFrame_AlteConfigurari::InitializareFrame()
{
    {
        PopulariInitiale = true;
        struct Sfarsit
        {
            bool &f;
            ~Sfarsit() { f = false; }
        } sfarsit{PopulariInitiale};
        // what is stored now, not the copy taken when this program started
        Arata(DinRand(ConfigurareCitita()), true);
    }
    if (RzNumericEdit1->FaraZecimale() == 0 && RzNumericEdit2->FaraZecimale() == 0) {
        ShowMessage(QStringLiteral("Este prima accesare a acestei pagini de configurare, in consecinta se va face o "
                                   "configurare automata, dupa cum urmeaza:\r\nPentru adeverintele eliberate de "
                                   "administratia financiara: 3 luni,\r\nPentru adeverintele eliberate de fortele de "
                                   "munca: 3 luni"));
        SetariImplicite();
    }
}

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

void TConfigFrame_AlteConfigurari::Arata(const ValoriAlte &v, bool toate)
{
    // a control the clerk is typing in keeps its text and its cursor
    const ValoriAlte acum = DinPagina();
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
        if (n > 0)
            numere[i]->SetFaraZecimale(n);
        else if (i == 2)
            numere[i]->SetText(QString());
        else
            numere[i]->SetFaraZecimale(0);
    }
    QCheckBox *bife[] = {RzCheckBox1, RzCheckBox2, RzCheckBox3, RzCheckBox4, RzCheckBox5};
    for (size_t i = 3; i < NrSetari; ++i)
        if (toate || acum[i] != v[i])
            bife[i - 3]->setChecked(v[i] == u"D");
    Afisate = v;
}

TConfigFrame_AlteConfigurari::ValoriAlte TConfigFrame_AlteConfigurari::DinPagina() const
{
    ValoriAlte v;
    v[0] = NumarStocat(int(RzNumericEdit1->FaraZecimale()));
    v[1] = NumarStocat(int(RzNumericEdit2->FaraZecimale()));
    v[2] = KebNumEdit1->Text().trimmed().isEmpty() ? QStringLiteral("-1")
                                                     : QString::number(KebNumEdit1->FaraZecimale());
    const QCheckBox *bife[] = {RzCheckBox1, RzCheckBox2, RzCheckBox3, RzCheckBox4, RzCheckBox5};
    for (size_t i = 3; i < NrSetari; ++i)
        v[i] = DaNu(bife[i - 3]);
    return v;
}

void TConfigFrame_AlteConfigurari::AmSchimbatCeva()
{
    const ValoriAlte pagina = DinPagina();
    // only what the clerk changed here is written; a setting saved meanwhile on another workstation is
    // kept, and one changed both there and here is refused rather than undone
    ValoriAlte stocate;
    ScrieDirect([&](db::Query &q) {
        stocate = StocateSubBlocare(q);
        QStringList set;
        for (size_t i = 0; i < NrSetari; ++i) {
            if (pagina[i] == Afisate[i])
                continue;
            if (stocate[i] != Afisate[i])
                throw EroareAplicatie(db::MesajConflict());
            set << QLatin1String(SetariAlte()[i].Coloana) + QStringLiteral(" = :") +
                       QLatin1String(SetariAlte()[i].Coloana);
        }
        if (set.isEmpty())
            return;
        set << QStringLiteral("UTILIZATOR = :UTILIZATOR") << QStringLiteral("CALCULATOR = :CALCULATOR");
        q.SetSQL(QStringLiteral("UPDATE CONFIGURARE SET ") + set.join(QStringLiteral(", ")));
        for (size_t i = 0; i < NrSetari; ++i)
            if (pagina[i] != Afisate[i]) {
                LeagaValoarea(q, i, pagina[i]);
                stocate[i] = pagina[i];
            }
        q.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(NumeUtilizatorLogat);
        q.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(NumeCalculatorLocal());
        q.ExecSQL();
    });
    // the page and the cached row show what is stored, the other workstation's settings too
    Arata(stocate, false);
    ConfigurareCitita();
    if (!ConfigurariAlternativ)
        return;
    TConfigurariAlternativ &c = *ConfigurariAlternativ;
    c.NR_LUNI_VAL_ADV_FINANTE = std::max(0, stocate[0].toInt());
    c.NR_LUNI_VAL_ADV_F_MUNCA = std::max(0, stocate[1].toInt());
    c.VARSTA_MINIMA_MUNCA = stocate[2].toInt();
    c.NUME_IN_CLAR_CERERE = stocate[3];
    c.NUME_IN_CLAR_ANCHETA = stocate[4];
    c.FISA_CALCUL_VMG_AUTOMAT = stocate[5];
    c.VALIDEZ_NR_DOSAR = stocate[6];
    c.SUPL_CU_ANCHETE_ASOC_AUTOMAT = stocate[7] == u"D";
}
