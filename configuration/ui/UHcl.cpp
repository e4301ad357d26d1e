#include "UHcl.h"

#include "ElementeFormular.h"
#include "configuration/SetariConfigurare.h"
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

// The page's eight settings.
struct Setari
{
    int NR_LUNI_VAL_ADV_FINANTE = 0, NR_LUNI_VAL_ADV_F_MUNCA = 0, VARSTA_MINIMA_MUNCA = -1;
    QString NUME_IN_CLAR_CERERE, NUME_IN_CLAR_ANCHETA, FISA_CALCUL_VMG_AUTOMAT, VALIDEZ_NR_DOSAR;
    bool SUPL_CU_ANCHETE_ASOC_AUTOMAT = false;
};

// The settings as the program holds them in memory; before the start-up has loaded them, as stored.
Setari setariCurente()
{
    if (const TConfigurariAlternativ *a = ConfigurariAlternativ.get())
        return {a->NR_LUNI_VAL_ADV_FINANTE, a->NR_LUNI_VAL_ADV_F_MUNCA, a->VARSTA_MINIMA_MUNCA,
                a->NUME_IN_CLAR_CERERE, a->NUME_IN_CLAR_ANCHETA, a->FISA_CALCUL_VMG_AUTOMAT, a->VALIDEZ_NR_DOSAR,
                a->SUPL_CU_ANCHETE_ASOC_AUTOMAT};
    const TCONFIGURARE &cfg = ConfigurareCitita();
    return {std::max(0, cfg.NR_LUNI_VAL_ADV_FINANTE), std::max(0, cfg.NR_LUNI_VAL_ADV_F_MUNCA),
            cfg.VARSTA_MINIMA_MUNCA, cfg.NUME_IN_CLAR_CERERE, cfg.NUME_IN_CLAR_ANCHETA, cfg.FISA_CALCUL_VMG_AUTOMAT,
            cfg.VALIDEZ_NR_DOSAR, cfg.SUPL_CU_ANCHETE_ASOC_AUTOMAT == u"D"};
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
        const Setari c = setariCurente();
        RzNumericEdit1->SetFaraZecimale(std::max(0, c.NR_LUNI_VAL_ADV_FINANTE));
        RzNumericEdit2->SetFaraZecimale(std::max(0, c.NR_LUNI_VAL_ADV_F_MUNCA));
        if (c.VARSTA_MINIMA_MUNCA > 0)
            KebNumEdit1->SetFaraZecimale(c.VARSTA_MINIMA_MUNCA);
        else
            KebNumEdit1->SetText(QString());
        RzCheckBox1->setChecked(c.NUME_IN_CLAR_CERERE == u"D");
        RzCheckBox2->setChecked(c.NUME_IN_CLAR_ANCHETA == u"D");
        RzCheckBox3->setChecked(c.FISA_CALCUL_VMG_AUTOMAT == u"D");
        RzCheckBox4->setChecked(c.VALIDEZ_NR_DOSAR == u"D");
        RzCheckBox5->setChecked(c.SUPL_CU_ANCHETE_ASOC_AUTOMAT);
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

void TConfigFrame_AlteConfigurari::AmSchimbatCeva()
{
    const int luniFinante = static_cast<int>(RzNumericEdit1->FaraZecimale());
    const int luniMunca = static_cast<int>(RzNumericEdit2->FaraZecimale());
    const bool faraVarsta = KebNumEdit1->Text().trimmed().isEmpty();
    const int varsta = faraVarsta ? -1 : static_cast<int>(KebNumEdit1->FaraZecimale());
    TCONFIGURARE &cfg = ConfigurareCitita();
    // -1 is the row's empty value, stored as NULL
    cfg.NR_LUNI_VAL_ADV_FINANTE = luniFinante > 0 ? luniFinante : -1;
    cfg.NR_LUNI_VAL_ADV_F_MUNCA = luniMunca > 0 ? luniMunca : -1;
    cfg.VARSTA_MINIMA_MUNCA = varsta;
    cfg.NUME_IN_CLAR_CERERE = DaNu(RzCheckBox1);
    cfg.NUME_IN_CLAR_ANCHETA = DaNu(RzCheckBox2);
    cfg.FISA_CALCUL_VMG_AUTOMAT = DaNu(RzCheckBox3);
    cfg.VALIDEZ_NR_DOSAR = DaNu(RzCheckBox4);
    cfg.SUPL_CU_ANCHETE_ASOC_AUTOMAT = DaNu(RzCheckBox5);
    SalveazaConfigurarea();
    // the rest of the program reads these from memory: only what is stored reaches it
    if (!ConfigurariAlternativ)
        return;
    TConfigurariAlternativ &c = *ConfigurariAlternativ;
    c.NR_LUNI_VAL_ADV_FINANTE = std::max(0, luniFinante);
    c.NR_LUNI_VAL_ADV_F_MUNCA = std::max(0, luniMunca);
    c.VARSTA_MINIMA_MUNCA = varsta;
    c.NUME_IN_CLAR_CERERE = cfg.NUME_IN_CLAR_CERERE;
    c.NUME_IN_CLAR_ANCHETA = cfg.NUME_IN_CLAR_ANCHETA;
    c.FISA_CALCUL_VMG_AUTOMAT = cfg.FISA_CALCUL_VMG_AUTOMAT;
    c.VALIDEZ_NR_DOSAR = cfg.VALIDEZ_NR_DOSAR;
    c.SUPL_CU_ANCHETE_ASOC_AUTOMAT = RzCheckBox5->isChecked();
}
